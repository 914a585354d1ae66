/*
 * Sets up a throwaway sshd on the loopback address and proves it usable with one real log-in.
 * start() runs in a fixed order: tools, keys, port, configuration files, server, log-in, and the
 * first step that fails returns its reason as text. The files lie in the object's folder, where
 * the client configuration written by useKnownHosts() ties the user key to a known-hosts file. The
 * server process belongs to the object and ends with it.
 */
#include "SshServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace VennadelTest {

namespace {

// Binding to port 0 makes the kernel pick an unused port, which getsockname then reads back. The
// socket is closed again because sshd has to bind the port itself. Returns 0 when either call
// fails.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// Tells only whether a TCP connection is accepted; no SSH exchange takes place.
bool answers(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// True only if the file opened and took every byte. Empty contents succeed too and leave an empty
// file.
bool write(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

} // namespace

SshServer::SshServer(const QString &folder)
    : m_folder(folder)
{
    if (const passwd *account = ::getpwuid(::getuid()))
        m_user = QString::fromLocal8Bit(account->pw_name);
}

SshServer::~SshServer()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    // A polite end first, with 5 seconds to comply, then a kill; the last wait reaps the process.
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished();
    }
}

QString SshServer::missingTools()
{
    for (const char *tool : { "/usr/sbin/sshd", "/usr/bin/ssh", "/usr/bin/ssh-keygen" })
        if (::access(tool, X_OK) != 0)
            return QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
    return {};
}

// The flag pointer must not be null, as it is cleared before anything else. It becomes true only
// when the server answers but the log-in fails.
QString SshServer::start(bool *accountCannotLogIn, bool passwords)
{
    *accountCannotLogIn = false;
    if (const QString missing = missingTools(); !missing.isEmpty())
        return missing;
    if (::getuid() == 0)
        QDir().mkpath(QStringLiteral("/run/sshd")); // the server's privilege separation folder
    for (const char *key : { "host", "user" }) {
        const QString file = path(QString::fromLatin1(key));
        // An older key pair has to go first, since ssh-keygen asks before it overwrites a file.
        QFile::remove(file);
        QFile::remove(file + QStringLiteral(".pub"));
        if (QProcess::execute(QStringLiteral("/usr/bin/ssh-keygen"),
                              { "-q", "-t", "ed25519", "-N", "", "-f", file })
            != 0)
            return QStringLiteral("ssh-keygen failed");
    }
    m_port = freePort();
    if (m_port <= 0)
        return QStringLiteral("no free port");
    // QFile::copy does not replace an existing file, so an old copy would keep a key that no
    // longer matches.
    QFile::remove(path("authorized_keys"));
    QFile::copy(path("user.pub"), path("authorized_keys"));
    // Arguments fill the place markers by number, not by position in the text: the fourth
    // path-or-word argument goes to %5 (PermitRootLogin) and the last to %6
    // (PasswordAuthentication), although %6 stands earlier. StrictModes is off so that sshd
    // accepts the key file whatever the permissions of the test's folder.
    const QString config =
        QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2\nAuthorizedKeysFile %3\n"
                       "PidFile %4\nStrictModes no\nUsePAM no\nPasswordAuthentication %6\n"
                       "KbdInteractiveAuthentication no\nPermitRootLogin %5\n"
                       "Subsystem sftp internal-sftp\nLogLevel ERROR\n")
            .arg(m_port)
            .arg(path("host"), path("authorized_keys"), path("sshd.pid"),
                 passwords ? "yes" : "prohibit-password", passwords ? "yes" : "no");
    QFile hostKey(path("host.pub"));
    if (!write(path("sshd_config"), config.toUtf8()) || !hostKey.open(QIODevice::ReadOnly)
        || !write(path("known_hosts"), QStringLiteral("[127.0.0.1]:%1 ").arg(m_port).toUtf8() + hostKey.readAll())
        || !write(path("empty_known_hosts"), {}))
        return QStringLiteral("the server's files could not be written");
    // Must come before the log-in below, which reads the client configuration written here.
    useKnownHosts("known_hosts");

    m_server.setProgram("/usr/sbin/sshd");
    // With -D sshd stays in the foreground, so m_server tracks the server itself and can stop it.
    // With -e its log goes to standard error, which the failure message below quotes.
    m_server.setArguments({ "-D", "-e", "-f", path("sshd_config") });
    m_server.start();
    if (!m_server.waitForStarted())
        return QStringLiteral("sshd did not start");
    // Started does not mean listening yet, so the port is polled every 50 ms for up to 10 seconds;
    // an sshd that exits early ends the wait at once.
    QDeadlineTimer deadline(10000);
    while (!answers(m_port) && m_server.state() == QProcess::Running && !deadline.hasExpired())
        QThread::msleep(50);
    if (m_server.state() != QProcess::Running || !answers(m_port))
        return QStringLiteral("sshd did not answer: ") + QString::fromUtf8(m_server.readAllStandardError());

    // BatchMode makes ssh fail instead of asking for a password or a host key confirmation, so the
    // test cannot hang on a prompt. The remote command is just "true".
    QProcess login;
    login.start("/usr/bin/ssh", { "-F", clientConfig(), "-o", "BatchMode=yes", "-p", QString::number(m_port), "--",
                                  m_user + "@127.0.0.1", "true" });
    // A log-in that takes longer than 15 seconds counts as failed as well.
    if (!login.waitForFinished(15000) || login.exitStatus() != QProcess::NormalExit || login.exitCode() != 0) {
        *accountCannotLogIn = true;
        return QStringLiteral("this account cannot log in through ssh here: ")
               + QString::fromUtf8(login.readAllStandardError()).trimmed();
    }
    return {};
}

// Rewrites the whole file, so it affects ssh processes started afterwards. The global file is set
// to /dev/null so that host keys known to the machine play no part: with "empty_known_hosts" the
// server is unknown and ssh asks about it.
void SshServer::useKnownHosts(const QString &name)
{
    write(clientConfig(), QStringLiteral("Host *\n  IdentityFile %1\n  IdentitiesOnly yes\n  UserKnownHostsFile %2\n"
                                         "  GlobalKnownHostsFile /dev/null\n  StrictHostKeyChecking ask\n")
                              .arg(path("user"), path(name))
                              .toUtf8());
}

} // namespace VennadelTest
