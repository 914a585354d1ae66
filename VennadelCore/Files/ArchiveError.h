#pragma once

#include "Base/Error.h"

#include <QString>

// The failures of archive operations, as the core's Error with their own texts (already translated). A failure to
// read names the archive or the file on disk (`name`, shown by its display text); a failure to write names what
// could not be written.
namespace ArchiveError {

// "“name” can't be read: reason" (Error::Unreadable), or with the system's text for `code` (that errno).
Error unreadable(const QString &name, const QString &reason);
Error unreadable(const QString &name, int code);
// "“name” is protected by a password, …" (Error::Encrypted).
Error encrypted(const QString &name);
// "“path” isn't in the archive any more." (Error::NotInArchive).
Error notFound(const QString &path);
// "“name” can't be updated: … only zip, 7z, tar and cpio." (Error::NotUpdatable).
Error notWritable(const QString &name, const QString &format);
// "“name” can't be updated: …" for an entry whose name the format cannot hold (Error::InvalidName).
Error nameNotStorable(const QString &archiveName, const QString &entryPath, const QString &format);
// "“name” can't be updated: … an entry whose name can't be read …" (Error::Unreadable): a rewrite would lose it.
Error unreadableEntryName(const QString &archiveName);
// "“name” can't be written: system text" (the errno `code`).
Error fileSystem(const QString &name, int code);

} // namespace ArchiveError
