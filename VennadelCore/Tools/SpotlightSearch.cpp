#include "SpotlightSearch.h"

#include "Base/ChildProcess.h"
#include "Base/FileDescriptor.h"
#include "Base/FileTime.h"
#include "Base/NativePath.h"
#include "Base/CoreText.h"
#include "Tools/FileSearch.h"

#include <QDir>
#include <QSet>
#include <QStandardPaths>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>


namespace {

// Escapes what the index's glob would read as pattern characters; `keepWildcards` leaves "*" and "?" as they are
// (a mask's own wildcards), while "[", "]" and "\\" stay literal, as our own mask test takes them.
QString escapeGlob(const QString &text, bool keepWildcards = false)
{
    QString escaped;
    for (QChar c : text) {
        const bool wildcard = c == QLatin1Char('*') || c == QLatin1Char('?');
        if ((wildcard && !keepWildcards) || c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('\\'))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    return escaped;
}

bool isAsciiText(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// A running index program: its id and the reading ends of its output and error pipes.
struct Child
{
    pid_t pid = -1;
    FileDescriptor out;
    FileDescriptor err;
};

// Starts `program` with `arguments` passed as the bytes they stand for, input from /dev/null; the errno on failure.
Result<Child> spawn(const QString &program, const QStringList &arguments)
{
    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0)
        return Error::fromErrno(program);
    FileDescriptor outRead(outPipe[0]), outWrite(outPipe[1]);
    if (::pipe2(errPipe, O_CLOEXEC) != 0)
        return Error::fromErrno(program);
    FileDescriptor errRead(errPipe[0]), errWrite(errPipe[1]);

    ChildProcess::Options options;
    options.output = outWrite.get();
    options.errors = errWrite.get();
    options.searchPath = false;
    Child child;
    const Result<pid_t> started = ChildProcess::start(QStringList { program } + arguments, options);
    if (!started)
        return started.error();
    child.pid = *started;
    ::fcntl(outRead.get(), F_SETFL, O_NONBLOCK);
    ::fcntl(errRead.get(), F_SETFL, O_NONBLOCK);
    child.out = std::move(outRead);
    child.err = std::move(errRead);
    return child;
}

// Appends what can be read from `fd` without blocking; false once it reached its end.
bool drain(int fd, QByteArray &into)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            into.append(buffer, qsizetype(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return got < 0 && errno == EAGAIN;
    }
}

int waitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

} // namespace

QString SpotlightSearch::locateProgram()
{
    for (const QString &name : { QStringLiteral("plocate"), QStringLiteral("locate") }) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

SpotlightSearch::Query SpotlightSearch::predicate(const SearchCriteria &criteria, const QString &folder,
                                                  const QString &database, const QString &program)
{
    Query query;
    query.program = program;
    const QString cleanFolder = QDir::cleanPath(folder);
    const bool decodable = !NativePath::hasUndecodedBytes(cleanFolder);
    if (decodable)
        query.arguments << QStringLiteral("-i");
    query.arguments << QStringLiteral("-0");
    if (!database.isEmpty())
        query.arguments << QStringLiteral("-d") << database;
    query.arguments << QStringLiteral("--");
    QString base = escapeGlob(cleanFolder);
    if (!base.endsWith(QLatin1Char('/')))
        base.append(QLatin1Char('/'));
    const QStringList masks = FileSearch::parse(criteria.masks);
    bool everything = masks.isEmpty() || !decodable;
    // The index compares bytes; a mask with other than ASCII letters is checked by our own test only, so that
    // names stored in another Unicode form are not lost.
    for (const QString &mask : masks) {
        if (!isAsciiText(mask))
            everything = true;
    }
    if (everything) {
        query.arguments << base + QLatin1Char('*');
    } else {
        for (const QString &mask : masks)
            query.arguments << base + (mask.startsWith(QLatin1Char('*')) ? QString() : QStringLiteral("*"))
                    + escapeGlob(mask, true);
    }
    return query;
}

std::optional<SearchResult> SpotlightSearch::result(const QString &path, const QString &folder,
                                                    const SearchCriteria &criteria, const QDateTime &now,
                                                    std::stop_token stop)
{
    QString base = QDir::cleanPath(folder);
    if (!base.endsWith(QLatin1Char('/')))
        base.append(QLatin1Char('/'));
    if (!path.startsWith(base))
        return std::nullopt;
    const QStringList parts = path.mid(base.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    if (parts.size() > 1 && !criteria.includeSubfolders)
        return std::nullopt;
    if (!criteria.includeHidden) {
        for (const QString &part : parts) {
            if (part.startsWith(QLatin1Char('.')))
                return std::nullopt;
        }
    }
    struct statx values;
    if (::statx(AT_FDCWD, NativePath::encode(path).constData(), AT_SYMLINK_NOFOLLOW,
                STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME, &values)
        != 0)
        return std::nullopt;
    SearchResult hit;
    hit.path = path;
    hit.name = parts.last();
    hit.isDirectory = S_ISDIR(values.stx_mode);
    if (!hit.isDirectory && (values.stx_mask & STATX_SIZE))
        hit.size = qint64(values.stx_size);
    if (values.stx_mask & STATX_MTIME)
        hit.modified = FileTime::fromStatx(values.stx_mtime);
    if (values.stx_mask & STATX_BTIME)
        hit.created = FileTime::fromStatx(values.stx_btime);

    if (criteria.kind == SearchCriteria::Kind::Files && hit.isDirectory)
        return std::nullopt;
    if (criteria.kind == SearchCriteria::Kind::Folders && !hit.isDirectory)
        return std::nullopt;
    if (!FileSearch::passesSize(criteria, hit.isDirectory, hit.size))
        return std::nullopt;
    if (const auto range = FileSearch::DateRange::make(criteria.date, now); range && !range->contains(hit))
        return std::nullopt;
    const FileSearch::MaskMatcher masks(FileSearch::parse(criteria.masks));
    if (!masks.matches(hit.name))
        return std::nullopt;
    if (!criteria.containingText.isEmpty()
        && (hit.isDirectory
            || !FileSearch::contains(path, FileSearch::Needle::fromText(criteria.containingText), stop)))
        return std::nullopt;
    return hit;
}

Result<void> SpotlightSearch::run(const QString &folder, const SearchCriteria &criteria, std::stop_token stop,
                                  const std::function<void(const SearchResult &)> &found, const QString &database)
{
    const QString program = locateProgram();
    if (program.isEmpty()) {
        return Error(ENOENT, QStringLiteral("plocate"),
                     CoreText::tr("No file index is available: plocate is not installed. Search without the index."));
    }
    const Query query = predicate(criteria, folder, database, program);
    // plocate gives the paths that match all of its patterns, where the masks mean any one of them: the index is
    // asked once per pattern, and a path found again is not reported twice.
    const qsizetype endOfOptions = query.arguments.indexOf(QStringLiteral("--")) + 1;
    const QStringList options = query.arguments.mid(0, endOfOptions);
    const QStringList patterns = query.arguments.mid(endOfOptions);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QSet<QByteArray> seen;
    for (const QString &pattern : patterns) {
        Result<Child> started = spawn(query.program, options + QStringList { pattern });
        if (!started) {
            return Error(started.error().code(), query.program,
                         CoreText::tr("No file index is available: the index could not be asked."));
        }
        Child &child = *started;
        QByteArray pending;
        QByteArray errors;
        auto take = [&](const QByteArray &raw) {
            if (patterns.size() > 1) {
                if (seen.contains(raw))
                    return;
                seen.insert(raw);
            }
            if (const auto hit = result(NativePath::decode(raw), folder, criteria, now, stop))
                found(*hit);
        };
        // Hands on every complete path; false once a stop was requested.
        auto deliver = [&] {
            qsizetype start = 0;
            for (qsizetype end; (end = pending.indexOf('\0', start)) >= 0; start = end + 1) {
                if (stop.stop_requested())
                    return false;
                take(pending.mid(start, end - start));
            }
            pending.remove(0, start);
            return !stop.stop_requested();
        };
        bool outOpen = true, errOpen = true, stopped = false;
        while ((outOpen || errOpen) && !stopped) {
            pollfd fds[2] = { { outOpen ? child.out.get() : -1, POLLIN, 0 }, { errOpen ? child.err.get() : -1, POLLIN, 0 } };
            if (::poll(fds, 2, 50) < 0 && errno != EINTR)
                break;
            if (outOpen && fds[0].revents)
                outOpen = drain(child.out.get(), pending);
            if (errOpen && fds[1].revents)
                errOpen = drain(child.err.get(), errors);
            stopped = !deliver();
        }
        if (stopped || stop.stop_requested()) {
            ::kill(child.pid, SIGKILL);
            waitFor(child.pid);
            return Error::cancelled();
        }
        const int status = waitFor(child.pid);
        if (!pending.isEmpty())
            take(pending);
        if (!WIFEXITED(status)
            || (WEXITSTATUS(status) != 0 && (errors.contains("database") || errors.contains("No such file")))) {
            return Error(ENOENT, database.isEmpty() ? query.program : database, CoreText::tr(
                "No file index is available: the index has not been built (run updatedb). Search without the index."));
        }
    }
    return {};
}
