/*
 * Carries out tile actions and commands on a WorkspaceWindowController and tells whether they are
 * available or checked, reading the layout, the tiles and the undo stack at the time of the call.
 * Undo has two meanings: while a text field of the window has the keyboard it belongs to that
 * field, otherwise to the window's UndoStack. undo(), undoTitle() and validate() make the same
 * test for this and have to change together. Work that ends later, an undo or a folder
 * synchronization, comes back through callbacks that first check whether the window is still
 * there.
 */
#include "WindowActions.h"

#include "AddressBar.h"
#include "PanelSearch.h"
#include "TilingView.h"
#include "UndoStack.h"
#include "WindowPalette.h"
#include "WindowPaths.h"
#include "WorkspaceToolbar.h"
#include "WorkspaceWindowController.h"

#include "Base/NativePath.h"
#include "FileTools/CompareFoldersDialog.h"
#include "Operations/TransferJob.h"
#include "Operations/TransferQueue.h"
#include "Panel/FilePanelTile.h"
#include "Viewer/ViewerTile.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTextEdit>

namespace {

// Turns a group of four consecutive actions into a Direction by the distance from its first
// member: `first` itself gives 0, the action two places after it gives 2, and one before it or
// more than 3 after it gives none. Each group must therefore be declared in the order of
// Direction's values, without gaps.
std::optional<Direction> directionOf(TileAction action, TileAction first)
{
    const int offset = int(action) - int(first);
    if (offset < 0 || offset > 3)
        return std::nullopt;
    return Direction(offset);
}

} // namespace

// The directional groups and the numbered workspace actions are recognised first, and each returns
// on its own; the switch gets what is left. Directional actions do nothing while no tile is
// focused.
void WindowActions::perform(TileAction action) const
{
    WorkspaceWindowController &w = m_window;
    const std::optional<TileID> focused = w.m_layout.focusedTile();
    const QRectF bounds = w.m_tilingView->rect();
    if (const std::optional<Direction> direction = directionOf(action, TileAction::FocusLeft)) {
        if (!focused)
            return;
        // The neighbour is found from the frames worked out for the present size and gaps. Where
        // there is none in that direction, the focus stays.
        const auto neighbor = w.m_layout.neighbor(*focused, *direction, w.m_layout.frames(bounds, w.m_config.gaps));
        if (neighbor)
            w.setFocus(*neighbor, true);
        return;
    }
    // The same neighbour as for the focus, but here the two tiles trade places, so the layout has
    // to be applied again.
    if (const std::optional<Direction> direction = directionOf(action, TileAction::MoveLeft)) {
        if (!focused)
            return;
        const auto neighbor = w.m_layout.neighbor(*focused, *direction, w.m_layout.frames(bounds, w.m_config.gaps));
        if (!neighbor)
            return;
        w.m_layout.swap(*focused, *neighbor);
        w.refreshLayout(true);
        return;
    }
    if (const std::optional<Direction> direction = directionOf(action, TileAction::ResizeLeft)) {
        // The layout is applied only when resize() reports success; the split and fullscreen
        // actions below do the same.
        if (focused && w.m_layout.resize(*focused, *direction, w.m_config.resizeStep))
            w.refreshLayout(true);
        return;
    }
    if (const std::optional<TileAction::Workspace> workspace = action.workspace()) {
        // `moving` tells the two kinds apart: with number 3, the focused tile is sent to workspace
        // 3 or the window switches to it.
        if (workspace->moving)
            w.moveFocusedTile(workspace->number);
        else
            w.switchToWorkspace(workspace->number);
        return;
    }
    switch (action) {
    case TileAction::NewPanel:
        w.openTile(TileState::filePanel(w.focusedDirectory()), TileID::make(), true);
        return;
    case TileAction::CloseTile:
        // Removing and disposing are separate steps, because a viewer that moves to a window of
        // its own is removed but must live on.
        if (focused)
            w.discard(w.removeTile(*focused));
        return;
    case TileAction::ToggleSplit:
        if (focused && w.m_layout.toggleSplit(*focused))
            w.refreshLayout(true);
        return;
    case TileAction::ToggleFullscreen:
        if (focused && w.m_layout.toggleFullscreen())
            w.refreshLayout(true);
        return;
    case TileAction::SyncTerminal:
        w.m_relations.syncTerminal();
        return;
    case TileAction::QuickView:
        w.m_relations.toggleQuickView();
        return;
    case TileAction::RenameWorkspace:
        w.renameWorkspace();
        return;
    case TileAction::MoveWorkspaceToWindow:
        w.detachWorkspace();
        return;
    case TileAction::CloseWorkspace:
        w.closeWorkspace(w.m_currentWorkspace);
        return;
    case TileAction::FocusAddress:
        // address() is used right after this, so the field has to exist, and the toolbar has to be
        // visible, as a hidden widget can't take the keyboard.
        w.m_toolbar->ensureAddress();
        w.m_toolbar->show();
        w.m_toolbar->address()->focusAddress();
        return;
    case TileAction::NewTerminal:
        w.openTile(TileState::terminal(w.focusedDirectory()), TileID::make(), true);
        return;
    case TileAction::FindFiles:
        // In a viewer it finds in the file; elsewhere it searches the folder of the panel commands go to.
        if (auto *viewer = focused ? qobject_cast<ViewerTile *>(w.m_tiles.value(*focused)) : nullptr) {
            viewer->showFind();
            return;
        }
        // Without a panel to search, or with a sheet open, a beep answers, so that the request
        // doesn't pass without a sign.
        if (FilePanelTile *panel = w.targetPanel(); panel && !w.hasSheet())
            PanelSearch::open(w.window(), panel);
        else
            QApplication::beep();
        return;
    case TileAction::CommandPalette:
        WindowPalette(w).showCommands();
        return;
    case TileAction::JumpToFolder:
        WindowPalette(w).showFolderJump();
        return;
    case TileAction::CompareFolders:
        compareFolders();
        return;
    default:
        return;
    }
}

