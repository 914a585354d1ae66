/*
 * Runs one workspace window: it builds the QMainWindow with its tab bar, tiling view and toolbar
 * and ties them together through callbacks. The shown tiles are kept by id in m_tiles and their
 * arrangement in m_layout; a change goes into these first and is then drawn by
 * TilingView::apply(). Much of the public interface hands on to helpers such as m_actions,
 * m_workspaces, m_relations and m_keys. Construction needs buildContent(), then applyConfig(),
 * then the session. Closing passes through eventFilter() and mayClose() to closeEverything().
 */
#include "WorkspaceWindowController.h"

#include "AddressBar.h"
#include "TilingView.h"
#include "UndoStack.h"
#include "UserCommandRunner.h"
#include "WindowPaths.h"
#include "WindowPlaces.h"
#include "WorkspaceTabBar.h"
#include "WorkspaceToolbar.h"

#include "Config/Storage.h"
#include "Navigation/MountedVolumes.h"
#include "Operations/TransferQueue.h"
#include "Panel/FilePanelTile.h"
#include "Support/FileProbe.h"
#include "Support/SettingsWriter.h"
#include "Support/Toast.h"
#include "Terminal/TerminalTile.h"
#include "Transfers/TransfersIndicator.h"
#include "Transfers/TransfersPresenter.h"
#include "Viewer/ViewerTile.h"
#include "Viewer/ViewerWindowController.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMetaMethod>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

