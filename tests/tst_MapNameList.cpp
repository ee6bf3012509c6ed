/*
 * Checks a list widget of map names in two ways: by editing it through its own methods, and by
 * sending it mouse clicks and key presses. After edits the rows are read back through the model,
 * as a view would read them, and in the insertion test through the widget's own text as well. The
 * selection tests rely on a shown window and on steps that build on each other, since each click
 * or key starts from the current row and the selection the last one left.
 */
#include "MapNameList.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

QStringList names(const MapNameList& list) {
    QStringList out;
    for (int row = 0; row < list.count(); ++row)
        out.append(list.text(row));
    return out;
}

// What the view shows, read through its model as the view reads it.
QStringList shown(const MapNameList& list) {
    QStringList out;
    const QAbstractItemModel* model = list.model();
    for (int row = 0; row < model->rowCount(); ++row)
        out.append(model->index(row, 0).data().toString());
    return out;
}

// Pads the number to five digits, map00000, map00001 and so on, so that the order by character is
// also the order by number.
QStringList numbered(int count) {
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(QStringLiteral("map%1").arg(i, 5, 10, QChar(u'0')));
    return out;
}

// Both ends are included: range(3, 5) gives 3, 4, 5.
QList<int> range(int from, int to) {
    QList<int> out;
    for (int row = from; row <= to; ++row)
        out.append(row);
    return out;
}

} // namespace

class TestMapNameList : public QObject {
    Q_OBJECT
private slots:
    void insertKeepsTheOrder_data();
    void insertKeepsTheOrder();
    void removeAndRenameKeepTheRest();
    void replacingLeavesNoCurrentEntry();
    void mouseAndKeysSelectAcrossManyRows();
    void typingJumpsToTheName();
};

void TestMapNameList::insertKeepsTheOrder_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("into an empty list") << QStringList{} << "a" << 0 << QStringList{"a"};
    QTest::newRow("first, letter case ignored")
        << QStringList{"beta", "Gamma"} << "ALPHA" << 0 << QStringList{"ALPHA", "beta", "Gamma"};
    QTest::newRow("last") << QStringList{"beta", "Gamma"} << "zeta" << 2
                          << QStringList{"beta", "Gamma", "zeta"};
    // The first difference is at the fifth character, where 1 comes before 2, so q3dm10 goes ahead
    // of q3dm2.
    QTest::newRow("between, by character not by number")
        << QStringList{"q3dm1", "q3dm2"} << "q3dm10" << 1 << QStringList{"q3dm1", "q3dm10", "q3dm2"};
    QTest::newRow("before an entry equal but for case") << QStringList{"alpha", "Beta", "gamma"} << "BETA"
                                                        << 1 << QStringList{"alpha", "BETA", "Beta", "gamma"};
    // All three entries equal the new one but for case, and it goes in front of them, at row 0.
    QTest::newRow("before the first of several equal entries")
        << QStringList{"a", "A", "a"} << "A" << 0 << QStringList{"A", "a", "A", "a"};
    // The accented letter lies above z in Latin-1, so zeta goes before it, at row 1.
    QTest::newRow("Latin-1 after ASCII")
        << QStringList{"eve", "\u00c9toile"} << "zeta" << 1 << QStringList{"eve", "zeta", "\u00c9toile"};
}

void TestMapNameList::insertKeepsTheOrder() {
    QFETCH(QStringList, before);
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(QStringList, after);
    MapNameList list;
    list.setNames(before);
    QCOMPARE(list.insertSorted(name), row);
    QCOMPARE(names(list), after);
    QCOMPARE(shown(list), after);
}

// Each edit moves the text of the rows after it in the one buffer: the
// neighbours must read as they did, and the current entry stays on its map.
void TestMapNameList::removeAndRenameKeepTheRest() {
    MapNameList list;
    list.setNames({"alpha", "beta", "gamma", "zeta"});
    list.setCurrentRow(2, QItemSelectionModel::ClearAndSelect); // gamma
    list.removeName(1);
    // The outer brackets keep the commas of the list from being taken as further arguments of the
    // macro.
    QCOMPARE(shown(list), (QStringList{"alpha", "gamma", "zeta"}));
    // The current row moves from 2 to 1 because the entry above it went; it is still gamma, and it
    // is still selected.
    QCOMPARE(list.currentRow(), 1);
    QCOMPARE(list.selectedRows(), QList<int>{1});
    list.removeName(2);
    list.removeName(0);
    QCOMPARE(shown(list), QStringList{"gamma"});

    list.setNames({"alpha", "beta", "gamma"});
    list.setText(1, QStringLiteral("a_much_longer_name"));
    list.setText(0, QStringLiteral("x"));
    // A new name stays where the old one stood, even out of order.
    QCOMPARE(shown(list), (QStringList{"x", "a_much_longer_name", "gamma"}));
    // An empty name keeps its row; the entry is not removed.
    list.setText(1, QString());
    QCOMPARE(shown(list), (QStringList{"x", "", "gamma"}));
    // Case counts unless the caller says otherwise, so GAMMA is missed here and found in the next
    // call.
    QCOMPARE(list.rowOf(QStringLiteral("GAMMA")), -1);
    QCOMPARE(list.rowOf(QStringLiteral("GAMMA"), Qt::CaseInsensitive), 2);
}

