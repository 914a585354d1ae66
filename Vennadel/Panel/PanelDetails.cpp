#include "PanelDetails.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "Config/Permissions.h"
#include "FileGridView.h"
#include "FilePanelTile.h"
#include "Files/Git.h"
#include "FileTableView.h"
#include "PanelViews.h"

#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>

namespace {

// Details are read this many at a time.
constexpr int detailBatch = 64;

// Reads the file system: called off the main thread only.
FileListModel::Details readDetails(const QString &path)
{
    FileListModel::Details details;
    const QByteArray bytes = NativePath::encode(path);
    struct statx status {};
    if (statx(AT_FDCWD, bytes.constData(), AT_SYMLINK_NOFOLLOW, STATX_MODE | STATX_BTIME, &status) == 0) {
        details.permissions = Permissions::string(status.stx_mode & 07777);
        if (status.stx_mask & STATX_BTIME)
            details.created = QDateTime::fromMSecsSinceEpoch(qint64(status.stx_btime.tv_sec) * 1000
                                                             + status.stx_btime.tv_nsec / 1000000);
    }
    char buffer[4096];
    const ssize_t length = lgetxattr(bytes.constData(), "user.xdg.tags", buffer, sizeof buffer);
    if (length > 0) {
        for (const QString &tag : QString::fromUtf8(buffer, length).split(QLatin1Char(','), Qt::SkipEmptyParts))
            details.tags.append(tag.trimmed());
    }
    return details;
}

// Reads the file system: called off the main thread only.
std::optional<qint64> availableSpace(const QString &folder)
{
    struct statvfs status {};
    if (statvfs(NativePath::encode(folder).constData(), &status) != 0)
        return std::nullopt;
    return qint64(status.f_bavail) * qint64(status.f_frsize);
}

} // namespace

PanelDetails::PanelDetails(FilePanelTile &panel, PanelViews &views, QPointer<QObject> reply)
    : m_panel(panel)
    , m_views(views)
    , m_reply(std::move(reply))
{
}

const FileListModel::Details *PanelDetails::detailsOf(const FileItem &item)
{
    const auto found = m_details.constFind(item.path);
    if (found != m_details.constEnd())
        return &*found;
    if (!m_requests.contains(item.path)) {
        m_requests.insert(item.path);
        m_queue.append(item.path);
        QTimer::singleShot(0, &m_panel, [this] { readSoon(); });
    }
    return nullptr;
}

void PanelDetails::clear()
{
    m_details.clear();
    m_requests.clear();
    m_queue.clear();
}

void PanelDetails::readSoon()
{
    if (m_reading || m_queue.isEmpty() || m_panel.isClosed())
        return;
    const QStringList batch = m_queue.mid(0, detailBatch);
    m_queue.remove(0, batch.size());
    m_reading = true;
    const quint64 generation = m_loadGeneration;
    Background::run(
        m_reply,
        [batch] {
            QList<std::pair<QString, FileListModel::Details>> read;
            for (const QString &path : batch)
                read.append({ path, readDetails(path) });
            return read;
        },
        [this, generation](QList<std::pair<QString, FileListModel::Details>> read) {
            m_reading = false;
            if (generation == m_loadGeneration) {
                QSet<QString> paths;
                for (auto &[path, value] : read) {
                    m_details.insert(path, value);
                    paths.insert(path);
                }
                m_views.model()->refreshRows(paths);
            }
            readSoon();
        });
}

void PanelDetails::refreshGit()
{
    cancelGit();
    const quint64 generation = ++m_gitGeneration;
    auto showGit = [this](std::optional<FileListModel::GitState> state) {
        FileListModel *model = m_views.model();
        if (state == model->git())
            return;
        model->setGit(std::move(state));
        m_views.table()->setColumnHidden(FileListModel::Git, !model->git());
        m_views.showPath(m_panel.directory(), m_panel.archive(), m_panel.searchResults());
        m_views.grid()->viewport()->update();
    };
    if (!m_panel.config().showGitStatus || m_panel.isClosed() || m_panel.archive()) {
        m_gitStop.reset();
        showGit(std::nullopt);
        return;
    }
    auto stop = std::make_shared<std::stop_source>();
    m_gitStop = stop;
    const QString folder = m_panel.directory();
    Background::run(
        m_reply, [folder, stop] { return Git::status(folder, stop->get_token()); },
        [this, generation, folder, showGit](Result<Git::FolderStatus> status) {
            if (m_panel.isClosed() || generation != m_gitGeneration || folder != m_panel.directory())
                return;
            if (!status) {
                if (!status.error().isCancelled())
                    showGit(std::nullopt);
                return;
            }
            showGit(FileListModel::GitState{ status->status, status->folder, folder });
        });
}

void PanelDetails::refreshAvailableSpace()
{
    const quint64 generation = ++m_spaceGeneration;
    const QString folder = m_panel.directory();
    Background::run(m_reply, [folder] { return availableSpace(folder); },
                         [this, generation, folder](std::optional<qint64> bytes) {
                             if (m_panel.isClosed() || generation != m_spaceGeneration
                                 || folder != m_panel.directory())
                                 return;
                             m_availableBytes = bytes;
                             m_panel.updateFooter();
                         });
}

void PanelDetails::cancelGit()
{
    if (m_gitStop)
        m_gitStop->request_stop();
}

void PanelDetails::close()
{
    cancelGit();
    ++m_gitGeneration;
    ++m_spaceGeneration;
}
