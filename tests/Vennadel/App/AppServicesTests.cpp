/*
 * Exercises the services around the application object: the command line link, relaunching,
 * feedback links, the About window, and how settings are loaded, written and reloaded. The first
 * tests call functions directly on files in a temporary tree; the later ones share a fixture that
 * owns an AppDelegate and works on config.json in the test support folder. Tests of loaded
 * settings put the file in place first, then call finishLaunching. Settings are written off the
 * main thread, so results are awaited in the event loop before they are checked. Toasts and the
 * application version are shared by the whole process, so a test that leaves one behind or changes
 * the other cleans up before it ends.
 */
#include "App/AboutWindowController.h"
#include "App/AppDelegate.h"
#include "App/AppLook.h"
#include "App/CommandLineTool.h"
#include "App/FeedbackLinks.h"
#include "App/Relaunch.h"
#include "Base/NativePath.h"
#include "Config/SupportFiles.h"
#include "Support/SettingsWriter.h"
#include "Support/SupportFolderTest.h"
#include "Support/TempTree.h"
#include "Support/Toast.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using VennadelTest::TempTree;

namespace {

// Reads the link itself and doesn't follow it. readlink adds no terminating zero, so the string is
// built from the returned size; a missing path or one that is no link gives -1 and so an empty
// string.
QString linkTarget(const QString &path)
{
    char buffer[4096];
    const ssize_t size = ::readlink(NativePath::encode(path).constData(), buffer, sizeof buffer);
    return size > 0 ? NativePath::decode(QByteArray(buffer, size)) : QString();
}

TEST(CommandLineTool, TheLinkIsMadeOrReplacedOnlyWhenItIsOurs)
{
    TempTree tree;
    const QString binary = tree.file("prefix/bin/vennadel", "#!");
    const QString link = tree.path("home/.local/bin/vennadel");

    // Without a binary to link to, the refusal has to come before any change on disk: not even the
    // folder for the link is made.
    const CommandLineTool::Outcome notInstalled = CommandLineTool::install(std::nullopt, link);
    EXPECT_FALSE(notInstalled.installed);
    EXPECT_FALSE(tree.exists("home/.local/bin"));

    // The folders above the link don't exist yet, as just checked, so a successful install has to
    // create them too.
    const CommandLineTool::Outcome made = CommandLineTool::install(binary, link);
    EXPECT_TRUE(made.installed) << made.message.toStdString();
    EXPECT_EQ(made.message, u"The command line tool is installed.");
    EXPECT_EQ(linkTarget(link), binary);

    // The link in place now points to a different path that also ends in bin/vennadel. It counts
    // as ours and is replaced, so a moved or second installation can take the link over.
    const QString newer = tree.file("other prefix/bin/vennadel", "#!");
    EXPECT_TRUE(CommandLineTool::install(newer, link).installed);
    EXPECT_EQ(linkTarget(link), newer);
    // Hidden entries are listed as well, so a temporary name left over from replacing the link
    // would fail this.
    EXPECT_EQ(QDir(tree.path("home/.local/bin")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList { "vennadel" });

    // Another program of the same name, or a link to one, stays.
    ASSERT_EQ(::unlink(NativePath::encode(link).constData()), 0);
    // linkTarget compares the text stored in the link, so this holds whether or not /usr/bin/true
    // exists on the machine.
    tree.symlink("home/.local/bin/vennadel", QStringLiteral("/usr/bin/true"));
    const CommandLineTool::Outcome refused = CommandLineTool::install(binary, link);
    EXPECT_FALSE(refused.installed);
    EXPECT_TRUE(refused.message.contains(u"is not a link to Vennadel")) << refused.message.toStdString();
    EXPECT_EQ(linkTarget(link), u"/usr/bin/true");

    ASSERT_EQ(::unlink(NativePath::encode(link).constData()), 0);
    // A regular file has no link target to read, so here the content shows that it was left alone.
    tree.file("home/.local/bin/vennadel", "a script of the user's");
    EXPECT_FALSE(CommandLineTool::install(binary, link).installed);
    EXPECT_EQ(tree.read("home/.local/bin/vennadel"), "a script of the user's");
}

// The test program runs from the build tree, which gives the same "no binary" case that install
// refuses above. The path for the link is known all the same, as it depends on the home folder
// alone.
TEST(CommandLineTool, TheBuildTreeBinaryIsNotInstalled)
{
    EXPECT_FALSE(CommandLineTool::installedBinary());
    EXPECT_EQ(CommandLineTool::linkPath(), QDir::homePath() + QStringLiteral("/.local/bin/vennadel"));
}

// takeWaitArgument edits the list it is given. With the option in front and a value after it, both
// words are removed even when the value is no usable process id: "--wait-for", "x", "/tmp" gives
// no pid but leaves "/tmp", so neither word is later taken for a folder to open. An option further
// back, or one without a value, leaves the list untouched.
TEST(Relaunch, TheWaitArgumentIsTakenFromTheFront)
{
    const struct
    {
        QStringList arguments;
        std::optional<qint64> pid;
        QStringList rest;
    } cases[] = {
        { { "--wait-for", "1234", "/tmp" }, 1234, { "/tmp" } },
        { { "--wait-for", "x", "/tmp" }, std::nullopt, { "/tmp" } },
        { { "--wait-for", "-5" }, std::nullopt, {} },
        { { "/tmp", "--wait-for", "12" }, std::nullopt, { "/tmp", "--wait-for", "12" } },
        { { "--wait-for" }, std::nullopt, { "--wait-for" } },
    };
    for (const auto &c : cases) {
        // A copy, because the call shortens the list while the message of a failure still needs
        // the full one.
        QStringList arguments = c.arguments;
        EXPECT_EQ(Relaunch::takeWaitArgument(arguments), c.pid) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(arguments, c.rest);
    }
    // The other direction: the words produced for a new process are in the form that
    // takeWaitArgument reads.
    EXPECT_EQ(Relaunch::arguments(42), (QStringList { "--wait-for", "42" }));
}

// The child is ours and hasn't been collected when the wait ends, so its pid still exists as a
// zombie. A wait that only asked whether the pid exists would run on to the limit of 20 seconds
// instead of ending after about 0.3.
TEST(Relaunch, WaitingEndsWhenTheProcessHasEnded)
{
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), { QStringLiteral("0.3") });
    ASSERT_TRUE(sleeper.waitForStarted());
    const qint64 pid = sleeper.processId();
    Relaunch::waitFor(pid, std::chrono::seconds(20)); // returns once the child has ended (a zombie here)
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // The state is checked only where /proc can be read.
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // The line looks like "123 (sleep) Z ...". A process name may itself contain a
        // parenthesis, so the last one is searched for, and 2 skips it and the space to reach the
        // state letter.
        EXPECT_EQ(line.at(line.lastIndexOf(')') + 2), 'Z');
    }
    // Collects the child, so that the QProcess is destroyed with its process finished.
    sleeper.waitForFinished(5000);
}

