#include "WorkspaceWindowController.h"

#include "Navigation/MountedVolumes.h"
#include "WindowPaths.h"
#include "WindowPlaces.h"

#include "AddressBar.h"
#include "DividerHandle.h"
#include "PlaceholderTile.h"
#include "Terminal/TerminalTile.h"
#include "TileContainer.h"
#include "TilingView.h"
#include "UndoStack.h"
#include "UserCommandRunner.h"
#include "Viewer/ViewerWindowController.h"
#include "WorkspaceTabBar.h"
#include "WorkspaceToolbar.h"

#include "Config/Storage.h"
#include "Operations/TransferQueue.h"
#include "Panel/FilePanelTile.h"
#include "Preview/QuickViewTile.h"
#include "Support/FileProbe.h"
#include "Support/KeyEventBridge.h"
#include "Support/Toast.h"
#include "Transfers/TransfersIndicator.h"
#include "Transfers/TransfersPresenter.h"
#include "Viewer/ViewerTile.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

std::optional<Direction> directionOf(TileAction action, TileAction first)
{
    const int offset = int(action) - int(first);
    if (offset < 0 || offset > 3)
        return std::nullopt;
    return Direction(offset);
}

} // namespace

WorkspaceWindowController::WorkspaceWindowController(const VennadelConfig &config, const Session &session,
                                                     QObject *parent, const QString &directory)
    : QObject(parent)
    , m_config(config)
    , m_window(std::make_unique<QMainWindow>())
    , m_transfers(std::make_unique<TransferQueue>())
    , m_undo(new UndoStack(this))
    , m_runner(new UserCommandRunner(this))
{
    // The volume list is read in the background from the first window on, so that it is there when asked for.
    MountedVolumes::instance();
    m_window->setWindowTitle(QStringLiteral("Vennadel"));
    m_window->setObjectName(QStringLiteral("ZalboMainWindow"));
    m_window->setMinimumSize(480, 320);
    m_window->resize(1280, 800);
    if (const QScreen *screen = m_window->screen()) {
        QRect frame(QPoint(), QSize(1280, 800));
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
    m_sessionNotice.setSingleShot(true);
    m_sessionNotice.setInterval(1000);
    connect(&m_sessionNotice, &QTimer::timeout, this, &WorkspaceWindowController::sessionChanged);

    buildContent();
    applyConfig(config);

    if (!m_sessions.restore(session))
        openTile(TileState::filePanel(
                     TileFactory::existingDirectory(directory.isEmpty() ? WindowPaths::homeFolder() : directory)),
                 TileID::make(), true);
    updateTitle();
    qApp->installEventFilter(this);
    m_window->installEventFilter(this);
}

WorkspaceWindowController::~WorkspaceWindowController()
{
    qApp->removeEventFilter(this);
    closeEverything();
    // The tiles go first, while the window they might still ask is whole.
    QList<Tile *> built = m_tiles.values();
    for (const LiveWorkspace &workspace : std::as_const(m_stashedWorkspaces))
        built.append(workspace.tiles.values());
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

    m_emptyHint = new QLabel(m_tilingView);
    m_emptyHint->setObjectName(QStringLiteral("emptyHint"));
    m_emptyHint->setAlignment(Qt::AlignCenter);
    m_emptyHint->setWordWrap(true);
    m_emptyHint->setForegroundRole(QPalette::PlaceholderText);
    m_emptyHint->hide();

    m_stash = new QWidget(m_window.get());
    m_stash->setObjectName(QStringLiteral("hiddenWorkspaces"));
    m_stash->hide();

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
        if (const std::optional<int> number = self->firstEmptyWorkspace())
            self->switchToWorkspace(*number);
        else
            QApplication::beep();
    };
    m_tabBar->onRename = [self](int number) {
        if (!self)
            return;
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

Tile *WorkspaceWindowController::removeTile(const TileID &id)
{
    Tile *tile = m_tiles.take(id);
    if (!tile)
        return nullptr;
    m_tilingView->take(id, m_stash);
    m_focusHistory.removeAll(id);
    m_layout.remove(id);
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
    layoutDidChange();
    return tile;
}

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
    m_focusHistory.removeAll(id);
    m_focusHistory.append(id);
    updateAddress();
    m_tilingView->apply(m_layout, false);
    updateHint();
    m_toolbar->updateEnabled();
    if (moveKeyboardFocus)
        tile->focus();
}

void WorkspaceWindowController::focusActiveTile()
{
    if (Tile *tile = m_layout.focused ? m_tiles.value(*m_layout.focused) : nullptr)
        tile->focus();
}

Tile *WorkspaceWindowController::lastFocused(TileState::Kind kind) const
{
    for (qsizetype i = m_focusHistory.size(); i-- > 0;) {
        Tile *tile = m_tiles.value(m_focusHistory[i]);
        if (tile && tile->kind() == kind)
            return tile;
    }
    return nullptr;
}

Tile *WorkspaceWindowController::lastFocusedOrFirst(TileState::Kind kind) const
{
    // A tile restored with the workspace and never focused since counts too, the first in layout order.
    if (Tile *tile = lastFocused(kind))
        return tile;
    for (const TileID &id : m_layout.tiles())
        if (Tile *tile = m_tiles.value(id); tile && tile->kind() == kind)
            return tile;
    return nullptr;
}

QList<Tile *> WorkspaceWindowController::tiles() const
{
    QList<Tile *> result;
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
    m_emptyHint->setGeometry(m_tilingView->rect().adjusted(24, 24, -24, -24));
    m_emptyHint->setVisible(empty);
    if (empty)
        m_emptyHint->raise();
}

void WorkspaceWindowController::updateTitle()
{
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

void WorkspaceWindowController::toast(const QString &message, const QString &detail)
{
    Toast::show(message, detail, m_window.get(), 5.0);
}

std::optional<KeyStroke> WorkspaceWindowController::keyStroke(TileAction action) const
{
    return m_config.keyStroke(action);
}

QString WorkspaceWindowController::keyCaption(TileAction action) const
{
    const std::optional<KeyStroke> stroke = keyStroke(action);
    return stroke ? stroke->caption() : action.rawValue();
}

// Outside requests

void WorkspaceWindowController::show(const QString &path)
{
    const std::optional<FileProbe::Answer> answer = FileProbe::probe(path);
    const bool folder = answer && answer->exists && answer->isFolder;
    if (!folder) {
        showItem(path);
        return;
    }
    m_shownFolders.append({ path, {} });
    const QString clean = WindowPaths::standardized(path);
    FilePanelTile *shown = nullptr;
    for (Tile *tile : tiles()) {
        auto *panel = qobject_cast<FilePanelTile *>(tile);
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
    const std::optional<TileID> focused = m_layout.focusedTile();
    const QRectF bounds = m_tilingView->rect();
    if (const std::optional<Direction> direction = directionOf(action, TileAction::FocusLeft)) {
        if (!focused)
            return;
        const auto neighbor = m_layout.neighbor(*focused, *direction, m_layout.frames(bounds, m_config.gaps));
        if (neighbor)
            setFocus(*neighbor, true);
        return;
    }
    if (const std::optional<Direction> direction = directionOf(action, TileAction::MoveLeft)) {
        if (!focused)
            return;
        const auto neighbor = m_layout.neighbor(*focused, *direction, m_layout.frames(bounds, m_config.gaps));
        if (!neighbor)
            return;
        m_layout.swap(*focused, *neighbor);
        refreshLayout(true);
        return;
    }
    if (const std::optional<Direction> direction = directionOf(action, TileAction::ResizeLeft)) {
        if (focused && m_layout.resize(*focused, *direction, m_config.resizeStep))
            refreshLayout(true);
        return;
    }
    if (const std::optional<TileAction::Workspace> workspace = action.workspace()) {
        if (workspace->moving)
            moveFocusedTile(workspace->number);
        else
            switchToWorkspace(workspace->number);
        return;
    }
    switch (action) {
    case TileAction::NewPanel:
        openTile(TileState::filePanel(focusedDirectory()), TileID::make(), true);
        return;
    case TileAction::CloseTile:
        if (focused)
            discard(removeTile(*focused));
        return;
    case TileAction::ToggleSplit:
        if (focused && m_layout.toggleSplit(*focused))
            refreshLayout(true);
        return;
    case TileAction::ToggleFullscreen:
        if (focused && m_layout.toggleFullscreen())
            refreshLayout(true);
        return;
    case TileAction::SyncTerminal:
        syncTerminal();
        return;
    case TileAction::QuickView:
        toggleQuickView();
        return;
    case TileAction::RenameWorkspace:
        renameWorkspace();
        return;
    case TileAction::MoveWorkspaceToWindow:
        detachWorkspace();
        return;
    case TileAction::CloseWorkspace:
        closeWorkspace(m_currentWorkspace);
        return;
    case TileAction::FocusAddress:
        m_toolbar->ensureAddress();
        m_toolbar->show();
        m_toolbar->address()->focusAddress();
        return;
    case TileAction::NewTerminal:
        openTile(TileState::terminal(focusedDirectory()), TileID::make(), true);
        return;
    case TileAction::FindFiles:
        // In a viewer it finds in the file; the file search is not part of this window yet.
        if (auto *viewer = focused ? qobject_cast<ViewerTile *>(m_tiles.value(*focused)) : nullptr) {
            viewer->showFind();
            return;
        }
        QApplication::beep();
        return;
    // The folder comparison and the palette are not part of this window yet.
    case TileAction::CompareFolders:
    case TileAction::CommandPalette:
    case TileAction::JumpToFolder:
        QApplication::beep();
        return;
    default:
        return;
    }
}

bool WorkspaceWindowController::validate(TileAction action) const
{
    if (hasSheet())
        return false;
    switch (action) {
    case TileAction::FindFiles: {
        const std::optional<TileID> focused = m_layout.focusedTile();
        return focused && qobject_cast<ViewerTile *>(m_tiles.value(*focused));
    }
    case TileAction::CompareFolders:
    case TileAction::CommandPalette:
    case TileAction::JumpToFolder:
        return false;
    case TileAction::MoveWorkspaceToWindow:
        return bool(onDetachWorkspace);
    default:
        return true;
    }
}

void WorkspaceWindowController::syncTerminal()
{
    Tile *focused = m_layout.focused ? m_tiles.value(*m_layout.focused) : nullptr;
    auto *terminal = qobject_cast<TerminalTile *>(focused);
    auto *panel = qobject_cast<FilePanelTile *>(focused);
    if (!terminal)
        terminal = qobject_cast<TerminalTile *>(lastFocusedOrFirst(TileState::Kind::Terminal));
    if (!panel)
        panel = qobject_cast<FilePanelTile *>(lastFocusedOrFirst(TileState::Kind::FilePanel));
    const auto keyText = [this](TileAction action) {
        const std::optional<KeyStroke> stroke = keyStroke(action);
        return stroke ? stroke->caption() : action.rawValue();
    };
    if (!terminal) {
        toast(tr("There's no terminal to sync."), tr("Open one with %1.").arg(keyText(TileAction::NewTerminal)));
        return;
    }
    if (!panel) {
        toast(tr("There's no file panel to sync."), tr("Open one with %1.").arg(keyText(TileAction::NewPanel)));
        return;
    }
    if (!terminal->changeDirectory(panel->directory()))
        toast(tr("The terminal is busy."),
              tr("A program runs in it, its folder changes once it's back at the prompt."));
}

void WorkspaceWindowController::followPanel(const TileID &id)
{
    // Only the focused panel leads, and only the last focused terminal follows; a busy one stays where it is.
    if (!m_config.terminalFollowsPanel || m_layout.focused != id)
        return;
    auto *panel = qobject_cast<FilePanelTile *>(m_tiles.value(id));
    auto *terminal = qobject_cast<TerminalTile *>(lastFocusedOrFirst(TileState::Kind::Terminal));
    if (panel && terminal)
        terminal->changeDirectory(panel->directory());
}

void WorkspaceWindowController::toggleQuickView()
{
    for (const TileID &id : m_layout.tiles()) {
        if (m_tiles.value(id)->kind() == TileState::Kind::QuickView) {
            discard(removeTile(id));
            return;
        }
    }
    // The new tile goes beside the focused one; the keyboard goes back to the panel, whose item it shows.
    QPointer<FilePanelTile> panel = targetPanel();
    auto *quickView = static_cast<QuickViewTile *>(openTile(TileState::quickView(), TileID(), true));
    if (panel) {
        setFocus(panel->id(), true);
        const FilePanelTile::QuickViewTarget target = panel->quickViewTarget();
        quickView->showTarget(target.path, target.title, target.note);
    }
}

// Commands and menus

bool WorkspaceWindowController::performCommand(Command command)
{
    if (hasSheet())
        return false;
    switch (command) {
    case Command::Undo:
        undo();
        return true;
    case Command::GoTo:
    case Command::FolderHistory:
        if (FilePanelTile *panel = targetPanel())
            return panel->perform(command);
        return false;
    case Command::DownloadFromCloud:
    case Command::RemoveCloudDownload:
        return false;
    default:
        break;
    }
    if (!command.isPanelCommand())
        return false;
    FilePanelTile *panel = focusedFilePanel();
    return panel && panel->perform(command);
}

bool WorkspaceWindowController::validate(Command command) const
{
    if (hasSheet())
        return false;
    FilePanelTile *panel = focusedFilePanel();
    switch (command) {
    case Command::Undo: {
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus->window() == m_window.get() && textFieldHasKeyboard()) {
            if (auto *line = qobject_cast<QLineEdit *>(focus))
                return line->isUndoAvailable();
            if (auto *text = qobject_cast<QTextEdit *>(focus))
                return text->document()->isUndoAvailable();
            if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
                return plain->document()->isUndoAvailable();
            return false;
        }
        return !m_undo->isEmpty();
    }
    case Command::GoTo:
    case Command::FolderHistory:
        return targetPanel() != nullptr;
    case Command::DownloadFromCloud:
    case Command::RemoveCloudDownload:
        return false;
    case Command::OpenWith:
        return panel && panel->takesPlainKeys();
    case Command::NewFolderWithSelection:
        return panel && !panel->selectedItems().isEmpty();
    default:
        break;
    }
    return command.isPanelCommand() && panel;
}

bool WorkspaceWindowController::isChecked(Command command) const
{
    const FilePanelTile *panel = focusedFilePanel();
    if (!panel)
        return false;
    switch (command) {
    case Command::ViewAutomatic:
        return panel->panelView() == PanelView::Automatic;
    case Command::ViewDetailed:
        return panel->panelView() == PanelView::Detailed;
    case Command::ViewBrief:
        return panel->panelView() == PanelView::Brief;
    case Command::ViewThumbnails:
        return panel->panelView() == PanelView::Thumbnails;
    case Command::SortByName:
        return panel->sort().key == FileSort::Key::Name;
    case Command::SortByExtension:
        return panel->sort().key == FileSort::Key::Extension;
    case Command::SortByModified:
        return panel->sort().key == FileSort::Key::Modified;
    case Command::SortBySize:
        return panel->sort().key == FileSort::Key::Size;
    default:
        return false;
    }
}

QString WorkspaceWindowController::undoTitle() const
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == m_window.get() && textFieldHasKeyboard())
        return tr("Undo");
    if (const std::optional<QString> name = m_undo->newestName())
        return tr("Undo %1").arg(*name);
    return tr("Undo");
}

