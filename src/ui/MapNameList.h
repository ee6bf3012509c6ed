#pragma once

#include <QItemSelectionModel>
#include <QListView>
#include <QString>
#include <QStringList>

class MapNameModel;
struct MapNames;

// The Available list: a list of map names kept in the catalogue's order
// (alphabetical, letter case ignored), tens of thousands of entries, one
// line each. A view over a compact model of the names rather than a
// QListWidget, whose item per entry would make it many times heavier.
class MapNameList : public QListView {
    Q_OBJECT
public:
    explicit MapNameList(QWidget* parent = nullptr);

    int count() const;
    QString text(int row) const;

    // -1 for none. Setting it selects as the list's selection mode does a
    // click, unless flags are given.
    int currentRow() const;
    void setCurrentRow(int row);
    void setCurrentRow(int row, QItemSelectionModel::SelectionFlags flags);

    bool isRowSelected(int row) const;
    void setRowSelected(int row, bool selected);
    // The highlighted rows, in list order.
    QList<int> selectedRows() const;

    // All names replaced (already in order); no current entry, none selected.
    void setNames(const QStringList& sortedNames);
    void setNames(MapNames&& sortedNames);
    void clear() { setNames(QStringList()); }
    // A name put in at its place in the order, before any entry equal but
    // for case; returns its row.
    int insertSorted(const QString& name);
    void removeName(int row);
    // A row's text replaced where it stands: the entry keeps its place.
    void setText(int row, const QString& name);
    // The first row holding exactly this name (letter case as given), else -1.
    int rowOf(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;

signals:
    void currentRowChanged(int row);

private:
    MapNameModel* m_names;
};