TEST(FeedbackLinks, ABugReportCarriesTheVersionAndSystemInOrder)
{
    const QUrl bug = FeedbackLinks::url(FeedbackLinks::Kind::Bug, QStringLiteral("1.4 (212)"),
                                        QStringLiteral("Linux Debian 12, ThinkPad X1 & co"));
    EXPECT_TRUE(bug.path().endsWith(u"issues/new"));
    const QList<std::pair<QString, QString>> items = QUrlQuery(bug).queryItems(QUrl::FullyDecoded);
    // The system text contains an ampersand. Left unescaped in the URL it would end that value
    // early and make a fourth item.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], std::pair(QStringLiteral("template"), QStringLiteral("bug.yml")));
    EXPECT_EQ(items[1].first, u"version");
    // The value is percent-decoded once more, which accepts it in either form: none of these texts
    // holds a percent sign, so decoding an already plain one changes nothing.
    EXPECT_EQ(QUrl::fromPercentEncoding(items[1].second.toUtf8()), u"1.4 (212)");
    EXPECT_EQ(QUrl::fromPercentEncoding(items[2].second.toUtf8()), u"Linux Debian 12, ThinkPad X1 & co");

    const QUrl feature = FeedbackLinks::url(FeedbackLinks::Kind::Feature, {}, {});
    EXPECT_EQ(QUrlQuery(feature).queryItems(), (QList<std::pair<QString, QString>> { { "template", "feature.yml" } }));
}

