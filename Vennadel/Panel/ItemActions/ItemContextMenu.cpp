/*
 * Builds the panel's context menus, one for items and one for the folder itself, and opens them at
 * the mouse or at the cursor row. `install` gives the table and the grid the same handler: a click
 * goes through `menuForRow`, which settles the marks and the cursor first, while the keyboard goes
 * through `showAtCursor`, which takes the selection as it is. Each menu is built afresh and
 * deletes itself on closing. Entries hold the panel or window through a QPointer, since either may
 * be gone when an entry is chosen.
 */
#include "ItemContextMenu.h"

#include "ActionMenuItem.h"
#include "Base/Background.h"
#include "Base/FileUrl.h"
#include "Base/NativePath.h"
#include "Config/Storage.h"
#include "Config/StoreSaver.h"
#include "Config/SupportFiles.h"
#include "OpenWithMenu.h"
#include "Panel/FileGridView.h"
#include "Panel/FileListModel.h"
#include "Panel/FilePanelTile.h"
#include "Panel/FileTableView.h"
#include "Panel/PanelCommander.h"
#include "PanelClipboard.h"
#include "PanelCompression.h"
#include "PanelDragData.h"
#include "ShareMenu.h"
#include "Support/Toast.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMenu>
#include <QPointer>

namespace {

// A panel without a host has no configuration to ask, so its entries show no key.
std::optional<KeyStroke> keyOf(const FilePanelTile *panel, Command command)
{
    TileHost *host = panel->host();
    return host ? host->config().keyStroke(command) : std::nullopt;
}

// An entry that carries out a panel command, as its key does.
ActionMenuItem *commandItem(QMenu *menu, FilePanelTile *panel, const QString &title, Command command)
{
    // Becomes null when the panel is destroyed; choosing the entry then does nothing.
    QPointer<FilePanelTile> guard(panel);
    auto *item = new ActionMenuItem(title, keyOf(panel, command), [guard, command] {
        if (guard)
            guard->perform(command);
    }, menu);
    menu->addAction(item);
    return item;
}

// An entry with its own handler and no key caption. The menu owns it, as it does the command
// entries.
ActionMenuItem *plainItem(QMenu *menu, const QString &title, std::function<void()> handler)
{
    auto *item = new ActionMenuItem(title, std::nullopt, std::move(handler), menu);
    menu->addAction(item);
    return item;
}

// Shows items in the desktop's file manager (the one that answers org.freedesktop.FileManager1).
void showInFileManager(const QStringList &paths, bool asFolders, QWidget *window)
{
    QStringList uris;
    // The encoded URL is plain ASCII, with other characters percent-encoded, so reading it as
    // Latin-1 loses nothing.
    for (const QString &path : paths)
        uris << QString::fromLatin1(FileUrl::fromPath(path).toEncoded());
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), asFolders ? QStringLiteral("ShowFolders") : QStringLiteral("ShowItems"));
    call << uris << QString();
    // The call doesn't wait for the answer. The watcher belongs to the application rather than the
    // window, so it outlives a closed window and deletes itself once the call has finished.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), qApp);
    QPointer<QWidget> shown(window);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, shown] {
        if (watcher->isError() && shown)
            Toast::show(ItemContextMenu::tr("No file manager answered."), watcher->error().message(), shown);
        watcher->deleteLater();
    });
}

void addFavorite(const QString &folder, QWidget *window)
{
    // Written off the main thread; a failure is told in the window while it exists.
    const QPointer<QWidget> shown(window);
    // The folder is captured by value because the change may run after this function has returned.
    StoreSaver::of(SupportFiles::favoritesPath())
        .change([folder] { return Storage::addFavorite(folder); }, nullptr, [shown](const Result<void> &added) {
            if (!added && shown)
                Toast::show(ItemContextMenu::tr("The folder couldn't be added to the favourites."),
                            added.error().text(), shown);
        });
}

} // namespace

// Without a panel both flags stay as the context sets them by default or become false, so a null
// panel is allowed here.
ItemContextMenu::Context ItemContextMenu::contextOf(const FilePanelTile *panel)
{
    Context context;
    context.archive = panel && panel->archive() != nullptr;
    context.results = panel && panel->searchResults() != nullptr;
    return context;
}

QString ItemContextMenu::subject(const FileItems &items)
{
    // A single item is named in quotes in its shown form; three items read "3 Items".
    if (items.size() == 1)
        return tr("“%1”").arg(NativePath::displayText(items.first().name));
    return tr("%n Items", nullptr, int(items.size()));
}

