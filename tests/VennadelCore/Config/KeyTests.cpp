/*
 * Checks a single key without modifiers, which is a named kind, a function key from 1 to 20 or one
 * lower-case character. It can be read from a binding name, a typed character or a Qt key code,
 * and each of these readers returns an empty optional for input it doesn't accept. Binding names
 * have to read back to the same key; symbols and captions are only for showing, and can be
 * translated.
 */
#include "Base/CoreText.h"
#include "Config/Key.h"

#include "KeyPrinting.h"

#include "Support/TestTranslator.h"

#include <gtest/gtest.h>

namespace {

// The first loop counts from Left to Insert, so a named kind declared outside that range would go
// untested. Plus and minus are in the character list because their binding names are words.
QList<Key> everyKind()
{
    QList<Key> keys;
    for (int kind = Key::Left; kind <= Key::Insert; ++kind)
        keys << Key(Key::Kind(kind));
    for (int n = 1; n <= 20; ++n)
        keys << Key::function(n);
    for (const char *c : { "a", "z", "0", "9", ".", ",", "=", "[", "]", "*", "/", "+", "-", "\u00e9" })
        keys << Key::character(QString::fromUtf8(c));
    return keys;
}

} // namespace

TEST(Key, NamesEveryKeyTheWayItReadsIt)
{
    for (const Key &key : everyKind()) {
        const auto read = Key::fromBindingName(key.bindingName());
        ASSERT_TRUE(read) << qPrintable(key.bindingName());
        EXPECT_EQ(*read, key) << qPrintable(key.bindingName());
    }
    EXPECT_EQ(Key(Key::Delete).bindingName(), "backspace");
    EXPECT_EQ(Key(Key::ReturnKey).bindingName(), "return");
    EXPECT_EQ(Key::character("+").bindingName(), "plus");
    EXPECT_EQ(Key::character("-").bindingName(), "minus");
    EXPECT_EQ(Key::function(12).bindingName(), "f12");
}

// Each refused name is close to a good one: "f05" would be a second spelling of f5, "delete" is no
// name because that key is called "backspace", and "enter" is called "return".
TEST(Key, ReadsNamesInAnyCaseAndRefusesUnknownOnes)
{
    // An optional equals a Key only when it holds one, so these lines also check that the name was
    // read.
    EXPECT_EQ(Key::fromBindingName("PageUp"), Key(Key::PageUp));
    EXPECT_EQ(Key::fromBindingName("F5"), Key::function(5));
    EXPECT_EQ(Key::fromBindingName("N"), Key::character("n"));
    EXPECT_EQ(Key::fromBindingName("-"), Key::character("-"));
    for (const char *bad : { "", "f0", "f21", "f05", "f1x", "retrun", "ab", "delete", "enter" })
        EXPECT_FALSE(Key::fromBindingName(QString::fromUtf8(bad))) << bad;
}

TEST(Key, MakesACharacterKeyOnlyFromOneCharacter)
{
    EXPECT_EQ(Key::fromCharacter("A"), Key::character("a"));
    EXPECT_EQ(Key::fromCharacter("A")->text(), "a");
    // One grapheme made of two code points, and one outside the basic plane.
    EXPECT_TRUE(Key::fromCharacter(QString::fromUtf8("e\u0301")));
    // This character takes two UTF-16 units in a QString, so a check for length 1 would refuse it.
    EXPECT_TRUE(Key::fromCharacter(QString::fromUtf8("\U0001F600")));
    EXPECT_FALSE(Key::fromCharacter(""));
    EXPECT_FALSE(Key::fromCharacter("ab"));
    // Control characters are the texts of keys such as Delete and Escape, not characters of their own.
    for (const char *control : { "\x7f", "\x1b", "\x01", "\t", "\n" })
        EXPECT_FALSE(Key::fromCharacter(control)) << int(control[0]);
    // Reading by name must not let in a control character that fromCharacter refuses.
    EXPECT_FALSE(Key::fromBindingName("\x7f"));
}

TEST(Key, ShowsMenuSymbolsAndLinuxCaptions)
{
    struct Case
    {
        Key key;
        const char *symbol;
        const char *caption;
    } cases[] = {
        { Key::character("n"), "N", "N" },      { Key::character(","), ",", "," },
        { Key::function(5), "F5", "F5" },       { Key(Key::Left), "\u2190", "Left" },
        { Key(Key::Right), "\u2192", "Right" }, { Key(Key::Up), "\u2191", "Up" },
        { Key(Key::Down), "\u2193", "Down" },   { Key(Key::ReturnKey), "\u21A9", "Return" },
        { Key(Key::Tab), "\u21E5", "Tab" },     { Key(Key::Space), "Space", "Space" },
        { Key(Key::Escape), "\u238B", "Esc" },  { Key(Key::Delete), "\u232B", "Backspace" },
        { Key(Key::Home), "\u2196", "Home" },   { Key(Key::End), "\u2198", "End" },
        { Key(Key::PageUp), "\u21DE", "PgUp" }, { Key(Key::PageDown), "\u21DF", "PgDown" },
        { Key(Key::Insert), "Insert", "Ins" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.key.symbol(), QString::fromUtf8(c.symbol)) << c.caption;
        EXPECT_EQ(c.key.caption(), QString::fromUtf8(c.caption));
    }

    {
        // Lives only in this block, so the German word is there for just these two checks. Space
        // has a word instead of a sign as its symbol, so both texts are translated.
        const TestTranslator german({ { "Space", "Leertaste" } });
        EXPECT_EQ(Key(Key::Space).symbol(), "Leertaste");
        EXPECT_EQ(Key(Key::Space).caption(), "Leertaste");
    }
}

// A letter gives nothing here, as its key code alone doesn't say what it types; KeyStroke::fromQt
// gets it from the text. Key::Delete is the Backspace key, so Qt's Key_Delete has no counterpart.
TEST(Key, TakesNamedKeysFromQtKeyCodes)
{
    EXPECT_EQ(Key::fromQtKey(Qt::Key_Return), Key(Key::ReturnKey));
    EXPECT_EQ(Key::fromQtKey(Qt::Key_Enter), Key(Key::ReturnKey));
    EXPECT_EQ(Key::fromQtKey(Qt::Key_Backtab), Key(Key::Tab));
    EXPECT_EQ(Key::fromQtKey(Qt::Key_Backspace), Key(Key::Delete));
    EXPECT_EQ(Key::fromQtKey(Qt::Key_PageDown), Key(Key::PageDown));
    EXPECT_EQ(Key::fromQtKey(Qt::Key_F1), Key::function(1));
    EXPECT_EQ(Key::fromQtKey(Qt::Key_F20), Key::function(20));
    EXPECT_FALSE(Key::fromQtKey(Qt::Key_F21));
    EXPECT_FALSE(Key::fromQtKey(Qt::Key_A));
    EXPECT_FALSE(Key::fromQtKey(Qt::Key_Delete));
}
