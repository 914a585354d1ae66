#include "FileListModel.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "ItemIcons.h"

#include <QCoreApplication>
#include <QLocale>

FileListModel::FileListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(shownCount()) + (m_parentRow ? 1 : 0);
}

int FileListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const FileItem *FileListModel::item(int row) const
{
    const qsizetype index = qsizetype(row) - (m_parentRow ? 1 : 0);
    if (index < 0 || index >= shownCount())
        return nullptr;
    return &shownItem(index);
}

int FileListModel::rowOfName(const QString &name, int hint) const
{
    const qsizetype count = shownCount();
    const int offset = m_parentRow ? 1 : 0;
    if (hint >= 0 && count > 0) {
        // Near the hint first; a later full pass finds the first of equal names.
        const qsizetype center = std::clamp<qsizetype>(qsizetype(hint) - offset, 0, count - 1);
        for (qsizetype distance = 0; distance < 64; ++distance) {
            for (const qsizetype at : { center - distance, center + distance }) {
                if (at >= 0 && at < count && shownItem(at).name == name)
                    return int(at) + offset;
            }
        }
    }
    for (qsizetype i = 0; i < count; ++i) {
        if (shownItem(i).name == name)
            return int(i) + offset;
    }
    return -1;
}

int FileListModel::rowOfListingIndex(qsizetype index) const
{
    const int offset = m_parentRow ? 1 : 0;
    if (index < 0 || index >= m_all.size())
        return -1;
    if (!m_shown)
        return int(index) + offset;
    const auto found = std::lower_bound(m_shown->begin(), m_shown->end(), qint32(index));
    if (found == m_shown->end() || *found != qint32(index))
        return -1;
    return int(found - m_shown->begin()) + offset;
}

int FileListModel::rowOfPath(const QString &path) const
{
    const qsizetype count = shownCount();
    for (qsizetype i = 0; i < count; ++i) {
        if (shownItem(i).path == path)
            return int(i) + (m_parentRow ? 1 : 0);
    }
    return -1;
}

void FileListModel::setListing(FileItems items, std::optional<std::vector<qint32>> shown, bool parentRow)
{
    beginResetModel();
    FileItems old = std::exchange(m_all, std::move(items));
    m_shown = std::move(shown);
    m_parentRow = parentRow;
    ++m_revision;
    endResetModel();
    // Freeing a long listing takes a while: it is done on a thread of its own.
    if (old.size() > 10000 && !old.isDetached())
        old.clear();
    if (old.size() > 10000)
        Background::start([old = std::move(old)]() mutable { old.clear(); });
}

void FileListModel::setShown(std::optional<std::vector<qint32>> shown, bool parentRow)
{
    beginResetModel();
    m_shown = std::move(shown);
    m_parentRow = parentRow;
    ++m_revision;
    endResetModel();
}

bool FileListModel::setMarked(QSet<QString> marked)
{
    if (marked == m_marked)
        return false;
    m_marked = std::move(marked);
    ++m_revision;
    ++m_marksRevision;
    refreshRows();
    return true;
}

void FileListModel::setGit(std::optional<GitState> git)
{
    m_git = std::move(git);
    ++m_revision;
    refreshRows();
}

std::optional<QString> FileListModel::gitPath(const FileItem &item) const
{
    if (!m_git || m_git->directory != m_directory)
        return std::nullopt;
    if (m_git->folder.isEmpty())
        return item.name;
    return m_git->folder + QLatin1Char('/') + item.name;
}

std::optional<GitStatus::Change> FileListModel::gitChange(const FileItem &item) const
{
    const auto path = gitPath(item);
    if (!path)
        return std::nullopt;
    return m_git->status.change(*path);
}

bool FileListModel::isIgnored(const FileItem &item) const
{
    const auto path = gitPath(item);
    return path && m_git->status.isIgnored(*path);
}

QString FileListModel::sizeString(qint64 bytes) const
{
    return sizeFormatString(sizeFormat, bytes, QLocale());
}