FilePanelTile *WorkspaceWindowController::focusedFilePanel() const
{
    return m_layout.focused ? qobject_cast<FilePanelTile *>(m_tiles.value(*m_layout.focused)) : nullptr;
}

FilePanelTile *WorkspaceWindowController::targetPanel() const
{
    if (FilePanelTile *panel = focusedFilePanel())
        return panel;
    if (auto *panel = qobject_cast<FilePanelTile *>(lastFocused(TileState::Kind::FilePanel)))
        return panel;
    for (const TileID &id : m_layout.tiles())
        if (auto *panel = qobject_cast<FilePanelTile *>(m_tiles.value(id)))
            return panel;
    return nullptr;
}

FilePanelTile *WorkspaceWindowController::previousFilePanel(const TileID &tile)
{
    for (qsizetype i = m_focusHistory.size(); i-- > 0;) {
        if (m_focusHistory[i] == tile)
            continue;
        if (auto *panel = qobject_cast<FilePanelTile *>(m_tiles.value(m_focusHistory[i])))
            return panel;
    }
    for (const TileID &id : m_layout.tiles()) {
        if (id == tile)
            continue;
        if (auto *panel = qobject_cast<FilePanelTile *>(m_tiles.value(id)))
            return panel;
    }
    return nullptr;
}

