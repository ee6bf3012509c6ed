/*
 * Checks the start-up import that adds maps to the catalogue from two sources: the bsp files in
 * the game folder and the names in maplist.txt. runImport() plays one start with newly built
 * objects, so only the files in the two temporary folders and m_store carry over to the next.
 * Within a start an optional search comes first, then the folder scan, then the list, and a name
 * already in the catalogue is not added again. The list file is deleted once it has been dealt
 * with, even when maps could not be added.
 */
#include "CatalogueFiles.h"
#include "CatalogueFixtures.h"
#include "CatalogueImport.h"
#include "MapDefaults.h"
#include "ScriptedPrompter.h"
#include "TextRules.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Fixtures;

class TestCatalogueImport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void folderScanAddsNewMapsWithTheStoredDefaults();
    void importListRules();
    void emptyImportLine();
    void nameInTwoSourcesIsAppendedOnce();
    void unusableNamesAreRefused_data();
    void unusableNamesAreRefused();
    void failingImportListIsNotImportedAgain();
    void searchFailureSkipsTheFolderScan();

private:
    // One start-up import; returns the boxes shown.
    QList<ScriptedPrompter::Box> runImport(bool searchPaks = false, std::function<bool()> search = {},
                                           int* current = nullptr);
    void touch(const QString& relative) { QVERIFY(writeBytes(m_game.path() + u'/' + relative, "x")); }

    QTemporaryDir m_program;
    QTemporaryDir m_game;
    MemorySettingsStore m_store;
    QString dat() const { return CatalogueFiles::mapsDat(m_program.path()); }
    QString list() const { return CatalogueFiles::mapList(m_program.path()); }
};

// Qt Test calls this before every test function and data row. The temporary folders live as long
// as the test object, so files and settings of the previous test have to go here.
void TestCatalogueImport::init() {
    QFile::remove(dat());
    QFile::remove(list());
    QDir(m_game.path() + QStringLiteral("/baseq3")).removeRecursively();
    m_store = MemorySettingsStore();
}

QList<ScriptedPrompter::Box> TestCatalogueImport::runImport(bool searchPaks, std::function<bool()> search,
                                                            int* current) {
    MapRecordFile file(dat());
    MapRecord buffer;
    ScriptedPrompter prompter;
    MapDefaults defaults;
    int record = 0;
    CatalogueImport import(m_program.path(), m_game.path(), prompter, file, buffer);
    import.run(m_store, defaults, searchPaks, search, current ? *current : record);
    return prompter.boxes();
}

void TestCatalogueImport::folderScanAddsNewMapsWithTheStoredDefaults() {
    QVERIFY(writeBytes(dat(), catalogue({"Q3DM1"})));
    QVERIFY(m_store.save("Defaults", "FragLimit", "35"));
    // An empty stored value counts as stored: the fourth limit below is expected empty, not
    // replaced by a default.
    QVERIFY(m_store.save("Defaults", "Gravity", ""));
    touch("baseq3/maps/q3dm1.bsp"); // known in other letter case
    touch("baseq3/maps/zeta.bsp");
    touch("baseq3/maps/Alpha.bsp");
    touch("baseq3/maps/upper.BSP"); // the game would not open it
    touch("baseq3/maps/readme.txt");
    touch("baseq3/maps/.hidden.bsp");
    // A folder can carry the bsp ending too, and the scan must take files only.
    QVERIFY(QDir().mkpath(m_game.path() + QStringLiteral("/baseq3/maps/folder.bsp")));
    QVERIFY(runImport().isEmpty());
    const QList<MapRecord> after = records(dat());
    QCOMPARE(files(dat()).size(), 3);
    // In name order, Name and File alike, limits from the stored defaults.
    QCOMPARE(after[1].value(MapRecord::File), QStringLiteral("Alpha"));
    QCOMPARE(after[1].value(MapRecord::Name), QStringLiteral("Alpha"));
    QCOMPARE(after[2].value(MapRecord::File), QStringLiteral("zeta"));
    QCOMPARE(limits(after[2]), (QStringList{"35", "20", "10", "", "320", "1000"}));

    // A game folder without a maps folder adds nothing and is no failure.
    QVERIFY(QDir(m_game.path() + QStringLiteral("/baseq3")).removeRecursively());
    int current = 5;
    QVERIFY(runImport(false, {}, &current).isEmpty());
    QCOMPARE(current, 5);
    QCOMPARE(files(dat()).size(), 3);
}