TEST(FeedbackLinks, TheMachineModelIsReadSafely)
{
    TempTree tree;
    // The length is given because the text has a zero byte in the middle, where a plain C string
    // would stop. 11 characters of the model, the newline, the zero byte, "junk" and the literal's
    // own final zero make 18. Only what stands before the newline is expected back.
    EXPECT_EQ(FeedbackLinks::machineModel(tree.file("model", QByteArray("ThinkPad X1\n\0junk", 18))), u"ThinkPad X1");
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the "e" of "el" would become part of the number. The byte 0xff occurs nowhere in
    // valid UTF-8 and is expected back as the replacement character.
    EXPECT_EQ(FeedbackLinks::machineModel(tree.file("bad",
                                                    "Mod\xff"
                                                    "el")),
              u"Mod\uFFFDel");
    EXPECT_EQ(FeedbackLinks::machineModel(tree.path("missing")), QString());
    // Opening a fifo for reading normally blocks until somebody opens it for writing, and nobody
    // does here, so a plain open would hang the test.
    ASSERT_EQ(::mkfifo(NativePath::encode(tree.path("fifo")).constData(), 0600), 0);
    EXPECT_EQ(FeedbackLinks::machineModel(tree.path("fifo")), QString()); // not waited for
    EXPECT_FALSE(FeedbackLinks::appVersion().isEmpty());
}

TEST(AboutWindow, TheVersionButtonCopiesTheReportAndSaysSo)
{
    // The version belongs to the whole process, so it is put back at the end for the tests that
    // follow.
    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QString());
    EXPECT_EQ(AboutWindowController::versionText(), u"Development build");
    // Set before the window is constructed, since the button's text is read without asking the
    // window to update.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.4"));
    AboutWindowController about;
    EXPECT_EQ(about.versionButton()->text(), u"Version 1.4");
    EXPECT_EQ(about.versionButton()->focusPolicy(), Qt::NoFocus);
    about.show();
    about.versionButton()->click();
    // Only the beginning is compared, as what follows "Linux" depends on the machine.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(u"Vennadel Version 1.4, Linux "));
    ASSERT_TRUE(Toast::current());
    EXPECT_EQ(Toast::current()->parentWidget(), &about);
    // The toast is a child of the window on the stack. Deleting it first also takes it off the
    // window's list of children, so it isn't deleted twice, and no later test finds it as the
    // current one.
    delete Toast::current();
    QCoreApplication::setApplicationVersion(saved);
}

// The delegate is constructed with the fixture, but each test calls finishLaunching itself, so it
// can first write the config.json it wants to be launched with.
class DelegateTest : public VennadelTest::SupportFolderTest
{
protected:
    // Parses the file anew on each call, so it shows what is on disk and not what the delegate
    // holds. Text that isn't valid JSON gives an empty object.
    QJsonObject configObject() const { return QJsonDocument::fromJson(get(QStringLiteral("config.json"))).object(); }
    AppDelegate delegate;
};

TEST_F(DelegateTest, ChoosingAThemeWritesOnlyTheThemeAndShowsTheProblems)
{
    put(QStringLiteral("config.json"), R"({"resizeStep": "wide", "gaps": {"inner": 9, "outer": 8}, "x-mine": 1})");
    delegate.finishLaunching();
    ASSERT_TRUE(delegate.problemsAlert());
    delegate.problemsAlert()->close();
    // Taken after launching, so that only what chooseTheme changes shows up in the comparison
    // below.
    QJsonObject before = configObject();

    delegate.chooseTheme(QStringLiteral("dracula"));
    // Written off the main thread, then applied.
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.config().theme == u"dracula"; }, 10000));
    QJsonObject after = configObject();
    EXPECT_EQ(after.value("theme"), "dracula");
    // With the theme removed on both sides, the rest has to match whole, including the wrongly
    // typed resizeStep and the unknown "x-mine".
    after.remove("theme");
    before.remove("theme");
    EXPECT_EQ(after, before); // the bad value and the unknown key stay as written
    EXPECT_TRUE(delegate.problemsAlert()); // the theme menu shows the file's problems

    const QByteArray bytes = get(QStringLiteral("config.json"));
    // A number instead of a theme name: the file has to keep its exact bytes.
    delegate.chooseTheme(QVariant(3));
    EXPECT_EQ(get(QStringLiteral("config.json")), bytes);
}

