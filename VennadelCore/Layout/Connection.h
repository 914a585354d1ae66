#pragma once

#include "Base/EnumNames.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

// A saved network server. It holds no secret: a password typed into an address is dropped when the address is
// read, and none is ever written.
//
// JSON (an entry of "connections.json"): {"id": "<uuid>", "name": "...", "kind": "smb", "host": "...",
// "port": 445, "path": "share/sub", "user": "..."}; "port" is left out when there is none.
class Connection
{
public:
    enum class Kind { Smb, Afp, Nfs, Webdav, Webdavs, Ftp, Sftp };
    // The saved names of the kinds, in the order the kinds are offered.
    static constexpr EnumName<Kind> kindNames[] = {
        { Kind::Smb, "smb" },         { Kind::Afp, "afp" }, { Kind::Nfs, "nfs" },   { Kind::Webdav, "webdav" },
        { Kind::Webdavs, "webdavs" }, { Kind::Ftp, "ftp" }, { Kind::Sftp, "sftp" },
    };

    static QList<Kind> allKinds();
    static QString rawValue(Kind kind);
    static std::optional<Kind> kindFromRawValue(const QString &raw);
    // "SMB", "AFP", "NFS", "WebDAV", "WebDAV (HTTPS)", "FTP", "SFTP" (not translated).
    static QString title(Kind kind);
    // The URL scheme: "smb", "afp", "nfs", "http", "https", "ftp", "sftp".
    static QString scheme(Kind kind);
    static int defaultPort(Kind kind);
    // The scheme of the kind that a URL scheme stands for ("cifs" gives "smb", "webdav" and "dav" "http",
    // "webdavs" and "davs" "https", "ssh" "sftp"); any other scheme lower-cased.
    static QString normalizedScheme(const QString &scheme);

    QUuid id;
    QString name;
    Kind kind = Kind::Smb;
    QString host;
    std::optional<int> port;
    QString path; // without leading and trailing "/"
    QString user;

    // A connection from a typed address ("nas.local/media", "sftp://me@host:2222/srv/"): spaces and tabs around
    // it are trimmed, "smb://" is assumed without a scheme. Nothing when it does not parse, the scheme is not
    // one of smb/cifs, afp, nfs, http/webdav/dav, https/webdavs/davs, ftp, sftp/ssh, or there is no host.
    // The name is `name` when given and not empty, else the display name; the id is new.
    static std::optional<Connection> fromAddress(const QString &address, const std::optional<QString> &name = {});

    // The name, else the last part of the path, else the host.
    QString displayName() const;
    // The server's URL (without any password); nothing without a host or when no URL can be formed.
    std::optional<QUrl> url() const;
    // The URL as text, or empty.
    QString address() const;
    // Why the connection cannot be used (translated), or nothing when it is valid.
    std::optional<QString> problem() const;
    // Whether a mounted volume, given by the URL it was mounted from, is this server: equal share keys, or, for
    // a connection without path, equal server keys. Linux spellings of the mount's scheme (cifs, dav, davs, ssh)
    // count as smb, http, https and sftp.
    bool matches(const QUrl &mountedFrom) const;

    QJsonObject toJson() const;
    static std::optional<Connection> fromJson(const QJsonObject &object);

    friend bool operator==(const Connection &, const Connection &) = default;
};