// Each alternate is added right after its primary, so that it appears in the same place when Alt
// swaps them. The list shouldn't be empty: `allFiles` would stay true with nothing to act on, and
// both callers here show the folder's menu in that case.
QMenu *ItemContextMenu::itemMenu(FilePanelTile *panel, const FileItems &items, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("itemMenu"));
    const Context context = contextOf(panel);
    QPointer<FilePanelTile> guard(panel);
    bool anyFile = false;
    bool allFiles = true;
    QStringList paths;
    // One file and one folder together give `anyFile` true and `allFiles` false: the viewer and
    // editor entries appear, the alternate of "Open With" doesn't.
    for (const FileItem &item : items) {
        anyFile = anyFile || !item.isDirectory;
        allFiles = allFiles && !item.isDirectory;
        paths << item.path;
    }
    const QString what = subject(items);

    commandItem(menu, panel, tr("Open"), Command::Open);
    ActionMenuItem *openWith = OpenWithMenu::make(panel, items, false, menu);
    menu->addAction(openWith);
    if (allFiles) {
        ActionMenuItem *always = OpenWithMenu::make(panel, items, true, menu);
        menu->addAction(always);
        always->makeAlternateOf(openWith);
    }
    if (anyFile) {
        commandItem(menu, panel, tr("View in Viewer"), Command::Viewer);
        commandItem(menu, panel, tr("View as Tile"), Command::ViewerTile);
        commandItem(menu, panel, tr("Edit File"), Command::Edit);
    }
    commandItem(menu, panel, tr("Quick Look"), Command::QuickLook);
    if (context.results && items.size() == 1) {
        // The hit among its neighbours: its folder, with the cursor on it.
        const QString path = items.first().path;
        plainItem(menu, tr("Show in Enclosing Folder"), [guard, path] {
            // "/a/b.txt" splits into "/a" and "b.txt". For "/b.txt" the last slash is at 0, and
            // the lower bound of 1 keeps "/" as the folder instead of an empty path.
            if (guard)
                guard->navigate(path.left(std::max<qsizetype>(1, path.lastIndexOf(u'/'))),
                                path.mid(path.lastIndexOf(u'/') + 1));
        });
    }
    menu->addSeparator();
    commandItem(menu, panel, context.archive ? tr("Extract to Other Panel") : tr("Copy to Other Panel"),
                Command::CopyToOtherPanel);
    // Within an archive the menu ends here, so moving, renaming, compressing, trashing and sharing
    // aren't offered.
    if (context.archive)
        return menu;
    commandItem(menu, panel, tr("Move to Other Panel"), Command::MoveToOtherPanel);
    if (items.size() == 1)
        commandItem(menu, panel, tr("Rename…"), Command::Rename);
    commandItem(menu, panel, tr("Batch Rename…"), Command::BatchRename);
    commandItem(menu, panel, tr("Attributes…"), Command::Attributes);
    commandItem(menu, panel, tr("Checksums…"), Command::Checksums);
    commandItem(menu, panel, tr("Compare Files…"), Command::CompareFiles);
    // No items are passed on, so this works on the panel's selection at the time of choosing; the
    // compress entries below carry the list the menu was built for.
    plainItem(menu, tr("Duplicate"), [guard] {
        if (guard)
            PanelCommander::of(guard)->duplicateSelection();
    });
    ActionMenuItem *compress = plainItem(menu, tr("Compress %1").arg(what), [guard, items] {
        if (guard)
            PanelCompression::start(guard, items);
    });
    plainItem(menu, tr("Compress %1 in Other Panel").arg(what), [guard, items] {
        if (guard)
            PanelCompression::startInOtherPanel(guard, items);
    })->makeAlternateOf(compress);
    ActionMenuItem *trash = commandItem(menu, panel, tr("Move to Trash"), Command::MoveToTrash);
    // As an alternate it shows the trash entry's key plus Alt in place of the key configured for
    // its own command, but still performs its own command.
    commandItem(menu, panel, tr("Delete Permanently…"), Command::DeletePermanently)->makeAlternateOf(trash);
    menu->addSeparator();
    menu->addAction(ShareMenu::make(paths, allFiles, panel->window(), menu));
    menu->addSeparator();
    ActionMenuItem *copy = commandItem(menu, panel, tr("Copy %1").arg(what), Command::Copy);
    plainItem(menu, tr("Copy %1 as Pathname").arg(what), [guard] {
        if (guard)
            PanelClipboard::copyPaths(guard);
    })->makeAlternateOf(copy);
    // Kept apart from the panel's guard: these entries need only the paths and a window for
    // messages, so they work without the panel.
    QPointer<QWidget> window(panel->window());
    plainItem(menu, tr("Show in File Manager"), [paths, window] { showInFileManager(paths, false, window); });
    if (items.size() == 1 && items.first().isDirectory) {
        const QString folder = items.first().path;
        plainItem(menu, tr("Add to Favorites"), [folder, window] { addFavorite(folder, window); });
    }
    ActionMenuItem::followAlt(menu);
    return menu;
}

