#pragma once

#include "Desktop/AppEntry.h"
#include "Files/FileItem.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

class ActionMenuItem;
class FilePanelTile;
class QObject;

// The "Open With" submenu of the item menu: the applications of the first item's content type from the desktop
// entries and the MIME applications lists, the default one first and marked, then "Other…" (the application
// picker). The applications are read off the main thread; until they arrive the submenu shows a
// disabled "Looking for Apps…" in their place. Choosing one opens the chosen items with it; from "Always Open With" it
// also becomes the user's default for the type.
class OpenWithMenu
{
    Q_DECLARE_TR_FUNCTIONS(OpenWithMenu)

public:
    // The content type the menu is built for: "inode/directory" for a folder, else the type of the name's
    // extension, "application/octet-stream" when it has none that is known.
    static QString contentType(const FileItem &item);
    // The applications in menu order: the default (when there is one) first, then the others, each once.
    struct Listing
    {
        QList<AppEntry> applications;
        bool hasDefault = false;
    };
    // Reads the file system: call it off the main thread.
    static Listing list(const QString &mimeType);

    // The entry carrying the submenu (never empty items); the applications are filled in when they have been read.
    static ActionMenuItem *make(FilePanelTile *panel, const FileItems &items, bool always, QObject *parent);
    // The disabled entry shown while the applications are read.
    static QString lookingText();

    // Opens the panel's chosen items with `application`; with `always`, makes it the default for `mimeType`
    // (a failure shows a toast).
    static void open(FilePanelTile *panel, const AppEntry &application, const QString &mimeType, bool always);
    // "Other…": the application picker at the cursor row; the chosen application opens the panel's chosen items.
    static void chooseApplication(FilePanelTile *panel, const QString &mimeType, bool always);
    // Open With… of the panel: the picker for the type of the first chosen item (a beep without one).
    static void pickApplication(FilePanelTile *panel);
};
