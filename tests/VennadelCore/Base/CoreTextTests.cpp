/*
 * Checks how CoreText::format() fills placeholders from a list of arguments, and that
 * CoreText::tr() follows the translators installed at the time.
 */
#include "Base/CoreText.h"
#include "Support/TestTranslator.h"

#include <gtest/gtest.h>

TEST(CoreText, FillsPrintfStylePlaceholdersInOrderAndByPosition)
{
    // A placeholder left without an argument stays as written, and so does a percent sign that
    // begins no placeholder.
    struct Case
    {
        const char *format;
        QVariantList arguments;
        const char *expected;
    } cases[] = {
        { "Copy \u201c%@\u201d", { QStringLiteral("a.txt") }, "Copy \u201ca.txt\u201d" },
        { "%lld of %lld items", { 3, 10 }, "3 of 10 items" },
        { "%2$@ then %1$@", { QStringLiteral("one"), QStringLiteral("two") }, "two then one" },
        { "100%% done %@", { QStringLiteral("x") }, "100% done x" },
        { "missing %@ and %@", { QStringLiteral("only") }, "missing only and %@" },
        { "a % b %", { QStringLiteral("x") }, "a % b %" },
        { "%.1f MB", { 2.26 }, "2.3 MB" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(CoreText::format(QString::fromUtf8(c.format), c.arguments), QString::fromUtf8(c.expected)) << c.format;
}

TEST(CoreText, TranslatesThroughTheInstalledTranslators)
{
    {
        // Lives only for this block, so the check after it gets the source text back.
        const TestTranslator german({ { "Stopped", "Angehalten" } });
        EXPECT_EQ(CoreText::tr("Stopped"), "Angehalten");
        EXPECT_EQ(CoreText::tr("50%"), "50%");
    }
    EXPECT_EQ(CoreText::tr("Stopped"), "Stopped");
}
