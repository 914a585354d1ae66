/*
 * Reduces the system's mount table to the volumes worth showing, each with a name and, where it
 * can be worked out, the URL of its server. read() gathers the raw inputs and does the blocking
 * work; volumes() then filters and names them from those inputs alone, so it can be run on made-up
 * tables. Ordinary mounts get their URL from the file system type and source, while the single
 * GVfs mount is replaced by its entries, whose names are parsed for type, host and share.
 */
#include "VolumeTable.h"

#include "Base/NativePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <dirent.h>
#include <unistd.h>

namespace {

bool under(const QString &path, const QString &folder)
{
    // The added slash keeps "/mnt2" from counting as under "/mnt". The folder itself doesn't count
    // either.
    return path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

QString lastComponent(const QString &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // Gives an empty text for "/", which is why the root gets its name elsewhere.
    return slash < 0 ? path : path.mid(slash + 1);
}

// "\x20" in udev's link names.
QString unescapeUdev(const QString &name)
{
    QByteArray out;
    const QByteArray bytes = NativePath::encode(name);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Needs two characters after "\x"; a cut-off or non-hex escape is copied as it stands.
        // Working on bytes lets a character of several bytes be put together from several escapes
        // before decoding.
        if (bytes[i] == '\\' && i + 3 < bytes.size() && bytes[i + 1] == 'x') {
            bool ok = false;
            const int value = bytes.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(bytes[i]);
    }
    return NativePath::decode(out);
}

// Splits "smb-share:server=nas,share=media" into the type "smb-share" and the fields server and
// share. Without a type before a colon the result is empty and `type` stays untouched. Values are
// percent-decoded after the split at commas, so an encoded comma stays part of its value.
QHash<QString, QString> gvfsFields(const QString &entryName, QString *type)
{
    QHash<QString, QString> fields;
    const qsizetype colon = entryName.indexOf(':');
    if (colon <= 0)
        return fields;
    *type = entryName.left(colon);
    for (const QString &part : entryName.mid(colon + 1).split(',', Qt::SkipEmptyParts)) {
        const qsizetype equals = part.indexOf('=');
        if (equals > 0)
            fields.insert(part.left(equals), QUrl::fromPercentEncoding(part.mid(equals + 1).toUtf8()));
    }
    return fields;
}

QStringList listFolder(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(NativePath::encode(folder).constData());
    // A folder that can't be opened reads as empty, so a system without labels or GVfs needs no
    // special case.
    if (!dir)
        return names;
    while (dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(NativePath::decode(name));
    }
    ::closedir(dir);
    return names;
}

} // namespace

bool VolumeTable::isPseudoType(const QString &type)
{
    static const QStringList pseudo = {
        "proc",       "sysfs",      "devtmpfs", "devpts",      "tmpfs",           "cgroup",    "cgroup2",
        "securityfs", "pstore",     "bpf",      "debugfs",     "tracefs",         "mqueue",    "hugetlbfs",
        "configfs",   "fusectl",    "autofs",   "squashfs",    "overlay",         "nsfs",      "binfmt_misc",
        "efivarfs",   "rpc_pipefs", "ramfs",    "fuse.portal", "fuse.gvfsd-fuse", "selinuxfs", "nfsd",
        "fuse.lxcfs", "shm",
    };
    return pseudo.contains(type);
}

std::optional<QUrl> VolumeTable::remoteOf(const QString &type, const QString &source)
{
    QUrl url;
    if (type == "cifs" || type == "smb3" || type == "smbfs") {
        if (!source.startsWith("//"))
            return std::nullopt;
        // "//nas/media/sub" gives the host "nas" and the path "/media/sub"; without a further
        // slash the path is empty.
        const QString rest = source.mid(2);
        const qsizetype slash = rest.indexOf('/');
        url.setScheme("smb");
        url.setHost(slash < 0 ? rest : rest.left(slash));
        url.setPath(slash < 0 ? QString() : rest.mid(slash));
    } else if (type == "nfs" || type == "nfs4" || type == "fuse.sshfs" || type == "sshfs") {
        const qsizetype colon = source.indexOf(':');
        if (colon <= 0)
            return std::nullopt;
        QString server = source.left(colon);
        QString path = source.mid(colon + 1);
        const bool sftp = type != "nfs" && type != "nfs4";
        url.setScheme(sftp ? "sftp" : "nfs");
        // The last "@" is the separator, so a user name may hold one itself. For NFS the text
        // before the colon is the host as a whole.
        if (const qsizetype at = server.lastIndexOf('@'); sftp && at > 0) {
            url.setUserName(server.left(at));
            server = server.mid(at + 1);
        }
        url.setHost(server);
        if (!path.isEmpty() && !path.startsWith('/'))
            path.prepend('/');
        url.setPath(path);
    } else {
        return std::nullopt;
    }
    // QUrl leaves the host empty when it can't parse it, so this also catches malformed server
    // names.
    if (url.host().isEmpty() || !url.isValid())
        return std::nullopt;
    return url;
}

std::optional<QUrl> VolumeTable::gvfsRemote(const QString &entryName)
{
    QString type;
    const QHash<QString, QString> f = gvfsFields(entryName, &type);
    // The entry types differ in whether they call the machine "host" or "server".
    const QString host = f.value("host", f.value("server"));
    if (host.isEmpty())
        return std::nullopt;
    QUrl url;
    url.setHost(host);
    if (f.contains("user"))
        url.setUserName(f.value("user"));
    if (bool ok = false; f.contains("port")) {
        const int port = f.value("port").toInt(&ok);
        // A port that isn't a number is left out and the rest of the URL is kept.
        if (ok)
            url.setPort(port);
    }
    if (type == "smb-share") {
        url.setScheme("smb");
        url.setPath('/' + f.value("share"));
    } else if (type == "smb-server") {
        url.setScheme("smb");
    } else if (type == "afp-volume") {
        url.setScheme("afp");
        url.setPath('/' + f.value("volume"));
    } else if (type == "dav") {
        url.setScheme(f.value("ssl") == "true" ? "https" : "http");
        url.setPath(f.value("prefix"));
    } else if (type == "sftp" || type == "ftp" || type == "ftps" || type == "nfs" || type == "afp-server") {
        url.setScheme(type == "afp-server" ? "afp" : type == "ftps" ? "ftp" : type);
        url.setPath(f.value("prefix"));
    } else {
        return std::nullopt;
    }
    return url.isValid() ? std::optional<QUrl>(url) : std::nullopt;
}

QString VolumeTable::gvfsName(const QString &entryName)
{
    QString type;
    const QHash<QString, QString> f = gvfsFields(entryName, &type);
    const QString host = f.value("host", f.value("server"));
    // "smb-share:server=nas,share=media" is named "media on nas". An entry without share or volume
    // goes by its host, and one without either keeps its raw name.
    const QString share = f.value("share", f.value("volume"));
    if (!share.isEmpty())
        return QCoreApplication::translate("VolumeTable", "%1 on %2").arg(share, host);
    return host.isEmpty() ? entryName : host;
}

QHash<QString, QString> VolumeTable::labels(const QList<std::pair<QString, QString>> &links)
{
    QHash<QString, QString> out;
    for (const auto &[name, target] : links)
        out.insert(QDir::cleanPath(target.startsWith('/') ? target : "/dev/disk/by-label/" + target),
                   unescapeUdev(name));
    return out;
}

QList<MountedVolume> VolumeTable::volumes(const Inputs &inputs)
{
    QList<MountedVolume> out;
    auto add = [&out](MountedVolume volume) {
        // A later mount on the same point hides the earlier one.
        for (qsizetype i = 0; i < out.size(); ++i)
            if (out[i].mountPoint == volume.mountPoint) {
                out.removeAt(i);
                break;
            }
        // The replacement goes to the end, so the order follows the mount that is visible.
        out.append(std::move(volume));
    };
    for (const Volumes::Mount &mount : inputs.mounts) {
        const QString &point = mount.mountPoint;
        // Has to come before the pseudo-type test, which lists this type and would drop the mount
        // along with its entries.
        if (mount.fileSystemType == "fuse.gvfsd-fuse" && point == inputs.gvfsRoot) {
            for (const QString &entry : inputs.gvfsMounts) {
                const std::optional<QUrl> remote = gvfsRemote(entry);
                add({ point + '/' + entry, gvfsName(entry), false, remote });
            }
            continue;
        }
        // The root is exempt, because a live system can run from an overlay and should still show
        // it.
        if (isPseudoType(mount.fileSystemType) && point != "/")
            continue;
        const bool placed = point == "/" || point == "/home" || under(point, "/media") || under(point, "/run/media")
            || under(point, "/mnt") || (!inputs.home.isEmpty() && under(point, inputs.home));
        // Local mounts must be in one of the usual places, network mounts may be anywhere:
        // "/srv/data" is kept on NFS but not on a local disk.
        if (!placed && !mount.isNetwork)
            continue;
        // Network mounts pass the test above wherever they are, so these system trees are shut out
        // separately.
        if (point == "/boot" || under(point, "/boot") || under(point, "/snap") || under(point, "/var/lib/docker")
            || under(point, "/proc") || under(point, "/sys"))
            continue;
        MountedVolume volume;
        volume.mountPoint = point;
        volume.isLocal = !mount.isNetwork;
        volume.remote = remoteOf(mount.fileSystemType, mount.source);
        // The label comes first, then the last part of the mount point: "/media/ann/USB" without a
        // label is shown as "USB".
        volume.name = inputs.labels.value(mount.source);
        if (volume.name.isEmpty())
            volume.name = point == "/" ? QCoreApplication::translate("VolumeTable", "File System")
                                       : NativePath::displayText(lastComponent(point));
        add(std::move(volume));
    }
    return out;
}

VolumeTable::Inputs VolumeTable::read()
{
    Inputs inputs;
    inputs.mounts = Volumes::mounts();
    inputs.home = QDir::homePath();
    QList<std::pair<QString, QString>> links;
    const QString byLabel = QStringLiteral("/dev/disk/by-label");
    for (const QString &name : listFolder(byLabel)) {
        char target[4096];
        const ssize_t n = ::readlink(NativePath::encode(byLabel + '/' + name).constData(), target, sizeof target);
        // readlink() doesn't terminate the text, so its length has to be passed on. A failed call
        // gives -1 and the link is skipped.
        if (n > 0)
            links.append({ name, NativePath::decode(QByteArray(target, int(n))) });
    }
    inputs.labels = labels(links);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    inputs.gvfsRoot = (runtime.isEmpty() ? QStringLiteral("/run/user/%1").arg(::getuid()) : runtime) + "/gvfs";
    // The folder is listed only if the mount table holds it, with the same test that volumes()
    // uses to expand it.
    for (const Volumes::Mount &mount : inputs.mounts)
        if (mount.fileSystemType == "fuse.gvfsd-fuse" && mount.mountPoint == inputs.gvfsRoot)
            inputs.gvfsMounts = listFolder(inputs.gvfsRoot);
    return inputs;
}
