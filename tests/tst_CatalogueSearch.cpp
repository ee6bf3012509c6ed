/*
 * Checks MapSearch, which goes through the game folder's PK3 archives, adds the maps it finds to
 * the catalogue, and tells a progress window and a prompter what happens. One temporary folder
 * plays the game with its archives, another the program with its catalogue and its memory of
 * archives already read. A test writes small archives, runs a search and compares the progress
 * events, boxes, list of archive maps and resulting records. The later tests repeat the search
 * with and without that memory, which must not change what the user sees. The archives and the
 * catalogue are cleared before each test, but the memory file is left to the tests that use it.
 */
#include "CatalogueFiles.h"
#include "CatalogueFixtures.h"
#include "MapDefaults.h"
#include "MapSearch.h"
#include "MapSearchProgress.h"
#include "ScriptedPrompter.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <filesystem>

using namespace Fixtures;

namespace {

// The progress window's texts as they change, and the steps between.
class RecordingProgress : public MapSearchProgress {
public:
    // Headers, statuses and steps share one list, so a single comparison checks both the texts and
    // their order across the three calls.
    QStringList events;
    void setHeader(const QString& text) override { events << QStringLiteral("header ") + text; }
    void setStatus(const QString& text) override { events << QStringLiteral("status ") + text; }
    void step() override { events << QStringLiteral("step"); }
};

// Puts each box it is shown among the progress events, so that a test sees
// the moment it came.
class InterleavingPrompter : public ScriptedPrompter {
public:
    // Keeps a reference to the list, so the list has to outlive the prompter. The test declares
    // the progress object first, which means it is destroyed last.
    explicit InterleavingPrompter(QStringList& events) : m_events(events) {}
    Answer ask(const QString& text, const QString& title, Buttons buttons, Icon icon) override {
        // Noted before the scripted answer is fetched; the base class still does the answering.
        m_events << QStringLiteral("box ") + title + u'|' + text;
        return ScriptedPrompter::ask(text, title, buttons, icon);
    }

private:
    QStringList& m_events;
};

// All that a search leaves: the catalogue's bytes, the boxes, the progress
// texts and the archives' maps.
struct SearchResult {
    QByteArray catalogue;
    // Each box is flattened to title, icon number and text with bars between, so that whole lists
    // can be compared at once.
    QStringList boxes;
    QStringList events;
    QStringList pakMaps;
};

// Overwrites the file's bytes in place (the same inode) and gives it the
// modification time it is told, to the nanosecond.
bool rewriteInPlace(const QString& path, const QByteArray& bytes, std::filesystem::file_time_type modified) {
    {
        // The inner block closes the file before the time is set. Bytes still buffered would
        // otherwise be written at closing and move the modification time again.
        QFile f(path);
        // Opening for reading and writing does not truncate, so the old bytes are overwritten
        // where they are. The resize then cuts off what a longer old file would leave behind the
        // new bytes.
        if (!f.open(QIODevice::ReadWrite) || f.write(bytes) != bytes.size() || !f.resize(bytes.size()))
            return false;
    }
    std::error_code error;
    std::filesystem::last_write_time(QFile::encodeName(path).toStdString(), modified, error);
    return !error;
}

// Throws if the file is missing, so it is for archives the test has already written.
std::filesystem::file_time_type modifiedAt(const QString& path) {
    return std::filesystem::last_write_time(QFile::encodeName(path).toStdString());
}

} // namespace

class TestCatalogueSearch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void mapFileOfMember_data();
    void mapFileOfMember();
    void searchAddsNewMapsOnce();
    void onlyPak0();
    void refusedBeyondTenAreCounted();
    void rememberedArchivesSearchAlike_data();
    void rememberedArchivesSearchAlike();
    void manyArchivesKeepTheirOrder_data();
    void manyArchivesKeepTheirOrder();

private:
    QString pak(const QString& name) const { return m_game.path() + QStringLiteral("/baseq3/") + name; }
    // Both folders last for the whole run. Keeping them apart means that clearing the archives
    // does not touch the catalogue or the memory file.
    QTemporaryDir m_program;
    QTemporaryDir m_game;
};

void TestCatalogueSearch::init() {
    // Takes all archives of the test before. The tests make no folder of their own, so the fixture
    // writers have to create baseq3 again with the first archive.
    QDir(m_game.path() + QStringLiteral("/baseq3")).removeRecursively();
    QFile::remove(CatalogueFiles::mapsDat(m_program.path()));
}

