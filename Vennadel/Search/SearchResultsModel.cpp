/*
 * Feeds the search table from m_results, with m_keys running parallel to it while a text column is
 * sorted. sort() records the column and direction and orders everything; append() inserts new hits
 * at the end and, if a column is set, merges them into place. Both express the new order as a list
 * of old row numbers, which reorder() applies to the hits, the keys and the persistent indexes
 * together. Sorting compares the raw values or keys, not the texts that data() shows.
 */
#include "SearchResultsModel.h"

#include "SearchTexts.h"

#include "Base/NativePath.h"
#include "Files/FileSort.h"

#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <numeric>

SearchResultsModel::SearchResultsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int SearchResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_results.size());
}

int SearchResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const SearchResult *SearchResultsModel::result(int row) const
{
    return row >= 0 && row < m_results.size() ? &m_results.at(row) : nullptr;
}

QVariant SearchResultsModel::data(const QModelIndex &index, int role) const
{
    const SearchResult *hit = result(index.row());
    if (!hit)
        return {};
    if (role == Qt::TextAlignmentRole && index.column() == Size)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == Location)
        return NativePath::displayText(hit->location());
    if (role != Qt::DisplayRole)
        return {};
    const QLocale locale;
    const auto date = [&locale](const std::optional<QDateTime> &moment) {
        return moment ? locale.toString(moment->toLocalTime(), QLocale::ShortFormat) : QString();
    };
    switch (index.column()) {
    case Location: return SearchTexts::abbreviated(hit->location());
    case Name: return NativePath::displayText(hit->name);
    // An absent size shows a dash, while a size of zero is still written as a byte count.
    case Size: return hit->size ? SearchTexts::byteCount(*hit->size) : QStringLiteral("—");
    case Modified: return date(hit->modified);
    case Created: return date(hit->created);
    default: return {};
    }
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Location: return tr("Location");
    case Name: return tr("Name");
    case Size: return tr("Size");
    case Modified: return tr("Modified");
    case Created: return tr("Created");
    default: return {};
    }
}

// Reads m_column without a check, so callers must first know that textColumn() is true.
QByteArray SearchResultsModel::keyOf(const SearchResult &result) const
{
    return FileSort::naturalKey(*m_column == Location ? result.location() : result.name);
}

void SearchResultsModel::rebuildKeys()
{
    m_keys.clear();
    if (!textColumn())
        return;
    m_keys.reserve(m_results.size());
    for (const SearchResult &result : m_results)
        m_keys.push_back(keyOf(result));
}

// Compares by row number in the current m_results and m_keys, so it is valid only before reorder()
// moves them. Descending order swaps the two rows instead of negating the result: equal rows still
// answer false both ways, which the stable sort needs to keep their previous order.
bool SearchResultsModel::before(int x, int y) const
{
    if (m_order == Qt::DescendingOrder)
        std::swap(x, y);
    if (textColumn())
        return m_keys[x] < m_keys[y];
    const SearchResult &a = m_results.at(x);
    const SearchResult &b = m_results.at(y);
    static const QDateTime distantPast = QDateTime::fromSecsSinceEpoch(-62135596800LL, Qt::UTC);
    switch (*m_column) {
    // A missing size counts as -1, so ascending order puts unknown, 0, 5 in that sequence. Missing
    // dates are likewise replaced by distantPast.
    case Size: return a.size.value_or(-1) < b.size.value_or(-1);
    case Modified: return a.modified.value_or(distantPast) < b.modified.value_or(distantPast);
    default: return a.created.value_or(distantPast) < b.created.value_or(distantPast);
    }
}

// For order {2, 0, 1}, old row 2 becomes row 0 and newRow ends as {1, 2, 0}, the inverse mapping
// that persistent indexes need. The order must name every row exactly once, because the hits are
// moved out of their old places.
void SearchResultsModel::reorder(const std::vector<int> &order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<SearchResult> sorted;
    sorted.reserve(m_results.size());
    std::vector<QByteArray> keys;
    keys.reserve(m_keys.size());
    std::vector<int> newRow(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.append(std::move(m_results[order[i]]));
        if (!m_keys.empty())
            keys.push_back(std::move(m_keys[order[i]]));
        newRow[order[i]] = int(i);
    }
    m_results = std::move(sorted);
    m_keys = std::move(keys);
    // Persistent indexes still carry old row numbers here; they have to be remapped before
    // layoutChanged, or the selection would land on other hits.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : from)
        to.append(createIndex(newRow[index.row()], index.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void SearchResultsModel::sortAll()
{
    // Keys are rebuilt even for fewer than two rows, since a later append() adds keys only for its
    // new hits and relies on the rest being there.
    rebuildKeys();
    if (m_results.size() < 2)
        return;
    std::vector<int> order(m_results.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int x, int y) { return before(x, y); });
    reorder(order);
}

void SearchResultsModel::sort(int column, Qt::SortOrder order)
{
    // Rows already sorted stay where they are; from now on new hits simply remain at the end.
    if (column < 0 || column >= ColumnCount) {
        m_column.reset();
        m_keys.clear();
        return;
    }
    m_column = column;
    m_order = order;
    sortAll();
}

void SearchResultsModel::append(const QList<SearchResult> &hits)
{
    if (hits.isEmpty())
        return;
    const int first = int(m_results.size());
    beginInsertRows({}, first, first + int(hits.size()) - 1);
    m_results.append(hits);
    // The new keys must exist before before() compares the new rows.
    if (textColumn()) {
        for (const SearchResult &hit : hits)
            m_keys.push_back(keyOf(hit));
    }
    endInsertRows();
    if (!m_column)
        return;
    // The rows shown are in order already: the new ones are sorted and merged in, equal keys after the old ones.
    std::vector<int> order(m_results.size());
    std::iota(order.begin(), order.end(), 0);
    const auto less = [this](int x, int y) { return before(x, y); };
    // With three old rows and two new ones, first is 3: only entries 3 and 4 are sorted, perhaps
    // to {0, 1, 2, 4, 3}, and the merge then joins the two ordered runs.
    std::stable_sort(order.begin() + first, order.end(), less);
    std::inplace_merge(order.begin(), order.begin() + first, order.end(), less);
    reorder(order);
}

// The chosen column and direction survive, so the hits of the next search are sorted the same way.
void SearchResultsModel::clear()
{
    if (m_results.isEmpty())
        return;
    beginResetModel();
    m_results.clear();
    m_keys.clear();
    endResetModel();
}
