/*
 * Drives the command palette and the folder jump inside a real workspace window, mostly with
 * simulated keys. A test opens the palette by shortcut or tile action, types into its field, and
 * checks the rows that remain or what Return and Escape do. Command uses and visited folders are
 * kept in stores that outlive a palette, so the fixture makes both forget before and after each
 * test, and a test that needs a history saves it before opening the jump. The last test replaces
 * the mounts and the file check to hold background probes at a known point.
 */
#include "App/AppDelegate.h"
#include "Base/Background.h"
#include "Layout/PaletteUsage.h"
#include "Navigation/FolderHistoryStore.h"
#include "Palette/CommandPalette.h"
#include "Palette/PaletteUsageStore.h"
#include "Panel/FilePanelTile.h"
#include "Support/FileProbe.h"
#include "Support/SupportFolderTest.h"
#include "Support/TempTree.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

class CommandPaletteTest : public VennadelTest::SupportFolderTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because config.json is put into its support folder, and the
        // file has to be there before the delegate launches. TearDown runs the other way round,
        // with the base last.
        SupportFolderTest::SetUp();
        PaletteUsageStore::forget();
        FolderHistoryStore::forget();
        put(QStringLiteral("config.json"), "{}");
        delegate.finishLaunching();
        ASSERT_FALSE(delegate.windowControllers().isEmpty());
        window = delegate.windowControllers().first();
        window->window()->activateWindow();
        // activateWindow only asks the window system. This makes the window active for Qt itself,
        // so that key events and focus work without a window manager's consent.
        QApplication::setActiveWindow(window->window());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
    }
    void TearDown() override
    {
        PaletteUsageStore::forget();
        FolderHistoryStore::forget();
        // Mounts and checks replaced by a test would otherwise stay in force for the next one.
        FileProbe::Testing::reset();
        SupportFolderTest::TearDown();
    }
    // A closed palette can remain a child of the window until it is deleted, so only a visible one
    // counts.
    CommandPalette *shownPalette() const
    {
        for (CommandPalette *palette : window->window()->findChildren<CommandPalette *>())
            if (palette->isVisible())
                return palette;
        return nullptr;
    }
    // Matches the whole title and returns null when no row has it. The pointer leads into the
    // palette's own rows, so use it before typing filters them again.
    const PaletteItem *row(CommandPalette *palette, const QString &title) const
    {
        for (const PaletteItem &item : palette->rows())
            if (item.title == title)
                return &item;
        return nullptr;
    }

    AppDelegate delegate;
    WorkspaceWindowController *window = nullptr;
};

TEST_F(CommandPaletteTest, TheKeyOpensItAndReturnRunsTheCommandTypedForAndCountsItsUse)
{
    QTest::keyClick(window->window(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    CommandPalette *palette = shownPalette();
    ASSERT_NE(palette, nullptr);
    // The focus arrives through the event loop; keys are typed only after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return palette->field()->hasFocus(); }, 5000));
    EXPECT_FALSE(palette->rows().isEmpty());
    const PaletteItem *newWindow = row(palette, QStringLiteral("New Window"));
    ASSERT_NE(newWindow, nullptr);
    EXPECT_FALSE(newWindow->keys.isEmpty()) << "the binding in force is shown";
    // The palette leaves out the command that opens itself.
    EXPECT_EQ(row(palette, QStringLiteral("Command Palette…")), nullptr);
    auto *hint = palette->findChild<QLabel *>(QStringLiteral("paletteHint"));
    ASSERT_NE(hint, nullptr) << "the palette says which keys it takes";
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), u"↑↓ choose   ↩ run   esc close");

    QTest::keyClicks(palette->field(), QStringLiteral("new wind"));
    ASSERT_FALSE(palette->rows().isEmpty());
    EXPECT_EQ(palette->rows().first().title, u"New Window");
    QTest::keyClick(palette->field(), Qt::Key_Return);
    EXPECT_EQ(delegate.windowControllers().size(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shownPalette(); }, 5000));
    ASSERT_TRUE(saved()) << "the use never reached the file";
    // First wait for the write, then drop the copy in memory: the count read below has to come
    // from the file. Without this step it would pass even if nothing had been saved.
    PaletteUsageStore::forget();
    // The key joins the kind of row and the menu path, so the same title in another menu is
    // counted separately.
    EXPECT_EQ(PaletteUsageStore::usage().uses.value(QStringLiteral("command|File › New Window")).count, 1)
        << PaletteUsageStore::usage().uses.keys().join(u',').toStdString();
}