void TestCatalogueSearch::mapFileOfMember_data() {
    QTest::addColumn<QByteArray>("member");
    // A null string, not an empty one, marks a member that is refused. The flag in the third
    // column is not looked at in those rows.
    QTest::addColumn<QString>("file"); // null: not taken
    QTest::addColumn<bool>("inMapsFolder");
    QTest::newRow("maps folder") << QByteArray("maps/q3dm1.bsp") << QStringLiteral("q3dm1.bsp") << true;
    // Letter case is ignored in the folder but not in the extension: "MAPS/" is taken here, while
    // ".BSP" and ".Bsp" are refused below.
    QTest::newRow("maps folder in capitals")
        << QByteArray("MAPS/q3dm1.bsp") << QStringLiteral("q3dm1.bsp") << true;
    // The game would load it as "sub/deep"; the slash refuses it later.
    QTest::newRow("below the maps folder")
        << QByteArray("maps/sub/deep.bsp") << QStringLiteral("sub/deep.bsp") << true;
    // Outside the maps folder the whole path is kept as the file. The folder thus stays visible
    // when the search later reports the name as unusable.
    QTest::newRow("another folder") << QByteArray("levels/comment.bsp")
                                    << QStringLiteral("levels/comment.bsp") << false;
    // The folder has to match from the start of the path; "maps/" somewhere inside it does not
    // count.
    QTest::newRow("a folder ending in maps")
        << QByteArray("oldmaps/dm2.bsp") << QStringLiteral("oldmaps/dm2.bsp") << false;
    QTest::newRow("no folder") << QByteArray("top.bsp") << QStringLiteral("top.bsp") << false;
    QTest::newRow("capitals") << QByteArray("maps/dm1.BSP") << QString() << true;
    QTest::newRow("mixed case") << QByteArray("maps/dm1.Bsp") << QString() << true;
    QTest::newRow("no dot") << QByteArray("maps/dm1bsp") << QString() << true;
    QTest::newRow("only the extension") << QByteArray("bsp") << QString() << true;
    QTest::newRow("other member") << QByteArray("levelshots/dm1.jpg") << QString() << true;
    // "maps/", 41 letters and ".bsp" make the first 50.
    const QByteArray letters(41, 'a');
    // Characters after the fiftieth are dropped before the extension is tested. What remains ends
    // in the first ".bsp", and "xx.bsp" is gone from the result.
    QTest::newRow("first 50 end in .bsp")
        << ("maps/" + letters + ".bspxx.bsp") << QString::fromLatin1(letters + ".bsp") << true;
    // The first 50 are "maps/" and 45 letters, so the real extension lies beyond the cut and the
    // member is refused.
    QTest::newRow("first 50 do not") << ("maps/" + QByteArray(50, 'a') + ".bsp") << QString() << true;
    // The two UTF-8 bytes of "é" become two Latin-1 characters; the name is not decoded as UTF-8.
    QTest::newRow("8-bit bytes one character each")
        << QByteArray("maps/caf\xc3\xa9.bsp") << QString::fromLatin1("caf\xc3\xa9.bsp") << true;
}

void TestCatalogueSearch::mapFileOfMember() {
    QFETCH(QByteArray, member);
    QFETCH(QString, file);
    QFETCH(bool, inMapsFolder);
    const std::optional<MapSearch::MapMember> got = MapSearch::mapFileOf(member);
    QCOMPARE(got.has_value(), !file.isNull());
    if (got) {
        QCOMPARE(got->file, file);
        QCOMPARE(got->inMapsFolder, inMapsFolder);
    }
}

