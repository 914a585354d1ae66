#include "AppDelegate.h"
#include "Base/Background.h"
#include "Base/NativePath.h"
#include "Config/Migration.h"
#include "Config/ProcessLocale.h"
#include "Config/Storage.h"
#include "OutsideRequest.h"
#include "Panel/Archives/ArchiveWriteBack.h"
#include "QuitSignals.h"
#include "Relaunch.h"
#include "SessionBus.h"
#include "Support/Localization.h"

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>

#include <climits>
#include <cstdio>

#include <unistd.h>

namespace {

void printError(const QString &text)
{
    std::fprintf(stderr, "vennadel: %s\n", text.toUtf8().constData());
}

int run(int argc, char **argv)
{
    ProcessLocale::ensureUtf8CharacterType();
    QApplication app(argc, argv);
    // The Qt application object resets the locale from the environment: choose the character type again.
    ProcessLocale::ensureUtf8CharacterType();
    QApplication::setApplicationName(QStringLiteral("Vennadel"));
    QApplication::setOrganizationName(QStringLiteral("Vennadel"));
    QApplication::setApplicationVersion(QStringLiteral(VENNADEL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.vennadel.Vennadel"));
    // Outside a desktop session Qt knows no icon theme: look names up in Adwaita then, which ./dev installs.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == u"hicolor")
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.vennadel.Vennadel"),
                                                 QIcon(QStringLiteral(":/icons/org.vennadel.Vennadel.svg"))));
    // SIGTERM and SIGINT quit like the quit command, saving the windows; from here on, so that none is lost.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::received, &app, &QCoreApplication::quit);

    // The folders to show: absolute paths and local file:// URIs (the bytes of argv, losslessly); anything else
    // is refused here and never passed on.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(NativePath::decode(argv[i]));
    // Started again by a process that is ending: wait until it has, so that it no longer owns the name.
    if (const std::optional<qint64> previous = Relaunch::takeWaitArgument(arguments))
        Relaunch::waitFor(*previous);
    QStringList paths;
    bool refused = false;
    char workingFolder[PATH_MAX];
    const QString here = ::getcwd(workingFolder, sizeof workingFolder) ? NativePath::decode(QByteArray(workingFolder))
                                                                       : QString();
    for (const QString &argument : std::as_const(arguments)) {
        const Result<QString> path = OutsideRequest::commandLinePath(argument, here);
        if (path) {
            paths.append(*path);
        } else {
            printError(path.error().text());
            refused = true;
        }
    }

    // One instance per user session: a second start hands its folders to the first and ends before it touches
    // the support folder, so that only one process ever writes "config.json" and "windows.json".
    AppDelegate delegate;
    SessionBus bus(delegate, QDBusConnection::sessionBus());
    delegate.setSessionBus(&bus);
    const Result<SessionBus::Role> role = bus.start(paths);
    if (!role) {
        printError(role.error().text());
        return 1;
    }
    if (*role == SessionBus::Role::HandedOver)
        return refused ? 1 : 0;

    // Once per user: the former product's support folder and defaults, before anything reads ours.
    Migration::copyFiles();
    Migration::copyPreferences();
    ProcessLocale::ensureUtf8CharacterType();
    Localization::setUp(Storage::loadConfig().config.language);

    delegate.show(paths);
    delegate.finishLaunching();
    const int status = app.exec();
    // Workers still reading for a tile are given a moment while the application object still exists.
    Background::waitForAll(std::chrono::seconds(2));
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    // The windows are gone here and what had to be saved is saved; a worker still blocked (on a dead mount, say)
    // must not run on while the statics are torn down.
    const int status = run(argc, argv);
    // Edits of archive entries that the closed windows had not yet written go into their archives first.
    ArchiveWriteBack::waitForClosedWindows(std::chrono::minutes(1));
    return Background::finish(status, std::chrono::milliseconds(500));
}
