/*
 * Keeps up to nine numbered workspaces in one window, each in one of three forms: shown (the
 * controller's own layout, tiles and focus history), stashed (hidden, tiles alive) or pending
 * (saved state only). Switching stashes the shown form and takes the target out of its store,
 * building it first if it was pending. Detaching and removing empty the shown workspace, then
 * switch to another occupied one or open a file panel, so that the window has a tile to show.
 * Changes end with a refresh of the workspace bar and a call to layoutDidChange().
 */
#include "WindowWorkspaces.h"

#include "TilingView.h"
#include "WindowPaths.h"
#include "WindowSessions.h"
#include "WorkspaceWindowController.h"

#include "Tiles/Tile.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

QList<Tile *> WindowWorkspaces::tiles(int number) const
{
    if (number == m_window.m_currentWorkspace)
        return m_window.tiles();
    QList<Tile *> result;
    const auto stashed = m_window.m_stashedWorkspaces.constFind(number);
    if (stashed == m_window.m_stashedWorkspaces.cend())
        return result;
    // The layout gives the order, the map gives the tile; an id without a tile is skipped. A
    // pending workspace has no tiles yet and yields an empty list.
    for (const TileID &id : stashed->layout.tiles())
        if (Tile *tile = stashed->tiles.value(id))
            result.append(tile);
    return result;
}

QList<int> WindowWorkspaces::occupied() const
{
    // The const reference matters: operator[] on a const map returns a value, while on a mutable
    // one it would insert an entry for a missing number.
    const WorkspaceWindowController &w = m_window;
    QList<int> result;
    for (int number = 1; number <= 9; ++number) {
        // The forms are asked in the order shown, stashed, pending. A number found in none of them
        // gets a default state without tiles and counts as empty.
        if (number == w.m_currentWorkspace
                ? !w.m_tiles.isEmpty()
                : (w.m_stashedWorkspaces.contains(number) ? !w.m_stashedWorkspaces[number].tiles.isEmpty()
                                                          : !w.m_pendingWorkspaces.value(number).tiles.isEmpty()))
            result.append(number);
    }
    return result;
}

// With 2 shown and 1, 2 and 4 occupied the answer is 3. The shown number is passed over even while
// it has no tiles, and there is no answer once the other eight are all taken.
std::optional<int> WindowWorkspaces::firstEmpty() const
{
    const QList<int> used = occupied();
    for (int number = 1; number <= 9; ++number)
        if (number != m_window.m_currentWorkspace && !used.contains(number))
            return number;
    return std::nullopt;
}

std::optional<QString> WindowWorkspaces::name(int number) const
{
    const auto it = m_window.m_workspaceNames.constFind(number);
    if (it == m_window.m_workspaceNames.cend())
        return std::nullopt;
    return *it;
}

QString WindowWorkspaces::title(int number) const
{
    const std::optional<QString> named = name(number);
    // The name is filled in last, so a name that itself contains "%1" is kept as typed.
    return named ? QStringLiteral("%1 \u00b7 %2").arg(number).arg(*named) : QString::number(number);
}

// A live workspace is asked through its tile, a pending one through its saved state, so that
// looking up a title does not build any tiles.
QString WindowWorkspaces::folderName(int number) const
{
    const WorkspaceWindowController &w = m_window;
    QString path;
    if (number == w.m_currentWorkspace) {
        path = w.focusedDirectory();
    } else if (const auto stashed = w.m_stashedWorkspaces.constFind(number); stashed != w.m_stashedWorkspaces.cend()) {
        // The first tile is taken only when the layout has a root, since first() must not be
        // called on an empty list.
        const std::optional<TileID> id = stashed->layout.focusedTile()
            ? stashed->layout.focusedTile()
            : (stashed->layout.root ? std::optional(stashed->layout.tiles().first()) : std::nullopt);
        if (Tile *tile = id ? stashed->tiles.value(*id) : nullptr)
            path = tile->directory();
    } else if (const auto pending = w.m_pendingWorkspaces.constFind(number); pending != w.m_pendingWorkspaces.cend()) {
        const std::optional<TileID> id = pending->layout.focusedTile()
            ? pending->layout.focusedTile()
            : (pending->layout.root ? std::optional(pending->layout.tiles().first()) : std::nullopt);
        if (id && pending->tiles.contains(*id)) {
            const TileState state = pending->tiles.value(*id);
            switch (state.kind) {
            case TileState::Kind::FilePanel:
                path = state.path;
                break;
            case TileState::Kind::Terminal:
                path = state.directory;
                break;
            case TileState::Kind::Viewer:
                // A viewer's path names a file, so its folder is the parent; a quick view
                // contributes no folder.
                path = WindowPaths::parentFolder(state.path);
                break;
            case TileState::Kind::QuickView:
                break;
            }
        }
    }
    return path.isEmpty() ? QString() : WindowPaths::displayName(path);
}

