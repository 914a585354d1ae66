#include "App/AppDelegate.h"
#include "Config/Migration.h"
#include "Config/ProcessLocale.h"
#include "Config/Storage.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The Qt application object resets the locale from the environment: choose the character type before the
    // migration and again after it.
    ProcessLocale::ensureUtf8CharacterType();
    // Once per user: the former product's support folder and defaults, before anything reads ours.
    Migration::copyFiles();
    Migration::copyPreferences();
    // Creates "config.json" with its defaults, or completes it, before the first window reads it.
    Storage::loadConfig();

    QApplication app(argc, argv);
    ProcessLocale::ensureUtf8CharacterType();
    QApplication::setApplicationName(QStringLiteral("Vennadel"));
    QApplication::setOrganizationName(QStringLiteral("Vennadel"));
    QApplication::setApplicationVersion(QStringLiteral(VENNADEL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("vennadel"));

    AppDelegate delegate;
    delegate.finishLaunching();
    return app.exec();
}
