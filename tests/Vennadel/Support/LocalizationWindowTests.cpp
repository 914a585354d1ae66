#include "App/AppDelegate.h"
#include "App/MainMenu.h"
#include "Config/SupportFiles.h"
#include "Config/Theme.h"
#include "Support/Localization.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QAbstractButton>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

struct Shown
{
    QStringList titles; // menu titles and item titles, in menu order
    QStringList keys; // the key captions shown after the items
    QString alert;
    QStringList alertButtons;
};

void collect(const QMenu *menu, Shown &shown)
{
    shown.titles.append(menu->title());
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu()) {
            collect(action->menu(), shown);
            continue;
        }
        shown.titles.append(MainMenu::title(action));
        if (!MainMenu::shownKey(action).isEmpty())
            shown.keys.append(MainMenu::shownKey(action));
    }
}

// Starts the application as at launch in `language`, with a configuration that has a problem to report, and
// reads what its window and the problems alert show.
Shown startedIn(const QString &language)
{
    Localization::setUp(language, {});
    QFile::remove(SupportFiles::windowsPath());
    EXPECT_TRUE(SupportFiles::writeAtomically(SupportFiles::configPath(), R"({"resizeStep": "wide"})").ok());
    Shown shown;
    {
        AppDelegate delegate;
        delegate.finishLaunching();
        EXPECT_EQ(delegate.windowControllers().size(), 1);
        if (delegate.windowControllers().isEmpty())
            return shown;
        const QMenuBar *bar = delegate.windowControllers().first()->window()->menuBar();
        for (const QAction *action : bar->actions()) {
            if (action->menu())
                collect(action->menu(), shown);
        }
        if (QMessageBox *alert = delegate.problemsAlert()) {
            shown.alert = alert->text();
            for (const QAbstractButton *button : alert->buttons())
                shown.alertButtons.append(button->text());
            alert->close();
        }
        delegate.windowControllers().first()->window()->close();
    }
    Localization::reset();
    return shown;
}

// Names that read the same in every language: the product and the colour themes.
bool isName(const QString &title)
{
    if (title == u"Vennadel")
        return true;
    for (const Theme &theme : Theme::all()) {
        if (theme.title == title || theme.name == title)
            return true;
    }
    return false;
}

} // namespace

// After a start in another language the whole menu bar, its key captions and the problems alert are in that
// language: no item keeps its English title (but names), and no caption keeps an English key word.
TEST(LocalizationWindow, AStartInAnotherLanguageShowsTheWholeWindowInIt)
{
    const Shown english = startedIn("en");
    ASSERT_GT(english.titles.size(), 50);
    EXPECT_EQ(english.alert, "Some settings in the configuration file were ignored.");

    const struct
    {
        const char *language;
        QStringList sameAsEnglish; // words that the language writes as English does
        const char *controlKey;
    } cases[] = {
        { "de", { "Name", "OK" }, "Strg" },
        { "ru", { "OK" }, "Ctrl" },
        { "zh-Hans", {}, "Ctrl" },
    };
    for (const auto &c : cases) {
        const Shown shown = startedIn(c.language);
        ASSERT_EQ(shown.titles.size(), english.titles.size()) << c.language;
        for (qsizetype i = 0; i < shown.titles.size(); ++i) {
            if (!isName(english.titles[i]) && !c.sameAsEnglish.contains(english.titles[i])) {
                EXPECT_NE(shown.titles[i], english.titles[i]) << c.language << ": an item is still English";
            }
        }
        EXPECT_NE(shown.alert, english.alert) << c.language;
        for (const QString &button : shown.alertButtons) {
            EXPECT_TRUE(c.sameAsEnglish.contains(button) || !english.alertButtons.contains(button))
                << c.language << ": the alert's button " << button.toStdString() << " is English";
        }
        EXPECT_TRUE(shown.keys.join(u' ').contains(QLatin1StringView(c.controlKey))) << c.language;
        if (QLatin1StringView(c.language) == QLatin1StringView("de")) {
            EXPECT_FALSE(shown.keys.join(u' ').contains(u"Ctrl")) << shown.keys.join(u' ').toStdString();
        }
    }
}