// An open sheet makes all tile actions unavailable. The actions that fall to the default count as
// available even when perform() would find nothing to do, such as closing a tile while none is
// focused.
bool WindowActions::validate(TileAction action) const
{
    if (m_window.hasSheet())
        return false;
    switch (action) {
    case TileAction::FindFiles: {
        const std::optional<TileID> focused = m_window.m_layout.focusedTile();
        // The same two cases as in perform(): a focused viewer finds in its file, otherwise a
        // target panel is needed.
        return (focused && qobject_cast<ViewerTile *>(m_window.m_tiles.value(*focused))) || m_window.targetPanel();
    }
    case TileAction::CompareFolders:
        // One panel is enough here; compareFolders() explains with a toast that a second is
        // needed.
        return m_window.targetPanel() != nullptr;
    case TileAction::MoveWorkspaceToWindow:
        return bool(m_window.onDetachWorkspace);
    default:
        return true;
    }
}

// The result tells whether the command was taken. Undo counts as taken even with nothing to undo,
// when undo() only beeps.
bool WindowActions::perform(Command command) const
{
    if (m_window.hasSheet())
        return false;
    switch (command) {
    case Command::Undo:
        undo();
        return true;
    // These two go to the target panel, while the panel commands further down need the focused
    // file panel; validate() makes the same distinction.
    case Command::GoTo:
    case Command::FolderHistory:
        if (FilePanelTile *panel = m_window.targetPanel())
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
    FilePanelTile *panel = m_window.focusedFilePanel();
    return panel && panel->perform(command);
}

bool WindowActions::validate(Command command) const
{
    if (m_window.hasSheet())
        return false;
    FilePanelTile *panel = m_window.focusedFilePanel();
    switch (command) {
    case Command::Undo: {
        QWidget *focus = QApplication::focusWidget();
        // The focus widget is that of the whole application, so the window is compared to keep a
        // field elsewhere from deciding for this one. While a field has the keyboard only its own
        // history counts: with nothing typed, Undo is unavailable even if file operations could be
        // undone.
        if (focus && focus->window() == m_window.window() && m_window.m_keys.textFieldHasKeyboard()) {
            if (auto *line = qobject_cast<QLineEdit *>(focus))
                return line->isUndoAvailable();
            if (auto *text = qobject_cast<QTextEdit *>(focus))
                return text->document()->isUndoAvailable();
            if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
                return plain->document()->isUndoAvailable();
            return false;
        }
        return !m_window.m_undo->isEmpty();
    }
    case Command::GoTo:
    case Command::FolderHistory:
        return m_window.targetPanel() != nullptr;
    case Command::DownloadFromCloud:
    case Command::RemoveCloudDownload:
        return false;
    case Command::OpenWith:
        return panel && panel->takesPlainKeys();
    case Command::NewFolderWithSelection:
        return panel && !panel->selectedItems().isEmpty();
    case Command::GoBack:
    case Command::GoForward:
        // canGoBack() serves both directions: the comparison passes true for GoForward and false
        // for GoBack.
        return panel && panel->canGoBack(command == Command::GoForward);
    default:
        break;
    }
    return command.isPanelCommand() && panel;
}

// The view commands and the sort commands form two groups, and in each at most one is checked, as
// it is compared with the panel's single view or sort key. Without a focused file panel none is.
bool WindowActions::isChecked(Command command) const
{
    const FilePanelTile *panel = m_window.focusedFilePanel();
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

// The operation's name appears only when undo() would go to the stack; for a text field, or with
// an empty stack, the plain title is used.
QString WindowActions::undoTitle() const
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == m_window.window() && m_window.m_keys.textFieldHasKeyboard())
        return WorkspaceWindowController::tr("Undo");
    if (const std::optional<QString> name = m_window.m_undo->newestName())
        return WorkspaceWindowController::tr("Undo %1").arg(*name);
    return WorkspaceWindowController::tr("Undo");
}

