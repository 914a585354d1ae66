/*
 * Checks how typed text becomes a mask and which file names that mask accepts. The same factory
 * builds wildcard lists and regular expressions, chosen by its flag, and returns nothing for text
 * it cannot use. Both kinds ignore case and treat composed and decomposed accents alike.
 */
#include "Tools/SelectionMask.h"

#include "Base/NativePath.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// Turns each outcome into a list of strings, so one comparison covers a missing mask, an
// expression and the actual wildcards.
QStringList wildcards(const std::optional<SelectionMask> &mask)
{
    if (!mask)
        return { "<none>" };
    const auto *w = std::get_if<SelectionMask::Wildcards>(&mask->kind());
    return w ? w->masks : QStringList { "<expression>" };
}

} // namespace

TEST(SelectionMask, WildcardsTreatBareWordsAsExtensions)
{
    const auto txt = SelectionMask::make(" txt ", false);
    EXPECT_EQ(wildcards(txt), QStringList({ "*.txt" }));
    EXPECT_TRUE(txt->matches("a.txt"));
    EXPECT_TRUE(txt->matches("B.TXT"));
    EXPECT_FALSE(txt->matches("txt.doc"));
    EXPECT_FALSE(txt->matches("mytxt"));
    EXPECT_EQ(wildcards(SelectionMask::make("*.jpg; png, .gif", false)), QStringList({ "*.jpg", "*.png", "*.gif" }));
    EXPECT_EQ(wildcards(SelectionMask::make("*", false)), QStringList({ "*" }));
    for (const char *empty : { "", "   ", ";;" })
        EXPECT_FALSE(SelectionMask::make(empty, false)) << empty;
    EXPECT_FALSE(SelectionMask::make("", true));
    EXPECT_FALSE(SelectionMask::make("   ", true));
    // In a wildcard list semicolons only separate, leaving nothing here; in an expression they are
    // ordinary characters.
    EXPECT_TRUE(SelectionMask::make(";;", true));
}

TEST(SelectionMask, ComposedAndDecomposedSpellingsMatchAlike)
{
    const QString nfc = QStringLiteral("caf\u00e9.txt");
    const QString nfd = QStringLiteral("cafe\u0301.txt");
    for (bool regex : { false, true }) {
        for (const QString &pattern : { QStringLiteral("caf\u00e9*"), QStringLiteral("cafe\u0301*") }) {
            // The replacement works on a copy because it changes the string in place.
            const auto mask = SelectionMask::make(regex ? QString(pattern).replace("*", ".*") : pattern, regex);
            ASSERT_TRUE(mask);
            EXPECT_TRUE(mask->matches(nfc)) << regex;
            EXPECT_TRUE(mask->matches(nfd)) << regex;
            EXPECT_TRUE(mask->matches(QStringLiteral("CAF\u00c9.TXT"))) << regex;
        }
    }
}

TEST(SelectionMask, ExpressionsSearchAnywhereIgnoringCase)
{
    EXPECT_TRUE(SelectionMask::make("^img_[0-9]+", true)->matches("IMG_0012.jpg"));
    EXPECT_FALSE(SelectionMask::make("^img_[0-9]+", true)->matches("x_IMG_0012.jpg"));
    EXPECT_TRUE(SelectionMask::make("raw", true)->matches("draw.txt"));
    EXPECT_FALSE(SelectionMask::make("([a-z]", true));
}

TEST(SelectionMask, CatastrophicExpressionGivesUpQuickly)
{
    const auto mask = SelectionMask::make("^(a+)+$", true);
    ASSERT_TRUE(mask);
    // The final "!" rules out a match, but the nested repeats can divide the 40 letters in 2^39
    // ways before that is certain. Giving up counts as no match.
    const QString name = QString(40, 'a') + "!";
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(mask->matches(name));
    // Without the step limit this takes hours; with it, a fraction of a second even on a slow machine.
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_TRUE(mask->matches(QString(40, 'a')));
}

TEST(SelectionMask, SameExtension)
{
    EXPECT_EQ(wildcards(SelectionMask::sameExtension("archive.tar.gz")), QStringList({ "*.gz" }));
    EXPECT_TRUE(SelectionMask::sameExtension("photo.JPG")->matches("other.jpg"));
    // A name without an extension still yields a mask, one that accepts other names without an
    // extension.
    const auto none = SelectionMask::sameExtension("README");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->matches("Makefile"));
    EXPECT_TRUE(none->matches("LICENSE"));
    EXPECT_FALSE(none->matches("notes.txt"));
}

// A byte that is not UTF-8 is matched as the four characters it is shown as, such as \xE9. That is
// why a single dot in the last expression fits the real replacement character but neither of the
// two undecodable names.
TEST(SelectionMask, NamesThatAreNotUtf8MatchTheirShownText)
{
    const QString e9 = NativePath::decode("caf\xE9.txt");
    const QString e8 = NativePath::decode("caf\xE8.txt");
    const QString replacement = QStringLiteral("caf\uFFFD.txt");
    struct Case
    {
        QString text;
        bool regex;
        bool e9, e8, replacement;
    } cases[] = {
        { "txt", false, true, true, true },
        { "caf\\xE9*", false, true, false, false },
        { QStringLiteral("caf\uFFFD*"), false, false, false, true },
        { "\\\\xe9\\.txt$", true, true, false, false },
        { QStringLiteral("\uFFFD"), true, false, false, true },
        { "^caf.\\.txt$", true, false, false, true },
    };
    for (const Case &c : cases) {
        const auto mask = SelectionMask::make(c.text, c.regex);
        ASSERT_TRUE(mask) << c.text.toStdString();
        EXPECT_EQ(mask->matches(e9), c.e9) << c.text.toStdString();
        EXPECT_EQ(mask->matches(e8), c.e8) << c.text.toStdString();
        EXPECT_EQ(mask->matches(replacement), c.replacement) << c.text.toStdString();
    }
}
