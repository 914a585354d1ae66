#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The rules of mounts through GVfs's `gio` tool: the URL it is given (WebDAV as dav/davs), its argument
// vectors, and what its output says. A password is answered on the tool's standard input only.
namespace GvfsMount {

// The first of /usr/bin/gio, /usr/local/bin/gio (or the program set for tests).
std::optional<QString> gio();
// For tests: another program in gio's place (empty: the real one).
void setProgramForTesting(const QString &program);
// The URL in GVfs's spelling: http and https become dav and davs (GVfs mounts http:// read-only), cifs smb;
// without a password.
QUrl gvfsUrl(const QUrl &url);
// Why the URL must not be mounted: no host, a host that reads as an option, characters no host has.
std::optional<QString> refusal(const QUrl &url);

QStringList mountArguments(const QUrl &url);
QStringList unmountArguments(const QString &folder);
QStringList infoArguments(const QUrl &url);

// The "local path: " line of `gio info`.
std::optional<QString> localPath(const QString &infoOutput);

enum class Prompt { None, User, Domain, Password, Other };
// The prompt that the tool's output ends with, waiting on an unfinished line (it asks "User", "Domain",
// "Password", and questions ending in "Choice: ").
Prompt prompt(const QString &outputTail);

QString missingText();

} // namespace GvfsMount
