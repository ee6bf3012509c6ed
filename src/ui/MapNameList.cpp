/*
 * Presents a sorted list of names by row number, so that callers need not handle model indexes.
 * Texts live in the MapNameModel, while the current entry and the highlight live in the view's
 * selection model; both count rows alike. The order is only kept, not made, here: setNames expects
 * sorted names, and insertSorted relies on that order to find its place.
 */
#include "MapNameList.h"

#include "MapLists.h"
#include "MapNameModel.h"

#include <algorithm>

MapNameList::MapNameList(QWidget* parent) : QListView(parent), m_names(new MapNameModel(this)) {
    setModel(m_names);
    // Every entry is one line of the same font: the layout need not measure
    // each of its tens of thousands of entries.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // setModel creates the selection model, so this connection has to come after it. The row is -1
    // when no entry is current any longer. Replacing all names resets the selection model, which
    // emits no signal.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.row()); });
}

int MapNameList::count() const {
    return m_names->count();
}

QString MapNameList::text(int row) const {
    return m_names->text(row);
}

int MapNameList::currentRow() const {
    return currentIndex().row();
}

void MapNameList::setCurrentRow(int row) {
    // As QListWidget does: the current entry is added to the highlight.
    setCurrentRow(row, selectionMode() == NoSelection       ? QItemSelectionModel::NoUpdate
                       : selectionMode() == SingleSelection ? QItemSelectionModel::ClearAndSelect
                                                            : QItemSelectionModel::SelectCurrent);
}

void MapNameList::setCurrentRow(int row, QItemSelectionModel::SelectionFlags flags) {
    selectionModel()->setCurrentIndex(m_names->index(row), flags);
}

bool MapNameList::isRowSelected(int row) const {
    // A row outside the list gives an invalid index, which counts as not selected.
    return selectionModel()->isSelected(m_names->index(row));
}

void MapNameList::setRowSelected(int row, bool selected) {
    selectionModel()->select(m_names->index(row),
                             selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

QList<int> MapNameList::selectedRows() const {
    QList<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    // The ranges need not come in list order: 5-6 followed by 2-3 gives 5, 6, 2, 3, sorted here to
    // 2, 3, 5, 6. unique needs equal rows side by side, so the sort comes first.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void MapNameList::setNames(const QStringList& sortedNames) {
    m_names->setNames(sortedNames);
}

void MapNameList::setNames(MapNames&& sortedNames) {
    m_names->setNames(std::move(sortedNames));
}

int MapNameList::insertSorted(const QString& name) {
    int low = 0;
    int high = count();
    // Rows below low sort before the name, rows from high on do not. Putting "charlie" into alpha,
    // bravo, delta: mid 1 (bravo) sorts before it, so low is 2; mid 2 (delta) does not, so high is
    // 2 and the name goes in at row 2. An empty list gives row 0.
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (MapLists::before(m_names->text(mid), name))
            low = mid + 1;
        else
            high = mid;
    }
    m_names->insertName(low, name);
    return low;
}

void MapNameList::removeName(int row) {
    m_names->removeName(row);
}

void MapNameList::setText(int row, const QString& name) {
    // Nothing is sorted again: a name that belongs elsewhere breaks the order insertSorted
    // searches by.
    m_names->setText(row, name);
}

int MapNameList::rowOf(const QString& name, Qt::CaseSensitivity cs) const {
    // A plain scan from the top, so it also finds a name that setText left out of order.
    for (int row = 0; row < count(); ++row) {
        if (QString::compare(m_names->text(row), name, cs) == 0)
            return row;
    }
    return -1;
}