void TestCatalogueSearch::searchAddsNewMapsOnce() {
    // Differs in case from the archive's "q3dm_known", which must still be recognised as present
    // and skipped.
    QVERIFY(writeBytes(CatalogueFiles::mapsDat(m_program.path()), catalogue({"Q3DM_KNOWN"})));
    // An archive named exactly "pak0.pk3" is passed over, while "PAK0.PK3" is searched. Having
    // both side by side needs a file system that tells upper from lower case.
    QVERIFY(writeZip(pak("pak0.pk3"), {"maps/skipped0.bsp"}));
    QVERIFY(writeZip(pak("PAK0.PK3"), {"maps/listed0.bsp"}));
    // One member for each outcome: a bare folder entry, a new map, a subfolder, no map at all, a
    // capital extension, a known map, forbidden characters, a name of 21 letters, another folder,
    // a blank, an 8-bit character and the folder in capitals.
    QVERIFY(writeZip(pak("a.pk3"), {"maps/", "maps/dm1.bsp", "maps/sub/inner.bsp", "levelshots/dm1.jpg",
                                    "maps/CAPS.BSP", "maps/q3dm_known.bsp", "maps/x;quit.bsp",
                                    "maps/a\"b.bsp", "maps/abcdefghijklmnopqrstu.bsp", "levels/comment.bsp",
                                    "maps/sp quit.bsp", "maps/caf\xe9.bsp", "MAPS/upper.bsp"}));
    QVERIFY(writeBytes(pak("broken.pk3"), "no archive at all"));
    // Repeats from a.pk3, one of them in other case. "dm1" was added by then and
    // "abcdefghijklmnopqrstu" refused, and both are now reported as skipped.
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

    // Holds what was found in maps folders, including unusable and repeated names, in the order of
    // the archives. "levels/comment.bsp" is absent because it lies elsewhere. PAK0.PK3 comes last,
    // so archives are ordered without regard to case.
    QCOMPARE(search.pakMaps(),
             (QStringList{"dm1.bsp", "sub/inner.bsp", "q3dm_known.bsp", "x;quit.bsp", "a\"b.bsp",
                          "abcdefghijklmnopqrstu.bsp", "sp quit.bsp", QString::fromLatin1("caf\xe9.bsp"),
                          "upper.bsp", "dm1.bsp", "abcdefghijklmnopqrstu.bsp", "DM1.bsp", "listed0.bsp"}));
    // The archives are gone through first, then the names. "levels/comment.bsp" is reported ahead
    // of "dm1", although it stands later in the archive: names from outside the maps folder come
    // before the others.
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
                                           "status Not added, unusable name: levels/comment.bsp",
                                           "step",
                                           "status Adding: dm1",
                                           "step",
                                           "status Not added, unusable name: sub/inner",
                                           "step",
                                           "status Skipping: q3dm_known",
                                           "step",
                                           "status Not added, unusable name: x;quit",
                                           "step",
                                           "status Not added, unusable name: a\"b",
                                           "step",
                                           "status Not added, unusable name: abcdefghijklmnopqrstu",
                                           "step",
                                           "status Not added, unusable name: sp quit",
                                           "step",
                                           QString::fromLatin1("status Not added, unusable name: caf\xe9"),
                                           "step",
                                           "status Adding: upper",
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
    // One box for the broken archive, which does not stop the search, and one for all refused
    // names together.
    QCOMPARE(prompter.boxes().size(), 2);
    const ScriptedPrompter::Box box = prompter.boxes().first();
    QCOMPARE(box.text, QStringLiteral("Error: ") + pak("broken.pk3"));
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.icon, Prompter::Icon::Critical);
    // At the end, once, every refused name with its reason.
    const ScriptedPrompter::Box refused = prompter.boxes().last();
    // Lines are parted by "\r". The name of 21 letters appears once, though two archives hold it,
    // and the order is that of the progress texts.
    QCOMPARE(
        refused.text,
        QStringLiteral("These maps were not added, because the game cannot load a map by such a name:\r\r"
                       "levels/comment.bsp: it is not in the archive's maps folder\r"
                       "sub/inner: it holds \" ; \\ / or a control character\r"
                       "x;quit: it holds \" ; \\ / or a control character\r"
                       "a\"b: it holds \" ; \\ / or a control character\r"
                       "abcdefghijklmnopqrstu: it is longer than 20 characters\r"
                       "sp quit: it holds a blank\r") +
            QString::fromLatin1("caf\xe9: it holds a character beyond plain ASCII"));
    QCOMPARE(refused.title, QStringLiteral("Map Search"));
    QCOMPARE(refused.icon, Prompter::Icon::Warning);

    const QList<MapRecord> after = records.readAll();
    // The known map stays first, and the three new ones are appended in the order they were found.
    QCOMPARE(after.size(), 4);
    QCOMPARE(after[1].value(MapRecord::Name), QStringLiteral("dm1"));
    QCOMPARE(after[1].value(MapRecord::File), QStringLiteral("dm1"));
    // The 44 set above arrives in the new record; the other five values were not touched by this
    // test.
    QCOMPARE(limits(after[1]), (QStringList{"44", "20", "10", "800", "320", "1000"}));
    QCOMPARE(after[2].value(MapRecord::File), QStringLiteral("upper"));
    QCOMPARE(after[3].value(MapRecord::File), QStringLiteral("listed0"));
}

