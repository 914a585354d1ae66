/*
 * Turns lists of local paths into clipboard and drag data, and such data back into paths. Writing
 * puts the same paths down in several forms at once, so that each receiver can take the one it
 * knows. Reading tries the forms from the most exact to the loosest and stops at the first that
 * yields something, sorting URLs into local paths and remote ones on the way.
 */
#include "PanelDragData.h"

#include "Base/FileUrl.h"
#include "Base/NativePath.h"

#include <QMimeData>

namespace {

// Our own form: the paths' bytes, each ended by a NUL (no name can hold one).
QByteArray encodedPaths(const QStringList &paths)
{
    // "/a" and "/b" become "/a", NUL, "/b", NUL, so a line feed inside a name does no harm here.
    QByteArray bytes;
    for (const QString &path : paths)
        bytes += NativePath::encode(path) + '\0';
    return bytes;
}

QStringList decodedPaths(const QByteArray &bytes)
{
    QStringList paths;
    for (const QByteArray &part : bytes.split('\0')) {
        // The split leaves an empty part after the last NUL; asking for a leading slash drops it,
        // along with anything that isn't an absolute path.
        if (part.startsWith('/'))
            paths.append(NativePath::decode(part));
    }
    return paths;
}

void sortUrls(const QList<QUrl> &urls, PanelDragData::Contents &contents)
{
    for (const QUrl &url : urls) {
        // A URL counts as local only if it gives an absolute path. Other valid URLs are kept as
        // remote so that the user can be told about them; empty or invalid ones are dropped.
        if (const std::optional<QString> path = FileUrl::toPath(url); path && path->startsWith(u'/'))
            contents.paths.append(*path);
        else if (url.isValid() && !url.isEmpty())
            contents.remote.append(url);
    }
}

} // namespace

QByteArray PanelDragData::uriList(const QStringList &paths)
{
    QByteArray list;
    for (const QString &path : paths)
        list += FileUrl::fromPath(path).toEncoded() + "\r\n";
    return list;
}

QList<QUrl> PanelDragData::parseUriList(const QByteArray &list)
{
    QList<QUrl> urls;
    for (QByteArray line : list.split('\n')) {
        // Some data ends with a NUL, which trimmed() doesn't count as white space, so it goes
        // first. Trimming then removes the CR that splitting at LF leaves behind.
        while (line.endsWith('\0'))
            line.chop(1);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        urls.append(QUrl::fromEncoded(line));
    }
    return urls;
}

QString PanelDragData::pathsText(const QStringList &paths)
{
    QStringList lines;
    lines.reserve(paths.size());
    for (const QString &path : paths)
        lines.append(NativePath::displayText(path));
    return lines.join(u'\n');
}

void PanelDragData::write(QMimeData *data, const QStringList &paths, Intent intent)
{
    const QByteArray list = uriList(paths);
    data->setData(QString::fromLatin1(uriListType), list);
    QByteArray copied = intent == Intent::Cut ? "cut" : "copy";
    for (const QString &path : paths)
        copied += '\n' + FileUrl::fromPath(path).toEncoded();
    data->setData(QString::fromLatin1(gnomeType), copied);
    // A copy leaves this form out; reading takes a missing or different value as "not cut".
    if (intent == Intent::Cut)
        data->setData(QString::fromLatin1(kdeCutType), "1");
    data->setData(QString::fromLatin1(itemsType), encodedPaths(paths));
    data->setText(pathsText(paths));
}

QMimeData *PanelDragData::make(const QStringList &paths, Intent intent)
{
    auto *data = new QMimeData;
    write(data, paths, intent);
    return data;
}

PanelDragData::Contents PanelDragData::read(const QMimeData *data)
{
    Contents contents;
    if (!data)
        return contents;
    const QString ours = QString::fromLatin1(itemsType);
    const QString gnome = QString::fromLatin1(gnomeType);
    const QString uris = QString::fromLatin1(uriListType);
    // Entries of an archive give no paths, so a caller has to look at archiveItems, and hasFiles()
    // says no for them.
    if (data->hasFormat(QString::fromLatin1(archiveItemsType))) {
        contents.archiveItems = true;
        contents.fromUs = true;
        return contents;
    }
    if (data->hasFormat(ours)) {
        contents.paths = decodedPaths(data->data(ours));
        contents.fromUs = true;
        // Our own form holds paths but no verb, so a cut is recognised from the first line of the
        // GNOME form written beside it.
        if (data->hasFormat(gnome))
            contents.cut = data->data(gnome).startsWith("cut\n");
        return contents;
    }
    if (data->hasFormat(gnome)) {
        QList<QByteArray> lines = data->data(gnome).split('\n');
        const QByteArray verb = lines.isEmpty() ? QByteArray() : lines.takeFirst().trimmed();
        // With another verb, or without a usable URL after it, reading goes on to the URI list.
        if (verb == "copy" || verb == "cut") {
            contents.cut = verb == "cut";
            QList<QUrl> urls;
            for (const QByteArray &line : std::as_const(lines)) {
                if (const QByteArray url = line.trimmed(); !url.isEmpty())
                    urls.append(QUrl::fromEncoded(url));
            }
            sortUrls(urls, contents);
            if (!contents.paths.isEmpty() || !contents.remote.isEmpty())
                return contents;
        }
    }
    if (data->hasFormat(uris)) {
        sortUrls(parseUriList(data->data(uris)), contents);
        contents.cut = data->data(QString::fromLatin1(kdeCutType)).trimmed() == "1";
        return contents;
    }
    if (data->hasText()) {
        // Text is gathered apart from the result because one unfitting line rejects all of it:
        // "/a" followed by "hello" gives nothing, so ordinary text that happens to hold a path
        // isn't taken for files.
        Contents text;
        for (const QString &raw : data->text().split(u'\n', Qt::SkipEmptyParts)) {
            const QString line = raw.endsWith(u'\r') ? raw.chopped(1) : raw;
            if (line.startsWith(u'/')) {
                text.paths.append(NativePath::fromDisplayText(line));
            } else if (line.startsWith(QLatin1String("file://"))) {
                sortUrls({ QUrl::fromEncoded(line.toUtf8()) }, text);
            } else {
                return contents;
            }
        }
        return text;
    }
    return contents;
}

bool PanelDragData::hasFiles(const QMimeData *data)
{
    return !read(data).paths.isEmpty();
}
