#pragma once

#include "AppEntry.h"
#include "Base/Result.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <sys/types.h>

// Hands files to the applications of the desktop: the default application of a content type from the MIME
// applications lists ("mimeapps.list") and the desktop entries, launched with the argument vector of the entry's
// Exec line. Nothing ever goes through a shell, and every argument is passed as the bytes of its path. All of it
// reads the file system: call it off the main thread.
namespace ItemOpener {

enum class Kind {
    Document, // opened with the default application of its type
    Program, // a file we may execute (an executable binary or a script with "#!"): run only after asking
    Launcher, // a desktop entry: opening it runs its command, so only after asking
    Unsafe, // a type that would run when handed to its default application but that we cannot run: viewed
};

struct Classification
{
    Kind kind = Kind::Document;
    QString mimeType;
};

// What the file at `path` is (by its name and its first bytes; links followed).
Classification classify(const QString &path);

// The MIME applications lists in the order they are read: per configuration folder, then per data folder's
// "applications" folder, the lists of the current desktops ("gnome-mimeapps.list") before "mimeapps.list".
QStringList mimeappsLists();
// The desktop entry file of a desktop-file ID ("org.example.Editor.desktop", dashes may stand for subfolders),
// looked up in the applications folders; none when it is not installed.
std::optional<QString> entryForId(const QString &desktopId);
// The default application of a type: the lists' default applications, then their added associations, then the
// installed entries that name the type; then the same for each type the type inherits from. Entries without an
// Exec line, and the ones the lists remove, are passed over.
std::optional<AppEntry> defaultApplication(const QString &mimeType);
// Every application that opens a type, each desktop-file ID once: the lists' added associations, then the
// installed entries that name the type, then the same for each type the type inherits from. Entries the lists
// remove, hidden ones and those without an Exec line are left out.
QList<AppEntry> applications(const QString &mimeType);

// Starts a program with `arguments` (the first is the program, found on PATH when it has no "/"), in its own
// session, with standard input from /dev/null, in `folder` when given. The child is reaped when it ends.
Result<pid_t> spawn(const QStringList &arguments, const QString &folder = {});

// Opens files with one application: once with all of them when its Exec line takes a list (%F, %U), else once
// per file. The first failure to start ends it.
Result<void> launch(const AppEntry &application, const QStringList &files);

} // namespace ItemOpener