void TestCatalogueImport::importListRules() {
    QVERIFY(writeBytes(dat(), catalogue({"KNOWN"})));
    // This value must not reach the maps from the list: their third limit is 0, while maps from
    // the folder scan take the stored one.
    QVERIFY(m_store.save("Defaults", "CaptureLimit", "99"));
    // Seven lines give three new records. The comment and the line starting with two blanks are
    // skipped, a single leading blank is kept as part of the name, "known" matches KNOWN, and DUP
    // matches the dup added just before it. The last line shows that a bare LF ends a line too.
    QVERIFY(writeBytes(list(), "//comment\r\n"
                               "  two blanks\r\n"
                               " oneblank\r\n"
                               "known\r\n"
                               "dup\r\n"
                               "DUP\r\n"
                               "ctf9\n"));
    QVERIFY(runImport().isEmpty());
    QVERIFY(!QFile::exists(list()));
    const QList<MapRecord> after = records(dat());
    QCOMPARE(after.size(), 4);
    // Name and File as read, blanks included; the lists show them trimmed.
    QCOMPARE(after[1].raw(MapRecord::File), QStringLiteral(" oneblank").leftJustified(20));
    QCOMPARE(after[1].raw(MapRecord::Name), QStringLiteral(" oneblank").leftJustified(30));
    QCOMPARE(after[2].value(MapRecord::File), QStringLiteral("dup"));
    QCOMPARE(after[3].value(MapRecord::File), QStringLiteral("ctf9"));
    // Fixed limits, whatever is stored.
    for (int i = 1; i < 4; ++i)
        QCOMPARE(limits(after[i]), (QStringList{"20", "20", "0", "800", "320", "1000"}));

    // A list whose names are all known: nothing added, the file deleted.
    QVERIFY(writeBytes(list(), "dup\r\nCTF9\r\n"));
    QVERIFY(runImport().isEmpty());
    QVERIFY(!QFile::exists(list()));
    QCOMPARE(records(dat()).size(), 4);
}

void TestCatalogueImport::emptyImportLine() {
    // Without a deleted record the empty line appends a blank one, which
    // counts as deleted; the next time the lookup finds it.
    QVERIFY(writeBytes(dat(), catalogue({"dm1"})));
    // The empty line and the line of one blank lead to a single record, whose File is 20 blanks.
    QVERIFY(writeBytes(list(), "\r\n \r\n"));
    QVERIFY(runImport().isEmpty());
    QCOMPARE(files(dat()), (QStringList{QStringLiteral("dm1").leftJustified(20), QString(20, u' ')}));
    QVERIFY(writeBytes(list(), "\r\n"));
    QVERIFY(runImport().isEmpty());
    QCOMPARE(records(dat()).size(), 2);
}

void TestCatalogueImport::nameInTwoSourcesIsAppendedOnce() {
    touch("baseq3/maps/twice.bsp");
    QVERIFY(writeBytes(list(), "TWICE\r\n"));
    QVERIFY(runImport().isEmpty());
    // init() has removed the catalogue, so the import starts without one and creates it.
    const QList<MapRecord> after = records(dat());
    QCOMPARE(after.size(), 1);
    // The folder scan came first: the stored defaults' capture limit.
    QCOMPARE(after[0].value(MapRecord::CaptureLimit), QStringLiteral("10"));
}

