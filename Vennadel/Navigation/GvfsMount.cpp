/*
 * Prepares runs of the gio tool and reads their output; it starts no process itself. A caller
 * finds the program, checks the URL with refusal(), builds the arguments, and passes what the tool
 * prints to prompt() or localPath().
 */
#include "GvfsMount.h"

#include "Layout/Connection.h"

#include <QCoreApplication>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString &testProgram()
{
    static QString program;
    return program;
}

} // namespace

void GvfsMount::setProgramForTesting(const QString &program)
{
    testProgram() = program;
}

std::optional<QString> GvfsMount::gio()
{
    // A test program is taken as given, without the checks below.
    if (!testProgram().isEmpty())
        return testProgram();
    for (const char *path : { "/usr/bin/gio", "/usr/local/bin/gio" }) {
        struct stat st
        {
        };
        // Directories can pass the execute test too, so the file type is checked as well.
        if (::stat(path, &st) == 0 && S_ISREG(st.st_mode) && ::access(path, X_OK) == 0)
            return QString::fromLatin1(path);
    }
    return std::nullopt;
}

// GVfs names WebDAV by its own schemes: http becomes dav and https becomes davs. The password is
// removed here.
QUrl GvfsMount::gvfsUrl(const QUrl &url)
{
    QUrl out = url;
    out.setPassword(QString());
    const QString scheme = Connection::normalizedScheme(url.scheme());
    if (scheme == "http")
        out.setScheme("dav");
    else if (scheme == "https")
        out.setScheme("davs");
    else
        out.setScheme(scheme);
    return out;
}

std::optional<QString> GvfsMount::refusal(const QUrl &url)
{
    const QString host = url.host();
    const auto tr = [](const char *text) { return QCoreApplication::translate("GvfsMount", text); };
    if (host.isEmpty())
        return tr("The connection has no server.");
    // A leading "-" could be read as an option by a command-line tool. Below, 0x21 is the first
    // code accepted, so spaces and control characters are refused in the server and the user name.
    bool bad = host.startsWith('-');
    for (const QChar c : host + url.userName())
        bad = bad || c.unicode() < 0x21 || c.unicode() == 0x7f;
    if (bad || url.userName().startsWith('-'))
        return tr("“%1” isn't a server name that can be used.").arg(host);
    return std::nullopt;
}

QStringList GvfsMount::mountArguments(const QUrl &url)
{
    // "--" ends the options, so the URL is taken as an operand. Leaving out the password keeps it
    // off the command line, which other processes may read.
    return { "mount", "--", gvfsUrl(url).toString(QUrl::RemovePassword) };
}

QStringList GvfsMount::unmountArguments(const QString &folder)
{
    return { "mount", "-u", "--", folder };
}

QStringList GvfsMount::infoArguments(const QUrl &url)
{
    return { "info", "--", gvfsUrl(url).toString(QUrl::RemovePassword) };
}

std::optional<QString> GvfsMount::localPath(const QString &infoOutput)
{
    for (const QString &line : infoOutput.split('\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith("local path: "))
            return trimmed.mid(12);
    }
    return std::nullopt;
}

GvfsMount::Prompt GvfsMount::prompt(const QString &outputTail)
{
    // A prompt waits on its own line: output that ends a line is not one ("Enter user and password for …:").
    if (outputTail.endsWith('\n'))
        return Prompt::None;
    // Trimmed only after the newline test, which it would defeat; it lets "Password: " pass the
    // test for a final colon. Empty output gives None.
    const QString tail = outputTail.trimmed();
    if (!tail.endsWith(':') && !tail.endsWith(']') && !tail.endsWith('?'))
        return Prompt::None;
    // Only the last line counts, as messages may stand before the question: "User [ann]:" gives
    // User, and an unknown question gives Other.
    const QString last = tail.section('\n', -1);
    if (last.startsWith("Password"))
        return Prompt::Password;
    if (last.startsWith("User"))
        return Prompt::User;
    if (last.startsWith("Domain"))
        return Prompt::Domain;
    return Prompt::Other;
}

QString GvfsMount::missingText()
{
    return QCoreApplication::translate("GvfsMount",
                                       "This kind of server needs GVfs: install the gvfs-backends and gvfs-fuse "
                                       "packages.");
}