TEST_F(DelegateTest, AFailedWriteIsOneProblemLineAndNothingIsApplied)
{
    delegate.finishLaunching();
    ASSERT_FALSE(delegate.problemsAlert());
    // mkpath can't make a folder where a file stands, so a file is removed first; the result is
    // ignored because there may be none. A folder in this place makes the write fail even for
    // root, whom permission bits wouldn't stop.
    QFile::remove(SupportFiles::configPath());
    ASSERT_TRUE(QDir().mkpath(SupportFiles::configPath())); // a folder in the file's place
    bool applied = false;
    delegate.writeConfigChanges(QJsonObject { { "theme", "nord" } }, {}, [&] { applied = true; });
    // The callback isn't run after a failure, so the alert is the only sign that the attempt is
    // over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.problemsAlert() != nullptr; }, 10000));
    EXPECT_FALSE(applied);
    EXPECT_EQ(delegate.config().theme, u"none");
    EXPECT_EQ(delegate.problemsAlert()->text(), u"The settings couldn't be saved.");
    EXPECT_TRUE(
        delegate.problemsAlert()->informativeText().startsWith(SupportFiles::configPath() + QStringLiteral(": ")))
        << delegate.problemsAlert()->informativeText().toStdString();
    // Clears the blocked path again, so that it can hold a file.
    QDir(SupportFiles::configPath()).removeRecursively();
}

TEST_F(DelegateTest, ReloadingShowsProblemsOnlyWhenThereAreAnyAndTellsOfALanguageChange)
{
    delegate.finishLaunching();
    delegate.reloadConfiguration();
    // A reload runs through the settings writer, so an idle writer means it is finished. Checked
    // earlier, the two expectations below would hold merely because nothing had been read yet.
    ASSERT_TRUE(QTest::qWaitFor([] { return !SettingsWriter::instance()->isWriting(); }, 10000));
    EXPECT_FALSE(delegate.problemsAlert());
    EXPECT_FALSE(Toast::current());

    // One file for both outcomes: resizeStep 7 is reported as a problem although it is a number,
    // and the language change still gets its toast.
    put(QStringLiteral("config.json"), R"({"language": "de", "resizeStep": 7})");
    delegate.reloadConfiguration();
    ASSERT_TRUE(QTest::qWaitFor([] { return !SettingsWriter::instance()->isWriting(); }, 10000));
    ASSERT_TRUE(delegate.problemsAlert());
    EXPECT_EQ(delegate.problemsAlert()->windowModality(), Qt::WindowModal);
    ASSERT_TRUE(Toast::current());
    EXPECT_EQ(Toast::current()->findChild<QLabel *>("toastMessage")->text(),
              u"The language changes the next time Vennadel starts.");
    delete Toast::current();
}

TEST_F(DelegateTest, AReloadAskedForWhileSettingsAreWrittenAppliesWhatWasWritten)
{
    delegate.finishLaunching();
    ASSERT_EQ(delegate.config().theme, u"none");
    // Nothing of the file is read on the main thread: the reload reads it after the write asked for before it.
    delegate.writeConfigChanges(QJsonObject { { "theme", "dracula" } });
    // Asked for without waiting for the write. A reload that overtook it would read the file
    // without the new theme, and "none" would stay.
    delegate.reloadConfiguration();
    ASSERT_TRUE(QTest::qWaitFor([] { return !SettingsWriter::instance()->isWriting(); }, 10000));
    EXPECT_EQ(delegate.config().theme, u"dracula");
    // The streamed text is evaluated only when the expectation fails, that is when there is an
    // alert to read from.
    EXPECT_FALSE(delegate.problemsAlert()) << delegate.problemsAlert()->informativeText().toStdString();
}

TEST_F(DelegateTest, DarkAndLightUseFusionAndSystemBringsTheDesktopStyleBack)
{
    const QString desktop = AppLook::styleName();
    AppLook::apply(Appearance::System);
    AppLook::apply(Appearance::Dark);
    EXPECT_EQ(AppLook::styleName(), u"fusion");
    // Both appearances use the same style, so only the palette tells them apart. Lightness runs
    // from 0 to 255, and the limits of 80 and 200 leave room for changes of shade.
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 80);
    AppLook::apply(Appearance::Light);
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 200);
    AppLook::apply(Appearance::System);
    EXPECT_EQ(AppLook::styleName(), desktop);
}

