/*
 * Runs the application from launch to quit: it loads the settings, restores the saved windows,
 * routes application-wide keys and commands, and saves the sessions. The registered window
 * controllers are the shared state: add() enters and wires one, windowClosed() takes it out, and
 * saving, menus, settings and quitting all go over that list. Settings are never changed in place;
 * a change is written to the file, read back and handed out by applyLoaded(). A quit goes from
 * requestQuit() through the Quit event, which saves the windows, to aboutToQuit, which flushes the
 * stores and ends the transfers. finishLaunching() has to take the config before it opens windows,
 * since they are built from it.
 */
#include "AppDelegate.h"

#include "AboutWindowController.h"
#include "AppLook.h"
#include "Base/AtomicFile.h"
#include "Base/Background.h"
#include "Base/NativePath.h"
#include "CommandLineTool.h"
#include "Config/Migration.h"
#include "Config/Storage.h"
#include "Config/StoreSaver.h"
#include "Desktop/DefaultFileViewer.h"
#include "FeedbackLinks.h"
#include "MainMenu.h"
#include "Navigation/PlacesProvider.h"
#include "Operations/CopyEngine.h"
#include "Operations/TransferQueue.h"
#include "Operations/Trash.h"
#include "Operations/UnfinishedCopies.h"
#include "Relaunch.h"
#include "SessionBus.h"
#include "Settings/SettingsWindowController.h"
#include "Sessions/WindowStore.h"
#include "Support/ConfigFileWatcher.h"
#include "Support/KeyEventBridge.h"
#include "Support/SettingsWriter.h"
#include "Support/Toast.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QDir>
#include <QKeyEvent>
#include <QSettings>

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

constexpr int saveDelayMs = 1000;
constexpr int tourDelayMs = 600;

// Clears itself when the delegate is destroyed, so instance() and the store error handler then see
// null instead of a dangling pointer.
QPointer<AppDelegate> g_instance;
constexpr int maxWorkspaces = 9;

// The sessions of one tab group's windows as one session, or nothing when they hold no workspace with tiles or
// more than nine.
std::optional<Session> mergedSession(const QList<WindowSession> &group)
{
    // Each entry pairs a workspace with whether it was the one on show in the group's main window.
    QList<std::pair<WorkspaceState, bool>> states;
    for (const WindowSession &window : group) {
        // A session without a workspace number counts as showing workspace 1. The shown workspace
        // is then inserted among the others, replacing any entry under the same number, so its
        // live tiles win.
        const int current = window.session.workspace.value_or(1);
        QMap<int, WorkspaceState> workspaces = window.session.otherWorkspaces.value_or(QMap<int, WorkspaceState>());
        workspaces.insert(current, WorkspaceState{ window.session.workspaceName, window.session.layout,
                                                   window.session.tiles });
        // The map runs in ascending number, so each window's workspaces keep their order and the
        // windows follow one another. A window with workspaces 1 and 2 and a second one with only
        // 1 give three states, later numbered 1, 2 and 3.
        for (auto it = workspaces.cbegin(); it != workspaces.cend(); ++it) {
            if (!it->tiles.isEmpty())
                states.append({ *it, it.key() == current && window.isMain });
        }
    }
    // Returning nothing makes mergingTabs() keep the group's windows apart, so no workspace is cut
    // off to fit the limit.
    if (states.isEmpty() || states.size() > maxWorkspaces)
        return std::nullopt;
    // Stays at the first state when the group has no main window, or when the workspace that
    // window showed had no tiles and was dropped above.
    qsizetype shown = 0;
    for (qsizetype i = 0; i < states.size(); ++i) {
        if (states[i].second) {
            shown = i;
            break;
        }
    }
    Session session;
    session.layout = states[shown].first.layout;
    session.tiles = states[shown].first.tiles;
    // Workspace numbers start at 1, positions at 0. With three states and the second one on show,
    // the session gets workspace 2 and the others are stored under 1 and 3.
    session.workspace = int(shown + 1);
    session.workspaceName = states[shown].first.name;
    QMap<int, WorkspaceState> others;
    for (qsizetype i = 0; i < states.size(); ++i) {
        if (i != shown)
            others.insert(int(i + 1), states[i].first);
    }
    session.otherWorkspaces = others;
    return session;
}

} // namespace

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent)
{
    g_instance = this;
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(saveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &AppDelegate::saveWindows);
    // Quitting (the quit command, SIGTERM, SIGINT) closes every window before the event loop ends: see
    // eventFilter(). Should the loop end otherwise, the windows are saved as it ends; the last window closed by
    // the user has already saved itself.
    qApp->installEventFilter(this);
    // A history or store that could not be saved is told in the window, besides the log.
    StoreSaver::reportTo([](const Error &error) {
        // The handler is a plain callback not tied to the delegate's lifetime, so it goes through
        // the global pointer. Without a window the error isn't shown here.
        WorkspaceWindowController *controller = g_instance ? g_instance->windowController() : nullptr;
        if (!controller || !controller->window())
            return;
        // Keeps what follows the last slash: "/a/b/history" gives "history". Without a slash
        // lastIndexOf() returns -1, and mid(0) keeps the whole path.
        const QString name = error.path().mid(error.path().lastIndexOf(u'/') + 1);
        Toast::show(tr("“%1” couldn't be saved.").arg(NativePath::displayText(name)), SupportFiles::problemLine(error),
                    controller->window());
    });
    // The order counts: saveWindows() only hands its job to the StoreSaver, so it has to come
    // before flushAll(). The relaunch is last, once this process has passed on its state and shut
    // its transfers down.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // After a regular quit the windows have closed and the list is empty; saving then would
        // replace the saved windows with an empty list.
        if (!m_windowControllers.isEmpty())
            saveWindows();
        // What is still to be saved is written now; main() waits for it.
        StoreSaver::flushAll();
        // No copy outlives the process: each ends and removes its partial item first.
        shutDownTransfers();
        if (m_relaunchesOnQuit)
            Relaunch::start();
    });
    // Logging out: the session manager may end the process without a quit.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] {
        // The session may still go on after this, so the transfers are left running, unlike in
        // aboutToQuit. Should a normal quit follow, saving once more does no harm.
        if (!m_windowControllers.isEmpty())
            saveWindows();
        StoreSaver::flushAll();
    });
}

