/*
 * Drives the settings window and the welcome tour of an application delegate in the test process,
 * over a support folder that the tests fill and read. An edit goes from a control to config.json,
 * and from there into the delegate's configuration, the workspace windows and the controls again;
 * a change of the file by hand joins the same path at the file. Writing and reloading happen later
 * than the edit, so most results are waited for. Files meant for the start have to be put in place
 * before finishLaunching.
 */
#include "App/AppDelegate.h"
#include "Config/SupportFiles.h"
#include "Settings/KeyBindingsViewController.h"
#include "Settings/SettingsWindowController.h"
#include "Support/SettingsWriter.h"
#include "Support/SupportFolderTest.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SettingsAppTest : public VennadelTest::SupportFolderTest
{
protected:
    QJsonObject configObject() const { return QJsonDocument::fromJson(get(QStringLiteral("config.json"))).object(); }
    QComboBox *themePopup() const
    {
        // The popup is recognised by an entry it offers, since the form holds other combo boxes as
        // well. The result is null when no box has that entry.
        for (QComboBox *box : delegate.settingsWindow()->forms()[1]->widget()->findChildren<QComboBox *>()) {
            if (box->findData(QStringLiteral("dracula")) >= 0)
                return box;
        }
        return nullptr;
    }
    AppDelegate delegate;
};

TEST_F(SettingsAppTest, AnEditIsWrittenKeyByKeyAndEveryWindowShowsIt)
{
    // Three things an edit must leave alone: a key the application does not know, a value of the
    // wrong type, and a binding other than the one changed below.
    put(QStringLiteral("config.json"), R"({"x-mine": [1, 2], "resizeStep": "wide", "bindings": {"quit": ["f19"]}})");
    delegate.finishLaunching();
    // A guarded pointer, because the alert may be deleted after it is closed. The later comparison
    // then sees null and not a dangling address.
    const QPointer<QMessageBox> startAlert = delegate.problemsAlert(); // "resizeStep"
    ASSERT_TRUE(startAlert);
    startAlert->close();
    ASSERT_TRUE(delegate.performApplicationCommand(Command::Settings));
    SettingsWindowController *window = delegate.settingsWindow();
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(window->tabs()->count(), 5);

    QComboBox *theme = themePopup();
    ASSERT_TRUE(theme);
    // Emitting the signal does not move the popup's own selection. That it shows "dracula" further
    // down therefore comes from the configuration that was written and read back.
    theme->activated(theme->findData(QStringLiteral("dracula")));
    window->keys()->onBindingsChange({ { QStringLiteral("newPanel"), QStringList{ QStringLiteral("f18") } } });
    QTRY_COMPARE_WITH_TIMEOUT(delegate.config().theme, u"dracula", 5000);
    const QJsonObject written = configObject();
    EXPECT_EQ(written.value("x-mine"), QJsonValue(QJsonArray{ 1, 2 })); // unknown keys stay
    EXPECT_EQ(written.value("resizeStep"), "wide"); // a value the window cannot use stays as written
    EXPECT_EQ(written.value("bindings").toObject().value("quit"), QJsonValue(QJsonArray{ "f19" }));
    EXPECT_EQ(written.value("bindings").toObject().value("newPanel"), QJsonValue(QJsonArray{ "f18" }));
    EXPECT_EQ(delegate.windowControllers().first()->config().theme, u"dracula");
    EXPECT_EQ(theme->currentData().toString(), "dracula");
    // The window's own writes report no problems.
    EXPECT_TRUE(!delegate.problemsAlert() || delegate.problemsAlert() == startAlert.data());

    // The same window again, kept current by the reload of a hand edit.
    put(QStringLiteral("config.json"), R"({"theme": "nord"})");
    // The reload reaches the window although it gets closed. Showing the settings again gives the
    // same object, now with the theme of the hand edit.
    delegate.reloadConfiguration();
    window->close();
    delegate.showSettings();
    EXPECT_EQ(delegate.settingsWindow(), window);
    QTRY_COMPARE_WITH_TIMEOUT(themePopup()->currentData().toString(), QStringLiteral("nord"), 5000);
}

TEST_F(SettingsAppTest, AHandEditWhileTheWindowIsOpenShowsInIt)
{
    delegate.finishLaunching();
    delegate.showSettings();
    put(QStringLiteral("config.json"), R"({"theme": "nord", "x-mine": true})");
    QTRY_COMPARE_WITH_TIMEOUT(themePopup()->currentData().toString(), QStringLiteral("nord"), 5000);
    EXPECT_EQ(delegate.windowControllers().first()->config().theme, u"nord");
    EXPECT_EQ(configObject().value("x-mine"), true);
}

