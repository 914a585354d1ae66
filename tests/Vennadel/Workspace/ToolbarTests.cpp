/*
 * Tests the window toolbar, its address field and the dialog that customises it. The chosen items
 * live as a list of identifiers in the user defaults file, which is the state the toolbars share:
 * saveItems() writes it, open toolbars follow at once, and new ones read it when they are built.
 * Clicks leave the toolbar through its onCommand, onAction and onTool callbacks. Since the file
 * outlives a test, the fixture removes it before and after each one.
 */
#include "Workspace/AddressBar.h"
#include "Workspace/ToolbarCustomizationDialog.h"
#include "Workspace/WorkspaceToolbar.h"

#include "Config/SupportFiles.h"

#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Toolbars in windows, starting from user defaults without a saved item list.
class ToolbarTest : public testing::Test
{
protected:
    void SetUp() override { QFile::remove(SupportFiles::userDefaultsPath()); }
    void TearDown() override { QFile::remove(SupportFiles::userDefaultsPath()); }

    // A shown main window with one toolbar. addToolBar() makes the window the toolbar's parent, so
    // the toolbar goes with it and must not be deleted here.
    struct Window
    {
        QMainWindow window;
        WorkspaceToolbar *toolbar;
        explicit Window(const VennadelConfig &config = {})
            : toolbar(new WorkspaceToolbar(config))
        {
            window.addToolBar(toolbar);
            window.setCentralWidget(new QWidget);
            window.resize(1000, 400);
            window.show();
        }
    };

    static QStringList storedItems()
    {
        // A fresh QSettings reads what was saved, independent of any toolbar's own list.
        return QSettings(SupportFiles::userDefaultsPath(), QSettings::IniFormat)
            .value(QStringLiteral("ZalboToolbar/items"))
            .toStringList();
    }
    static ToolbarCustomizationDialog *openDialog(QMainWindow &window)
    {
        // A closed dialog may still be a child of the window, so only a visible one counts.
        for (ToolbarCustomizationDialog *dialog : window.findChildren<ToolbarCustomizationDialog *>())
            if (dialog->isVisible())
                return dialog;
        return nullptr;
    }
    static int index(QListWidget *list, const QString &identifier)
    {
        // Compares the identifier kept in the item's data, not the label. The result is -1 when
        // the list does not offer the item.
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toString() == identifier)
                return row;
        return -1;
    }
};

} // namespace

