/*
 * Checks how KeyBindings turns key texts into strokes. It starts from the defaults of the window
 * actions and commands, replaces those the user overrides, resolves "super" to real modifiers, and
 * fills one map for actions and one for commands. Names that share a stroke appear in conflicts(),
 * and readable lines about them and about unusable input in problems(). Most tests build an object
 * with a few overrides and ask for the same stroke from several sides: by name, through the maps
 * and through isBound().
 */
#include "Config/KeyBindings.h"

#include <QSet>

#include "KeyPrinting.h"

#include <gtest/gtest.h>

namespace {

// Actions and commands in one list, because overrides and conflicts address both by raw name
// alone.
QStringList allNames()
{
    QStringList names;
    for (TileAction action : TileAction::allCases())
        names << action.rawValue();
    for (Command command : Command::allCases())
        names << command.rawValue();
    return names;
}

// Gathers the raw texts with "super" still unresolved. A name with two keys adds two entries and
// one without a key adds none.
QStringList allDefaultTexts()
{
    QStringList texts;
    for (TileAction action : TileAction::allCases())
        texts << action.defaultBindings();
    for (Command command : Command::allCases())
        texts << command.defaultBindings();
    return texts;
}

// Dereferences the parse result without a check, so it is meant for texts known to be valid.
// "super" stands for option unless told otherwise, as it does in KeyBindings.
KeyStroke stroke(const char *text, Modifiers superModifiers = Modifiers::Option)
{
    return *KeyStroke::parse(QString::fromUtf8(text), superModifiers);
}

QSet<QString> asSet(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

} // namespace

TEST(KeyBindings, ActionAndCommandNamesAreDistinct)
{
    const QStringList names = allNames();
    // A name used by both an action and a command would make an override such as "copy" ambiguous;
    // the set would then be smaller than the list.
    EXPECT_EQ(asSet(names).size(), names.size());
}

TEST(KeyBindings, DefaultsHaveNoConflictsOrProblemsWithSuperAsOption)
{
    // Built without arguments and with "option" spelled out, the object must come out the same.
    for (const KeyBindings &keys : { KeyBindings(), KeyBindings({}, QStringLiteral("option")) }) {
        EXPECT_EQ(keys.superModifiers(), Modifiers(Modifiers::Option));
        EXPECT_TRUE(keys.conflicts().isEmpty()) << keys.problems().join('\n').toStdString();
        // One map entry per stroke means that two defaults on the same key would also lower the
        // counts below.
        EXPECT_TRUE(keys.problems().isEmpty()) << keys.problems().join('\n').toStdString();
        // Every action with a default and every command with a default is reachable through its map.
        EXPECT_EQ(keys.keymap().size(), 43); // 42 actions with one key, focusAddress with two
        EXPECT_EQ(keys.commandKeymap().size(), 66 + 5); // 66 commands, five of them with a second key
        EXPECT_EQ(keys.keymap().value(stroke("option+return")), TileAction::NewPanel);
        EXPECT_EQ(keys.commandKeymap().value(stroke("f5")), Command::CopyToOtherPanel);
        EXPECT_EQ(keys.commandKeymap().value(stroke("cmd+shift+n")), Command::NewFolder);
    }
}

TEST(KeyBindings, EveryDefaultTextParsesAndPrintsBackAsTheSameStroke)
{
    const QStringList texts = allDefaultTexts();
    // 45 actions, of which 3 have no key, give 42 texts, plus one for the second key of
    // focusAddress; 66 commands and their 5 second keys bring the total to 114.
    EXPECT_EQ(texts.size(), 45 - 3 + 1 + 66 + 5);
    for (const QString &text : texts) {
        // Two meanings of super, one of a single modifier and one of two, so that its expansion to
        // several words is covered as well.
        for (Modifiers superModifiers : { Modifiers(Modifiers::Option), Modifiers::Option | Modifiers::Command }) {
            const auto parsed = KeyStroke::parse(text, superModifiers);
            ASSERT_TRUE(parsed) << text.toStdString();
            const QString printed = parsed->bindingName();
            // The printed text holds the same words, "super" written out as the modifiers it stands for…
            QStringList words = text.split('+');
            const QString key = words.takeLast();
            // For "super+2" with option and command as super, the words {super} become the names
            // of those two modifiers. The key was taken off before, since it is compared on its
            // own.
            if (words.removeAll(QStringLiteral("super")) > 0)
                words << superModifiers.names();
            QStringList printedWords = printed.split('+');
            const QString printedKey = printedWords.takeLast();
            EXPECT_EQ(printedKey, key) << text.toStdString();
            // Compared as sets because bindingName() may put the modifiers in another order than
            // the text does.
            EXPECT_EQ(asSet(printedWords), asSet(words)) << text.toStdString();
            // …reads back to the same stroke whatever super stands for, and prints as itself.
            for (Modifiers other : { Modifiers(Modifiers::Command), Modifiers(Modifiers::Shift) }) {
                // Parsed with a super that differs from the one used before. If "super" were left
                // in the printed text, the stroke would change with it.
                const auto again = KeyStroke::parse(printed, other);
                ASSERT_TRUE(again) << printed.toStdString();
                EXPECT_EQ(*again, *parsed) << text.toStdString();
                EXPECT_EQ(again->bindingName(), printed);
            }
        }
    }
}

TEST(KeyBindings, AnOverrideReplacesTheDefaultsAndAnEmptyListUnbinds)
{
    // One override with two keys and one with an empty list, which is a deliberate "no key" and
    // not the same as leaving the name out.
    const KeyBindings keys({ { "newPanel", { "cmd+shift+return", "super+n" } }, { "copyToOtherPanel", {} } },
                           Modifiers(Modifiers::Option));
    EXPECT_TRUE(keys.problems().isEmpty()) << keys.problems().join('\n').toStdString();
    // bindings() returns the texts as written, with "super" unresolved, while the strokes below
    // have it resolved to option.
    EXPECT_EQ(keys.bindings(TileAction::NewPanel), QStringList({ "cmd+shift+return", "super+n" }));
    EXPECT_EQ(keys.bindings(QStringLiteral("newPanel")), QStringList({ "cmd+shift+return", "super+n" }));
    EXPECT_EQ(keys.keyStroke(TileAction::NewPanel), stroke("cmd+shift+return"));
    EXPECT_EQ(keys.keymap().value(stroke("cmd+shift+return")), TileAction::NewPanel);
    EXPECT_EQ(keys.keymap().value(stroke("option+n")), TileAction::NewPanel);
    // An override replaces the default list and is not added to it, so the old key is free again.
    EXPECT_FALSE(keys.keymap().contains(stroke("option+return")));
    EXPECT_FALSE(keys.isBound(stroke("option+return")));

    EXPECT_EQ(keys.bindings(Command::CopyToOtherPanel), QStringList());
    EXPECT_FALSE(keys.keyStroke(Command::CopyToOtherPanel));
    EXPECT_FALSE(keys.commandKeymap().contains(stroke("f5")));
    EXPECT_FALSE(keys.isBound(stroke("f5")));

    // Untouched names keep their defaults.
    EXPECT_EQ(keys.bindings(Command::MoveToOtherPanel), QStringList({ "f6" }));
    EXPECT_TRUE(keys.isBound(stroke("f6")));
    // An unknown name gives no list at all, unlike the unbound command above, whose list exists
    // and is empty.
    EXPECT_FALSE(keys.bindings(QStringLiteral("noSuchName")));
}

TEST(KeyBindings, ReportsAConflictingOverrideBothWays)
{
    // Two window actions on one stroke: the first in declaration order keeps it.
    const KeyBindings actions({ { "findFiles", { "super+f" } } }, Modifiers(Modifiers::Option));
    // Each name maps to the others on its stroke, so a conflict between two names fills two
    // entries.
    EXPECT_EQ(actions.conflicts().value("findFiles"), QStringList({ "toggleFullscreen" }));
    EXPECT_EQ(actions.conflicts().value("toggleFullscreen"), QStringList({ "findFiles" }));
    EXPECT_EQ(actions.conflicts().size(), 2);
    EXPECT_EQ(actions.keymap().value(stroke("option+f")), TileAction::ToggleFullscreen);
    // Problems are counted per stroke, not per name: two entries in conflicts() but one line.
    ASSERT_EQ(actions.problems().size(), 1);
    EXPECT_EQ(actions.problems().first(),
              QStringLiteral("Alt+F is bound to more than one action (\u201ctoggleFullscreen\u201d, "
                             "\u201cfindFiles\u201d); only \u201ctoggleFullscreen\u201d gets it."));
    // The name still reports its own binding.
    EXPECT_EQ(actions.keyStroke(TileAction::FindFiles), stroke("option+f"));

    // A command on a window action's stroke, and a third name on the same stroke.
    const KeyBindings mixed({ { "refresh", { "super+w" } }, { "copy", { "super+w", "cmd+c" } } },
                            Modifiers(Modifiers::Option));
    EXPECT_EQ(asSet(mixed.conflicts().value("closeTile")), asSet({ "refresh", "copy" }));
    EXPECT_EQ(asSet(mixed.conflicts().value("refresh")), asSet({ "closeTile", "copy" }));
    EXPECT_EQ(asSet(mixed.conflicts().value("copy")), asSet({ "closeTile", "refresh" }));
    // Actions and commands have separate maps, so option+w stands in both. Within the command map
    // Refresh wins over Copy, just as the earlier action wins above.
    EXPECT_EQ(mixed.keymap().value(stroke("option+w")), TileAction::CloseTile);
    EXPECT_EQ(mixed.commandKeymap().value(stroke("option+w")), Command::Refresh);
    // Losing one stroke does not cost a name its others: copy still has cmd+c.
    EXPECT_EQ(mixed.commandKeymap().value(stroke("cmd+c")), Command::Copy);
    // Three names on option+w still make one line.
    EXPECT_EQ(mixed.problems().size(), 1);
}

TEST(KeyBindings, SuperAsCommandCollidesWithTheCommandKeys)
{
    // With super as command, "super+1" becomes cmd+1, which is the default of viewThumbnails. In
    // the same way super+up meets the cmd+up of goToParent and super+down the cmd+down of open.
    const KeyBindings keys({}, QStringLiteral("cmd"));
    EXPECT_EQ(keys.superModifiers(), Modifiers(Modifiers::Command));
    const QHash<QString, QStringList> &conflicts = keys.conflicts();
    EXPECT_EQ(conflicts.value("workspace1"), QStringList({ "viewThumbnails" }));
    EXPECT_EQ(conflicts.value("workspace2"), QStringList({ "viewDetailed" }));
    EXPECT_EQ(conflicts.value("workspace3"), QStringList({ "viewBrief" }));
    EXPECT_EQ(conflicts.value("toggleFullscreen"), QStringList({ "findFiles" }));
    EXPECT_EQ(conflicts.value("toggleSplit"), QStringList({ "jumpToFolder" }));
    EXPECT_EQ(conflicts.value("focusUp"), QStringList({ "goToParent" }));
    EXPECT_EQ(conflicts.value("focusDown"), QStringList({ "open" }));
    EXPECT_EQ(conflicts.value("goToParent"), QStringList({ "focusUp" }));
    // Seven strokes are shared: three workspaces, toggleFullscreen, toggleSplit, focusUp and
    // focusDown. The goToParent entry is the other side of focusUp and adds none.
    EXPECT_EQ(keys.problems().size(), 7 + 0) << keys.problems().join('\n').toStdString();
}

TEST(KeyBindings, CountsAStrokeNamedTwiceInOneListOnce)
{
    // The three texts resolve to option+return, as case and spaces around "+" do not matter. An
    // action must not be reported as being in conflict with itself.
    const KeyBindings keys({ { "newPanel", { "super+return", "option+return", "OPTION + Return" } } },
                           Modifiers(Modifiers::Option));
    EXPECT_TRUE(keys.conflicts().isEmpty());
    EXPECT_TRUE(keys.problems().isEmpty());
    EXPECT_EQ(keys.keyStrokes(TileAction::NewPanel), QList<KeyStroke>({ stroke("option+return") }));
}

TEST(KeyBindings, ReportsWhatItCouldNotUseAndGoesOn)
{
    // Four faults at once: a misspelt key beside a good one, an unknown name, an empty key text
    // and a super that is no modifier. None of them stops the rest from being read.
    const KeyBindings keys(
        { { "newTerminal", { "super+retrun", "super+t" } }, { "fooBar", { "f9" } }, { "quit", { "" } } },
        QStringLiteral("hyper"));
    EXPECT_EQ(keys.superModifiers(), Modifiers(Modifiers::Option));
    // The order is checked too: first the super key, then unknown names, then the key texts that
    // could not be read.
    EXPECT_EQ(keys.problems(),
              QStringList({
                  "The super key \u201chyper\u201d isn't made of cmd, option, ctrl and shift; option (Alt) is used "
                  "instead.",
                  "\u201cfooBar\u201d in \u201cbindings\u201d is neither a window action nor a panel command.",
                  "The key \u201csuper+retrun\u201d of \u201cnewTerminal\u201d was ignored: \u201cretrun\u201d isn't "
                  "a key.",
                  "The key \u201c\u201d of \u201cquit\u201d was ignored: the text is empty.",
              }));
    // The first text that parses counts.
    EXPECT_EQ(keys.keyStroke(TileAction::NewTerminal), stroke("option+t"));
    EXPECT_EQ(keys.keymap().value(stroke("option+t")), TileAction::NewTerminal);
    // An override without a usable key leaves the command unbound; its default does not come back.
    EXPECT_FALSE(keys.keyStroke(Command::Quit));
    EXPECT_FALSE(keys.isBound(stroke("f9")));
    EXPECT_TRUE(keys.conflicts().isEmpty());
}

TEST(KeyBindings, ReadsSuperWithTheGivenModifiers)
{
    // Option and command together is one of the settings' choices; it leaves the defaults free of conflicts.
    const KeyBindings keys({}, QStringLiteral("option + cmd"));
    EXPECT_TRUE(keys.problems().isEmpty()) << keys.problems().join('\n').toStdString();
    EXPECT_EQ(keys.keymap().value(stroke("option+cmd+return")), TileAction::NewPanel);
    // The caption shows the command modifier as Ctrl and option as Alt, so super+4 reads
    // "Ctrl+Alt+4" here.
    EXPECT_EQ(keys.keyStroke(TileAction::Workspace4)->caption(), "Ctrl+Alt+4");
    // A super that holds shift makes the moves collide with the focus actions.
    const KeyBindings shifted({}, QStringLiteral("ctrl+shift"));
    // Shift is already part of super, so adding it changes nothing, and moving left lands on the
    // same ctrl+shift+left as focusing left. resizeLeft ends up there too.
    EXPECT_EQ(shifted.conflicts().value("focusLeft"), QStringList({ "moveLeft", "resizeLeft" }));
    EXPECT_EQ(shifted.keymap().value(stroke("ctrl+shift+left")), TileAction::FocusLeft);
}

TEST(KeyBindings, GivesTheDefaultsOfARawName)
{
    EXPECT_EQ(KeyBindings::defaultBindings("newFolder"), QStringList({ "f7", "cmd+shift+n" }));
    EXPECT_EQ(KeyBindings::defaultBindings("workspace2"), QStringList({ "super+2" }));
    // "checksums" is known but has no default, so its list is empty; "fooBar" below is unknown and
    // gives no list.
    EXPECT_EQ(KeyBindings::defaultBindings("checksums"), QStringList());
    EXPECT_FALSE(KeyBindings::defaultBindings("fooBar"));
}
