/*
 * Classifies files by type and permission, looks up applications in the current AppCatalog, and
 * starts programs on files. launchEntryFile reads an entry and passes it to launch, which does its
 * checks and builds its commands before it starts the first. openWith accepts either an entry file
 * or a program. Both ways end in spawn, which hands each started child to ChildReaper.
 */
#include "ItemOpener.h"

#include "AppCatalog.h"
#include "Base/ChildProcess.h"
#include "Base/ChildReaper.h"
#include "Base/NativePath.h"
#include "TerminalEmulator.h"

#include <QCoreApplication>
#include <QMimeDatabase>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ItemOpener {

namespace {

// The types that run code when their usual handler opens them.
const QStringList &runningTypes()
{
    static const QStringList types = {
        QStringLiteral("application/x-executable"),    QStringLiteral("application/x-pie-executable"),
        QStringLiteral("application/x-sharedlib"),     QStringLiteral("application/x-shellscript"),
        QStringLiteral("application/vnd.appimage"),    QStringLiteral("application/x-desktop"),
        QStringLiteral("application/x-ms-dos-executable"), QStringLiteral("application/x-msdownload"),
    };
    return types;
}

// inherits is true for the named type itself as well as for types derived from it, so a subtype of
// a listed type matches too.
bool inheritsAny(const QMimeType &type, const QStringList &names)
{
    for (const QString &name : names) {
        if (type.inherits(name))
            return true;
    }
    return false;
}

} // namespace

// For a folder, a missing path or an unreadable file, head stays empty and only the name is left
// to judge by.
Classification classify(const QString &path)
{
    static const QMimeDatabase database;
    Classification result;
    const QByteArray native = NativePath::encode(path);
    struct stat status {};
    QByteArray head;
    bool executable = false;
    // stat follows links, so a link is judged by its target. Testing the type first keeps pipes
    // and devices from being opened.
    if (::stat(native.constData(), &status) == 0 && S_ISREG(status.st_mode)) {
        // An execute bit alone isn't enough: access also asks whether this user may run the file.
        executable = (status.st_mode & 0111) != 0 && ::access(native.constData(), X_OK) == 0;
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd >= 0) {
            head.resize(4096);
            ssize_t got = 0;
            do
                got = ::read(fd, head.data(), size_t(head.size()));
            while (got < 0 && errno == EINTR);
            // Cuts the buffer to what was read; otherwise a short file would be judged with filler
            // bytes after its content. A failed read leaves it empty.
            head.resize(got > 0 ? got : 0);
            ::close(fd);
        }
    }
    // Without a "/" lastIndexOf gives -1, so the name starts at 0 and is the whole path.
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const QMimeType type = database.mimeTypeForFileNameAndData(name, head);
    result.mimeType = type.name();
    // The literal is split because "E" is a hexadecimal digit and would be read as part of the \x
    // escape.
    const bool binary = head.startsWith("\x7f" "ELF");
    const bool script = head.startsWith("#!");
    // The order decides: an entry file is a Launcher even with execute permission, and an ELF file
    // is a Program with that permission but Unsafe without it. If no test matches, kind keeps its
    // initial value.
    if (type.inherits(QStringLiteral("application/x-desktop")))
        result.kind = Kind::Launcher;
    else if (executable && (binary || script))
        result.kind = Kind::Program;
    else if (binary || inheritsAny(type, runningTypes()))
        result.kind = Kind::Unsafe;
    return result;
}

QStringList mimeappsLists()
{
    QStringList lists;
    for (const AppFolders::List &list : AppFolders::fromEnvironment().lists())
        lists.append(list.path);
    return lists;
}

std::optional<QString> entryForId(const QString &desktopId)
{
    return AppCatalog::current()->entryFile(desktopId);
}

std::optional<AppEntry> defaultApplication(const QString &mimeType)
{
    return AppCatalog::current()->defaultApplication(mimeType);
}

// Entries marked hidden are left out here; defaultApplication does no such filtering of its own.
QList<AppEntry> applications(const QString &mimeType)
{
    QList<AppEntry> listed;
    for (const AppEntry &entry : AppCatalog::current()->associatedApplications(mimeType)) {
        if (!entry.hidden)
            listed.append(entry);
    }
    return listed;
}

Result<pid_t> spawn(const QStringList &arguments, const QString &folder)
{
    ChildProcess::Options options;
    options.folder = folder;
    options.output = ChildProcess::Inherited;
    options.errors = ChildProcess::Inherited;
    options.newSession = true;
    const Result<pid_t> started = ChildProcess::start(arguments, options);
    // An exited child stays a zombie until its parent waits for it, and the callers in this
    // namespace drop the pid.
    if (started)
        ChildReaper::watch(*started);
    return started;
}

// Success means that every command was started, not that a program managed to open its file.
Result<void> launch(const AppEntry &application, const QStringList &files)
{
    if (!application.isInstalled())
        return Error(ENOENT, application.tryExec,
                     QCoreApplication::translate("ItemOpener", "“%1” can't be started: “%2” isn't installed.")
                         .arg(application.name, NativePath::displayText(application.tryExec)));
    const Result<QList<QStringList>> lines = application.commandLines(files);
    if (!lines)
        return lines.error();
    const QString folder = application.workingFolder;
    // Checked ahead of the start, so that the error names the folder and not the program.
    if (!folder.isEmpty()) {
        struct stat status {};
        if (::stat(NativePath::encode(folder).constData(), &status) != 0)
            return Error::fromErrno(folder);
        if (!S_ISDIR(status.st_mode))
            return Error::system(ENOTDIR, folder);
    }
    // All commands are wrapped before the first one starts, so a failure to find a terminal leaves
    // nothing half done.
    QList<QStringList> commands;
    for (const QStringList &line : *lines) {
        if (!application.terminal) {
            commands.append(line);
            continue;
        }
        const Result<QStringList> wrapped = TerminalEmulator::wrap(line, application.name);
        if (!wrapped)
            return wrapped.error();
        commands.append(*wrapped);
    }
    // The first failure ends the loop. If the second of three commands fails, the first keeps
    // running and the third isn't tried.
    for (const QStringList &command : std::as_const(commands)) {
        if (Result<pid_t> started = spawn(command, folder); !started)
            return started.error();
    }
    return {};
}

Result<void> launchEntryFile(const QString &path, const QStringList &files)
{
    const Result<AppEntry> entry = AppEntry::read(path);
    if (!entry)
        return entry.error();
    return launch(*entry, files);
}

Result<void> openWith(const QString &located, const QStringList &files)
{
    // The ending alone decides, and its case counts; any other text is taken as a program to run.
    if (located.endsWith(QLatin1String(".desktop")))
        return launchEntryFile(located, files);
    struct stat status {};
    // A known terminal given a single folder is started inside it, without the folder as an
    // argument. With several paths, or one that isn't a folder, the plain start below applies.
    if (TerminalEmulator::isKnown(located) && files.size() == 1
        && ::stat(NativePath::encode(files.first()).constData(), &status) == 0 && S_ISDIR(status.st_mode)) {
        if (Result<pid_t> started = spawn({ located }, files.first()); !started)
            return started.error();
        return {};
    }
    // Each file becomes an argument of its own after the program, so blanks in names need no
    // quoting.
    if (Result<pid_t> started = spawn(QStringList { located } + files); !started)
        return started.error();
    return {};
}

} // namespace ItemOpener
