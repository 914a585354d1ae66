/*
 * Builds the rows of the command palette and the folder jump, and takes out folders that turn out
 * to be gone. showCommands collects its rows once and ranks that fixed list for each query, while
 * showFolderJump ranks the visit history anew each time. A row's key starts with its kind, which
 * usage records and the dropping of folders rely on. Rows outlive the call that made them, so
 * those that reach a menu action or the window hold a guarded pointer and do nothing once it is
 * gone. Both palettes open before their folders are probed, so a slow disk does not hold them up.
 */
#include "WindowPalette.h"

#include "WorkspaceWindowController.h"

#include "Layout/FolderJump.h"
#include "Base/NativePath.h"
#include "Navigation/FolderHistoryStore.h"
#include "Navigation/PlacesProvider.h"
#include "Palette/CommandPalette.h"
#include "Palette/PaletteRanking.h"
#include "Palette/PaletteUsageStore.h"
#include "Panel/FilePanelTile.h"
#include "Support/FileProbe.h"
#include "Base/Background.h"
#include "Base/WorkerGroup.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <chrono>
#include <vector>

namespace {

// "/srv" becomes "folder|/srv". showCommands cuts the prefix off again by its length of 7, so the
// two must change together.
QString folderKey(const QString &path)
{
    return QStringLiteral("folder|") + path;
}

// Goes through a menu depth first and appends one row per command; path is the trail of menu
// titles leading to it.
void walk(QMenu *menu, const QString &path, QList<PaletteItem> &items)
{
    // Menus set their items' enabled state when they are about to show; the palette asks them the same way.
    Q_EMIT menu->aboutToShow();
    // Read after the signal above, so that items a menu adds while getting ready to show are
    // included.
    for (QAction *action : menu->actions()) {
        // The palette does not list itself.
        if (action->isSeparator() || !action->isVisible()
            || action->property("tileAction").toString() == TileAction(TileAction::CommandPalette).rawValue())
            continue;
        QString text = action->text();
        // Some items write their keys into the text after a tab: "Open\tCtrl+O" has the tab at 4,
        // giving the title "Open" and the keys "Ctrl+O". Others fall back to the action's
        // shortcut.
        const qsizetype tab = text.indexOf(u'\t');
        const QString keys = tab >= 0 ? text.mid(tab + 1) : action->shortcut().toString(QKeySequence::NativeText);
        QString title = (tab >= 0 ? text.left(tab) : text).remove(u'&');
        if (title.isEmpty())
            continue;
        const QString here = path.isEmpty() ? title : path + QStringLiteral(" › ") + title;
        // A submenu gives no row of its own, only a longer path for the rows inside it.
        if (QMenu *sub = action->menu()) {
            walk(sub, here, items);
            continue;
        }
        PaletteItem item;
        item.section = WindowPalette::tr("Commands");
        item.title = title;
        item.detail = path;
        item.keys = keys;
        // The whole path is part of the key, so commands with the same title in different menus
        // keep separate usage.
        item.key = QStringLiteral("command|") + here;
        item.enabled = action->isEnabled();
        QPointer<QAction> target = action;
        item.run = [target] {
            // The enabled state shown in the row dates from when the list was built, so it is
            // asked again at the moment of running.
            if (target && target->isEnabled())
                target->trigger();
        };
        items.append(std::move(item));
    }
}

// Probes the folders in the background, all of them within one deadline, and drops from the palette the rows of
// those found gone or not folders. A folder without an answer in time stays listed. The probing stops when the
// palette goes.
void dropGoneFolders(CommandPalette *palette, const QStringList &folders)
{
    if (folders.isEmpty())
        return;
    const BackgroundTask task = Background::run(
        palette,
        [folders](const BackgroundTask &task) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            // One char per folder rather than vector<bool>, whose packed bits would have workers
            // writing to the same memory at once. Zero means keep the row.
            std::vector<char> gone(size_t(folders.size()), 0);
            const int workers = WorkerGroup::countFor(folders.size(), 16);
            WorkerGroup::run(workers, [&](int worker) {
                // Workers take folders in strides: with 3 workers, worker 1 probes indexes 1, 4, 7
                // and so on, so no two write the same slot.
                for (qsizetype i = worker; i < folders.size(); i += workers) {
                    // Checked between probes; folders not reached by then keep their zero and stay
                    // listed.
                    if (task.isCancelled() || std::chrono::steady_clock::now() >= deadline)
                        return;
                    const std::optional<FileProbe::Answer> answer = FileProbe::probe(folders[i], 0.25);
                    // Both no answer and an answer that says folder give zero; only a definite
                    // "not a folder" drops the row.
                    gone[size_t(i)] = answer && !answer->isFolder;
                }
            });
            QSet<QString> keys;
            for (qsizetype i = 0; i < folders.size(); ++i)
                if (gone[size_t(i)])
                    keys.insert(folderKey(folders[i]));
            return keys;
        },
        [palette](const QSet<QString> &keys) {
            if (!keys.isEmpty())
                palette->drop(keys);
        });
    QObject::connect(palette, &QObject::destroyed, [task] { task.cancel(); });
}

} // namespace

