/*
 * Resolves a typed text in steps from the most to the least specific, and the first hit wins. A
 * text with a slash is settled by the file system alone and never reaches the catalogue.
 */
#include "AppLocator.h"

#include "AppCatalog.h"
#include "Base/NativePath.h"

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>

namespace AppLocator {

namespace {

// lstat doesn't follow links, so a symbolic link counts as existing even when its target is gone.
bool exists(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(NativePath::encode(path).constData(), &status) == 0;
}

} // namespace

std::optional<QString> locate(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    const QString name = text.mid(start, end - start);
    if (name.isEmpty())
        return std::nullopt;

    if (name.contains(u'/')) {
        QString path = name;
        // mid(1) keeps the slash: "~/bin/edit" becomes the home folder followed by "/bin/edit". A
        // form such as "~name/edit" is left as it is.
        if (path == u"~" || path.startsWith(QStringLiteral("~/")))
            path = QDir::homePath() + path.mid(1);
        return exists(path) ? std::optional<QString>(path) : std::nullopt;
    }

    const std::shared_ptr<const AppCatalog> catalog = AppCatalog::current();
    const QString id = name.endsWith(QStringLiteral(".desktop")) ? name : name + QStringLiteral(".desktop");
    if (const std::optional<QString> entry = catalog->entryFile(id))
        return entry;
    // The shared pointer keeps the catalogue alive during this loop. Entries are not filtered by
    // hidden or isInstalled, so a name can also find one that pickers leave out.
    for (const AppEntry &entry : catalog->entries()) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0
            || entry.untranslatedName.compare(name, Qt::CaseInsensitive) == 0)
            return entry.path;
    }
    const QString executable = QStandardPaths::findExecutable(name);
    return executable.isEmpty() ? std::nullopt : std::optional<QString>(executable);
}

} // namespace AppLocator