void WindowWorkspaces::switchTo(int number) const
{
    WorkspaceWindowController &w = m_window;
    if (!isValidNumber(number) || number == w.m_currentWorkspace)
        return;
    // Read before the fields below are cleared, because a workspace without tiles opens its file
    // panel in the folder the user came from.
    const QString folder = w.focusedDirectory();
    // From here the stash entry keeps the tiles reachable; clearing m_tiles afterwards only drops
    // the window's own list of them.
    w.m_stashedWorkspaces.insert(w.m_currentWorkspace, { w.m_layout, w.m_tiles, w.m_focusHistory });
    for (auto it = w.m_tiles.cbegin(); it != w.m_tiles.cend(); ++it)
        w.m_tilingView->park(it.key());
    w.m_tiles.clear();
    w.m_focusHistory.clear();
    w.m_layout = TileLayout();
    w.m_currentWorkspace = number;

    if (w.m_stashedWorkspaces.contains(number)) {
        // Taking the entry out, instead of reading it, keeps a number from being shown and stashed
        // at the same time. occupied() and session() depend on that.
        const LiveWorkspace workspace = w.m_stashedWorkspaces.take(number);
        w.m_tiles = workspace.tiles;
        w.m_layout = workspace.layout;
        w.m_focusHistory = workspace.focusHistory;
    } else if (w.m_pendingWorkspaces.contains(number)) {
        LiveWorkspace built;
        // The pending entry is gone whether or not the build succeeds. When it fails, the layout
        // stays empty and the workspace opens with a single file panel, like a new one.
        if (w.m_sessions.build(w.m_pendingWorkspaces.take(number), built)) {
            w.m_tiles = built.tiles;
            w.m_layout = built.layout;
        }
    }
    for (const TileID &id : w.m_layout.tiles())
        w.m_tilingView->add(w.m_tiles.value(id));
    w.m_tilingView->apply(w.m_layout, false);
    w.updateHint();
    if (w.m_layout.root) {
        w.setFocus(w.m_layout.focusedTile().value_or(w.m_layout.tiles().first()), true);
    } else {
        w.openTile(TileState::filePanel(folder), TileID::make(), true);
    }
    w.updateWorkspaceBar();
    w.toast(WorkspaceWindowController::tr("Workspace %1").arg(title(number)), {}, Toast::Kind::Notice);
    w.layoutDidChange();
}

