#pragma once

#include <QString>

// The failures of archive operations. `description()` is the user-facing message (already translated).
class ArchiveError
{
public:
    enum class Kind {
        Unreadable, // name, reason: "“%@” can't be read: %@"
        Encrypted, // name: "“%@” is protected by a password, …"
        NotFound, // name (the entry path): "“%@” isn't in the archive any more."
        NotWritable, // name, format: "“%@” can't be updated: … only zip, 7z, tar and cpio."
        FileSystem, // name (the file on disk), reason (the system's message)
        Cancelled, // the continuation test said stop
    };

    Kind kind = Kind::Unreadable;
    QString name;
    QString reason;
    QString format;

    static ArchiveError unreadable(const QString &name, const QString &reason);
    static ArchiveError encrypted(const QString &name);
    static ArchiveError notFound(const QString &path);
    static ArchiveError notWritable(const QString &name, const QString &format);
    static ArchiveError fileSystem(const QString &name, const QString &reason);
    static ArchiveError fileSystem(const QString &name, int errnoValue);
    static ArchiveError cancelled();

    QString description() const;

    friend bool operator==(const ArchiveError &, const ArchiveError &) = default;
};