TEST_F(ToolbarTest, AFreshToolbarShowsGoToAndTheCentredAddress)
{
    Window shown;
    EXPECT_EQ(shown.toolbar->items(), QStringList({QStringLiteral("goTo"), QStringLiteral("address")}));
    ASSERT_NE(shown.toolbar->buttonFor(QStringLiteral("goTo")), nullptr);
    EXPECT_FALSE(shown.toolbar->buttonFor(QStringLiteral("goTo"))->isEnabled()) << "go-to comes later";
    EXPECT_TRUE(shown.toolbar->address()->isVisibleTo(&shown.window));
    EXPECT_EQ(shown.toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

TEST_F(ToolbarTest, ButtonsMatchTheChosenItemsAndTheirTooltipsShowTheBoundKey)
{
    // Saved before the window exists, so the toolbar is built from this list. "tool.Gone" names no
    // configured tool.
    WorkspaceToolbar::saveItems({QStringLiteral("refresh"), QStringLiteral("closeTile"), QStringLiteral("newPanel"),
                                 QStringLiteral("tool.Terminal"), QStringLiteral("tool.Gone"),
                                 QStringLiteral("address")});
    VennadelConfig config;
    // An empty override takes the key away, which is why the tooltip below shows no key for Close
    // Tile.
    config.bindingOverrides.insert(QStringLiteral("closeTile"), {});
    // The configuration already holds a tool of this name, so this one comes second and must stay
    // hidden behind it.
    config.toolbarTools.append(ToolbarTool{QStringLiteral("Terminal"), QStringLiteral("second"), {},
                                           ToolbarTool::Target::Selection});
    Window shown(config);
    WorkspaceToolbar *toolbar = shown.toolbar;

    EXPECT_EQ(toolbar->items(), QStringList({QStringLiteral("refresh"), QStringLiteral("closeTile"),
                                             QStringLiteral("newPanel"), QStringLiteral("tool.Terminal"),
                                             QStringLiteral("address")}))
        << "an item naming no tool is left out";
    EXPECT_EQ(toolbar->buttonFor(QStringLiteral("refresh"))->toolTip(), QStringLiteral("Refresh (Ctrl+R)"));
    EXPECT_EQ(toolbar->buttonFor(QStringLiteral("closeTile"))->toolTip(), QStringLiteral("Close Tile"));
    EXPECT_EQ(toolbar->buttonFor(QStringLiteral("newPanel"))->toolTip(), QStringLiteral("New File Panel (Alt+Return)"));
    EXPECT_EQ(toolbar->buttonFor(QStringLiteral("refresh"))->accessibleName(), QStringLiteral("Refresh"));
    // Two tools of one name: the first one counts.
    EXPECT_EQ(toolbar->buttonFor(QStringLiteral("tool.Terminal"))->toolTip(),
              QStringLiteral("Open the folder in x-terminal-emulator"));
    EXPECT_EQ(toolbar->tool(QStringLiteral("tool.Terminal"))->app, QStringLiteral("x-terminal-emulator"));
    EXPECT_EQ(toolbar->allowedItems().count(QStringLiteral("tool.Terminal")), 1);
    // Tools are looked up by their item identifier; the bare name without "tool." finds nothing.
    EXPECT_FALSE(toolbar->tool(QStringLiteral("Terminal")));

    QList<Command> commands;
    QList<TileAction> actions;
    QStringList tools;
    toolbar->onCommand = [&](Command command) { commands.append(command); };
    toolbar->onAction = [&](TileAction action) { actions.append(action); };
    toolbar->onTool = [&](const ToolbarTool &tool) { tools.append(tool.app); };
    // A disabled button ignores clicks. The answers of isEnabled reach the buttons through
    // updateEnabled(), so both have to come before the clicks.
    toolbar->isEnabled = [](const QString &) { return true; };
    toolbar->updateEnabled();
    QTest::mouseClick(toolbar->buttonFor(QStringLiteral("refresh")), Qt::LeftButton);
    QTest::mouseClick(toolbar->buttonFor(QStringLiteral("closeTile")), Qt::LeftButton);
    QTest::mouseClick(toolbar->buttonFor(QStringLiteral("newPanel")), Qt::LeftButton);
    QTest::mouseClick(toolbar->buttonFor(QStringLiteral("tool.Terminal")), Qt::LeftButton);
    EXPECT_EQ(commands, QList<Command>({Command::Refresh}));
    // Close Tile has lost its key but still works as a button, and the two actions arrive in the
    // order of the clicks.
    EXPECT_EQ(actions, QList<TileAction>({TileAction::CloseTile, TileAction::NewPanel}));
    EXPECT_EQ(tools, QStringList({QStringLiteral("x-terminal-emulator")}));
}

TEST_F(ToolbarTest, TheAddressWidthFollowsTheWindow)
{
    // 800 less 128 on both sides and another 74 leaves 470.
    EXPECT_EQ(WorkspaceToolbar::fitAddressWidth(800, 1, 2), 470);
    // Here 449 - 256 - 74 would give 119, one below the lower limit of 120.
    EXPECT_EQ(WorkspaceToolbar::fitAddressWidth(194 + 2 * 128 - 1, 1, 2), 120);
    // Here 1231 - 256 - 74 would give 901, one above the upper limit of 900.
    EXPECT_EQ(WorkspaceToolbar::fitAddressWidth(974 + 2 * 128 + 1, 1, 2), 900);
    // The reserve of 232 is taken off twice although one of the two counts is 0, leaving 662.
    EXPECT_EQ(WorkspaceToolbar::fitAddressWidth(1200, 0, 4, 100), 1200 - 2 * 232 - 74);

    Window shown;
    shown.window.resize(800, 400);
    // The new size arrives through the event loop. At 1000 the field alone would be 670 wide, so a
    // hint below 600 shows that the toolbar has followed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.toolbar->address()->sizeHint().width() < 600; }));
    // Both hints contain the same extras around the field, so their difference leaves only the
    // field's own width.
    EXPECT_EQ(shown.toolbar->address()->sizeHint().width() - shown.toolbar->address()->minimumSizeHint().width(),
              470 - AddressBar::minimumFieldWidth);
}

TEST_F(ToolbarTest, CustomisationSavesTheListForEveryWindowAndResetsToDefaults)
{
    Window first, second;
    first.toolbar->showCustomization();
    ToolbarCustomizationDialog *dialog = nullptr;
    // The lambda also stores the dialog it finds, for use after the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = openDialog(first.window)) != nullptr; }));
    EXPECT_EQ(dialog->items(), QStringList({QStringLiteral("goTo"), QStringLiteral("address")}));
    EXPECT_EQ(index(dialog->availableList(), QStringLiteral("goTo")), -1) << "a chosen item is not offered twice";

    // Add Refresh after the address, a space, then move Refresh to the front.
    dialog->chosenList()->setCurrentRow(1);
    // Row 1 is the address, and an added item goes in behind the current row. It then becomes the
    // current one, so the space lands after Refresh.
    dialog->availableList()->setCurrentRow(index(dialog->availableList(), QStringLiteral("refresh")));
    dialog->addCurrent();
    dialog->availableList()->setCurrentRow(index(dialog->availableList(), QStringLiteral("flexibleSpace")));
    dialog->addCurrent();
    EXPECT_NE(index(dialog->availableList(), QStringLiteral("flexibleSpace")), -1) << "spaces stay offered";
    // The list is now goTo, address, refresh, flexibleSpace. Two moves bring Refresh from row 2 to
    // the front, and the third finds it there and changes nothing.
    dialog->chosenList()->setCurrentRow(2);
    dialog->moveCurrent(-1);
    dialog->moveCurrent(-1);
    dialog->moveCurrent(-1);
    const QStringList chosen = {QStringLiteral("refresh"), QStringLiteral("goTo"), QStringLiteral("address"),
                                QStringLiteral("flexibleSpace")};
    EXPECT_EQ(dialog->items(), chosen);
    dialog->accept();

    EXPECT_EQ(storedItems(), chosen);
    EXPECT_EQ(first.toolbar->items(), chosen);
    EXPECT_EQ(second.toolbar->items(), chosen) << "every window shows the saved list";
    EXPECT_NE(second.toolbar->buttonFor(QStringLiteral("refresh")), nullptr);
    Window later;
    EXPECT_EQ(later.toolbar->items(), chosen);

    // Removing the address and putting it back; cancelling changes nothing; Reset goes back to the defaults.
    WorkspaceToolbar::saveItems({QStringLiteral("refresh"), QStringLiteral("goTo")});
    // No event loop runs in between: saving updates the open toolbars directly.
    EXPECT_FALSE(first.toolbar->address()->isVisibleTo(&first.window));
    first.toolbar->ensureAddress();
    // The address returns at the second place, not at the end of the list.
    EXPECT_EQ(first.toolbar->items(),
              QStringList({QStringLiteral("refresh"), QStringLiteral("address"), QStringLiteral("goTo")}));
    EXPECT_TRUE(first.toolbar->address()->isVisibleTo(&first.window));

    first.toolbar->showCustomization();
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = openDialog(first.window)) != nullptr; }));
    dialog->chosenList()->setCurrentRow(0);
    dialog->removeCurrent();
    dialog->reject();
    // Rejecting drops the removal. The match also shows that ensureAddress() had saved its change.
    EXPECT_EQ(storedItems(), first.toolbar->items());

    first.toolbar->showCustomization();
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = openDialog(first.window)) != nullptr; }));
    // Return in a list adds the item without closing the dialog.
    dialog->availableList()->setFocus();
    dialog->availableList()->setCurrentRow(index(dialog->availableList(), QStringLiteral("copy")));
    // In a dialog Return commonly presses the default button, so the list has to take the key for
    // itself.
    QTest::keyClick(dialog->availableList(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->items().contains(QStringLiteral("copy")));
    dialog->resetToDefaults();
    dialog->accept();
    EXPECT_EQ(storedItems(), WorkspaceToolbar::defaultItems());
    EXPECT_EQ(second.toolbar->items(), WorkspaceToolbar::defaultItems());

    // A saved empty list differs from no saved list: the first stays empty, the second gives the
    // defaults.
    WorkspaceToolbar::saveItems({});
    EXPECT_TRUE(second.toolbar->items().isEmpty()) << "an emptied toolbar stays empty";
    Window empty;
    EXPECT_TRUE(empty.toolbar->items().isEmpty());
}