// The tile object itself changes workspace and is not made anew. The focus stays in the shown
// workspace, and the target remains hidden.
void WindowWorkspaces::moveFocusedTile(int number) const
{
    WorkspaceWindowController &w = m_window;
    const QString folder = w.focusedDirectory();
    const std::optional<TileID> focused = w.m_layout.focusedTile();
    if (!isValidNumber(number) || number == w.m_currentWorkspace || !focused)
        return;
    Tile *tile = w.removeTile(*focused);
    if (!tile)
        return;
    // When the moved tile was the last one, a file panel takes its place in the folder read at the
    // start, as the removed tile can no longer supply it.
    if (w.m_tiles.isEmpty())
        w.openTile(TileState::filePanel(folder), TileID::make(), true);
    // A pending target is turned into a stashed one first. Otherwise the new stash entry would
    // hide the saved tiles, since stashed entries are looked up before pending ones. If the build
    // fails, the tile lands in an empty workspace.
    if (!w.m_stashedWorkspaces.contains(number) && w.m_pendingWorkspaces.contains(number)) {
        LiveWorkspace built;
        w.m_sessions.build(w.m_pendingWorkspaces.take(number), built);
        w.m_stashedWorkspaces.insert(number, built);
    }
    // Works on a copy that is written back below; a number without an entry starts from an empty
    // workspace.
    LiveWorkspace target = w.m_stashedWorkspaces.value(number);
    target.tiles.insert(tile->id(), tile);
    // The hidden workspace has no area of its own on screen, so the shown view's rectangle and the
    // configured gaps serve for placing the tile.
    target.layout.insert(tile->id(), w.m_tilingView->rect(), w.m_config.gaps);
    // Removing before appending leaves the id in the history once, at the end.
    target.focusHistory.removeAll(tile->id());
    target.focusHistory.append(tile->id());
    w.m_stashedWorkspaces.insert(number, target);
    w.updateWorkspaceBar();
    w.toast(WorkspaceWindowController::tr("Moved to workspace %1").arg(title(number)), {}, Toast::Kind::Notice);
    w.layoutDidChange();
}

// The number need not belong to an occupied workspace: names live in their own map, apart from
// tiles and layouts.
void WindowWorkspaces::setName(int number, const QString &name) const
{
    if (!isValidNumber(number))
        return;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        m_window.m_workspaceNames.remove(number);
    else
        m_window.m_workspaceNames.insert(number, trimmed);
    m_window.updateWorkspaceBar();
    m_window.layoutDidChange();
}