// `directory` counts only when `session` restores nothing: it is then the folder of the first
// panel, with the home folder in its place when it is empty. The undo stack is given the transfer
// queue's pointer, so the queue has to be constructed before it.
WorkspaceWindowController::WorkspaceWindowController(const VennadelConfig &config, const Session &session,
                                                     QObject *parent, const QString &directory)
    : QObject(parent)
    , m_config(config)
    , m_window(std::make_unique<QMainWindow>())
    , m_transfers(std::make_unique<TransferQueue>())
    , m_undo(new UndoStack(m_transfers.get(), this))
    , m_runner(new UserCommandRunner(this))
{
    // The volume list is read in the background from the first window on, so that it is there when asked for.
    MountedVolumes::instance();
    m_window->setWindowTitle(QStringLiteral("Vennadel"));
    m_window->setObjectName(QStringLiteral("ZalboMainWindow"));
    m_window->setMinimumSize(480, 320);
    m_window->resize(1280, 800);
    // Centres on the screen's available area, which leaves out space reserved by the desktop. For
    // an area of 1920 x 1040 at the origin, the window's top left comes to (320, 120).
    if (const QScreen *screen = m_window->screen()) {
        QRect frame(QPoint(), QSize(1280, 800));
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
    m_sessionNotice.setSingleShot(true);
    m_sessionNotice.setInterval(1000);
    connect(&m_sessionNotice, &QTimer::timeout, this, &WorkspaceWindowController::sessionChanged);

    // buildContent() goes first because applyConfig() writes to the widgets it makes. The session
    // follows both, so that its tiles are made with gaps, style and keymaps in place.
    buildContent();
    applyConfig(config);

    if (!m_sessions.restore(session))
        openTile(TileState::filePanel(
                     TileFactory::existingDirectory(directory.isEmpty() ? WindowPaths::homeFolder() : directory)),
                 TileID::make(), true);
    updateTitle();
    // The application's filter sees events for every widget and the window's filter those of the
    // window, so one event for the window can reach eventFilter() twice.
    qApp->installEventFilter(this);
    m_window->installEventFilter(this);
}

WorkspaceWindowController::~WorkspaceWindowController()
{
    qApp->removeEventFilter(this);
    // Does nothing when the window's close event has already run it.
    closeEverything();
    // The tiles go first, while the window they might still ask is whole.
    QList<Tile *> built = m_tiles.values();
    for (const LiveWorkspace &workspace : std::as_const(m_stashedWorkspaces))
        built.append(workspace.tiles.values());
    // The containers are emptied before the tiles are deleted, so a call back from a tile's
    // destructor finds no pointer to a tile that is going or gone.
    m_tiles.clear();
    m_stashedWorkspaces.clear();
    m_focusHistory.clear();
    m_layout = TileLayout();
    qDeleteAll(built);
    m_window.reset();
}

void WorkspaceWindowController::buildContent()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("workspaceContent"));
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    m_tabBar = new WorkspaceTabBar(content);
    stack->addWidget(m_tabBar);
    m_tilingView = new TilingView(content);
    // The stretch of 1 gives the tiling view the height that the tab bar does not take.
    stack->addWidget(m_tilingView, 1);
    m_window->setCentralWidget(content);

    m_toolbar = new WorkspaceToolbar(m_config, m_window.get());
    m_toolbar->setObjectName(QStringLiteral("ZalboToolbar"));
    m_window->addToolBar(Qt::TopToolBarArea, m_toolbar);
    // The window's transfers at the toolbar's right end: the first job's progress, and its list on a click.
    m_transfersIndicator = new TransfersIndicator(m_toolbar);
    m_transfersIndicator->setObjectName(QStringLiteral("transfersIndicator"));
    m_toolbar->setTrailingWidget(m_transfersIndicator);
    m_transfersPresenter = new TransfersPresenter(m_transfers.get(), m_transfersIndicator, this);
    m_transfersPresenter->install();

    // A plain child of the tiling view and not part of a layout, so updateHint() has to place it.
    m_emptyHint = new QLabel(m_tilingView);
    m_emptyHint->setObjectName(QStringLiteral("emptyHint"));
    m_emptyHint->setAlignment(Qt::AlignCenter);
    m_emptyHint->setWordWrap(true);
    m_emptyHint->setForegroundRole(QPalette::PlaceholderText);
    m_emptyHint->hide();

    // The hidden parent that removeTile() hands to TilingView::take() for a tile leaving the view.
    m_stash = new QWidget(m_window.get());
    m_stash->setObjectName(QStringLiteral("hiddenWorkspaces"));
    m_stash->hide();

    // The callbacks hold a QPointer rather than `this`, so one that is called after the controller
    // is gone does nothing or answers false.
    QPointer<WorkspaceWindowController> self(this);
    m_transfersIndicator->onResize = [self] {
        if (self)
            self->m_toolbar->trailingWidgetResized();
    };
    m_tilingView->onBoundsChanged = [self] {
        if (!self)
            return;
        self->m_tilingView->apply(self->m_layout, false);
        self->updateHint();
    };
    m_tilingView->onResize = [self](const QList<bool> &path, double ratio) {
        if (!self)
            return;
        // While a divider is dragged, the ratio is stored and drawn at once without animation. The
        // session notice waits for onResizeEnded, so a drag does not set it off at each step.
        self->m_layout.setRatio(ratio, path);
        self->m_tilingView->apply(self->m_layout, false);
        self->updateHint();
    };
    m_tilingView->onResizeEnded = [self] {
        if (self)
            self->layoutDidChange();
    };
    m_tilingView->onClose = [self](const TileID &id) {
        if (self)
            self->closeTile(id);
    };
    m_tabBar->onSelect = [self](int number) {
        if (self)
            self->switchToWorkspace(number);
    };
    m_tabBar->onNew = [self] {
        if (!self)
            return;
        // "New" means switching to the first empty workspace; when none is left there is just a
        // beep.
        if (const std::optional<int> number = self->firstEmptyWorkspace())
            self->switchToWorkspace(*number);
        else
            QApplication::beep();
    };
    m_tabBar->onRename = [self](int number) {
        if (!self)
            return;
        // renameWorkspace() takes no number, so the tab's workspace is brought up first.
        // onMoveToWindow does the same for detachWorkspace(), while onClose can pass its number
        // on.
        self->switchToWorkspace(number);
        self->renameWorkspace();
    };
    m_tabBar->onMoveToWindow = [self](int number) {
        if (!self)
            return;
        self->switchToWorkspace(number);
        self->detachWorkspace();
    };
    m_tabBar->onClose = [self](int number) {
        if (self)
            self->closeWorkspace(number);
    };

    m_toolbar->onAction = [self](TileAction action) {
        if (self)
            self->perform(action);
    };
    m_toolbar->onCommand = [self](Command command) {
        if (!self)
            return;
        // The command goes straight to the target panel. The beep stands for both failures: no
        // such panel, or a panel whose perform() returned false.
        if (FilePanelTile *panel = self->targetPanel(); panel && panel->perform(command))
            return;
        QApplication::beep();
    };
    m_toolbar->onGoTo = [self](QWidget *anchor) {
        if (self)
            self->showGoTo(anchor);
    };
    m_toolbar->onFolderHistory = [self](QWidget *anchor) {
        if (self)
            self->showFolderHistory(anchor);
    };
    m_toolbar->onTool = [self](const ToolbarTool &tool) {
        if (self)
            self->open(tool);
    };
    m_toolbar->isEnabled = [self](const QString &identifier) {
        return self && self->toolbarItemEnabled(identifier);
    };
    AddressBar *address = m_toolbar->address();
    address->setHome(WindowPaths::homeFolder());
    address->onOpen = [self](const QString &path) {
        if (!self)
            return false;
        // False tells the address bar that the path was not opened. On success the keyboard moves
        // from the address field to the panel.
        FilePanelTile *panel = self->targetPanel();
        if (!panel || !panel->open(path))
            return false;
        self->setFocus(panel->id(), true);
        return true;
    };
    address->onFocusActiveTile = [self] {
        if (self)
            self->focusActiveTile();
    };
    connect(this, &WorkspaceWindowController::addressChanged, address, &AddressBar::showAddress);

    m_runner->onMessage = [self](const QString &message, const QString &detail) {
        if (self)
            self->toast(message, detail);
    };

    m_tilingView->onToggleMaximize = [self](const TileID &id) {
        if (!self || !self->m_tiles.contains(id))
            return;
        // perform() is given no tile, so the tile that asked is made the focused one first. An id
        // no longer in m_tiles is ignored above.
        if (self->m_layout.focused != id)
            self->setFocus(id, true);
        self->perform(TileAction::ToggleFullscreen);
    };

    // Lay the content out now, so that the first tiles are split by the window's real shape.
    m_window->layout()->activate();
    stack->activate();
}

