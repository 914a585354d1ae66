#include "Navigation/FolderHistoryPopover.h"
#include "Navigation/FolderHistoryStore.h"
#include "Navigation/GoToPopover.h"
#include "Navigation/MountedVolumes.h"
#include "Navigation/PlacesProvider.h"

#include "../Workspace/WindowFixture.h"

#include "Config/Storage.h"
#include "Config/SupportFiles.h"
#include "Config/ToolbarTool.h"
#include "Layout/SharedFileList.h"
#include "Panel/FileTableView.h"
#include "Panel/PanelFooter.h"
#include "Support/FileProbe.h"
#include "Support/TempTree.h"
#include "Support/Toast.h"
#include "Workspace/WindowPlaces.h"

#include <QMessageBox>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using VennadelTest::TempTree;

namespace {

// A real window on a temporary tree, with its own bookmarks, favourites and an empty folder history.
class PopoverWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QDir(SupportFiles::directory()).removeRecursively();
        QDir(SharedFileList::directory()).removeRecursively();
        FolderHistoryStore::forget();
        PlacesProvider::instance()->invalidate();
        MountedVolumes::instance()->publishForTesting({ { "/", "File System", true, {} } });
        for (const char *name : { "alpha", "beta", "gamma", "Überall" })
            tree.folder(name);
        ASSERT_TRUE(SupportFiles::writeAtomically(SharedFileList::directory() + "/bookmarks",
                                                  "file://" + tree.path("alpha").toUtf8() + "\nfile://"
                                                      + tree.path("beta").toUtf8() + "\n")
                        .ok());
        // The places are read in the background: the popovers of the tests show them as read from these files.
        ASSERT_TRUE(QTest::qWaitFor([] {
            (void)PlacesProvider::instance()->load();
            return PlacesProvider::instance()->isUpToDate();
        }));
        window = WindowTest::openWindow({}, {}, tree.root());
        panel = WindowTest::panel(*window, 0);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isLoading(); }));
        panel->focus();
    }
    void TearDown() override
    {
        window.reset();
        QDir(SupportFiles::directory()).removeRecursively();
        QDir(SharedFileList::directory()).removeRecursively();
        FolderHistoryStore::forget();
        PlacesProvider::instance()->invalidate();
        MountedVolumes::instance()->publishForTesting({});
        FileProbe::Testing::reset();
    }

    template<typename Popover> Popover *shown()
    {
        Popover *found = nullptr;
        (void)QTest::qWaitFor([&] {
            for (Popover *p : window->window()->findChildren<Popover *>())
                if (p->isVisible())
                    found = p;
            return found != nullptr;
        });
        return found;
    }
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), mods);
    }
    void type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static QStringList names(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text());
        return out;
    }

    TempTree tree;
    std::unique_ptr<WorkspaceWindowController> window;
    FilePanelTile *panel = nullptr;
};

} // namespace

TEST_F(PopoverWindowTest, GoToByKeysFiltersChoosesAndTogglesClosed)
{
    key(Qt::Key_F1);
    GoToPopover *popover = shown<GoToPopover>();
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), popover->field());
    EXPECT_EQ(names(popover->list()).mid(0, 4), (QStringList { "Favorites", "home", "alpha", "beta" }));
    // The first place is selected; the arrows skip headers and stop at the ends.
    EXPECT_EQ(popover->selectedRow(), 1);
    key(Qt::Key_Up);
    EXPECT_EQ(popover->selectedRow(), 1);
    // A volume mounted while the popover is shown appears, and the selection stays.
    key(Qt::Key_Down);
    MountedVolumes::instance()->publishForTesting(
        { { "/", "File System", true, {} }, { "/media/stick", "Stick", true, {} } });
    EXPECT_TRUE(names(popover->list()).contains("Stick"));
    EXPECT_EQ(popover->list()->item(popover->selectedRow())->text(), "alpha");
    type("ALP");
    EXPECT_EQ(names(popover->list()), (QStringList { "Favorites", "alpha" }));
    // A bare digit is typed while a filter is there.
    key(Qt::Key_2);
    EXPECT_EQ(popover->field()->text(), "ALP2");
    key(Qt::Key_Escape);
    EXPECT_EQ(popover->field()->text(), "");
    EXPECT_TRUE(popover->isVisible());
    // "3" is the third favourite: beta.
    key(Qt::Key_3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->directory() == tree.path("beta"); }));
    EXPECT_FALSE(popover->isVisible());
    // The visit is in the folder history and the panel's back history.
    EXPECT_EQ(FolderHistoryStore::history().recent(1).value(0).path, tree.path("beta"));
    panel->focus();
    window->showGoTo();
    GoToPopover *second = shown<GoToPopover>();
    ASSERT_NE(second, nullptr);
    window->showGoTo();
    EXPECT_FALSE(second->isVisible());
    // F1, which opened it, closes it again: the popover has the keyboard then.
    key(Qt::Key_F1);
    GoToPopover *third = shown<GoToPopover>();
    ASSERT_NE(third, nullptr);
    QPointer<GoToPopover> guard(third);
    key(Qt::Key_F1);
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
}

