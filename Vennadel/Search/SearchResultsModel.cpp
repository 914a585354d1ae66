#include "SearchResultsModel.h"

#include "SearchTexts.h"

#include "Base/NativePath.h"

#include <QLocale>

#include <algorithm>
#include <numeric>

SearchResultsModel::SearchResultsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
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

bool SearchResultsModel::less(const SearchResult &a, const SearchResult &b, int column) const
{
    static const QDateTime distantPast = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2);
    switch (column) {
    case Location: return m_collator.compare(a.location(), b.location()) < 0;
    case Size: return a.size.value_or(-1) < b.size.value_or(-1);
    case Modified: return a.modified.value_or(distantPast) < b.modified.value_or(distantPast);
    case Created: return a.created.value_or(distantPast) < b.created.value_or(distantPast);
    default: return m_collator.compare(a.name, b.name) < 0;
    }
}

void SearchResultsModel::sortAll()
{
    if (!m_column || m_results.size() < 2)
        return;
    const int column = *m_column;
    const bool ascending = m_order == Qt::AscendingOrder;
    std::vector<int> order(m_results.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const SearchResult &a = m_results.at(x);
        const SearchResult &b = m_results.at(y);
        return ascending ? less(a, b, column) : less(b, a, column);
    });
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<SearchResult> sorted;
    sorted.reserve(m_results.size());
    std::vector<int> newRow(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.append(m_results.at(order[i]));
        newRow[order[i]] = int(i);
    }
    m_results = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(index.row() < int(newRow.size()) ? createIndex(newRow[index.row()], index.column()) : index);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void SearchResultsModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount) {
        m_column.reset();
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
    endInsertRows();
    sortAll();
}

void SearchResultsModel::clear()
{
    if (m_results.isEmpty())
        return;
    beginResetModel();
    m_results.clear();
    endResetModel();
}
