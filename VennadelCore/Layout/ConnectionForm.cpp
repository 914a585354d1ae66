/*
 * Turns the texts of an editing form into a Connection and words the labels, list rows and status
 * line that describe one. The functions share no state and return new values, leaving the `base`
 * they are given as it was. Bad input is not refused when fields are taken; status() reports it
 * later through Connection::problem().
 */
#include "ConnectionForm.h"

#include "Base/CoreText.h"

namespace {

QString trimBlanks(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}

} // namespace

std::optional<int> ConnectionForm::port(const QString &text)
{
    const QString digits = trimBlanks(text);
    bool ok = false;
    // The whole text must be a number that fits an int: "22x" gives no port. "70000" passes and is
    // left to Connection::problem().
    const int value = digits.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

Connection ConnectionForm::taking(const Connection &base, const Fields &fields)
{
    // Starting from a copy keeps the id, which no field supplies. The port is replaced even when
    // its field is empty, which is how it gets cleared.
    Connection changed = base;
    changed.name = trimBlanks(fields.name);
    if (fields.kind)
        changed.kind = *fields.kind;
    changed.host = trimBlanks(fields.host);
    changed.port = port(fields.port);
    changed.path = trimBlanks(fields.path);
    changed.user = trimBlanks(fields.user);
    return changed;
}

std::optional<Connection> ConnectionForm::takingAddress(const Connection &base, const QString &address)
{
    std::optional<Connection> parsed = Connection::fromAddress(address);
    if (!parsed)
        return std::nullopt;
    // fromAddress made a new id and name; putting the old ones back keeps this the same saved
    // entry. The rest comes from the address, so one without a port drops the port of `base`.
    parsed->id = base.id;
    parsed->name = base.name;
    return parsed;
}

QString ConnectionForm::pathLabel(Connection::Kind kind)
{
    const bool folder = kind == Connection::Kind::Sftp || kind == Connection::Kind::Ftp
        || Connection::scheme(kind).startsWith(QLatin1String("http"));
    return folder ? CoreText::tr("Folder:") : CoreText::tr("Share:");
}

QString ConnectionForm::pathPlaceholder(Connection::Kind kind)
{
    return kind == Connection::Kind::Sftp ? CoreText::tr("The home folder") : CoreText::tr("Offered when connecting");
}

QString ConnectionForm::rowTitle(const Connection &connection)
{
    const QString name = connection.displayName();
    return name.isEmpty() ? CoreText::tr("New Connection") : name;
}

QString ConnectionForm::rowSubtitle(const Connection &connection)
{
    const QString kind = Connection::title(connection.kind);
    return connection.host.isEmpty() ? kind : kind + QStringLiteral(" · ") + connection.host;
}

QString ConnectionForm::shortened(const QString &path, const QString &home)
{
    if (!home.isEmpty() && home != QLatin1String("/")) {
        if (path == home)
            return QStringLiteral("~");
        // The added slash keeps "/home/media" from being shortened by the home "/home/me".
        if (path.startsWith(home + u'/'))
            return u'~' + path.mid(home.size());
    }
    return path;
}

ConnectionForm::Status ConnectionForm::status(const Connection &connection, const State &state)
{
    if (state.progress)
        return { *state.progress, Tone::Normal };
    if (state.error)
        return { *state.error, Tone::Error };
    if (const std::optional<QString> problem = connection.problem())
        return { *problem, Tone::Warning };
    // An SFTP server that is already mounted skips the hint and goes on to the connected line.
    if (connection.kind == Connection::Kind::Sftp && !state.sshfsFound && !state.mountFolder)
        return { state.sshfsMissing, Tone::Warning };
    if (state.mountFolder)
        return { CoreText::tr("Connected at %1").arg(shortened(*state.mountFolder, state.home)), Tone::Normal };
    if (connection.kind == Connection::Kind::Sftp)
        return { CoreText::tr("Not connected. SFTP signs in with the keys of ssh, as set up in ~/.ssh."), Tone::Normal };
    return { CoreText::tr("Not connected. A password the server needs is asked for when connecting and not kept."),
             Tone::Normal };
}
