#include "Base/NativePath.h"

#include <QSet>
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
        { "plain\\x41", "plain\\\\x41" }, // the name's own backslash is shown doubled
    };
    for (const Case &c : cases) {
        const QString path = NativePath::decode(c.bytes);
        EXPECT_EQ(NativePath::displayText(path), QString::fromUtf8(c.shown));
        EXPECT_EQ(NativePath::fromDisplayText(NativePath::displayText(path)), path);
    }
}

TEST(NativePath, NamesThatLookAlikeAreShownApartAndReadBack)
{
    struct Case
    {
        QByteArray bytes;
        const char *shown;
    } cases[] = {
        { "tab\there", "tab\\u{0009}here" },
        { "line\nbreak\r", "line\\u{000A}break\\u{000D}" },
        { "bell\x07" "esc\x1b" "del\x7f", "bell\\u{0007}esc\\u{001B}del\\u{007F}" },
        { "c1\xc2\x85", "c1\\u{0085}" },
        { "zero\xe2\x80\x8bwidth", "zero\\u{200B}width" }, // U+200B
        { "join\xe2\x80\x8d" "er\xef\xbb\xbf", "join\\u{200D}er\\u{FEFF}" }, // U+200D, U+FEFF
        { "soft\xc2\xadhyphen", "soft\\u{00AD}hyphen" }, // U+00AD
        { "invoice\xe2\x80\xaetxt.exe", "invoice\\u{202E}txt.exe" }, // right-to-left override
        { "a\xe2\x81\xa6" "b\xe2\x81\xa9", "a\\u{2066}b\\u{2069}" }, // isolates
        { "mark\xe2\x80\x8f", "mark\\u{200F}" }, // right-to-left mark
        { "sep\xe2\x80\xa8", "sep\\u{2028}" }, // line separator
        { "tag\xf3\xa0\x80\x81", "tag\\u{E0001}" }, // a tag character, outside the BMP
        { "report-\\xAB.txt", "report-\\\\xAB.txt" }, // the text \xAB, not the byte
        { "report-\xab.txt", "report-\\xAB.txt" }, // the byte
        { "back\\slash\\", "back\\\\slash\\\\" },
        { "\\u{41}", "\\\\u{41}" },
        { "emoji \xf0\x9f\x98\x80 caf\xc3\xa9 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", "emoji \xf0\x9f\x98\x80 caf\xc3\xa9 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d" },
    };
    QSet<QString> shown;
    for (const Case &c : cases) {
        const QString path = NativePath::decode(c.bytes);
        const QString text = NativePath::displayText(path);
        EXPECT_EQ(text, QString::fromUtf8(c.shown)) << c.bytes.toStdString();
        EXPECT_EQ(NativePath::fromDisplayText(text), path) << c.bytes.toStdString();
        for (const QChar ch : text) {
            EXPECT_FALSE(ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format)
                << c.bytes.toStdString() << " shows a hidden character";
        }
        EXPECT_FALSE(shown.contains(text)) << "two names are shown alike: " << c.shown;
        shown.insert(text);
    }
    // Typed text: a backslash before anything else is itself; an escape of a surrogate or past U+10FFFF is text.
    EXPECT_EQ(NativePath::fromDisplayText(u"a\\b\\"), QStringLiteral("a\\b\\"));
    EXPECT_EQ(NativePath::fromDisplayText(u"C:\\temp\\new"), QStringLiteral("C:\\temp\\new"));
    EXPECT_EQ(NativePath::fromDisplayText(u"\\u{D800}\\u{110000}\\u{}"), QStringLiteral("\\u{D800}\\u{110000}\\u{}"));
    EXPECT_EQ(NativePath::fromDisplayText(u"\\x41"), QStringLiteral("\\x41"));
}

TEST(NativePath, TextThatNoDecodingGivesIsNeverLost)
{
    // A lone high surrogate (pasted text) has no bytes of its own: it becomes U+FFFD rather than vanishing.
    const QString typed = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    EXPECT_EQ(NativePath::encode(typed), QByteArray("a\xef\xbf\xbd" "b"));
}
