#pragma once

#include "Config/VennadelConfig.h"
#include "Sessions/WindowSession.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

class WorkspaceWindowController;

// The application's spine: owns the workspace windows, the configuration last loaded, and the report of the
// configuration's problems; saves the windows shortly after a change, when one closes and at quit, and restores
// them at start. All members run on the main thread.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // Loads the configuration (creating "config.json" with its defaults when it is missing) and opens the
    // workspace: the saved windows (or one new window), the items that arrived before, then the configuration's
    // problems when there are any.
    void finishLaunching();

    const VennadelConfig &config() const { return m_config; }
    const QList<WorkspaceWindowController *> &windowControllers() const { return m_windowControllers; }
    // The current window: the active one, else the first registered one.
    WorkspaceWindowController *windowController() const;
    // The open problems alert, if any (for tests and for not stacking alerts).
    QMessageBox *problemsAlert() const { return m_problemsAlert; }

    // Outside requests (absolute paths, already checked): shown in the current window, which is then brought to
    // the front; kept until the first window opens when there is none yet.
    void show(const QStringList &paths);
    // As show(), with each item selected in the folder that holds it.
    void showItems(const QStringList &paths);
    // Brings the current window to the front.
    void activate();
    // Opens a new, empty workspace window.
    void newWindow();

    // Writes the records of every registered window now ("windows.json"); a failure is logged.
    void saveWindows();
    // Saves 1.0 s from now unless a save is already pending, so that changes made meanwhile share one write.
    void saveWindowsSoon();
    bool saveIsScheduled() const { return m_saveTimer.isActive(); }
    // How many times the windows were written (for tests of the save timing).
    int windowSaves() const { return m_windowSaves; }

    // Saved windows whose records share a tab group become one window, their workspaces renumbered 1 ... n in
    // file order; a group with no workspace holding tiles or more than nine such workspaces stays apart (its
    // records lose the group). The result keeps the input order, a merged group at the place of its first window.
    static QList<WindowSession> mergingTabs(const QList<WindowSession> &windows);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct PendingItem
    {
        QString path;
        bool selects = false;
    };

    void openWorkspace(const QStringList &problems);
    WorkspaceWindowController *restoreWindows();
    WorkspaceWindowController *openWindow(const Session &session = {});
    void add(WorkspaceWindowController *controller);
    void windowClosed(WorkspaceWindowController *controller);
    void showIn(WorkspaceWindowController *controller, const PendingItem &item);
    void reportConfigProblems(const QStringList &problems);

    VennadelConfig m_config;
    QList<WorkspaceWindowController *> m_windowControllers;
    QList<PendingItem> m_pendingItems;
    QPointer<QMessageBox> m_problemsAlert;
    QTimer m_saveTimer;
    int m_windowSaves = 0;
    bool m_quitting = false; // the windows were saved for the quit that is closing them
};