AppDelegate::~AppDelegate()
{
    // The delegate owns each controller from add() until windowClosed() passes it to
    // deleteLater(); those still registered are deleted here.
    qDeleteAll(m_windowControllers);
}

AppDelegate *AppDelegate::instance()
{
    return g_instance;
}

// Replaces the config and everything derived from it: the appearance, both keymaps and the
// application keys. It doesn't reach windows already open; applyLoaded() passes the config on to
// them.
void AppDelegate::takeConfig(VennadelConfig config)
{
    m_config = std::move(config);
    AppLook::apply(m_config.resolvedAppearance());
    const KeyBindings keys = m_config.keyBindings();
    m_keymap = keys.keymap();
    m_commandKeymap = keys.commandKeymap();
    m_applicationKeys.clear();
    for (auto it = keys.commandKeymap().cbegin(); it != keys.commandKeymap().cend(); ++it) {
        // Only keys that belong to the whole application are kept. Panel commands and Undo are
        // left out, and a key that the tile keymap also binds stays with the tile, because this
        // table is looked up in the event filter, before the widget sees the key.
        if (!it.value().isPanelCommand() && it.value() != Command::Undo && !keys.keymap().contains(it.key()))
            m_applicationKeys.insert(it.key(), it.value());
    }
}

// Returns true when the key is consumed, and the widget then never gets it. That includes a
// command that can't be carried out now, which beeps. The event must be a key press, as the cast
// below relies on it; eventFilter() checks that first.
bool AppDelegate::handleApplicationKey(QObject *watched, QEvent *event)
{
    // An application-wide filter also sees the press sent to the QWindow, which is no QWidget. It
    // is let through there and comes by again for the widget with the focus.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    QWidget *top = widget->window();
    // Only keys typed in a workspace window count. Those of the settings window, the tour or an
    // alert have another top-level widget and go on untouched.
    const auto owner = std::find_if(m_windowControllers.cbegin(), m_windowControllers.cend(),
                                    [top](WorkspaceWindowController *c) { return c->window() == top; });
    if (owner == m_windowControllers.cend())
        return false;
    const auto &key = *static_cast<QKeyEvent *>(event);
    // In a terminal many keys belong to the program running there, so the lookup is a separate one
    // that is also given both keymaps.
    const std::optional<Command> command = (*owner)->terminalHasKeyboard()
        ? KeyEventBridge::findFromTerminal(m_applicationKeys, key, m_keymap, m_commandKeymap)
        : KeyEventBridge::find(m_applicationKeys, key);
    if (!command)
        return false;
    if (!performApplicationCommand(*command, *owner))
        QApplication::beep();
    return true;
}

bool AppDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && handleApplicationKey(watched, event))
        return true;
    // The application's quit request closes the windows one by one: save them all first, and not again as each
    // closes, so that the next start brings every one back.
    if (watched == qApp && event->type() == QEvent::Quit && !m_windowControllers.isEmpty()) {
        // While m_quitting is set, windowMayClose() lets every window go without asking, and
        // windowClosed() skips its saves, each of which would list one window fewer. The zero
        // timer fires only if the event loop is still running after the Quit event, so a refused
        // quit returns to normal saving.
        saveWindows();
        m_quitting = true;
        QTimer::singleShot(0, this, [this] { m_quitting = false; }); // the quit was refused by a window
    }
    return QObject::eventFilter(watched, event);
}

// The config comes first because the windows are built from it. Moving it out leaves
// loaded.problems intact for the alert that openWorkspace() raises.
void AppDelegate::finishLaunching()
{
    Storage::ConfigLoad loaded = Storage::loadConfig();
    takeConfig(std::move(loaded.config));
    startBackgroundTasks();
    openWorkspace(loaded.problems);
}

// Falls back to the first registered window when none is active, for instance while the user is in
// another application. The result is null only when no workspace window is registered, so callers
// need a check for launch and shutdown.
WorkspaceWindowController *AppDelegate::windowController() const
{
    for (WorkspaceWindowController *controller : m_windowControllers) {
        if (controller->window()->isActiveWindow())
            return controller;
    }
    return m_windowControllers.isEmpty() ? nullptr : m_windowControllers.first();
}

