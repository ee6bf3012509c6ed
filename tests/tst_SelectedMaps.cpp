/*
 * Drives the buttons, double clicks and pop-up menu around two lists, MapList with the available
 * maps and SelMap with the chosen ones. Each test builds its own SelectedMapsFixture, prepares
 * entries or highlights, acts on a widget and compares what the lists, the caption in Frame15 or
 * the recorded clicks show afterwards. Functions ending in _data supply rows, and the function
 * named without that ending runs once per row. A position of -1 means that SelMap has no current
 * entry. Indexes into MapList count in its sorted order, not in the order of Catalogue.
 */
#include "SelectedMapsFixture.h"

#include <QTest>

namespace {
// In the Available list's order: alpha, ctf_x, oa_dm2, q3ctf1, q3dm1, q3tourney2.
const QStringList Catalogue{"q3dm1", "q3ctf1", "q3tourney2", "oa_dm2", "ctf_x", "alpha"};
} // namespace

class TestSelectedMaps : public QObject {
    Q_OBJECT
private slots:
    void copyAcross_data();
    void copyAcross();
    void copyAcrossEmptyCatalogue();
    void doubleClickCopiesTheEntry();
    void remove_data();
    void remove();
    void move_data();
    void move();
    void fillers_data();
    void fillers();
    void clearAndSelectAll();
    void shuffle_data();
    void shuffle();
    void tooFewToShuffle_data();
    void tooFewToShuffle();
    void popUpEnabling_data();
    void popUpEnabling();
    void popUpCommands();
};

// Indexes 0, 2 and 3 stand for alpha, oa_dm2 and q3ctf1. The << operators fill the columns by
// place, so a row's values must keep the order in which the columns are added here.
void TestSelectedMaps::copyAcross_data() {
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("highlight");
    QTest::addColumn<QStringList>("wantSelected");
    QTest::addColumn<int>("wantPosition");
    QTest::addColumn<QList<int>>("wantHighlight");
    QTest::addColumn<QStringList>("wantClicks");

    // With no current entry each map goes to the end, so the three land on rows 2, 3 and 4 and the
    // last one copied is current. Its index, 3, is the only highlight left in MapList.
    QTest::newRow("three highlighted, none selected: appended in order")
        << QStringList{"x", "y"} << -1 << QList<int>{0, 2, 3}
        << QStringList{"x", "y", "alpha", "oa_dm2", "q3ctf1"} << 4 << QList<int>{3}
        << QStringList{"SelMap alpha", "SelMap oa_dm2", "SelMap q3ctf1"};
    // Each map goes in at row 2, directly after y, and pushes the earlier ones down: alpha, then
    // oa_dm2 alpha, then q3ctf1 oa_dm2 alpha. The last one copied is therefore the first of them,
    // while the clicks still come in list order.
    QTest::newRow("three highlighted, second selected: after it, reversed")
        << QStringList{"x", "y", "z"} << 1 << QList<int>{0, 2, 3}
        << QStringList{"x", "y", "q3ctf1", "oa_dm2", "alpha", "z"} << 2 << QList<int>{3}
        << QStringList{"SelMap alpha", "SelMap oa_dm2", "SelMap q3ctf1"};
    QTest::newRow("nothing highlighted: the first available map is")
        << QStringList{"x"} << 0 << QList<int>{} << QStringList{"x"} << 0 << QList<int>{0} << QStringList{};
    // Copying does not look for duplicates: index 4 is q3dm1, which then stands on rows 0 and 1.
    QTest::newRow("a map already selected: added again")
        << QStringList{"q3dm1"} << -1 << QList<int>{4} << QStringList{"q3dm1", "q3dm1"} << 1 << QList<int>{4}
        << QStringList{"SelMap q3dm1"};
}