// Sessions

Session WorkspaceWindowController::session() const
{
    return m_sessions.session();
}

// Tiles

Tile *WorkspaceWindowController::openTile(const TileState &state, const TileID &id, bool insert)
{
    // The tile is registered in m_tiles before setFocus() is called, since that ignores an id it
    // cannot find there. With `insert` false the tile is made and added to the view, while its
    // place in the layout, the focus and the session notice are left to the caller.
    Tile *tile = m_factory.make(state, id);
    m_tiles.insert(id, tile);
    m_tilingView->add(tile);
    if (insert) {
        m_layout.insert(id, m_tilingView->rect(), m_config.gaps);
        setFocus(id, true);
        layoutDidChange();
    }
    return tile;
}

// Takes the tile out of the window without closing it; the caller then owns what to do with it,
// and closeTile() passes it to discard(). An unknown id gives nullptr and changes nothing. The id
// comes by value because a reference could point into m_focusHistory or m_layout.focused, both of
// which change here.
Tile *WorkspaceWindowController::removeTile(TileID id)
{
    Tile *tile = m_tiles.take(id);
    if (!tile)
        return nullptr;
    // Noted before the tile leaves the view, because a widget that is hidden or given another
    // parent loses the keyboard focus.
    QWidget *keyboard = QApplication::focusWidget();
    const bool hadKeyboard = keyboard && (keyboard == tile || tile->isAncestorOf(keyboard));
    m_tilingView->take(id, m_stash);
    m_focusHistory.removeAll(id);
    m_layout.remove(id);
    // Walks from the newest entry back and takes the first whose tile is still here. With a
    // history of A, B, C, removing C makes B the focused tile. If none qualifies, the focus stays
    // as m_layout.remove() left it.
    for (qsizetype i = m_focusHistory.size(); i-- > 0;) {
        if (m_tiles.contains(m_focusHistory[i])) {
            m_layout.focused = m_focusHistory[i];
            break;
        }
    }
    m_tilingView->apply(m_layout, true);
    updateHint();
    if (Tile *focused = m_layout.focused ? m_tiles.value(*m_layout.focused) : nullptr)
        focused->focus();
    else if (hadKeyboard)
        focusActiveTile(); // the last tile went: the keyboard stays with the window's keys, not the address field
    layoutDidChange();
    return tile;
}

// Accepts null, so closeTile() with an unknown id does nothing. Deletion is deferred because the
// request may come from the tile's own event handling; hiding takes it off the screen at once.
void WorkspaceWindowController::discard(Tile *tile)
{
    if (!tile)
        return;
    tile->close();
    tile->hide();
    tile->deleteLater();
}

