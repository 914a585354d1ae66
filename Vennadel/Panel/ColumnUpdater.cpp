/*
 * Fills in the slow parts of a FileListModel in one pattern: the main thread notes what is needed,
 * Background::run reads it, and a reply stores the result and refreshes the rows. A miss in
 * details() schedules update(), which rebuilds the queue that readDetails() drains batch by batch.
 * Replies can come late, so they are checked before use: details against the listing number,
 * folder sizes against their stop source, Git status against a generation. Their context is
 * m_reply, which close() deletes; the model must still exist when close() runs.
 */
#include "ColumnUpdater.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "Config/Permissions.h"
#include "Files/Git.h"
#include "ItemIcons.h"
#include "Preview/ThumbnailLoader.h"
#include "Tools/FolderSize.h"

#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

// Runs on the background thread, so it touches neither the model nor the updater. An item that
// cannot be read gives empty details instead of an error; these are stored like others, so it is
// not read again before the next listing.
FileListModel::Details readItemDetails(const QString &path)
{
    FileListModel::Details details;
    const QByteArray bytes = NativePath::encode(path);
    // The word struct is needed because statx is also the name of the function called below.
    struct statx status
    {
    };
    // A symbolic link is described itself, not its target. The mask 07777 drops the file type and
    // keeps the permission bits with setuid, setgid and sticky.
    if (statx(AT_FDCWD, bytes.constData(), AT_SYMLINK_NOFOLLOW, STATX_MODE | STATX_BTIME, &status) == 0) {
        details.permissions = Permissions::string(status.stx_mode & 07777);
        // Not every file system records a creation time, and the returned mask says whether this
        // one did. Seconds and nanoseconds become milliseconds: 5 s and 250000000 ns give 5250.
        if (status.stx_mask & STATX_BTIME)
            details.created = QDateTime::fromMSecsSinceEpoch(qint64(status.stx_btime.tv_sec) * 1000
                                                             + status.stx_btime.tv_nsec / 1000000);
    }
    char buffer[4096];
    // The attribute holds tags separated by commas: "red, work,," gives "red" and "work". A
    // missing attribute, or a value longer than the buffer, returns -1 and leaves the tags empty.
    const ssize_t length = lgetxattr(bytes.constData(), "user.xdg.tags", buffer, sizeof buffer);
    if (length > 0) {
        for (const QString &tag : QString::fromUtf8(buffer, length).split(QLatin1Char(','), Qt::SkipEmptyParts))
            details.tags.append(tag.trimmed());
    }
    return details;
}

} // namespace

ColumnUpdater::ColumnUpdater(FileListModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_reply(new QObject(this))
{
    m_model->details = [this](const FileItem &item) { return details(item); };
    // New rows may be shown without a scroll.
    connect(model, &FileListModel::rowsSettled, this, &ColumnUpdater::updateSoon);
    connect(model, &QAbstractItemModel::modelReset, this, &ColumnUpdater::updateSoon);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnUpdater::updateSoon);
}

ColumnUpdater::~ColumnUpdater()
{
    close();
}

void ColumnUpdater::close()
{
    if (m_closed)
        return;
    m_closed = true;
    // Nothing of the work still running arrives any more.
    delete m_reply;
    // The callback captures this object, so the model must not keep it once the updater is gone.
    m_model->details = {};
    for (const auto &stop : std::as_const(m_measuring))
        stop->request_stop();
    m_measuring.clear();
    if (m_gitStop)
        m_gitStop->request_stop();
    ++m_gitGeneration;
}

void ColumnUpdater::viewChanged()
{
    if (m_wantsDetails || m_thumbnailsShown)
        updateSoon();
}

void ColumnUpdater::updateSoon()
{
    // Several calls in one turn of the event loop lead to a single update(), run after the model
    // and the view have finished their current change.
    if (m_updating || m_closed)
        return;
    m_updating = true;
    QTimer::singleShot(0, this, [this] {
        m_updating = false;
        update();
    });
}

