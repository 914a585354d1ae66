#include "Base/NativePath.h"

#include <gtest/gtest.h>

#include <random>

TEST(NativePath, EveryByteStringComesBackAsItWas)
{
    const QByteArray cases[] = {
        "plain.txt",
        "caf\xc3\xa9",                  // valid UTF-8
        "caf\xe9",                      // Latin-1 byte
        "\xff\xfe",                     // never valid
        "a\xc3",                        // cut-short sequence at the end
        "\xed\xa0\x80",                 // an encoded surrogate
        "\xc0\xaf",                     // overlong "/"
        "\xf4\x90\x80\x80",             // past U+10FFFF
        "\xf0\x9f\x98\x80\xe9",         // a 4-byte character followed by a stray byte
        "\xef\xbf\xbd",                 // the replacement character itself
    };
    for (const QByteArray &bytes : cases)
        EXPECT_EQ(NativePath::encode(NativePath::decode(bytes)), bytes) << bytes.toHex().constData();

    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes(int(random() % 12), Qt::Uninitialized);
        for (char &c : bytes)
            c = char(random() % 4 == 0 ? random() % 0x80 : 0x80 + random() % 0x80);
        ASSERT_EQ(NativePath::encode(NativePath::decode(bytes)), bytes) << bytes.toHex().constData();
    }
}

TEST(NativePath, ValidUtf8IsPlainTextAndOtherBytesStayApart)
{
    EXPECT_EQ(NativePath::decode("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_FALSE(NativePath::hasUndecodedBytes(NativePath::decode("caf\xc3\xa9")));
    const QString latin = NativePath::decode("caf\xe9");
    EXPECT_TRUE(NativePath::hasUndecodedBytes(latin));
    EXPECT_NE(latin, QString::fromUtf8("caf\xef\xbf\xbd"));
    EXPECT_NE(NativePath::decode("x\xfe"), NativePath::decode("x\xff"));
}

TEST(NativePath, ShowsUndecodedBytesAsEscapesAndReadsThemBack)
{
    struct Case
    {
        QByteArray bytes;
        const char *shown;
    } cases[] = {
        { "caf\xe9.txt", "caf\\xE9.txt" },
        { "\xff\xfe", "\\xFF\\xFE" },
        { "caf\xc3\xa9", "caf\xc3\xa9" },
        { "plain\\x41", "plain\\x41" }, // an escape below 0x80 is the name's own text
    };
    for (const Case &c : cases) {
        const QString path = NativePath::decode(c.bytes);
        EXPECT_EQ(NativePath::displayText(path), QString::fromUtf8(c.shown));
        EXPECT_EQ(NativePath::fromDisplayText(NativePath::displayText(path)), path);
    }
}

TEST(NativePath, TextThatNoDecodingGivesIsNeverLost)
{
    // A lone high surrogate (pasted text) has no bytes of its own: it becomes U+FFFD rather than vanishing.
    const QString typed = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    EXPECT_EQ(NativePath::encode(typed), QByteArray("a\xef\xbf\xbd" "b"));
}
