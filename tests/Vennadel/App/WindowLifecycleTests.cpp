// Workspace windows through the real application delegate: where a new window opens, and a workspace moved into
// a window of its own.
#include "App/AppDelegate.h"
#include "Support/SupportFolderTest.h"
#include "Support/TempTree.h"
#include "Tiles/Tile.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

using VennadelTest::TempTree;

namespace {

class WindowLifecycleTest : public VennadelTest::SupportFolderTest
{
protected:
    void SetUp() override
    {
        SupportFolderTest::SetUp();
        delegate.finishLaunching();
        ASSERT_EQ(delegate.windowControllers().size(), 1);
    }

    WorkspaceWindowController *window(int index) const { return delegate.windowControllers().value(index); }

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
    const QStringList moving = folders(*first);
    ASSERT_EQ(moving.size(), 2);
    EXPECT_TRUE(first->validate(TileAction::MoveWorkspaceToWindow));

    first->perform(TileAction::MoveWorkspaceToWindow);
    ASSERT_EQ(delegate.windowControllers().size(), 2);
    WorkspaceWindowController *second = window(1);
    EXPECT_EQ(folders(*second), moving);
    EXPECT_EQ(second->currentWorkspace(), 1);
    EXPECT_EQ(second->workspaceName(1), "Two");
    EXPECT_TRUE(second->window()->isVisible());
    EXPECT_EQ(first->currentWorkspace(), 1) << "the window shows its other workspace";
    EXPECT_EQ(first->occupiedWorkspaces(), QList<int> { 1 });
    EXPECT_TRUE(delegate.saveIsScheduled());
}

} // namespace