void TestCatalogueSearch::onlyPak0() {
    QVERIFY(writeZip(pak("pak0.pk3"), {"maps/q3dm1.bsp"}));
    MapRecordFile records(CatalogueFiles::mapsDat(m_program.path()));
    MapRecord buffer;
    ScriptedPrompter prompter;
    RecordingProgress progress;
    MapSearch search(m_game.path(), prompter, records, buffer, progress);
    // Finding nothing to search is still a success.
    QVERIFY(search.run(MapDefaults()));
    QVERIFY(search.pakMaps().isEmpty());
    // No status or step names pak0.pk3, so it is passed over before the progress starts, and its
    // map does not appear as skipped either.
    QCOMPARE(progress.events, (QStringList{"header Searching for PK3 files...", "status ", "step",
                                           "header Getting Map Names...", "step", "header Done",
                                           "status Finished loading maps", "step"}));
    QCOMPARE(records.readAll().size(), 0);
}

void TestCatalogueSearch::refusedBeyondTenAreCounted() {
    QList<QByteArray> members;
    for (int i = 1; i <= 13; ++i)
        members << QStringLiteral("maps/bad %1.bsp").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
    // Fourteen members but thirteen different names. The repeat must not raise the rest to "and 4
    // more."
    members << "maps/bad 01.bsp"; // told once
    QVERIFY(writeZip(pak("many.pk3"), members));
    MapRecordFile records(CatalogueFiles::mapsDat(m_program.path()));
    MapRecord buffer;
    ScriptedPrompter prompter;
    RecordingProgress progress;
    MapSearch search(m_game.path(), prompter, records, buffer, progress);
    QVERIFY(search.run(MapDefaults()));
    QCOMPARE(prompter.boxes().size(), 1);
    // The box text split at "\r". The heading is followed by two of them, which gives the empty
    // second entry; ten names and the line with the rest make 13 entries.
    QStringList expected{
        QStringLiteral("These maps were not added, because the game cannot load a map by such a "
                       "name:"),
        QString()};
    for (int i = 1; i <= 10; ++i)
        expected << QStringLiteral("bad %1: it holds a blank").arg(i, 2, 10, QLatin1Char('0'));
    expected << QStringLiteral("and 3 more.");
    QCOMPARE(prompter.boxes().first().text.split(u'\r'), expected);
    QCOMPARE(records.readAll().size(), 0);
}

void TestCatalogueSearch::rememberedArchivesSearchAlike_data() {
    // The word picks what the test does to the archives or to the memory file between its first
    // and second search.
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing changed") << QStringLiteral("none");
    QTest::newRow("archive rewritten, same size, new time") << QStringLiteral("rewritten");
    QTest::newRow("archive removed") << QStringLiteral("removed");
    QTest::newRow("archive added") << QStringLiteral("added");
    QTest::newRow("memory damaged") << QStringLiteral("damaged");
    QTest::newRow("memory cut short") << QStringLiteral("cut");
    QTest::newRow("memory of another kind") << QStringLiteral("foreign");
}

