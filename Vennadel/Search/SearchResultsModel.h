#pragma once

#include "Tools/SearchResult.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QList>

#include <optional>

// The hits of the search window as a table: location, name, size, modified, created. New hits are appended as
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
    bool less(const SearchResult &a, const SearchResult &b, int column) const;
    void sortAll();

    QList<SearchResult> m_results;
    std::optional<int> m_column;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    QCollator m_collator;
};
