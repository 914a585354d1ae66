/*
 * Reads the kernel's mount table and finds the mount that a path belongs to. mounts() parses the
 * table into a list, and the lookups search that list for the longest mount point above the path.
 * containing() compares only the text of the path, so key() and keys() pass it through resolved()
 * first, while ofExisting() also weighs the device number. Nothing is cached: a lookup that isn't
 * handed a list reads the table again and so sees the mounts of that moment.
 */
#include "Operations/Volumes.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"
#include "Operations/IoFaults.h"
#include "Operations/PosixFs.h"

#include <QDir>

#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// mountinfo escapes blanks, tabs, newlines and backslashes as three octal digits.
QString unescape(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // All three digits must lie inside the field. "My\040Disk" becomes "My Disk", as octal 040
        // is 32, the blank; a backslash without three octal digits after it is kept as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return NativePath::decode(out);
}

bool isUnder(const QString &path, const QString &mountPoint)
{
    if (mountPoint == QLatin1String("/"))
        return true;
    // The added slash keeps neighbours apart: /mnt/disk2 is not under /mnt/disk.
    return path == mountPoint || path.startsWith(mountPoint + '/');
}

// Reads until the end or an error and gives what came so far, which is empty when the file can't
// be opened. Files in /proc report no useful size, hence the loop.
QByteArray readAll(const char *path)
{
    QByteArray contents;
    const FileDescriptor fd(::open(path, O_RDONLY | O_CLOEXEC));
    if (!fd)
        return contents;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd.get(), buffer, sizeof buffer)) > 0)
        contents.append(buffer, n);
    return contents;
}

} // namespace

bool Volumes::isNetworkType(const QString &type)
{
    static const QStringList network = { "nfs",   "nfs4", "cifs",  "smb3",  "smbfs",  "9p",   "ceph",  "glusterfs",
                                         "davfs", "afs",  "ncpfs", "sshfs", "lustre", "gfs2", "ocfs2", "orangefs" };
    if (network.contains(type))
        return true;
    // A type such as "fuse.sshfs" counts as network, but "fuseblk", used for local block devices,
    // does not match either test.
    return type == QLatin1String("fuse") || (type.startsWith(QLatin1String("fuse.")) && type != "fuse.portal");
}

QList<Volumes::Mount> Volumes::mounts()
{
    QList<Mount> result;
    const char *table = "/proc/self/mountinfo";
    if (IoFaults::check(IoFaults::Call::ReadMountTable, table))
        return result;
    const QList<QByteArray> lines = readAll(table).split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        // id parent major:minor root mountpoint options [optional...] - type source superoptions
        const qsizetype dash = fields.indexOf("-");
        // Six fixed fields precede the optional ones, so the dash is at index 6 or later, and two
        // more fields must follow it. In "41 28 8:17 / /media/usb rw shared:5 - ext4 /dev/sdb1 rw"
        // it is at 7, the type at 8 and the source at 9. The empty piece after the last newline is
        // skipped here too.
        if (fields.size() < 7 || dash < 6 || dash + 2 >= fields.size())
            continue;
        Mount mount;
        const QList<QByteArray> numbers = fields[2].split(':');
        if (numbers.size() == 2)
            mount.device = makedev(numbers[0].toUInt(), numbers[1].toUInt());
        mount.mountPoint = unescape(fields[4]);
        mount.fileSystemType = unescape(fields[dash + 1]);
        mount.source = unescape(fields[dash + 2]);
        mount.isNetwork = isNetworkType(mount.fileSystemType);
        result.append(mount);
    }
    return result;
}

Volumes::Mount Volumes::containing(const QString &path)
{
    return containing(path, mounts());
}

Volumes::Mount Volumes::containing(const QString &path, const QList<Mount> &mounts)
{
    const QString clean = QDir::cleanPath(path);
    Mount best;
    best.mountPoint = QStringLiteral("/");
    // Below any real length, so the first match always replaces the default root mount, which has
    // no type and device 0.
    qsizetype bestLength = -1;
    // Later lines are mounted on top of earlier ones at the same point, so the last longest match wins.
    for (const Mount &mount : mounts) {
        if (isUnder(clean, mount.mountPoint) && mount.mountPoint.size() >= bestLength) {
            best = mount;
            bestLength = mount.mountPoint.size();
        }
    }
    return best;
}

QString Volumes::resolved(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    QString existing = clean;
    QString rest;
    // Climbs until realpath() succeeds, collecting the names it drops. With /link pointing to
    // /mnt/disk, /link/new/file fails twice, leaving "new/file" in `rest`, then /link resolves and
    // the result is /mnt/disk/new/file.
    for (;;) {
        char buffer[PATH_MAX];
        if (::realpath(PosixFs::native(existing).constData(), buffer)) {
            const QString real = PosixFs::fromNative(QByteArray(buffer));
            return rest.isEmpty() ? real : PosixFs::join(real, rest);
        }
        // Nothing is left to climb to, so the cleaned path is given back unresolved.
        if (existing == QLatin1String("/") || !existing.startsWith('/'))
            return clean;
        const QString name = PosixFs::fileName(existing);
        rest = rest.isEmpty() ? name : name + '/' + rest;
        existing = PosixFs::parentPath(existing);
    }
}

Volumes::Mount Volumes::ofExisting(const QString &path)
{
    QString probe = QDir::cleanPath(path);
    struct stat st;
    while (::stat(PosixFs::native(probe).constData(), &st) != 0 && probe != QLatin1String("/"))
        probe = PosixFs::parentPath(probe);
    const QString real = resolved(probe);
    Mount best;
    best.mountPoint = QStringLiteral("/");
    qsizetype bestLength = -1;
    bool matchedDevice = false;
    for (const Mount &mount : mounts()) {
        const bool sameDevice = mount.device == st.st_dev;
        if (!isUnder(real, mount.mountPoint))
            continue;
        // The first mount on the item's device displaces even a longer match on another device,
        // and from then on only mounts on that device compete by length. The branch below serves
        // until one is found, so a device number missing from the table still gives the longest
        // match.
        if (sameDevice && (!matchedDevice || mount.mountPoint.size() >= bestLength)) {
            best = mount;
            bestLength = mount.mountPoint.size();
            matchedDevice = true;
        } else if (!matchedDevice && mount.mountPoint.size() >= bestLength) {
            best = mount;
            bestLength = mount.mountPoint.size();
        }
    }
    return best;
}

QString Volumes::key(const QString &path)
{
    return containing(resolved(path)).mountPoint;
}

QSet<QString> Volumes::keys(const QStringList &paths)
{
    // One table for all paths, so they are judged against the same state of the mounts.
    const QList<Mount> table = mounts();
    QSet<QString> result;
    for (const QString &path : paths)
        result.insert(containing(resolved(path), table).mountPoint);
    return result;
}
