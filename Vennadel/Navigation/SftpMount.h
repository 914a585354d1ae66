#pragma once

#include "Layout/Connection.h"

#include <QString>
#include <QStringList>

#include <optional>

// The rules of SFTP mounts through sshfs: where the program is, which folder a server is mounted in (inside the
// support folder's "Mounts"), and its argument vector. sshfs runs in batch mode: it never asks for a password,
// and a host key that ssh does not know yet fails with ssh's own message instead of being accepted.
namespace SftpMount {

// The first of /usr/bin/sshfs, /usr/local/bin/sshfs that is an executable file.
std::optional<QString> sshfs();
QStringList candidates();

// "<support folder>/Mounts/<display name with "/" as "-"> (<host>)".
QString mountFolder(const Connection &connection);
QString mountsFolder();

// Why the connection must not be handed to sshfs and ssh: a host or user that would read as an option, or
// characters that no host or user name has. None when it may go.
std::optional<QString> refusal(const Connection &connection);

// The options, "--", the remote ([user@]host:[/path]) and the folder. `extra` goes before "--" (tests give an
// ssh configuration file); ssh writes its messages to `sshLog` when given.
QStringList arguments(const Connection &connection, const QString &folder, const QStringList &extra = {},
                      const QString &sshLog = {});

// What ssh (its log) and sshfs (its standard error) said, without blank lines.
QString errorText(const QString &sshLog, const QString &standardError);

// The install hint for a missing sshfs.
QString missingText();

} // namespace SftpMount