void TestCatalogueSearch::rememberedArchivesSearchAlike() {
    QFETCH(QString, change);
    const QString memory = CatalogueFiles::pakCache(m_program.path());
    // The clearing before each test does not cover this file, so without this line a row would
    // start with the memory of the row before.
    QFile::remove(memory);
    const QByteArray start = catalogue({"q3dm_known"});
    QVERIFY(writeZip(pak("a.pk3"), {"maps/dm1.bsp", "levelshots/dm1.jpg", "levels/comment.bsp",
                                    "maps/sp quit.bsp", "maps/q3dm_known.bsp", "maps/DM1.bsp"}));
    QVERIFY(writeZip(pak("b.pk3"), {"maps/dm2.bsp", "scripts/dm2.arena"}));
    QVERIFY(writeBytes(pak("broken.pk3"), "no archive at all"));

    // Runs one complete search from the same starting catalogue, so that two runs differ only
    // through the archives and the memory.
    const auto search = [&](bool remember) {
        SearchResult result;
        if (!writeBytes(CatalogueFiles::mapsDat(m_program.path()), start)) {
            // QVERIFY returns without a value when it fails, which a lambda returning a result
            // cannot do. The failure is therefore recorded by hand and the caller asks for it
            // afterwards.
            QTest::qFail("maps.dat not written", __FILE__, __LINE__);
            return result;
        }
        {
            // The block ends the record file's life before the catalogue's bytes are read back.
            MapRecordFile records(CatalogueFiles::mapsDat(m_program.path()));
            MapRecord buffer;
            ScriptedPrompter prompter;
            RecordingProgress progress;
            MapSearch s(m_game.path(), prompter, records, buffer, progress);
            // Without this call the search works from the archives alone, which gives the result
            // the remembered one is measured against.
            if (remember)
                s.rememberArchivesIn(memory);
            if (!s.run(MapDefaults()))
                QTest::qFail("the search failed", __FILE__, __LINE__);
            for (const ScriptedPrompter::Box& box : prompter.boxes())
                result.boxes << box.title + u'|' + QString::number(int(box.icon)) + u'|' + box.text;
            result.events = progress.events;
            result.pakMaps = s.pakMaps();
        }
        result.catalogue = readBytes(CatalogueFiles::mapsDat(m_program.path()));
        return result;
    };
    // A failing QCOMPARE in here leaves just the lambda, not the test. The caller has to ask
    // currentTestFailed() after it, or it would go on after a mismatch.
    const auto compare = [](const SearchResult& got, const SearchResult& want) {
        QCOMPARE(got.catalogue, want.catalogue);
        QCOMPARE(got.boxes, want.boxes);
        QCOMPARE(got.events, want.events);
        QCOMPARE(got.pakMaps, want.pakMaps);
    };

    const SearchResult first = search(true);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QFileInfo(memory).isFile());
    // The two archives in order. "dm1.bsp" and "DM1.bsp" both stand here, since this list does not
    // drop names alike but for case.
    QCOMPARE(first.pakMaps, (QStringList{"dm1.bsp", "sp quit.bsp", "q3dm_known.bsp", "DM1.bsp", "dm2.bsp"}));

    // Taken before any change, so that the rewritten archive can get a time exactly one second
    // later.
    const std::filesystem::file_time_type bTime = modifiedAt(pak("b.pk3"));
    if (change == QLatin1String("rewritten")) {
        // Same size and place on the disk: only the time tells.
        QVERIFY(writeZip(pak("new.zip"), {"maps/dm3.bsp", "scripts/dm3.arena"}));
        const QByteArray bytes = readBytes(pak("new.zip"));
        QCOMPARE(bytes.size(), QFileInfo(pak("b.pk3")).size());
        QVERIFY(QFile::remove(pak("new.zip")));
        QVERIFY(rewriteInPlace(pak("b.pk3"), bytes, bTime + std::chrono::seconds(1)));
    } else if (change == QLatin1String("removed")) {
        QVERIFY(QFile::remove(pak("b.pk3")));
    } else if (change == QLatin1String("added")) {
        // Sorts between a.pk3 and b.pk3, so a new archive has to be slotted in among remembered
        // ones.
        QVERIFY(writeZip(pak("aa.pk3"), {"maps/dm4.bsp"}));
    } else if (change == QLatin1String("damaged")) {
        // Turns a remembered "dm2" into "dm9".
        QByteArray bytes = readBytes(memory);
        const qsizetype at = bytes.indexOf("maps/dm2.bsp");
        QVERIFY(at > 0);
        // In "maps/dm2.bsp" the "2" has index 7. The memory file keeps its length and form, so the
        // damage can be noticed by its content alone; if it were believed, a map "dm9" would turn
        // up.
        bytes[at + 7] = '9';
        QVERIFY(writeBytes(memory, bytes));
    } else if (change == QLatin1String("cut")) {
        const QByteArray bytes = readBytes(memory);
        QVERIFY(writeBytes(memory, bytes.first(bytes.size() / 2)));
    } else if (change == QLatin1String("foreign")) {
        // Plain text that names a map but is no memory file. That map must not be taken from it.
        QVERIFY(writeBytes(memory, "maps/dm9.bsp\n"));
    }

    const SearchResult remembered = search(true);
    if (QTest::currentTestFailed())
        return;
    // The same archives and catalogue without the memory. Whatever was done above, both searches
    // must leave the same bytes, boxes, events and maps.
    const SearchResult read = search(false);
    if (QTest::currentTestFailed())
        return;
    compare(remembered, read);
    if (QTest::currentTestFailed())
        return;
    if (change == QLatin1String("none"))
        compare(remembered, first);
    if (change == QLatin1String("rewritten"))
        QVERIFY(read.pakMaps.contains(QStringLiteral("dm3.bsp")));

    // An archive whose size, time and place are as remembered is not read
    // again: garbage in its place still gives the remembered maps, once the
    // memory is up to date.
    (void)search(true);
    const std::filesystem::file_time_type aTime = modifiedAt(pak("a.pk3"));
    // The whole archive becomes "x" bytes of the same length with the old time put back. If it
    // were read, the search would show an error box for it and lose its maps.
    QVERIFY(rewriteInPlace(pak("a.pk3"), QByteArray(QFileInfo(pak("a.pk3")).size(), 'x'), aTime));
    const SearchResult unread = search(true);
    if (QTest::currentTestFailed())
        return;
    // Nothing the search leaves may differ from the result read before the archive was spoiled.
    compare(unread, read);
}

