#pragma once

#include "AboutWindowController.h"
#include "Connections/ConnectionsWindow.h"
#include "Base/Result.h"
#include "CommandLineTool.h"
#include "Config/Storage.h"
#include "Config/VennadelConfig.h"
#include "OutsideRequest.h"
#include "Sessions/WindowSession.h"
#include "Settings/SettingsWindowController.h"
#include "Settings/TourWindowController.h"

#include <QJsonObject>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class ConfigFileWatcher;
class SessionBus;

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

    // The delegate of the process (the last one created), for the window's key path to the application's commands.
    static AppDelegate *instance();
    // The session bus the application answers on (none when it runs alone).
    void setSessionBus(SessionBus *bus) { m_bus = bus; }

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
    // What an outside request asked for, planned and checked already: each folder, with the item to put under
    // the cursor. A plan that left folders out says so in the window.
    void show(const OutsideRequest::Plan &plan);
    // Brings the current window to the front.
    void activate();
    // Opens a new workspace window on the current window's focused folder, cascaded from it.
    void newWindow();

    // The application's commands, for menu items and keys (a key of one, pressed in a workspace window, is
    // performed here before the window sees it) (newWindow, settings, reloadSettings, hide, quit,
    // minimize, fullScreen, connections), carried out for `window` (else the current window); false for a panel
    // command or one that has nothing to do on this system.
    bool performApplicationCommand(Command command, WorkspaceWindowController *window = nullptr);
    bool validateApplicationCommand(Command command) const;

    // Reloads the configuration (off the main thread, after the changes of the file asked for before) and then
    // applies it to the look, every window and the menus; a changed language is told in a toast (it takes effect
    // at the next start); the problems are shown when asked to.
    void applyConfiguration(bool reportingProblems);
    void reloadConfiguration() { applyConfiguration(true); }
    // The same with the file read already.
    void applyLoaded(Storage::ConfigLoad loaded, bool reportingProblems);
    // Makes sure the configuration file exists and is complete (off the main thread), then opens it in the
    // desktop's editor.
    void openConfiguration();
    // The one way the application changes the configuration file: only the given keys and bindings change; the
    // file is written atomically, off the main thread (SettingsWriter), and `then` runs once it is. A failure is
    // shown as a problem line ("<path>: <why>") and nothing is applied.
    void writeConfigChanges(const QJsonObject &changes, const VennadelConfig::BindingChanges &bindings = {},
                            std::function<void()> then = {});
    // Writes the theme (a theme name, "none" for the desktop's colours) and applies it, showing the problems;
    // anything but a text does nothing.
    void chooseTheme(const QVariant &name);
    // Writes the settings window's edits (only those keys and bindings) off the main thread, then applies the
    // configuration read back without reporting its problems, and offers a restart when the language changed. A
    // failed write is shown as a problem line and applies nothing.
    void changeSettings(const QJsonObject &values, const VennadelConfig::BindingChanges &bindings);

    // The single settings window, made on first use and kept; shown, in front.
    void showSettings();
    SettingsWindowController *settingsWindow() const { return m_settingsWindow; }
    // The welcome tour, made on first use and kept; shown from its first page over the current window.
    void showTour();
    TourWindowController *tourWindow() const { return m_tourWindow; }


    // Asks before quitting while copies or moves are queued in any window; quitting then cancels them and ends
    // when every queue is empty. Without queued transfers the application quits at once.
    void requestQuit();
    // The open quit question, if any (for tests).
    QMessageBox *quitQuestion() const { return m_quitQuestion; }
    // Start Vennadel again once this process has ended (a changed language); dropped when a quit is cancelled.
    bool relaunchesOnQuit() const { return m_relaunchesOnQuit; }
    void setRelaunchesOnQuit(bool relaunches) { m_relaunchesOnQuit = relaunches; }

    // The single About window, built on first use.
    void showAbout();
    AboutWindowController *aboutWindow() const { return m_aboutWindow; }
    // The single connections window, built on first use; a server connected there opens in the active panel of
    // the current workspace window.
    void showConnections();
    ConnectionsWindow *connectionsWindow() const { return m_connectionsWindow; }
    // Links "~/.local/bin/vennadel" to the installed binary (off the main thread) and says how that went.
    void installCommandLineTool();
    void reportBug();
    void suggestFeature();
    // Whether the tour is due at this start (the user default "TourVersionSeen" is below 2 and the configuration
    // had no problems); it opens 0.6 s after the windows.
    bool tourIsScheduled() const { return m_tourScheduled; }

    // The default file manager (folders and the desktop's "show in folder" requests), as found off the main thread
    // at start and after each switch.
    bool canBeDefaultFileManager() const { return m_canBeDefault; }
    bool isDefaultFileManager() const { return m_isDefault; }
    // Makes Vennadel the desktop's file manager, or gives the role back, off the main thread; `done` gets the
    // outcome on the main thread.
    void makeDefaultFileManager(bool on, std::function<void(const Result<void> &)> done = {});
    // As makeDefaultFileManager(), saying what went wrong in an alert.
    void setDefaultFileManager(bool on);

    // The folders in which copies killed with their process may have left temporaries, cleaned at start.
    static QStringList abandonedCopyFolders();

    // After the language was changed in the settings: offers, as a sheet on `settingsWindow`, to restart now in the
    // new language (the windows come back as they are); "Later" leaves it for the next start.
    void offerRelaunchForLanguage(QWidget *settingsWindow);
    QMessageBox *relaunchQuestion() const { return m_relaunchQuestion; }

    // Builds every window's menu bar anew from the configuration.
    void rebuildMenus();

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
    void showCommandLineToolOutcome(const CommandLineTool::Outcome &outcome);
    // Applies settings read from the file (applyConfiguration).
    struct PendingItem
    {
        enum class Kind { Unknown, Folder, Item }; // Unknown: the window asks the file probe
        QString path;
        Kind kind = Kind::Unknown;
    };

    void openWorkspace(const QStringList &problems);
    WorkspaceWindowController *restoreWindows();
    // Says in the front window what of the saved windows could not be read, and where the file was kept.
    void reportUnreadWindows(WorkspaceWindowController *front);
    // A new window restored from `session`, else with one file panel on `directory` (else the home folder),
    // cascaded from `beside` when given; shown, with its menus, and saved soon.
    WorkspaceWindowController *openWindow(const Session &session = {}, const QString &directory = {},
                                          WorkspaceWindowController *beside = nullptr);
    // A window asks before it closes: while copies or moves are queued, closing the last window asks the quit
    // question and another window asks its own; false while such a question is open.
    bool windowMayClose(WorkspaceWindowController *controller);
    void add(WorkspaceWindowController *controller);
    void windowClosed(WorkspaceWindowController *controller);
    void showIn(WorkspaceWindowController *controller, const PendingItem &item);
    // The problems alert; a failed write of the file says that the settings were not saved instead.
    void reportConfigProblems(const QStringList &problems, bool writeFailed = false);
    void startBackgroundTasks();
    void takeConfig(VennadelConfig config);
    bool handleApplicationKey(QObject *watched, QEvent *event);
    void quitNow();
    void shutDownTransfers();
    QWidget *alertParent() const;

    VennadelConfig m_config;
    QList<WorkspaceWindowController *> m_windowControllers;
    QList<PendingItem> m_pendingItems;
    QPointer<QMessageBox> m_problemsAlert;
    QTimer m_saveTimer;
    int m_windowSaves = 0;
    bool m_quitting = false; // the windows were saved for the quit that is closing them
    QHash<KeyStroke, Command> m_applicationKeys; // the keys of the application's own commands
    // Every binding, for what a key pressed in a terminal stands for (TerminalKeys).
    QHash<KeyStroke, TileAction> m_keymap;
    QHash<KeyStroke, Command> m_commandKeymap;
    bool m_relaunchesOnQuit = false;
    bool m_tourScheduled = false;
    bool m_canBeDefault = false;
    bool m_isDefault = false;
    QPointer<QMessageBox> m_quitQuestion;
    QPointer<QMessageBox> m_relaunchQuestion;
    QPointer<AboutWindowController> m_aboutWindow;
    QPointer<ConnectionsWindow> m_connectionsWindow;
    QPointer<SettingsWindowController> m_settingsWindow;
    QPointer<TourWindowController> m_tourWindow;
    ConfigFileWatcher *m_configWatcher = nullptr;
    SessionBus *m_bus = nullptr;
};
