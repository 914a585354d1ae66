#include "Base/ProcessTag.h"

#include <QFile>

#include <mutex>

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

struct OwnerTag
{
    quint32 boot = 0;
    quint32 pidNamespace = 0;
    quint32 pid = 0;
    quint64 started = 0;
};

quint32 currentBoot()
{
    QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray id = file.readAll().trimmed().replace('-', "");
    return id.left(8).toUInt(nullptr, 16);
}

quint32 pidNamespace()
{
    struct stat st;
    return ::stat("/proc/self/ns/pid", &st) == 0 ? quint32(st.st_ino) : 0;
}

// The start time of process `pid` in clock ticks since boot, or nothing when there is no such process.
std::optional<quint64> startTime(quint32 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray stat = file.readAll();
    // The command name in parentheses may hold blanks and parentheses itself: the fields follow the last ')'.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // Field 22 of the whole line, "starttime", is the 20th after the name.
    if (fields.size() < 20)
        return std::nullopt;
    bool ok = false;
    const quint64 started = fields[19].toULongLong(&ok);
    return ok ? std::optional(started) : std::nullopt;
}

// Kept for the process; a process forked from this one (without a new program) makes a tag of its own.
OwnerTag ownTag()
{
    static std::mutex lock;
    static OwnerTag tag;
    const quint32 pid = quint32(::getpid());
    std::lock_guard guard(lock);
    if (tag.pid != pid) {
        tag.boot = currentBoot();
        tag.pidNamespace = pidNamespace();
        tag.pid = pid;
        tag.started = startTime(pid).value_or(0);
    }
    return tag;
}

// When this machine started, in Unix seconds.
qint64 bootTime()
{
    struct timespec now = {}, up = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    ::clock_gettime(CLOCK_BOOTTIME, &up);
    return qint64(now.tv_sec) - qint64(up.tv_sec);
}

std::optional<OwnerTag> parse(QStringView digits)
{
    if (digits.size() != ProcessTag::digits)
        return std::nullopt;
    for (QChar c : digits) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return std::nullopt;
    }
    OwnerTag tag;
    tag.boot = digits.mid(0, 8).toUInt(nullptr, 16);
    tag.pidNamespace = digits.mid(8, 8).toUInt(nullptr, 16);
    tag.pid = digits.mid(16, 8).toUInt(nullptr, 16);
    tag.started = digits.mid(24, 16).toULongLong(nullptr, 16);
    return tag;
}

} // namespace

namespace ProcessTag {

QString current()
{
    const OwnerTag own = ownTag();
    return QStringLiteral("%1%2%3%4")
        .arg(own.boot, 8, 16, QLatin1Char('0'))
        .arg(own.pidNamespace, 8, 16, QLatin1Char('0'))
        .arg(own.pid, 8, 16, QLatin1Char('0'))
        .arg(own.started, 16, 16, QLatin1Char('0'));
}

bool predatesBoot(qint64 lastModified)
{
    return lastModified < bootTime();
}

bool isGone(QStringView text, std::optional<qint64> lastModified)
{
    const std::optional<OwnerTag> tag = parse(text);
    if (!tag || tag->boot == 0 || tag->pid == 0 || tag->started == 0)
        return false; // no tag this program makes
    const OwnerTag own = ownTag();
    if (own.boot == 0 || tag->boot != own.boot) {
        // Made before this boot, or by another machine that shares the folder: only an item left untouched since
        // this machine started is known to have no process writing it.
        return own.boot != 0 && lastModified && predatesBoot(*lastModified);
    }
    if (tag->pidNamespace != own.pidNamespace)
        return false; // a process we cannot see: never judged
    const std::optional<quint64> started = startTime(tag->pid);
    return !started || *started != tag->started;
}

} // namespace ProcessTag
