/*
 * Checks how a line of text becomes coloured ranges: which language a file name selects, which
 * tokens the rules of that language give, and what very long lines cost. Tables hold the expected
 * tokens, while two tests compare the keys found with a plain regular expression that serves as
 * the reference, one on chosen lines and one on generated text. The rest covers UTF-16 offsets,
 * the limits, use from several threads and the names of the kinds.
 */
#include "Tools/SyntaxHighlighter.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRegularExpression>

#include <atomic>
#include <thread>

using SH = SyntaxHighlighter;
using K = SH::Kind;

namespace {

// The tokens as "kind:text" for readable tables.
QStringList described(const QString &text, SH::Language language)
{
    QStringList out;
    // The text is cut out by location and length, so a range that is off by one shows up as wrong
    // text in the table.
    for (const SH::Token &t : SH::tokens(text, language))
        out << SH::kindName(t.kind) + u':' + text.mid(t.location, t.length);
    return out;
}

} // namespace

TEST(SyntaxHighlighter, LanguageByName)
{
    // Whole names such as Makefile and extensions such as .yml both select a language, and case
    // makes no difference: DOCKERFILE and main.C match too.
    const std::pair<const char *, std::optional<SH::Language>> cases[] = {
        { "Makefile", SH::Language::Shell },
        { "DOCKERFILE", SH::Language::Shell },
        { ".zshrc", SH::Language::Shell },
        { "Gemfile", SH::Language::Ruby },
        { "README.MD", std::nullopt },
        { "main.C", SH::Language::CLike },
        { "data.JSONC", SH::Language::Json },
        { "a.yml", SH::Language::Yaml },
        { "x.log", SH::Language::Log },
        { ".profile", SH::Language::Shell },
        { "noext", std::nullopt },
    };
    for (const auto &[name, language] : cases)
        EXPECT_EQ(SH::language(QString::fromLatin1(name)), language) << name;
}

