#pragma once

#include "Base/BackgroundTask.h"
#include "Tools/SpaceMapPath.h"
#include "Tools/TreemapLayout.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class TreemapView;

// The sheet that shows where the space below a folder went: it scans the folder off the main thread, draws the
// result as a treemap, enters folders (scanning again below the depth the first scan kept, once per folder) and
// goes back up with Backspace or Ctrl+Up, and hands one item back to the panel with Return ("Show in Panel").
// Closing the sheet or scanning again stops the scan running. Opened window-modal with `open()`.
class SpaceMapDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SpaceMapDialog(const QString &folder, QWidget *parent = nullptr);
    ~SpaceMapDialog() override;

    // Called once when the sheet closes: with the item to show in the panel, or nothing.
    std::function<void(const std::optional<QString> &)> onFinish;

    bool isScanning() const { return m_scanning; }
    const SpaceNode *current() const { return m_path.current(); }
    int depth() const { return m_path.depth(); }
    TreemapView *map() const { return m_map; }
    QLabel *pathLabel() const { return m_pathLabel; }
    QLabel *infoLabel() const { return m_info; }
    QPushButton *upButton() const { return m_up; }

    // A full scan of the folder, dropping what was entered.
    void scan();
    // Back to the enclosing folder; a beep at the scanned folder.
    void goUp();
    // Hands back the chosen cell's item, else the folder shown.
    void revealCurrent();

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void start(const QString &folder, bool deeper);
    void showCurrent();
    void showInfo(const std::optional<TreemapLayout::Cell> &cell);
    bool enter(const TreemapLayout::Cell &cell);
    void reveal(const QString &path);
    void stop();

    QString m_folder;
    SpaceMapPath m_path;
    bool m_scanning = false;
    bool m_finished = false;
    std::optional<QString> m_result;
    quint64 m_generation = 0;
    BackgroundTask m_task;

    QLabel *m_pathLabel;
    TreemapView *m_map;
    QProgressBar *m_spinner;
    QLabel *m_info;
    QPushButton *m_up;
    QPushButton *m_rescan;
    QPushButton *m_reveal;
};
