#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class FilePanelTile;
class QuickLookPanel;

// What follows a file panel's cursor: the window, which shows the cursor's item in its quick-view tiles (told at
// once after a pause, else at most every 150 ms while the cursor runs), and the floating preview of the chosen
// files (extracted first inside an archive), which Space opens and closes.
class PanelPreview
{
public:
    explicit PanelPreview(FilePanelTile &panel);

    // Opens the floating preview of the chosen files and measures the chosen folders; closes it when it is open.
    void previewOrMeasure();
    // The cursor moved.
    void followCursorSoon();
    void close();
    // Closes the floating preview when it is open; whether it was.
    bool closeIfOpen();

private:
    QStringList previewPaths() const;
    void followCursor();
    void show(const QStringList &files);

    FilePanelTile &m_panel;
    QPointer<QuickLookPanel> m_quickLook;
    QElapsedTimer m_lastCursorMove;
    QTimer m_cursorFollowing;
};