void TestMapNameList::replacingLeavesNoCurrentEntry() {
    MapNameList list;
    list.setNames({"a", "b", "c"});
    // Without a selection flag this selects the row as well, which is why row 1 appears in the
    // selection below.
    list.setCurrentRow(1);
    list.setRowSelected(2, true);
    QCOMPARE(list.selectedRows(), (QList<int>{1, 2}));
    // The names are the same as before, yet the current entry and the selection are dropped:
    // setNames starts afresh and does not compare.
    list.setNames({"a", "b", "c"});
    QCOMPARE(list.currentRow(), -1);
    QVERIFY(list.selectedRows().isEmpty());
    list.clear();
    QCOMPARE(list.count(), 0);
    // A row past the end gives an empty string.
    QCOMPARE(list.text(0), QString());
}

// Extended selection as a user makes it, over more rows than the view
// shows: a click, a Shift click far down, a Ctrl click, then the keys.
void TestMapNameList::mouseAndKeysSelectAcrossManyRows() {
    MapNameList list;
    list.resize(136, 148);
    list.setNames(numbered(5000));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Starts recording after the list is filled and shown, so that signals from those steps are
    // not counted with the first click's.
    QSignalSpy current(&list, &MapNameList::currentRowChanged);
    const auto click = [&list](int row, Qt::KeyboardModifiers keys = {}) {
        const QModelIndex entry = list.model()->index(row, 0);
        // The row has to be in view first: visualRect is relative to the viewport, and a click on
        // a row scrolled away would land outside it.
        list.scrollTo(entry);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, keys, list.visualRect(entry).center());
    };

    click(3);
    QCOMPARE(list.currentRow(), 3);
    QCOMPARE(list.selectedRows(), QList<int>{3});
    QCOMPARE(current.size(), 1);
    // takeFirst also removes the signal from the record.
    QCOMPARE(current.takeFirst().at(0).toInt(), 3);
    click(4000, Qt::ShiftModifier);
    QCOMPARE(list.currentRow(), 4000);
    // The Shift click extends from row 3, where the plain click set the anchor.
    QCOMPARE(list.selectedRows(), range(3, 4000));
    click(10, Qt::ControlModifier);
    QList<int> want = range(3, 4000);
    // The Ctrl click takes the one row out and leaves the rest selected.
    want.removeOne(10);
    QCOMPARE(list.selectedRows(), want);
    QVERIFY(!list.isRowSelected(10) && list.isRowSelected(11));

    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(list.selectedRows(), range(0, 4999));
    QTest::keyClick(&list, Qt::Key_End);
    QCOMPARE(list.currentRow(), 4999);
    QCOMPARE(list.selectedRows(), QList<int>{4999});
    QTest::keyClick(&list, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(&list, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(list.currentRow(), 4997);
    // The anchor stays at 4999, where End put it, while two steps up move the current row to 4997.
    QCOMPARE(list.selectedRows(), range(4997, 4999));
    QTest::keyClick(&list, Qt::Key_Home);
    QCOMPARE(list.currentRow(), 0);
    QCOMPARE(list.selectedRows(), QList<int>{0});
    QCOMPARE(current.last().at(0).toInt(), 0);
}

void TestMapNameList::typingJumpsToTheName() {
    MapNameList list;
    list.setNames({"alpha", "beta", "Gamma", "q3dm1", "q3dm10", "zeta"});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setFocus();
    QTest::keyClicks(&list, QStringLiteral("g"));
    QCOMPARE(list.currentRow(), 2);
    // Keys typed close together add up to one search text. Waiting past the interval ends the
    // first search; otherwise the next one would look for gq3dm1.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(&list, QStringLiteral("q3dm1"));
    // q3dm10 starts with the same letters, but the earlier row is kept.
    QCOMPARE(list.currentRow(), 3);
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestMapNameList)
#include "tst_MapNameList.moc"
