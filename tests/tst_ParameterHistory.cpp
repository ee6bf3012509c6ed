/*
 * Checks the history behind a parameter box, kept in the section "Advanced" of a settings store.
 * Loading fills the box list from the numbered keys, newest first, and takes the current text from
 * CDLine. Saving puts a new text at position 0, moves the listed ones down by one and writes
 * CDLine. The move works from the list handed in, not from the stored keys, so a caller loads
 * before it saves. The slots use a store in memory and compare the keys it holds afterwards.
 */
#include "ParameterHistory.h"
#include "ProfileTestStores.h"

#include <QtTest>

namespace {

// Empty entries are written too, which is how the tests make gaps in the numbering.
void setHistory(MemorySettingsStore& store, const QStringList& entries) {
    for (int n = 0; n < entries.size(); ++n)
        store.set("Advanced", ParameterHistory::entryKey(n), entries.at(n));
}

// The default count of 11 covers Parameter0 to Parameter10, one more than a load reads. A key that
// is absent and one that is empty both come back as "".
QStringList storedHistory(const MemorySettingsStore& store, int count = 11) {
    QStringList entries;
    for (int n = 0; n < count; ++n)
        entries.append(store.read("Advanced", ParameterHistory::entryKey(n), ""));
    return entries;
}

} // namespace

class TestParameterHistory : public QObject {
    Q_OBJECT
private slots:
    void emptyStoreGivesEmptyBox();
    void loadSkipsEmptyKeys();
    void save_data();
    void save();
    void eleventhTextDropsTheOldest();
    void gapsListTheLastEntryTwice();
    void shiftTakesTheBoxList();
    void failingWriteIsReported();
};

// List and text start filled, so the test shows that a load clears them when nothing is stored.
void TestParameterHistory::emptyStoreGivesEmptyBox() {
    MemorySettingsStore store;
    QStringList list{"left over"};
    QString text = QStringLiteral("left over");
    ParameterHistory(store).load(list, text);
    QVERIFY(list.isEmpty());
    QCOMPARE(text, QString());
}

void TestParameterHistory::loadSkipsEmptyKeys() {
    MemorySettingsStore store;
    // The entries stand at positions 0, 2 and 9. The list closes the gaps, and position 10 is
    // outside what a load reads.
    setHistory(store, {"a", "", "c", "", "", "", "", "", "", "j"});
    store.set("Advanced", "Parameter10", "never read");
    store.set("Advanced", "CDLine", " +set x 1 ");
    QStringList list;
    QString text;
    ParameterHistory(store).load(list, text);
    QCOMPARE(list, (QStringList{"a", "c", "j"}));
    QCOMPARE(text, QStringLiteral(" +set x 1 "));
}

// Texts are compared exactly, so a change of letter case or a trailing blank makes a new entry.
// Blank and already listed texts leave the order as it was.
void TestParameterHistory::save_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("stored");  // Parameter0.. before the save
    QTest::addColumn<QStringList>("history"); // Parameter0..10 after the save
    const QStringList three{"new", "mid", "old"};
    const QStringList before{"new", "mid", "old", "", "", "", "", "", "", "", ""};
    QTest::newRow("blank text") << "   " << three << before;
    QTest::newRow("empty text") << "" << three << before;
    QTest::newRow("equal to the newest") << "new" << three << before;
    QTest::newRow("equal to an old one stays where it is") << "old" << three << before;
    QTest::newRow("other letter case is new")
        << "OLD" << three << QStringList{"OLD", "new", "mid", "old", "", "", "", "", "", "", ""};
    QTest::newRow("trailing blank is new")
        << "old " << three << QStringList{"old ", "new", "mid", "old", "", "", "", "", "", "", ""};
    QTest::newRow("new text kept with its blanks")
        << "  +set g_gravity 400 " << three
        << QStringList{"  +set g_gravity 400 ", "new", "mid", "old", "", "", "", "", "", "", ""};
    // All ten positions are in use. If p9 were not recognised, the entries would move down and it
    // would turn up in Parameter10, which is expected to stay empty.
    const QStringList full{"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"};
    QTest::newRow("equal to the last position (Parameter9)") << "p9" << full << (full + QStringList{""});
}

