/*
 * Reads a MIME applications list into three hashes and, separately, edits the raw bytes of one.
 * parse goes through the desktop entry reader and keeps just the types and their IDs, which is not
 * enough to write the file back. withDefault therefore walks the lines themselves and changes no
 * more than the entries of one type in one group. The two share the group names.
 */
#include "MimeAppsList.h"

#include "DesktopEntry.h"

const QString MimeAppsList::defaultsGroup = QStringLiteral("Default Applications");
const QString MimeAppsList::addedGroup = QStringLiteral("Added Associations");
const QString MimeAppsList::removedGroup = QStringLiteral("Removed Associations");

namespace {

bool isGroupLine(const QByteArray &trimmed)
{
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

} // namespace

MimeAppsList MimeAppsList::parse(QByteArrayView bytes)
{
    const DesktopEntry file = DesktopEntry::parseLeniently(bytes);
    MimeAppsList list;
    for (const auto &[group, target] :
         { std::pair { &defaultsGroup, &list.m_defaults }, std::pair { &addedGroup, &list.m_added },
           std::pair { &removedGroup, &list.m_removed } }) {
        for (const QString &type : file.keys(*group)) {
            QStringList ids;
            for (const QString &id : file.list(type, *group)) {
                // The first mention of an ID keeps its place: "a.desktop; b.desktop;a.desktop"
                // gives a.desktop, b.desktop.
                if (const QString trimmed = id.trimmed(); !trimmed.isEmpty() && !ids.contains(trimmed))
                    ids.append(trimmed);
            }
            // A type left without IDs gets no key, so the list compares equal to one that does not
            // name the type.
            if (!ids.isEmpty())
                target->insert(type, ids);
        }
    }
    return list;
}

QByteArray MimeAppsList::withDefault(const QByteArray &list, const QString &mimeType,
                                     const std::optional<QString> &desktopId)
{
    const QByteArray groupLine = '[' + defaultsGroup.toUtf8() + ']';
    const QByteArray entry = mimeType.toUtf8() + '=' + (desktopId ? desktopId->toUtf8() + ';' : QByteArray());
    QList<QByteArray> lines;
    if (!list.isEmpty())
        lines = list.split('\n');
    // split turns "a\n" into "a" and ""; the empty piece would come back as an extra blank line,
    // since the final line break is added again below.
    if (list.endsWith('\n'))
        lines.removeLast();
    QList<QByteArray> result;
    bool inGroup = false;
    bool sawGroup = false;
    bool written = false;
    for (const QByteArray &line : std::as_const(lines)) {
        const QByteArray trimmed = line.trimmed();
        if (isGroupLine(trimmed)) {
            if (inGroup && !written && desktopId) {
                // Before the blank lines that end the group.
                qsizetype at = result.size();
                while (at > 0 && result.at(at - 1).trimmed().isEmpty())
                    --at;
                result.insert(at, entry);
                written = true;
            }
            inGroup = trimmed == groupLine;
            sawGroup = sawGroup || inGroup;
            result << line;
            continue;
        }
        if (inGroup) {
            const qsizetype equals = trimmed.indexOf('=');
            if (equals >= 0 && QString::fromUtf8(trimmed.left(equals).trimmed()) == mimeType) {
                // The first line for the type is replaced where it stands. Later ones are dropped,
                // and without an ID all of them are.
                if (desktopId && !written)
                    result << entry;
                written = true;
                continue;
            }
        }
        result << line;
    }
    // Still unwritten here means that the group is missing or is the last one: the next group line
    // would have written the entry.
    if (desktopId && !written) {
        if (!sawGroup) {
            if (!result.isEmpty() && !result.last().trimmed().isEmpty())
                result << QByteArray();
            result << groupLine;
        }
        qsizetype at = result.size();
        while (at > 0 && result.at(at - 1).trimmed().isEmpty())
            --at;
        result.insert(at, entry);
    }
    QByteArray bytes = result.join('\n');
    if (!bytes.isEmpty())
        bytes += '\n';
    return bytes;
}
