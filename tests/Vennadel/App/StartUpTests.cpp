/*
 * Starts an AppDelegate in-process and checks what finishLaunching leaves behind: files on disk,
 * the loaded settings, the registered windows and the problems alert. The tests share the two
 * files SupportFiles names, so each one deletes them before it constructs its delegate.
 */
#include "App/AppDelegate.h"
#include "Config/SupportFiles.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

// A first start: no configuration and no saved windows.
void removeConfig()
{
    // A file that is already absent only makes remove return false, which is ignored here.
    QFile::remove(SupportFiles::configPath());
    QFile::remove(SupportFiles::windowsPath());
}

} // namespace

TEST(StartUp, FirstStartWritesTheDefaultConfigurationAndOpensOneWindow)
{
    removeConfig();
    AppDelegate delegate;
    delegate.finishLaunching();

    const auto bytes = SupportFiles::read(SupportFiles::configPath());
    // Stops the test here on a failed read, since the bytes are dereferenced next.
    ASSERT_TRUE(bytes.ok());
    const QJsonObject config = QJsonDocument::fromJson(*bytes).object();
    EXPECT_TRUE(config.contains("theme"));
    EXPECT_TRUE(config.contains("resizeStep"));

    ASSERT_EQ(delegate.windowControllers().size(), 1);
    EXPECT_EQ(delegate.windowControllers().first()->window()->windowTitle(), QDir::home().dirName())
        << "a new window shows a file panel on the home folder";
    EXPECT_TRUE(delegate.windowControllers().first()->window()->isVisible());
    EXPECT_EQ(delegate.problemsAlert(), nullptr);
}

TEST(StartUp, ABadValueIsReportedAndTheOtherSettingsStillApply)
{
    removeConfig();
    // Written after the removal and before launching; "wide" is no number, so resizeStep is
    // rejected while theme still becomes "nord".
    ASSERT_TRUE(SupportFiles::writeAtomically(SupportFiles::configPath(), R"({"resizeStep": "wide", "theme": "nord"})").ok());
    AppDelegate delegate;
    delegate.finishLaunching();

    EXPECT_EQ(delegate.config().theme, "nord");
    QMessageBox *alert = delegate.problemsAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), "Some settings in the configuration file were ignored.");
    EXPECT_TRUE(alert->informativeText().contains("resizeStep")) << alert->informativeText().toStdString();
}

TEST(StartUp, ClosingTheWindowUnregistersIt)
{
    removeConfig();
    AppDelegate delegate;
    delegate.finishLaunching();
    ASSERT_EQ(delegate.windowControllers().size(), 1);
    // No event loop runs before the next check, so the controller has to leave the list during
    // close() itself.
    delegate.windowControllers().first()->window()->close();
    EXPECT_TRUE(delegate.windowControllers().isEmpty());
}
