/*
 * Checks how Qt key events become the strokes that bindings are written in, and how a command is
 * looked up from an event. Expected strokes are parsed from binding text and compared with the
 * result for hand-made events, so no window is needed. An event can give two strokes, the
 * unshifted key first and the shifted character second, and the lookup takes the first one that is
 * bound. The last tests cover the helpers that turn a key symbol into text and undo Shift by the
 * US layout.
 */
#include "Config/VennadelConfig.h"
#include "Support/KeyEventBridge.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// The parse result is dereferenced unchecked, so the text passed in has to be a valid binding.
KeyStroke stroke(const char *binding)
{
    return *KeyStroke::parse(QString::fromUtf8(binding), Modifiers(Modifiers::Option));
}

struct BridgeCase
{
    // Also becomes the suffix of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char *name;
    QEvent::Type type;
    int key;
    // Bindings use other names for these flags: Control is written cmd, Alt is option and Meta is
    // ctrl.
    Qt::KeyboardModifiers modifiers;
    // What the key press typed. With Control held it can be a control character, such as \x01 for
    // Ctrl+Shift+A, and the stroke still has to name the letter.
    const char *text;
    const char *expected; // binding text, or nullptr for no stroke
};

// GoogleTest finds this function by the argument's namespace and prints the row's name in messages
// instead of the bytes of the struct.
void PrintTo(const BridgeCase &c, std::ostream *os)
{
    *os << c.name;
}

class KeyEventBridgeTable : public testing::TestWithParam<BridgeCase>
{
};

TEST_P(KeyEventBridgeTable, EventGivesTheStrokeOfItsUnshiftedKey)
{
    const BridgeCase &c = GetParam();
    const QKeyEvent event(c.type, c.key, c.modifiers, QString::fromUtf8(c.text));
    const std::optional<KeyStroke> result = KeyEventBridge::keyStroke(event);
    if (!c.expected) {
        // The message is evaluated only if the expectation fails, that is when a stroke exists, so
        // reading through the optional is valid there.
        EXPECT_FALSE(result) << result->bindingName().toStdString();
        return;
    }
    ASSERT_TRUE(result);
    // Both sides go through bindingName, so the spelling used in the table does not matter and a
    // failure prints readable bindings.
    EXPECT_EQ(result->bindingName(), stroke(c.expected).bindingName());
}

// The rows cover named keys, characters whose Shift has to be undone, and events that give no
// stroke. Shift+1 arrives as Key_Exclam with the text "!" and has to come out as shift+1, while
// the keypad's star arrives without Shift and stays "*". A letter outside ASCII carries its code
// point as the key, as 0x0436 does for ж. A release, a modifier alone and a text of two characters
// give nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyEventBridgeTable,
    testing::Values(
        BridgeCase { "Return", QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", "return" },
        BridgeCase { "KeypadEnter", QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier, "\r",
                     "cmd+return" },
        BridgeCase { "Backtab", QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier, "", "shift+tab" },
        BridgeCase { "Backspace", QEvent::KeyPress, Qt::Key_Backspace, Qt::ControlModifier, "", "cmd+backspace" },
        BridgeCase { "F1", QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, "", "f1" },
        BridgeCase { "ShiftF12", QEvent::KeyPress, Qt::Key_F12, Qt::ShiftModifier, "", "shift+f12" },
        BridgeCase { "ShiftOne", QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, "!", "shift+1" },
        BridgeCase { "CtrlShiftA", QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, "\x01",
                     "cmd+shift+a" },
        BridgeCase { "AltShiftEquals", QEvent::KeyPress, Qt::Key_Plus, Qt::AltModifier | Qt::ShiftModifier, "+",
                     "option+shift+=" },
        BridgeCase { "PlainMinus", QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, "-", "minus" },
        BridgeCase { "MetaA", QEvent::KeyPress, Qt::Key_A, Qt::MetaModifier, "a", "ctrl+a" },
        BridgeCase { "CtrlBracket", QEvent::KeyPress, Qt::Key_BracketLeft, Qt::ControlModifier, "\x1b", "cmd+[" },
        BridgeCase { "KeypadStar", QEvent::KeyPress, Qt::Key_Asterisk, Qt::KeypadModifier, "*", "*" },
        BridgeCase { "KeypadOne", QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier, "1", "1" },
        BridgeCase { "NonAsciiLetter", QEvent::KeyPress, 0x0436, Qt::NoModifier, "ж", "ж" },
        BridgeCase { "Release", QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", nullptr },
        BridgeCase { "BareShift", QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, "", nullptr },
        BridgeCase { "ForwardDelete", QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, "\x7f", nullptr },
        BridgeCase { "ComposedText", QEvent::KeyPress, 0, Qt::NoModifier, "ab", nullptr }),
    [](const testing::TestParamInfo<BridgeCase> &info) { return std::string(info.param.name); });

TEST(KeyEventBridge, AShiftedCharacterBindingIsReachedFromTheMainKeyboardAndTheKeypad)
{
    const VennadelConfig config;
    const QHash<KeyStroke, Command> commands = config.commandKeymap();
    // The lookups below mean something only while the default configuration binds this stroke, so
    // the test stops here if it does not.
    ASSERT_EQ(commands.value(stroke("cmd+option+*")), Command::InvertMarks);

    // Ctrl+Alt+Shift+8 on the main keyboard: the unshifted stroke first, then the shifted character.
    const QKeyEvent main(QEvent::KeyPress, Qt::Key_Asterisk, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier,
                         QStringLiteral("*"));
    const QList<KeyStroke> mainStrokes = KeyEventBridge::keyStrokes(main);
    ASSERT_EQ(mainStrokes.size(), 2);
    EXPECT_EQ(mainStrokes[0], stroke("cmd+option+shift+8"));
    EXPECT_EQ(mainStrokes[1], stroke("cmd+option+*"));
    EXPECT_EQ(KeyEventBridge::find(commands, main), Command::InvertMarks);

    // The keypad types the star without Shift, so there is nothing to undo: the event gives one
    // stroke, equal to the second one from the main keyboard.
    const QKeyEvent keypad(QEvent::KeyPress, Qt::Key_Asterisk,
                           Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier, QStringLiteral("*"));
    EXPECT_EQ(KeyEventBridge::keyStrokes(keypad), QList<KeyStroke> { stroke("cmd+option+*") });
    EXPECT_EQ(KeyEventBridge::find(commands, keypad), Command::InvertMarks);
}

TEST(KeyEventBridge, AnUnshiftedBindingWinsOverTheShiftedCharacter)
{
    // "super+shift+1" moves the tile to workspace 1; Shift+1 must never fall through to a binding of "!".
    QHash<KeyStroke, int> map { { stroke("option+shift+1"), 1 }, { stroke("option+!"), 2 } };
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_Exclam, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("!"));
    // Both strokes of the event are bound, so their order decides: option+shift+1 is tried first
    // and gives 1. Once that binding is removed, the search goes on to option+! and gives 2.
    EXPECT_EQ(KeyEventBridge::find(map, event), 1);
    map.remove(stroke("option+shift+1"));
    EXPECT_EQ(KeyEventBridge::find(map, event), 2);
}

