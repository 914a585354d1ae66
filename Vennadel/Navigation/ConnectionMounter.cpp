/*
 * Mounts and unmounts servers by running command line tools in the background and answering
 * through a callback. SFTP connections go to sshfs on a folder of their own, or to GVfs when sshfs
 * is missing; other addresses go to GVfs, where one run of gio mounts and a second asks for the
 * local folder. An outcome carries a folder, an error, or neither when the user cancelled. Answers
 * pass through a guard on the caller's context, and after a successful mount the volume list is
 * refreshed first. The time limit and the sshfs options are shared by the whole process.
 */
#include "ConnectionMounter.h"

#include "GvfsMount.h"
#include "MountProcess.h"
#include "MountedVolumes.h"
#include "SftpMount.h"

#include "Base/NativePath.h"
#include "Layout/ConnectionList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The limit in seconds, returned by reference so that setTimeLimit() can assign to it. Runs take
// the value when they are created, so a change applies to later ones.
double &limit()
{
    static double seconds = 30.0;
    return seconds;
}

QStringList &sshfsOptions()
{
    static QStringList options;
    return options;
}

// The tools' own messages in the C locale, so that prompts can be recognised.
QByteArrayList toolEnvironment()
{
    QByteArrayList environment;
    for (char **entry = environ; entry && *entry; ++entry) {
        const QByteArray variable(*entry);
        // Inherited values are left out so that each of the two names stands in the list once;
        // with duplicates it would be open which one a tool reads.
        if (!variable.startsWith("LC_MESSAGES=") && !variable.startsWith("LANGUAGE="))
            environment.append(variable);
    }
    environment.append("LC_MESSAGES=C");
    environment.append("LANGUAGE=C");
    return environment;
}

// Drops the answer when the context has been destroyed, since `done` may refer to it. A context
// that was null from the start is treated the same way, so a caller who wants an answer has to
// pass a living object.
void deliver(const QPointer<QObject> &context, const ConnectionMounter::Done &done,
             const ConnectionMounter::Outcome &outcome)
{
    if (context && done)
        done(outcome);
}

// Called before an answer is delivered, so that a caller looking up the volume list doesn't work
// from the state before the mount.
void refreshVolumes()
{
    MountedVolumes::instance()->refresh();
}

// Declared ahead because mountSftp() falls back to it.
void mountGvfs(const QUrl &url, QPointer<QObject> context, ConnectionMounter::Done done, ConnectionMounter::Ask ask);