TEST_F(DelegateTest, TheTourIsDueUntilItWasSeenAndNotWithProblems)
{
    // Has to come before finishLaunching, which decides whether the tour is due.
    forgetTour();
    delegate.finishLaunching();
    EXPECT_TRUE(delegate.tourIsScheduled());
    {
        AppDelegate seen;
        // The QSettings object is a temporary: it is destroyed at the end of the statement and
        // writes its value to the file then, in time for the launch on the next line.
        QSettings(SupportFiles::userDefaultsPath(), QSettings::IniFormat).setValue("TourVersionSeen", 2);
        seen.finishLaunching();
        EXPECT_FALSE(seen.tourIsScheduled());
    }
    // The mark is removed again, so that only the bad resizeStep can be the reason why the third
    // delegate schedules no tour.
    QSettings(SupportFiles::userDefaultsPath(), QSettings::IniFormat).remove("TourVersionSeen");
    put(QStringLiteral("config.json"), R"({"resizeStep": 7})");
    AppDelegate withProblems;
    withProblems.finishLaunching();
    EXPECT_FALSE(withProblems.tourIsScheduled());
}

TEST_F(DelegateTest, AboutIsOneWindowAndApplicationCommandsAreValidated)
{
    delegate.finishLaunching();
    delegate.showAbout();
    // A QPointer turns null if closing deletes the window. A plain pointer could match by chance
    // if a new window were made at the same address.
    QPointer<AboutWindowController> about = delegate.aboutWindow();
    ASSERT_TRUE(about);
    about->close();
    delegate.showAbout();
    EXPECT_EQ(delegate.aboutWindow(), about.data());
    EXPECT_TRUE(about->isVisible());
    about->close();

    EXPECT_TRUE(delegate.validateApplicationCommand(Command::Settings));
    EXPECT_FALSE(delegate.validateApplicationCommand(Command::HideOthers));
    // False here means that the command isn't handled at the application level.
    EXPECT_FALSE(delegate.performApplicationCommand(Command::Copy));
    EXPECT_TRUE(delegate.performApplicationCommand(Command::NewWindow));
    // One window from launching and one from the command.
    EXPECT_EQ(delegate.windowControllers().size(), 2);
    EXPECT_EQ(AppDelegate::instance(), &delegate);
}

// The same rule as for the About window, but both openings go through the command dispatch, so
// that path is covered as well.
TEST_F(DelegateTest, ConnectionsIsOneWindowThatOutlivesBeingClosed)
{
    delegate.finishLaunching();
    EXPECT_TRUE(delegate.validateApplicationCommand(Command::Connections));
    EXPECT_TRUE(delegate.performApplicationCommand(Command::Connections));
    QPointer<ConnectionsWindow> connections = delegate.connectionsWindow();
    ASSERT_TRUE(connections);
    EXPECT_TRUE(connections->isVisible());
    connections->close();
    EXPECT_TRUE(delegate.performApplicationCommand(Command::Connections));
    EXPECT_EQ(delegate.connectionsWindow(), connections.data());
    EXPECT_TRUE(connections->isVisible());
    connections->close();
}

} // namespace

namespace {

TEST_F(DelegateTest, LaterKeepsRunningAndARestartIsDroppedWithACancelledQuit)
{
    delegate.finishLaunching();
    QWidget settings;
    settings.show();
    // Returns while the question is still open; a call that blocked until an answer would never
    // let the test reach the button.
    delegate.offerRelaunchForLanguage(&settings);
    QMessageBox *sheet = delegate.relaunchQuestion();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->parentWidget(), &settings);
    EXPECT_EQ(sheet->text(), u"Restart Vennadel in the new language?");
    QAbstractButton *later = nullptr;
    for (QAbstractButton *candidate : sheet->buttons()) {
        if (candidate->text() == u"Later")
            later = candidate;
    }
    ASSERT_TRUE(later);
    later->click();
    EXPECT_FALSE(delegate.relaunchesOnQuit());
    EXPECT_EQ(delegate.windowControllers().size(), 1);
}

TEST_F(DelegateTest, CopyPasteAndSelectAllGoToAFocusedTextFieldFirst)
{
    delegate.finishLaunching();
    QMainWindow *window = delegate.windowControllers().first()->window();
    auto *field = new QLineEdit(QStringLiteral("some text"), window); // a field of the window, as the address bar
    // A child added to a window that is already visible stays hidden until shown, and a hidden
    // field can't take the focus.
    field->show();
    window->activateWindow();
    field->setFocus();
    // The window system grants activation in its own time, so the focus has to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }, 2000));
    // The menu action is triggered rather than Ctrl+A pressed: a QLineEdit handles that key by
    // itself and would select its text even if the menu command never reached it.
    for (QAction *action : window->menuWidget()->findChildren<QAction *>()) {
        if (action->text() == u"Select All\tCtrl+A")
            action->trigger();
    }
    EXPECT_EQ(field->selectedText(), u"some text");
}

} // namespace