// Configuration

void WorkspaceWindowController::applyConfig(const VennadelConfig &config)
{
    m_config = config;
    m_keymap = config.keymap().first;
    m_commandKeymap = config.commandKeymap();
    m_userCommandKeymap = config.userCommandKeymap();
    m_tilingView->setGaps(config.gaps);
    const TileStyle style = TileStyle::fromConfig(config);
    m_tilingView->setStyle(style);
    const QPalette palette = m_window->palette();
    m_tabBar->setTabStyle({ style.resolvedActiveColor(palette), style.resolvedInactiveColor(palette), style.cornerRadius });
    m_tabBar->setVisible(config.showWorkspaceBar);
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
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == m_window.get() && textFieldHasKeyboard()) {
        if (auto *line = qobject_cast<QLineEdit *>(focus))
            line->undo();
        else if (auto *text = qobject_cast<QTextEdit *>(focus))
            text->undo();
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
            plain->undo();
        return;
    }
    QPointer<WorkspaceWindowController> self(this);
    const bool started = m_undo->undo([self](const UndoableOperation &operation, const QList<ItemFailure> &failures) {
        if (!self || self->m_closed)
            return;
        const QSet<QString> folders = operation.folders();
        for (Tile *tile : self->tiles()) {
            auto *panel = qobject_cast<FilePanelTile *>(tile);
            if (panel && folders.contains(WindowPaths::standardized(panel->directory())))
                panel->load();
        }
        self->toast(UndoStack::reportMessage(operation, failures), UndoStack::reportDetail(failures));
    });
    if (!started)
        QApplication::beep();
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
    if (FilePanelTile *panel = targetPanel(); panel && panel->id() == tile)
        updateAddress();
    updateTitle();
}