// Paths are queued first and shown only if there is a window. During launch they wait in
// m_pendingItems until openWorkspace() takes them, so a request that arrives early isn't lost.
void AppDelegate::show(const QStringList &paths)
{
    for (const QString &path : paths)
        m_pendingItems.append({ path, PendingItem::Kind::Unknown });
    if (windowController()) {
        // The queue is emptied before the loop, so a nested call can't show the same item twice.
        const QList<PendingItem> items = std::exchange(m_pendingItems, {});
        for (const PendingItem &item : items)
            showIn(windowController(), item);
        activate();
    }
}

void AppDelegate::showItems(const QStringList &paths)
{
    for (const QString &path : paths)
        m_pendingItems.append({ path, PendingItem::Kind::Item });
    // Adds no path but delivers the queue just filled. The type is spelled out to pick the
    // overload for path lists.
    show(QStringList());
}

void AppDelegate::show(const OutsideRequest::Plan &plan)
{
    // A plan entry without an item asks for the folder itself; otherwise the item is shown, and
    // the folder isn't needed.
    for (const OutsideRequest::Shown &shown : plan.shown) {
        if (shown.item.isEmpty())
            m_pendingItems.append({ shown.folder, PendingItem::Kind::Folder });
        else
            m_pendingItems.append({ shown.item, PendingItem::Kind::Item });
    }
    show(QStringList());
    if (!plan.leftOut.isEmpty() && windowController())
        Toast::show(tr("Not every folder was shown."), OutsideRequest::leftOutText(plan), windowController()->window());
}

void AppDelegate::showIn(WorkspaceWindowController *controller, const PendingItem &item)
{
    switch (item.kind) {
    case PendingItem::Kind::Item:
        controller->showItem(item.path);
        break;
    case PendingItem::Kind::Folder:
        controller->showFolder(item.path);
        break;
    case PendingItem::Kind::Unknown:
        controller->show(item.path);
        break;
    }
}

void AppDelegate::activate()
{
    if (WorkspaceWindowController *controller = windowController()) {
        QMainWindow *window = controller->window();
        window->show();
        window->raise();
        window->activateWindow();
    }
}

// The new window starts in the folder that has the focus in the current one and is placed beside
// it. With no window open it gets an empty directory and its default geometry.
void AppDelegate::newWindow()
{
    WorkspaceWindowController *current = windowController();
    openWindow({}, current ? current->focusedDirectory() : QString(), current);
}

