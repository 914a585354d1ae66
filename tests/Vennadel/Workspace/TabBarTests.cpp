/*
 * Tests the workspace tab bar on its own, with no workspace window behind it. Tabs go in through
 * setTabs(), and what the user asks for comes out through callbacks, which Shown records as
 * workspace numbers for the tests to compare. Clicks, the context menu and the accessibility press
 * action are all checked against those records. Further tests cover when the tab views are
 * rebuilt, what assistive tools are told, and the limits on tab size.
 */
#include "Workspace/WorkspaceTabBar.h"

#include <QAccessible>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using Tab = WorkspaceTabBar::Tab;

// The callbacks capture this, so a Shown must stay where it was built. The bar is held by pointer
// so that a test can destroy it early while the records live on.
struct Shown
{
    std::unique_ptr<WorkspaceTabBar> bar = std::make_unique<WorkspaceTabBar>();
    QList<int> selected, renamed, moved, closed;
    int added = 0;

    Shown()
    {
        bar->onSelect = [this](int n) { selected.append(n); };
        bar->onRename = [this](int n) { renamed.append(n); };
        bar->onMoveToWindow = [this](int n) { moved.append(n); };
        bar->onClose = [this](int n) { closed.append(n); };
        bar->onNew = [this] { ++added; };
        bar->resize(900, WorkspaceTabBar::barHeight);
        bar->show();
    }

    // Read from the views in the bar, not from the list handed in, so it shows what was really
    // built and in which order.
    QList<int> numbers() const
    {
        QList<int> result;
        for (const WorkspaceTabView *view : bar->tabViews())
            result.append(view->tab().number);
        return result;
    }
};

// The numbers have gaps, so mixing up a tab's position with its workspace number shows at once:
// position 2 is workspace 7. Only workspace 3 is the current one.
const QList<Tab> threeTabs = {{1, QStringLiteral("home"), false},
                              {3, QStringLiteral("Projects"), true},
                              {7, QStringLiteral("music"), false}};

} // namespace

TEST(TabBar, ShowsTheHandedTabsInOrderAndRebuildsOnlyOnChange)
{
    Shown shown;
    shown.bar->setTabs(threeTabs, true);
    EXPECT_EQ(shown.numbers(), QList<int>({1, 3, 7}));
    EXPECT_TRUE(shown.bar->newButton()->isEnabled());

    const QList<WorkspaceTabView *> first = shown.bar->tabViews();
    // The tabs are the same but the second argument differs: the views stay while the new button
    // changes, so the early exit for equal tabs must not skip the button.
    shown.bar->setTabs(threeTabs, false);
    EXPECT_EQ(shown.bar->tabViews(), first) << "an equal list keeps the views";
    EXPECT_FALSE(shown.bar->newButton()->isEnabled()) << "the button follows every update";

    QList<Tab> renamed = threeTabs;
    renamed[0].title = QStringLiteral("house");
    // Watches the middle tab, whose own title doesn't change. A QPointer turns null when its
    // object is destroyed, and as no events run before the check, the old views must be deleted
    // within setTabs().
    const QPointer<WorkspaceTabView> old = first[1];
    shown.bar->setTabs(renamed, false);
    ASSERT_EQ(shown.bar->tabViews().size(), 3);
    EXPECT_EQ(shown.bar->tabViews()[0]->tab().title, QStringLiteral("house"));
    EXPECT_TRUE(old.isNull()) << "one changed title rebuilds every tab";
}

TEST(TabBar, ClickSelectsOnlyWhenReleasedInsideAndPlusAsksForANewWorkspace)
{
    Shown shown;
    shown.bar->setTabs(threeTabs, true);
    WorkspaceTabView *seven = shown.bar->tabViews()[2];
    QTest::mouseClick(seven, Qt::LeftButton, {}, seven->rect().center());
    EXPECT_EQ(shown.selected, QList<int>({7}));

    QTest::mousePress(seven, Qt::LeftButton, {}, seven->rect().center());
    // The point lies 30 pixels beyond the tab's right edge, so the press began inside but the
    // release did not.
    QTest::mouseRelease(seven, Qt::LeftButton, {}, QPoint(seven->width() + 30, 5));
    EXPECT_EQ(shown.selected, QList<int>({7})) << "released outside: nothing";

    QTest::mouseClick(shown.bar->newButton(), Qt::LeftButton);
    EXPECT_EQ(shown.added, 1);
    shown.bar->setTabs(threeTabs, false);
    QTest::mouseClick(shown.bar->newButton(), Qt::LeftButton);
    EXPECT_EQ(shown.added, 1) << "a disabled button asks for nothing";
}