// Checks come first, from the connection itself to the tool and an existing mount, so that no
// folder is made for a mount that won't be tried. `ask` matters only for the GVfs fallback; sshfs
// runs without questions to the user.
void mountSftp(const Connection &connection, QPointer<QObject> context, ConnectionMounter::Done done,
               ConnectionMounter::Ask ask)
{
    if (std::optional<QString> why = SftpMount::refusal(connection))
        return deliver(context, done, { std::nullopt, *why });
    const std::optional<QString> sshfs = SftpMount::sshfs();
    if (!sshfs) {
        // Without sshfs, GVfs's own SFTP support serves, where it is there.
        if (const std::optional<QUrl> url = connection.url(); url && GvfsMount::gio())
            return mountGvfs(*url, context, std::move(done), std::move(ask));
        return deliver(context, done, { std::nullopt, SftpMount::missingText() });
    }
    // A server already mounted on its folder is handed back as it is, rather than having a second
    // sshfs started on the same folder.
    if (std::optional<QString> mounted =
            ConnectionMounter::mountPoint(connection, MountedVolumes::instance()->current()))
        return deliver(context, done, { mounted, std::nullopt });
    const QString folder = SftpMount::mountFolder(connection);
    QDir().mkpath(SftpMount::mountsFolder());
    const QByteArray encoded = NativePath::encode(folder);
    // The last folder is made separately from its parents to give it mode 0700, for the owner
    // alone, and to have errno for the message. EEXIST is accepted, as the folder may be left from
    // an earlier mount.
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return deliver(context, done,
                       { std::nullopt,
                         QCoreApplication::translate("ConnectionMounter", "The folder “%1” couldn't be made: %2")
                             .arg(NativePath::displayText(folder), QString::fromLocal8Bit(std::strerror(errno))) });
    // The shared pointer is captured by the finish handler, which keeps the temporary folder in
    // place while sshfs writes its log there. If the folder can't be made, `log` is empty and the
    // tool's own output has to explain a failure.
    auto logFolder = std::make_shared<QTemporaryDir>(QDir::tempPath() + "/Vennadel-ssh-XXXXXX");
    const QString log = logFolder->isValid() ? logFolder->path() + "/ssh.log" : QString();
    auto *run = new MountProcess(*sshfs, SftpMount::arguments(connection, folder, sshfsOptions(), log), limit(),
                                 context ? context.data() : qApp);
    run->setEnvironment(toolEnvironment());
    const QString host = connection.host;
    run->onFinished = [run, context, done, folder, encoded, host, logFolder,
                       log](const MountProcess::Outcome &outcome) {
        // Deleted later, not at once, because this handler is being called by that very object.
        run->deleteLater();
        QString said;
        // Read before the log folder is removed below, and limited to 64 KiB so that a long log
        // isn't loaded whole.
        if (QFile file(log); !log.isEmpty() && file.open(QIODevice::ReadOnly))
            said = QString::fromUtf8(file.read(64 * 1024));
        said = SftpMount::errorText(said, outcome.errorText);
        logFolder->remove();
        if (outcome.exitCode == 0 && !outcome.timedOut) {
            refreshVolumes();
            return deliver(context, done, { folder, std::nullopt });
        }
        if (outcome.timedOut) {
            // The file system may already stand without its server: it is let go lazily before the caller hears.
            const QString text = ConnectionMounter::timeLimitText(host, limit());
            // Owned by the application instead of the context, so the release goes on when the
            // caller's window is closed. rmdir waits for its end, since a folder can't be removed
            // while something is mounted on it. The result of the release isn't looked at: the
            // caller hears of the time limit either way.
            auto *release = new MountProcess("/usr/bin/fusermount3", { "-u", "-z", "--", folder }, 5.0, qApp);
            release->onFinished = [release, encoded, context, done, text](const MountProcess::Outcome &) {
                release->deleteLater();
                ::rmdir(encoded.constData());
                refreshVolumes();
                deliver(context, done, { std::nullopt, text });
            };
            release->start();
            return;
        }
        ::rmdir(encoded.constData());
        // The most telling reason is used: the tool's own words, then a failed start, then the
        // bare exit code.
        const QString why = said.isEmpty()
            ? (outcome.failedToStart
                   ? QCoreApplication::translate("ConnectionMounter", "sshfs couldn't be started.")
                   : QCoreApplication::translate("ConnectionMounter", "error %1").arg(outcome.exitCode))
            : said;
        deliver(
            context, done,
            { std::nullopt,
              QCoreApplication::translate("ConnectionMounter", "sshfs couldn't connect to %1: %2").arg(host, why) });
    };
    run->start();
}

