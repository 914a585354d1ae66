#pragma once

#include "Config/SizeFormat.h"
#include "Files/FileItem.h"
#include "Files/GitStatus.h"
#include "ListingUpdate.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>

#include <functional>
#include <optional>
#include <vector>

// The rows of a file panel over the whole sorted listing: the parent row ".." first while it is shown, then the
// items that pass the filter, as indices into the listing (no copy of the items, no object per row). Marks are
// item paths, kept apart from the cursor and across listings. Main thread only.
//
// Only a new folder resets the rows. Every other change is signalled in ranges: the rows that left, the rows that
// came and the rows whose item changed, so that the cursor, the selection and every other persistent index stay on
// their items. A change of more than ListingUpdate::MaxRanges ranges (the batches of a long folder come spread over
// the whole list) is signalled as the rows from the first difference on changed, plus the rows gained or lost at the
// end, and the persistent indexes are moved to their items' new rows. A new order of the same rows is a layout
// change. The listing's index finds any item's row by name or path without a pass over the rows.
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
    // The number of the listing shown, for comparing a later list with it (ListingUpdate).
    quint64 listingNumber() const { return m_number; }
    // Shows the listing of a new folder with the given filter matches (indices into its items, ascending; none:
    // every item): the rows are reset.
    void reset(ListingUpdate update, std::optional<std::vector<qint32>> shown, bool parentRow);
    // Shows another listing of the folder shown (a later batch, a reload, a new sort): rows are inserted, removed
    // and changed.
    void update(ListingUpdate update, std::optional<std::vector<qint32>> shown, bool parentRow);
    // Shows other matches of the same listing, in ranges.
    void setShown(std::optional<std::vector<qint32>> shown, bool parentRow);

    bool showsParentRow() const { return m_parentRow; }
    qsizetype shownCount() const { return m_shown ? qsizetype(m_shown->size()) : m_all.size(); }
    // The item of a row; none for the parent row and outside the rows.
    const FileItem *item(int row) const;
    const FileItem &shownItem(qsizetype index) const { return m_all[m_shown ? (*m_shown)[size_t(index)] : index]; }
    // The row of the shown item named `name`; -1 when there is none. `hint` is a row where it may be.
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
    // Shows another Git status, redrawing the rows whose letter or shade it changes.
    void setGit(std::optional<GitState> git);
    std::optional<QString> gitPath(const FileItem &item) const;
    std::optional<GitStatus::Change> gitChange(const FileItem &item) const;
    bool isIgnored(const FileItem &item) const;
    // The folder shown, which the Git status must belong to.
    void setDirectory(const QString &directory) { m_directory = directory; }
    const QString &directory() const { return m_directory; }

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

    // Redraws the rows of `paths` (all rows when empty): dataChanged of exactly those rows, in the given columns.
    void refreshRows(const QSet<QString> &paths = {}, int firstColumn = 0, int lastColumn = ColumnCount - 1);
    // Redraws the given rows (in any order), in ranges of neighbours.
    void refreshRowNumbers(QList<int> rows, int firstColumn = 0, int lastColumn = ColumnCount - 1);
    // Counts the changes of marks, filter, Git and theme, so that drawing caches know when to measure again.
    quint64 revision() const { return m_revision; }
    // Counts the changes of the marks alone.
    quint64 marksRevision() const { return m_marksRevision; }
    void bumpRevision() { ++m_revision; }

signals:
    // A change signalled in ranges has ended: the rows are as the model says (a vertical header may now follow the
    // count; see RowCountModel).
    void rowsSettled();

private:
    using Range = ListingChange::Range;
    // Which rows a listing shows: its items through the filter's matches, after the parent row.
    struct Shape
    {
        const FileItems *items;
        const std::optional<std::vector<qint32>> *shown;
        bool parentRow;
        int rows() const;
        // The listing place of a row; -1 for the parent row and outside the rows.
        qsizetype placeAt(int row) const;
        // The row of a listing place; -1 when it is not shown.
        int rowOf(qsizetype place) const;
        const FileItem *item(int row) const;
    };
    Shape shape() const { return { &m_all, &m_shown, m_parentRow }; }
    // The rows between the signals of a change: those of the list before with the removals signalled so far, or,
    // once every removal is, those of the list after without the insertions still to come.
    struct Transition
    {
        Shape before;
        Shape after;
        const QList<Range> *removed = nullptr;
        qsizetype removedSignalled = 0; // from the last range
        const QList<Range> *inserted = nullptr;
        qsizetype insertedSignalled = 0; // from the first range
        bool showsAfter = false;
        int rows = 0;
        const FileItem *item(int row) const;
    };
    // Signals the removals (rows of `before`) and insertions (rows of `after`), then `commit`s the new state and
    // signals the changed rows.
    void signalRanges(const Shape &before, const Shape &after, const QList<Range> &removed,
                      const QList<Range> &inserted, const QList<Range> &changed, const std::function<void()> &commit);
    // Signals the rows from `firstChanged` on as changed and the rows gained or lost at the end, moving each
    // persistent index to the row `newRow` gives for its old row (-1: gone).
    void signalWhole(const Shape &before, const Shape &after, int firstChanged, const std::function<int(int)> &newRow,
                     const std::function<void()> &commit);
    void adopt(ListingUpdate update, std::optional<std::vector<qint32>> shown, bool parentRow);

    FileItems m_all;
    std::shared_ptr<const ItemIndex> m_index;
    quint64 m_number = 0;
    std::optional<std::vector<qint32>> m_shown;
    bool m_parentRow = false;
    const Transition *m_transition = nullptr;
    QSet<QString> m_marked;
    QString m_filterText;
    std::optional<GitState> m_git;
    QString m_directory;
    quint64 m_revision = 0;
    quint64 m_marksRevision = 0;
};
