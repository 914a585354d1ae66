/*
 * Finds out whether the running binary is an installed one and links the user's command to it.
 * install() takes the binary and the link path as arguments, so it relies on neither
 * installedBinary() nor linkPath(), and each way out of it is an Outcome with a text for the user.
 */
#include "CommandLineTool.h"

#include "Base/NativePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Works on the text alone: "/usr/bin/vennadel" gives "/usr/bin", while "/vennadel" and a name
// without a slash give "/".
QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

QString CommandLineTool::linkPath()
{
    return QDir::homePath() + QStringLiteral("/.local/bin/vennadel");
}

std::optional<QString> CommandLineTool::installedBinary()
{
    const QString binary = QCoreApplication::applicationFilePath();
    const QString folder = parentOf(binary);
    // The slash is part of the test, so that "/usr/sbin" doesn't pass. For "/usr/bin" the entry is
    // then looked for under "/usr/share/applications".
    if (!folder.endsWith(QStringLiteral("/bin")))
        return std::nullopt;
    const QString entry = parentOf(folder) + QStringLiteral("/share/applications/org.vennadel.Vennadel.desktop");
    if (!QFileInfo::exists(entry))
        return std::nullopt;
    return binary;
}

CommandLineTool::Outcome CommandLineTool::install(const std::optional<QString> &binary, const QString &link)
{
    if (!binary) {
        return { false,
                 tr("The command line tool comes with an installed Vennadel, not with Vennadel run from its "
                    "build folder."),
                 tr("Install Vennadel with “cmake --install”, then choose this again.") };
    }
    const auto failed = [](const QString &why) {
        return Outcome { false, tr("The command line tool couldn't be installed: %1").arg(why), {} };
    };
    const QByteArray linkBytes = NativePath::encode(link);
    struct stat status
    {
    };
    // lstat() looks at the link itself, so one whose target is gone is still found here and can be
    // replaced.
    if (::lstat(linkBytes.constData(), &status) == 0) {
        bool ours = false;
        if (S_ISLNK(status.st_mode)) {
            char target[4096];
            const ssize_t size = ::readlink(linkBytes.constData(), target, sizeof target - 1);
            if (size > 0) {
                // readlink() adds no terminating zero, hence the explicit size. Only the last part
                // counts: a link to "/opt/old/bin/vennadel" is ours too.
                const QString text = NativePath::decode(QByteArray(target, size));
                ours = text.section(u'/', -1) == u"vennadel";
            }
        }
        if (!ours) {
            return failed(
                tr("“%1” is not a link to Vennadel, so it was left as it is.").arg(NativePath::displayText(link)));
        }
    }
    if (!QDir().mkpath(parentOf(link)))
        return failed(tr("The folder “%1” couldn't be made.").arg(NativePath::displayText(parentOf(link))));
    // In the link's own folder, because rename() can't cross file systems; the random part keeps
    // symlink() from failing on a name left over from an earlier run.
    const QString temporary =
        parentOf(link) + QStringLiteral("/.vennadel-link-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QByteArray temporaryBytes = NativePath::encode(temporary);
    if (::symlink(NativePath::encode(*binary).constData(), temporaryBytes.constData()) != 0)
        return failed(systemText(errno));
    if (::rename(temporaryBytes.constData(), linkBytes.constData()) != 0) {
        // Kept before unlink(), which may set errno anew.
        const int code = errno;
        ::unlink(temporaryBytes.constData());
        return failed(systemText(code));
    }
    return { true, tr("The command line tool is installed."),
             tr("In a terminal, “vennadel .” shows the folder in Vennadel, “vennadel ~/Downloads” another one.") };
}
