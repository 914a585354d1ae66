/*
 * Checks that a key stroke, a set of modifiers plus one key, keeps its meaning between the text a
 * user writes in a binding, the value used for lookup and a Qt key press. Parsing takes the
 * modifiers that "super" stands for as a second argument, so one text can give different strokes;
 * printing goes the other way and has one spelling per stroke. The tests rest on equality between
 * strokes, and the printing helpers make a failed comparison readable. Where the rules have many
 * cases, they sit in a table run by one loop, so a new rule is usually one more row.
 */
#include "Config/KeyStroke.h"

#include "KeyPrinting.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

constexpr Modifiers::Flag cmd = Modifiers::Command;
constexpr Modifiers::Flag option = Modifiers::Option;
constexpr Modifiers::Flag ctrl = Modifiers::Control;
constexpr Modifiers::Flag shift = Modifiers::Shift;

} // namespace

// The last part of a text is the key, the parts before it are modifiers, in any letter case and
// with blanks around them. The plus key is the hard case, as its sign is also the separator:
// "cmd++", "cmd+" and "cmd + +" all give cmd with plus, and a lone "+" gives plus with no
// modifier. "super" adds its modifiers to the set, so with option "super+shift+left" becomes
// option | shift, and naming it twice changes nothing.
TEST(KeyStroke, ParsesBindingTexts)
{
    struct Case
    {
        const char *text;
        // What "super" stands for in this row. Rows that don't write "super" still pass a value,
        // which must not leak into their result: "F5" with option has no modifiers.
        Modifiers superModifiers;
        // Raw value 7 in the fourth row is Command 1 + Option 2 + Control 4.
        KeyStroke expected;
    } cases[] = {
        { "super+shift+left", option, { option | shift, Key(Key::Left) } },
        { "SUPER+Return", option | cmd, { option | cmd, Key(Key::ReturnKey) } },
        { "super+ctrl+down", cmd, { cmd | ctrl, Key(Key::Down) } },
        { "ctrl+option+cmd+1", option, { Modifiers::fromRawValue(7), Key::character("1") } },
        { " cmd + shift + . ", option, { cmd | shift, Key::character(".") } },
        { "cmd+C", option, { cmd, Key::character("c") } },
        { "F5", option, { Modifiers(), Key::function(5) } },
        { "backspace", option, { Modifiers(), Key(Key::Delete) } },
        { "cmd+option+minus", option, { cmd | option, Key::character("-") } },
        { "cmd+-", option, { cmd, Key::character("-") } },
        { "cmd+plus", option, { cmd, Key::character("+") } },
        { "cmd++", option, { cmd, Key::character("+") } },
        { "cmd+", option, { cmd, Key::character("+") } },
        { "cmd + +", option, { cmd, Key::character("+") } },
        { "+", option, { Modifiers(), Key::character("+") } },
        { "cmd+option+*", option, { cmd | option, Key::character("*") } },
        { "super+super+t", option, { option, Key::character("t") } },
    };
    for (const Case &c : cases) {
        const auto stroke = KeyStroke::parse(QString::fromUtf8(c.text), c.superModifiers);
        // The loop body reads *stroke next, so a failed parse has to end the test here. The
        // streamed message is evaluated only on failure, so error() isn't asked of a good result.
        ASSERT_TRUE(stroke) << c.text << ": " << stroke.error().text().toStdString();
        EXPECT_EQ(*stroke, c.expected) << c.text;
    }
}