void TestSelectedMaps::copyAcross() {
    QFETCH(QStringList, selected);
    QFETCH(int, position);
    QFETCH(QList<int>, highlight);
    QFETCH(QStringList, wantSelected);
    QFETCH(int, wantPosition);
    QFETCH(QList<int>, wantHighlight);
    QFETCH(QStringList, wantClicks);
    SelectedMapsFixture f(Catalogue);
    MainWindow& w = *f.window;
    f.setSelected(selected, position);
    f.setHighlighted(highlight);
    const int current = w.MapList->currentRow();

    f.driver().click(QStringLiteral("cmdAddSelMap"));
    QCOMPARE(f.entries(w.SelMap), wantSelected);
    QCOMPARE(w.SelMap->currentRow(), wantPosition);
    QCOMPARE(f.highlighted(), wantHighlight);
    QCOMPARE(w.MapList->currentRow(), current);
    // Every selection ran the editor's click, nested in the copy.
    QCOMPARE(f.clicks, wantClicks);
    // The caption is the count plus fixed words, so a single map reads "1 Maps Selected", and it
    // is set even when nothing was copied.
    QCOMPARE(w.Frame15->title(), QString::number(wantSelected.size()) + QStringLiteral(" Maps Selected"));
    if (!wantClicks.isEmpty())
        QCOMPARE(w.lblMapFilename->text(), wantSelected.at(wantPosition));
}

// When the button finds no map to copy, the chosen entry, its position and the click record stay
// as they were, yet the caption still gets the count.
void TestSelectedMaps::copyAcrossEmptyCatalogue() {
    SelectedMapsFixture f({"", ""}, "gone\r\n");
    MainWindow& w = *f.window;
    f.setSelected({"x"}, 0);
    f.driver().click(QStringLiteral("cmdAddSelMap"));
    QCOMPARE(f.entries(w.SelMap), QStringList{"x"});
    QCOMPARE(w.SelMap->currentRow(), 0);
    QVERIFY(f.clicks.isEmpty());
    QCOMPARE(w.Frame15->title(), QStringLiteral("1 Maps Selected"));
}

// Index 2 is oa_dm2. The press itself is a click in MapList; the copy then appends the map, as
// SelMap has no current entry, and selecting it on row 2 gives the second click.
void TestSelectedMaps::doubleClickCopiesTheEntry() {
    SelectedMapsFixture f(Catalogue);
    MainWindow& w = *f.window;
    f.setSelected({"x", "y"}, -1);
    f.doubleClickEntry(w.MapList, 2);
    QCOMPARE(f.entries(w.SelMap), (QStringList{"x", "y", "oa_dm2"}));
    QCOMPARE(w.SelMap->currentRow(), 2);
    QCOMPARE(f.highlighted(), QList<int>{2});
    QCOMPARE(f.clicks, (QStringList{"MapList oa_dm2", "SelMap oa_dm2"}));
}

void TestSelectedMaps::remove_data() {
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("want");
    QTest::addColumn<int>("wantPosition");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("wantClicks");

    // An emptied list has nothing to select, so no click follows, but the caption still goes down
    // to 0.
    QTest::newRow("the only entry") << false << QStringList{"q3dm1"} << 0 << QStringList{} << -1
                                    << "0 Maps Selected" << QStringList{};
    QTest::newRow("the last of several: the new last is selected")
        << false << QStringList{"q3dm1", "alpha", "oa_dm2"} << 2 << QStringList{"q3dm1", "alpha"} << 1
        << "2 Maps Selected" << QStringList{"SelMap alpha"};
    // The position stays 1 but another map now stands there, and that counts as a selection with
    // its own click.
    QTest::newRow("one in the middle: the next takes its place")
        << false << QStringList{"q3dm1", "alpha", "oa_dm2"} << 1 << QStringList{"q3dm1", "oa_dm2"} << 1
        << "2 Maps Selected" << QStringList{"SelMap oa_dm2"};
    QTest::newRow("nothing selected: nothing goes")
        << false << QStringList{"q3dm1", "alpha"} << -1 << QStringList{"q3dm1", "alpha"} << -1
        << "Selected Maps" << QStringList{};
    QTest::newRow("double click on the last")
        << true << QStringList{"q3dm1", "alpha", "oa_dm2"} << 2 << QStringList{"q3dm1", "alpha"} << 1
        << "2 Maps Selected" << QStringList{"SelMap alpha"};
}