TEST_F(CommandPaletteTest, ADisabledCommandIsListedAsSuchAndNeverRuns)
{
    window->perform(TileAction::CommandPalette);
    CommandPalette *palette = shownPalette();
    ASSERT_NE(palette, nullptr);
    QTest::keyClicks(palette->field(), QStringLiteral("check for updates"));
    ASSERT_FALSE(palette->rows().isEmpty());
    EXPECT_EQ(palette->rows().first().title, u"Check for Updates…");
    EXPECT_FALSE(palette->rows().first().enabled);
    // Return on a disabled row neither runs it nor closes the palette, and the empty usage at the
    // end shows that the attempt isn't counted either.
    QTest::keyClick(palette->field(), Qt::Key_Return);
    EXPECT_EQ(shownPalette(), palette) << "stays open";
    QTest::keyClick(palette->field(), Qt::Key_Escape);
    EXPECT_EQ(shownPalette(), nullptr);
    EXPECT_TRUE(PaletteUsageStore::usage().uses.isEmpty());
}

TEST_F(CommandPaletteTest, ConnectionsRunsFromThePaletteAndOpensTheConnectionsWindow)
{
    window->perform(TileAction::CommandPalette);
    CommandPalette *palette = shownPalette();
    ASSERT_NE(palette, nullptr);
    QTest::keyClicks(palette->field(), QStringLiteral("connec"));
    ASSERT_FALSE(palette->rows().isEmpty());
    EXPECT_EQ(palette->rows().first().title, u"Connections…");
    EXPECT_TRUE(palette->rows().first().enabled);
    QTest::keyClick(palette->field(), Qt::Key_Return);
    // The pointer is tested first, because the window may not have been made yet while this waits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.connectionsWindow() && delegate.connectionsWindow()->isVisible(); },
                                5000));
    delegate.connectionsWindow()->close();
}

TEST_F(CommandPaletteTest, TheFolderJumpGoesToAVisitedFolderByTwoFragments)
{
    VennadelTest::TempTree tree;
    const QString alpha = tree.folder("Projects/alpha/src");
    const QString beta = tree.folder("Work/beta/src");
    FolderHistory history;
    history.record(alpha, QDateTime::currentDateTimeUtc());
    // Recorded after alpha, so choosing simply the latest folder would land in the wrong place.
    history.record(beta, QDateTime::currentDateTimeUtc());
    FolderHistoryStore::save(history);

    QTest::keyClick(window->window(), Qt::Key_J, Qt::ControlModifier);
    CommandPalette *palette = shownPalette();
    ASSERT_NE(palette, nullptr);
    // Both fragments have to match: "src" occurs in both paths, "alp" only in alpha's, which
    // leaves one row.
    QTest::keyClicks(palette->field(), QStringLiteral("alp src"));
    ASSERT_EQ(palette->rows().size(), 1);
    QTest::keyClick(palette->field(), Qt::Key_Return);
    FilePanelTile *panel = window->targetPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->directory() == alpha; }, 5000)) << panel->directory().toStdString();
}

