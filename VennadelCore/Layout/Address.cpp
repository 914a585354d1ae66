#include "Address.h"

#include "Base/NativePath.h"
#include "Base/CoreText.h"
#include "Base/FileUrl.h"
#include "Files/FileSort.h"

#include <QDir>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace {

bool exists(const QString &path)
{
    struct stat info = {};
    return ::lstat(NativePath::encode(path).constData(), &info) == 0;
}

bool isFolder(const QString &path)
{
    struct stat info = {};
    return ::stat(NativePath::encode(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<QString> resolveTyped(const QString &typed, const QString &relativeTo, const QString &home)
{
    if (typed.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        // Only a URL of this machine names a path; any other is read as a plain (and missing) relative name.
        if (const auto path = FileUrl::toPath(QUrl(typed, QUrl::StrictMode)); path && path->startsWith(u'/'))
            return QDir::cleanPath(*path);
    }
    if (typed == QLatin1String("~"))
        return QDir::cleanPath(home);
    if (typed.startsWith(QLatin1String("~/")))
        return QDir::cleanPath(home + typed.mid(1));
    if (typed.startsWith(u'/'))
        return QDir::cleanPath(typed);
    return QDir::cleanPath(relativeTo + u'/' + typed);
}

// The names in a folder, in the lossless form; none when it cannot be read.
QStringList entryNames(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(NativePath::encode(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
            names.append(NativePath::decode(name));
    }
    ::closedir(dir);
    return names;
}

} // namespace

std::optional<QString> Address::resolve(const QString &text, const QString &relativeTo, const QString &home)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    const std::optional<QString> literal = resolveTyped(typed, relativeTo, home);
    // A name's bytes that are not UTF-8 are shown (and so typed) as "\xE9": such an escape stands for its byte
    // unless a file of the literal name is there. Re-decoding keeps escaped UTF-8 ("\xC3\xA9") one text, "é".
    const QString unescaped = NativePath::decode(NativePath::encode(NativePath::fromDisplayText(typed)));
    if (unescaped == typed || exists(*literal))
        return literal;
    return resolveTyped(unescaped, relativeTo, home);
}

Address::Completion Address::complete(const QString &text, const QString &relativeTo, bool showHidden,
                                      const QString &home)
{
    QString folderPart, lastPart;
    if (text.endsWith(u'/')) {
        folderPart = text;
    } else {
        const qsizetype slash = text.lastIndexOf(u'/');
        folderPart = slash < 0 ? QString() : slash == 0 ? QStringLiteral("/") : text.left(slash);
        lastPart = text.mid(slash + 1);
    }
    const QString folder = resolve(folderPart, relativeTo, home).value_or(QDir::cleanPath(relativeTo));
    const bool hidden = showHidden || lastPart.startsWith(u'.');

    // Names are offered as they are shown (bytes that are not UTF-8 as "\xE9"), which resolve() reads back.
    // The panels' natural order (digit runs by value, case and diacritics folded, the same in every locale),
    // through keys made once per name; equal keys in code-point order.
    struct Match
    {
        QByteArray key;
        QString shown;
        QString name;
        bool operator<(const Match &other) const
        {
            return std::tie(key, shown, name) < std::tie(other.key, other.shown, other.name);
        }
    };
    std::vector<Match> matches;
    for (const QString &name : entryNames(folder)) {
        const QString shown = NativePath::displayText(name);
        if ((shown.startsWith(lastPart, Qt::CaseInsensitive) || name.startsWith(lastPart, Qt::CaseInsensitive))
            && (hidden || !name.startsWith(u'.')))
            matches.push_back({ FileSort::naturalKey(shown), shown, name });
    }
    if (matches.empty())
        return { text, {} };
    std::sort(matches.begin(), matches.end());

    QStringList names;
    names.reserve(qsizetype(matches.size()));
    for (const Match &match : matches)
        names.append(match.shown);
    const QString &first = names.constFirst();
    qsizetype common = first.size();
    for (const QString &name : std::as_const(names)) {
        qsizetype i = 0;
        while (i < common && i < name.size() && first.at(i).toCaseFolded() == name.at(i).toCaseFolded())
            ++i;
        common = i;
    }
    const QString prefix = first.left(common);

    QString completed = folderPart;
    if (!completed.isEmpty() && !completed.endsWith(u'/'))
        completed += u'/';
    completed += prefix.size() > lastPart.size() ? prefix : lastPart;
    if (names.size() == 1 && isFolder(folder + u'/' + matches.front().name))
        completed += u'/';
    return { completed, names };
}

Address::Kind Address::locate(const QString &path)
{
    struct stat info = {};
    if (::stat(NativePath::encode(path).constData(), &info) != 0)
        return Kind::Missing;
    return S_ISDIR(info.st_mode) ? Kind::Folder : Kind::File;
}

QString Address::abbreviated(const QString &path, const QString &home)
{
    const QString base = QDir::cleanPath(home);
    if (base.isEmpty() || base == QLatin1String("/"))
        return path;
    if (path == base)
        return QStringLiteral("~");
    if (path.startsWith(base + u'/'))
        return u'~' + path.mid(base.size());
    return path;
}

QString Address::doesNotExistMessage(const QString &typed, const QString &home)
{
    return CoreText::format(CoreText::tr("“%@” doesn't exist."),
                            { NativePath::displayText(abbreviated(typed.trimmed(), home)) });
}
