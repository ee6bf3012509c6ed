#include "CatalogueFiles.h"
#include "CatalogueFixtures.h"
#include "MapDefaults.h"
#include "MapSearch.h"
#include "MapSearchProgress.h"
#include "ScriptedPrompter.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Fixtures;

namespace {

// The progress window's texts as they change, and the steps between.
class RecordingProgress : public MapSearchProgress {
public:
    QStringList events;
    void setHeader(const QString& text) override { events << QStringLiteral("header ") + text; }
    void setStatus(const QString& text) override { events << QStringLiteral("status ") + text; }
    void step() override { events << QStringLiteral("step"); }
};

} // namespace

class TestCatalogueSearch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void mapFileOfMember_data();
    void mapFileOfMember();
    void searchAddsNewMapsOnce();
    void onlyPak0();

private:
    QString pak(const QString& name) const { return m_game.path() + QStringLiteral("/baseq3/") + name; }
    QTemporaryDir m_program;
    QTemporaryDir m_game;
};

void TestCatalogueSearch::init() {
    QDir(m_game.path() + QStringLiteral("/baseq3")).removeRecursively();
    QFile::remove(CatalogueFiles::mapsDat(m_program.path()));
}

void TestCatalogueSearch::mapFileOfMember_data() {
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QString>("file"); // null: not taken
    QTest::newRow("maps folder") << QByteArray("maps/q3dm1.bsp") << QStringLiteral("q3dm1.bsp");
    QTest::newRow("any folder") << QByteArray("a/b/c/dm2.bsp") << QStringLiteral("dm2.bsp");
    QTest::newRow("no folder") << QByteArray("top.bsp") << QStringLiteral("top.bsp");
    QTest::newRow("capitals") << QByteArray("maps/dm1.BSP") << QString();
    QTest::newRow("mixed case") << QByteArray("maps/dm1.Bsp") << QString();
    QTest::newRow("no dot") << QByteArray("maps/dm1bsp") << QString();
    QTest::newRow("only the extension") << QByteArray("bsp") << QString();
    QTest::newRow("other member") << QByteArray("levelshots/dm1.jpg") << QString();
    // 40 bytes of folders and "/short.bsp" make the first 50.
    const QByteArray folders = "textures/long/folder/names/that/go/on/ab";
    QTest::newRow("first 50 end in .bsp")
        << (folders + "/short.bsp" + "xx.bsp") << QStringLiteral("short.bsp");
    QTest::newRow("first 50 do not") << ("maps/" + QByteArray(50, 'a') + ".bsp") << QString();
    QTest::newRow("8-bit bytes one character each")
        << QByteArray("maps/caf\xc3\xa9.bsp") << QString::fromLatin1("caf\xc3\xa9.bsp");
}

void TestCatalogueSearch::mapFileOfMember() {
    QFETCH(QByteArray, member);
    QFETCH(QString, file);
    const std::optional<QString> got = MapSearch::mapFileOf(member);
    QCOMPARE(got.has_value(), !file.isNull());
    if (got)
        QCOMPARE(*got, file);
}