void TestSelectedMaps::remove() {
    QFETCH(bool, doubleClick);
    QFETCH(QStringList, selected);
    QFETCH(int, position);
    QFETCH(QStringList, want);
    QFETCH(int, wantPosition);
    QFETCH(QString, caption);
    QFETCH(QStringList, wantClicks);
    SelectedMapsFixture f(Catalogue);
    MainWindow& w = *f.window;
    f.setSelected(selected, position);
    // No count produces this text, so finding it afterwards proves that the caption was not
    // rewritten, as the row without a selection expects.
    w.Frame15->setTitle(QStringLiteral("Selected Maps"));
    if (doubleClick) {
        // Rows with a double click need a valid position, both to hit an entry and for
        // selected.at() below.
        f.doubleClickEntry(w.SelMap, position);
        f.clicks.removeAll(QStringLiteral("SelMap ") + selected.at(position)); // the first press
    } else {
        f.driver().click(QStringLiteral("cmdRemSelMap"));
    }
    QCOMPARE(f.entries(w.SelMap), want);
    QCOMPARE(w.SelMap->currentRow(), wantPosition);
    QCOMPARE(w.SelMap->selectedItems().size(), wantPosition < 0 ? 0 : 1);
    QCOMPARE(w.Frame15->title(), caption);
    QCOMPARE(f.clicks, wantClicks);
}

void TestSelectedMaps::move_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("want");
    QTest::addColumn<int>("wantPosition");

    const QStringList abc{"alpha", "q3dm1", "oa_dm2"};
    QTest::newRow("down from the first") << "cmdMapDown" << 0 << QStringList{"q3dm1", "alpha", "oa_dm2"} << 1;
    QTest::newRow("down on the last: nothing moves") << "cmdMapDown" << 2 << abc << 2;
    QTest::newRow("up from the last") << "cmdMapUp" << 2 << QStringList{"alpha", "oa_dm2", "q3dm1"} << 1;
    QTest::newRow("up on the first: nothing moves") << "cmdMapUp" << 0 << abc << 0;
    QTest::newRow("up without a selection") << "cmdMapUp" << -1 << abc << -1;
}

// The expected click follows from the row: down from the first ends at position 1, where want
// holds alpha, so "SelMap alpha" is expected. When the position does not change, want.at() is not
// evaluated, which matters for the row with -1.
void TestSelectedMaps::move() {
    QFETCH(QString, button);
    QFETCH(int, position);
    QFETCH(QStringList, want);
    QFETCH(int, wantPosition);
    SelectedMapsFixture f(Catalogue);
    MainWindow& w = *f.window;
    f.setSelected({"alpha", "q3dm1", "oa_dm2"}, position);
    f.driver().click(button);
    QCOMPARE(f.entries(w.SelMap), want);
    QCOMPARE(w.SelMap->currentRow(), wantPosition);
    const bool moved = wantPosition != position;
    QCOMPARE(f.clicks,
             moved ? QStringList{QStringLiteral("SelMap ") + want.at(wantPosition)} : QStringList{});
    // The list gets the focus only when an entry really moved.
    QCOMPARE(w.SelMap->hasFocus(), moved);
}

// The fillers append their matches after q3dm1, which is there beforehand. The DM test ignores
// case and looks anywhere in the name, so ADMIN matches along with oa_dm2 and q3dm1; with the
// first q3dm1 that makes 4.
void TestSelectedMaps::fillers_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("want");
    QTest::addColumn<QString>("caption");

    // The Available list holds alpha, ADMIN, ctf_x, oa_dm2, q3ctf1, q3dm1, q3tourney2.
    QTest::newRow("DM: maps already selected stand twice; a plain substring test")
        << "cmdMapDm" << QStringList{"q3dm1", "ADMIN", "oa_dm2", "q3dm1"} << "4 Maps Selected";
    QTest::newRow("CTF") << "cmdMapCtf" << QStringList{"q3dm1", "ctf_x", "q3ctf1"} << "3 Maps Selected";
    QTest::newRow("Tourney") << "cmdMapTourney" << QStringList{"q3dm1", "q3tourney2"} << "2 Maps Selected";
}