void WorkspaceWindowController::cursorDidMove(FilePanelTile *panel)
{
    if (!panel)
        return;
    std::optional<FilePanelTile::QuickViewTarget> target;
    for (Tile *tile : std::as_const(m_tiles)) {
        if (auto *quickView = qobject_cast<QuickViewTile *>(tile)) {
            if (!target)
                target = panel->quickViewTarget();
            quickView->showTarget(target->path, target->title, target->note);
        }
    }
}

void WorkspaceWindowController::tileDidChange(const TileID &tile)
{
    updateAddress();
    layoutDidChange();
    followPanel(tile);
}

void WorkspaceWindowController::closeTile(const TileID &tile)
{
    discard(removeTile(tile));
}

void WorkspaceWindowController::focusTile(const TileID &tile)
{
    setFocus(tile, true);
}

void WorkspaceWindowController::settingsFileDidChange()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&WorkspaceWindowController::settingsFileChanged)))
        Q_EMIT settingsFileChanged();
    else
        applyConfig(Storage::loadConfig().config);
}

// Keys and clicks

bool WorkspaceWindowController::hasSheet() const
{
    const QList<QDialog *> dialogs = m_window->findChildren<QDialog *>();
    for (const QDialog *dialog : dialogs)
        if (dialog->isVisible() && dialog->windowModality() != Qt::NonModal)
            return true;
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != m_window.get() && modal->windowModality() == Qt::ApplicationModal;
}