void TestCatalogueSearch::searchAddsNewMapsOnce() {
    QVERIFY(writeBytes(CatalogueFiles::mapsDat(m_program.path()), catalogue({"Q3DM_KNOWN"})));
    QVERIFY(writeZip(pak("pak0.pk3"), {"maps/skipped0.bsp"}));
    QVERIFY(writeZip(pak("PAK0.PK3"), {"maps/listed0.bsp"}));
    QVERIFY(writeZip(pak("a.pk3"), {"maps/", "maps/dm1.bsp", "maps/sub/inner.bsp", "levelshots/dm1.jpg",
                                    "maps/CAPS.BSP", "maps/q3dm_known.bsp", "maps/x;quit.bsp",
                                    "maps/a\"b.bsp", "maps/abcdefghijklmnopqrstu.bsp"}));
    QVERIFY(writeBytes(pak("broken.pk3"), "no archive at all"));
    QVERIFY(writeZip(pak("c.pk3"), {"maps/dm1.bsp", "maps/abcdefghijklmnopqrstu.bsp", "maps/DM1.bsp"}));
    QVERIFY(writeZip(pak("notes.zip"), {"maps/zipped.bsp"}));

    MapRecordFile records(CatalogueFiles::mapsDat(m_program.path()));
    MapRecord buffer;
    ScriptedPrompter prompter;
    RecordingProgress progress;
    MapDefaults defaults;
    defaults.fragLimit = QStringLiteral("44");
    MapSearch search(m_game.path(), prompter, records, buffer, progress);
    QVERIFY(search.run(defaults));

    QCOMPARE(search.pakMaps(), (QStringList{"dm1.bsp", "inner.bsp", "q3dm_known.bsp", "x;quit.bsp",
                                            "a\"b.bsp", "abcdefghijklmnopqrstu.bsp", "dm1.bsp",
                                            "abcdefghijklmnopqrstu.bsp", "DM1.bsp", "listed0.bsp"}));
    QCOMPARE(progress.events, (QStringList{"header Searching for PK3 files...",
                                           "status ",
                                           "step",
                                           "status baseq3\\a.pk3",
                                           "step",
                                           "status baseq3\\broken.pk3",
                                           "step",
                                           "status baseq3\\c.pk3",
                                           "step",
                                           "status baseq3\\PAK0.PK3",
                                           "step",
                                           "header Getting Map Names...",
                                           "step",
                                           "status Adding: dm1",
                                           "step",
                                           "status Adding: inner",
                                           "step",
                                           "status Skipping: q3dm_known",
                                           "step",
                                           "status Not added, unusable name: x;quit",
                                           "step",
                                           "status Not added, unusable name: a\"b",
                                           "step",
                                           "status Not added, unusable name: abcdefghijklmnopqrstu",
                                           "step",
                                           "status Skipping: dm1",
                                           "step",
                                           "status Skipping: abcdefghijklmnopqrstu",
                                           "step",
                                           "status Skipping: DM1",
                                           "step",
                                           "status Adding: listed0",
                                           "step",
                                           "header Done",
                                           "status Finished loading maps",
                                           "step"}));
    QCOMPARE(prompter.boxes().size(), 1);
    const ScriptedPrompter::Box box = prompter.boxes().first();
    QCOMPARE(box.text, QStringLiteral("Error: ") + pak("broken.pk3"));
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.icon, Prompter::Icon::Critical);

    const QList<MapRecord> after = records.readAll();
    QCOMPARE(after.size(), 4);
    QCOMPARE(after[1].value(MapRecord::Name), QStringLiteral("dm1"));
    QCOMPARE(after[1].value(MapRecord::File), QStringLiteral("dm1"));
    QCOMPARE(limits(after[1]), (QStringList{"44", "20", "10", "800", "320", "1000"}));
    QCOMPARE(after[3].value(MapRecord::File), QStringLiteral("listed0"));
}

void TestCatalogueSearch::onlyPak0() {
    QVERIFY(writeZip(pak("pak0.pk3"), {"maps/q3dm1.bsp"}));
    MapRecordFile records(CatalogueFiles::mapsDat(m_program.path()));
    MapRecord buffer;
    ScriptedPrompter prompter;
    RecordingProgress progress;
    MapSearch search(m_game.path(), prompter, records, buffer, progress);
    QVERIFY(search.run(MapDefaults()));
    QVERIFY(search.pakMaps().isEmpty());
    QCOMPARE(progress.events, (QStringList{"header Searching for PK3 files...", "status ", "step",
                                           "header Getting Map Names...", "step", "header Done",
                                           "status Finished loading maps", "step"}));
    QCOMPARE(records.readAll().size(), 0);
}

QTEST_GUILESS_MAIN(TestCatalogueSearch)
#include "tst_CatalogueSearch.moc"
