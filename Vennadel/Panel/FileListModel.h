#pragma once

#include "Config/SizeFormat.h"
#include "Files/FileItem.h"
#include "Files/GitStatus.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>

#include <functional>
#include <optional>
#include <vector>

// The rows of a file panel over the whole sorted listing: the parent row ".." first while it is shown, then the
// items that pass the filter, as indices into the listing (no copy of the items, no object per row). Marks are
// item paths, kept apart from the cursor and across listings. Main thread only.
class FileListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Name, Git, Kind, Size, Modified, Created, Permissions, Tags, ColumnCount };
    enum Role { ItemRole = Qt::UserRole + 1, MarkedRole, IgnoredRole };

    struct Details
    {
        std::optional<QDateTime> created;
        QString permissions;
        QStringList tags;
    };

    explicit FileListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The whole listing, before the filter.
    const FileItems &allItems() const { return m_all; }
    // Shows a new listing with the given filter matches (indices into `items`, ascending; none: every item).
    void setListing(FileItems items, std::optional<std::vector<qint32>> shown, bool parentRow);
    // Shows other matches of the same listing.
    void setShown(std::optional<std::vector<qint32>> shown, bool parentRow);

    bool showsParentRow() const { return m_parentRow; }
    qsizetype shownCount() const { return m_shown ? qsizetype(m_shown->size()) : m_all.size(); }
    // The item of a row; none for the parent row and outside the rows.
    const FileItem *item(int row) const;
    const FileItem &shownItem(qsizetype index) const { return m_all[m_shown ? (*m_shown)[size_t(index)] : index]; }
    // The row of the first shown item named `name`; -1 when there is none. The search starts at `hint` (a row
    // where the item was before) and widens from there, so that an item that stayed near its place is found
    // without a pass over a long listing.
    int rowOfName(const QString &name, int hint = -1) const;
    int rowOfPath(const QString &path) const;
    // The row showing the listing's item at `index`; -1 when the filter hides it.
    int rowOfListingIndex(qsizetype index) const;
    // The listing index of a shown item.
    qsizetype listingIndex(const FileItem &item) const { return &item - m_all.constData(); }

    const QSet<QString> &marked() const { return m_marked; }
    bool isMarked(const FileItem &item) const { return m_marked.contains(item.path); }
    // Replaces the marks; redraws when they changed. True when they changed.
    bool setMarked(QSet<QString> marked);

    QString filterText() const { return m_filterText; }
    void setFilterText(const QString &text) { m_filterText = text; }

    struct GitState
    {
        GitStatus status;
        QString folder;
        QString directory;
        friend bool operator==(const GitState &, const GitState &) = default;
    };
    const std::optional<GitState> &git() const { return m_git; }
    void setGit(std::optional<GitState> git);
    std::optional<QString> gitPath(const FileItem &item) const;
    std::optional<GitStatus::Change> gitChange(const FileItem &item) const;
    bool isIgnored(const FileItem &item) const;
    // The folder shown, which the Git status must belong to.
    void setDirectory(const QString &directory) { m_directory = directory; }

    QHash<QString, qint64> folderSizes;
    QSet<QString> measuring;
    SizeFormat sizeFormat = SizeFormat::Exact;
    // Details of the optional columns: cached ones, or none after asking for them.
    std::function<const Details *(const FileItem &)> details;

    // The text of an item's size cell: its size, else its measured size, "…" while measuring, else "—".
    QString listSize(const FileItem &item) const;
    QString sizeString(qint64 bytes) const;
    static QString columnTitle(Column column);
    // A date in the locale's short date and time form, without seconds.
    static QString dateText(const QDateTime &date);

    // Redraws the rows of `paths` (all rows when empty).
    void refreshRows(const QSet<QString> &paths = {});
    // Counts the changes of marks, filter, Git and theme, so that drawing caches know when to measure again.
    quint64 revision() const { return m_revision; }
    // Counts the changes of the marks alone.
    quint64 marksRevision() const { return m_marksRevision; }
    void bumpRevision() { ++m_revision; }

private:
    FileItems m_all;
    std::optional<std::vector<qint32>> m_shown;
    bool m_parentRow = false;
    QSet<QString> m_marked;
    QString m_filterText;
    std::optional<GitState> m_git;
    QString m_directory;
    quint64 m_revision = 0;
    quint64 m_marksRevision = 0;
};
