/*
 * Turns search criteria into glob patterns for a locate program, runs the program once per pattern
 * and checks the paths it prints against the file system and the criteria. The patterns are a
 * coarse filter that may let too much through, so a path counts as a hit only once `result` has
 * accepted it. `run` ties the steps together: it finds the program, builds the query, cuts the
 * output into paths and hands hits on as the output comes in. No state outlives a call.
 */
#include "SpotlightSearch.h"

#include "Base/ChildProcess.h"
#include "Base/FileTime.h"
#include "Base/NativePath.h"
#include "Base/CoreText.h"
#include "Tools/FileSearch.h"

#include <QDir>
#include <QSet>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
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
        // With the wildcards kept, "a[1]*" becomes "a\[1\]*"; without, the star is escaped too and
        // stands for itself.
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
    // Paths end in a NUL byte, since a file name may hold a line feed; `deliver` in `run` splits
    // at that byte.
    query.arguments << QStringLiteral("-0");
    if (!database.isEmpty())
        query.arguments << QStringLiteral("-d") << database;
    // `run` looks for this argument to tell the options from the patterns, so options go before it
    // and patterns after it.
    query.arguments << QStringLiteral("--");
    QString base = escapeGlob(cleanFolder);
    if (!base.endsWith(QLatin1Char('/')))
        base.append(QLatin1Char('/'));
    const QStringList masks = FileSearch::parse(criteria.masks);
    bool everything = masks.isEmpty() || !decodable;
    // The index compares bytes; a mask with other than ASCII letters is checked by our own test only, so that
    // names stored in another Unicode form are not lost.
    for (const QString &mask : masks) {
        // One such mask is enough to ask for everything: the single pattern below covers the other
        // masks as well.
        if (!isAsciiText(mask))
            everything = true;
    }
    if (everything) {
        // In locate's globs "*" also matches "/", so this reaches items at any depth.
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
    // With the slash in place "/a/bc" is not taken for an item below "/a/b".
    if (!base.endsWith(QLatin1Char('/')))
        base.append(QLatin1Char('/'));
    if (!path.startsWith(base))
        return std::nullopt;
    // Only the part below the folder is split, so a search started inside a hidden folder still
    // gives its visible items. The folder itself leaves no parts and is no hit.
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
    // The index may be older than the disk: a path that can't be examined any more is dropped.
    // Links are not followed, so a link to a folder counts as a non-directory with its own size
    // and times.
    struct statx values;
    if (::statx(AT_FDCWD, NativePath::encode(path).constData(), AT_SYMLINK_NOFOLLOW,
                STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME, &values)
        != 0)
        return std::nullopt;
    SearchResult hit;
    hit.path = path;
    hit.name = parts.last();
    hit.isDirectory = S_ISDIR(values.stx_mode);
    // `stx_mask` tells which values the file system really supplied; a creation time, for one, is
    // not available everywhere. A missing value leaves the field as SearchResult sets it up.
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
    // `now` is passed in, so that all paths of one run are measured against the same moment.
    if (const auto range = FileSearch::DateRange::make(criteria.date, now); range && !range->contains(hit))
        return std::nullopt;
    // The masks apply to the last name alone, while the index matched them against the whole path.
    const FileSearch::MaskMatcher masks(FileSearch::parse(criteria.masks));
    if (!masks.matches(hit.name))
        return std::nullopt;
    // Comes last because it reads the file, which the tests above may spare. A folder fails as
    // soon as a text is asked for.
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
    // Includes the "--" itself, so each call is made of the options, "--" and one pattern.
    const QStringList options = query.arguments.mid(0, endOfOptions);
    const QStringList patterns = query.arguments.mid(endOfOptions);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Holds raw bytes, including those of paths `result` turned down, so these are not examined
    // twice either. With a single pattern it stays empty.
    QSet<QByteArray> seen;
    for (const QString &pattern : patterns) {
        QByteArray pending;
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
        auto deliver = [&](QByteArrayView piece) {
            // Output may be cut inside a path. After "/a/x\0/a" the path "/a/x" is taken and "/a"
            // waits; the piece "b\0" then completes "/ab".
            pending.append(piece);
            qsizetype start = 0;
            for (qsizetype end; (end = pending.indexOf('\0', start)) >= 0; start = end + 1) {
                if (stop.stop_requested())
                    return false;
                take(pending.mid(start, end - start));
            }
            // Cut once after the loop, not per path, so that the rest of a large piece isn't
            // shifted again and again.
            pending.remove(0, start);
            return !stop.stop_requested();
        };
        ChildProcess::Options run;
        run.searchPath = false;
        const Result<ChildProcess::Ending> ended =
            ChildProcess::run(QStringList { query.program } + options + QStringList { pattern }, run, deliver, stop);
        // Tested before the general failure, which would report a cancelled search as an index
        // that could not be asked.
        if (!ended && ended.error().isCancelled())
            return Error::cancelled();
        if (!ended) {
            return Error(ended.error().code(), query.program,
                         CoreText::tr("No file index is available: the index could not be asked."));
        }
        // A last path without its NUL byte is still taken.
        if (!pending.isEmpty())
            take(pending);
        const QByteArray &errors = ended->errors;
        // locate also ends with a nonzero status when nothing matches, which is a valid empty
        // answer. A nonzero status below 128 therefore counts as a failure only when the error
        // text points to the database or a missing file. Hits of earlier patterns have been handed
        // to `found` by then.
        if (ended->status >= 128
            || (ended->status != 0 && (errors.contains("database") || errors.contains("No such file")))) {
            return Error(ENOENT, database.isEmpty() ? query.program : database, CoreText::tr(
                "No file index is available: the index has not been built (run updatedb). Search without the index."));
        }
    }
    return {};
}