void WorkspaceWindowController::setFocus(const TileID &id, bool moveKeyboardFocus)
{
    Tile *tile = m_tiles.value(id);
    if (!tile)
        return;
    m_layout.focused = id;
    // Removing the id before appending it keeps each tile in the history once, the latest at the
    // end: A, B, C becomes B, C, A when A gets the focus. removeTile() depends on this order.
    m_focusHistory.removeAll(id);
    m_focusHistory.append(id);
    updateAddress();
    m_tilingView->apply(m_layout, false);
    updateHint();
    m_toolbar->updateEnabled();
    // Without `moveKeyboardFocus` the tile becomes the active one in layout and toolbar, but the
    // keyboard stays where it is.
    if (moveKeyboardFocus)
        tile->focus();
}

void WorkspaceWindowController::focusActiveTile()
{
    if (Tile *tile = m_layout.focused ? m_tiles.value(*m_layout.focused) : nullptr)
        tile->focus();
    else
        m_tilingView->setFocus(Qt::OtherFocusReason); // an empty workspace: the window's keys, the hint's among them
}

QList<Tile *> WorkspaceWindowController::tiles() const
{
    QList<Tile *> result;
    // Covers the tiles in the current layout, in the layout's order. Hidden workspaces are not
    // included, and an id without a built tile is passed over.
    for (const TileID &id : m_layout.tiles())
        if (Tile *tile = m_tiles.value(id))
            result.append(tile);
    return result;
}

QString WorkspaceWindowController::focusedDirectory() const
{
    if (Tile *tile = m_layout.focused ? m_tiles.value(*m_layout.focused) : nullptr)
        return tile->directory();
    return WindowPaths::homeFolder();
}

void WorkspaceWindowController::layoutDidChange()
{
    updateTitle();
    // A running timer is not started again, so the notice comes one second after the first change
    // of a burst and steady changes cannot put it off. Changes at 0, 300 and 900 ms lead to one
    // sessionChanged at about 1000 ms.
    if (!m_sessionNotice.isActive())
        m_sessionNotice.start();
}

void WorkspaceWindowController::refreshLayout(bool animated)
{
    m_tilingView->apply(m_layout, animated);
    updateHint();
    layoutDidChange();
}

void WorkspaceWindowController::updateHint()
{
    const bool empty = !m_layout.root;
    // Placed by hand 24 pixels inside the view: a view of 1280 x 700 gives the hint 1232 x 652. It
    // has to be called again whenever the view's size or the layout's root may have changed.
    m_emptyHint->setGeometry(m_tilingView->rect().adjusted(24, 24, -24, -24));
    m_emptyHint->setVisible(empty);
    if (empty)
        m_emptyHint->raise();
}

void WorkspaceWindowController::updateTitle()
{
    // A workspace's own name goes before the focused folder's. The tab bar is refreshed on each
    // call, even when the title stays the same.
    const std::optional<QString> name = workspaceName(m_currentWorkspace);
    const QString title = name ? *name : WindowPaths::displayName(focusedDirectory());
    if (m_window->windowTitle() != title)
        m_window->setWindowTitle(title);
    updateWorkspaceBar();
}

void WorkspaceWindowController::updateAddress()
{
    FilePanelTile *panel = targetPanel();
    if (!panel)
        return;
    // Home is shortened to "~". With a home of "/home/u", "/home/u/docs" becomes "~/docs", while
    // "/home/u2" stays whole because the prefix is tested with its slash. The full directory goes
    // along in the signal. Without a target panel nothing is emitted and the last address stays.
    QString text = panel->address();
    const QString home = WindowPaths::homeFolder();
    if (text == home)
        text = QStringLiteral("~");
    else if (text.startsWith(home + u'/'))
        text = u'~' + text.mid(home.size());
    Q_EMIT addressChanged(text, panel->directory());
}

void WorkspaceWindowController::updateWorkspaceBar()
{
    QList<int> numbers = occupiedWorkspaces();
    // The current workspace gets a tab even while it is empty: with 1 and 3 occupied and 2
    // current, the tabs are 1, 2, 3. It is appended at the end, hence the sort.
    if (!numbers.contains(m_currentWorkspace))
        numbers.append(m_currentWorkspace);
    std::sort(numbers.begin(), numbers.end());
    QList<WorkspaceTabBar::Tab> tabs;
    for (const int number : std::as_const(numbers))
        tabs.append({ number, workspaceName(number).value_or(workspaceFolderName(number)),
                      number == m_currentWorkspace });
    m_tabBar->setTabs(tabs, firstEmptyWorkspace().has_value());
    m_toolbar->updateEnabled();
    Q_EMIT workspacesChanged();
}