// The menus are installed after the windows are restored, because rebuildMenus() works on the
// registered ones. The front window is raised after restoreWindows() has shown them all, so it
// ends up on top with the keyboard.
void AppDelegate::openWorkspace(const QStringList &problems)
{
    WorkspaceWindowController *front = restoreWindows();
    rebuildMenus();
    front->window()->show();
    front->window()->raise();
    front->window()->activateWindow();
    reportUnreadWindows(front);
    const QList<PendingItem> items = std::exchange(m_pendingItems, {});
    for (const PendingItem &item : items)
        showIn(front, item);
    // The alert takes the tour's place at this start, so that the two don't overlap. The tour's
    // mark isn't touched, and the next start checks it again.
    if (!problems.isEmpty()) {
        reportConfigProblems(problems);
        return;
    }
    // The tour is offered at every start until it has been closed once (it then sets "TourVersionSeen" to 2).
    QSettings defaults(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    if (defaults.value(QStringLiteral("TourVersionSeen"), 0).toInt() < 2) {
        m_tourScheduled = true;
        QTimer::singleShot(tourDelayMs, this, [this] { showTour(); });
    }
}

// Returns the window to bring to the front and never null: with nothing saved it opens one fresh
// window. Each controller is registered before it is shown, so its close and change signals are
// already connected.
WorkspaceWindowController *AppDelegate::restoreWindows()
{
    const QList<WindowSession> saved = mergingTabs(WindowStore::load());
    if (saved.isEmpty()) {
        auto *controller = new WorkspaceWindowController(m_config);
        add(controller);
        return controller;
    }
    QList<std::pair<WorkspaceWindowController *, bool>> restored;
    for (const WindowSession &record : saved) {
        auto *controller = new WorkspaceWindowController(m_config, record.session);
        // A missing or unreadable frame costs only the position; the window still opens with its
        // tiles at the default geometry.
        if (record.frame) {
            if (const std::optional<QRectF> frame = WindowSession::frameRect(*record.frame))
                controller->window()->setGeometry(frame->toRect());
        }
        add(controller);
        restored.append({ controller, record.isMain });
    }
    for (const auto &[controller, isMain] : restored)
        controller->window()->show();
    // Searched from the end, so of several records marked main the last one wins. Without any mark
    // the last window is taken.
    for (auto it = restored.crbegin(); it != restored.crend(); ++it) {
        if (it->second)
            return it->first;
    }
    return restored.last().first;
}

// Has to run after restoreWindows(), since it reads what the last WindowStore::load() left behind.
// A count above zero means that part of the windows was restored; a kept file with a count of zero
// means that the file as a whole couldn't be read; neither means nothing to tell.
void AppDelegate::reportUnreadWindows(WorkspaceWindowController *front)
{
    const QString aside = WindowStore::lastKeptAside();
    const int leftOut = WindowStore::lastLeftOut();
    if (leftOut > 0) {
        qWarning("Vennadel: %d saved windows, workspaces or tiles could not be read and were left out; the file was "
                 "kept as %s",
                 leftOut, aside.isEmpty() ? "nothing (it could not be copied)" : qPrintable(aside));
        Toast::show(tr("Some saved tiles couldn't be restored."),
                    aside.isEmpty() ? QString() : tr("The saved windows were kept as %1.").arg(aside), front->window());
    } else if (!aside.isEmpty()) {
        qWarning("Vennadel: the saved windows could not be read; the file was kept as %s", qPrintable(aside));
        Toast::show(tr("The saved windows couldn't be read."), tr("The file was kept as %1.").arg(aside),
                    front->window());
    }
}

// Serves both a new window and a workspace detached from another one. A neighbour at (100, 80) of
// 900 by 600 puts the new window at (124, 104) in the same size. The menus are rebuilt after
// add(), so that the new window gets its own.
WorkspaceWindowController *AppDelegate::openWindow(const Session &session, const QString &directory,
                                                   WorkspaceWindowController *beside)
{
    auto *controller = new WorkspaceWindowController(m_config, session, nullptr, directory);
    add(controller);
    // The neighbour's size, cascaded from its top-left corner.
    if (beside)
        controller->window()->setGeometry(beside->window()->geometry().translated(24, 24));
    rebuildMenus();
    controller->window()->show();
    saveWindowsSoon();
    return controller;
}

// Asked through shouldClose before a window closes. False only puts the closing off: the question
// raised here decides, and the window goes later, once its transfers are dealt with. During a quit
// that question has been settled, so every window may go.
bool AppDelegate::windowMayClose(WorkspaceWindowController *controller)
{
    if (m_quitting)
        return true;
    // Closing the last window ends the application: while copies or moves are queued, the quit question first.
    if (m_windowControllers.size() == 1 && m_windowControllers.first() == controller) {
        if (TransferQueue *queue = controller->transfers(); queue && !queue->isEmpty()) {
            requestQuit();
            return false;
        }
        return true;
    }
    // Other windows stay open, so only this window's transfers are at stake, and its own
    // controller asks about them.
    if (TransferQueue *queue = controller->transfers(); queue && !queue->isEmpty()) {
        controller->askBeforeClosing();
        return false;
    }
    return true;
}

void AppDelegate::add(WorkspaceWindowController *controller)
{
    m_windowControllers.append(controller);
    // The callbacks below are stored in the controller and may be called after either side is
    // gone, so both are held by guarded pointers.
    QPointer<WorkspaceWindowController> guarded(controller);
    connect(controller, &WorkspaceWindowController::closed, this, [this, guarded] {
        if (guarded)
            windowClosed(guarded);
    });
    connect(controller, &WorkspaceWindowController::sessionChanged, this, &AppDelegate::saveWindowsSoon);
    QPointer<AppDelegate> self(this);
    // With the delegate or the controller gone there is nobody left to ask, and the window may
    // close.
    controller->shouldClose = [self, guarded] { return !self || !guarded || self->windowMayClose(guarded); };
    controller->onDetachWorkspace = [self, guarded](const Session &session) {
        if (self)
            self->openWindow(session, {}, guarded);
    };
    connect(controller, &WorkspaceWindowController::settingsFileChanged, this, &AppDelegate::reloadConfiguration);
}

void AppDelegate::windowClosed(WorkspaceWindowController *controller)
{
    // The last window is saved while it is still registered, so that the next start brings it back; any other
    // is saved after its removal, so that the file no longer lists it.
    const bool last = m_windowControllers.size() == 1;
    if (last && !m_quitting)
        saveWindows();
    // The application ends with its last workspace window, whatever other window is open.
    if (last && m_aboutWindow)
        m_aboutWindow->close();
    if (last && m_connectionsWindow)
        m_connectionsWindow->close();
    m_windowControllers.removeAll(controller);
    if (!last && !m_quitting)
        saveWindows();
    // This runs inside the controller's own closed signal, so deleting it at once would destroy
    // the sender while it is still emitting.
    controller->deleteLater();
}

// Takes a snapshot of every registered window on the main thread and queues the writing. The job
// holds its own copy of the records, so windows may change or close before it runs. A pending
// delayed save is dropped, as this one covers it.
void AppDelegate::saveWindows()
{
    m_saveTimer.stop();
    WorkspaceWindowController *main = windowController();
    QList<WindowSession> windows;
    windows.reserve(m_windowControllers.size());
    for (WorkspaceWindowController *controller : std::as_const(m_windowControllers)) {
        WindowSession record;
        record.session = controller->session();
        record.frame = WindowSession::frameText(QRectF(controller->window()->geometry()));
        record.isMain = controller == main;
        windows.append(std::move(record));
    }
    // Counts the saves asked for, not those that have reached the disk.
    ++m_windowSaves;
    StoreSaver::of(SupportFiles::windowsPath()).save([windows] { return WindowStore::save(windows); });
}

// A running timer isn't restarted. Changes at 0, 400 and 900 ms lead to one save at 1000 ms;
// restarting would let steady changes put the save off for ever.
void AppDelegate::saveWindowsSoon()
{
    if (!m_saveTimer.isActive())
        m_saveTimer.start();
}

// Turns saved windows that were tabs of one group into a single window with several workspaces.
// For records A (group 1), B (no group) and C (group 1) the order is A, B and the result is A
// merged with C, then B.
QList<WindowSession> AppDelegate::mergingTabs(const QList<WindowSession> &windows)
{
    QList<qsizetype> order; // positions in `windows`: ungrouped records and each group's first record
    QMap<int, QList<WindowSession>> groups;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const std::optional<int> group = windows[i].tabGroup;
        // The test has to come before the append below, which creates the group's key; after it,
        // no group would ever get a place in the order.
        if (!group || !groups.contains(*group))
            order.append(i);
        if (group)
            groups[*group].append(windows[i]);
    }
    QList<WindowSession> result;
    for (const qsizetype i : std::as_const(order)) {
        const WindowSession &window = windows[i];
        if (!window.tabGroup) {
            result.append(window);
            continue;
        }
        const QList<WindowSession> &group = groups[*window.tabGroup];
        if (const std::optional<Session> session = mergedSession(group)) {
            WindowSession merged;
            merged.session = *session;
            // The group's first record gives the place and size, and the merged window is the main
            // one if any of its members was.
            merged.frame = group.first().frame;
            merged.isMain = std::any_of(group.cbegin(), group.cend(), [](const WindowSession &w) { return w.isMain; });
            result.append(std::move(merged));
        } else {
            // The group can't become one session, so its windows are kept one by one, without the
            // group number.
            for (WindowSession apart : group) {
                apart.tabGroup.reset();
                result.append(std::move(apart));
            }
        }
    }
    return result;
}

