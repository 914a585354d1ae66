#pragma once

#include <QProcess>
#include <QString>

namespace VennadelTest {

// An OpenSSH server of the test's own on a free port of 127.0.0.1, run as the current user, with a host key and a
// user key made for it in `folder` ("host", "user", "authorized_keys", "known_hosts", "empty_known_hosts",
// "sshd_config"). ssh reaches it through the configuration file `clientConfig()`: the user key and, by default,
// the known-hosts file that holds the server's key. The server is stopped with the object.
class SshServer
{
public:
    explicit SshServer(const QString &folder);
    ~SshServer();
    SshServer(const SshServer &) = delete;
    SshServer &operator=(const SshServer &) = delete;

    // Why a server cannot run here at all (sshd, ssh or ssh-keygen missing); empty when it can.
    static QString missingTools();

    // Makes the keys, starts the server (`passwords`: taking passwords as well as the key) and logs in once. Empty when that worked; otherwise what went wrong.
    // `accountCannotLogIn` tells a failed log-in apart (an account without a login shell or with a locked
    // password cannot log in through ssh at all): a reason to skip rather than a fault.
    QString start(bool *accountCannotLogIn, bool passwords = false);

    int port() const { return m_port; }
    QString user() const { return m_user; }
    QString path(const QString &name) const { return m_folder + u'/' + name; }
    QString clientConfig() const { return path(QStringLiteral("ssh_config")); }
    // Writes the client configuration again, with another known-hosts file of the folder.
    void useKnownHosts(const QString &name);
    QProcess &process() { return m_server; }

private:
    QString m_folder;
    int m_port = 0;
    QString m_user;
    QProcess m_server;
};

} // namespace VennadelTest