// The kind follows from the place of the bad part. "super" and "shift" by themselves stand where
// the key belongs, so they are unknown keys, not modifiers. In "cmd+++" the last plus is the key,
// which leaves an empty modifier name before it.
TEST(KeyStroke, SaysWhyATextDoesNotParse)
{
    using Kind = KeyStroke::ParseError::Kind;
    struct Case
    {
        const char *text;
        Kind kind;
        // The piece the error has to blame. It is empty for a blank text and also where a modifier
        // has no name, as between the two pluses of "cmd++a".
        const char *part;
    } cases[] = {
        { "", Kind::Empty, "" },
        { "   ", Kind::Empty, "" },
        { "hyper+a", Kind::UnknownModifier, "hyper" },
        { "alt+a", Kind::UnknownModifier, "alt" },
        { "cmd++a", Kind::UnknownModifier, "" },
        { "++", Kind::UnknownModifier, "" },
        { "cmd+++", Kind::UnknownModifier, "" },
        { "+a", Kind::UnknownModifier, "" },
        { "cmd+retrun", Kind::UnknownKey, "retrun" },
        { "cmd+f21", Kind::UnknownKey, "f21" },
        { "super", Kind::UnknownKey, "super" },
        { "shift", Kind::UnknownKey, "shift" },
        { "cmd+ab", Kind::UnknownKey, "ab" },
    };
    for (const Case &c : cases) {
        const auto parsed = KeyStroke::parse(QString::fromUtf8(c.text), option);
        ASSERT_FALSE(parsed) << c.text;
        // The text names the kind and the part: each pair has its own.
        const KeyStroke::ParseError expected { c.kind, QString::fromUtf8(c.part) };
        EXPECT_EQ(parsed.error().text(), expected.description()) << c.text;
        EXPECT_EQ(parsed.error().code(), Error::Unreadable) << c.text;
        EXPECT_FALSE(parsed.error().text().isEmpty());
    }
    // One message is pinned word for word, because the table takes its expected texts from
    // description() itself and would accept any wording.
    EXPECT_EQ(KeyStroke::parse("hyper+a", option).error().text(), QStringLiteral("\u201chyper\u201d isn't a modifier"));
    // The part is "x" for each kind, so the set reaches three entries only if the kind alone
    // changes the wording.
    QSet<QString> descriptions;
    for (Kind kind : { Kind::Empty, Kind::UnknownModifier, Kind::UnknownKey })
        descriptions.insert(KeyStroke::ParseError { kind, QStringLiteral("x") }.description());
    EXPECT_EQ(descriptions.size(), 3) << "every kind says something of its own";
}

// Modifiers are printed in the order ctrl, option, shift, cmd, whatever order they were joined in.
// Plus and minus come out as words, though the parser takes the bare signs as well.
TEST(KeyStroke, PrintsCanonicalTextsThatReadBackToTheSameStroke)
{
    EXPECT_EQ(KeyStroke(Modifiers::fromRawValue(15), Key(Key::Left)).bindingName(), "ctrl+option+shift+cmd+left");
    EXPECT_EQ(KeyStroke(cmd | option, Key::character("-")).bindingName(), "option+cmd+minus");
    EXPECT_EQ(KeyStroke(cmd, Key::character("+")).bindingName(), "cmd+plus");
    EXPECT_EQ(KeyStroke(Modifiers(), Key::function(20)).bindingName(), "f20");
    // "super" is read but never written.
    EXPECT_EQ(KeyStroke::parse("super+shift+left", option)->bindingName(), "option+shift+left");

    const QList<Key> keys = { Key(Key::Left),
                              Key(Key::ReturnKey),
                              Key(Key::Delete),
                              Key(Key::PageDown),
                              Key(Key::Insert),
                              Key::function(1),
                              Key::function(20),
                              Key::character("a"),
                              Key::character("+"),
                              Key::character("-"),
                              Key::character(QString(",")),
                              Key::character("=") };
    // Raw values 0 to 15 are all combinations of the four modifier bits. With 12 keys and three
    // meanings of "super" that makes 16 * 12 * 3 = 576 readings.
    for (int raw = 0; raw < 16; ++raw) {
        for (const Key &key : keys) {
            const KeyStroke stroke(Modifiers::fromRawValue(raw), key);
            const QString text = stroke.bindingName();
            EXPECT_FALSE(text.contains("super"));
            // A printed text must mean the same stroke whatever "super" is set to. The single
            // flags are wrapped in Modifiers because a braced list in a range-for needs one
            // element type, and cmd | shift already is a Modifiers.
            for (Modifiers superModifiers : { Modifiers(option), Modifiers(cmd), cmd | shift }) {
                const auto read = KeyStroke::parse(text, superModifiers);
                ASSERT_TRUE(read) << qPrintable(text);
                EXPECT_EQ(*read, stroke) << qPrintable(text);
                EXPECT_EQ(read->bindingName(), text);
            }
        }
    }
}