// Only one such alert is open at a time: a newer report closes the older one. open() returns at
// once, so the caller goes on while the alert is up.
void AppDelegate::reportConfigProblems(const QStringList &problems, bool writeFailed)
{
    if (m_problemsAlert)
        m_problemsAlert->close();
    auto *alert = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vennadel"),
                                  writeFailed ? tr("The settings couldn't be saved.")
                                              : tr("Some settings in the configuration file were ignored."),
                                  QMessageBox::NoButton, alertParent());
    alert->setInformativeText(problems.join(u'\n'));
    alert->addButton(tr("OK"), QMessageBox::AcceptRole);
    QPushButton *open = alert->addButton(tr("Open Configuration"), QMessageBox::ActionRole);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    // A window-modal alert needs a parent to block; without a workspace window it blocks the whole
    // application instead.
    alert->setWindowModality(alert->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    connect(alert, &QMessageBox::buttonClicked, this, [this, open](QAbstractButton *button) {
        if (button == open)
            openConfiguration();
    });
    m_problemsAlert = alert;
    alert->open();
}

QWidget *AppDelegate::alertParent() const
{
    WorkspaceWindowController *controller = windowController();
    return controller ? controller->window() : nullptr;
}

void AppDelegate::startBackgroundTasks()
{
    // Temporaries of copies killed with their process; finding them reads folders, so off the main thread.
    // And the temporaries of saves into the support folder cut short, and of copies into the folders that copies
    // were writing into when their process ended.
    const QStringList folders = abandonedCopyFolders();
    // The list is captured by value, so the worker shares nothing with the delegate and may
    // outlast it.
    Background::start([folders] {
        for (const QString &folder : folders)
            (void)CopyEngine::removeAbandoned(folder);
        (void)AtomicFile::removeAbandoned(NativePath::encode(SupportFiles::directory()));
        (void)UnfinishedCopies::removeLeftovers();
    });
    // The places (bookmarks, favourites, servers) are read ahead, so that the go-to popover has them when it opens.
    (void)PlacesProvider::instance()->load();

    // Taking the file manager's role over from the former product: decided off the main thread (it reads the
    // MIME lists), switched on the main thread.
    struct Role
    {
        bool canBeDefault = false;
        bool isDefault = false;
        bool takeOver = false;
    };
    // The first function runs on the worker and captures nothing; its answer comes back as one
    // Role value to the second, which may touch the delegate's members.
    Background::run(
        this,
        [] {
            QStringList handlers;
            if (const std::optional<QString> handler = DefaultFileViewer::folderHandler())
                handlers << *handler;
            Role role;
            role.canBeDefault = DefaultFileViewer::canBeDefault();
            role.isDefault = DefaultFileViewer::isDefault();
            role.takeOver = Migration::shouldTakeOverFileViewer(role.canBeDefault, handlers);
            return role;
        },
        [this](const Role &role) {
            // Both answers are kept, so the settings window can ask for them without reading the
            // desktop's lists again.
            m_canBeDefault = role.canBeDefault;
            m_isDefault = role.isDefault;
            if (role.takeOver)
                makeDefaultFileManager(true);
            else if (role.isDefault && m_bus)
                (void)m_bus->takeFileManagerName(true); // the user's choice: the name comes here
        });
}

QStringList AppDelegate::abandonedCopyFolders()
{
    return { Trash::homeTrash() + QStringLiteral("/files"), QDir::tempPath() };
}

// Needed whenever a window is added or the config changes, since each window's menu is built from
// the current config.
void AppDelegate::rebuildMenus()
{
    for (WorkspaceWindowController *controller : std::as_const(m_windowControllers))
        MainMenu::install(*this, *controller, m_config);
}

// Returns false when the command isn't an application command or can't run now, and the key
// handler beeps on that. The window given is the one the key was typed in; without it the active
// one is used.
bool AppDelegate::performApplicationCommand(Command command, WorkspaceWindowController *window)
{
    if (!validateApplicationCommand(command))
        return false;
    WorkspaceWindowController *target = window ? window : windowController();
    switch (command) {
    case Command::NewWindow: newWindow(); return true;
    case Command::Settings: showSettings(); return true;
    case Command::ReloadSettings: reloadConfiguration(); return true;
    case Command::Quit: requestQuit(); return true;
    case Command::Hide:
        for (WorkspaceWindowController *controller : std::as_const(m_windowControllers))
            controller->window()->showMinimized();
        return true;
    case Command::Minimize:
        if (target)
            target->window()->showMinimized();
        return target != nullptr;
    case Command::FullScreen:
        if (!target)
            return false;
        target->window()->isFullScreen() ? target->window()->showNormal() : target->window()->showFullScreen();
        return true;
    case Command::Connections: showConnections(); return true;
    default: return false;
    }
}