QList<int> ColumnUpdater::wantedRows() const
{
    // With rows 10 to 19 shown of 35, reach is 20: the list starts 10 to 19, goes on 20, 9, 21, 8
    // and so on, and ends at 34, as rows outside the model are left out. The clamps cover a
    // visible range that is older than the last change of the model.
    QList<int> rows;
    const auto [first, last] = visibleRows ? visibleRows() : std::pair(-1, -1);
    const int count = m_model->rowCount();
    if (first < 0 || last < first || count == 0)
        return rows;
    const int top = std::clamp(first, 0, count - 1);
    const int bottom = std::clamp(last, top, count - 1);
    const int reach = (bottom - top + 1) * ReadAheadPages;
    rows.reserve(bottom - top + 1 + 2 * reach);
    for (int row = top; row <= bottom; ++row)
        rows.append(row);
    for (int step = 1; step <= reach; ++step) {
        if (bottom + step < count)
            rows.append(bottom + step);
        if (top - step >= 0)
            rows.append(top - step);
    }
    return rows;
}

void ColumnUpdater::update()
{
    if (m_closed || !(m_wantsDetails || m_thumbnailsShown))
        return;
    const QList<int> rows = wantedRows();
    if (m_wantsDetails) {
        // The queue is what the rows now shown and near need: rows scrolled away are not read any more.
        m_detailQueue.clear();
        for (const int row : rows) {
            const FileItem *item = m_model->item(row);
            // Paths already read or in the batch now running are left out, so rebuilding the queue
            // on each scroll does not read them twice.
            if (item && !m_details.contains(item->path) && !m_reading.contains(item->path))
                m_detailQueue.append(item->path);
        }
        readDetails();
    }
    if (m_thumbnailsShown) {
        QStringList paths;
        for (const int row : rows) {
            const FileItem *item = m_model->item(row);
            if (item && !item->isDirectory && ThumbnailLoader::canThumbnail(ItemIcons::mimeName(item->name)))
                paths.append(item->path);
        }
        requestThumbnails(paths);
    }
}

const FileListModel::Details *ColumnUpdater::details(const FileItem &item)
{
    const auto found = m_details.constFind(item.path);
    if (found != m_details.constEnd())
        return &*found;
    // A path being read needs no new update, since its reply refreshes the row. The flag stays set
    // from the first miss on, so later scrolls and listings read ahead without being asked.
    if (!m_reading.contains(item.path)) {
        m_wantsDetails = true;
        updateSoon();
    }
    return nullptr;
}

void ColumnUpdater::listingShown()
{
    // The new number must be set along with clearing the sets: a batch still out carries the old
    // number and may not fill the emptied cache.
    ++m_listing;
    m_details.clear();
    m_reading.clear();
    m_detailQueue.clear();
    if (m_wantsDetails)
        updateSoon();
}

void ColumnUpdater::readDetails()
{
    // Called by update() and by each batch's reply, so the queue drains by itself; m_batchOut
    // keeps the two from running batches side by side.
    if (m_batchOut || m_detailQueue.isEmpty() || m_closed)
        return;
    const QStringList batch = m_detailQueue.mid(0, DetailBatch);
    m_detailQueue.remove(0, batch.size());
    for (const QString &path : batch)
        m_reading.insert(path);
    m_batchOut = true;
    const quint64 listing = m_listing;
    Background::run(
        m_reply,
        [batch] {
            QList<std::pair<QString, FileListModel::Details>> read;
            read.reserve(batch.size());
            for (const QString &path : batch)
                read.append({ path, readItemDetails(path) });
            return read;
        },
        [this, listing](QList<std::pair<QString, FileListModel::Details>> read) {
            // Cleared for an outdated batch too, otherwise no batch would ever start again.
            m_batchOut = false;
            if (listing == m_listing) {
                QList<int> rows;
                for (auto &[path, value] : read) {
                    m_reading.remove(path);
                    m_details.insert(path, std::move(value));
                    // The item may have left the model while it was being read. Its details are
                    // kept, but there is no row to redraw.
                    if (const int row = m_model->rowOfPath(path); row >= 0)
                        rows.append(row);
                }
                m_model->refreshRowNumbers(std::move(rows), FileListModel::Created, FileListModel::Tags);
            }
            readDetails();
        });
}