TEST(KeyStroke, ShowsLinuxCaptionsAndMenuSymbols)
{
    EXPECT_EQ(KeyStroke::parse("cmd+shift+n", option)->caption(), "Ctrl+Shift+N");
    EXPECT_EQ(KeyStroke::parse("super+1", option)->caption(), "Alt+1");
    EXPECT_EQ(KeyStroke::parse("ctrl+a", option)->caption(), "Meta+A");
    EXPECT_EQ(KeyStroke::parse("f5", option)->caption(), "F5");
    EXPECT_EQ(KeyStroke::parse("super+return", option)->caption(), "Alt+Return");
    EXPECT_EQ(KeyStroke::parse("ctrl+option+shift+cmd+pageup", option)->caption(), "Meta+Ctrl+Alt+Shift+PgUp");
    EXPECT_EQ(KeyStroke::parse("super+shift+left", option)->symbols(), QStringLiteral("\u2325\u21E7\u2190"));
    EXPECT_EQ(KeyStroke::parse("cmd+r", option)->symbols(), QStringLiteral("\u2318R"));
}

// Works only if the hash agrees with equality, since the entries are looked up with strokes made
// another way, by parsing. Modifiers must match exactly: option+cmd+a and plain a both miss
// although cmd+a is in the map.
TEST(KeyStroke, MatchesOnlyTheExactCombinationInAMap)
{
    QHash<KeyStroke, int> map;
    map.insert(KeyStroke(cmd, Key::character("a")), 1);
    map.insert(KeyStroke(ctrl, Key::character("a")), 2);
    map.insert(KeyStroke(cmd | shift, Key::character("a")), 3);
    map.insert(KeyStroke(cmd, Key(Key::Space)), 4);
    EXPECT_EQ(map.size(), 4);
    EXPECT_EQ(map.value(*KeyStroke::parse("cmd+A", option)), 1);
    EXPECT_EQ(map.value(*KeyStroke::parse("ctrl+a", option)), 2);
    EXPECT_EQ(map.value(*KeyStroke::parse("shift+cmd+a", option)), 3);
    EXPECT_EQ(map.value(*KeyStroke::parse("cmd+space", option)), 4);
    EXPECT_FALSE(map.contains(*KeyStroke::parse("option+cmd+a", option)));
    EXPECT_FALSE(map.contains(*KeyStroke::parse("a", option)));
}

// Named keys are taken from the key code, so Enter becomes ReturnKey and its "\r" is ignored.
// Other keys are taken from the text: Key_Exclam with "1" gives shift+1, not a stroke of "!". The
// keypad flag is dropped.
TEST(KeyStroke, ComesFromAQtKeyPress)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char *unshifted;
        // Empty where a press must give no stroke, such as Shift pressed by itself or a text of
        // two characters.
        std::optional<KeyStroke> expected;
    } cases[] = {
        { Qt::Key_Exclam, Qt::ShiftModifier, "1", KeyStroke(shift, Key::character("1")) },
        { Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, "a", KeyStroke(cmd | shift, Key::character("a")) },
        { Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier, "\r", KeyStroke(option, Key(Key::ReturnKey)) },
        { Qt::Key_Backtab, Qt::ShiftModifier, "", KeyStroke(shift, Key(Key::Tab)) },
        { Qt::Key_Backspace, Qt::ControlModifier, "\b", KeyStroke(cmd, Key(Key::Delete)) },
        { Qt::Key_F13, Qt::NoModifier, "", KeyStroke(Modifiers(), Key::function(13)) },
        { Qt::Key_Plus, Qt::KeypadModifier, "+", KeyStroke(Modifiers(), Key::character("+")) },
        { Qt::Key_A, Qt::MetaModifier, "a", KeyStroke(ctrl, Key::character("a")) },
        { Qt::Key_Shift, Qt::ShiftModifier, "", std::nullopt },
        { Qt::Key_unknown, Qt::NoModifier, "ab", std::nullopt },
        // Forward Delete has no key of its own and types DEL: no stroke, rather than an invisible character key.
        { Qt::Key_Delete, Qt::NoModifier, "\x7f", std::nullopt },
    };
    // Whole optionals are compared, so rows that expect no stroke need no branch of their own.
    for (const Case &c : cases)
        EXPECT_EQ(KeyStroke::fromQt(c.key, c.modifiers, QString::fromUtf8(c.unshifted)), c.expected) << c.key;
    // The stroke of Shift+1 is the one "super+shift+1" binds.
    EXPECT_EQ(KeyStroke::fromQt(Qt::Key_Exclam, Qt::AltModifier | Qt::ShiftModifier, "1"),
              std::optional(*KeyStroke::parse("super+shift+1", option)));
}