bool WorkspaceWindowController::toolbarItemEnabled(const QString &identifier) const
{
    // With a sheet open, every item is disabled. Otherwise a row with a tile action is decided by
    // validate(), and the other items need a target panel.
    if (hasSheet())
        return false;
    const WorkspaceToolbar::ButtonInfo *info = WorkspaceToolbar::buttonInfo(identifier);
    if (!info)
        return targetPanel() != nullptr; // a tool opens the target panel's folder or selection
    if (info->action)
        return validate(*info->action);
    switch (info->button) {
    // Viewers come later.
    case WorkspaceToolbar::Button::Viewer:
        return false;
    default:
        return targetPanel() != nullptr;
    }
}

void WorkspaceWindowController::toast(const QString &message, const QString &detail, Toast::Kind kind)
{
    Toast::show(message, detail, m_window.get(), 5.0, kind);
}

std::optional<KeyStroke> WorkspaceWindowController::keyStroke(TileAction action) const
{
    return m_config.keyStroke(action);
}

QString WorkspaceWindowController::keyCaption(TileAction action) const
{
    const std::optional<KeyStroke> stroke = keyStroke(action);
    // An action without a key is shown by its raw name, so the text that uses it, such as the
    // empty hint, is never left with a gap.
    return stroke ? stroke->caption() : action.rawValue();
}

// Outside requests

void WorkspaceWindowController::show(const QString &path)
{
    const std::optional<FileProbe::Answer> answer = FileProbe::probe(path);
    // A path that is missing, or for which the probe has no answer, is treated as an item, so its
    // parent folder is shown.
    const bool folder = answer && answer->exists && answer->isFolder;
    if (!folder) {
        showItem(path);
        return;
    }
    showFolder(path);
}

void WorkspaceWindowController::showFolder(const QString &path)
{
    // Recorded as folder and item, with the item left empty here; showItem() fills in both.
    m_shownFolders.append({ path, {} });
    const QString clean = WindowPaths::standardized(path);
    FilePanelTile *shown = nullptr;
    for (Tile *tile : tiles()) {
        auto *panel = qobject_cast<FilePanelTile *>(tile);
        // A panel is reused only if its address is simply its directory; one whose address differs
        // is passed over even if the directory matches. Both paths are standardised, so different
        // spellings of a folder still match. The first match in layout order is taken.
        if (panel && panel->address() == panel->directory()
            && WindowPaths::standardized(panel->directory()) == clean) {
            shown = panel;
            break;
        }
    }
    if (shown)
        setFocus(shown->id(), true);
    else
        openTile(TileState::filePanel(clean), TileID::make(), true);
    m_window->raise();
    m_window->activateWindow();
}

void WorkspaceWindowController::showItem(const QString &path)
{
    const QString clean = WindowPaths::standardized(path);
    // The root has no parent folder to be listed in, so it goes to show() instead.
    if (clean == u"/") {
        show(clean);
        return;
    }
    const QString folder = WindowPaths::parentFolder(clean);
    m_shownFolders.append({ folder, path });
    FilePanelTile *shown = nullptr;
    for (Tile *tile : tiles()) {
        auto *panel = qobject_cast<FilePanelTile *>(tile);
        if (panel && panel->address() == panel->directory()
            && WindowPaths::standardized(panel->directory()) == folder) {
            shown = panel;
            break;
        }
    }
    // Either way the panel ends up focused, as openTile() does that for a new one. For "/a/b.txt"
    // the panel shows "/a" and is then loaded with "b.txt".
    if (shown)
        setFocus(shown->id(), true);
    else
        shown = qobject_cast<FilePanelTile *>(openTile(TileState::filePanel(folder), TileID::make(), true));
    // The panel already shows the folder: one listing with the item under the cursor, no second history entry.
    if (shown && WindowPaths::standardized(shown->directory()) == folder)
        shown->load(WindowPaths::lastComponent(clean));
    m_window->raise();
    m_window->activateWindow();
}