// Works in two runs: `gio mount` connects, answering prompts as they come, then `gio info` finds
// the local folder. The second run alone decides about success.
void mountGvfs(const QUrl &url, QPointer<QObject> context, ConnectionMounter::Done done, ConnectionMounter::Ask ask)
{
    // Messages use this form, so a password in the address doesn't appear in them.
    const QString shown = url.toString(QUrl::RemovePassword);
    if (std::optional<QString> why = GvfsMount::refusal(url))
        return deliver(context, done, { std::nullopt, *why });
    const std::optional<QString> gio = GvfsMount::gio();
    if (!gio)
        return deliver(context, done, { std::nullopt, GvfsMount::missingText() });
    auto *run = new MountProcess(*gio, GvfsMount::mountArguments(url), limit(), context ? context.data() : qApp);
    run->setEnvironment(toolEnvironment());
    // These three are shared between the output handler, which fills them, and the finish handler,
    // which has to tell why the run ended.
    auto cancelled = std::make_shared<bool>(false);
    auto pending = std::make_shared<QString>();
    auto question = std::make_shared<QString>();
    run->onOutput = [run, ask, url, pending, cancelled, question](const QString &text) {
        *pending += text;
        // Output can arrive in pieces, so the text gathered so far is examined. It is cleared once
        // a prompt is found, or the same prompt would be seen again with the next piece.
        const GvfsMount::Prompt prompt = GvfsMount::prompt(*pending);
        if (prompt == GvfsMount::Prompt::None)
            return;
        if (prompt == GvfsMount::Prompt::Other) {
            // A question such as an unknown host key is never answered for the user.
            *question = pending->trimmed();
            pending->clear();
            run->kill();
            return;
        }
        pending->clear();
        std::optional<QString> answer;
        // A user name in the address answers its prompt without asking, and a domain is answered
        // with an empty line. Passwords, and user names the address lacks, go to `ask`.
        if (prompt == GvfsMount::Prompt::User && !url.userName().isEmpty()) {
            answer = url.userName();
        } else if (prompt == GvfsMount::Prompt::Domain) {
            answer = QString();
        } else if (ask) {
            // The clock stands still while the user types, so slow typing doesn't use up the time
            // limit.
            run->pauseClock();
            const bool secret = prompt == GvfsMount::Prompt::Password;
            answer = ask(url.host(),
                         secret ? QCoreApplication::translate("ConnectionMounter", "Password")
                                : QCoreApplication::translate("ConnectionMounter", "User name"),
                         secret);
            run->resumeClock();
        }
        // No answer, or no `ask` to get one from, counts as cancelling.
        if (!answer) {
            *cancelled = true;
            run->kill();
            return;
        }
        QByteArray bytes = answer->toUtf8();
        answer->fill(QChar(0));
        // The tool reads its answer as a line, so without the newline it would go on waiting.
        bytes.append('\n');
        run->write(bytes);
    };
    run->onFinished = [run, context, done, url, shown, gio, cancelled, question](const MountProcess::Outcome &outcome) {
        run->deleteLater();
        // The order matters: a run killed over a question or a cancelled prompt has failed too, so
        // these causes are checked before the time limit and the tool's error.
        if (!question->isEmpty())
            return deliver(context, done,
                           { std::nullopt,
                             QCoreApplication::translate("ConnectionMounter",
                                                         "%1 asked a question that needs an answer of "
                                                         "your own (connect once with gio mount in a "
                                                         "terminal): %2")
                                 .arg(shown, *question) });
        // An outcome with neither folder nor error lets the caller stay silent about something the
        // user chose.
        if (*cancelled)
            return deliver(context, done, {});
        if (outcome.timedOut)
            return deliver(context, done, { std::nullopt, ConnectionMounter::timeLimitText(url.host(), limit()) });
        // Mounted now or before: GVfs tells the folder that its FUSE daemon shows the server at.
        auto *info = new MountProcess(*gio, GvfsMount::infoArguments(url), limit(), context ? context.data() : qApp);
        info->setEnvironment(toolEnvironment());
        // Kept for later instead of reported now: a server that was mounted before can make the
        // first run fail although its folder is there.
        const QString mountError = outcome.errorText;
        info->onFinished = [info, context, done, shown, mountError](const MountProcess::Outcome &answer) {
            info->deleteLater();
            // An exit code of 0 without a local path isn't enough, as the panel needs a folder to
            // open; it falls through to the error below.
            if (answer.exitCode == 0)
                if (std::optional<QString> path = GvfsMount::localPath(answer.output)) {
                    refreshVolumes();
                    return deliver(context, done, { path, std::nullopt });
                }
            // The mount's error comes first because it lies nearer to the cause; the second run's
            // error serves when the mount reported nothing.
            const QString why = mountError.isEmpty() ? answer.errorText : mountError;
            deliver(context, done,
                    { std::nullopt,
                      why.isEmpty()
                          ? QCoreApplication::translate("ConnectionMounter", "Couldn't connect to %1.").arg(shown)
                          : QCoreApplication::translate("ConnectionMounter", "Couldn't connect to %1: %2")
                                .arg(shown, why) });
        };
        info->start();
    };
    run->start();
}

} // namespace

// Goes to GVfs whatever the scheme, so an SFTP address given here doesn't use sshfs.
void ConnectionMounter::mountWithGvfs(const QUrl &url, QObject *context, Done done, Ask ask)
{
    mountGvfs(url, context, std::move(done), std::move(ask));
}

double ConnectionMounter::timeLimit()
{
    return limit();
}

void ConnectionMounter::setTimeLimit(double seconds)
{
    limit() = seconds;
}

void ConnectionMounter::setSshfsOptions(const QStringList &options)
{
    sshfsOptions() = options;
}

// The number is written without needless decimals: 30.0 reads as "30", 2.5 as "2.5".
QString ConnectionMounter::timeLimitText(const QString &server, double seconds)
{
    return QCoreApplication::translate("ConnectionMounter",
                                       "%1 didn't answer within %2 seconds; the connection was given up.")
        .arg(server, QString::number(seconds));
}

// Prefers a saved connection to one built from the address, since a saved one may hold settings
// that an address can't. Both addresses are compared in lower case without a trailing slash, so a
// path /Data/ matches /data; the first match is taken. If the list can't be loaded, the address
// alone is used.
std::optional<Connection> ConnectionMounter::connection(const QUrl &url)
{
    const QString wanted = url.toString(QUrl::RemovePassword | QUrl::StripTrailingSlash).toLower();
    if (const Result<ConnectionList> list = ConnectionList::load()) {
        for (const Connection &saved : list->connections)
            if (const std::optional<QUrl> own = saved.url();
                own && own->toString(QUrl::StripTrailingSlash).toLower() == wanted)
                return saved;
    }
    return Connection::fromAddress(url.toString(QUrl::RemovePassword));
}

