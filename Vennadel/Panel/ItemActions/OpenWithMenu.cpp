/*
 * Builds the submenu that opens a panel's chosen items with an application, and does the opening.
 * The submenu goes up at once with a disabled entry, a background job reads the applications for
 * the content type, and its result is swapped in before the separator. An application entry and
 * the picker both end in the same opening step, which launches the program and, for the "always"
 * variant, also stores the default. Menu and panel may be gone when a job or a callback comes
 * back, so these hold QPointers and test them first.
 */
#include "OpenWithMenu.h"

#include "ActionMenuItem.h"
#include "AppPicker/AppPicker.h"
#include "Base/Background.h"
#include "ItemContextMenu.h"
#include "Desktop/ItemOpener.h"
#include "Desktop/MimeAppsWriter.h"
#include "Panel/FilePanelTile.h"
#include "Support/Toast.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMimeDatabase>
#include <QPointer>

namespace {

QIcon applicationIcon(const AppEntry &entry)
{
    // A desktop entry may name its icon by absolute path or by theme name; a theme name that isn't
    // found falls back to the generic executable icon.
    if (entry.icon.startsWith(u'/'))
        return QIcon(entry.icon);
    return QIcon::fromTheme(entry.icon, QIcon::fromTheme(QStringLiteral("application-x-executable")));
}

} // namespace