void TestCatalogueImport::unusableNamesAreRefused_data() {
    QTest::addColumn<QString>("name");
    // The File field holds 20 characters and a leading blank counts: the second row has 20 letters
    // but 21 characters.
    QTest::newRow("21 characters") << QStringLiteral("abcdefghijklmnopqrstu");
    QTest::newRow("20 after a leading blank") << QStringLiteral(" abcdefghijklmnopqrst");
    QTest::newRow("semicolon") << QStringLiteral("x;quit");
    QTest::newRow("double quote") << QStringLiteral("a\"b");
    QTest::newRow("backslash") << QStringLiteral("a\\b");
    QTest::newRow("line break") << QStringLiteral("a\nb");
    QTest::newRow("control character") << QStringLiteral("a\x01");
}

void TestCatalogueImport::unusableNamesAreRefused() {
    QFETCH(QString, name);
    QVERIFY(writeBytes(dat(), catalogue({"dm1"})));
    touch(QStringLiteral("baseq3/maps/") + name + QStringLiteral(".bsp"));
    // A line break would cut this name into two list lines, so that row tests the folder scan
    // alone.
    if (!name.contains(u'\n'))
        QVERIFY(writeBytes(list(), TextRules::toLatin1Bytes(name) + "\r\n"));
    // Refused at every start, never stored.
    for (int start = 0; start < 2; ++start) {
        // The list is there at the first start only, but the bsp file remains for the second and
        // has to be refused again, without a box.
        QVERIFY(runImport().isEmpty());
        QCOMPARE(files(dat()), (QStringList{QStringLiteral("dm1").leftJustified(20)}));
    }
    QVERIFY(!QFile::exists(list()));

    // 20 characters fit, also with blanks after them.
    QVERIFY(writeBytes(list(), "abcdefghijklmnopqrst   \r\n"));
    QVERIFY(runImport().isEmpty());
    QCOMPARE(records(dat()).size(), 2);
}

void TestCatalogueImport::failingImportListIsNotImportedAgain() {
    // A full catalogue refuses every append.
    QStringList names;
    for (int i = 0; i < MapRecordFile::MaxRecords; ++i)
        names << QStringLiteral("m%1").arg(i);
    QVERIFY(writeBytes(dat(), catalogue(names)));
    // m5 is known and needs no append; newmap and other both fail, yet one box covers the whole
    // list.
    QVERIFY(writeBytes(list(), "m5\r\nnewmap\r\nother\r\n"));
    const QList<ScriptedPrompter::Box> boxes = runImport();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text,
             QStringLiteral("Error importing maplist.txt, not every map it lists could be "
                            "added.\r\rmaplist.txt has been deleted, so that it is not "
                            "read again."));
    QCOMPARE(boxes.first().title, QStringLiteral("Warning"));
    QVERIFY(!QFile::exists(list()));
    QVERIFY(runImport().isEmpty());
    QCOMPARE(records(dat()).size(), MapRecordFile::MaxRecords);
}

void TestCatalogueImport::searchFailureSkipsTheFolderScan() {
    touch("baseq3/maps/scanned.bsp");
    QVERIFY(writeBytes(list(), "listed\r\n"));
    int calls = 0;
    int current = 3;
    // The lambda counts the call and reports failure. It must not run here, as searchPaks is
    // false, so the scan and the list add one map each.
    runImport(
        false, [&] { return ++calls, false; }, &current);
    QCOMPARE(calls, 0);
    QCOMPARE(current, 3);
    QCOMPARE(records(dat()).size(), 2);

    // Otherwise the record of scanned from the first run would remain and hide whether the second
    // run skipped the scan.
    QVERIFY(QFile::remove(dat()));
    QVERIFY(writeBytes(list(), "listed\r\n"));
    runImport(
        true, [&] { return ++calls, false; }, &current);
    QCOMPARE(calls, 1);
    // A failed search sets the current record to -1. The list is still imported after it, which is
    // why listed is the only record.
    QCOMPARE(current, -1);
    QCOMPARE(files(dat()), (QStringList{QStringLiteral("listed").leftJustified(20)}));
}

QTEST_GUILESS_MAIN(TestCatalogueImport)
#include "tst_CatalogueImport.moc"