TEST_F(PopoverWindowTest, GoToAddsAndRemovesOwnFavouritesAndBeepsForOthers)
{
    panel->navigate(tree.path("gamma"));
    key(Qt::Key_F1);
    GoToPopover *popover = shown<GoToPopover>();
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(popover->addButton()->text(), "Add “gamma” to Favorites");
    popover->addButton()->click();
    popover->addButton()->click();
    // The favourites are written off the main thread; the list follows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return names(popover->list()).count("gamma") == 1; }, 10000))
        << names(popover->list()).join(u',').toStdString();
    EXPECT_EQ(Storage::loadFavorites(), QStringList { tree.path("gamma") });
    // Ctrl+Backspace on a bookmark of the desktop changes nothing; on our own favourite it removes it.
    key(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(names(popover->list()).count("gamma"), 1);
    const int row = int(names(popover->list()).indexOf("gamma"));
    popover->selectRow(row);
    key(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return names(popover->list()).count("gamma") == 0; }, 10000))
        << names(popover->list()).join(u',').toStdString();
    EXPECT_TRUE(Storage::loadFavorites().isEmpty());
    EXPECT_EQ(popover->selectedRow(), 1);
}

TEST_F(PopoverWindowTest, FolderHistoryOpensFromTheKeyAndChoosesByShortcutsOfEachSection)
{
    FolderHistory history;
    const QDateTime start = QDateTime::currentDateTimeUtc();
    int second = 0;
    for (const char *name : { "alpha", "beta", "gamma", "alpha", "alpha", "beta" })
        history.record(tree.path(name), start.addSecs(++second));
    FolderHistoryStore::save(history);
    key(Qt::Key_Escape, Qt::ControlModifier);
    FolderHistoryPopover *popover = shown<FolderHistoryPopover>();
    ASSERT_NE(popover, nullptr);
    const QStringList rows = names(popover->list());
    EXPECT_EQ(rows.mid(0, 3), (QStringList { "Most Used", "alpha", "beta" })) << rows.join(" | ").toStdString();
    EXPECT_EQ(popover->selectedRow(), 1);
    // Alt+2 is the second most recent folder: alpha (beta was the last).
    key(Qt::Key_2, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->directory() == tree.path("alpha"); }));
    EXPECT_FALSE(popover->isVisible());
}

TEST_F(PopoverWindowTest, FolderHistoryFiltersAndListsFoldersOnANetworkVolumeWithoutProbingThem)
{
    // A visit on a "network volume" whose path does not exist: listed, since it is never probed; a deleted
    // local folder is left out but stays in the history.
    FolderHistory history;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    history.record("/net/share/projects", now);
    history.record(tree.path("Überall"), now.addSecs(1));
    history.record(tree.path("deleted"), now.addSecs(2));
    FolderHistoryStore::save(history);
    MountedVolumes::instance()->publishForTesting(
        { { "/", "File System", true, {} }, { "/net/share", "share", false, {} } });
    window->showFolderHistory();
    FolderHistoryPopover *popover = shown<FolderHistoryPopover>();
    ASSERT_NE(popover, nullptr);
    QStringList rows = names(popover->list());
    EXPECT_TRUE(rows.contains("projects"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !names(popover->list()).contains("deleted"); }, 5000))
        << names(popover->list()).join(", ").toStdString();
    EXPECT_EQ(FolderHistoryStore::history().visits.size(), 3);
    type("uber");
    rows = names(popover->list());
    EXPECT_EQ(rows, (QStringList { "Most Used", "Überall", "History", "Überall" }));
    type("zzz");
    EXPECT_EQ(names(popover->list()), QStringList { "No folder found" });
    key(Qt::Key_Escape);
    key(Qt::Key_Escape);
    EXPECT_FALSE(popover->isVisible());
}