// Kept in step with the switch in performApplicationCommand(): a command missing here is refused
// before it gets there, and one listed only here falls to the default there.
bool AppDelegate::validateApplicationCommand(Command command) const
{
    switch (command) {
    case Command::NewWindow:
    case Command::Settings:
    case Command::ReloadSettings:
    case Command::Quit:
    case Command::Hide: return true;
    case Command::Minimize:
    case Command::FullScreen: return windowController() != nullptr;
    case Command::Connections: return true;
    // Hiding other applications does not exist here.
    default: return false;
    }
}

// Returns before the new settings are in force; applyLoaded() puts them in place once the file has
// been read.
void AppDelegate::applyConfiguration(bool reportingProblems)
{
    // Read off the main thread, after every change of the file asked for before.
    SettingsWriter::instance()->reload(
        this, [this, reportingProblems](const Storage::ConfigLoad &loaded) { applyLoaded(loaded, reportingProblems); });
}

// The single way for settings to take effect after launch, whether they come from a reload, the
// settings window or a hand edit. Open windows get the config before the menus are rebuilt from
// it.
void AppDelegate::applyLoaded(Storage::ConfigLoad loaded, bool reportingProblems)
{
    // Compared first, because takeConfig() replaces m_config and moves the loaded one away.
    const bool languageChanged = loaded.config.language != m_config.language;
    takeConfig(std::move(loaded.config));
    for (WorkspaceWindowController *controller : std::as_const(m_windowControllers))
        controller->applyConfig(m_config);
    if (m_settingsWindow)
        m_settingsWindow->update(m_config);
    if (m_configWatcher)
        m_configWatcher->setKnown(m_config);
    if (m_tourWindow)
        m_tourWindow->reload(m_config);
    if (languageChanged) {
        if (WorkspaceWindowController *controller = windowController())
            Toast::show(tr("The language changes the next time Vennadel starts."), {}, controller->window());
    }
    rebuildMenus();
    if (reportingProblems && !loaded.problems.isEmpty())
        reportConfigProblems(loaded.problems);
}

void AppDelegate::openConfiguration()
{
    // Made complete first (off the main thread), so that the editor shows every setting.
    SettingsWriter::instance()->reload(this, [](const Storage::ConfigLoad &) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(SupportFiles::configPath()));
    });
}

// The function given as then runs only after a successful write; a failure raises the alert
// instead and the old settings stay in force.
void AppDelegate::writeConfigChanges(const QJsonObject &changes, const VennadelConfig::BindingChanges &bindings,
                                     std::function<void()> then)
{
    // Read, changed and written off the main thread by the one writer of the settings file.
    QPointer<AppDelegate> self(this);
    SettingsWriter::instance()->change(
        changes,
        [self, then](const Result<void> &outcome) {
            // Has to come before then is called, since the functions passed in chooseTheme() and
            // changeSettings() hold a bare pointer to the delegate.
            if (!self)
                return;
            if (!outcome) {
                Error error = outcome.error();
                // An error without a path is given that of the settings file, so that the alert's
                // line can say which file it is about.
                if (error.path().isEmpty())
                    error = Error(error.code(), SupportFiles::configPath(), error.text());
                self->reportConfigProblems({ SupportFiles::problemLine(error) }, true);
                return;
            }
            if (then)
                then();
        },
        bindings);
}

// Anything but a string is ignored. The theme takes effect only after it is written, because
// applyConfiguration() reads it back from the file.
void AppDelegate::chooseTheme(const QVariant &name)
{
    if (name.typeId() != QMetaType::QString)
        return;
    writeConfigChanges(QJsonObject{ { QStringLiteral("theme"), name.toString() } }, {},
                       [this] { applyConfiguration(true); });
}

void AppDelegate::changeSettings(const QJsonObject &values, const VennadelConfig::BindingChanges &bindings)
{
    // Noted now, as the answer comes later. The restart is offered only after the write has
    // succeeded, so that the new process finds the new language in the file.
    const bool language = values.contains(QStringLiteral("language"));
    writeConfigChanges(values, bindings, [this, language] {
        applyConfiguration(false);
        if (language)
            offerRelaunchForLanguage(m_settingsWindow);
    });
}

void AppDelegate::showTour()
{
    if (!m_tourWindow) {
        // The tour window has no owner among the workspace windows and may outlive the delegate
        // for a moment, so each action checks the guarded pointer first.
        QPointer<AppDelegate> self(this);
        TourWindowController::Actions actions;
        actions.perform = [self](TileAction action) {
            if (WorkspaceWindowController *window = self ? self->windowController() : nullptr)
                window->perform(action);
        };
        actions.chooseTheme = [self](const QString &name) {
            if (self)
                self->chooseTheme(name);
        };
        actions.openSettings = [self] {
            if (self)
                self->showSettings();
        };
        // The servers page offers its button once there is a window to connect from.
        if (validateApplicationCommand(Command::Connections)) {
            actions.openConnections = [self] {
                if (self)
                    self->performApplicationCommand(Command::Connections);
            };
        }
        actions.installCommandLineTool = [self] {
            if (self)
                self->installCommandLineTool();
        };
        m_tourWindow = new TourWindowController(m_config, std::move(actions));
        // The window isn't a child of the delegate, so this connection deletes it along with the
        // delegate.
        connect(this, &QObject::destroyed, m_tourWindow.data(), &QObject::deleteLater);
    }
    WorkspaceWindowController *current = windowController();
    m_tourWindow->present(current ? current->window() : nullptr);
}