void WindowActions::undo() const
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == m_window.window() && m_window.m_keys.textFieldHasKeyboard()) {
        // These classes share no base class with an undo(), so each is tried in turn.
        if (auto *line = qobject_cast<QLineEdit *>(focus))
            line->undo();
        else if (auto *text = qobject_cast<QTextEdit *>(focus))
            text->undo();
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
            plain->undo();
        // Returns even if the field had nothing to undo, so that a request meant for typed text
        // doesn't revert a file operation.
        return;
    }
    // The undo ends later, when the window may be destroyed or closed but not yet destroyed; the
    // callback checks for both.
    QPointer<WorkspaceWindowController> self(&m_window);
    const bool started =
        m_window.m_undo->undo([self](const UndoableOperation &operation, const QList<ItemFailure> &failures) {
            if (!self || self->m_closed)
                return;
            const QSet<QString> folders = operation.folders();
            for (Tile *tile : self->tiles()) {
                auto *panel = qobject_cast<FilePanelTile *>(tile);
                // Only panels that show a folder the operation touched are loaded again. The set
                // compares exact strings, so the panel's directory is standardized before the
                // lookup.
                if (panel && folders.contains(WindowPaths::standardized(panel->directory())))
                    panel->load();
            }
            self->toast(UndoStack::reportMessage(operation, failures), UndoStack::reportDetail(failures));
        });
    // undo() returns false only for an empty stack.
    if (!started)
        QApplication::beep();
}

