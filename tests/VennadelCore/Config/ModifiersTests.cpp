/*
 * Checks the modifier set, a mask of four bits, and its ways in and out: raw numbers, signs,
 * captions, binding names and Qt's own flags. The same set is written in a different order for
 * captions than for symbols and names, and Qt's flags carry other names than ours.
 */
#include "Base/CoreText.h"
#include "Config/Modifiers.h"

#include "Support/TestTranslator.h"

#include <gtest/gtest.h>

TEST(Modifiers, HaveTheFixedRawValues)
{
    EXPECT_EQ(Modifiers(Modifiers::Command).rawValue(), 1);
    EXPECT_EQ(Modifiers(Modifiers::Option).rawValue(), 2);
    EXPECT_EQ(Modifiers(Modifiers::Control).rawValue(), 4);
    EXPECT_EQ(Modifiers(Modifiers::Shift).rawValue(), 8);
    EXPECT_EQ((Modifiers::Command | Modifiers::Shift).rawValue(), 9);
    // Unknown bits are dropped: of 0xFF only the lower four remain, which is 15.
    EXPECT_EQ(Modifiers::fromRawValue(0xFF).rawValue(), 15);
    EXPECT_TRUE((Modifiers::Command | Modifiers::Option).contains(Modifiers::Option));
    // contains() asks for all the given modifiers, so having one of the two isn't enough.
    EXPECT_FALSE(Modifiers(Modifiers::Command).contains(Modifiers::Command | Modifiers::Option));
}

TEST(Modifiers, PrintSymbolsCaptionsAndNamesInTheirOwnOrders)
{
    const Modifiers all = Modifiers::fromRawValue(15);
    EXPECT_EQ(all.symbols(), QStringLiteral("\u2303\u2325\u21E7\u2318"));
    EXPECT_EQ(all.caption(), "Meta+Ctrl+Alt+Shift");
    EXPECT_EQ(all.names(), QStringList({ "ctrl", "option", "shift", "cmd" }));
    EXPECT_EQ((Modifiers::Shift | Modifiers::Command).symbols(), QStringLiteral("\u21E7\u2318"));
    EXPECT_EQ((Modifiers::Shift | Modifiers::Command).caption(), "Ctrl+Shift");
    EXPECT_EQ(Modifiers().symbols(), QString());
    EXPECT_EQ(Modifiers().caption(), QString());

    {
        const TestTranslator german({ { "Shift", "Umschalt" } });
        EXPECT_EQ((Modifiers::Shift | Modifiers::Option).caption(), "Alt+Umschalt");
    }
}

// One bad part makes fromNames refuse the whole text, and "super" can't be used to define itself.
// superModifiers never refuses: it falls back to Option, hence the 2 in value_or.
TEST(Modifiers, ReadTheSuperSetting)
{
    struct Case
    {
        const char *text;
        std::optional<int> raw;
    } cases[] = {
        { "option", 2 },          { "option+cmd", 3 },           { " cmd + shift ", 9 },    { "Ctrl", 4 },
        { "shift+shift", 8 },     { "", std::nullopt },          { "super", std::nullopt }, { "alt", std::nullopt },
        { "cmd+", std::nullopt }, { "cmd+hyper", std::nullopt },
    };
    for (const Case &c : cases) {
        const auto modifiers = Modifiers::fromNames(QString::fromUtf8(c.text));
        EXPECT_EQ(modifiers ? std::optional<int>(modifiers->rawValue()) : std::nullopt, c.raw) << c.text;
        EXPECT_EQ(Modifiers::superModifiers(QString::fromUtf8(c.text)).rawValue(), c.raw.value_or(2)) << c.text;
    }
}

// Command maps to Qt's Control and our Control to Qt's Meta. The loop shows that no two sets share
// a Qt value, as each comes back unchanged.
TEST(Modifiers, MapToQtsModifierKeys)
{
    EXPECT_EQ(Modifiers(Modifiers::Command).toQt(), Qt::ControlModifier);
    EXPECT_EQ(Modifiers(Modifiers::Option).toQt(), Qt::AltModifier);
    EXPECT_EQ(Modifiers(Modifiers::Control).toQt(), Qt::MetaModifier);
    EXPECT_EQ(Modifiers(Modifiers::Shift).toQt(), Qt::ShiftModifier);
    for (int raw = 0; raw < 16; ++raw)
        EXPECT_EQ(Modifiers::fromQt(Modifiers::fromRawValue(raw).toQt()), Modifiers::fromRawValue(raw));
    EXPECT_EQ(Modifiers::fromQt(Qt::KeypadModifier | Qt::ShiftModifier), Modifiers(Modifiers::Shift));
}