TEST_F(ToolbarTest, TooltipsNameTheKeyThatReachesAButtonFromATerminalWhenItDiffers)
{
    WorkspaceToolbar::saveItems({QStringLiteral("findFiles"), QStringLiteral("newTerminal"), QStringLiteral("refresh"),
                                 QStringLiteral("address")});
    Window shown;
    WorkspaceToolbar *toolbar = shown.toolbar;
    // Two keys are named because plain Ctrl+F does not reach the command from a terminal. New
    // Terminal below has one key for both places and so shows only that.
    EXPECT_EQ(toolbar->buttonFor(QStringLiteral("findFiles"))->toolTip(),
              QStringLiteral("Find Files (Ctrl+F; Ctrl+Shift+F in a terminal)"));
    EXPECT_EQ(toolbar->buttonFor(QStringLiteral("newTerminal"))->toolTip(), QStringLiteral("New Terminal (Alt+T)"));
    // A panel's command: its key does not reach it from a terminal.
    EXPECT_EQ(toolbar->buttonFor(QStringLiteral("refresh"))->toolTip(), QStringLiteral("Refresh (Ctrl+R)"));
    EXPECT_EQ(toolbar->address()->toolTip(),
              QStringLiteral("The folder of the active panel. Type a path and press Return to go there "
                             "(Ctrl+L; Ctrl+Shift+L in a terminal)."));
}
