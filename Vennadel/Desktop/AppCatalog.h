#pragma once

#include "AppEntry.h"
#include "AppFolders.h"
#include "MimeAppsList.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The desktop's applications and their associations with content types, as the freedesktop Desktop Entry and MIME
// Applications Associations specifications define them: the one reader of desktop entries and MIME applications
// lists, and the one walk of their folders.
//
// The walk lists every applications folder with its subfolders ("kde/konsole.desktop" is the desktop-file ID
// "kde-konsole.desktop"); of an ID found in several folders, the first folder's entry counts, and one that is
// Hidden makes the ID absent. Each entry is read once while it stays unchanged (its file's stamp), for every
// catalogue of the process. Which entries of a folder name a type comes from the folder's "mimeinfo.cache" when
// that is not older than any entry and subfolder there, and then the entries are read only when a question needs
// them (a default, an association, a name); otherwise from the entries' MimeType keys.
//
// A catalogue is an unchanging picture of the folders, safe to share between threads. Building one blocks on the
// file system: call it off the main thread.
class AppCatalog
{
public:
    ~AppCatalog();

    // Reads the given folders.
    static std::shared_ptr<const AppCatalog> read(const AppFolders &folders);
    // The catalogue of this process's folders as they are now: the same picture as at the last call when nothing
    // changed (found by listing the folders and reading the lists; entries are not read again), else a new one.
    static std::shared_ptr<const AppCatalog> current();

    const AppFolders &folders() const;

    // The entry file of a desktop-file ID ("org.example.Editor.desktop"): the first folder's that has it; none
    // when no folder has it or that entry is Hidden.
    std::optional<QString> entryFile(const QString &desktopId) const;
    // The application of a desktop-file ID when it can be offered: an application with a command that isn't
    // Hidden and whose TryExec is found. NoDisplay ones are given too (`hidden`): they still open files.
    std::optional<AppEntry> application(const QString &desktopId) const;
    // Every entry that could be read and isn't Hidden, by folder, then by desktop-file ID; entries that are not
    // to be listed or cannot be started are in it too.
    QList<AppEntry> entries() const;

    // The type, its aliases, and every type it inherits from, most specific first (by the MIME database).
    static QStringList typeAndAncestors(const QString &mimeType);

    // The desktop-file IDs the lists name as the default of exactly `mimeType`, in lookup order, each with the list
    // that names it (installed or not).
    struct NamedDefault
    {
        QString desktopId;
        QString list;
    };
    QList<NamedDefault> namedDefaults(const QString &mimeType) const;

    // The default application of a type. For the type and then each it inherits from: the lists' default
    // applications in lookup order (one that a list before it removes from the type is passed over), then the
    // first application associated with it. Only applications that can be offered count.
    std::optional<AppEntry> defaultApplication(const QString &mimeType) const;
    // Every application associated with the type and then with each type it inherits from, each once, in the
    // freedesktop order: level by level, a list's added associations, then the entries of that level's
    // folder that name the type, leaving out what a list of that level or one before it removes. A list's
    // associations count only for entries of its own level or a later one. NoDisplay ones are included.
    QList<AppEntry> associatedApplications(const QString &mimeType) const;

private:
    struct Scan; // the listing of the folders and the lists' contents
    struct Located
    {
        int folder = 0; // index in the applications folders
        int file = 0; // index in that folder's listing
    };

    AppCatalog() = default;
    static std::shared_ptr<const AppCatalog> build(std::unique_ptr<Scan> scan);
    std::optional<AppEntry> entry(const QString &desktopId) const;
    int levelOf(const QString &desktopId) const;
    QStringList associatedIds(const QString &mimeType, QSet<QString> &removed) const;

    std::unique_ptr<Scan> m_scan;
    QHash<QString, Located> m_byId;
    QStringList m_order; // every ID once, in precedence order
    QList<QHash<QString, QStringList>> m_typesByFolder; // per applications folder: type -> its IDs there
    QList<std::pair<AppFolders::List, MimeAppsList>> m_lists;
};
