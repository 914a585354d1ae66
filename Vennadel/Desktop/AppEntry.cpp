#include "AppEntry.h"

#include "Base/FileDescriptor.h"
#include "Base/FileUrl.h"
#include "Base/NativePath.h"
#include "Files/FileItem.h"

#include <QLocale>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The keys of the "[Desktop Entry]" group, with the escapes of the format undone.
QHash<QString, QString> readDesktopGroup(const QString &path)
{
    QHash<QString, QString> values;
    // A desktop entry is a small text file; one bigger than this is not one.
    constexpr qsizetype Limit = 1 << 20;
    const FileDescriptor fd(::open(NativePath::encode(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd)
        return values;
    QByteArray contents;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || contents.size() > Limit)
            break;
        contents.append(buffer, got);
    }
    bool inGroup = false;
    for (const QByteArray &raw : contents.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (!values.contains(key))
            values.insert(key, line.mid(equals + 1).trimmed());
    }
    return values;
}

QString unescape(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == '\\' && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            out += next == 's' ? QChar(' ')
                : next == 'n'  ? QChar('\n')
                : next == 't'  ? QChar('\t')
                : next == 'r'  ? QChar('\r')
                               : next;
        } else {
            out += value.at(i);
        }
    }
    return out;
}

QString localized(const QHash<QString, QString> &values, const QString &key)
{
    const QString locale = QLocale().name(); // "de_DE"
    for (const QString &candidate : { key + '[' + locale + ']', key + '[' + locale.section('_', 0, 0) + ']', key }) {
        const auto it = values.constFind(candidate);
        if (it != values.constEnd() && !it->isEmpty())
            return unescape(*it);
    }
    return {};
}

// Splits an Exec line: words separated by blanks, double-quoted words with backslash escapes inside.
QStringList splitExec(const QString &exec)
{
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == '\\' && i + 1 < exec.size()) {
                word += exec.at(++i);
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            quoted = true;
            inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

} // namespace

AppEntry::AppEntry(const QString &entryPath, const QString &givenName)
    : path(entryPath)
{
    desktopId = entryPath.mid(entryPath.lastIndexOf('/') + 1);
    const QHash<QString, QString> values = readDesktopGroup(entryPath);
    exec = unescape(values.value(QStringLiteral("Exec")));
    icon = unescape(values.value(QStringLiteral("Icon")));
    mimeTypes = values.value(QStringLiteral("MimeType")).split(';', Qt::SkipEmptyParts);
    hidden = values.value(QStringLiteral("NoDisplay")) == QLatin1String("true")
        || values.value(QStringLiteral("Hidden")) == QLatin1String("true")
        || (values.contains(QStringLiteral("Type")) && values.value(QStringLiteral("Type")) != "Application");
    name = givenName.isEmpty() ? localized(values, QStringLiteral("Name")) : givenName;
    if (name.isEmpty())
        name = NativePath::displayText(desktopId);
    if (name.endsWith(QLatin1String(".desktop")))
        name.chop(8);
}

QStringList AppEntry::arguments(const QStringList &files) const
{
    QStringList out;
    const QStringList words = splitExec(exec);
    for (const QString &word : words) {
        if (word == QLatin1String("%F")) {
            out += files;
            continue;
        }
        if (word == QLatin1String("%U")) {
            for (const QString &file : files)
                out << FileUrl::fromPath(file).toString(QUrl::FullyEncoded);
            continue;
        }
        QString expanded;
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (word.at(i) != '%' || i + 1 >= word.size()) {
                expanded += word.at(i);
                continue;
            }
            const QChar code = word.at(++i);
            if (code == '%')
                expanded += '%';
            else if (code == 'f' || code == 'F')
                expanded += files.value(0);
            else if (code == 'u' || code == 'U')
                expanded += files.isEmpty() ? QString() : FileUrl::fromPath(files.first()).toString(QUrl::FullyEncoded);
            else if (code == 'c')
                expanded += name;
            else if (code == 'k')
                expanded += path;
            // %i, %d, %D, %n, %N, %v, %m and unknown codes are dropped.
        }
        if (!expanded.isEmpty() || !word.startsWith('%'))
            out << expanded;
    }
    return out;
}