// The menu for the folder rather than for items in it. In an archive or in search results it
// offers only a refresh, as creating, pasting and opening a terminal are meant for a real
// directory.
QMenu *ItemContextMenu::folderMenu(FilePanelTile *panel, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("folderMenu"));
    const Context context = contextOf(panel);
    if (context.archive || context.results) {
        commandItem(menu, panel, tr("Refresh"), Command::Refresh);
        return menu;
    }
    QPointer<FilePanelTile> guard(panel);
    commandItem(menu, panel, tr("New Folder…"), Command::NewFolder);
    plainItem(menu, tr("New Terminal Here"), [guard] {
        if (guard && guard->host()) {
            // The action names no tile, so the panel's own tile is focused before the host
            // performs it.
            guard->host()->focusTile(guard->id());
            guard->host()->perform(TileAction::NewTerminal);
        }
    });
    menu->addSeparator();
    // Read once while the menu is built; the two entries don't follow later changes of the
    // clipboard.
    const bool canPaste = PanelDragData::hasFiles(QGuiApplication::clipboard()->mimeData());
    commandItem(menu, panel, tr("Paste"), Command::Paste)->setEnabled(canPaste);
    commandItem(menu, panel, tr("Move Item Here"), Command::MoveHere)->setEnabled(canPaste);
    menu->addSeparator();
    commandItem(menu, panel, tr("Show or Hide Hidden Files"), Command::ToggleHiddenFiles);
    commandItem(menu, panel, tr("Refresh"), Command::Refresh);
    commandItem(menu, panel, tr("Space Map…"), Command::SpaceMap);
    menu->addSeparator();
    const QString folder = panel->directory();
    QPointer<QWidget> window(panel->window());
    plainItem(menu, tr("Add Folder to Favorites"), [folder, window] { addFavorite(folder, window); });
    plainItem(menu, tr("Show in File Manager"), [folder, window] { showInFileManager({ folder }, true, window); });
    return menu;
}

// With rows 2 and 5 marked, a click on 5 keeps both marks, while a click on 7 clears them and
// moves the cursor to 7. A click outside the rows leaves marks and cursor alone and gives the
// folder's menu.
QMenu *ItemContextMenu::menuForRow(FilePanelTile *panel, int row)
{
    panel->tableView()->setFocus(Qt::MouseFocusReason);
    const FileListModel *model = panel->model();
    if (row < 0 || row >= model->rowCount())
        return folderMenu(panel, panel);
    const FileItem *item = model->item(row);
    if (!item || !model->isMarked(*item)) {
        // The grid and the footer are refreshed only when `setMarked` returns true.
        if (panel->model()->setMarked({})) {
            panel->gridView()->viewport()->update();
            panel->updateFooter();
        }
    }
    panel->setCursorRow(row);
    // Read only now, after the marks and the cursor are settled, so that the menu fits this click.
    // A row that yields no items gets the folder's menu.
    const FileItems items = panel->selectedItems();
    return items.isEmpty() ? folderMenu(panel, panel) : itemMenu(panel, items, panel);
}

// The screen point at the lower left of the cursor's row, in whichever view is in use; none when
// there is no cursor row.
std::optional<QPoint> ItemContextMenu::cursorAnchor(const FilePanelTile *panel)
{
    const int row = panel->cursorRow();
    if (row < 0)
        return std::nullopt;
    // `isHidden` tells whether the grid itself was hidden; `isVisible` would also be false while a
    // parent isn't shown.
    const bool grid = !panel->gridView()->isHidden();
    if (grid) {
        const QRect cell = panel->gridView()->viewportRectOfRow(row);
        return panel->gridView()->viewport()->mapToGlobal(cell.bottomLeft());
    }
    const FileTableView *table = panel->tableView();
    const QRect rect = table->visualRect(table->model()->index(row, 0));
    // Row rectangles are in the viewport's coordinates, so the viewport does the mapping. The
    // point is moved 24 to the right: a row at left 0 with its bottom at 119 gives (24, 119).
    return table->viewport()->mapToGlobal(QPoint(rect.left() + 24, rect.bottom()));
}

// Unlike a click, the keyboard changes neither marks nor cursor: the menu is for the current
// selection, even when it opens beside a cursor row outside it.
void ItemContextMenu::showAtCursor(FilePanelTile *panel)
{
    const std::optional<QPoint> at = cursorAnchor(panel);
    if (!at) {
        QApplication::beep();
        return;
    }
    const FileItems items = panel->selectedItems();
    QMenu *menu = items.isEmpty() ? folderMenu(panel, panel) : itemMenu(panel, items, panel);
    // `popup` returns at once, so the menu has to live on after this function. Its parent is the
    // panel, and without this attribute each opened menu would stay until the panel is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(*at);
}

void ItemContextMenu::install(FilePanelTile *panel)
{
    QPointer<FilePanelTile> guard(panel);
    auto open = [guard](int row, QPoint global, bool keyboard) {
        if (!guard)
            return;
        // From the keyboard the given row and point are ignored; the cursor's row decides where
        // the menu opens.
        if (keyboard) {
            showAtCursor(guard);
            return;
        }
        QMenu *menu = menuForRow(guard, row);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(global);
    };
    // Both views get a copy of the same handler, so a menu is the same in the table and in the
    // grid.
    panel->tableView()->onContextMenu = open;
    panel->gridView()->onContextMenu = open;
}
