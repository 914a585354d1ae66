/*
 * Launches an AppDelegate inside the test process and compares its menu bar with the
 * configuration: the keys shown, check marks, enabled states and the effect of triggering an item.
 * Each test first calls start(), which writes config.json and launches the delegate, and the
 * helpers then read the first window's bar afresh on every call. That matters because a reload
 * replaces the bar, so actions fetched before it must not be used afterwards. Settings are written
 * off the main thread, so tests wait for SettingsWriter to finish, or for the new value, before
 * checking results.
 */
#include "App/AppDelegate.h"
#include "App/MainMenu.h"
#include "Config/SupportFiles.h"
#include "Support/SettingsWriter.h"
#include "Support/SupportFolderTest.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// An action together with the menu that directly holds it. The validation test needs that menu,
// since it emits the menu's aboutToShow.
struct Item
{
    QAction *action;
    QMenu *menu;
};

// Walks the menu depth first and appends leaves only: an action that opens a submenu is replaced
// by the submenu's own items, and separators are dropped.
void collect(QMenu *menu, QList<Item> &items)
{
    for (QAction *action : menu->actions()) {
        if (action->menu())
            collect(action->menu(), items);
        else if (!action->isSeparator())
            items.append({ action, menu });
    }
}

class MainMenuTest : public VennadelTest::SupportFolderTest
{
protected:
    // The configuration has to be on disk before finishLaunching(), so that the first bar is
    // already built from it. The return type must stay void because ASSERT_FALSE returns without a
    // value.
    void start(const QByteArray &config)
    {
        put(QStringLiteral("config.json"), config);
        delegate.finishLaunching();
        ASSERT_FALSE(delegate.windowControllers().isEmpty());
    }
    // Looks the bar up on each call instead of keeping a pointer, which a reload would make stale.
    // The cast gives null if the window's menu widget is not a QMenuBar.
    QMenuBar *bar() const
    {
        return qobject_cast<QMenuBar *>(delegate.windowControllers().first()->window()->menuWidget());
    }
    QList<Item> items() const
    {
        QList<Item> all;
        for (QAction *top : bar()->actions())
            collect(top->menu(), all);
        return all;
    }
    // The first match in menu order wins. A missing title records a failure and yields null, so a
    // caller that dereferences the result relies on the item being there.
    QAction *item(const QString &title) const
    {
        for (const Item &item : items()) {
            if (MainMenu::title(item.action) == title)
                return item.action;
        }
        ADD_FAILURE() << "no item " << title.toStdString();
        return nullptr;
    }
    QString key(const char *title) const
    {
        QAction *action = item(QString::fromUtf8(title));
        return action ? MainMenu::shownKey(action) : QStringLiteral("<none>");
    }

    AppDelegate delegate;
};

// Covers the cases the tests tell apart: a replaced key, an action unbound by an empty list, a key
// that does not parse ("hyper"), and user commands with a good, a broken and no key. The theme in
// capitals shows that its name is matched regardless of case.
const QByteArray rebound = R"({
    "bindings": {"newWindow": ["cmd+shift+y"], "newFolder": [], "copy": ["hyper+c"], "focusLeft": ["super+h"]},
    "userCommands": [
        {"name": "Hello", "command": "echo hello", "key": "cmd+option+u"},
        {"name": "Broken key", "command": "true", "key": "hyper+u"},
        {"name": "No key", "command": "true"}
    ],
    "theme": "NORD"
})";

