/*
 * Passes a panel's cursor moves on to its host and keeps a floating preview filled with the chosen
 * files. Moves enter through followCursorSoon, which calls followCursor at once or through a
 * timer. previewOrMeasure opens and closes the preview, which show creates on first use and then
 * keeps.
 */
#include "PanelPreview.h"

#include "FilePanelTile.h"
#include "Panel/Archives/ArchiveExtraction.h"
#include "Preview/QuickLookPanel.h"

PanelPreview::PanelPreview(FilePanelTile &panel)
    : m_panel(panel)
{
    m_cursorFollowing.setSingleShot(true);
    m_cursorFollowing.setInterval(120);
    QObject::connect(&m_cursorFollowing, &QTimer::timeout, &m_panel, [this] { followCursor(); });
}

QStringList PanelPreview::previewPaths() const
{
    QStringList paths;
    const ArchiveExtraction *extraction = m_panel.archive() ? ArchiveExtraction::of(&m_panel) : nullptr;
    for (const FileItem &item : m_panel.selectedItems()) {
        if (item.isDirectory)
            continue;
        // Inside an archive only entries that already have an extracted copy are included; nothing
        // is extracted here, so following the cursor stays quick.
        if (!extraction)
            paths.append(item.path);
        else if (const std::optional<QString> copy = extraction->copyOf(item.path))
            paths.append(*copy);
    }
    return paths;
}

void PanelPreview::show(const QStringList &files)
{
    if (!m_quickLook) {
        m_quickLook = new QuickLookPanel(m_panel.window());
        // The preview belongs to the window and may outlive the panel, so its key handler checks
        // that the panel is still there.
        QPointer<FilePanelTile> self(&m_panel);
        m_quickLook->setKeyHandler([self](QKeyEvent *event) { return self && self->handle(event); });
    }
    m_quickLook->setFiles(files);
    m_quickLook->open();
}

void PanelPreview::previewOrMeasure()
{
    if (m_quickLook && m_quickLook->isVisible()) {
        m_quickLook->close();
        return;
    }
    for (const FileItem &item : m_panel.selectedItems()) {
        if (item.isDirectory)
            m_panel.measure(item);
    }
    if (m_panel.archive()) {
        FileItems files;
        for (const FileItem &item : m_panel.selectedItems()) {
            if (!item.isDirectory)
                files.append(item);
        }
        if (files.isEmpty())
            return;
        QPointer<FilePanelTile> self(&m_panel);
        // The copies may come after the panel has gone, hence the test of `self` before `this` is
        // used.
        ArchiveExtraction::of(&m_panel)->withFiles(files, false, [this, self](const QStringList &copies) {
            if (!self || copies.isEmpty())
                return;
            show(copies);
        });
        return;
    }
    const QStringList paths = previewPaths();
    if (paths.isEmpty())
        return;
    show(paths);
}

void PanelPreview::followCursorSoon()
{
    // The first move after a pause is followed at once. Later ones restart the 120 ms timer: with
    // a key repeating every 30 ms, only the row it stops on is followed.
    if (!m_lastCursorMove.isValid() || m_lastCursorMove.elapsed() > 150) {
        m_cursorFollowing.stop();
        m_lastCursorMove.start();
        followCursor();
        return;
    }
    m_lastCursorMove.start();
    m_cursorFollowing.start();
}

void PanelPreview::followCursor()
{
    if (TileHost *host = m_panel.host())
        host->cursorDidMove(&m_panel);
    if (m_quickLook && m_quickLook->isVisible())
        m_quickLook->setFiles(previewPaths());
}

bool PanelPreview::closeIfOpen()
{
    if (!m_quickLook || !m_quickLook->isVisible())
        return false;
    m_quickLook->close();
    return true;
}

void PanelPreview::close()
{
    if (m_quickLook)
        m_quickLook->close();
}
