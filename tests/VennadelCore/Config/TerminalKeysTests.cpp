#include "Config/KeyBindings.h"
#include "Config/TerminalKeys.h"

#include "KeyPrinting.h"

#include <gtest/gtest.h>

namespace {

std::optional<KeyStroke> stroke(const char *text)
{
    if (!*text)
        return std::nullopt;
    return *KeyStroke::parse(QString::fromUtf8(text), Modifiers::Option);
}

} // namespace

TEST(TerminalKeys, CtrlIsTheProgramsAndTheWindowsCtrlBindingsAreReachedWithCtrlShift)
{
    const KeyBindings keys;
    const struct
    {
        const char *pressed;
        const char *binding; // empty: none, the key is the program's
    } cases[] = {
        {"cmd+f", ""},
        {"cmd+l", ""},
        {"cmd+q", ""},
        {"cmd+h", ""},
        {"cmd+option+h", ""},
        {"cmd+shift+f", "cmd+f"},
        {"cmd+shift+q", "cmd+q"},
        {"cmd+shift+j", "cmd+j"},
        {"cmd+option+shift+h", "cmd+option+h"},
        {"ctrl+cmd+shift+f", "ctrl+cmd+f"},
        // Bindings that name Shift keep their keys; a panel command's key does not count from a terminal.
        {"cmd+shift+p", "cmd+shift+p"},
        {"cmd+shift+g", "cmd+shift+g"},
        {"cmd+shift+,", "cmd+shift+,"},
        {"cmd+shift+n", "cmd+n"},
        // Keys without Ctrl are what they are.
        {"option+t", "option+t"},
        {"option+shift+left", "option+shift+left"},
        {"ctrl+q", "ctrl+q"},
        {"f5", "f5"},
        {"shift+f2", "shift+f2"},
    };
    for (const auto &test : cases)
        EXPECT_EQ(TerminalKeys::binding(*stroke(test.pressed), keys.keymap(), keys.commandKeymap()), stroke(test.binding))
            << test.pressed;
}

TEST(TerminalKeys, TheKeyShownForABindingIsTheOneThatReachesItFromATerminal)
{
    const KeyBindings keys;
    const struct
    {
        const char *bound;
        const char *key; // empty: not reachable from a terminal
    } cases[] = {
        {"cmd+q", "cmd+shift+q"}, // quit
        {"cmd+n", "cmd+shift+n"}, // new window: New Folder's cmd+shift+n is a panel's
        {"cmd+f", "cmd+shift+f"}, // find files
        {"cmd+z", "cmd+shift+z"}, // undo, the window's
        {"cmd+shift+p", "cmd+shift+p"}, // the palette
        {"ctrl+cmd+s", "ctrl+shift+cmd+s"}, // sync the terminal
        {"option+t", "option+t"}, // a new terminal
        {"cmd+,", ""}, // settings: cmd+shift+, reloads them
        {"cmd+shift+n", ""}, // a new folder, a panel's command
        {"f5", ""}, // copy to the other panel
        {"cmd+e", ""}, // bound to nothing
    };
    for (const auto &test : cases)
        EXPECT_EQ(TerminalKeys::key(*stroke(test.bound), keys.keymap(), keys.commandKeymap()), stroke(test.key))
            << test.bound;
}