TEST(TabBar, ContextMenuItemsReportTheirWorkspace)
{
    Shown shown;
    shown.bar->setTabs(threeTabs, true);
    // The caller owns the returned menu.
    std::unique_ptr<QMenu> menu(shown.bar->contextMenu(7));
    QStringList titles;
    for (QAction *action : menu->actions())
        titles.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(titles, QStringList({QStringLiteral("Rename Workspace…"), QStringLiteral("Move Workspace to New Window"),
                                   QStringLiteral("-"), QStringLiteral("Close Workspace…")}));
    menu->actions()[0]->trigger();
    menu->actions()[1]->trigger();
    // Index 3, because the separator takes index 2 among the actions.
    menu->actions()[3]->trigger();
    EXPECT_EQ(shown.renamed, QList<int>({7}));
    EXPECT_EQ(shown.moved, QList<int>({7}));
    EXPECT_EQ(shown.closed, QList<int>({7}));
    EXPECT_TRUE(shown.selected.isEmpty()) << "the menu alone selects nothing";

    // A right click on a tab opens that menu.
    WorkspaceTabView *one = shown.bar->tabViews()[0];
    // The event goes to the tab, not the bar, and the tab's own number must reach the menu:
    // closing from it adds 1 after the earlier 7.
    QContextMenuEvent event(QContextMenuEvent::Mouse, one->rect().center(), one->mapToGlobal(one->rect().center()));
    QApplication::sendEvent(one, &event);
    QMenu *popup = nullptr;
    // The menu is looked up as a child of the bar and may become visible only later, so both are
    // awaited.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        popup = shown.bar->findChild<QMenu *>();
        return popup && popup->isVisible();
    }));
    popup->actions()[3]->trigger();
    EXPECT_EQ(shown.closed, QList<int>({7, 1}));
    popup->close();

    // The items do nothing once the bar is gone.
    std::unique_ptr<QMenu> orphan(shown.bar->contextMenu(3));
    // The menu outlives the bar here, so its actions have to notice that the bar is gone. The
    // record stays at 7, with no 3 added.
    shown.bar.reset();
    orphan->actions()[0]->trigger();
    EXPECT_EQ(shown.renamed, QList<int>({7}));
}

TEST(TabBar, AccessibilityNamesTheListAndEachTab)
{
    Shown shown;
    shown.bar->setTabs(threeTabs, true);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(shown.bar.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Workspaces"));

    // The middle tab is the current one, so it alone of the two tabs checked reports itself as
    // selected.
    QAccessibleInterface *three = QAccessible::queryAccessibleInterface(shown.bar->tabViews()[1]);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->role(), QAccessible::PageTab);
    EXPECT_EQ(three->text(QAccessible::Name), QStringLiteral("Workspace 3 \u00B7 Projects"));
    EXPECT_TRUE(three->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(shown.bar->tabViews()[0])->state().selected);
    EXPECT_EQ(shown.bar->tabViews()[1]->toolTip(), QStringLiteral("Workspace 3"));

    // Pressing through the accessibility interface must take the same path as a click and report
    // workspace 3.
    three->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(shown.selected, QList<int>({3}));
}

TEST(TabBar, TabSizesAndRadiusStayInTheirBounds)
{
    // A text width of 0 is raised to the minimum of 44, 100 becomes 120, and 5000 is cut to the
    // maximum of 220. The radius likewise stays between 0 and 7: 5 is kept and 20 becomes 7.
    EXPECT_EQ(WorkspaceTabBar::tabWidth(0), 44);
    EXPECT_EQ(WorkspaceTabBar::tabWidth(100), 120);
    EXPECT_EQ(WorkspaceTabBar::tabWidth(5000), 220);
    EXPECT_EQ(WorkspaceTabBar::tabRadius(0), 0);
    EXPECT_EQ(WorkspaceTabBar::tabRadius(5), 5);
    EXPECT_EQ(WorkspaceTabBar::tabRadius(20), 7);

    Shown shown;
    // The 503 characters can't fit into the widest tab. The distinct ending shows that the text is
    // cut in the middle: cutting at the end would lose "END".
    shown.bar->setTabs({{2, QString(500, u'x') + QStringLiteral("END"), true}}, true);
    WorkspaceTabView *tab = shown.bar->tabViews()[0];
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->width() > 0; }));
    EXPECT_LE(tab->width(), 220);
    EXPECT_TRUE(tab->shownTitle().contains(u'…'));
    EXPECT_TRUE(tab->shownTitle().endsWith(QStringLiteral("END"))) << "shortened in the middle";
}