// The window, its services and the file watcher are made together on first use; later calls just
// bring the window to the front.
void AppDelegate::showSettings()
{
    if (!m_settingsWindow) {
        QPointer<AppDelegate> self(this);
        SettingsForm::Services services;
        services.openConfiguration = [self] {
            if (self)
                self->openConfiguration();
        };
        services.canBeDefaultFileManager = [self] { return self && self->canBeDefaultFileManager(); };
        services.isDefaultFileManager = [self] { return self && self->isDefaultFileManager(); };
        services.setDefaultFileManager = [self](bool on, QWidget *, std::function<void()> done) {
            if (self)
                self->setDefaultFileManager(on);
            if (done)
                done();
        };
        m_settingsWindow = new SettingsWindowController(
            m_config,
            [self](const QJsonObject &values, const VennadelConfig::BindingChanges &bindings) {
                if (self)
                    self->changeSettings(values, bindings);
            },
            std::move(services));
        connect(this, &QObject::destroyed, m_settingsWindow.data(), &QObject::deleteLater);
        // A hand edit of the file while the window is open shows in it (and everywhere else) at once.
        m_configWatcher = new ConfigFileWatcher(this);
        m_configWatcher->setKnown(m_config);
        // The same path as any other reload, but without an alert for problems, which a file saved
        // halfway through an edit could raise again and again.
        m_configWatcher->onChange = [self](Storage::ConfigLoad loaded) {
            if (self)
                self->applyLoaded(std::move(loaded), false);
        };
        // The window hands its last batch over when the application quits; it is written before the process ends.
        connect(qApp, &QCoreApplication::aboutToQuit, this, [] { SettingsWriter::instance()->flush(); });
    }
    m_settingsWindow->show();
    m_settingsWindow->raise();
    m_settingsWindow->activateWindow();
}

void AppDelegate::shutDownTransfers()
{
    for (WorkspaceWindowController *controller : std::as_const(m_windowControllers)) {
        if (TransferQueue *queue = controller->transfers())
            queue->shutdown();
    }
}

// Reaches the delegate again as a Quit event in eventFilter(), where the windows are saved before
// they close.
void AppDelegate::quitNow()
{
    QCoreApplication::quit();
}

// Quits at once when no window has transfers queued; otherwise it asks. The question doesn't block
// this function, so callers such as windowMayClose() return before the user has answered.
void AppDelegate::requestQuit()
{
    // Guarded, because a window and its queue can go away while the question is open.
    QList<QPointer<TransferQueue>> busy;
    for (WorkspaceWindowController *controller : std::as_const(m_windowControllers)) {
        if (TransferQueue *queue = controller->transfers(); queue && !queue->isEmpty())
            busy.append(queue);
    }
    if (busy.isEmpty())
        return quitNow();
    // A second request brings the open question to the front instead of stacking another.
    if (m_quitQuestion)
        return m_quitQuestion->raise();
    auto *alert = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vennadel"),
                                  tr("Copies or moves are still in progress."), QMessageBox::NoButton, alertParent());
    alert->setInformativeText(tr("Quitting cancels them. Items already copied stay, the item being copied is removed."));
    QPushButton *quit = alert->addButton(tr("Quit"), QMessageBox::DestructiveRole);
    QPushButton *keepOn = alert->addButton(tr("Continue"), QMessageBox::RejectRole);
    // Enter keeps the copies going; cancelling them takes a deliberate choice.
    alert->setDefaultButton(keepOn);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::ApplicationModal);
    QPointer<AppDelegate> self(this);
    connect(alert, &QMessageBox::buttonClicked, this, [self, quit, busy](QAbstractButton *button) {
        if (!self)
            return;
        if (button != quit) {
            self->m_relaunchesOnQuit = false; // a requested restart goes with the quit
            return;
        }
        // The application ends once every busy queue has emptied.
        auto countdown = std::make_shared<int>(int(busy.size()));
        // With two busy queues the count starts at 2, the first to finish makes it 1 and the
        // second 0, which quits. Because it starts at the full number, a queue that finishes at
        // once can't end the application early. A queue that is gone counts as finished, or zero
        // would never be reached.
        for (const QPointer<TransferQueue> &queue : busy) {
            const auto done = [self, countdown] {
                if (--*countdown == 0 && self)
                    self->quitNow();
            };
            if (queue)
                queue->cancelAll(done);
            else
                done();
        }
    });
    m_quitQuestion = alert;
    alert->open();
}

void AppDelegate::showConnections()
{
    if (!m_connectionsWindow) {
        QPointer<AppDelegate> self(this);
        m_connectionsWindow = new ConnectionsWindow([self](const QString &folder) {
            if (!self)
                return;
            // The folder opens in whichever workspace window is current when it is chosen, not the
            // one that was active when this window opened.
            if (WorkspaceWindowController *controller = self->windowController())
                controller->openInActivePanel(folder);
        });
        connect(this, &QObject::destroyed, m_connectionsWindow.data(), &QObject::deleteLater);
    }
    m_connectionsWindow->show();
    m_connectionsWindow->raise();
    m_connectionsWindow->activateWindow();
}

