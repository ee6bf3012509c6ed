/*
 * Keeps all names end to end in one string, with a running end position per row, and cuts a row's
 * text out on request. The names "ab" and "cde" are stored as "abcde" with ends 2 and 5, so row 1
 * starts at 2 and is 3 long. Each change must update characters and ends together, inside the
 * begin and end calls that keep views and selections in step.
 */
#include "MapNameModel.h"

MapNameModel::MapNameModel(QObject* parent) : QAbstractListModel(parent) {}

int MapNameModel::rowCount(const QModelIndex& parent) const {
    // A list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : count();
}

QVariant MapNameModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return text(index.row());
}

QString MapNameModel::text(int row) const {
    if (row < 0 || row >= count())
        return QString();
    return m_chars.mid(start(row), length(row));
}

void MapNameModel::setNames(const QStringList& names) {
    beginResetModel();
    qsizetype total = 0;
    for (const QString& name : names)
        total += name.size();
    // The old buffers are let go before the new sizes are reserved, so a short list does not hold
    // on to the memory of a long one.
    m_chars.clear();
    m_chars.reserve(total);
    m_ends.clear();
    m_ends.shrink_to_fit();
    m_ends.reserve(size_t(names.size()));
    for (const QString& name : names) {
        m_chars.append(name);
        m_ends.push_back(qint32(m_chars.size()));
    }
    endResetModel();
}

void MapNameModel::setNames(MapNames&& names) {
    beginResetModel();
    // Taken over unchecked: the ends must be running totals into these characters, one per name.
    m_chars = std::move(names.chars);
    m_ends = std::move(names.ends);
    endResetModel();
}

void MapNameModel::shiftEnds(int fromRow, qsizetype by) {
    // Rows before fromRow keep their ends. With fromRow equal to the count, as after removing the
    // last row, nothing is left to move.
    for (size_t i = size_t(fromRow); i < m_ends.size(); ++i)
        m_ends[i] = qint32(m_ends[i] + by);
}

void MapNameModel::insertName(int row, const QString& name) {
    Q_ASSERT(row >= 0 && row <= count());
    beginInsertRows(QModelIndex(), row, row);
    m_chars.insert(start(row), name);
    // The new row first gets an empty span, and shiftEnds then widens it and moves the later rows.
    // Inserting "xyz" at row 1 of ends 2, 5 gives 2, 2, 5 and then 2, 5, 8.
    m_ends.insert(m_ends.begin() + row, qint32(start(row)));
    shiftEnds(row, name.size());
    endInsertRows();
}

void MapNameModel::removeName(int row) {
    Q_ASSERT(row >= 0 && row < count());
    beginRemoveRows(QModelIndex(), row, row);
    // Both values come from the ends, so they are read before the row's own end is erased.
    const qsizetype at = start(row);
    const qsizetype size = length(row);
    m_chars.remove(at, size);
    m_ends.erase(m_ends.begin() + row);
    shiftEnds(row, -size);
    endRemoveRows();
}

void MapNameModel::setText(int row, const QString& name) {
    Q_ASSERT(row >= 0 && row < count());
    const qsizetype at = start(row);
    const qsizetype size = length(row);
    m_chars.replace(at, size, name);
    // The row's own end moves too: with ends 2, 5, replacing "ab" by "wxyz" adds 2 and gives 4, 7.
    shiftEnds(row, name.size() - size);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}