void WorkspaceWindowController::openInActivePanel(const QString &folder)
{
    FilePanelTile *panel = targetPanel();
    // Navigates in place when the panel's address is its plain directory. In any other case show()
    // looks for a matching panel or opens a new one.
    if (panel && panel->address() == panel->directory()) {
        panel->navigate(WindowPaths::standardized(folder));
        setFocus(panel->id(), true);
        m_window->raise();
        m_window->activateWindow();
    } else {
        show(folder);
    }
}

// Actions

void WorkspaceWindowController::perform(TileAction action)
{
    // perform() and validate() ask the same helper, so whether an action is offered and what it
    // does are decided in one place.
    m_actions.perform(action);
}

bool WorkspaceWindowController::validate(TileAction action) const
{
    return m_actions.validate(action);
}

// Commands and menus

bool WorkspaceWindowController::performCommand(Command command)
{
    return m_actions.perform(command);
}

bool WorkspaceWindowController::validate(Command command) const
{
    return m_actions.validate(command);
}

bool WorkspaceWindowController::isChecked(Command command) const
{
    return m_actions.isChecked(command);
}

QString WorkspaceWindowController::undoTitle() const
{
    return m_actions.undoTitle();
}

FilePanelTile *WorkspaceWindowController::focusedFilePanel() const
{
    return m_relations.focusedFilePanel();
}

FilePanelTile *WorkspaceWindowController::targetPanel() const
{
    return m_relations.targetPanel();
}

FilePanelTile *WorkspaceWindowController::previousFilePanel(const TileID &tile)
{
    return m_relations.previousFilePanel(tile);
}

// Configuration

void WorkspaceWindowController::applyConfig(const VennadelConfig &config)
{
    // Stored first because keyCaption(), used below for the hint, reads m_config and would
    // otherwise give the old key.
    m_config = config;
    m_keymap = config.keymap().first;
    m_commandKeymap = config.commandKeymap();
    m_userCommandKeymap = config.userCommandKeymap();
    m_tilingView->setGaps(config.gaps);
    const TileStyle style = TileStyle::fromConfig(config);
    m_tilingView->setStyle(style);
    // Active and inactive colours are resolved against the window's palette, so the tab bar and
    // the address frame get the same colours from one style.
    const QPalette palette = m_window->palette();
    m_tabBar->setTabStyle({ style.resolvedActiveColor(palette), style.resolvedInactiveColor(palette), style.cornerRadius });
    m_tabBar->setVisible(config.showWorkspaceBar);
    // This rebuilds the toolbar, so its buttons are new objects afterwards; the address widget
    // stays the same.
    m_toolbar->applyConfig(config);
    AddressBar::Style frame = AddressBar::defaultStyle();
    frame.activeColor = style.resolvedActiveColor(palette);
    frame.inactiveColor = style.resolvedInactiveColor(palette);
    frame.borderWidth = style.borderWidth;
    frame.activeBorderWidth = style.activeBorderWidth;
    frame.cornerRadius = style.cornerRadius;
    frame.glow = style.glow;
    frame.focusAnimation = style.focusAnimation;
    m_toolbar->address()->setFrameStyle(frame);
    m_transfers->verifiesCopies = config.verifyCopies;
    m_emptyHint->setText(tr("Press %1 to open a file panel.").arg(keyCaption(TileAction::NewPanel)));
    m_tilingView->apply(m_layout, false);
    updateHint();

    // Tiles of hidden workspaces are included, or they would come back with the old settings.
    // During construction there are no tiles yet and the loop does nothing.
    QList<Tile *> built = tiles();
    for (const LiveWorkspace &workspace : std::as_const(m_stashedWorkspaces))
        for (Tile *tile : workspace.tiles)
            built.append(tile);
    for (Tile *tile : std::as_const(built)) {
        if (auto *panel = qobject_cast<FilePanelTile *>(tile)) {
            panel->rebuildColumns();
            panel->applyTheme();
            panel->updateFooter();
            panel->refreshGit();
        } else if (auto *terminal = qobject_cast<TerminalTile *>(tile)) {
            terminal->applyConfig(config);
        }
    }
}

// Workspaces

WorkspaceWindowController::WorkspaceForm WorkspaceWindowController::workspaceForm(int number) const
{
    // Tested in order of precedence: a number that is current counts as shown even if it were also
    // found in one of the containers below.
    if (number == m_currentWorkspace)
        return WorkspaceForm::Shown;
    if (m_stashedWorkspaces.contains(number))
        return WorkspaceForm::Stashed;
    if (m_pendingWorkspaces.contains(number))
        return WorkspaceForm::Pending;
    return WorkspaceForm::None;
}