TEST_F(MainMenuTest, EveryItemShowsTheKeyThatPerformsIt)
{
    start(rebound);
    const KeyBindings keys = delegate.config().keyBindings();
    // Turns the caption a menu item shows back into its key stroke, so that the stroke can be
    // looked up in the two keymaps.
    QHash<QString, KeyStroke> byCaption;
    for (auto it = keys.keymap().cbegin(); it != keys.keymap().cend(); ++it)
        byCaption.insert(it.key().caption(), it.key());
    for (auto it = keys.commandKeymap().cbegin(); it != keys.commandKeymap().cend(); ++it)
        byCaption.insert(it.key().caption(), it.key());

    int withKeys = 0;
    for (const Item &item : items()) {
        QAction *action = item.action;
        // The key is only displayed by the menu. With a QAction shortcut set, Qt would also react
        // to the key by itself.
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
        const QString shown = MainMenu::shownKey(action);
        const std::string name = MainMenu::title(action).toStdString();
        // The property an action carries decides how it is checked: tile action, application
        // command, user command or plain item.
        if (const QVariant raw = action->property("tileAction"); raw.isValid()) {
            const TileAction tile = *TileAction::fromRawValue(raw.toString());
            const bool bound =
                std::any_of(keys.keymap().cbegin(), keys.keymap().cend(), [&](TileAction a) { return a == tile; });
            EXPECT_EQ(shown.isEmpty(), !bound) << name;
            if (!shown.isEmpty()) {
                ASSERT_TRUE(byCaption.contains(shown)) << name << " shows " << shown.toStdString();
                EXPECT_EQ(keys.keymap().value(byCaption[shown]), tile) << name;
                ++withKeys;
            }
        } else if (const QVariant raw = action->property("command"); raw.isValid()) {
            const Command command = *Command::fromRawValue(raw.toString());
            bool bound = false;
            // A tile action takes precedence over a command on the same stroke. A command whose
            // only stroke is also in keymap() therefore counts as unbound and must show no key.
            for (auto it = keys.commandKeymap().cbegin(); it != keys.commandKeymap().cend(); ++it)
                bound = bound || (it.value() == command && !keys.keymap().contains(it.key()));
            EXPECT_EQ(shown.isEmpty(), !bound) << name;
            if (!shown.isEmpty()) {
                ASSERT_TRUE(byCaption.contains(shown)) << name << " shows " << shown.toStdString();
                const KeyStroke stroke = byCaption[shown];
                EXPECT_FALSE(keys.keymap().contains(stroke)) << name;
                EXPECT_EQ(keys.commandKeymap().value(stroke), command) << name;
                ++withKeys;
            }
        } else if (!action->property("userCommand").isValid()) {
            EXPECT_TRUE(shown.isEmpty()) << name; // plain items have no key
        }
    }
    // Keeps the loop from passing emptily: if no item showed a key, the checks on captions above
    // would never run.
    EXPECT_GT(withKeys, 80);
}

TEST_F(MainMenuTest, KeysFollowTheBindingsAndLinuxCaptions)
{
    start(rebound);
    EXPECT_EQ(key("Settings…"), u"Ctrl+,");
    EXPECT_EQ(key("Reload Settings"), u"Ctrl+Shift+,");
    EXPECT_EQ(key("Quit Vennadel"), u"Ctrl+Q");
    // "cmd" is shown as Ctrl, "option" and "super" as Alt: "cmd+shift+y" gives Ctrl+Shift+Y,
    // "super+h" gives Alt+H, and "cmd+option+u" gives Ctrl+Alt+U.
    EXPECT_EQ(key("New Window"), u"Ctrl+Shift+Y");
    EXPECT_EQ(key("New Folder…"), QString()); // unbound
    EXPECT_EQ(key("Copy"), QString()); // its only binding does not parse
    EXPECT_EQ(key("Copy to Other Panel"), u"F5");
    EXPECT_EQ(key("Invert Selection"), u"Ctrl+Alt+*");
    EXPECT_EQ(key("Focus Left"), u"Alt+H");
    EXPECT_EQ(key("New File Panel"), u"Alt+Return");
    EXPECT_EQ(key("Move Tile to Workspace 3"), u"Alt+Shift+3");
    EXPECT_EQ(key("Rename Workspace…"), QString());
    EXPECT_EQ(key("Hello"), u"Ctrl+Alt+U");
    // A user command whose key does not parse still gets its menu item, only without a key.
    EXPECT_EQ(key("Broken key"), QString());
    EXPECT_EQ(key("No key"), QString());
    EXPECT_EQ(key("About Vennadel"), QString());
}

TEST_F(MainMenuTest, TheBarIsRebuiltWholeWhenTheSettingsAreReloaded)
{
    start(rebound);
    // QPointer turns null when the old bar is deleted, so the comparison below cannot be fooled by
    // a new bar allocated at the same address.
    QPointer<QMenuBar> before = bar();
    put(QStringLiteral("config.json"), R"({"bindings": {"newWindow": ["cmd+shift+k"]}})");
    delegate.reloadConfiguration();
    ASSERT_TRUE(QTest::qWaitFor([] { return !SettingsWriter::instance()->isWriting(); }, 10000));
    EXPECT_NE(bar(), before.data());
    EXPECT_EQ(key("New Window"), u"Ctrl+Shift+K");
    EXPECT_EQ(key("New Folder…"), u"F7"); // the first of its two defaults
    // Without user commands the Commands menu holds only "Edit Commands…".
    for (QAction *top : bar()->actions()) {
        if (top->text() == u"Commands") {
            ASSERT_EQ(top->menu()->actions().size(), 1);
            EXPECT_EQ(top->menu()->actions().first()->text(), u"Edit Commands…");
        }
    }
}

