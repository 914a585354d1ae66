#include "App/AppDelegate.h"
#include "Config/Migration.h"
#include "Config/Storage.h"

#include <QApplication>

#include <clocale>

namespace {

// File names and libarchive need a UTF-8 character type, also when the session runs in the C locale.
void selectUtf8CharacterType()
{
    const char *chosen = std::setlocale(LC_CTYPE, "");
    if (!chosen || !QByteArray(chosen).toLower().contains("utf"))
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

} // namespace

int main(int argc, char **argv)
{
    selectUtf8CharacterType();

    // Once per user: the former product's support folder and defaults, before anything reads ours.
    Migration::copyFiles();
    Migration::copyPreferences();
    // Creates "config.json" with its defaults, or completes it, before the first window reads it.
    Storage::loadConfig();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vennadel"));
    QApplication::setOrganizationName(QStringLiteral("Vennadel"));
    QApplication::setApplicationVersion(QStringLiteral(VENNADEL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("vennadel"));

    AppDelegate delegate;
    delegate.finishLaunching();
    return app.exec();
}