void TestCatalogueSearch::manyArchivesKeepTheirOrder_data() {
    QTest::addColumn<bool>("remembered");
    // The same expected list serves both rows: the first search runs without a memory file, the
    // second one after a run that wrote it.
    QTest::newRow("archives read") << false;
    QTest::newRow("archives remembered") << true;
}

void TestCatalogueSearch::manyArchivesKeepTheirOrder() {
    QFETCH(bool, remembered);
    // More archives than are read at once, of very different sizes so that
    // they are not read in their order, damaged ones among them.
    constexpr int Count = 90;
    // Built by hand alongside the archives, as the exact run of events whatever order the reading
    // finishes in.
    QStringList expected{"header Searching for PK3 files...", "status ", "step"};
    QStringList added;
    for (int i = 0; i < Count; ++i) {
        // Two digits, so that the order by name is the order by number: p02 comes before p10.
        const QString name = QStringLiteral("p%1.pk3").arg(i, 2, 10, QLatin1Char('0'));
        expected << QStringLiteral("status baseq3\\") + name << QStringLiteral("step");
        // Hits 3, 10, 17 and so on up to 87, which makes 13 damaged archives spread among 77 good
        // ones.
        if (i % 7 == 3) {
            QVERIFY(writeBytes(pak(name), "PK damaged"));
            // The box belongs right after its own archive's step. For p03 it comes before the
            // status of p04, not when the reading happens to fail.
            expected << QStringLiteral("box Error|Error: ") + pak(name);
            continue;
        }
        QList<QByteArray> members;
        // Each fourth archive gets 400 members besides its map, the others one. p00 thus takes
        // longer to read than p01 to p03, which could overtake it.
        for (int m = 0; m < (i % 4 == 0 ? 400 : 1); ++m)
            members << "textures/t" + QByteArray::number(m) + ".tga";
        // The map's number is not padded, so the catalogue order m0, m1, m2, m4 is that of the
        // archives and not one by name.
        members << "maps/m" + QByteArray::number(i) + ".bsp";
        QVERIFY(writeZip(pak(name), members));
        added << QStringLiteral("m%1").arg(i);
    }
    expected << "header Getting Map Names..."
             << "step";
    for (const QString& map : std::as_const(added))
        expected << QStringLiteral("status Adding: ") + map << QStringLiteral("step");
    expected << "header Done"
             << "status Finished loading maps"
             << "step";

    const QString memory = CatalogueFiles::pakCache(m_program.path());
    // The first row has to find no memory, also if the file was left by another test.
    QFile::remove(memory);
    const auto search = [&] {
        // The catalogue starts empty in each run, or a second run would report the maps as skipped
        // instead of added. The memory file stays.
        QFile::remove(CatalogueFiles::mapsDat(m_program.path()));
        MapRecordFile records(CatalogueFiles::mapsDat(m_program.path()));
        MapRecord buffer;
        RecordingProgress progress;
        // Boxes go into the same list as the progress texts, which makes the place of each box
        // part of the comparison.
        InterleavingPrompter prompter(progress.events);
        MapSearch s(m_game.path(), prompter, records, buffer, progress);
        s.rememberArchivesIn(memory);
        if (!s.run(MapDefaults()))
            QTest::qFail("the search failed", __FILE__, __LINE__);
        return progress.events;
    };
    if (remembered) {
        (void)search();
        QVERIFY(QFileInfo(memory).isFile());
    }
    QCOMPARE(search(), expected);
    QStringList files;
    // Read through a fresh record file, so the check covers what reached the disk and in what
    // order.
    for (const MapRecord& r : MapRecordFile(CatalogueFiles::mapsDat(m_program.path())).readAll())
        files << r.value(MapRecord::File);
    QCOMPARE(files, added);
}

// Makes main() without a GUI. The progress window and the message boxes are replaced by the
// recording classes, so nothing here needs a display.
QTEST_GUILESS_MAIN(TestCatalogueSearch)
#include "tst_CatalogueSearch.moc"