void TestParameterHistory::save() {
    QFETCH(QString, text);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, history);
    MemorySettingsStore store;
    setHistory(store, stored);
    ParameterHistory h(store);
    QStringList list;
    QString ignored;
    h.load(list, ignored);
    QVERIFY(h.save(list, text));
    QCOMPARE(storedHistory(store), history);
    // The current text is stored in each row, even where the history does not change, as for three
    // blanks.
    QCOMPARE(store.read("Advanced", "CDLine", "?"), text);

    // The next start shows the text in the box, blanks included.
    QString shown;
    h.load(list, shown);
    QCOMPARE(shown, text);
}

void TestParameterHistory::eleventhTextDropsTheOldest() {
    MemorySettingsStore store;
    ParameterHistory h(store);
    QStringList list;
    QString text;
    // The list is loaded again after each save, as the next move is made from it. "text 1" goes
    // one position down per save and reaches Parameter10 with the eleventh, where a load no longer
    // finds it.
    for (int n = 1; n <= 11; ++n) {
        QVERIFY(h.save(list, QStringLiteral("text %1").arg(n)));
        h.load(list, text);
    }
    QCOMPARE(store.read("Advanced", "Parameter10", ""), QStringLiteral("text 1"));
    QCOMPARE(list.size(), 10);
    QCOMPARE(list.first(), QStringLiteral("text 11"));
    QCOMPARE(list.last(), QStringLiteral("text 2"));
    QCOMPARE(text, QStringLiteral("text 11"));
}

void TestParameterHistory::gapsListTheLastEntryTwice() {
    MemorySettingsStore store;
    setHistory(store, {"p0", "p1", "p2", "", "", "", "", "", "", "p9"});
    ParameterHistory h(store);
    QStringList list;
    QString text;
    h.load(list, text);
    QCOMPARE(list.size(), 4);
    QVERIFY(h.save(list, QStringLiteral("fresh")));
    // The list was p0, p1, p2, p9. The move writes these to positions 1 to 4 and touches nothing
    // beyond, so the old p9 at position 9 stays and is listed a second time.
    QCOMPARE(storedHistory(store), (QStringList{"fresh", "p0", "p1", "p2", "p9", "", "", "", "", "p9", ""}));
    h.load(list, text);
    QCOMPARE(list, (QStringList{"fresh", "p0", "p1", "p2", "p9", "p9"}));
}

void TestParameterHistory::shiftTakesTheBoxList() {
    MemorySettingsStore store;
    setHistory(store, {"stored0", "stored1"});
    ParameterHistory h(store);
    QVERIFY(h.save({"listed0"}, QStringLiteral("fresh")));
    // "listed0" replaces "stored1" at position 1, and "stored1" is not carried on to position 2,
    // because only the list is moved.
    QCOMPARE(storedHistory(store, 3), (QStringList{"fresh", "listed0", ""}));
}

void TestParameterHistory::failingWriteIsReported() {
    MemorySettingsStore store;
    store.failOn("Advanced/Parameter1");
    setHistory(store, {"a", "b"});
    ParameterHistory h(store);
    QVERIFY(!h.save({"a", "b"}, QStringLiteral("c")));
    // The move begins at the oldest entry, so one that breaks off leaves a text twice and does not
    // lose one.
    QCOMPARE(storedHistory(store, 3), (QStringList{"a", "b", "b"})); // Parameter2 went first, then it stopped
    store.failOn("Advanced/CDLine");
    // A blank text does not touch the history, so the failing write here is that of CDLine.
    QVERIFY(!h.save({}, QStringLiteral("   ")));
}

QTEST_GUILESS_MAIN(TestParameterHistory)
#include "tst_ParameterHistory.moc"