TEST_F(MainMenuTest, ValidationChecksTheThemeAndDisablesWhatDoesNotExistYet)
{
    start(rebound);
    QAction *nord = item(QStringLiteral("Nord"));
    QAction *system = item(QStringLiteral("System Colors"));
    QAction *updates = item(QStringLiteral("Check for Updates…"));
    ASSERT_TRUE(nord && system && updates);
    // Check marks and enabled states are brought up to date when a menu is about to show, so the
    // signal is emitted by hand. A menu gets it once per item, which means that handling it
    // repeatedly must do no harm.
    for (const Item &entry : items())
        Q_EMIT entry.menu->aboutToShow();
    EXPECT_TRUE(nord->isChecked());
    EXPECT_FALSE(system->isChecked());
    EXPECT_FALSE(updates->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("Settings…"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("About Vennadel"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("New Window"))->isEnabled());
    EXPECT_FALSE(item(QStringLiteral("Open Folders with Vennadel"))->isEnabled()); // not installed

    put(QStringLiteral("config.json"), R"({"theme": "solarized"})");
    delegate.reloadConfiguration();
    ASSERT_TRUE(QTest::qWaitFor([] { return !SettingsWriter::instance()->isWriting(); }, 10000));
    for (const Item &entry : items())
        Q_EMIT entry.menu->aboutToShow();
    // Looked up again because the reload rebuilt the bar and `system` belongs to the old one. The
    // theme "solarized" ends up with System Colors checked.
    EXPECT_TRUE(item(QStringLiteral("System Colors"))->isChecked());
}

TEST_F(MainMenuTest, ItemsAddressedToTheApplicationWork)
{
    start(rebound);
    item(QStringLiteral("New Window"))->trigger();
    EXPECT_EQ(delegate.windowControllers().size(), 2);
    // The new window has a bar of its own.
    EXPECT_TRUE(qobject_cast<QMenuBar *>(delegate.windowControllers().last()->window()->menuWidget()));

    item(QStringLiteral("Nord"))->trigger(); // writes the theme it already has, and nothing else
    ASSERT_TRUE(QTest::qWaitFor([] { return !SettingsWriter::instance()->isWriting(); }, 10000));
    EXPECT_EQ(delegate.config().theme, u"nord");
    item(QStringLiteral("Dracula"))->trigger();
    // Written off the main thread, then applied.
    EXPECT_TRUE(QTest::qWaitFor([&] { return delegate.config().theme == u"dracula"; }, 10000));
    // Changing the theme must leave the rest of the file alone: all three user commands survive,
    // including the one with the broken key.
    EXPECT_EQ(delegate.config().userCommands.size(), 3);
}

} // namespace

namespace {

TEST_F(MainMenuTest, TheKeyOfAnApplicationCommandIsPerformedInAWorkspaceWindow)
{
    start(rebound);
    QMainWindow *window = delegate.windowControllers().first()->window();
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier); // the rebound "New Window"
    EXPECT_EQ(delegate.windowControllers().size(), 2);
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier); // no longer bound to anything of the application
    EXPECT_EQ(delegate.windowControllers().size(), 2);

    // Keys typed into another window (an alert, the About window) are that window's.
    QWidget other;
    other.show();
    QTest::keyClick(&other, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(delegate.windowControllers().size(), 2);
}

} // namespace

namespace {

TEST_F(MainMenuTest, TheWindowMenuListsTheOpenWindows)
{
    start(rebound);
    delegate.newWindow();
    QMenu *windows = nullptr;
    for (QAction *top : bar()->actions()) {
        if (top->text() == u"Window")
            windows = top->menu();
    }
    ASSERT_TRUE(windows);
    Q_EMIT windows->aboutToShow();
    Q_EMIT windows->aboutToShow(); // listed anew, never twice
    QList<QAction *> listed;
    for (QAction *action : windows->actions()) {
        // Separators can carry the windowItem property too, so they are left out of the count.
        if (action->property("windowItem").isValid() && !action->isSeparator())
            listed.append(action);
    }
    EXPECT_EQ(listed.size(), 2);
    // Of the two windows listed, exactly one has the check mark.
    EXPECT_EQ(std::count_if(listed.cbegin(), listed.cend(), [](QAction *a) { return a->isChecked(); }), 1);
}

} // namespace
