/*
 * Feeds a panel with its folder's Git status and free space, both read in the background. Git
 * changes arrive by the updater's signal and redraw the views; the free space comes back to a
 * callback that stores it and refreshes the footer.
 */
#include "PanelDetails.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "ColumnUpdater.h"
#include "FileGridView.h"
#include "FilePanelTile.h"
#include "FileTableView.h"
#include "PanelViews.h"

#include <sys/statvfs.h>

namespace {

// Reads the file system: called off the main thread only.
std::optional<qint64> availableSpace(const QString &folder)
{
    struct statvfs status {};
    if (statvfs(NativePath::encode(folder).constData(), &status) != 0)
        return std::nullopt;
    // Blocks available to ordinary users times the block unit, widened before multiplying: 1000
    // blocks of 4096 give 4096000 bytes.
    return qint64(status.f_bavail) * qint64(status.f_frsize);
}

} // namespace

PanelDetails::PanelDetails(FilePanelTile &panel, PanelViews &views, QPointer<QObject> reply)
    : m_panel(panel)
    , m_views(views)
    , m_reply(std::move(reply))
{
    QObject::connect(views.updater(), &ColumnUpdater::gitChanged, &panel, [this] {
        m_views.table()->setColumnHidden(FileListModel::Git, !m_views.model()->git());
        m_views.showPath(m_panel.directory(), m_panel.archive(), m_panel.searchResults());
        m_views.grid()->viewport()->update();
    });
}

void PanelDetails::clear()
{
    m_views.updater()->listingShown();
}

void PanelDetails::refreshGit()
{
    m_views.updater()->refreshGit(m_panel.directory(),
                                  m_panel.config().showGitStatus && !m_panel.isClosed() && !m_panel.archive());
}

void PanelDetails::refreshAvailableSpace()
{
    const quint64 generation = ++m_spaceGeneration;
    const QString folder = m_panel.directory();
    Background::run(m_reply, [folder] { return availableSpace(folder); },
                         [this, generation, folder](std::optional<qint64> bytes) {
                             // An answer counts only for the latest request and the folder still
                             // shown. If a second request starts before the first returns, the
                             // numbers are 1 and 2, and the first answer is dropped.
                             if (m_panel.isClosed() || generation != m_spaceGeneration
                                 || folder != m_panel.directory())
                                 return;
                             m_availableBytes = bytes;
                             m_panel.updateFooter();
                         });
}

void PanelDetails::close()
{
    m_views.updater()->close();
    // Outdates a reading still under way.
    ++m_spaceGeneration;
}
