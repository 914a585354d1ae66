// Workspace windows through the real application delegate: where a new window opens, a workspace moved into a
// window of its own, and closing a window while its copies run.
#include "App/AppDelegate.h"
#include "Support/BusyCopy.h"
#include "Support/SupportFolderTest.h"
#include "Support/TempTree.h"
#include "Tiles/Tile.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QAbstractButton>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

using VennadelTest::busyCopy;
using VennadelTest::TempTree;

namespace {

// gtest builds a new fixture object for each test, so no windows carry over between tests. The
// delegate is constructed with the fixture but launched in SetUp, after the base class has done
// its own set-up.
class WindowLifecycleTest : public VennadelTest::SupportFolderTest
{
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests below may take window(0)
    // as present without checking it.
    void SetUp() override
    {
        SupportFolderTest::SetUp();
        delegate.finishLaunching();
        ASSERT_EQ(delegate.windowControllers().size(), 1);
    }

    // QList::value gives null for an index out of range, so the tests assert the number of windows
    // before they use the pointer.
    WorkspaceWindowController *window(int index) const { return delegate.windowControllers().value(index); }

    // Matches the whole label, so a changed wording or an added "&" mnemonic gives null. Callers
    // assert the result before they click it.
    static QAbstractButton *button(QMessageBox *box, const QString &text)
    {
        for (QAbstractButton *candidate : box->buttons())
            if (candidate->text() == text)
                return candidate;
        return nullptr;
    }

    // Keeps the order in which tiles() lists them, so comparing two results checks the order of
    // the tiles as well as their folders.
    static QStringList folders(const WorkspaceWindowController &controller)
    {
        QStringList result;
        for (Tile *tile : controller.tiles())
            result << tile->directory();
        return result;
    }