TEST(KeyEventBridge, ShiftedLettersAndPlainKeysHaveOneStroke)
{
    // A second stroke made from the character, as for "!", would leave Shift out and could let
    // Ctrl+Shift+A reach a binding of cmd+a.
    const QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("A"));
    EXPECT_EQ(KeyEventBridge::keyStrokes(letter).size(), 1);
    const QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(KeyEventBridge::keyStrokes(arrow), QList<KeyStroke> { stroke("shift+left") });
    const QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_TRUE(KeyEventBridge::keyStrokes(release).isEmpty());
}

TEST(KeyEventBridge, KeySymbolsBecomeTheirCharacters)
{
    // Symbols in the Latin-1 range equal their character code, and Unicode symbols add 0x1000000
    // to the code point: 0x1000436 less that is 0x436, ж. Keypad symbols have codes of their own
    // and give the character on the key.
    EXPECT_EQ(KeyEventBridge::keysymText(0x61), u"a");
    EXPECT_EQ(KeyEventBridge::keysymText(0xe4), u"ä");
    EXPECT_EQ(KeyEventBridge::keysymText(0x1000436), u"ж");
    EXPECT_EQ(KeyEventBridge::keysymText(0xffaa), u"*");
    EXPECT_EQ(KeyEventBridge::keysymText(0xffb7), u"7");
    EXPECT_EQ(KeyEventBridge::keysymText(0xff0d), QString()); // Return: a named key
    EXPECT_EQ(KeyEventBridge::keysymText(0), QString());
}

TEST(KeyEventBridge, TheUsFallbackUnshiftsOnlyWithShift)
{
    // The second argument says whether Shift is held. With it the star goes back to the 8 it
    // shares a key with on a US keyboard; without it the star stays, as on the keypad. Keys that
    // type no character, such as Left, give an empty string.
    EXPECT_EQ(KeyEventBridge::usUnshifted(Qt::Key_Asterisk, true), u"8");
    EXPECT_EQ(KeyEventBridge::usUnshifted(Qt::Key_Asterisk, false), u"*");
    EXPECT_EQ(KeyEventBridge::usUnshifted(Qt::Key_QuoteDbl, true), u"'");
    EXPECT_EQ(KeyEventBridge::usUnshifted(Qt::Key_Bar, true), u"\\");
    EXPECT_EQ(KeyEventBridge::usUnshifted(Qt::Key_Z, false), u"z");
    EXPECT_EQ(KeyEventBridge::usUnshifted(Qt::Key_Left, true), QString());
}

} // namespace
