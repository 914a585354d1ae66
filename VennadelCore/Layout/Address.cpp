#include "Address.h"

#include "Config/CoreText.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {

// Natural order that holds in every locale, the C locale included: runs of digits compare by their value, the
// text between them through the collator.
int naturalCompare(const QCollator &collator, QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = a.at(i).isDigit(), db = b.at(j).isDigit();
        qsizetype ei = i, ej = j;
        while (ei < a.size() && a.at(ei).isDigit() == da)
            ++ei;
        while (ej < b.size() && b.at(ej).isDigit() == db)
            ++ej;
        int order = 0;
        if (da && db) {
            QStringView na = a.sliced(i, ei - i), nb = b.sliced(j, ej - j);
            while (na.size() > 1 && na.front() == u'0')
                na = na.sliced(1);
            while (nb.size() > 1 && nb.front() == u'0')
                nb = nb.sliced(1);
            order = na.size() != nb.size() ? (na.size() < nb.size() ? -1 : 1) : na.compare(nb);
        } else {
            order = collator.compare(a.sliced(i, ei - i), b.sliced(j, ej - j));
        }
        if (order != 0)
            return order;
        i = ei;
        j = ej;
    }
    return (a.size() - i > 0) - (b.size() - j > 0);
}

} // namespace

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

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
        const int order = naturalCompare(collator, a, b);
        return order != 0 ? order < 0 : a < b;
    });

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
    return CoreText::format(QStringLiteral("“%@” doesn't exist."), { abbreviated(typed.trimmed(), home) });
}