QList<Tile *> WorkspaceWindowController::workspaceTiles(int number) const
{
    return m_workspaces.tiles(number);
}

QList<int> WorkspaceWindowController::occupiedWorkspaces() const
{
    return m_workspaces.occupied();
}

std::optional<int> WorkspaceWindowController::firstEmptyWorkspace() const
{
    return m_workspaces.firstEmpty();
}

std::optional<QString> WorkspaceWindowController::workspaceName(int number) const
{
    return m_workspaces.name(number);
}

QString WorkspaceWindowController::workspaceTitle(int number) const
{
    return m_workspaces.title(number);
}

QString WorkspaceWindowController::workspaceFolderName(int number) const
{
    return m_workspaces.folderName(number);
}

void WorkspaceWindowController::switchToWorkspace(int number)
{
    m_workspaces.switchTo(number);
}

void WorkspaceWindowController::moveFocusedTile(int number)
{
    m_workspaces.moveFocusedTile(number);
}

void WorkspaceWindowController::setWorkspaceName(int number, const QString &name)
{
    m_workspaces.setName(number, name);
}

void WorkspaceWindowController::renameWorkspace()
{
    m_workspaces.rename();
}

void WorkspaceWindowController::detachWorkspace()
{
    m_workspaces.detach();
}

void WorkspaceWindowController::closeWorkspace(int number)
{
    m_workspaces.close(number);
}

void WorkspaceWindowController::removeWorkspace(int number)
{
    m_workspaces.remove(number);
}

// Undo

void WorkspaceWindowController::undo()
{
    m_actions.undo();
}

void WorkspaceWindowController::registerUndo(const UndoableOperation &operation)
{
    m_undo->push(operation);
}

// Tile requests

void WorkspaceWindowController::run(const UserCommand &command, FilePanelTile *panel)
{
    if (!panel)
        return;
    // The command may finish after its panel has been closed, so the reload goes through a
    // QPointer. It refreshes the panel that started the command, not the one active by then.
    QPointer<FilePanelTile> target(panel);
    m_runner->run(command, panel->userCommandContext(), [target] {
        if (target)
            target->load();
    });
}

void WorkspaceWindowController::openViewer(const QString &path, std::optional<ViewerPlacement> placement,
                                           const QString &displayPath)
{
    m_viewers.open(path, placement, displayPath);
}

void WorkspaceWindowController::showGoTo(QWidget *sender)
{
    WindowPlaces::of(this)->showGoTo(sender);
}

void WorkspaceWindowController::showFolderHistory(QWidget *sender)
{
    WindowPlaces::of(this)->showFolderHistory(sender);
}

void WorkspaceWindowController::open(const Place &place, FilePanelTile *panel)
{
    if (panel)
        WindowPlaces::of(this)->open(place, panel);
}

void WorkspaceWindowController::open(const ToolbarTool &tool)
{
    WindowPlaces::of(this)->open(tool);
}

void WorkspaceWindowController::tileDidShowLocation(const TileID &tile)
{
    // The address field follows the target panel alone. The title is updated for any tile, because
    // the tabs it refreshes may take their names from folders.
    if (FilePanelTile *panel = targetPanel(); panel && panel->id() == tile)
        updateAddress();
    updateTitle();
}

void WorkspaceWindowController::cursorDidMove(FilePanelTile *panel)
{
    m_relations.cursorDidMove(panel);
}

void WorkspaceWindowController::tileDidChange(const TileID &tile)
{
    // Goes through layoutDidChange(), so a change inside a tile also leads to a sessionChanged,
    // not just a change of arrangement.
    updateAddress();
    layoutDidChange();
    m_relations.followPanel(tile);
}

void WorkspaceWindowController::closeTile(TileID tile)
{
    // The tile is out of the layout, the view and the focus history before it is closed and
    // deleted.
    discard(removeTile(tile));
}

void WorkspaceWindowController::focusTile(const TileID &tile)
{
    setFocus(tile, true);
}

void WorkspaceWindowController::changeSettings(const QJsonObject &changes,
                                               std::function<void(const Result<void> &)> done)
{
    QPointer<WorkspaceWindowController> self(this);
    // The settings are taken up again only after a successful write, while `done` hears of success
    // and failure alike. If the controller is gone by then, `done` is not called.
    SettingsWriter::instance()->change(changes, [self, done = std::move(done)](const Result<void> &written) {
        if (!self)
            return;
        if (written)
            self->settingsFileDidChange();
        if (done)
            done(written);
    });
}

