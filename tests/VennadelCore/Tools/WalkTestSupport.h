#pragma once

#include "Base/NativePath.h"

#include <QSet>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

namespace VennadelTest {

// Names that are not UTF-8, in the core's path form: "caf" + byte 0xE9, the same with byte 0xE8 (they differ only
// in that byte), and the real UTF-8 name "caf\uFFFD", the text a lossy decoding would make of both.
inline QString cafByte(unsigned char byte)
{
    return NativePath::decode(QByteArray("caf") + char(byte));
}
inline const QString cafE9 = cafByte(0xE9);
inline const QString cafE8 = cafByte(0xE8);
inline const QString cafReplacement = QStringLiteral("caf\uFFFD");

// Sees which direct subfolders of a folder are opened (inotify IN_OPEN), to tell whether a walk read them.
class OpenedFolders
{
public:
    explicit OpenedFolders(const QString &folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, NativePath::encode(folder).constData(), IN_OPEN | IN_ONLYDIR);
    }
    ~OpenedFolders()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenedFolders(const OpenedFolders &) = delete;
    OpenedFolders &operator=(const OpenedFolders &) = delete;

    bool isWatching() const { return m_fd >= 0; }

    // The subfolders opened since the watch began (events are queued as the opens happen).
    QSet<QString> names()
    {
        alignas(inotify_event) char buffer[65536];
        for (ssize_t got; (got = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char *at = buffer; at < buffer + got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                if (event->len > 0 && (event->mask & IN_ISDIR))
                    m_names.insert(NativePath::decode(event->name));
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_names;
    }

private:
    int m_fd;
    QSet<QString> m_names;
};

} // namespace VennadelTest
