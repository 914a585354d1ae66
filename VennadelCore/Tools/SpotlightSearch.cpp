#include "SpotlightSearch.h"

#include "Config/CoreText.h"
#include "Tools/FileSearch.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>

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

QDateTime dateOf(const statx_timestamp &stamp)
{
    return QDateTime::fromMSecsSinceEpoch(stamp.tv_sec * 1000 + stamp.tv_nsec / 1000000, Qt::UTC);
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
    query.arguments = { QStringLiteral("-i"), QStringLiteral("-0") };
    if (!database.isEmpty())
        query.arguments << QStringLiteral("-d") << database;
    query.arguments << QStringLiteral("--");
    QString base = escapeGlob(QDir::cleanPath(folder));
    if (!base.endsWith(QLatin1Char('/')))
        base.append(QLatin1Char('/'));
    const QStringList masks = FileSearch::parse(criteria.masks);
    bool everything = masks.isEmpty();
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
                                                    const std::function<bool()> &isCancelled)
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
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW,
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
        hit.modified = dateOf(values.stx_mtime);
    if (values.stx_mask & STATX_BTIME)
        hit.created = dateOf(values.stx_btime);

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
            || !FileSearch::contains(path, FileSearch::Needle::fromText(criteria.containingText), isCancelled)))
        return std::nullopt;
    return hit;
}

SpotlightSearch::Outcome SpotlightSearch::run(const QString &folder, const SearchCriteria &criteria,
                                              const std::function<bool()> &isCancelled,
                                              const std::function<void(const SearchResult &)> &found,
                                              const QString &database)
{
    Outcome outcome;
    const QString program = locateProgram();
    if (program.isEmpty()) {
        outcome.message = CoreText::tr("No file index is available: plocate is not installed. Search without the index.");
        return outcome;
    }
    const Query query = predicate(criteria, folder, database, program);
    // plocate gives the paths that match all of its patterns, where the masks mean any one of them: the index is
    // asked once per pattern, and a path found again is not reported twice.
    const qsizetype endOfOptions = query.arguments.indexOf(QStringLiteral("--")) + 1;
    const QStringList options = query.arguments.mid(0, endOfOptions);
    const QStringList patterns = query.arguments.mid(endOfOptions);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QSet<QByteArray> seen;
    bool cancelled = false;
    for (const QString &pattern : patterns) {
        QProcess process;
        process.setProgram(query.program);
        process.setArguments(options + QStringList { pattern });
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QIODevice::ReadOnly);
        if (!process.waitForStarted(5000)) {
            outcome.message =
                CoreText::tr("No file index is available: the index could not be asked.");
            return outcome;
        }
        QByteArray pending;
        auto take = [&](const QByteArray &raw) {
            if (patterns.size() > 1) {
                if (seen.contains(raw))
                    return;
                seen.insert(raw);
            }
            if (const auto hit = result(QFile::decodeName(raw), folder, criteria, now, isCancelled))
                found(*hit);
        };
        auto deliver = [&](bool atEnd) {
            qsizetype start = 0;
            for (;;) {
                const qsizetype end = pending.indexOf('\0', start);
                if (end < 0)
                    break;
                if (isCancelled && isCancelled()) {
                    cancelled = true;
                    return;
                }
                take(pending.mid(start, end - start));
                start = end + 1;
            }
            pending.remove(0, start);
            if (atEnd && !pending.isEmpty() && !(isCancelled && isCancelled())) {
                take(pending);
                pending.clear();
            }
        };
        for (;;) {
            if (isCancelled && isCancelled()) {
                cancelled = true;
                break;
            }
            const bool more = process.waitForReadyRead(50);
            pending.append(process.readAllStandardOutput());
            deliver(false);
            if (cancelled)
                break;
            if (!more && process.state() == QProcess::NotRunning)
                break;
        }
        if (cancelled) {
            process.kill();
            process.waitForFinished(1000);
            outcome.indexAvailable = true;
            return outcome;
        }
        process.waitForFinished(5000);
        pending.append(process.readAllStandardOutput());
        deliver(true);
        const QByteArray errors = process.readAllStandardError();
        if (process.exitStatus() != QProcess::NormalExit
            || (process.exitCode() != 0 && (errors.contains("database") || errors.contains("No such file")))) {
            outcome.message = CoreText::tr(
                "No file index is available: the index has not been built (run updatedb). Search without the index.");
            return outcome;
        }
        if (cancelled)
            break;
    }
    outcome.indexAvailable = true;
    return outcome;
}