void TestSelectedMaps::fillers() {
    QFETCH(QString, button);
    QFETCH(QStringList, want);
    QFETCH(QString, caption);
    QStringList catalogue = Catalogue;
    catalogue << QStringLiteral("ADMIN");
    SelectedMapsFixture f(catalogue);
    MainWindow& w = *f.window;
    f.setSelected({"q3dm1"}, -1);
    f.driver().click(button);
    QCOMPARE(f.entries(w.SelMap), want);
    // Filling is not selecting: unlike in copyAcross(), the position stays -1 and no click runs.
    QCOMPARE(w.SelMap->currentRow(), -1);
    QCOMPARE(w.Frame15->title(), caption);
    QVERIFY(f.clicks.isEmpty());
}

// The two buttons work on different lists: the first highlights all six available maps and leaves
// SelMap alone, the second empties SelMap. Neither may run a click, even though clearing takes
// away the current entry on row 1.
void TestSelectedMaps::clearAndSelectAll() {
    SelectedMapsFixture f(Catalogue);
    MainWindow& w = *f.window;
    f.setSelected({"alpha", "q3dm1"}, 1);
    f.setHighlighted({1});
    f.driver().click(QStringLiteral("cmdMapSelectAll"));
    QCOMPARE(f.highlighted(), (QList<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(f.entries(w.SelMap), (QStringList{"alpha", "q3dm1"}));

    f.driver().click(QStringLiteral("cmdMapClearAll"));
    QVERIFY(f.entries(w.SelMap).isEmpty());
    QCOMPARE(w.Frame15->title(), QStringLiteral("0 Maps Selected"));
    QVERIFY(f.clicks.isEmpty());
}

// The few draws given serve all 100 moves. Last to first turns a, b, c into c, a, b, then b, c, a,
// then a, b, c again; 100 is 33 times 3 plus 1, so one turn remains and b, selected on row 1, ends
// on row 2. The highest draws exchange the last two entries each time, and an even number of
// exchanges restores the order.
void TestSelectedMaps::shuffle_data() {
    QTest::addColumn<QList<double>>("random");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("want");
    QTest::addColumn<int>("wantPosition");

    // Two entries: every move swaps them, and 100 swaps give the order back.
    QTest::newRow("two entries") << QList<double>{0.3, 0.9, 0.7} << QStringList{"q3dm1", "alpha"} << 0
                                 << QStringList{"q3dm1", "alpha"} << 0;
    // Always from the last to the first place: a turn of three every three
    // moves, so 100 moves leave one turn.
    QTest::newRow("three entries, last to first")
        << QList<double>{0.99, 0.0} << QStringList{"a", "b", "c"} << 1 << QStringList{"c", "a", "b"} << 2;
    // The highest draws: from the last place to the one before it.
    QTest::newRow("three entries, highest draws")
        << QList<double>{0.999999} << QStringList{"a", "b", "c"} << -1 << QStringList{"a", "b", "c"} << -1;
}

void TestSelectedMaps::shuffle() {
    QFETCH(QList<double>, random);
    QFETCH(QStringList, selected);
    QFETCH(int, position);
    QFETCH(QStringList, want);
    QFETCH(int, wantPosition);
    SelectedMapsFixture f(Catalogue, {}, random);
    MainWindow& w = *f.window;
    f.setSelected(selected, position);
    w.Frame15->setTitle(QStringLiteral("Selected Maps"));
    f.driver().click(QStringLiteral("cmdRandomize"));
    // A box here would be the notice for fewer than two maps.
    QVERIFY(f.prompter.boxes().isEmpty());
    QCOMPARE(f.entries(w.SelMap), want);
    // The selection stays with its map; no click, the caption as it was.
    QCOMPARE(w.SelMap->currentRow(), wantPosition);
    QVERIFY(f.clicks.isEmpty());
    QCOMPARE(w.Frame15->title(), QStringLiteral("Selected Maps"));
    QVERIFY(w.cursor().shape() != Qt::WaitCursor);
}

void TestSelectedMaps::tooFewToShuffle_data() {
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("one entry") << QStringList{"q3dm1"};
    QTest::newRow("none") << QStringList{};
}

void TestSelectedMaps::tooFewToShuffle() {
    QFETCH(QStringList, selected);
    SelectedMapsFixture f(Catalogue);
    MainWindow& w = *f.window;
    f.setSelected(selected, selected.isEmpty() ? -1 : 0);
    f.driver().click(QStringLiteral("cmdRandomize"));
    QCOMPARE(f.prompter.boxes().size(), 1);
    // The size check above leaves the test when there is no box, so first() has an entry to
    // return.
    const ScriptedPrompter::Box& box = f.prompter.boxes().first();
    QCOMPARE(box.text, QStringLiteral("You need to have at least two maps selected for this feature to work "
                                      "(think about it)."));
    QCOMPARE(box.title, QStringLiteral("Notice"));
    QCOMPARE(box.icon, Prompter::Icon::Information);
    QCOMPARE(box.buttons, Prompter::Buttons::Ok);
    QCOMPARE(f.entries(w.SelMap), selected);
}

// Editing and deleting need exactly one highlighted map, so editEnabled serves both. Selecting
// needs at least one, and its caption follows the number.
void TestSelectedMaps::popUpEnabling_data() {
    QTest::addColumn<QList<int>>("highlight");
    QTest::addColumn<bool>("selectEnabled");
    QTest::addColumn<QString>("selectCaption");
    QTest::addColumn<bool>("editEnabled");

    QTest::newRow("none highlighted") << QList<int>{} << false << "Select map" << false;
    QTest::newRow("one highlighted") << QList<int>{2} << true << "Select this map" << true;
    QTest::newRow("two highlighted") << QList<int>{1, 4} << true << "Select these maps" << false;
}

void TestSelectedMaps::popUpEnabling() {
    QFETCH(QList<int>, highlight);
    QFETCH(bool, selectEnabled);
    QFETCH(QString, selectCaption);
    QFETCH(bool, editEnabled);
    SelectedMapsFixture f(Catalogue);
    MainWindow& w = *f.window;
    f.setHighlighted(highlight);
    const int current = w.MapList->currentRow();
    f.popUp();
    QAction* select = w.menuAction("mnuMapSelect");
    QCOMPARE(select->isEnabled(), selectEnabled);
    QCOMPARE(select->text(), selectCaption);
    QCOMPARE(w.menuAction("mnuMapEdit")->isEnabled(), editEnabled);
    QCOMPARE(w.menuAction("mnuMapDelete")->isEnabled(), editEnabled);
    QVERIFY(w.menuAction("mnuMapNew")->isEnabled());
    QVERIFY(w.menuAction("mnuMapsSelectAll")->isEnabled());
    // The press over the list leaves its highlight and current entry alone.
    QCOMPARE(f.highlighted(), highlight);
    QCOMPARE(w.MapList->currentRow(), current);
    QVERIFY(f.clicks.isEmpty());
    w.mnuMapList->hide();
}

// The steps share one fixture, and each later one starts from the highlight left before it.
// Indexes 1 and 4 are ctf_x and q3dm1; only the last one copied, 4, stays highlighted, as with the
// button in copyAcross().
void TestSelectedMaps::popUpCommands() {
    SelectedMapsFixture f(Catalogue);
    MainWindow& w = *f.window;
    f.setSelected({}, -1);
    f.setHighlighted({1, 4});
    f.popUp("mnuMapSelect");
    QCOMPARE(f.entries(w.SelMap), (QStringList{"ctf_x", "q3dm1"}));
    QCOMPARE(f.highlighted(), QList<int>{4});

    f.popUp("mnuMapsSelectAll");
    QCOMPARE(f.highlighted(), (QList<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(f.entries(w.SelMap), (QStringList{"ctf_x", "q3dm1"}));

    // A press with the left button is the list's own.
    f.clickEntry(w.MapList, 3);
    // A plain click replaces the highlight of all six maps with the entry clicked.
    QCOMPARE(f.highlighted(), QList<int>{3});
    QVERIFY(!w.mnuMapList->isVisible());
}

// The windows need a widget application, which this macro sets up. The moc file is included below
// because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestSelectedMaps)
#include "tst_SelectedMaps.moc"
