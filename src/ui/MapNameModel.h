#pragma once

#include "MapNames.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <vector>

// The names of the Available list, tens of thousands of them, held in one
// buffer of characters with the place where each name ends: an item per
// name would cost several allocations each. A row's text is made when the
// view asks for it. Rows stay in the order they are given; keeping that
// order is the caller's part.
class MapNameModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit MapNameModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int count() const { return int(m_ends.size()); }
    QString text(int row) const;

    void setNames(const QStringList& names);
    // Takes the packed names over without a copy.
    void setNames(MapNames&& names);
    void insertName(int row, const QString& name);
    void removeName(int row);
    // A row's text replaced where it stands.
    void setText(int row, const QString& name);

private:
    qsizetype start(int row) const { return row == 0 ? 0 : m_ends[size_t(row - 1)]; }
    qsizetype length(int row) const { return m_ends[size_t(row)] - start(row); }
    // Moves the ends of the rows from this one on by the change of length.
    void shiftEnds(int fromRow, qsizetype by);

    QString m_chars;
    // A catalogue's names come to well under 2^31 characters.
    std::vector<qint32> m_ends;
};