bool WorkspaceWindowController::textFieldHasKeyboard() const
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus))
        return true;
    if (auto *text = qobject_cast<QTextEdit *>(focus))
        return !text->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return !plain->isReadOnly();
    if (auto *combo = qobject_cast<QComboBox *>(focus))
        return combo->isEditable();
    return false;
}

bool WorkspaceWindowController::terminalHasKeyboard() const
{
    Tile *tile = m_layout.focused ? m_tiles.value(*m_layout.focused) : nullptr;
    QWidget *focus = QApplication::focusWidget();
    return tile && tile->kind() == TileState::Kind::Terminal && focus && (focus == tile || tile->isAncestorOf(focus));
}

namespace {

// Alt with a key that types a printable ASCII character other than the key's own: the shell wants it.
bool typesShellCharacter(const QKeyEvent &event, const KeyStroke &stroke)
{
    const Qt::KeyboardModifiers held = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (held != Qt::AltModifier)
        return false;
    const QString text = event.text();
    if (text.size() != 1 || text[0] < u'!' || text[0] > u'~')
        return false;
    return stroke.key.text() != text;
}

// A character key of the numeric keypad without Ctrl, Alt or Meta: typed into a terminal even when bound.
bool typesKeypadCharacter(const QKeyEvent &event)
{
    if (!(event.modifiers() & Qt::KeypadModifier))
        return false;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (event.key() == Qt::Key_Enter || event.key() == Qt::Key_Clear)
        return false;
    const QString text = event.text();
    return text.size() == 1 && QStringLiteral("0123456789.*+/-=").contains(text[0]);
}

} // namespace