TEST_F(PopoverWindowTest, FolderHistoryShowsBeforeASlowFolderAnswersAndDropsItWhenItIsFoundGone)
{
    FolderHistory history;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    history.record(tree.path("alpha"), now);
    history.record(tree.path("slow"), now.addSecs(1));
    FolderHistoryStore::save(history);
    // "slow" is on a mount that answers only once the popover is shown: that it is gone.
    struct Server
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool answering = false;
    };
    auto server = std::make_shared<Server>();
    FileProbe::Testing::setMounts({ { tree.path("slow"), "nfs", "server:/slow", 0, true } });
    FileProbe::Testing::setCheck([server](const QString &) {
        std::unique_lock lock(server->mutex);
        server->changed.wait(lock, [&] { return server->answering; });
        return FileProbe::Answer {};
    });
    window->showFolderHistory();
    FolderHistoryPopover *popover = shown<FolderHistoryPopover>();
    {
        std::lock_guard lock(server->mutex);
        server->answering = true;
        server->changed.notify_all();
    }
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(names(popover->list()).contains("alpha"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !names(popover->list()).contains("slow"); }, 5000))
        << names(popover->list()).join(", ").toStdString();
    EXPECT_TRUE(names(popover->list()).contains("alpha"));
}

TEST_F(PopoverWindowTest, DisconnectingAServerWithAPanelInsideAsksFirst)
{
    const QString share = tree.folder("share");
    panel->navigate(share);
    Place mountedServer { Place::Kind::MountedConnection, "share", FileUrl::fromPath(share), {}, {} };
    WindowPlaces::of(window.get())->disconnectServer(mountedServer);
    QMessageBox *question = window->window()->findChild<QMessageBox *>("disconnectServer");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), "Disconnect “share”?");
    question->reject();
    EXPECT_EQ(panel->directory(), share);
}

TEST_F(PopoverWindowTest, AToolOpensTheSelectionOrElseTheFolder)
{
    // The "application" writes the paths it was given into a file.
    const QString log = tree.path("opened.txt");
    const QString app = tree.file("tool.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + log.toUtf8() + "'\n");
    QFile::setPermissions(app, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ToolbarTool tool;
    tool.name = "Tool";
    tool.app = app;
    tool.opens = ToolbarTool::Target::Selection;
    panel->setCursorRow(int(panel->showsParentRow()) + 0); // "alpha"
    window->open(tool);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.exists("opened.txt") && !tree.read("opened.txt").isEmpty(); }, 5000));
    EXPECT_EQ(tree.read("opened.txt"), tree.path("alpha").toUtf8() + "\n");
    QFile::remove(log);
    tool.opens = ToolbarTool::Target::Folder;
    window->open(tool);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.exists("opened.txt") && !tree.read("opened.txt").isEmpty(); }, 5000));
    EXPECT_EQ(tree.read("opened.txt"), tree.root().toUtf8() + "\n");
    tool.app = "no-such-application-anywhere";
    window->open(tool);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Toast::current() != nullptr; }, 5000));
}

TEST_F(PopoverWindowTest, ShowAllExpandsASectionAndKeepsItsToggleSelected)
{
    FolderHistory history;
    const QDateTime start = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < 15; ++i)
        history.record(tree.folder(QStringLiteral("f%1").arg(i, 2, 10, QChar('0'))), start.addSecs(i));
    FolderHistoryStore::save(history);
    window->showFolderHistory();
    FolderHistoryPopover *popover = shown<FolderHistoryPopover>();
    ASSERT_NE(popover, nullptr);
    for (int i = 0; i < 10; ++i)
        key(Qt::Key_Down);
    EXPECT_EQ(popover->list()->item(popover->selectedRow())->text(), "Show All (5 more)");
    key(Qt::Key_Return);
    EXPECT_TRUE(popover->isVisible());
    EXPECT_EQ(popover->list()->item(popover->selectedRow())->text(), "Show Fewer");
    EXPECT_EQ(popover->selectedRow(), 16);
    key(Qt::Key_Return);
    EXPECT_EQ(popover->list()->item(popover->selectedRow())->text(), "Show All (5 more)");
}