QString FileListModel::listSize(const FileItem &item) const
{
    if (item.size)
        return sizeFormatString(SizeFormat::Short, *item.size, QLocale());
    const auto measured = folderSizes.constFind(item.path);
    if (measured != folderSizes.constEnd())
        return sizeFormatString(SizeFormat::Short, *measured, QLocale());
    if (measuring.contains(item.path))
        return QStringLiteral("\u2026");
    return QStringLiteral("\u2014");
}

QString FileListModel::dateText(const QDateTime &date)
{
    static const QString format = [] {
        const QLocale locale;
        QString time = locale.timeFormat(QLocale::ShortFormat);
        time.remove(QStringLiteral(":ss"));
        return locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + time;
    }();
    return QLocale().toString(date.toLocalTime(), format);
}

QString FileListModel::columnTitle(Column column)
{
    switch (column) {
    case Name:
        return QCoreApplication::translate("FilePanelTile", "Name");
    case Git:
        return QString();
    case Kind:
        return QCoreApplication::translate("FilePanelTile", "Kind");
    case Size:
        return QCoreApplication::translate("FilePanelTile", "Size");
    case Modified:
        return QCoreApplication::translate("FilePanelTile", "Modified");
    case Created:
        return QCoreApplication::translate("FilePanelTile", "Created");
    case Permissions:
        return QCoreApplication::translate("FilePanelTile", "Permissions");
    case Tags:
        return QCoreApplication::translate("FilePanelTile", "Tags");
    case ColumnCount:
        break;
    }
    return QString();
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return columnTitle(Column(section));
    if (role == Qt::ToolTipRole && section == Git)
        return QCoreApplication::translate("FilePanelTile",
                                           "Git status: M changed, A added, ? new, D deleted, R renamed, U conflict");
    if (role == Qt::TextAlignmentRole && section == Size)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

namespace {

QString gitLetter(std::optional<GitStatus::Change> change)
{
    if (!change)
        return QString();
    switch (*change) {
    case GitStatus::Change::Conflict:
        return QStringLiteral("U");
    case GitStatus::Change::Modified:
        return QStringLiteral("M");
    case GitStatus::Change::Deleted:
        return QStringLiteral("D");
    case GitStatus::Change::Renamed:
        return QStringLiteral("R");
    case GitStatus::Change::Added:
        return QStringLiteral("A");
    case GitStatus::Change::Untracked:
        return QStringLiteral("?");
    }
    return QString();
}

QString optionalDateText(const std::optional<QDateTime> &date)
{
    if (!date || !date->isValid())
        return QString();
    return FileListModel::dateText(*date);
}

} // namespace

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const FileItem *entry = item(index.row());
    switch (role) {
    case ItemRole:
        return entry ? QVariant::fromValue(*entry) : QVariant();
    case MarkedRole:
        return entry && isMarked(*entry);
    case IgnoredRole:
        return entry && isIgnored(*entry);
    case Qt::TextAlignmentRole:
        if (index.column() == Size)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (index.column() == Git)
            return QVariant::fromValue(Qt::AlignCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        break;
    default:
        return {};
    }
    switch (Column(index.column())) {
    case Name:
        return entry ? NativePath::displayText(entry->name) : QStringLiteral("..");
    case Git:
        return entry ? gitLetter(gitChange(*entry)) : QString();
    case Kind:
        return entry ? ItemIcons::kind(*entry) : QString();
    case Size:
        return entry ? listSize(*entry) : QStringLiteral("\u2014");
    case Modified:
        return entry ? optionalDateText(entry->modified) : QString();
    case Created:
    case Permissions:
    case Tags: {
        const Details *found = entry && details ? details(*entry) : nullptr;
        if (!found)
            return QString();
        if (index.column() == Created)
            return optionalDateText(found->created);
        if (index.column() == Permissions)
            return found->permissions;
        return found->tags.join(QStringLiteral(", "));
    }
    case ColumnCount:
        break;
    }
    return {};
}

void FileListModel::refreshRows(const QSet<QString> &paths)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    ++m_revision;
    if (paths.isEmpty()) {
        emit dataChanged(index(0, 0), index(rows - 1, ColumnCount - 1));
        return;
    }
    for (const QString &path : paths) {
        const int row = rowOfPath(path);
        if (row >= 0)
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}
