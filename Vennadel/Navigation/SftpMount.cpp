/*
 * Works out everything needed to start sshfs for a saved connection, without starting it.
 * refusal() has to be asked before arguments(), which puts host and user into the remote as they
 * are. Running the program and collecting its output is left to the caller, who can pass that
 * output to errorText() for a readable message.
 */
#include "SftpMount.h"

#include "Base/NativePath.h"
#include "Config/SupportFiles.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool hasControlOrBlank(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x21 || c.unicode() == 0x7f)
            return true;
    return false;
}

} // namespace

QStringList SftpMount::candidates()
{
    return { QStringLiteral("/usr/bin/sshfs"), QStringLiteral("/usr/local/bin/sshfs") };
}

std::optional<QString> SftpMount::sshfs()
{
    for (const QString &path : candidates()) {
        const QByteArray bytes = NativePath::encode(path);
        struct stat st
        {
        };
        // stat() follows links, so a link to the program counts. The regular-file test is needed
        // because a folder can pass the X_OK check too.
        if (::stat(bytes.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::access(bytes.constData(), X_OK) == 0)
            return path;
    }
    return std::nullopt;
}

QString SftpMount::mountsFolder()
{
    return SupportFiles::path(QStringLiteral("Mounts"));
}

QString SftpMount::mountFolder(const Connection &connection)
{
    QString name = connection.displayName();
    // A slash would split the name into nested folders: "a/b" on host "nas" gives "a-b (nas)".
    name.replace('/', '-');
    QString host = connection.host;
    host.replace('/', '-');
    return mountsFolder() + '/' + name + " (" + host + ')';
}

std::optional<QString> SftpMount::refusal(const Connection &connection)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("SftpMount", text); };
    if (connection.host.isEmpty())
        return tr("The connection has no server.");
    // Colons are allowed in the host, since an IPv6 address has them. In the user a colon would
    // end the server part of the remote early, and an "@" in either would blur where the user
    // ends.
    if (connection.host.startsWith('-') || hasControlOrBlank(connection.host) || connection.host.contains('@'))
        return tr("“%1” isn't a server name that can be used.").arg(connection.host);
    if (connection.user.startsWith('-') || hasControlOrBlank(connection.user) || connection.user.contains('@')
        || connection.user.contains(':'))
        return tr("“%1” isn't a user name that can be used.").arg(connection.user);
    return std::nullopt;
}

QStringList SftpMount::arguments(const Connection &connection, const QString &folder, const QStringList &extra,
                                 const QString &sshLog)
{
    QString remote;
    if (!connection.user.isEmpty())
        remote += connection.user + '@';
    // An IPv6 address is written in brackets so that its colons are not read as the path's.
    remote += connection.host.contains(':') ? '[' + connection.host + ']' : connection.host;
    remote += ':';
    QString path = connection.path;
    // Outer slashes are stripped and a single leading one is put back below, so "//srv/data/"
    // becomes "/srv/data". An empty path leaves "host:", which sshfs takes as the login folder.
    while (path.startsWith('/'))
        path.remove(0, 1);
    while (path.endsWith('/'))
        path.chop(1);
    if (!path.isEmpty())
        remote += '/' + path;
    // BatchMode makes ssh fail where it would otherwise wait for an answer. With three unanswered
    // probes 15 seconds apart, a dead connection is noticed after about 45 seconds and sshfs
    // connects again.
    QStringList args = { "-o", "BatchMode=yes",
                         "-o", "ConnectTimeout=15",
                         "-o", "reconnect,ServerAliveInterval=15,ServerAliveCountMax=3" };
    // sshfs silences ssh's standard error; ssh's own messages ("Host key verification failed.") go to a log file
    // instead. sshfs splits the command at blanks and its options at commas, so only a plain path is given.
    if (!sshLog.isEmpty() && !sshLog.contains(QRegularExpression("[\\s,\\\\]")))
        args << "-o"
             << "ssh_command=ssh -E " + sshLog;
    if (connection.port)
        args << "-p" << QString::number(*connection.port);
    args += extra;
    args << "--" << remote << folder;
    return args;
}

QString SftpMount::missingText()
{
    return QCoreApplication::translate(
        "SftpMount", "SFTP needs sshfs: install the sshfs package (for example sudo apt install sshfs).");
}

QString SftpMount::errorText(const QString &sshLog, const QString &standardError)
{
    QStringList kept;
    // The log comes first, so ssh's reason stands above what sshfs says about it. Version and
    // start-up lines are dropped; the result is empty when nothing else was said.
    for (const QString &line : (sshLog + '\n' + standardError).split('\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith("SSHFS version") || trimmed.startsWith("executing <")
            || trimmed.startsWith("FUSE library version") || trimmed.startsWith("using FUSE kernel"))
            continue;
        kept.append(trimmed);
    }
    return kept.join('\n');
}