void WindowWorkspaces::rename() const
{
    WorkspaceWindowController &w = m_window;
    auto *dialog = new QDialog(w.m_window.get());
    dialog->setObjectName(QStringLiteral("renameWorkspace"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(WorkspaceWindowController::tr("Rename Workspace"));
    auto *layout = new QVBoxLayout(dialog);
    auto *message = new QLabel(WorkspaceWindowController::tr("Name of workspace %1").arg(w.m_currentWorkspace), dialog);
    QFont bold = message->font();
    bold.setBold(true);
    message->setFont(bold);
    layout->addWidget(message);
    auto *info = new QLabel(
        WorkspaceWindowController::tr("Shown when switching to it and in the command palette. Empty for none."),
        dialog);
    info->setWordWrap(true);
    layout->addWidget(info);
    auto *field = new QLineEdit(name(w.m_currentWorkspace).value_or(QString()), dialog);
    field->setMinimumWidth(260);
    field->setAccessibleName(WorkspaceWindowController::tr("Workspace name"));
    layout->addWidget(field);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(WorkspaceWindowController::tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(WorkspaceWindowController::tr("Cancel"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // open() returns at once and the answer comes later, so the number is fixed now. The name then
    // goes to the workspace the dialog was opened for, even if another one is shown by then.
    const int number = w.m_currentWorkspace;
    QPointer<WorkspaceWindowController> self(&w);
    QObject::connect(dialog, &QDialog::accepted, &w, [self, number, field] {
        if (self)
            self->setWorkspaceName(number, field->text());
    });
    dialog->open();
    field->setFocus();
}

// Beeps and changes nothing when there are no tiles or no handler to receive them.
void WindowWorkspaces::detach() const
{
    WorkspaceWindowController &w = m_window;
    if (w.m_tiles.isEmpty() || !w.onDetachWorkspace) {
        QApplication::beep();
        return;
    }
    // The states must be read before the tiles are discarded below. What is handed over is a
    // Session, not the tile objects, and it starts as workspace 1 under its old name.
    Session detached;
    detached.layout = w.m_layout;
    for (auto it = w.m_tiles.cbegin(); it != w.m_tiles.cend(); ++it)
        detached.tiles.insert(it.key(), it.value()->state());
    detached.workspace = 1;
    detached.workspaceName = name(w.m_currentWorkspace);

    const QString folder = w.focusedDirectory();
    const int number = w.m_currentWorkspace;
    for (const TileID &id : w.m_layout.tiles())
        w.discard(w.removeTile(id));
    w.m_workspaceNames.remove(number);
    const QList<int> used = occupied();
    // Picks the lowest occupied number: with 3 emptied and 1 and 7 in use, it is 1. Leaving out
    // `number` matters because switchTo() ignores the shown workspace.
    const auto other = std::find_if(used.cbegin(), used.cend(), [number](int n) { return n != number; });
    if (other != used.cend()) {
        switchTo(*other);
        // switchTo() has just stashed the emptied workspace under its old number; that entry is
        // dropped.
        w.m_stashedWorkspaces.remove(number);
    } else {
        w.openTile(TileState::filePanel(folder), TileID::make(), true);
    }
    w.updateWorkspaceBar();
    w.updateTitle();
    w.layoutDidChange();
    // Called last, when this window already shows its next workspace and its bar and title are up
    // to date.
    w.onDetachWorkspace(detached);
}

void WindowWorkspaces::close(int number) const
{
    if (!isValidNumber(number))
        return;
    auto *question = new QMessageBox(m_window.m_window.get());
    question->setObjectName(QStringLiteral("closeWorkspace"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setWindowModality(Qt::WindowModal);
    question->setIcon(QMessageBox::Question);
    question->setText(WorkspaceWindowController::tr("Close workspace %1?").arg(title(number)));
    question->setInformativeText(WorkspaceWindowController::tr("Its tiles close, and the terminals in it end."));
    QPushButton *closeButton = question->addButton(WorkspaceWindowController::tr("Close"), QMessageBox::AcceptRole);
    question->addButton(WorkspaceWindowController::tr("Cancel"), QMessageBox::RejectRole);
    question->setDefaultButton(closeButton);
    // The box does not block, so the window could be gone when a button is clicked; the pointer is
    // then null and nothing happens.
    QPointer<WorkspaceWindowController> self(&m_window);
    QObject::connect(question, &QMessageBox::buttonClicked, &m_window,
                     [self, number, closeButton](QAbstractButton *button) {
                         if (self && button == closeButton)
                             self->removeWorkspace(number);
                     });
    question->open();
}

void WindowWorkspaces::remove(int number) const
{
    WorkspaceWindowController &w = m_window;
    if (!isValidNumber(number))
        return;
    w.m_workspaceNames.remove(number);
    w.m_pendingWorkspaces.remove(number);
    if (w.m_stashedWorkspaces.contains(number)) {
        // The tiles of a hidden workspace are missing from m_tiles and m_layout, so they are
        // walked through the stash entry, which is taken out first.
        const LiveWorkspace workspace = w.m_stashedWorkspaces.take(number);
        for (auto it = workspace.tiles.cbegin(); it != workspace.tiles.cend(); ++it) {
            w.m_tilingView->take(it.key(), w.m_stash);
            w.discard(it.value());
        }
    }
    // Same order as in detach(): read the folder, discard the tiles, then switch or open a file
    // panel. If no other workspace is occupied, the window stays on this number, now without a
    // name.
    if (number == w.m_currentWorkspace) {
        const QString folder = w.focusedDirectory();
        for (const TileID &id : w.m_layout.tiles())
            w.discard(w.removeTile(id));
        const QList<int> used = occupied();
        const auto other = std::find_if(used.cbegin(), used.cend(), [number](int n) { return n != number; });
        if (other != used.cend()) {
            switchTo(*other);
            w.m_stashedWorkspaces.remove(number); // left empty: nothing of it remains
        } else {
            w.openTile(TileState::filePanel(folder), TileID::make(), true);
        }
    }
    w.updateWorkspaceBar();
    w.updateTitle();
    w.layoutDidChange();
}
