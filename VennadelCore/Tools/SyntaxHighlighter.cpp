/*
 * Colours a text by running an ordered list of rules over it, where each character goes to the
 * first rule that claims it. `tokens` cuts the text to the limit, gets the language's rules from
 * `rulesOf`, which has `buildRules` make them once and keeps them for later calls, and collects
 * the claimed ranges. A match that touches a claimed character is dropped whole, so the order of
 * the rules is their precedence. When the time budget runs out, the tokens found so far are
 * returned. `language` picks the language from a file name.
 */
#include "Tools/SyntaxHighlighter.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

namespace {

using Kind = SyntaxHighlighter::Kind;
using Language = SyntaxHighlighter::Language;

// One kind of token and how to find it. `tokens` uses `scan` when it is set, otherwise the pair of
// `expression` and `tail` when `closer` is set, otherwise `expression` alone.
struct Rule
{
    QRegularExpression expression;
    Kind kind;
    // The capture group that gets the colour; 0 is the whole match. Key rules use 1, so that the
    // colon or equals sign and the blanks around it stay unclaimed.
    int group = 0;
    // For a rule whose first alternative needs a closing character that may be missing (`closer`): past the
    // last occurrence of that character only `tail` can match, so the text after it is searched with `tail`
    // alone instead of letting every opening scan to the end of the line again (which would be quadratic).
    QChar closer;
    // Has to match what `expression` matches without its first alternative; a change to one needs
    // the same change in the other.
    QRegularExpression tail;
    // For a rule that no expression runs in linear time: a scanner that gives the ranges of its group, in the
    // order in which the expression would match them.
    std::vector<std::pair<qsizetype, qsizetype>> (*scan)(const QString &text) = nullptr;
};

QRegularExpression compile(const QString &pattern, bool caseInsensitive = false)
{
    // With Unicode properties \w, \d and \b take letters and digits of every script, so an
    // accented letter doesn't end a word. No multiline option is set: "^" and "$" stand for the
    // ends of the whole text, and the rules are written for one line at a time.
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (caseInsensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression expression(pattern, options);
    expression.optimize();
    Q_ASSERT(expression.isValid());
    return expression;
}

Rule rule(Kind kind, const QString &pattern, int group = 0, bool caseInsensitive = false)
{
    // The values follow the order of the fields in Rule. `closer`, `tail` and `scan` stay unset
    // here; `buildRules` fills them in afterwards where a rule needs them.
    return Rule { compile(pattern, caseInsensitive), kind, group, QChar(), QRegularExpression(), nullptr };
}

// The JSON key rule ("(?:[^"\\]|\\.)*")\s*: by hand. The expression tries again from every quote inside a quoted
// text, and inside a long string of escaped quotes (JSON held in a JSON string) each try runs to its end: quadratic.
// Here where a quoted text starting at each position ends is worked out once, from right to left; the keys are
// the same as the expression's.
std::vector<std::pair<qsizetype, qsizetype>> jsonKeys(const QString &text)
{
    // Both tables reach past the last character, so the look-ups at p + 1 and p + 2 need no range
    // test of their own: there `closing` gives -1 and `nonSpace` gives n.
    const qsizetype n = text.size();
    // closing[p]: the closing quote of a quoted text whose contents begin at p, -1 when there is none (a
    // backslash takes the next character with it, except a line feed, which "." doesn't match).
    std::vector<qsizetype> closing(size_t(n) + 2, -1);
    // nonSpace[p]: the first position at or after p that isn't white space.
    std::vector<qsizetype> nonSpace(size_t(n) + 1, n);
    // Goes from right to left because each entry is taken from entries further right. In "a\"b":
    // the quote at 5 closes itself, the b at 4 copies that 5, the backslash at 2 skips the quote
    // at 3 and takes the 5 from position 4, and so does the a at 1. The text opened at 0 thus
    // closes at 5.
    for (qsizetype p = n - 1; p >= 0; --p) {
        const QChar c = text[p];
        if (c == u'"')
            closing[size_t(p)] = p;
        else if (c == u'\\')
            closing[size_t(p)] = p + 1 < n && text[p + 1] != u'\n' ? closing[size_t(p + 2)] : -1;
        else
            closing[size_t(p)] = closing[size_t(p + 1)];
        nonSpace[size_t(p)] = c.isSpace() ? nonSpace[size_t(p + 1)] : p;
    }
    std::vector<std::pair<qsizetype, qsizetype>> keys;
    qsizetype start = text.indexOf(u'"');
    while (start >= 0) {
        const qsizetype close = closing[size_t(start + 1)];
        if (close >= 0) {
            // When only white space follows, this is n, which the test below rules out before
            // reading the text.
            const qsizetype colon = nonSpace[size_t(close + 1)];
            if (colon < n && text[colon] == u':') {
                keys.emplace_back(start, close + 1 - start);
                // Goes on behind the colon, as a global match goes on behind the end of its last
                // match.
                start = text.indexOf(u'"', colon + 1);
                continue;
            }
        }
        // Any quote may open the next try, even the closing one. In "a", "b": 1 the tries from 0
        // and 2 find no colon after their closing quote; the one from 5 closes at 7, finds the
        // colon at 8 and gives the key at 5 with length 3.
        start = text.indexOf(u'"', start + 1);
    }
    return keys;
}

// Makes one keyword rule from a list separated by blanks. The words go into the pattern unescaped,
// so they must not hold characters with a meaning in expressions. The \b at both ends keeps "in"
// from matching inside "int", and makes "throws" go on to its own alternative after "throw" has
// failed.
Rule words(const QString &list, bool caseInsensitive = false)
{
    const QStringList parts = list.split(u' ', Qt::SkipEmptyParts);
    return rule(Kind::Keyword, QStringLiteral("\\b(?:") + parts.join(u'|') + QStringLiteral(")\\b"), 0,
                caseInsensitive);
}

// The closing quote is optional, so a string that is still open gets its colour too. A backslash
// takes the next character with it, which keeps "say \"hi\"" in one token.
const QString DQ = QStringLiteral(R"("(?:[^"\\]|\\.)*"?)");
const QString SQ = QStringLiteral(R"('(?:[^'\\]|\\.)*'?)");
// The \b at both ends leaves out digits that are part of a word, such as those in "x86" or "10px".
// "12.5e-3" and "1_000" are one number each; of "3." only the 3 is taken.
const QString NUM =
    QStringLiteral(R"(\b(?:0[xX][0-9a-fA-F_]+|0[bB][01_]+|\d[\d_]*(?:\.\d[\d_]*)?(?:[eE][+-]?\d+)?)\b)");
const QString SLASHCOMMENT = QStringLiteral(R"(//.*$|/\*.*?(?:\*/|$))");

// In these lists each piece but the last ends in a blank: without it the last word of one piece
// and the first word of the next would join into one.
const QString swiftWords = QStringLiteral(
    "actor any as associatedtype async await break case catch class continue default defer deinit do else enum "
    "extension fallthrough false fileprivate final for func guard if import in init inout internal is let lazy "
    "mutating nil nonisolated open operator override private protocol public repeat rethrows return self Self some "
    "static struct subscript super switch throw throws true try typealias var weak where while");
// Shared by all the languages mapped to CLike, so a word of one of them is coloured in the others
// as well.
const QString cLikeWords = QStringLiteral(
    "abstract async await auto bool boolean break byte case catch char class const constexpr continue default "
    "defer delete do double else enum export extends extern false final finally float fn for func function go goto "
    "if impl implements import in instanceof int interface let long loop match mod mut namespace new nil null "
    "override package private protected pub public return self short static struct super switch template this "
    "throw throws trait true try type typeof union unsigned use using val var virtual void volatile where while "
    "yield");
const QString pythonWords = QStringLiteral(
    "and as assert async await break class continue def del elif else except False finally for from global if "
    "import in is lambda None nonlocal not or pass raise return self True try while with yield");
const QString shellWords = QStringLiteral(
    "case do done elif else esac export fi for function if in local readonly return select then until while");
const QString rubyWords = QStringLiteral(
    "alias and begin break case class def defined do else elsif end ensure false for if in module next nil not or "
    "redo rescue retry return self super then true undef unless until when while yield require attr_accessor "
    "attr_reader");

std::vector<Rule> buildRules(Language language)
{
    switch (language) {
    case Language::Swift:
        // Comments come before strings, so quotes inside a comment claim nothing of their own.
        return { rule(Kind::Comment, SLASHCOMMENT), rule(Kind::String, DQ), words(swiftWords),
                 rule(Kind::Keyword, QStringLiteral(R"(@\w+)")), rule(Kind::Number, NUM) };
    case Language::CLike:
        // A directive is recognised only at the start, with blanks allowed around the "#". Words
        // and numbers come after the three string forms: in "for 3" the string has claimed all
        // seven characters, and the later matches for the word and the digit are dropped.
        return { rule(Kind::Comment, SLASHCOMMENT),
                 rule(Kind::Keyword, QStringLiteral(R"(^\s*#\s*\w+)")),
                 rule(Kind::String, DQ),
                 rule(Kind::String, SQ),
                 rule(Kind::String, QStringLiteral(R"(`(?:[^`\\]|\\.)*`?)")),
                 words(cLikeWords),
                 rule(Kind::Number, NUM) };
    case Language::Python:
        // Three quotes in a row match as a mark of their own, without the text after them. They
        // are tried first, since the plain form would read the first two as an empty string.
        return { rule(Kind::Comment, QStringLiteral(R"(#.*$)")),
                 rule(Kind::String,
                      QStringLiteral(R"((?:[rbfRBF]{0,2})(?:"""|'''|"(?:[^"\\]|\\.)*"?|'(?:[^'\\]|\\.)*'?))")),
                 words(pythonWords), rule(Kind::Keyword, QStringLiteral(R"(@\w+)")), rule(Kind::Number, NUM) };

    case Language::Shell: {
        Rule variables = rule(Kind::Key, QStringLiteral(R"(\$\{[^}]*\}|\$\w+|\$[@#?$!*0-9])"));
        // In "${a} $b ${c" the last brace is at 3: the full expression sees only "${a}", and the
        // tail searches from 4 and finds "$b". The unclosed "${c" matches neither.
        variables.closer = u'}';
        variables.tail = compile(QStringLiteral(R"(\$\w+|\$[@#?$!*0-9])"));
        // A "#" opens a comment only at the start or after white space, so "a#b" has none; that
        // one blank becomes part of the token. Strings come before variables, so "$HOME" in double
        // quotes stays a string as a whole.
        return { rule(Kind::Comment, QStringLiteral(R"((?:^|\s)#.*$)")),
                 rule(Kind::String, DQ),
                 rule(Kind::String, SQ),
                 variables,
                 words(shellWords),
                 rule(Kind::Number, NUM) };
    }
    case Language::Ruby:
        // The symbol rule stands before the word list, so that in ":if" the word is claimed as
        // part of the key.
        return { rule(Kind::Comment, QStringLiteral(R"(#.*$)")), rule(Kind::String, DQ), rule(Kind::String, SQ),
                 rule(Kind::Key, QStringLiteral(R"(:\w+)")),     words(rubyWords),       rule(Kind::Number, NUM) };
    case Language::Json: {
        Rule jsonKey = rule(Kind::Key, QStringLiteral(R"(("(?:[^"\\]|\\.)*")\s*:)"), 1);
        // From here on `tokens` calls the scanner and doesn't run the expression, so a change to
        // the pattern has no effect unless `jsonKeys` is changed too.
        jsonKey.scan = jsonKeys;
        // Keys go first: a key is a quoted text as well, and the string rule would claim it.
        return { jsonKey, rule(Kind::String, DQ), words(QStringLiteral("true false null")),
                 rule(Kind::Number, QStringLiteral(R"(-?\b\d+(?:\.\d+)?(?:[eE][+-]?\d+)?\b)")) };
    }
    // The key at the start of a line. The plain form ^\s*(?:-\s+)?([\w.\-/"' ]+?)\s*:(?=\s|$) can take a blank
    // in three overlapping ways and is cubic on a line of blanks; this form takes each blank in one way only
    // (possessively) and gives the same key for every line that has one.
    case Language::Yaml:
        return { rule(Kind::Comment, QStringLiteral(R"((?:^|\s)#.*$)")),
                 rule(Kind::Key, QStringLiteral(R"(^\s*+(?:-\s++)?([\w.\-/"']++(?:[ ]++[\w.\-/"']++)*+)\s*+:(?=\s|$))"),
                      1),
                 rule(Kind::String, DQ),
                 rule(Kind::String, SQ),
                 words(QStringLiteral("true false yes no null on off"), true),
                 rule(Kind::Keyword, QStringLiteral(R"(^\s*---\s*$|&\w+|\*\w+)")),
                 rule(Kind::Number, NUM) };
    case Language::Ini:
        // A comment must be the first thing on the line; a "#" or ";" after a value doesn't start
        // one. In "  port = 80" the key is "port", at 2 with length 4.
        return { rule(Kind::Comment, QStringLiteral(R"(^\s*[#;].*$)")),
                 rule(Kind::Keyword, QStringLiteral(R"(^\s*\[[^\]]*\])")),
                 rule(Kind::Key, QStringLiteral(R"(^\s*([\w.\-]+)\s*=)"), 1),
                 rule(Kind::String, DQ),
                 rule(Kind::String, SQ),
                 words(QStringLiteral("true false")),
                 rule(Kind::Number, NUM) };
    case Language::Log:
        // Levels match in any case but only as whole words, so "errors" is not marked as an error.
        // The string rule is last: a quoted text that holds a level word or a time is dropped, and
        // only the part inside keeps its colour.
        return {
            rule(
                Kind::Error,
                QStringLiteral(R"(\b(?:FATAL|CRITICAL|CRIT|ERROR|ERR|EMERG|ALERT|SEVERE|PANIC|Exception|Traceback)\b)"),
                0, true),
            rule(Kind::Warning, QStringLiteral(R"(\b(?:WARNING|WARN)\b)"), 0, true),
            rule(Kind::Info, QStringLiteral(R"(\b(?:INFO|NOTICE)\b)"), 0, true),
            rule(Kind::Debug, QStringLiteral(R"(\b(?:DEBUG|TRACE|VERBOSE)\b)"), 0, true),
            rule(Kind::Timestamp,
                 QStringLiteral(R"(\d{4}-\d{2}-\d{2}[T ]\d{2}:\d{2}:\d{2}(?:[.,]\d+)?(?:Z|[+-]\d{2}:?\d{2})?)"
                                R"(|\b\d{2}:\d{2}:\d{2}(?:[.,]\d+)?\b|\b[A-Z][a-z]{2}\s+\d{1,2} \d{2}:\d{2}:\d{2}\b)")),
            rule(Kind::String, DQ)
        };
    }
    // Reached only for a value that no case covers; with no rules the text gets no tokens.
    return {};
}

// Each language's rules are compiled the first time a text in it is coloured, by whichever thread asks first.
const std::vector<Rule> &rulesOf(Language language)
{
    // Relies on Log being the last enumerator: a language added after it would index past the end
    // of both arrays.
    constexpr size_t languages = size_t(Language::Log) + 1;
    static std::array<std::once_flag, languages> once;
    static std::array<std::vector<Rule>, languages> rules;
    const size_t at = size_t(language);
    // Each language has its own flag, so using one doesn't compile the others. Threads that ask
    // for the same language meanwhile wait here until its list is complete; after that the list
    // isn't changed, and the returned reference can be read without a lock.
    std::call_once(once[at], [&] { rules[at] = buildRules(language); });
    return rules[at];
}

} // namespace

QList<SyntaxHighlighter::Language> SyntaxHighlighter::allLanguages()
{
    // Kept by hand: a new language has to be added here as well as in `buildRules`.
    return { Language::Swift, Language::CLike, Language::Python, Language::Shell, Language::Ruby,
             Language::Json,  Language::Yaml,  Language::Ini,    Language::Log };
}

std::optional<SyntaxHighlighter::Language> SyntaxHighlighter::language(const QString &fileName)
{
    static const QHash<QString, Language> byExtension = [] {
        QHash<QString, Language> map;
        auto add = [&](const char *list, Language language) {
            // The split keeps empty parts, so a double blank in a list would enter an empty
            // extension, and a name ending in a dot would then match it.
            for (const QString &word : QString::fromLatin1(list).split(u' '))
                map.insert(word, language);
        };
        add("swift", Language::Swift);
        add("c h m mm cc cpp hpp cxx java js mjs cjs jsx ts tsx go rs kt kts cs php scala dart css scss",
            Language::CLike);
        add("py pyw", Language::Python);
        add("sh bash zsh fish command", Language::Shell);
        add("rb rake gemspec", Language::Ruby);
        add("json jsonc geojson webmanifest", Language::Json);
        add("yml yaml", Language::Yaml);
        add("toml ini cfg conf properties env", Language::Ini);
        add("log out", Language::Log);
        return map;
    }();
    // Lower case on both sides makes the look-up ignore case, so new entries in the table and in
    // the lists below must be lower case.
    const QString name = fileName.toLower();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0) {
        // A leading dot counts too: ".env" has the extension "env" and gives Ini, while ".bashrc"
        // isn't in the table and goes on to the whole names below.
        const auto it = byExtension.constFind(name.mid(dot + 1));
        if (it != byExtension.constEnd())
            return *it;
    }
    static const QStringList shellNames = { QStringLiteral("makefile"),      QStringLiteral("dockerfile"),
                                            QStringLiteral(".zshrc"),        QStringLiteral(".bashrc"),
                                            QStringLiteral(".bash_profile"), QStringLiteral(".zprofile"),
                                            QStringLiteral(".profile") };
    // Compares the whole string, so these names are recognised only when `fileName` comes without
    // a folder.
    if (shellNames.contains(name))
        return Language::Shell;
    if (name == QLatin1String("gemfile") || name == QLatin1String("rakefile"))
        return Language::Ruby;
    return std::nullopt;
}

QList<SyntaxHighlighter::Token> SyntaxHighlighter::tokens(const QString &text, Language language)
{
    return tokens(text, language, Limits());
}

QList<SyntaxHighlighter::Token> SyntaxHighlighter::tokens(const QString &fullText, Language language,
                                                          const Limits &limits)
{
    QList<Token> result;
    if (fullText.isEmpty())
        return result;
    // Cut from the end, so positions in the shortened text are valid in the full one; what lies
    // beyond the limit gets no tokens.
    const QString text = fullText.size() > limits.maxLength ? fullText.left(limits.maxLength) : fullText;
    const qsizetype n = text.size();
    const std::vector<Rule> &rules = rulesOf(language);
    std::vector<bool> claimed(size_t(n), false);
    QElapsedTimer clock;
    clock.start();
    bool outOfTime = false;

    auto take = [&](const Rule &rule, qsizetype start, qsizetype length) {
        // The start is -1 when the group took no part in the match.
        if (start < 0 || length <= 0)
            return;
        // The whole range is tested before anything is marked, so a dropped match leaves its free
        // characters to later rules.
        for (qsizetype i = start; i < start + length; ++i)
            if (claimed[size_t(i)])
                return;
        for (qsizetype i = start; i < start + length; ++i)
            claimed[size_t(i)] = true;
        result.append(Token { start, length, rule.kind });
    };
    // The subject begins where the text begins, even when the search starts at `offset`, so the
    // positions found need no shift. \b can still see the character before the offset.
    auto run = [&](const Rule &rule, const QRegularExpression &expression, const QString &subject, qsizetype offset) {
        auto matches = expression.globalMatch(subject, offset);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            take(rule, match.capturedStart(rule.group), match.capturedLength(rule.group));
            // Checked after each match is taken, so a single slow match can overrun the budget,
            // but what it found is kept.
            if (clock.elapsed() > limits.budgetMs) {
                outOfTime = true;
                return;
            }
        }
    };

    for (const Rule &rule : rules) {
        if (rule.scan) {
            for (const auto &[start, length] : rule.scan(text))
                take(rule, start, length);
        } else if (rule.closer.isNull()) {
            run(rule, rule.expression, text, 0);
        } else {
            // The cut splits no match, as no alternative goes on past the closer. Without a closer
            // `last` is -1 and the tail searches the whole text; with the closer at the very end
            // nothing is left for the tail.
            const qsizetype last = text.lastIndexOf(rule.closer);
            if (last >= 0)
                run(rule, rule.expression, text.left(last + 1), 0);
            if (!outOfTime && last + 1 < n)
                run(rule, rule.tail, text, last + 1);
        }
        // Also covers scanners and rules without a match, which don't reach the check in `run`.
        // The rules at the end of a list are the first to be lost.
        if (outOfTime || clock.elapsed() > limits.budgetMs)
            break;
    }
    // Tokens were added rule by rule, not by position. None is empty and no two overlap, so no two
    // share a start and the location alone settles the order.
    std::stable_sort(result.begin(), result.end(),
                     [](const Token &a, const Token &b) { return a.location < b.location; });
    return result;
}
