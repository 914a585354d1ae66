#pragma once

#include "MountedVolume.h"

#include "Layout/Connection.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// Mounts saved servers on request: SFTP through sshfs into the support folder's "Mounts", every other kind
// through GVfs. Each mount is a tool run with a time limit; a run that hangs is ended and says so. The caller
// gets the mounted folder, nothing (the user cancelled a prompt) or an error text. Main thread; nothing waits.
class ConnectionMounter
{
public:
    struct Outcome
    {
        std::optional<QString> folder;
        std::optional<QString> error;
        bool cancelled() const { return !folder && !error; }
    };
    using Done = std::function<void(const Outcome &outcome)>;
    // Asks the user for a password (or user name, `secret` false) for a server; none when cancelled. Called on
    // the main thread while the tool waits.
    using Ask = std::function<std::optional<QString>(const QString &server, const QString &question, bool secret)>;

    // Mounts a server by URL. An SFTP URL that is one of the saved connections mounts that connection (so it is
    // found again under the same folder); `done` runs on the main thread, only while `context` exists.
    static void mount(const QUrl &url, QObject *context, Done done, Ask ask = {});
    static void mount(const Connection &connection, QObject *context, Done done, Ask ask = {});
    // Mounts any server URL through GVfs (sftp:// included), answering its prompts through `ask`; a question
    // that is not a user name or password (an unknown host key) is never answered: the mount is abandoned.
    static void mountWithGvfs(const QUrl &url, QObject *context, Done done, Ask ask = {});
    // Unmounts a mounted folder (fusermount3 -u for FUSE mounts of ours, gio for GVfs). `done` gets the error.
    static void unmount(const QString &folder, QObject *context,
                        std::function<void(std::optional<QString> error)> done);

    // Where a connection is mounted among `volumes`: an SFTP one by its folder in "Mounts", any other by the
    // server it was mounted from.
    static std::optional<QString> mountPoint(const Connection &connection, const QList<MountedVolume> &volumes);
    // The connection an address stands for: a saved one with an equal URL, else one made from the URL.
    static std::optional<Connection> connection(const QUrl &url);

    // The time limit of a tool run (30 s), and extra sshfs options (an ssh configuration file); for tests.
    static double timeLimit();
    static void setTimeLimit(double seconds);
    static void setSshfsOptions(const QStringList &options);

    // The message of a run that was ended at the time limit.
    static QString timeLimitText(const QString &server, double seconds);
};
