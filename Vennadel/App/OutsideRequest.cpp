/*
 * Turns paths and file URIs that come from outside the application into absolute local paths and
 * decides which folders to show for them. parse() judges the text alone, while path() and check()
 * also look at the file system, check() doing so through Background::run for a whole request.
 * plan() then groups the checked items by folder, up to a limit, and leftOutText() words what did
 * not fit.
 */
#include "OutsideRequest.h"

#include "Base/Background.h"
#include "Base/FileUrl.h"
#include "Base/NativePath.h"

#include <QDir>
#include <QHash>
#include <QPointer>
#include <QUrl>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <sys/stat.h>

namespace {

QString folderOf(const QString &path)
{
    // An item directly under the root has its slash at index 0, so "/etc" gives "/", while
    // "/etc/hosts" gives "/etc".
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

Result<QString> OutsideRequest::parse(const QString &argument)
{
    const QString shown = NativePath::displayText(argument);
    QString path;
    if (argument.startsWith(u'/')) {
        path = argument;
    } else {
        const QUrl url(argument, QUrl::StrictMode);
        // A plain relative name such as "notes.txt" is a valid URL without a scheme, so it ends up
        // here.
        if (!url.isValid() || url.scheme().isEmpty())
            return Error(Error::Refused, argument,
                         tr("“%1” is a relative path: only absolute paths and file:// URIs are accepted.").arg(shown));
        const std::optional<QString> local = FileUrl::toPath(url);
        if (!local || !local->startsWith(u'/'))
            return Error(Error::Refused, argument,
                         tr("“%1” is not a local file: only absolute paths and file:// URIs are accepted.").arg(shown));
        path = *local;
    }
    // Tested after both branches, because a URI can spell such characters as percent escapes that
    // its raw text does not show.
    if (path.contains(QChar(0)))
        return Error(Error::InvalidName, path,
                     tr("“%1” holds a NUL character, which no name may hold.").arg(NativePath::displayText(path)));
    if (path.contains(u'\n') || path.contains(u'\r'))
        return Error(Error::InvalidName, path,
                     tr("“%1” holds a line break, which no name shown here may hold.").arg(NativePath::displayText(path)));
    if (NativePath::hasUndecodedBytes(path))
        return Error(Error::InvalidName, path,
                     tr("“%1” holds bytes that are not UTF-8 text.").arg(NativePath::displayText(path)));
    return path;
}

Result<QString> OutsideRequest::path(const QString &argument)
{
    Result<QString> path = parse(argument);
    if (!path)
        return path;
    struct stat st;
    // lstat() does not follow a link, so a link whose target is gone still counts as existing.
    if (::lstat(NativePath::encode(*path).constData(), &st) != 0)
        return Error(errno, *path, tr("“%1” does not exist.").arg(NativePath::displayText(*path)));
    return path;
}

Result<QString> OutsideRequest::commandLinePath(const QString &argument, const QString &workingFolder)
{
    const bool uri = argument.contains(QLatin1String("://")) || argument.startsWith(QLatin1String("file:"));
    // An empty argument, an absolute path or a URI is not joined to the folder; path() accepts or
    // refuses it as it stands.
    if (argument.isEmpty() || argument.startsWith(u'/') || uri || workingFolder.isEmpty())
        return path(argument);
    // The folder as the system resolves it (a link followed by ".." leads where the link points, not back), so
    // that the path shown and saved is the item's own.
    const QString joined = (workingFolder.endsWith(u'/') ? workingFolder : workingFolder + u'/') + argument;
    char resolved[PATH_MAX];
    if (::realpath(NativePath::encode(joined).constData(), resolved))
        return path(NativePath::decode(QByteArray(resolved)));
    // realpath() fails for a missing item but also for a dangling link. path() tells them apart:
    // it reports the first and accepts the second.
    return path(joined);
}

void OutsideRequest::check(const QStringList &arguments, QObject *context,
                           std::function<void(const Result<QList<Checked>> &)> done)
{
    QStringList paths;
    QStringList refusals;
    int code = 0;
    for (const QString &argument : arguments) {
        const Result<QString> one = parse(argument);
        if (one) {
            paths.append(*one);
        } else {
            refusals.append(one.error().text());
            // The texts of all refusals are joined, but the code is that of the last one.
            code = one.error().code();
        }
    }
    if (!refusals.isEmpty()) {
        // One refused argument refuses the whole request, and `done` is then called before check()
        // returns, not through the background task.
        done(Error(code, {}, refusals.join(u'\n')));
        return;
    }
    Background::run(
        context,
        [paths] {
            QList<Checked> checked;
            QStringList missing;
            checked.reserve(paths.size());
            for (const QString &path : std::as_const(paths)) {
                const std::optional<FileProbe::Answer> answer = FileProbe::probe(path);
                if (answer && !answer->exists)
                    missing.append(tr("“%1” does not exist.").arg(NativePath::displayText(path)));
                // A probe without an answer is kept as it is; only a definite "does not exist"
                // fails the request.
                checked.append({ path, answer });
            }
            return missing.isEmpty() ? Result<QList<Checked>>(std::move(checked))
                                     : Result<QList<Checked>>(Error(ENOENT, {}, missing.join(u'\n')));
        },
        [done = std::move(done)](const Result<QList<Checked>> &result) { done(result); });
}

OutsideRequest::Plan OutsideRequest::plan(const QList<Checked> &items, bool itemsInTheirFolders)
{
    Plan plan;
    QHash<QString, qsizetype> planned; // folder → its index in `plan.shown`, or -1 when left out
    for (const Checked &item : items) {
        const QString clean = QDir::cleanPath(item.path);
        const bool isFolder = item.answer && item.answer->exists && item.answer->isFolder;
        // An item without an answer counts as no folder, so its parent is shown with the cursor on
        // it. The root has no parent and is always shown itself.
        const bool inFolder = clean != u"/" && (itemsInTheirFolders || !isFolder);
        const QString folder = inFolder ? folderOf(clean) : clean;
        const auto known = planned.constFind(folder);
        if (known != planned.constEnd()) {
            // The folder is shown already; the first item named in it stays under the cursor.
            if (*known >= 0 && inFolder && plan.shown[*known].item.isEmpty())
                plan.shown[*known].item = clean;
            continue;
        }
        if (plan.shown.size() >= maximumFolders) {
            planned.insert(folder, -1);
            // Recorded with -1 as well, so further items in this folder neither list it twice nor
            // index into `plan.shown`.
            plan.leftOut.append(folder);
            continue;
        }
        planned.insert(folder, plan.shown.size());
        plan.shown.append({ folder, inFolder ? clean : QString() });
    }
    return plan;
}

QString OutsideRequest::leftOutText(const Plan &plan)
{
    constexpr int named = 5;
    QStringList names;
    for (const QString &folder : plan.leftOut.mid(0, named))
        names.append(QStringLiteral("“") + NativePath::displayText(folder) + QStringLiteral("”"));
    QString list = names.join(QStringLiteral(", "));
    if (plan.leftOut.size() > named)
        list += tr(" and %1 more").arg(plan.leftOut.size() - named);
    // The names go in last, so a "%1" inside a folder name is not taken for a placeholder.
    return tr("One request shows at most %1 folders; these were left out: %2.").arg(maximumFolders).arg(list);
}