TEST(SyntaxHighlighter, TokenTable)
{
    struct Case
    {
        SH::Language language;
        QString text;
        QStringList expected;
    };
    // In the first Swift case the // inside the quotes wins: the comment runs to the end and no
    // string token remains. Shell variables are read from the left: in $${a} the $$ is taken
    // first, which leaves {a} plain, and the unclosed ${x does not keep $y from being found. The
    // blank before # belongs to the YAML and Shell comments but not to the Python one. The word
    // letter gives nothing, because let counts as a keyword only as a whole word.
    const Case cases[] = {
        { SH::Language::Swift, QStringLiteral("let s = \"a//b\""), { "keyword:let", "comment://b\"" } },
        { SH::Language::Swift, QStringLiteral("x \"open"), { "string:\"open" } },
        { SH::Language::CLike, QStringLiteral("int a; /* open"), { "keyword:int", "comment:/* open" } },
        { SH::Language::CLike, QStringLiteral("#include <a> 0x1F"), { "keyword:#include", "number:0x1F" } },
        { SH::Language::Json,
          QStringLiteral("{\"k\" : \"v\", \"n\": 1.5e3, \"t\": true}"),
          { "key:\"k\"", "string:\"v\"", "key:\"n\"", "number:1.5e3", "key:\"t\"", "keyword:true" } },
        { SH::Language::Yaml, QStringLiteral("- name: Yes"), { "key:name", "keyword:Yes" } },
        { SH::Language::Yaml, QStringLiteral("  a b  : ON # c"), { "key:a b", "keyword:ON", "comment: # c" } },
        { SH::Language::Yaml,
          QStringLiteral("x: NULL &a *b"),
          { "key:x", "keyword:NULL", "keyword:&a", "keyword:*b" } },
        { SH::Language::Log,
          QStringLiteral("2024-01-02 10:11:12,5 error Warn: x"),
          { "timestamp:2024-01-02 10:11:12,5", "error:error", "warning:Warn" } },
        { SH::Language::Shell, QStringLiteral("a#b # c"), { "comment: # c" } },
        { SH::Language::Shell,
          QStringLiteral("echo ${HOME} $1 $$ if"),
          { "key:${HOME}", "key:$1", "key:$$", "keyword:if" } },
        { SH::Language::Shell, QStringLiteral("$${a} ${x $y"), { "key:$$", "key:$y" } },
        { SH::Language::Python,
          QStringLiteral("def f(): return 'x' # if"),
          { "keyword:def", "keyword:return", "string:'x'", "comment:# if" } },
        { SH::Language::Ini, QStringLiteral("key.a = true"), { "key:key.a", "keyword:true" } },
        { SH::Language::Ruby, QStringLiteral("def x :sym"), { "keyword:def", "key::sym" } },
        { SH::Language::Swift, QStringLiteral("letter"), {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(described(c.text, c.language), c.expected) << c.text.toStdString();
}

TEST(SyntaxHighlighter, RangesCountUtf16Units)
{
    // The emoji is a surrogate pair, so it takes units 0 and 1, the space takes unit 2 and let
    // starts at 3.
    const auto tokens = SH::tokens(QStringLiteral("\U0001F600 let"), SH::Language::Swift);
    ASSERT_EQ(tokens.size(), 1);
    EXPECT_EQ(tokens[0].location, 3);
    EXPECT_TRUE(SH::tokens(QString(), SH::Language::Swift).isEmpty());
}

TEST(SyntaxHighlighter, HostileLinesStayFast)
{
    // Each of these takes seconds with a backtracking or rescanning rule; with the budget lifted, the linear
    // rules still finish at once.
    const QString blanks(100000, u' ');
    SH::Limits unlimited { 1 << 30, 1 << 30 };
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(SH::tokens(blanks, SH::Language::Yaml, unlimited).isEmpty());
    QString unclosed;
    // No closing brace ever comes, so a rule that looked for one from each ${ would run to the end
    // of the text 20000 times.
    for (int i = 0; i < 20000; ++i)
        unclosed += QStringLiteral("${a");
    EXPECT_TRUE(SH::tokens(unclosed, SH::Language::Shell, unlimited).isEmpty());
    QString escapedQuotes = QStringLiteral("\""); // JSON text inside a JSON string, never closed
    // Each step adds a backslash and a quote, so the string stays open from whichever quote a rule
    // starts at. The colon at the end therefore has no closed string before it and must not
    // produce a key.
    for (int i = 0; i < 15000; ++i)
        escapedQuotes += QStringLiteral("\\\"");
    escapedQuotes += QStringLiteral(" x:");
    for (const SH::Token &t : SH::tokens(escapedQuotes, SH::Language::Json, unlimited))
        EXPECT_NE(t.kind, K::Key);
    EXPECT_LT(clock.elapsed(), 5000);
    // The cap colours only the beginning of a very long line.
    const QString longLine = QStringLiteral("let ") + QString(20000, u'x') + QStringLiteral(" let");
    // Both words let would match, but the second starts after 20000 other characters, beyond the
    // default cap, so one token is left.
    EXPECT_EQ(SH::tokens(longLine, SH::Language::Swift).size(), 1);
}

TEST(SyntaxHighlighter, YamlKeyRuleGivesTheKeysOfTheOriginalRule)
{
    // The plain rule (cubic on blank lines) as a reference on ordinary lines.
    const QRegularExpression original(QStringLiteral(R"(^\s*(?:-\s+)?([\w.\-/"' ]+?)\s*:(?=\s|$))"),
                                      QRegularExpression::UseUnicodePropertiesOption);
    const char *lines[] = { "key: value",     "  nested: 1",     "- item: x",    "-   spaced:", "a b c: d",
                            "\"quoted\": 1",  "'single' : 2",    "path/to.x: y", "key:value",   "a:b: c",
                            "  - k-e_y.z: v", "tab\tkey: v",     "x :",          "  list:",     "no colon here",
                            "http://host: x", "key:  # comment", "ünïcode: 1" };
    for (const char *line : lines) {
        const QString text = QString::fromUtf8(line);
        const auto match = original.match(text);
        // Stays empty when the rule finds no key, so the comparison also fails if the highlighter
        // reports a key where there is none.
        QString expected;
        if (match.hasMatch())
            expected = QStringLiteral("key:") + match.captured(1);
        QString got;
        for (const SH::Token &t : SH::tokens(text, SH::Language::Yaml))
            if (t.kind == K::Key)
                got = QStringLiteral("key:") + text.mid(t.location, t.length);
        EXPECT_EQ(got, expected) << line;
    }
}

TEST(SyntaxHighlighter, JsonKeysAreTheKeysOfTheExpression)
{
    // The dot does not match a line feed, so a backslash before one does not form an escape and
    // ends the attempt, while a bare line feed inside the quotes is accepted.
    const QRegularExpression expression(QStringLiteral(R"(("(?:[^"\\]|\\.)*")\s*:)"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    // So few characters make quotes, escapes and colons meet often in short texts. 0xA0 and 0x2028
    // count as blanks before the colon because the expression uses Unicode properties.
    const char16_t alphabet[] = { u'"', u'\\', u':', u' ', u'a', u'\n', u'\t', u'\r', 0xA0, 0x2028 };
    uint32_t seed = 12345;
    // A fixed seed gives the same texts on each run, so a failure can be repeated. Unsigned
    // overflow wraps, and bits 16 to 30 are returned: the first call gives 21468, which makes the
    // first text 21468 % 24 = 12 characters long.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int round = 0; round < 20000; ++round) {
        QString text;
        for (uint32_t i = 0, length = next() % 24; i < length; ++i)
            text += QChar(alphabet[next() % std::size(alphabet)]);
        QStringList expected, got;
        for (auto matches = expression.globalMatch(text); matches.hasNext();) {
            const auto match = matches.next();
            // Keys are compared by start and length without the colon: the text "a" : with its
            // quotes gives 0+3.
            expected << QStringLiteral("%1+%2").arg(match.capturedStart(1)).arg(match.capturedLength(1));
        }
        for (const SH::Token &t : SH::tokens(text, SH::Language::Json))
            if (t.kind == K::Key)
                got << QStringLiteral("%1+%2").arg(t.location).arg(t.length);
        ASSERT_EQ(got, expected) << text.toStdString();
    }
}

TEST(SyntaxHighlighter, SharedRulesOnSeveralThreads)
{
    const QString line = QStringLiteral("int main() { return 0x1F; } // done");
    const auto expected = SH::tokens(line, SH::Language::CLike);
    std::vector<std::thread> threads;
    // The threads just count differences, and the total is checked after the joins, when no thread
    // can change it any more. The joins also keep the captured locals alive for as long as the
    // threads use them.
    std::atomic<int> mismatches { 0 };
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i)
                if (SH::tokens(line, SH::Language::CLike) != expected)
                    ++mismatches;
        });
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, 0);
}

TEST(SyntaxHighlighter, KindNamesAreStableAndReadBack)
{
    const std::pair<SH::Kind, const char *> cases[] = {
        { SH::Kind::Keyword, "keyword" }, { SH::Kind::String, "string" },   { SH::Kind::Number, "number" },
        { SH::Kind::Comment, "comment" }, { SH::Kind::Key, "key" },         { SH::Kind::Error, "error" },
        { SH::Kind::Warning, "warning" }, { SH::Kind::Info, "info" },       { SH::Kind::Debug, "debug" },
        { SH::Kind::Timestamp, "timestamp" },
    };
    for (const auto &[kind, name] : cases) {
        EXPECT_EQ(SH::kindName(kind), QLatin1String(name));
        EXPECT_EQ(SH::kindFromName(QString::fromLatin1(name)), kind) << name;
    }
    // Reading a name back is case-sensitive, unlike the lookup of a language by file name.
    EXPECT_FALSE(SH::kindFromName(u"Keyword"));
}
