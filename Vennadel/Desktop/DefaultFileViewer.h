#pragma once

#include "Base/Result.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

// Vennadel as the desktop's file manager. The role has two halves, and both are set:
// - org.freedesktop.FileManager1 on the session bus, which other programs ask to show items ("Show in folder"):
//   a D-Bus activation file under $XDG_DATA_HOME/dbus-1/services names our binary, and the running instance takes
//   the name over;
// - the default application for folders (inode/directory) in $XDG_CONFIG_HOME/mimeapps.list, which decides who
//   opens folders that other programs or xdg-open open.
// The handler of folders before is remembered (in the user defaults) and gets the role back when it is given up.
class DefaultFileViewer
{
    Q_DECLARE_TR_FUNCTIONS(DefaultFileViewer)

public:
    static constexpr const char *desktopId = "org.vennadel.Vennadel.desktop";
    static constexpr const char *folderType = "inode/directory";

    // $XDG_DATA_HOME/dbus-1/services/org.freedesktop.FileManager1.service.
    static QString serviceFilePath();
    // $XDG_CONFIG_HOME/mimeapps.list.
    static QString mimeappsPath();

    // Whether Vennadel can have the role: it is installed (its desktop entry is found where the desktop looks).
    static bool canBeDefault();
    // The desktop entry id that opens folders, as the MIME applications lists name it in their lookup order (the
    // current desktop's own lists and the user's first, then the system's); none when no list names one.
    static std::optional<QString> folderHandler();
    // Whether either half names Vennadel.
    static bool isDefault();

    // Takes the role (true) for `binary`, or gives it back (false). Taking it fails before anything changes when
    // Vennadel is not installed, and says so when a list that comes before the user's keeps another application
    // for folders. Giving it back removes our activation file and, only while Vennadel opens folders, hands
    // folders to the remembered handler (or to the system's choice when none was remembered).
    static Result<void> set(bool isDefault, const QString &binary);

    // The activation file's contents for `binary` (quoted as D-Bus reads Exec lines).
    static QByteArray serviceFile(const QString &binary);
    // A MIME applications list with the default of `mimeType` in [Default Applications] set to `desktopId`, or
    // removed when none; every other line stays as it is (MimeAppsList::withDefault).
    static QByteArray withDefault(const QByteArray &list, const QString &mimeType,
                                  const std::optional<QString> &desktopId);
    // The first desktop id a list names as the default of `mimeType`.
    static std::optional<QString> defaultIn(const QByteArray &list, const QString &mimeType);
};
