/*
 * Describes a network server as plain fields and converts them from typed addresses, to URLs, and
 * to and from JSON. fromAddress splits an address into the fields and url() builds the URL again;
 * address(), problem() and matches() all build on url(). The scheme table in kindForScheme serves
 * both parsing and comparing, so the spellings accepted in an address are also the ones treated as
 * equal in a mount. Path and user may be held still percent-encoded, and decodedOrRaw and modeFor
 * must keep using the same UTF-8 test, or such a part would not survive the way back into a URL.
 */
#include "Connection.h"

#include "Base/CoreText.h"

#include <climits>

namespace {

// `characters` is a set, each tested on its own: with "/ " the text "/srv /" becomes "srv". The
// second loop stops at `start`, so a text made up of such characters alone gives an empty one.
QString trimmedOf(const QString &text, const QString &characters)
{
    qsizetype start = 0, end = text.size();
    while (start < end && characters.contains(text.at(start)))
        ++start;
    while (end > start && characters.contains(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString trimBlanks(const QString &text)
{
    return trimmedOf(text, QStringLiteral(" \t"));
}

// A scheme added here is accepted by fromAddress and folded by normalizedScheme, and so by
// matches(), at once. What no match means is up to the caller: fromAddress refuses the address,
// normalizedScheme keeps the scheme.
std::optional<Connection::Kind> kindForScheme(const QString &scheme)
{
    using K = Connection::Kind;
    const QString s = scheme.toLower();
    if (s == QLatin1String("smb") || s == QLatin1String("cifs"))
        return K::Smb;
    if (s == QLatin1String("afp"))
        return K::Afp;
    if (s == QLatin1String("nfs"))
        return K::Nfs;
    if (s == QLatin1String("http") || s == QLatin1String("webdav") || s == QLatin1String("dav"))
        return K::Webdav;
    if (s == QLatin1String("https") || s == QLatin1String("webdavs") || s == QLatin1String("davs"))
        return K::Webdavs;
    if (s == QLatin1String("ftp"))
        return K::Ftp;
    if (s == QLatin1String("sftp") || s == QLatin1String("ssh"))
        return K::Sftp;
    return std::nullopt;
}

// A part of a URL as text: percent-decoded, or left as written (still encoded) when its escapes do not decode to
// UTF-8 ("M%FCller" from a server with Latin-1 names), since the decoded text could not name those bytes.
QString decodedOrRaw(const QString &encoded)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(encoded.toUtf8());
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : encoded;
}

// How a stored path or user name goes back into a URL: a part kept as written (see decodedOrRaw) keeps its escapes;
// any other is plain text, in which a "%" is a percent sign.
QUrl::ParsingMode modeFor(const QString &part)
{
    // "M%FCller" does not decode to UTF-8, so its escape is kept. "a%20b" does decode, so it
    // counts as plain text and its percent sign is encoded again: typed as "a%2520b", stored as
    // "a%20b", it returns to the URL as "a%2520b".
    return part.contains(u'%') && !QByteArray::fromPercentEncoding(part.toUtf8()).isValidUtf8() ? QUrl::TolerantMode
                                                                                                : QUrl::DecodedMode;
}

// The port is not part of this key, so a comparison by server alone ignores it.
QString serverKey(const QUrl &url)
{
    return Connection::normalizedScheme(url.scheme()) + QStringLiteral("://") + url.host().toLower();
}

QString shareKey(const QUrl &url)
{
    QString key = serverKey(url);
    if (url.port() >= 0)
        key += u':' + QString::number(url.port());
    // Decoding makes "My%20Share" equal to "My Share", and skipping empty parts keeps the leading
    // slash from yielding an empty share name.
    const QStringList parts = url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        key += u'/' + parts.constFirst().toLower();
    return key;
}

} // namespace

QList<Connection::Kind> Connection::allKinds()
{
    QList<Kind> kinds;
    for (const EnumName<Kind> &entry : kindNames)
        kinds.append(entry.value);
    return kinds;
}

QString Connection::rawValue(Kind kind)
{
    return enumName<Kind>(kindNames, kind);
}

std::optional<Connection::Kind> Connection::kindFromRawValue(const QString &raw)
{
    return enumFromName<Kind>(kindNames, raw);
}

QString Connection::title(Kind kind)
{
    // Without a default label, compilers can warn when a new kind has no title; the return after
    // the switch serves values that are no enumerator.
    switch (kind) {
    case Kind::Smb:
        return QStringLiteral("SMB");
    case Kind::Afp:
        return QStringLiteral("AFP");
    case Kind::Nfs:
        return QStringLiteral("NFS");
    case Kind::Webdav:
        return QStringLiteral("WebDAV");
    case Kind::Webdavs:
        return QStringLiteral("WebDAV (HTTPS)");
    case Kind::Ftp:
        return QStringLiteral("FTP");
    case Kind::Sftp:
        return QStringLiteral("SFTP");
    }
    return {};
}

QString Connection::scheme(Kind kind)
{
    switch (kind) {
    case Kind::Webdav:
        return QStringLiteral("http");
    case Kind::Webdavs:
        return QStringLiteral("https");
    // For the other kinds the saved name doubles as the URL scheme, so renaming an entry of
    // kindNames changes the URLs too.
    default:
        return rawValue(kind);
    }
}

int Connection::defaultPort(Kind kind)
{
    switch (kind) {
    case Kind::Smb:
        return 445;
    case Kind::Afp:
        return 548;
    case Kind::Nfs:
        return 2049;
    case Kind::Webdav:
        return 80;
    case Kind::Webdavs:
        return 443;
    case Kind::Ftp:
        return 21;
    case Kind::Sftp:
        return 22;
    }
    return 0;
}

QString Connection::normalizedScheme(const QString &scheme)
{
    const auto kind = kindForScheme(scheme);
    return kind ? Connection::scheme(*kind) : scheme.toLower();
}

std::optional<Connection> Connection::fromAddress(const QString &address, const std::optional<QString> &name)
{
    QString text = trimBlanks(address);
    // This has to come before parsing: QUrl would read "nas.local/media" as a relative path
    // without a host, and take the "nas" of "nas:445/media" for a scheme.
    if (!text.contains(QLatin1String("://")))
        text.prepend(QStringLiteral("smb://"));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const auto kind = kindForScheme(url.scheme());
    if (!kind || url.host().isEmpty())
        return std::nullopt;
    Connection connection;
    connection.id = QUuid::createUuid();
    connection.kind = *kind;
    connection.host = url.host();
    // QUrl gives -1 when the address has no port; the field then stays empty and is not filled
    // with the default port.
    if (url.port() >= 0)
        connection.port = url.port();
    // Taken in encoded form so that decodedOrRaw sees the original bytes, which full decoding by
    // QUrl could lose.
    connection.path = trimmedOf(decodedOrRaw(url.path(QUrl::FullyEncoded)), QStringLiteral("/"));
    connection.user = decodedOrRaw(url.userName(QUrl::FullyEncoded));
    // url.password() is deliberately never read.
    connection.name = name && !name->isEmpty() ? *name : connection.displayName();
    return connection;
}

QString Connection::displayName() const
{
    if (!name.isEmpty())
        return name;
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        return parts.constLast();
    return host;
}

std::optional<QUrl> Connection::url() const
{
    const QString server = trimBlanks(host);
    if (server.isEmpty())
        return std::nullopt;
    QUrl url;
    url.setScheme(scheme(kind));
    url.setHost(server);
    if (port)
        url.setPort(*port);
    if (!user.isEmpty())
        url.setUserName(user, modeFor(user));
    // fromJson and ConnectionForm::taking store a path without removing its outer slashes, so it
    // is trimmed again here. Exactly one slash is then put in front, which a path after a host
    // needs: "/srv/data/" becomes "/srv/data".
    const QString folder = trimmedOf(path, QStringLiteral("/ "));
    if (!folder.isEmpty())
        url.setPath(u'/' + folder, modeFor(folder));
    // The setters of QUrl return no result; a host it refused shows up here as an invalid URL or
    // an empty host.
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QString Connection::address() const
{
    const auto u = url();
    return u ? u->toString(QUrl::FullyEncoded) : QString();
}

std::optional<QString> Connection::problem() const
{
    // The specific complaints come before the general one, so a port of 70000 is reported as a bad
    // port and not as an invalid address.
    const QString server = trimBlanks(host);
    if (server.isEmpty())
        return CoreText::tr("The server is missing.");
    if (server.contains(u' ') || server.contains(u'/'))
        return CoreText::tr("The server can't contain spaces or slashes.");
    if (port && (*port < 1 || *port > 65535))
        return CoreText::tr("The port must be between 1 and 65535.");
    if ((kind == Kind::Smb || kind == Kind::Afp) && trimmedOf(path, QStringLiteral("/ ")).isEmpty())
        return std::nullopt;
    if (!url())
        return CoreText::tr("The address isn't valid.");
    return std::nullopt;
}

bool Connection::matches(const QUrl &mountedFrom) const
{
    const auto own = url();
    if (!own)
        return false;
    if (shareKey(*own) == shareKey(mountedFrom))
        return true;
    return trimmedOf(path, QStringLiteral("/")).isEmpty() && serverKey(*own) == serverKey(mountedFrom);
}

QJsonObject Connection::toJson() const
{
    QJsonObject object {
        { QStringLiteral("id"), id.toString(QUuid::WithoutBraces) },
        { QStringLiteral("name"), name },
        { QStringLiteral("kind"), rawValue(kind) },
        { QStringLiteral("host"), host },
        { QStringLiteral("path"), path },
        { QStringLiteral("user"), user },
    };
    if (port)
        object.insert(QStringLiteral("port"), *port);
    return object;
}

std::optional<Connection> Connection::fromJson(const QJsonObject &object)
{
    // A missing or malformed id becomes a null QUuid and an unknown kind no value, so the one test
    // below refuses them along with fields that are not strings.
    const QUuid id = QUuid::fromString(object.value(QLatin1String("id")).toString());
    const auto kind = kindFromRawValue(object.value(QLatin1String("kind")).toString());
    const QJsonValue name = object.value(QLatin1String("name")), host = object.value(QLatin1String("host")),
                     path = object.value(QLatin1String("path")), user = object.value(QLatin1String("user")),
                     port = object.value(QLatin1String("port"));
    if (id.isNull() || !kind || !name.isString() || !host.isString() || !path.isString() || !user.isString())
        return std::nullopt;
    Connection connection;
    if (!port.isUndefined() && !port.isNull()) {
        const double value = port.toDouble(-1e300);
        // Fractions such as 445.5 are refused, as is a number an int cannot hold. The range is
        // that of int, not of ports: 70000 is loaded and left for problem() to report.
        if (!port.isDouble() || value != double(qint64(value)) || value < INT_MIN || value > INT_MAX)
            return std::nullopt;
        connection.port = int(value);
    }
    connection.id = id;
    connection.name = name.toString();
    connection.kind = *kind;
    connection.host = host.toString();
    connection.path = path.toString();
    connection.user = user.toString();
    return connection;
}