void ColumnUpdater::measure(const QString &path)
{
    if (m_measuring.contains(path) || m_closed)
        return;
    auto stop = std::make_shared<std::stop_source>();
    m_measuring.insert(path, stop);
    m_model->measuring.insert(path);
    Background::run(
        m_reply, [path, stop] { return FolderSize::calculate(path, stop->get_token()); },
        [this, path, stop](Result<qint64> size) {
            // The stop source identifies the run. If measuring was stopped and the same folder
            // started again, the old reply finds another source under its path and must not end
            // the new run.
            if (m_measuring.value(path) != stop || stop->stop_requested())
                return;
            m_measuring.remove(path);
            m_model->measuring.remove(path);
            if (size)
                m_model->folderSizes.insert(path, *size);
            m_model->refreshRows({ path }, FileListModel::Size, FileListModel::Size);
            emit sizeChanged(path);
        });
    m_model->refreshRows({ path }, FileListModel::Size, FileListModel::Size);
    emit sizeChanged(path);
}

void ColumnUpdater::setMeasured(const QString &path, qint64 size)
{
    m_model->folderSizes.insert(path, size);
    m_model->refreshRows({ path }, FileListModel::Size, FileListModel::Size);
    emit sizeChanged(path);
}

void ColumnUpdater::stopMeasuring()
{
    // Replies of the stopped runs are ignored by the check in measure(). Nothing is redrawn or
    // signalled here.
    for (const auto &stop : std::as_const(m_measuring))
        stop->request_stop();
    m_measuring.clear();
    m_model->measuring.clear();
    m_model->folderSizes.clear();
}

void ColumnUpdater::refreshGit(const QString &folder, bool enabled)
{
    if (m_gitStop)
        m_gitStop->request_stop();
    // Raised even when the status is switched off, so that a reply still on its way cannot bring
    // the old status back.
    const quint64 generation = ++m_gitGeneration;
    auto show = [this](std::optional<FileListModel::GitState> state) {
        if (state == m_model->git())
            return;
        m_model->setGit(std::move(state));
        emit gitChanged();
    };
    if (!enabled || m_closed) {
        m_gitStop.reset();
        show(std::nullopt);
        return;
    }
    auto stop = std::make_shared<std::stop_source>();
    m_gitStop = stop;
    Background::run(
        m_reply, [folder, stop] { return Git::status(folder, stop->get_token()); },
        [this, generation, folder, show](Result<Git::FolderStatus> status) {
            if (generation != m_gitGeneration || folder != m_model->directory())
                return;
            if (!status) {
                // A cancelled run says nothing about the folder, so the status shown stays; any
                // other error removes it.
                if (!status.error().isCancelled())
                    show(std::nullopt);
                return;
            }
            show(FileListModel::GitState { status->status, status->folder, folder });
        });
}

void ColumnUpdater::setThumbnails(bool shown, int size)
{
    const bool changed = shown != m_thumbnailsShown || size != m_thumbnailSize;
    m_thumbnailsShown = shown;
    m_thumbnailSize = size;
    if (changed && shown)
        updateSoon();
}

QImage ColumnUpdater::thumbnail(const FileItem &item) const
{
    // Only looks up what the loader has, so it can be called while painting; loading is requested
    // through wantThumbnails() and update().
    return m_thumbnailsShown && m_thumbnails ? m_thumbnails->cached(item.path, m_thumbnailSize) : QImage();
}

void ColumnUpdater::wantThumbnails(const QList<const FileItem *> &items)
{
    if (!m_thumbnailsShown)
        return;
    QStringList paths;
    // Only the paths are kept, so the item pointers need to be valid just for this call.
    for (const FileItem *item : items) {
        if (ThumbnailLoader::canThumbnail(ItemIcons::mimeName(item->name)))
            paths.append(item->path);
    }
    requestThumbnails(paths);
    // Then the rows around them.
    updateSoon();
}

void ColumnUpdater::requestThumbnails(const QStringList &paths)
{
    if (paths.isEmpty() || m_closed)
        return;
    // The loader (and its thumbnailer connection) is made when a panel first shows thumbnails.
    if (!m_thumbnails) {
        m_thumbnails = new ThumbnailLoader(this);
        connect(m_thumbnails, &ThumbnailLoader::thumbnailReady, this, [this](const QString &path, int size) {
            // A thumbnail requested before the size changed can still arrive; it does not redraw
            // the row.
            if (m_thumbnailsShown && size == m_thumbnailSize)
                m_model->refreshRows({ path }, FileListModel::Name, FileListModel::Name);
        });
    }
    m_thumbnails->request(paths, m_thumbnailSize, m_listing + 1);
}