    AppDelegate delegate;
    TempTree tree;
};

TEST_F(WindowLifecycleTest, ANewWindowOpensOnTheFocusedPanelsFolderCascadedFromTheWindow)
{
    WorkspaceWindowController *first = window(0);
    first->show(tree.folder("photos"));
    ASSERT_EQ(first->focusedDirectory(), tree.path("photos"));

    delegate.newWindow();
    ASSERT_EQ(delegate.windowControllers().size(), 2);
    WorkspaceWindowController *second = window(1);
    // The expected list has one entry: the new window starts with a single panel, not with a copy
    // of the other window's tiles.
    EXPECT_EQ(folders(*second), QStringList { tree.path("photos") });
    EXPECT_TRUE(second->window()->isVisible());
    EXPECT_EQ(second->window()->size(), first->window()->size());
}

TEST_F(WindowLifecycleTest, MovingAWorkspaceToANewWindowOpensAWindowWithItsTiles)
{
    WorkspaceWindowController *first = window(0);
    first->switchToWorkspace(2);
    first->show(tree.folder("two"));
    first->setWorkspaceName(2, QStringLiteral("Two"));
    // Taken before the move, because afterwards these tiles belong to the other window. Two are
    // expected: the shown folder opens beside the panel the workspace already had.
    const QStringList moving = folders(*first);
    ASSERT_EQ(moving.size(), 2);
    EXPECT_TRUE(first->validate(TileAction::MoveWorkspaceToWindow));

    first->perform(TileAction::MoveWorkspaceToWindow);
    ASSERT_EQ(delegate.windowControllers().size(), 2);
    WorkspaceWindowController *second = window(1);
    EXPECT_EQ(folders(*second), moving);
    // Workspace 2 of the old window becomes workspace 1 of the new one, and its name has to follow
    // it to the new number.
    EXPECT_EQ(second->currentWorkspace(), 1);
    EXPECT_EQ(second->workspaceName(1), "Two");
    EXPECT_TRUE(second->window()->isVisible());
    EXPECT_EQ(first->currentWorkspace(), 1) << "the window shows its other workspace";
    EXPECT_EQ(first->occupiedWorkspaces(), QList<int> { 1 });
    EXPECT_TRUE(delegate.saveIsScheduled());
}

TEST_F(WindowLifecycleTest, ClosingTheLastWindowWhileACopyRunsAsksFirstAndContinueKeepsCopying)
{
    WorkspaceWindowController *only = window(0);
    TransferQueue *queue = only->transfers();
    busyCopy(*queue, tree);

    // QWidget::close() returns false when the window refuses the close event. The question is
    // therefore open while this code runs on, and is answered further down by clicking its button.
    EXPECT_FALSE(only->window()->close()) << "the window stays until the question is answered";
    QMessageBox *question = delegate.quitQuestion();
    ASSERT_TRUE(question) << "closing the last window quits: the quit question comes first";
    EXPECT_EQ(question->text(), u"Copies or moves are still in progress.");
    EXPECT_EQ(question->informativeText(),
              u"Quitting cancels them. Items already copied stay, the item being copied is removed.");
    ASSERT_EQ(delegate.windowControllers().size(), 1);
    EXPECT_FALSE(queue->isEmpty());

    QAbstractButton *keepOn = button(question, QStringLiteral("Continue"));
    ASSERT_TRUE(keepOn);
    keepOn->click();
    EXPECT_FALSE(queue->isEmpty()) << "the copy goes on";
    EXPECT_TRUE(only->window()->isVisible());
    EXPECT_EQ(delegate.windowControllers().size(), 1);

    // Ends the copy so that the test does not leave it running. qWaitFor runs the event loop
    // meanwhile, and the file is read after the queue has emptied.
    queue->cancelAll({});
    EXPECT_TRUE(QTest::qWaitFor([&] { return queue->isEmpty(); }, 10000));
    EXPECT_EQ(tree.read("dst/x"), "2");
}

// With a second window open, closing one does not quit. The question then comes from the window's
// own controller and speaks of closing, while the delegate has none.
TEST_F(WindowLifecycleTest, ClosingAnotherWindowWithQueuedWorkAsksAndCloseCancelsItWithoutWaitingForIt)
{
    delegate.newWindow();
    ASSERT_EQ(delegate.windowControllers().size(), 2);
    WorkspaceWindowController *second = window(1);
    TransferQueue *queue = second->transfers();
    busyCopy(*queue, tree);

    EXPECT_FALSE(second->window()->close());
    QMessageBox *question = second->closeQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), u"Copies or moves are still in progress.");
    EXPECT_EQ(question->informativeText(),
              u"Closing the window cancels them. Items already copied stay, the item being copied is removed.");
    EXPECT_EQ(question->parentWidget(), second->window());
    EXPECT_FALSE(delegate.quitQuestion()) << "another window stays open: nothing quits";
    QAbstractButton *keepOn = button(question, QStringLiteral("Continue"));
    ASSERT_TRUE(keepOn);
    keepOn->click();
    EXPECT_FALSE(queue->isEmpty());
    EXPECT_EQ(delegate.windowControllers().size(), 2);

    // Continue answered the first question, so a second close has to ask again, and the pointer is
    // fetched anew instead of reusing the earlier one.
    EXPECT_FALSE(second->window()->close());
    question = second->closeQuestion();
    ASSERT_TRUE(question);
    QAbstractButton *close = button(question, QStringLiteral("Close Window"));
    ASSERT_TRUE(close);
    close->click();
    // The copy is being cancelled in the background; the window closes once it has stopped.
    EXPECT_EQ(delegate.windowControllers().size(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return delegate.windowControllers().size() == 1; }, 10000));
    EXPECT_EQ(delegate.windowControllers().first(), window(0));
    EXPECT_EQ(tree.read("dst/x"), "2");
    // QDir::Hidden makes a partly copied file show up here even if its name starts with a dot.
    EXPECT_EQ(QDir(tree.path("dst")).entryList(QDir::Files | QDir::Hidden), QStringList { "x" });
}

} // namespace
