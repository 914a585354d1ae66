#include "AppDelegate.h"

#include "Config/Storage.h"
#include "Sessions/WindowStore.h"
#include "Workspace/WorkspaceWindowController.h"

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
constexpr int maxWorkspaces = 9;

// The sessions of one tab group's windows as one session, or nothing when they hold no workspace with tiles or
// more than nine.
std::optional<Session> mergedSession(const QList<WindowSession> &group)
{
    QList<std::pair<WorkspaceState, bool>> states;
    for (const WindowSession &window : group) {
        const int current = window.session.workspace.value_or(1);
        QMap<int, WorkspaceState> workspaces = window.session.otherWorkspaces.value_or(QMap<int, WorkspaceState>());
        workspaces.insert(current, WorkspaceState{ window.session.workspaceName, window.session.layout,
                                                   window.session.tiles });
        for (auto it = workspaces.cbegin(); it != workspaces.cend(); ++it) {
            if (!it->tiles.isEmpty())
                states.append({ *it, it.key() == current && window.isMain });
        }
    }
    if (states.isEmpty() || states.size() > maxWorkspaces)
        return std::nullopt;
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
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(saveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &AppDelegate::saveWindows);
    // Quitting (the quit command, SIGTERM, SIGINT) closes every window before the event loop ends: see
    // eventFilter(). Should the loop end otherwise, the windows are saved as it ends; the last window closed by
    // the user has already saved itself.
    qApp->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!m_windowControllers.isEmpty())
            saveWindows();
    });
    // Logging out: the session manager may end the process without a quit.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] {
        if (!m_windowControllers.isEmpty())
            saveWindows();
    });
}

AppDelegate::~AppDelegate()
{
    qDeleteAll(m_windowControllers);
}

bool AppDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // The application's quit request closes the windows one by one: save them all first, and not again as each
    // closes, so that the next start brings every one back.
    if (watched == qApp && event->type() == QEvent::Quit && !m_windowControllers.isEmpty()) {
        saveWindows();
        m_quitting = true;
        QTimer::singleShot(0, this, [this] { m_quitting = false; }); // the quit was refused by a window
    }
    return QObject::eventFilter(watched, event);
}

void AppDelegate::finishLaunching()
{
    Storage::ConfigLoad loaded = Storage::loadConfig();
    m_config = std::move(loaded.config);
    openWorkspace(loaded.problems);
}

WorkspaceWindowController *AppDelegate::windowController() const
{
    for (WorkspaceWindowController *controller : m_windowControllers) {
        if (controller->window()->isActiveWindow())
            return controller;
    }
    return m_windowControllers.isEmpty() ? nullptr : m_windowControllers.first();
}

void AppDelegate::show(const QStringList &paths)
{
    for (const QString &path : paths)
        m_pendingItems.append({ path, false });
    if (windowController()) {
        const QList<PendingItem> items = std::exchange(m_pendingItems, {});
        for (const PendingItem &item : items)
            showIn(windowController(), item);
        activate();
    }
}

void AppDelegate::showItems(const QStringList &paths)
{
    for (const QString &path : paths)
        m_pendingItems.append({ path, true });
    show({});
}

void AppDelegate::showIn(WorkspaceWindowController *controller, const PendingItem &item)
{
    if (item.selects)
        controller->showItem(item.path);
    else
        controller->show(item.path);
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

void AppDelegate::newWindow()
{
    openWindow()->window()->show();
}

void AppDelegate::openWorkspace(const QStringList &problems)
{
    WorkspaceWindowController *front = restoreWindows();
    front->window()->show();
    front->window()->raise();
    front->window()->activateWindow();
    const QList<PendingItem> items = std::exchange(m_pendingItems, {});
    for (const PendingItem &item : items)
        showIn(front, item);
    if (!problems.isEmpty())
        reportConfigProblems(problems);
}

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
        if (record.frame) {
            if (const std::optional<QRectF> frame = WindowSession::frameRect(*record.frame))
                controller->window()->setGeometry(frame->toRect());
        }
        add(controller);
        restored.append({ controller, record.isMain });
    }
    for (const auto &[controller, isMain] : restored)
        controller->window()->show();
    for (auto it = restored.crbegin(); it != restored.crend(); ++it) {
        if (it->second)
            return it->first;
    }
    return restored.last().first;
}

WorkspaceWindowController *AppDelegate::openWindow(const Session &session)
{
    auto *controller = new WorkspaceWindowController(m_config, session);
    add(controller);
    saveWindowsSoon();
    return controller;
}

void AppDelegate::add(WorkspaceWindowController *controller)
{
    m_windowControllers.append(controller);
    QPointer<WorkspaceWindowController> guarded(controller);
    connect(controller, &WorkspaceWindowController::closed, this, [this, guarded] {
        if (guarded)
            windowClosed(guarded);
    });
    connect(controller, &WorkspaceWindowController::sessionChanged, this, &AppDelegate::saveWindowsSoon);
}

void AppDelegate::windowClosed(WorkspaceWindowController *controller)
{
    // The last window is saved while it is still registered, so that the next start brings it back; any other
    // is saved after its removal, so that the file no longer lists it.
    const bool last = m_windowControllers.size() == 1;
    if (last && !m_quitting)
        saveWindows();
    m_windowControllers.removeAll(controller);
    if (!last && !m_quitting)
        saveWindows();
    controller->deleteLater();
}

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
    ++m_windowSaves;
    if (const Result<void> saved = WindowStore::save(windows); !saved)
        qWarning().noquote() << "Vennadel: failed to save the windows:" << saved.error().text();
}

void AppDelegate::saveWindowsSoon()
{
    if (!m_saveTimer.isActive())
        m_saveTimer.start();
}

QList<WindowSession> AppDelegate::mergingTabs(const QList<WindowSession> &windows)
{
    QList<qsizetype> order; // positions in `windows`: ungrouped records and each group's first record
    QMap<int, QList<WindowSession>> groups;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const std::optional<int> group = windows[i].tabGroup;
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
            merged.frame = group.first().frame;
            merged.isMain = std::any_of(group.cbegin(), group.cend(), [](const WindowSession &w) { return w.isMain; });
            result.append(std::move(merged));
        } else {
            for (WindowSession apart : group) {
                apart.tabGroup.reset();
                result.append(std::move(apart));
            }
        }
    }
    return result;
}

void AppDelegate::reportConfigProblems(const QStringList &problems)
{
    if (m_problemsAlert)
        m_problemsAlert->close();
    auto *alert = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vennadel"),
                                  tr("Some settings in the configuration file were ignored."), QMessageBox::NoButton,
                                  windowController() ? windowController()->window() : nullptr);
    alert->setInformativeText(problems.join(u'\n'));
    alert->addButton(tr("OK"), QMessageBox::AcceptRole);
    QPushButton *open = alert->addButton(tr("Open Configuration"), QMessageBox::ActionRole);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::ApplicationModal);
    connect(alert, &QMessageBox::buttonClicked, this, [open](QAbstractButton *button) {
        if (button != open)
            return;
        Storage::loadConfig(); // makes sure the file exists and holds every setting
        QDesktopServices::openUrl(QUrl::fromLocalFile(SupportFiles::configPath()));
    });
    m_problemsAlert = alert;
    alert->open();
}