// SFTP addresses are turned into a connection first, because the sshfs way needs one. Other
// schemes go straight to GVfs without a look at the saved connections.
void ConnectionMounter::mount(const QUrl &url, QObject *context, Done done, Ask ask)
{
    if (url.scheme().compare("sftp", Qt::CaseInsensitive) == 0
        || url.scheme().compare("ssh", Qt::CaseInsensitive) == 0) {
        const std::optional<Connection> found = connection(url);
        if (!found) {
            deliver(context, done,
                    { std::nullopt,
                      QCoreApplication::translate("ConnectionMounter", "“%1” isn't an address of a server.")
                          .arg(url.toString(QUrl::RemovePassword)) });
            return;
        }
        mount(*found, context, std::move(done), std::move(ask));
        return;
    }
    mountGvfs(url, context, std::move(done), std::move(ask));
}

void ConnectionMounter::mount(const Connection &connection, QObject *context, Done done, Ask ask)
{
    // Branches before the address is built, because mountSftp() does its own checks and needs an
    // address only for its fallback.
    if (connection.kind == Connection::Kind::Sftp) {
        mountSftp(connection, context, std::move(done), std::move(ask));
        return;
    }
    const std::optional<QUrl> url = connection.url();
    if (!url) {
        deliver(context, done,
                { std::nullopt,
                  connection.problem().value_or(
                      QCoreApplication::translate("ConnectionMounter", "The connection has no server.")) });
        return;
    }
    // An existing mount is answered at once, without starting a tool or asking for a password.
    if (std::optional<QString> mounted = mountPoint(connection, MountedVolumes::instance()->current())) {
        deliver(context, done, { mounted, std::nullopt });
        return;
    }
    mountGvfs(*url, context, std::move(done), std::move(ask));
}

void ConnectionMounter::unmount(const QString &folder, QObject *context,
                                std::function<void(std::optional<QString> error)> done)
{
    QPointer<QObject> guard(context);
    // Folders below the mounts folder were mounted through sshfs and are released with
    // fusermount3; the rest belong to GVfs. The added slash keeps a folder whose name merely
    // begins the same from counting as one of them.
    const bool ours = folder.startsWith(SftpMount::mountsFolder() + '/');
    std::optional<QString> gio = GvfsMount::gio();
    QString program = QStringLiteral("/usr/bin/fusermount3");
    QStringList arguments = { "-u", "--", folder };
    if (!ours) {
        if (!gio) {
            if (guard && done)
                done(GvfsMount::missingText());
            return;
        }
        program = *gio;
        arguments = GvfsMount::unmountArguments(folder);
    }
    auto *run = new MountProcess(program, arguments, limit(), context ? context : qApp);
    run->setEnvironment(toolEnvironment());
    run->onFinished = [run, guard, done, folder](const MountProcess::Outcome &outcome) {
        run->deleteLater();
        std::optional<QString> error;
        if (outcome.timedOut)
            error = ConnectionMounter::timeLimitText(NativePath::displayText(folder), limit());
        else if (outcome.exitCode != 0)
            error = outcome.errorText.isEmpty()
                ? QCoreApplication::translate("ConnectionMounter", "error %1").arg(outcome.exitCode)
                : outcome.errorText;
        // Refreshed after a failure as well, since the mount may have changed even though the tool
        // reported an error or ran out of time.
        refreshVolumes();
        if (guard && done)
            done(error);
    };
    run->start();
}

// Finds where a connection is mounted, or nothing. An SFTP mount is known by the folder that
// mountFolder() gives for the connection, with both paths cleaned so that a trailing slash makes
// no difference. Other kinds are matched by the remote address of the volume, and volumes without
// one are passed over.
std::optional<QString> ConnectionMounter::mountPoint(const Connection &connection, const QList<MountedVolume> &volumes)
{
    if (connection.kind == Connection::Kind::Sftp) {
        const QString expected = QDir::cleanPath(SftpMount::mountFolder(connection));
        for (const MountedVolume &volume : volumes)
            if (QDir::cleanPath(volume.mountPoint) == expected)
                return expected;
        return std::nullopt;
    }
    for (const MountedVolume &volume : volumes)
        if (volume.remote && connection.matches(*volume.remote))
            return volume.mountPoint;
    return std::nullopt;
}