// Works on the target panel and the one previousFilePanel() gives for it. The checks come first,
// each with its own toast; the copying starts only from the dialog's onFinish, after this function
// has returned.
void WindowActions::compareFolders() const
{
    WorkspaceWindowController &w = m_window;
    QMainWindow *window = w.window();
    if (!window)
        return;
    FilePanelTile *target = w.targetPanel();
    FilePanelTile *other = target ? w.previousFilePanel(target->id()) : nullptr;
    if (!target || !other) {
        w.toast(QCoreApplication::translate("WindowActions", "Comparing needs two file panels."),
                QCoreApplication::translate("WindowActions", "Open a second panel with %1 first.")
                    .arg(w.keyCaption(TileAction::NewPanel)));
        return;
    }
    if (target->archive() || other->archive() || target->searchResults() || other->searchResults()) {
        w.toast(QCoreApplication::translate("WindowActions",
                                            "Only folders can be compared, not archives or search results."));
        return;
    }
    // The panel further left is the left folder; on a tie the target panel is.
    const int targetX = target->mapTo(window, QPoint()).x();
    // Both positions are in the window's coordinates and so can be compared: a target at 600 and
    // another at 0 puts the other on the left, while two panels at 300, one above the other, leave
    // the target there.
    const int otherX = other->mapTo(window, QPoint()).x();
    FilePanelTile *left = otherX >= targetX ? target : other;
    FilePanelTile *right = left == target ? other : target;
    auto *dialog = new CompareFoldersDialog(left->directory(), right->directory(), window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The controller is captured below as a plain pointer, and this QPointer to its host object
    // tells whether it may still be used. Each callback has to test it before touching the
    // controller.
    QPointer<QObject> windowObject(w.hostObject());
    QPointer<FilePanelTile> leftPanel(left);
    QPointer<FilePanelTile> rightPanel(right);
    QPointer<FilePanelTile> focused(target);
    WorkspaceWindowController *controller = &w;
    dialog->onFinish = [controller, windowObject, leftPanel, rightPanel,
                        focused](const std::optional<CompareFoldersDialog::Sync> &sync) {
        if (!windowObject)
            return;
        // The focus goes back to the panel the command started from, also when no synchronization
        // was chosen.
        if (focused)
            focused->focus();
        if (!sync || !controller->transfers())
            return;
        for (const FolderComparison::CopyBatch &batch : sync->batches) {
            // One job for each batch, as a job has a single destination. The expectations are
            // shared by pointer, so that they last until the final job has ended, after `sync` is
            // gone.
            auto job = std::make_shared<TransferJob>(TransferJob::Kind::Copy, batch.items, batch.destination);
            std::shared_ptr<FolderSync::Expectations> expectations = sync->expectations;
            // Conflicts are answered from the shared expectations without asking the user; what
            // was skipped is gathered there for the report below.
            controller->transfers()->add(
                job,
                [expectations](const Conflict &conflict, std::stop_token) { return expectations->answer(conflict); },
                [controller, windowObject, leftPanel, rightPanel, expectations,
                 last = &batch == &sync->batches.back()](const std::shared_ptr<TransferJob> &,
                                                          const Result<void> &outcome) {
                    if (!windowObject)
                        return;
                    if (!outcome)
                        controller->toast(
                            QCoreApplication::translate("WindowActions", "The folders couldn't be synchronized."),
                            outcome.error().text());
                    const QStringList skipped = expectations->skipped();
                    // The skipped items of all batches are in one list, so it is shown only with
                    // the last: three batches give one such toast, not three. `last` was worked
                    // out when the job was queued, because it compares addresses inside `sync`.
                    if (last && !skipped.isEmpty()) {
                        QStringList names;
                        // At most eight names are listed while the message counts them all: 20
                        // skipped items give the number 20 and 8 names. For a path without a slash
                        // lastIndexOf() gives -1, and mid(0) keeps it whole.
                        for (const QString &path : skipped.mid(0, 8))
                            names.append(NativePath::displayText(path.mid(path.lastIndexOf(u'/') + 1)));
                        controller->toast(QCoreApplication::translate(
                                              "WindowActions", "%1 items changed since the comparison and were left alone.")
                                              .arg(skipped.size()),
                                          names.join(QStringLiteral(", ")));
                    }
                    // Both panels are reloaded after each batch, also after a failed one, which
                    // may have copied some files before it stopped. A panel closed meanwhile is
                    // null and passed over.
                    for (const QPointer<FilePanelTile> &panel : { leftPanel, rightPanel }) {
                        if (panel)
                            panel->reloadAfterChange();
                    }
                });
        }
    };
    // open() returns at once, so onFinish has to be set before it and captures what it needs by
    // value.
    dialog->open();
}