void WorkspaceWindowController::settingsFileDidChange()
{
    // With a listener connected, reloading is left to it; without one, this window loads the file
    // and applies it. Connecting to the signal therefore takes on the duty of getting the new
    // configuration to applyConfig().
    if (isSignalConnected(QMetaMethod::fromSignal(&WorkspaceWindowController::settingsFileChanged)))
        Q_EMIT settingsFileChanged();
    else
        SettingsWriter::instance()->reload(this,
                                           [this](const Storage::ConfigLoad &loaded) { applyConfig(loaded.config); });
}

// Keys and clicks

bool WorkspaceWindowController::hasSheet() const
{
    return m_keys.hasSheet();
}

bool WorkspaceWindowController::terminalHasKeyboard() const
{
    return m_keys.terminalHasKeyboard();
}

bool WorkspaceWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // The key handling comes first, and an event it takes goes no further.
    if (m_keys.filter(watched, event))
        return true;
    // m_closed keeps the second delivery of the same close event from asking or emitting again. A
    // refused close is ignored and consumed, so the window stays open.
    if (event->type() == QEvent::Close && watched == m_window.get() && !m_closed) {
        if (!m_closeAnswered && !mayClose()) {
            event->ignore();
            return true;
        }
        // Emitted while the tiles are still open, so a listener can still read the session;
        // closeEverything() closes them right after.
        Q_EMIT closed();
        closeEverything();
    }
    return QObject::eventFilter(watched, event);
}

bool WorkspaceWindowController::mayClose()
{
    // A shouldClose callback decides alone, and the transfers are then not looked at here.
    if (shouldClose)
        return shouldClose();
    if (m_transfers->isEmpty())
        return true;
    // The question does not block, so this close is refused now; a yes closes the window later
    // through a second close().
    askBeforeClosing();
    return false;
}

void WorkspaceWindowController::askBeforeClosing()
{
    // Another attempt to close brings the open question forward instead of adding a second one.
    if (m_closeQuestion) {
        m_closeQuestion->raise();
        return;
    }
    auto *question = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vennadel"),
                                     tr("Copies or moves are still in progress."), QMessageBox::NoButton,
                                     m_window.get());
    question->setObjectName(QStringLiteral("closeWindowQuestion"));
    question->setInformativeText(
        tr("Closing the window cancels them. Items already copied stay, the item being copied is removed."));
    QPushButton *close = question->addButton(tr("Close Window"), QMessageBox::DestructiveRole);
    QPushButton *keepOn = question->addButton(tr("Continue"), QMessageBox::RejectRole);
    // Return keeps the copies going; giving them up takes a deliberate choice.
    question->setDefaultButton(keepOn);
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setWindowModality(Qt::WindowModal);
    QPointer<WorkspaceWindowController> self(this);
    connect(question, &QMessageBox::buttonClicked, this, [self, close](QAbstractButton *button) {
        if (!self || button != close)
            return;
        // The jobs stop in the background; the window closes on the turn of the event loop after the last.
        self->m_transfers->cancelAll([self] {
            if (!self)
                return;
            QTimer::singleShot(0, self, [self] {
                if (!self)
                    return;
                // Set just before close(), so that eventFilter() lets this second close event
                // through without calling mayClose() again.
                self->m_closeAnswered = true;
                self->m_window->close();
            });
        });
    });
    m_closeQuestion = question;
    question->open();
}

void WorkspaceWindowController::closeEverything()
{
    // Runs once, whether the close event or the destructor gets here first. The flag is set before
    // any tile is closed, so a call that comes back in meanwhile returns at once.
    if (m_closed)
        return;
    m_closed = true;
    // Stopped before the tiles close, so that a pending notice does not announce a session whose
    // tiles are already closed.
    m_sessionNotice.stop();
    // Hidden workspaces' tiles close too, so that none keeps working for a window that is gone.
    for (Tile *tile : std::as_const(m_tiles))
        tile->close();
    for (const LiveWorkspace &workspace : std::as_const(m_stashedWorkspaces))
        for (Tile *tile : workspace.tiles)
            tile->close();
    m_transfers->shutdown();
}