TEST_F(CommandPaletteTest, AVisitedFolderFoundGoneIsLeftOutOfTheFolderJump)
{
    VennadelTest::TempTree tree;
    const QString kept = tree.folder("Projects/kept");
    const QString gone = tree.folder("Projects/gone");
    FolderHistory history;
    history.record(kept, QDateTime::currentDateTimeUtc());
    history.record(gone, QDateTime::currentDateTimeUtc());
    FolderHistoryStore::save(history);
    // Deleted only after the history was saved, so the folder is still listed there and has to be
    // found missing by a check on disk.
    ASSERT_TRUE(QDir(gone).removeRecursively());

    window->perform(TileAction::JumpToFolder);
    CommandPalette *palette = shownPalette();
    ASSERT_NE(palette, nullptr);
    QTest::keyClicks(palette->field(), QStringLiteral("proj e"));
    // Both paths match "proj e", so the search text can't be what removes one. The row goes when
    // the check of the folder has come back, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return palette->rows().size() == 1; }, 5000)) << palette->rows().size();
    EXPECT_EQ(palette->rows().first().detail, kept);
}

TEST_F(CommandPaletteTest, TheApplicationMenusCommandsComeAfterThoseOfTheOtherMenus)
{
    window->perform(TileAction::CommandPalette);
    CommandPalette *palette = shownPalette();
    ASSERT_NE(palette, nullptr);
    QStringList details;
    // Rows of other kinds are left out by their key, as the order is promised for commands only.
    for (const PaletteItem &item : palette->rows())
        if (item.key.startsWith(u"command|"))
            details.append(item.detail);
    ASSERT_TRUE(details.contains(u"Vennadel"));
    ASSERT_TRUE(details.contains(u"File"));
    const qsizetype firstOfApplication = details.indexOf(u"Vennadel");
    // From the first application command to the end nothing else may follow. The two assertions
    // above make sure that both groups are present, so the loop can't pass on an empty case.
    for (qsizetype i = firstOfApplication; i < details.size(); ++i)
        EXPECT_EQ(details.at(i), u"Vennadel") << "a command of " << details.at(i).toStdString() << " at " << i
                                              << " comes after the application menu's";
}

TEST_F(CommandPaletteTest, ClosingTheFolderJumpStopsTheProbesOfItsFolders)
{
    // Every folder on a network mount of its own that does not answer until the palette is closed.
    constexpr int count = 64;
    QList<Volumes::Mount> mounts;
    FolderHistory history;
    for (int i = 0; i < count; ++i) {
        // A mount for each folder, so that one answer can't serve several of them.
        const QString share = QStringLiteral("/net/share%1").arg(i);
        mounts.append({ share, QStringLiteral("nfs"), QStringLiteral("server:/%1").arg(i), 0, true });
        history.record(share + QStringLiteral("/folder"), QDateTime::currentDateTimeUtc());
    }
    FolderHistoryStore::save(history);
    struct Server
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool answering = false;
        std::atomic<int> checks = 0;
    };
    // Shared with the check's closure, because probes run on background threads and may outlive
    // this function if an assertion ends it early.
    auto server = std::make_shared<Server>();
    FileProbe::Testing::setMounts(mounts);
    FileProbe::Testing::setCheck([server](const QString &) {
        ++server->checks;
        // The call is counted before it blocks, so probes still waiting for the server are
        // included in the number.
        std::unique_lock lock(server->mutex);
        server->changed.wait(lock, [&] { return server->answering; });
        return FileProbe::Answer { true, true };
    });
    const auto answer = [server] {
        // The flag is set under the lock, so a probe can't miss the wake-up between testing the
        // flag and going to sleep.
        std::lock_guard lock(server->mutex);
        server->answering = true;
        server->changed.notify_all();
    };

    window->perform(TileAction::JumpToFolder);
    QPointer<CommandPalette> palette = shownPalette();
    ASSERT_NE(palette, nullptr);
    QTest::keyClick(palette->field(), Qt::Key_Escape);
    // The result is kept and the server made to answer before anything is asserted. A failed
    // assertion returns at once and would leave the probes blocked forever.
    const bool gone = QTest::qWaitFor([&] { return palette.isNull(); }, 5000);
    answer();
    ASSERT_TRUE(gone);
    // Waits for the probes to end, so that the count is final and TearDown doesn't reset the check
    // under a running one.
    ASSERT_TRUE(Background::waitForAll(std::chrono::seconds(10))) << Background::running() << " still running";
    // The probes under way when it closed end; no other folder is asked about.
    EXPECT_LT(server->checks, count);
}

} // namespace