QString OpenWithMenu::contentType(const FileItem &item)
{
    // The name can't tell a folder from a file: a folder called "photos.zip" must not get the
    // applications for zip archives.
    if (item.isDirectory)
        return QStringLiteral("inode/directory");
    static const QMimeDatabase database;
    // MatchExtension goes by the name alone, so the file isn't opened and the call stays quick
    // enough for the main thread. A file without a known extension gives the default type, which
    // ends as "application/octet-stream" below.
    const QMimeType type = database.mimeTypeForFile(item.name, QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() ? type.name() : QStringLiteral("application/octet-stream");
}

OpenWithMenu::Listing OpenWithMenu::list(const QString &mimeType)
{
    Listing listing;
    const std::optional<AppEntry> standard = ItemOpener::defaultApplication(mimeType);
    if (standard) {
        listing.applications << *standard;
        listing.hasDefault = true;
    }
    // Two keys keep an application from showing twice: the default is skipped by its desktop ID,
    // which also catches it under another path, and the rest by path. The default's path goes in
    // first, so an entry for the same file is dropped as well.
    QSet<QString> paths;
    if (standard)
        paths.insert(standard->path);
    for (const AppEntry &entry : ItemOpener::applications(mimeType)) {
        if (standard && entry.desktopId == standard->desktopId)
            continue;
        if (paths.contains(entry.path))
            continue;
        paths.insert(entry.path);
        listing.applications << entry;
    }
    return listing;
}

ActionMenuItem *OpenWithMenu::make(FilePanelTile *panel, const FileItems &items, bool always, QObject *parent)
{
    // Only the first item decides the type: with "a.png" and "b.txt" chosen, in that order, the
    // applications are those for PNG images.
    const QString type = contentType(items.first());
    auto *carrier = new ActionMenuItem(always ? tr("Always Open With") : tr("Open With"), std::nullopt, {}, parent);
    auto *menu = new QMenu;
    menu->setObjectName(always ? QStringLiteral("alwaysOpenWithMenu") : QStringLiteral("openWithMenu"));
    // The menu has no parent, and QAction::setMenu doesn't take ownership, so this connection is
    // what frees the menu together with its entry.
    QObject::connect(carrier, &QObject::destroyed, menu, &QObject::deleteLater);
    carrier->setMenu(menu);
    QPointer<FilePanelTile> guard(panel);
    // The applications are read off the main thread; until they arrive the menu says so.
    auto *placeholder = new ActionMenuItem(lookingText(), std::nullopt, {}, menu);
    placeholder->setObjectName(QStringLiteral("openWithLooking"));
    placeholder->setEnabled(false);
    menu->addAction(placeholder);
    QAction *separator = menu->addSeparator();
    menu->addAction(new ActionMenuItem(tr("Other…"), std::nullopt,
                                       [guard, type, always] {
                                           if (guard)
                                               chooseApplication(guard, type, always);
                                       },
                                       menu));
    QPointer<QMenu> shown(menu);
    Background::run(
        menu, [type] { return list(type); },
        [shown, placeholder, separator, guard, type, always](const Listing &listing) {
            if (!shown)
                return;
            // Deleting an action also takes it out of the menu. The separator stays as the fixed
            // point before which the entries go in, so they keep the order of the listing.
            delete placeholder;
            for (qsizetype i = 0; i < listing.applications.size(); ++i) {
                const AppEntry &entry = listing.applications[i];
                const bool isDefault = listing.hasDefault && i == 0;
                auto *item = new ActionMenuItem(
                    isDefault ? tr("%1 (default)").arg(entry.name) : entry.name, std::nullopt,
                    [guard, entry, type, always] {
                        if (guard)
                            open(guard, entry, type, always);
                    },
                    shown);
                item->setIcon(applicationIcon(entry));
                shown->insertAction(separator, item);
                // This second separator lands after the default and before the later entries. With
                // three applications the menu reads: default, line, two others, line, "Other…". A
                // default that stands alone needs just the line before "Other…".
                if (isDefault && listing.applications.size() >= 2)
                    shown->insertSeparator(separator);
            }
            // With no applications "Other…" is the only entry, and a line above it would divide
            // nothing.
            if (listing.applications.isEmpty())
                delete separator;
        });
    return carrier;
}

QString OpenWithMenu::lookingText()
{
    return tr("Looking for Apps…");
}

void OpenWithMenu::open(FilePanelTile *panel, const AppEntry &application, const QString &mimeType, bool always)
{
    // The items are read from the panel now, not taken from the time the menu was built, so the
    // launch follows the panel's current choice.
    QStringList paths;
    for (const FileItem &item : panel->selectedItems())
        paths << item.path;
    // Work that outlives a menu: its results go to the panel while it exists.
    QPointer<FilePanelTile> guard(panel);
    if (paths.isEmpty()) {
        QApplication::beep();
    } else {
        Background::run(
            panel, [application, paths] { return ItemOpener::launch(application, paths); },
            [guard, application](const Result<void> &launched) {
                if (guard && !launched)
                    Toast::show(tr("“%1” couldn't be opened.").arg(application.name), launched.error().text(),
                                guard->window());
            });
    }
    // Launching and storing the default are separate jobs: neither waits for the other, and a
    // failed launch doesn't keep the default from being written.
    if (!always)
        return;
    // Without a desktop ID the file name stands in for it:
    // "/usr/share/applications/viewer.desktop" gives "viewer.desktop". A path without a slash is
    // used whole, as lastIndexOf then gives -1 and mid starts at 0.
    const QString id = application.desktopId.isEmpty() ? application.path.mid(application.path.lastIndexOf(u'/') + 1)
                                                       : application.desktopId;
    Background::run(
        panel, [mimeType, id] { return MimeAppsWriter::setDefault(mimeType, id); },
        [guard](const Result<void> &written) {
            if (guard && !written)
                Toast::show(tr("The default app couldn't be changed."), written.error().text(), guard->window());
        });
}

void OpenWithMenu::chooseApplication(FilePanelTile *panel, const QString &mimeType, bool always)
{
    const std::optional<QPoint> at = ItemContextMenu::cursorAnchor(panel);
    auto *picker = new AppPicker(mimeType, panel);
    QPointer<FilePanelTile> guard(panel);
    picker->onChoose = [guard, mimeType, always](const AppEntry &application) {
        if (guard)
            open(guard, application, mimeType, always);
    };
    // Without a cursor row the picker goes near the top middle of the panel: in a panel 800 wide,
    // at x = 800 / 2 - 160 = 240 and y = 40, turned into global coordinates.
    picker->popUpAt(at.value_or(panel->mapToGlobal(QPoint(panel->width() / 2 - 160, 40))));
}

void OpenWithMenu::pickApplication(FilePanelTile *panel)
{
    const FileItems items = panel->selectedItems();
    if (items.isEmpty()) {
        QApplication::beep();
        return;
    }
    chooseApplication(panel, contentType(items.first()), false);
}