TEST_F(SettingsAppTest, AFailedWriteSaysSoAndTheControlsKeepWhatTheUserSet)
{
    delegate.finishLaunching();
    delegate.showSettings();
    QFile::remove(SupportFiles::configPath());
    // A file cannot be written where a folder of that name stands, so the save fails whatever the
    // user's permissions are.
    ASSERT_TRUE(QDir().mkpath(SupportFiles::configPath())); // a folder in the file's place
    QComboBox *theme = themePopup();
    // The selection is set as well as signalled, as a choice by the user would do, because the
    // test checks below that the popup keeps it after the failure.
    theme->setCurrentIndex(theme->findData(QStringLiteral("nord")));
    theme->activated(theme->currentIndex());
    QTRY_VERIFY_WITH_TIMEOUT(delegate.problemsAlert(), 5000);
    EXPECT_EQ(delegate.problemsAlert()->text(), u"The settings couldn't be saved.");
    // The configuration in use stays at its former value: an edit takes effect through the file,
    // and the file was not written.
    EXPECT_EQ(delegate.config().theme, u"none");
    EXPECT_EQ(theme->currentData().toString(), "nord");
    QDir(SupportFiles::configPath()).removeRecursively();
}

TEST_F(SettingsAppTest, ChangingTheLanguageOffersTheRestart)
{
    delegate.finishLaunching();
    delegate.showSettings();
    QComboBox *language = nullptr;
    for (QComboBox *box : delegate.settingsWindow()->forms()[0]->widget()->findChildren<QComboBox *>()) {
        if (box->findData(QStringLiteral("de")) >= 0)
            language = box;
    }
    ASSERT_TRUE(language);
    language->activated(language->findData(QStringLiteral("de")));
    QTRY_VERIFY_WITH_TIMEOUT(delegate.relaunchQuestion(), 5000);
    EXPECT_EQ(delegate.relaunchQuestion()->text(), u"Restart Vennadel in the new language?");
    // The language is already saved when the question appears, so closing the question does not
    // lose the choice.
    EXPECT_EQ(configObject().value("language"), "de");
    delegate.relaunchQuestion()->close();
}

TEST_F(SettingsAppTest, AnEditMadeJustBeforeQuittingIsWritten)
{
    delegate.finishLaunching();
    delegate.showSettings();
    QComboBox *theme = themePopup();
    theme->activated(theme->findData(QStringLiteral("nord")));
    // The application quits within the batch's interval: the edit reaches the file before the process ends.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    // Read at once and without waiting: the direct invocation runs the connected handlers before
    // it returns, so the pending edit must have been written inside it.
    EXPECT_EQ(configObject().value("theme"), "nord");
}

} // namespace

namespace {

class TourAppTest : public VennadelTest::SupportFolderTest
{
protected:
    AppDelegate delegate;
};

TEST_F(TourAppTest, AFirstStartShowsTheTourAndItsButtonSplitsTheTile)
{
    // The base fixture leaves the tour marked as seen, as the next test shows, so the mark is
    // removed before the launch looks at it.
    forgetTour();
    delegate.finishLaunching();
    QTRY_VERIFY_WITH_TIMEOUT(delegate.tourWindow() && delegate.tourWindow()->isVisible(), 5000);
    WorkspaceWindowController *window = delegate.windowControllers().first();
    const qsizetype before = window->tiles().size();
    ASSERT_TRUE(delegate.tourWindow()->tryButton());
    delegate.tourWindow()->tryButton()->click(); // "Open a Second Panel"
    EXPECT_EQ(window->tiles().size(), before + 1);
    delegate.tourWindow()->close();

    // A second delegate over the same support folder plays the next start. It finds the tour
    // marked as seen and schedules none.
    AppDelegate again; // the next start: seen
    again.finishLaunching();
    EXPECT_FALSE(again.tourIsScheduled());
}

TEST_F(TourAppTest, TheWelcomeTourItemOpensItAndAReloadReachesIt)
{
    delegate.finishLaunching();
    EXPECT_FALSE(delegate.tourIsScheduled());
    delegate.showTour();
    ASSERT_TRUE(delegate.tourWindow());
    // The step at index 3 shows the key of the command that is bound anew below.
    delegate.tourWindow()->show(3, false);
    put(QStringLiteral("config.json"), R"({"bindings": {"otherPanel": ["f19"]}})");
    delegate.reloadConfiguration(); // read off the main thread
    QTRY_COMPARE_WITH_TIMEOUT(delegate.tourWindow()->steps()[3].keys[0].stroke, QStringLiteral("F19"), 5000);
    // The reload refreshes the keys in place and leaves the reader on the step they were at.
    EXPECT_EQ(delegate.tourWindow()->index(), 3);
}

} // namespace