void AppDelegate::showAbout()
{
    if (!m_aboutWindow) {
        m_aboutWindow = new AboutWindowController;
        // Closing only hides the window, so the next call shows the same one again. It has no
        // parent, and the connection below deletes it with the delegate.
        m_aboutWindow->setAttribute(Qt::WA_DeleteOnClose, false);
        connect(this, &QObject::destroyed, m_aboutWindow.data(), &QObject::deleteLater);
    }
    m_aboutWindow->show();
    m_aboutWindow->raise();
    m_aboutWindow->activateWindow();
}

void AppDelegate::installCommandLineTool()
{
    // The link is made off the main thread; the alert tells how it went. The binary's path is found here first,
    // so that the work only reads what Qt keeps of it.
    (void)QCoreApplication::applicationFilePath();
    Background::run(
        this, [] { return CommandLineTool::install(CommandLineTool::installedBinary(), CommandLineTool::linkPath()); },
        [this](const CommandLineTool::Outcome &outcome) { showCommandLineToolOutcome(outcome); });
}

void AppDelegate::showCommandLineToolOutcome(const CommandLineTool::Outcome &outcome)
{
    auto *alert = new QMessageBox(outcome.installed ? QMessageBox::Information : QMessageBox::Warning,
                                  QStringLiteral("Vennadel"), outcome.message, QMessageBox::Ok, alertParent());
    alert->setObjectName(QStringLiteral("commandLineToolAlert"));
    alert->setInformativeText(outcome.detail);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(alert->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    alert->open();
}

void AppDelegate::reportBug()
{
    FeedbackLinks::open(FeedbackLinks::Kind::Bug);
}

void AppDelegate::suggestFeature()
{
    FeedbackLinks::open(FeedbackLinks::Kind::Feature);
}

// Changes the desktop's lists on a worker, then settles the bus name on the main thread and
// reports through done, which may be empty.
void AppDelegate::makeDefaultFileManager(bool on, std::function<void(const Result<void> &)> done)
{
    // The desktop's lists and the service file are read and written off the main thread; the bus name is taken
    // or given back here once they are.
    struct Outcome
    {
        Result<void> set;
        bool isDefault = false;
    };
    const QString running = QCoreApplication::applicationFilePath();
    Background::run(
        this,
        [on, running] {
            const QString binary = CommandLineTool::installedBinary().value_or(running);
            Outcome outcome { DefaultFileViewer::set(on, binary), false };
            // Asked again after the change, so m_isDefault holds what the desktop now says even
            // when setting it failed.
            outcome.isDefault = DefaultFileViewer::isDefault();
            return outcome;
        },
        [this, on, done = std::move(done)](const Outcome &outcome) {
            m_isDefault = outcome.isDefault;
            Result<void> result = outcome.set;
            // The bus name is touched only if the lists were changed. When another file manager
            // won't give the name up, the result is an error although Vennadel is now the default,
            // so m_isDefault and the result can differ.
            if (result && m_bus && on && !m_bus->takeFileManagerName(true)) {
                result = Error(Error::Refused, {},
                               tr("Folders open in Vennadel now, but the running file manager keeps the desktop's "
                                  "requests to show items until it ends."));
            } else if (result && m_bus && !on) {
                (void)m_bus->takeFileManagerName(false);
            }
            if (done)
                done(result);
        });
}

// Success is silent. An alert also appears when the role was taken but the bus name was refused,
// with the text that explains it.
void AppDelegate::setDefaultFileManager(bool on)
{
    makeDefaultFileManager(on, [this](const Result<void> &done) {
        if (done)
            return;
        auto *alert = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vennadel"), done.error().text(),
                                      QMessageBox::Ok, alertParent());
        alert->setAttribute(Qt::WA_DeleteOnClose);
        alert->setWindowModality(alert->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
        alert->open();
    });
}

void AppDelegate::offerRelaunchForLanguage(QWidget *settingsWindow)
{
    // The write is asynchronous, so the settings window may be gone by now; then no restart is
    // offered.
    if (!settingsWindow)
        return;
    auto *sheet = new QMessageBox(QMessageBox::Question, QStringLiteral("Vennadel"),
                                  tr("Restart Vennadel in the new language?"), QMessageBox::NoButton, settingsWindow);
    sheet->setInformativeText(tr("The windows and tiles open again as they are now."));
    QPushButton *now = sheet->addButton(tr("Restart Now"), QMessageBox::AcceptRole);
    sheet->addButton(tr("Later"), QMessageBox::RejectRole);
    sheet->setDefaultButton(now);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    QPointer<AppDelegate> self(this);
    connect(sheet, &QMessageBox::buttonClicked, this, [self, now](QAbstractButton *button) {
        if (!self || button != now)
            return;
        // Only a wish: the restart happens in aboutToQuit if the quit goes through. requestQuit()
        // may first ask about running copies, and choosing to continue them clears the flag, so
        // that a later quit doesn't restart.
        self->m_relaunchesOnQuit = true;
        self->requestQuit();
    });
    m_relaunchQuestion = sheet;
    sheet->open();
}
