/*
 * Checks how MapLists fills a window from a map catalogue and a selection file, writes the
 * selection back, and orders names. A load test writes both files into one temporary folder, hands
 * MapLists a record file, a buffer, a scripted prompter and a recording view, then compares what
 * the view was told and in which order. The folder is shared by the whole run, so its two files
 * are removed before each test. The ordering tests need no files, except the one that runs the
 * same tricky names through a load.
 */
#include "CatalogueFiles.h"
#include "CatalogueFixtures.h"
#include "MapLists.h"
#include "MapListsView.h"
#include "ScriptedPrompter.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace Fixtures;

namespace {

// Records what the loader does to the window, in order.
class RecordingView : public MapListsView {
public:
    // Public so that a test can preset them before a load and compare them after it. A preset that
    // survives shows that the loader left that list alone.
    QStringList available;
    QStringList selected;
    QStringList calls;
    QString availableCaption;
    QString selectedCaption;
    int currentRecord = 0;

    void setAvailableNames(MapNames names) override {
        // Turned into strings at once, so the test can still compare the names after the load is
        // over.
        available = names.toStringList();
        calls << QStringLiteral("available");
    }
    void selectAvailableMap(int position) override {
        calls << QStringLiteral("click available %1").arg(position);
    }
    // Counts whatever the list holds now, presets included. That is how two preset entries come
    // out as "2 Maps Selected" when there is no selection file.
    int selectedMapCount() const override { return int(selected.size()); }
    void setSelectedMaps(const QStringList& entries) override {
        selected = entries;
        calls << QStringLiteral("selected");
    }
    void selectSelectedMap(int position) override {
        calls << QStringLiteral("click selected %1").arg(position);
    }
    void setCurrentMapRecord(int record) override {
        currentRecord = record;
        calls << QStringLiteral("current %1").arg(record);
    }
    void setMapCaptions(const QString& a, const QString& s) override {
        availableCaption = a;
        selectedCaption = s;
        calls << QStringLiteral("captions");
    }
};

} // namespace

class TestCatalogueLists : public QObject {
    Q_OBJECT
private slots:
    void init();
    void availableListIsSortedWithoutRegardToCase();
    void allDeletedGivesEmptyLists();
    void selectionLines_data();
    void selectionLines();
    void withoutSelectionFileTheSelectedListStays();
    void unreadableCatalogue();
    void saveWritesEntriesAsTheyStand();
    void saveFailure();
    void insertPositionKeepsTheOrder();
    void sortOrdersTrickyNames_data();
    void sortOrdersTrickyNames();
    // Runs the same rows through a full load, so that a row added to the sort test also covers the
    // loader.
    void loadOrdersTrickyNames_data() { sortOrdersTrickyNames_data(); }
    void loadOrdersTrickyNames();
    void sortAgreesWithTheComparisonOnEvery8BitCharacter();

private:
    QTemporaryDir m_dir;
    QString dat() const { return CatalogueFiles::mapsDat(m_dir.path()); }
    QString sel() const { return CatalogueFiles::mapSel(m_dir.path()); }
};

// QtTest calls this before each test function and each data row. QFile::remove takes away files
// but no folders, so a test that puts a folder at one of these paths has to remove it itself.
void TestCatalogueLists::init() {
    QFile::remove(sel());
    QFile::remove(dat());
}

void TestCatalogueLists::availableListIsSortedWithoutRegardToCase() {
    // The empty second entry stands for a deleted record. It is not listed but keeps its number,
    // so "alpha", fourth here, is record 4. "  padded" is listed without its blanks and sorted by
    // what is left; sorted with them it would come first.
    QVERIFY(writeBytes(dat(), catalogue({"q3dm17", "", "Bravo", "alpha", "  padded", "CHARLIE", "delta"})));
    MapRecordFile file(dat());
    MapRecord buffer;
    ScriptedPrompter prompter;
    RecordingView view;
    MapLists lists(m_dir.path(), file, buffer, prompter);
    lists.load(view);
    QCOMPARE(view.available, (QStringList{"alpha", "Bravo", "CHARLIE", "delta", "padded", "q3dm17"}));
    // The first map is clicked, then the editor is tied to its record; no
    // mapsel.txt leaves the Selected list alone.
    QCOMPARE(view.calls, (QStringList{"available", "click available 0", "current 4", "captions"}));
    QCOMPARE(view.availableCaption, QStringLiteral("6 Available Maps"));
    QCOMPARE(view.selectedCaption, QStringLiteral("0 Maps Selected"));
    QVERIFY(prompter.boxes().isEmpty());
}

