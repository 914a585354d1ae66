/*
 * Checks the filling of placeholders in texts and the translation hook. fill() puts arguments into
 * a format, while format() first passes the text through the translator. A placeholder without an
 * argument stays as written, and so does a lone percent sign.
 */
#include "Config/CoreText.h"

#include <gtest/gtest.h>

TEST(CoreText, FillsPrintfStylePlaceholdersInOrderAndByPosition)
{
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
        EXPECT_EQ(CoreText::fill(QString::fromUtf8(c.format), c.arguments), QString::fromUtf8(c.expected)) << c.format;
}

TEST(CoreText, TranslatesThroughTheHookAndLeavesUnformattedTextAlone)
{
    CoreText::setTranslator(
        [](const QString &text) { return text == "Stopped" ? QStringLiteral("Angehalten") : text; });
    EXPECT_EQ(CoreText::format("Stopped"), "Angehalten");
    EXPECT_EQ(CoreText::format("50%"), "50%");
    // The translator is shared by the whole process, so it is taken out again here; other tests
    // would otherwise get its texts.
    CoreText::setTranslator({});
    EXPECT_EQ(CoreText::format("Stopped"), "Stopped");
}
