#pragma once

#include "Connection.h"

#include <QString>

#include <optional>

// The rules of the form that edits a saved server: what its fields make of the server, what its labels and
// placeholders read, and which line describes the server's state. Plain values: the window shows and forwards.
class ConnectionForm
{
public:
    // The texts of the form's fields as typed, and the protocol chosen (none: the server keeps its kind).
    struct Fields
    {
        QString name;
        std::optional<Connection::Kind> kind;
        QString host;
        QString port;
        QString path;
        QString user;
    };

    // `base` with the fields taken: each text without surrounding spaces and tabs (line breaks stay), the port
    // read as a decimal number (no port when it is empty or not a number).
    static Connection taking(const Connection &base, const Fields &fields);
    static std::optional<int> port(const QString &text);
    // `base` changed to the server a typed address names, keeping its id and name; nothing when the address does
    // not parse.
    static std::optional<Connection> takingAddress(const Connection &base, const QString &address);

    // "Share:" or "Folder:" (SFTP, FTP and the WebDAV kinds), and the path field's placeholder.
    static QString pathLabel(Connection::Kind kind);
    static QString pathPlaceholder(Connection::Kind kind);

    // A row of the list: the display name (or "New Connection"), and the kind's title with " · host".
    static QString rowTitle(const Connection &connection);
    static QString rowSubtitle(const Connection &connection);

    enum class Tone { Normal, Warning, Error };
    struct Status
    {
        QString text;
        Tone tone = Tone::Normal;
        friend bool operator==(const Status &, const Status &) = default;
    };
    // What is known about a server besides its fields.
    struct State
    {
        std::optional<QString> mountFolder; // where it is mounted
        bool sshfsFound = true;
        std::optional<QString> progress; // an operation for it runs ("Connecting to …")
        std::optional<QString> error; // its last operation failed, and nothing was changed since
        QString home; // shortened to "~" in the mount folder
        QString sshfsMissing; // the install hint
    };
    // The status line, the first that applies: an operation running, the last operation's failure (red), the
    // server's problem (orange), the missing sshfs of an SFTP server (orange), then whether it is connected.
    static Status status(const Connection &connection, const State &state);
    // A path with its leading home folder written as "~".
    static QString shortened(const QString &path, const QString &home);
};