void TestCatalogueLists::allDeletedGivesEmptyLists() {
    QVERIFY(writeBytes(dat(), catalogue({"", ""})));
    QVERIFY(writeBytes(sel(), "dm1\r\n"));
    MapRecordFile file(dat());
    MapRecord buffer;
    ScriptedPrompter prompter;
    RecordingView view;
    // The preset proves that a selection file empties the list even when no map is left to match
    // its lines. With both lists empty nothing is clicked and no current record is set.
    view.selected = {"old"};
    MapLists lists(m_dir.path(), file, buffer, prompter);
    lists.load(view);
    QCOMPARE(view.calls, (QStringList{"available", "selected", "captions"}));
    QCOMPARE(view.availableCaption, QStringLiteral("0 Available Maps"));
    QCOMPARE(view.selectedCaption, QStringLiteral("0 Maps Selected"));
}

void TestCatalogueLists::selectionLines_data() {
    // Raw bytes, so that a row fixes its line ends exactly. The second column is the Selected list
    // expected after the load.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("taken");
    QTest::newRow("rotation order kept")
        << QByteArray("dm2\r\ndm1\r\ndm2\r\n") << QStringList{"dm2", "dm1", "dm2"};
    QTest::newRow("comment, blank, unknown dropped")
        << QByteArray("//dm1\r\n\r\n   \r\nnosuchmap\r\ndm1\r\n") << QStringList{"dm1"};
    QTest::newRow("comment tested before trimming") << QByteArray(" //dm1\r\n") << QStringList{};
    // The line matches the record "dm1" despite its blanks, yet goes into the list with them.
    QTest::newRow("blanks kept") << QByteArray("  dm1  \r\n") << QStringList{"  dm1  "};
    QTest::newRow("other letter case taken as written") << QByteArray("DM1\r\n") << QStringList{"DM1"};
    // Blanks around a name are ignored when it is looked up, but a tab is part of the name, so
    // "dm1" and a tab match no record.
    QTest::newRow("tab is no blank") << QByteArray("dm1\t\r\n") << QStringList{};
    QTest::newRow("unix line ends, last line unended") << QByteArray("dm1\ndm2") << QStringList{"dm1", "dm2"};
    QTest::newRow("deleted record is no map") << QByteArray("gone\r\n") << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestCatalogueLists::selectionLines() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, taken);
    MapRecord deleted = record(QStringLiteral("gone"));
    // An empty File field alone marks the record as deleted; its other fields stay as they were.
    // It follows dm1 and dm2 as the third record.
    deleted.set(MapRecord::File, QString());
    QVERIFY(writeBytes(dat(), catalogue({"dm1", "dm2"}) + deleted.toBytes()));
    QVERIFY(writeBytes(sel(), file));
    MapRecordFile records(dat());
    MapRecord buffer;
    ScriptedPrompter prompter;
    RecordingView view;
    // This entry has to vanish in each row, also where no line is taken, since the file exists and
    // can be read.
    view.selected = {"before"};
    MapLists lists(m_dir.path(), records, buffer, prompter);
    lists.load(view);
    QCOMPARE(view.selected, taken);
    // Position 0 may be clicked only if there is an entry at it.
    QCOMPARE(view.calls.contains(QStringLiteral("click selected 0")), !taken.isEmpty());
    QCOMPARE(view.selectedCaption, QString::number(taken.size()) + QStringLiteral(" Maps Selected"));
    // Loading never rewrites the file.
    QCOMPARE(readBytes(sel()), file);
}

