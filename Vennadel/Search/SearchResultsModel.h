#pragma once

#include "Tools/SearchResult.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QList>

#include <optional>
#include <vector>

// The hits of the search window as a table: location, name, size, modified, created (texts in the natural order
// of the panels: case and accents folded, numbers by value). New hits are appended as
// inserted rows (never a reset of the whole table); once a column has been chosen, every append keeps the whole
// list in that column's order. The sort is stable: equal keys keep their previous order.
class SearchResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Location, Name, Size, Modified, Created, ColumnCount };

    explicit SearchResultsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A column below 0 keeps the order found.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    const QList<SearchResult> &results() const { return m_results; }
    const SearchResult *result(int row) const;
    void append(const QList<SearchResult> &hits);
    void clear();
    std::optional<int> sortColumn() const { return m_column; }

private:
    // Whether row x goes before row y in the chosen order.
    bool before(int x, int y) const;
    bool textColumn() const { return m_column && (*m_column == Name || *m_column == Location); }
    QByteArray keyOf(const SearchResult &result) const;
    void rebuildKeys();
    // Puts the rows in `order` (old row numbers), keeping the selection on its hit.
    void reorder(const std::vector<int> &order);
    void sortAll();

    QList<SearchResult> m_results;
    // The collation keys of the text column chosen, row by row (empty for the other columns).
    std::vector<QByteArray> m_keys;
    std::optional<int> m_column;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};