bool WorkspaceWindowController::handleKey(QKeyEvent *event)
{
    // The cheap rules first: most keys are bound to no window action.
    const std::optional<TileAction> action = KeyEventBridge::find(m_keymap, *event);
    if (!action)
        return false;
    if (hasSheet() || textFieldHasKeyboard())
        return false;
    const std::optional<KeyStroke> stroke = KeyEventBridge::keyStroke(*event);
    if (terminalHasKeyboard() && stroke && (typesShellCharacter(*event, *stroke) || typesKeypadCharacter(*event)))
        return false;
    perform(*action);
    return true;
}

bool WorkspaceWindowController::handleCommandKey(QKeyEvent *event)
{
    const std::optional<Command> command = KeyEventBridge::find(m_commandKeymap, *event);
    // The undo key that no tile took (a text field undoes its own typing) undoes the window's newest operation.
    if (command == Command::Undo && !hasSheet() && !textFieldHasKeyboard()) {
        undo();
        return true;
    }
    if (!command || !command->isPanelCommand() || hasSheet() || textFieldHasKeyboard())
        return false;
    FilePanelTile *panel = focusedFilePanel();
    // A panel that has the keyboard has seen the key already and carried out its command.
    QWidget *focus = QApplication::focusWidget();
    if (!panel || (focus && (focus == panel || panel->isAncestorOf(focus))))
        return false;
    return panel->perform(*command);
}

void WorkspaceWindowController::handleClick(QWidget *receiver, QMouseEvent *event)
{
    if (qobject_cast<DividerHandle *>(receiver) || !(receiver == m_tilingView || m_tilingView->isAncestorOf(receiver)))
        return;
    const QPointF point = m_tilingView->mapFromGlobal(event->globalPosition());
    const QHash<TileID, QRectF> frames = m_layout.frames(m_tilingView->rect(), m_config.gaps);
    for (auto it = frames.cbegin(); it != frames.cend(); ++it) {
        if (!it->contains(point))
            continue;
        Tile *tile = m_tiles.value(it.key());
        if (!tile)
            return;
        if (m_layout.focused != it.key())
            setFocus(it.key(), false);
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !(focus == tile || tile->isAncestorOf(focus)))
            tile->focus();
        return;
    }
}

bool WorkspaceWindowController::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != m_window.get())
            break;
        auto *key = static_cast<QKeyEvent *>(event);
        if (handleKey(key) || (widget == m_window.get() && handleCommandKey(key))) {
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto *widget = qobject_cast<QWidget *>(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (widget && widget->window() == m_window.get()
            && (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton))
            handleClick(widget, mouse);
        break;
    }
    case QEvent::Close:
        if (watched == m_window.get() && !m_closed) {
            Q_EMIT closed();
            closeEverything();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WorkspaceWindowController::closeEverything()
{
    if (m_closed)
        return;
    m_closed = true;
    m_sessionNotice.stop();
    // Hidden workspaces' tiles close too, so that none keeps working for a window that is gone.
    for (Tile *tile : std::as_const(m_tiles))
        tile->close();
    for (const LiveWorkspace &workspace : std::as_const(m_stashedWorkspaces))
        for (Tile *tile : workspace.tiles)
            tile->close();
    m_transfers->shutdown();
}