void TestCatalogueLists::withoutSelectionFileTheSelectedListStays() {
    QVERIFY(writeBytes(dat(), catalogue({"dm1"})));
    MapRecordFile file(dat());
    MapRecord buffer;
    ScriptedPrompter prompter;
    RecordingView view;
    view.selected = {"x", "y"};
    MapLists lists(m_dir.path(), file, buffer, prompter);
    lists.load(view);
    QCOMPARE(view.selected, (QStringList{"x", "y"}));
    QCOMPARE(view.selectedCaption, QStringLiteral("2 Maps Selected"));

    // A file that cannot be read counts as missing too.
    QVERIFY(QDir().mkpath(sel()));
    lists.load(view);
    QCOMPARE(view.selected, (QStringList{"x", "y"}));
    QVERIFY(QDir().rmdir(sel()));
}

void TestCatalogueLists::unreadableCatalogue() {
    // A folder where maps.dat should be: the catalogue cannot be opened.
    QVERIFY(QDir().mkpath(dat()));
    MapRecordFile file(dat());
    MapRecord buffer;
    ScriptedPrompter prompter;
    RecordingView view;
    MapLists lists(m_dir.path(), file, buffer, prompter);
    lists.load(view);
    // Removed before the checks, because a failing check returns from the test at once and would
    // leave the folder in the way of the tests after it.
    QVERIFY(QDir().rmdir(dat()));
    QCOMPARE(prompter.boxes().size(), 1);
    // The box says which file and why.
    QCOMPARE(prompter.boxes().first().text, "Error\r\r" + dat() + "\rIs a directory");
    QVERIFY(!view.calls.contains(QStringLiteral("captions")));
}

void TestCatalogueLists::saveWritesEntriesAsTheyStand() {
    // There is no maps.dat at this point, so saving must not depend on the catalogue: names go out
    // unchecked, with their blanks, letter case and repeats.
    MapRecordFile file(dat());
    MapRecord buffer;
    ScriptedPrompter prompter;
    MapLists lists(m_dir.path(), file, buffer, prompter);
    QVERIFY(lists.save({"dm1  ", "DM2", "dm1"}));
    QCOMPARE(readBytes(sel()), QByteArray("dm1  \r\nDM2\r\ndm1\r\n"));
    // Saving an empty list must leave nothing of the three lines written before.
    QVERIFY(lists.save({}));
    QCOMPARE(readBytes(sel()), QByteArray());
    QVERIFY(prompter.boxes().isEmpty());
}

void TestCatalogueLists::saveFailure() {
    QTemporaryDir other;
    MapRecordFile file(dat());
    MapRecord buffer;
    ScriptedPrompter prompter;
    // The parent folders do not exist, so the selection file cannot be created. The failure has to
    // show both in the return value and in a single box.
    MapLists lists(other.path() + QStringLiteral("/no/such/folder"), file, buffer, prompter);
    QVERIFY(!lists.save({"dm1"}));
    QCOMPARE(prompter.boxes().size(), 1);
    const ScriptedPrompter::Box box = prompter.boxes().first();
    QCOMPARE(box.text, QStringLiteral("Error writing mapsel.txt"));
    QCOMPARE(box.title, QStringLiteral("Warning"));
    QCOMPARE(box.icon, Prompter::Icon::Critical);
}

void TestCatalogueLists::insertPositionKeepsTheOrder() {
    const QStringList sorted{"alpha", "Bravo", "charlie"};
    QCOMPARE(MapLists::insertPosition(sorted, QStringLiteral("BETA")), 1);
    // A name equal but for case goes after the one already there: "bravo" lands at 2, behind
    // "Bravo" at 1. This matches the stable sort, where equal names keep the order they came in.
    QCOMPARE(MapLists::insertPosition(sorted, QStringLiteral("bravo")), 2);
    QCOMPARE(MapLists::insertPosition(sorted, QStringLiteral("Zulu")), 3);
    QCOMPARE(MapLists::insertPosition({}, QStringLiteral("a")), 0);
}

