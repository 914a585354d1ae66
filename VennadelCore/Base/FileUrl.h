#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// File URLs of paths in the core's lossless form. The URL carries the name's bytes percent-encoded as they are
// ("/caf\xE9" is "file:///caf%E9"), as the desktop's bookmark lists write them; QUrl's own conversions would turn
// a byte that is not UTF-8 into U+FFFD and so into another file's name.
namespace FileUrl {

QUrl fromPath(const QString &path);
// The path of a file URL of this machine (no host, or "localhost"); nothing for any other URL.
std::optional<QString> toPath(const QUrl &url);

} // namespace FileUrl
