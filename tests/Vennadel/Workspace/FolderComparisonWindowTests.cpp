/*
 * Compares two folders, L and R, through the dialog that the window opens, then checks on disk
 * what synchronising did. A test fills the temporary tree, sets file ages where the newer side
 * matters, opens the panels and calls compare(), in that order, because the comparison works on
 * what is on disk when it runs. The outcome is read only after the window's transfer queue has
 * emptied, as the copying goes on after the dialog is confirmed.
 */
#include "WindowFixture.h"

#include "FileTools/CompareFoldersDialog.h"
#include "FileTools/CompareFoldersModel.h"
#include "Operations/TransferQueue.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableView>

#include <sys/stat.h>
#include <utime.h>

using namespace WindowTest;
using VennadelTest::TempTree;

namespace {

// The tree is declared before the window and so is destroyed after it: the folders outlive the
// panels that show them. The panel pointers are set by open() and belong to the window.
struct Compared
{
    TempTree tree;
    std::unique_ptr<WorkspaceWindowController> window;
    FilePanelTile *left = nullptr;
    FilePanelTile *right = nullptr;

    // Two panels side by side, the right one focused.
    void open()
    {
        Session session;
        const TileID a = TileID::make(), b = TileID::make();
        session.layout.root = LayoutNode::split(Axis::Horizontal, 0.5, LayoutNode::tile(a), LayoutNode::tile(b));
        session.layout.focused = b;
        session.tiles = { { a, TileState::filePanel(tree.path("L")) }, { b, TileState::filePanel(tree.path("R")) } };
        window = openWindow({}, session);
        left = qobject_cast<FilePanelTile *>(window->tile(a));
        right = qobject_cast<FilePanelTile *>(window->tile(b));
        ASSERT_TRUE(left && right);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !left->isLoading() && !right->isLoading(); }, 30000));
        // Focusing both in turn puts both panels into the focus history and leaves the right one
        // focused. The left side of the comparison must then come from the position on screen, not
        // from the focus.
        left->focus();
        right->focus();
    }

    // Needs open() first. It waits until the dialog is visible and done comparing, since callers
    // read the counts at once. A timeout records a failure but still returns, with null or an
    // unfinished dialog, because ASSERT cannot be used in a function that returns a value.
    CompareFoldersDialog *compare()
    {
        window->perform(TileAction::CompareFolders);
        CompareFoldersDialog *dialog = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            dialog = window->window()->findChild<CompareFoldersDialog *>();
            return dialog && dialog->isVisible() && !dialog->isComparing();
        }, 20000));
        return dialog;
    }

    // An exit code of 0 from diff means that names and contents agree all the way down. A diff
    // that cannot start or takes over ten seconds counts as not the same.
    bool same() const
    {
        QProcess diff;
        diff.start("diff", { "-r", tree.path("L"), tree.path("R") });
        return diff.waitForFinished(10000) && diff.exitCode() == 0;
    }
};

// Moves both timestamps back by the given number of seconds. They are written in whole seconds, so
// even an age of 0 drops the fraction: 100.7 becomes 100.0.
void age(const QString &path, int seconds)
{
    struct stat info;
    ASSERT_EQ(::stat(path.toUtf8().constData(), &info), 0);
    const utimbuf times{ info.st_atime - seconds, info.st_mtime - seconds };
    ASSERT_EQ(::utime(path.toUtf8().constData(), &times), 0);
}

} // namespace

TEST(FolderComparisonWindow, ThePanelFurtherLeftIsTheLeftSideAndSynchronisingMakesTheFoldersEqual)
{
    Compared c;
    c.tree.file("L/only-left", "l");
    c.tree.file("L/a/deep/b", "deep");
    c.tree.folder("R/a");
    c.tree.file("L/newer", "new text");
    c.tree.file("R/newer", "old");
    age(c.tree.path("R/newer"), 600);
    c.tree.file("R/only-right", "r");
    c.tree.file("L/same", "s");
    c.tree.file("R/same", "s");
    // Leaves the two files less than a second apart, which must not make the left one count as
    // newer.
    age(c.tree.path("R/same"), 0);
    c.open();
    CompareFoldersDialog *dialog = c.compare();
    ASSERT_TRUE(dialog);
    // The two on the left are only-left and a/deep, which counts once together with the file
    // inside it. Only what goes from left to right is ticked at first: 2 + 1 = 3.
    EXPECT_EQ(dialog->summaryLabel()->text(), "2 only left, 1 only right, 1 newer left, 0 newer right, 0 different");
    EXPECT_EQ(dialog->syncButton()->text(), "Synchronize 3");
    // Untick a row with Space, tick it again.
    dialog->tableView()->setCurrentIndex(dialog->model()->index(0, 0));
    QTest::keyClick(dialog->tableView(), Qt::Key_Space);
    EXPECT_EQ(dialog->syncButton()->text(), "Synchronize 2");
    QTest::keyClick(dialog->tableView(), Qt::Key_Space);
    dialog->directionButton(FolderComparison::Direction::Both)->click();
    // Both directions add only-right, which has to go to the left: 3 + 1 = 4.
    EXPECT_EQ(dialog->syncButton()->text(), "Synchronize 4");
    QTest::keyClick(dialog->tableView(), Qt::Key_Return);
    // The queue is also empty before the first transfer joins it, so the folders must be equal as
    // well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.window->transfers()->isEmpty() && c.same(); }, 30000));
    EXPECT_EQ(c.tree.read("R/newer"), "new text");
    EXPECT_EQ(c.tree.read("L/only-right"), "r");
    EXPECT_EQ(c.tree.read("R/a/deep/b"), "deep");
}

TEST(FolderComparisonWindow, ATargetThatChangedAfterTheComparisonIsLeftAloneAndReported)
{
    Compared c;
    c.tree.file("L/file", "left version");
    c.tree.file("R/file", "right");
    age(c.tree.path("R/file"), 600);
    c.open();
    CompareFoldersDialog *dialog = c.compare();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->syncButton()->text(), "Synchronize 1");
    // Someone writes the right file after the comparison looked at it.
    c.tree.file("R/file", "edited meanwhile");
    // The dialog still holds what it saw earlier, so the change has to be noticed when the copy is
    // about to be made.
    dialog->syncButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.window->transfers()->isEmpty(); }, 30000));
    EXPECT_EQ(c.tree.read("R/file"), "edited meanwhile");
    QLabel *toast = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QLabel *label : c.window->window()->findChildren<QLabel *>())
            if (label->isVisible() && label->text().contains("changed since the comparison"))
                toast = label;
        return toast != nullptr;
    }, 10000));
    EXPECT_EQ(toast->text(), "1 items changed since the comparison and were left alone.");
}

TEST(FolderComparisonWindow, WithOnePanelTheWindowSaysHowToOpenASecond)
{
    // Only the tree is used here; the window is opened separately, with a single panel.
    Compared c;
    c.tree.folder("L");
    Session session;
    const TileID a = TileID::make();
    session.layout.root = LayoutNode::tile(a);
    session.layout.focused = a;
    session.tiles = { { a, TileState::filePanel(c.tree.path("L")) } };
    auto window = openWindow({}, session);
    window->perform(TileAction::CompareFolders);
    EXPECT_FALSE(window->window()->findChild<CompareFoldersDialog *>());
    bool shown = false;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QLabel *label : window->window()->findChildren<QLabel *>())
            shown = shown || (label->isVisible() && label->text() == "Comparing needs two file panels.");
        return shown;
    }, 10000));
}