void TestCatalogueLists::sortOrdersTrickyNames_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("names equal but for case keep their order")
        << QStringList{"b", "A", "a", "B"} << QStringList{"A", "a", "b", "B"};
    QTest::newRow("digits one by one, not as numbers")
        << QStringList{"q3dm10", "q3dm2", "Q3DM1"} << QStringList{"Q3DM1", "q3dm10", "q3dm2"};
    // The underscore (0x5F) lies between "Z" (0x5A) and "a" (0x61). It comes before "aZ" only if
    // letters are compared in lower case; in upper case "aZ" would come first.
    QTest::newRow("punctuation before letters of either case")
        << QStringList{"a_b", "aZ", "a-b", "a.b"} << QStringList{"a-b", "a.b", "a_b", "aZ"};
    QTest::newRow("a name before its longer names")
        << QStringList{"dm17x", "DM17", "dm1"} << QStringList{"dm1", "DM17", "dm17x"};
    // The first eight characters are equal but for case, so the ninth decides: nothing, then "a",
    // then "B". An order that stopped at eight would leave them as given.
    QTest::newRow("alike in the first eight places") << QStringList{"longnameB", "LONGNAMEa", "longname"}
                                                     << QStringList{"longname", "LONGNAMEa", "longnameB"};
    QTest::newRow("Latin-1 letters after the ASCII ones, case ignored")
        << QStringList{"Étoile", "zeta", "étage", "eve"} << QStringList{"eve", "zeta", "étage", "Étoile"};
    // Case folding turns the micro sign U+00B5 into the Greek mu U+03BC, which lies above U+00FF.
    // So it follows "ÿ", although its own code is lower.
    QTest::newRow("the micro sign folds beyond 8 bits")
        << QStringList{"µm", "ÿm", "zz"} << QStringList{"zz", "ÿm", "µm"};
}

// Orders written out, not derived from the comparison.
void TestCatalogueLists::sortOrdersTrickyNames() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    MapLists::sort(names);
    QCOMPARE(names, sorted);
}

// The loader sorts the names as the catalogue stores them, not as strings.
void TestCatalogueLists::loadOrdersTrickyNames() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    QVERIFY(writeBytes(dat(), catalogue(names)));
    MapRecordFile file(dat());
    MapRecord buffer;
    ScriptedPrompter prompter;
    RecordingView view;
    MapLists lists(m_dir.path(), file, buffer, prompter);
    QVERIFY(lists.load(view));
    QCOMPARE(view.available, sorted);
    // Record numbers start at 1. In the first row "A" sorts first and stands at index 1 of the
    // names, so its record is 2. The lookup respects case, which keeps "A" apart from "a".
    QCOMPARE(view.currentRecord, int(names.indexOf(sorted.first())) + 1);
}

void TestCatalogueLists::sortAgreesWithTheComparisonOnEvery8BitCharacter() {
    // Every character alone, after a letter, and before one in both cases
    // (ties such as "a" and "A" among them), a prefix beside its longer
    // names, in a scrambled order.
    QStringList entries;
    for (int c = 0; c < 256; ++c) {
        const QString ch{QChar(char16_t(c))};
        entries << ch << QStringLiteral("m") + ch << ch + QStringLiteral("x") << ch + QStringLiteral("X");
        // Names alike in their first eight places and beyond.
        entries << QStringLiteral("longname") + ch << QStringLiteral("LongName") + ch + QStringLiteral("x")
                << QStringLiteral("longnam") + ch << QStringLiteral("longnamesake") + ch;
    }
    entries << QStringLiteral("M") << QStringLiteral("mX") << QStringLiteral("") << QStringLiteral("m");
    // A fixed shuffle, the same in each run, so a failure can be repeated: j goes 0, 17, 544, 465
    // and so on within the 2052 entries.
    for (qsizetype i = 0, j = 0; i < entries.size(); ++i) {
        j = (j * 31 + 17) % entries.size();
        entries.swapItemsAt(i, j);
    }
    QStringList expected = entries;
    // The reference result. It has to be a stable sort, because names that differ only in case
    // compare equal and must keep their scrambled order in both lists.
    std::stable_sort(expected.begin(), expected.end(), MapLists::before);
    QStringList sorted = entries;
    MapLists::sort(sorted);
    QCOMPARE(sorted, expected);

    // Beyond 8 bits the same order holds.
    QStringList wide{QStringLiteral("\u03bc2"), QStringLiteral("b"), QStringLiteral("\u00b51"),
                     QStringLiteral("B"), QStringLiteral("\u039c0")};
    expected = wide;
    std::stable_sort(expected.begin(), expected.end(), MapLists::before);
    MapLists::sort(wide);
    QCOMPARE(wide, expected);
}

// Supplies main() with a core application and no GUI, so the tests run without a display. The moc
// include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestCatalogueLists)
#include "tst_CatalogueLists.moc"
