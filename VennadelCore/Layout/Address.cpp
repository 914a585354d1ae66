#include "Address.h"

#include "Config/CoreText.h"
#include "Files/FileSort.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

std::optional<QString> Address::resolve(const QString &text, const QString &relativeTo, const QString &home)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    if (typed.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        // Only a URL of this machine names a path; any other is read as a plain (and missing) relative name.
        const QUrl url(typed, QUrl::StrictMode);
        if (url.isValid() && url.isLocalFile() && (url.host().isEmpty() || url.host() == QLatin1String("localhost"))) {
            const QString path = url.path(QUrl::FullyDecoded);
            if (path.startsWith(u'/'))
                return QDir::cleanPath(path);
        }
    }
    if (typed == QLatin1String("~"))
        return QDir::cleanPath(home);
    if (typed.startsWith(QLatin1String("~/")))
        return QDir::cleanPath(home + typed.mid(1));
    if (typed.startsWith(u'/'))
        return QDir::cleanPath(typed);
    return QDir::cleanPath(relativeTo + u'/' + typed);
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

    QStringList names;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &name : entries)
        if (name.startsWith(lastPart, Qt::CaseInsensitive) && (hidden || !name.startsWith(u'.')))
            names.append(name);
    if (names.isEmpty())
        return { text, {} };

    // The panels' natural order (digit runs by value, case and diacritics folded, the same in every locale),
    // through keys made once per name; equal keys in code-point order.
    std::vector<std::pair<QByteArray, QString>> keyed;
    keyed.reserve(names.size());
    for (const QString &name : std::as_const(names))
        keyed.emplace_back(FileSort::naturalKey(name), name);
    std::sort(keyed.begin(), keyed.end());
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = keyed[size_t(i)].second;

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
    if (names.size() == 1 && QFileInfo(folder + u'/' + first).isDir())
        completed += u'/';
    return { completed, names };
}

Address::Kind Address::locate(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Kind::Missing;
    return info.isDir() ? Kind::Folder : Kind::File;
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
    return CoreText::format(CoreText::tr("“%@” doesn't exist."), { abbreviated(typed.trimmed(), home) });
}