QList<PaletteItem> WindowPalette::menuItems(QMenuBar *bar)
{
    QList<PaletteItem> items;
    if (!bar)
        return items;
    // The bar's first menu is the application's own (about, settings, quit): its commands are the least wanted
    // ones and come after those of the other menus.
    QList<PaletteItem> application;
    // Cleared at the first bar entry that has a menu, so a plain action in front of it does not
    // take its place.
    bool first = true;
    for (QAction *action : bar->actions()) {
        if (QMenu *menu = action->menu()) {
            walk(menu, menu->title().remove(u'&'), first ? application : items);
            first = false;
        }
    }
    items.append(std::move(application));
    return items;
}

QList<PaletteItem> WindowPalette::folderItems(const QString &query, qsizetype limit,
                                              const std::function<void(const QString &)> &open)
{
    QList<PaletteItem> items;
    const QList<FolderHistory::Visit> visits =
        FolderJump::rank(query, FolderHistoryStore::history().visits, QDateTime::currentDateTimeUtc(), limit);
    for (const FolderHistory::Visit &visit : visits) {
        PaletteItem item;
        item.section = WindowPalette::tr("Folders");
        item.title = QFileInfo(visit.path).fileName();
        // The root "/" has no file name, so its whole path serves as the title.
        if (item.title.isEmpty())
            item.title = visit.path;
        item.detail = NativePath::displayText(visit.path);
        item.key = folderKey(visit.path);
        const QString path = visit.path;
        item.run = [open, path] { open(path); };
        items.append(std::move(item));
    }
    return items;
}

QList<PaletteItem> WindowPalette::commandItems() const
{
    WorkspaceWindowController *window = &m_window;
    // The palette may still hold these rows when the window is gone, hence the guard in each run
    // closure.
    QPointer<WorkspaceWindowController> guard = window;
    // A menu widget that is not a QMenuBar casts to null, for which menuItems returns no rows.
    QList<PaletteItem> items = menuItems(qobject_cast<QMenuBar *>(m_window.window()->menuWidget()));
    for (int number : m_window.occupiedWorkspaces()) {
        PaletteItem item;
        item.section = tr("Workspaces");
        item.title = tr("Workspace %1").arg(m_window.workspaceTitle(number));
        item.detail = m_window.workspaceFolderName(number);
        item.key = QStringLiteral("workspace|") + QString::number(number);
        item.run = [guard, number] {
            if (guard)
                guard->switchToWorkspace(number);
        };
        items.append(std::move(item));
    }
    for (const Place &place : PlacesProvider::instance()->load().places()) {
        PaletteItem item;
        item.section = tr("Places");
        item.title = place.name;
        // The place's own detail comes first, then its folder, and an empty text when it has
        // neither.
        item.detail = place.detail.value_or(place.folder().value_or(QString()));
        item.key = QStringLiteral("place|") + place.url.toString();
        item.run = [guard, place] {
            // The target panel is looked up when the row is run, not when the list was built.
            if (guard)
                guard->open(place, guard->targetPanel());
        };
        items.append(std::move(item));
    }
    items.append(folderItems(QString(), 50, [guard](const QString &path) {
        if (guard)
            guard->openInActivePanel(path);
    }));
    return items;
}

CommandPalette *WindowPalette::showCommands() const
{
    QWidget *host = m_window.window()->centralWidget();
    const QList<PaletteItem> items = commandItems();
    auto *palette = new CommandPalette(host, tr("Type a command, place, workspace or folder"),
                                       [items](const QString &query) {
                                           // Usage and time are read for each query, while the
                                           // items stay the ones captured at opening.
                                           return PaletteRanking::rank(query, items, PaletteUsageStore::usage(),
                                                                       QDateTime::currentDateTimeUtc(), tr("Recent"));
                                       });
    palette->onUsed = [](const PaletteItem &item) { PaletteUsageStore::record(item.key); };
    palette->open();
    QStringList folders;
    // Picks the folder rows back out by their key prefix, since the items are by now one mixed
    // list.
    for (const PaletteItem &item : items)
        if (item.key.startsWith(u"folder|"))
            folders.append(item.key.mid(7));
    dropGoneFolders(palette, folders);
    return palette;
}

CommandPalette *WindowPalette::showFolderJump() const
{
    QWidget *host = m_window.window()->centralWidget();
    QPointer<WorkspaceWindowController> guard = &m_window;
    auto *palette = new CommandPalette(host, tr("Type parts of a folder's path"), [guard](const QString &query) {
        // Each query gives at most 100 rows, with fresh run closures.
        return folderItems(query, 100, [guard](const QString &path) {
            if (guard)
                guard->openInActivePanel(path);
        });
    });
    palette->open();
    QStringList folders;
    // The entire history is probed, not just the rows in view, because later typing can bring up
    // other visited folders.
    for (const FolderHistory::Visit &visit : FolderHistoryStore::history().visits)
        folders.append(visit.path);
    dropGoneFolders(palette, folders);
    return palette;
}
