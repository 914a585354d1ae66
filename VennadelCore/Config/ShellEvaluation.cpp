/*
 * Decides, for simple commands already split into words, where a shell would treat a placeholder's
 * text as arithmetic, a variable's name or commands. evaluatedIn gives that answer for one
 * command, with shellCommands finding the shells started with -c, while noteCarriers follows
 * values through variables into later commands. What one command teaches about the next lives only
 * in the two sets the caller passes in, integerNames and carriers, so commands must come in line
 * order with the same sets. noteCarriers also adds marks to the words themselves, and evaluatedIn
 * sees those marks only when it runs afterwards on the same list.
 */
#include "Config/ShellEvaluation.h"

#include "Base/CoreText.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

using Word = ShellEvaluation::Word;

// `end` is exclusive and counts in `raw`, like the placeholder offsets. In a[%n]=x the subscript
// ends at 4 and the placeholder stands at 2, so it lies before the end.
bool anyBefore(const Word &word, qsizetype end)
{
    return std::any_of(word.placeholders.begin(), word.placeholders.end(), [&](qsizetype at) { return at < end; });
}

// Judges by the last path component: /usr/bin/bash gives bash. Without a slash lastIndexOf gives
// -1, so the cut starts at 0 and keeps the whole word. A word with a substitution has no literal
// and never counts as a shell.
bool isShell(const Word &word)
{
    if (!word.literal)
        return false;
    static const QStringList shells = { "sh", "bash", "dash", "zsh", "ksh", "ksh93", "mksh", "ash", "yash", "posh", "rbash" };
    return shells.contains(word.literal->mid(word.literal->lastIndexOf(u'/') + 1));
}

} // namespace

// Matches whole words only. In "if ! grep x" both if and ! are skipped and grep is left as the
// command. for and select are not listed, because a variable's name follows them and not a
// command; noteCarriers looks for them itself.
bool ShellEvaluation::keepsCommandStart(const QString &word)
{
    static const QStringList words = { "then", "do", "else", "elif", "if", "while", "until", "{", "!", "time" };
    return words.contains(word);
}

// One pass over the word, with `quote` holding the open quote character, or null outside quotes.
// An unclosed quote is no failure: the text gathered so far is returned.
std::optional<QString> ShellEvaluation::literalOf(const QString &raw)
{
    QString out;
    QChar quote;
    for (qsizetype k = 0; k < raw.size(); ++k) {
        const QChar c = raw.at(k);
        // Single quotes are the one place where $ and ` are plain text. An escaped \$ does not get
        // here, since the backslash branch below takes the next character along with it.
        if ((c == u'$' || c == u'`') && quote != u'\'')
            return std::nullopt;
        if (quote == u'\'') {
            if (c == u'\'')
                quote = QChar();
            else
                out += c;
        } else if (c == u'\\' && k + 1 < raw.size() && (quote.isNull() || QStringView(u"\\\"$`").contains(raw.at(k + 1)))) {
            out += raw.at(++k);
        } else if (c == u'\'' && quote.isNull()) {
            quote = c;
        } else if (c == u'"') {
            // An open single quote was dealt with in the first branch, so here `quote` is either
            // null or a double quote and this toggles it.
            quote = quote.isNull() ? c : QChar();
        } else {
            out += c;
        }
    }
    return out;
}

// Works on the raw text, so a quoted name is no assignment. The subscript ends at the first "]"
// that = or += follows, which lets brackets nest. For a[i]+=3 the name is a, subscriptEnd is 3 and
// valueStart is 6.
std::optional<ShellEvaluation::Assignment> ShellEvaluation::assignmentIn(const QString &raw)
{
    static const QRegularExpression form(QStringLiteral(R"(^([A-Za-z_][A-Za-z0-9_]*)(\[.*?\])?\+?=)"));
    const QRegularExpressionMatch match = form.match(raw);
    if (!match.hasMatch())
        return std::nullopt;
    Assignment assignment;
    assignment.name = match.captured(1);
    if (match.hasCaptured(2))
        assignment.subscriptEnd = match.capturedEnd(2) - 1;
    assignment.valueStart = match.capturedEnd(0);
    return assignment;
}

// The result points into `words`, so it holds only while that list lives unchanged.
// readsCommandsFromInput relies on this and finds the shell again by its address.
const ShellEvaluation::Word *ShellEvaluation::shellWord(const QList<Word> &words)
{
    for (const Word &word : words) {
        if (!word.redirection && isShell(word))
            return &word;
    }
    return nullptr;
}

// Looks at the words after the shell until one decides. "bash -x" and "bash -s arg" read their
// input, "bash script" and "bash -c cmd" do not; running out of words means that nothing but
// options followed.
bool ShellEvaluation::readsCommandsFromInput(const QList<Word> &words)
{
    const Word *shell = shellWord(words);
    if (!shell)
        return false;
    bool after = false;
    bool optionValue = false;
    for (const Word &word : words) {
        if (&word == shell) {
            after = true;
            continue;
        }
        if (!after || word.redirection)
            continue;
        // Skips one word and clears the flag in the same step. Without it, pipefail in "bash -o
        // pipefail" would be taken for a script's name and the answer would be false.
        if (std::exchange(optionValue, false))
            continue; // the name after -o
        // Clusters such as -eo take a value too, while long options that happen to end in o do
        // not. The option word itself still goes through the tests below, so a c in the same
        // cluster is noticed.
        if (word.literal && word.literal->size() > 1 && !word.literal->startsWith(QLatin1String("--"))
            && (word.literal->endsWith(u'o') || word.literal->endsWith(u'O'))
            && (word.literal->startsWith(u'-') || word.literal->startsWith(u'+')))
            optionValue = true;
        if (!word.literal || word.hasPlaceholder())
            return false; // a script named by the line
        if (*word.literal == QLatin1String("-s"))
            return true;
        if (!word.literal->startsWith(u'-') && !word.literal->startsWith(u'+'))
            return false;
        // Long options are left out because a name like --norc contains a c without giving
        // commands.
        if (!word.literal->startsWith(QLatin1String("--")) && word.literal->contains(u'c'))
            return false;
    }
    return true;
}

// Tries each word as a shell, then walks its options up to the word of the commands. In "sudo bash
// -ec x %n" the shell is bash, the commands are x, and valuesFollow is true because of %n. The
// results point into `words`, which must outlive them unchanged.
QList<ShellEvaluation::ShellCommands> ShellEvaluation::shellCommands(const QList<Word> &words)
{
    QList<const Word *> args;
    for (const Word &word : words) {
        if (!word.redirection)
            args.append(&word);
    }
    QList<ShellCommands> found;
    for (qsizetype j = 0; j < args.size(); ++j) {
        if (!isShell(*args.at(j)))
            continue;
        bool commandsNext = false;
        qsizetype m = j + 1;
        // `m` ends on the first word that is no option. A substitution, a placeholder or a lone
        // "-" also ends the walk.
        for (; m < args.size(); ++m) {
            const Word &option = *args.at(m);
            if (!option.literal || option.hasPlaceholder() || option.literal->size() < 2
                || !(option.literal->startsWith(u'-') || option.literal->startsWith(u'+')))
                break;
            // "--" closes the options, so the word after it is the commands even when it begins
            // with a dash.
            if (*option.literal == QLatin1String("--")) {
                ++m;
                break;
            }
            if (option.literal->startsWith(QLatin1String("--")))
                continue;
            commandsNext = commandsNext || option.literal->contains(u'c');
            // Steps over the option's name in addition to the loop's own step. In "bash -o
            // pipefail -c cmd" the walk would otherwise stop at pipefail and miss the -c.
            if (option.literal->endsWith(u'o') || option.literal->endsWith(u'O'))
                ++m; // the name of a shell option
        }
        // `m` can lie past the end, when nothing follows -c or when the skip above jumped over the
        // last word. The check also keeps the range m + 1 below within the list.
        if (!commandsNext || m >= args.size())
            continue;
        ShellCommands shell;
        shell.shell = args.at(j);
        shell.commands = args.at(m);
        shell.valuesFollow = std::any_of(args.begin() + m + 1, args.end(), [](const Word *w) { return w->hasPlaceholder(); });
        found.append(shell);
    }
    return found;
}

// For "if X=1 ls -l" this gives ls. The result is also empty when only assignments and reserved
// words are there. The first other word decides even without a literal, since going on would
// return one of its arguments as the name.
QString ShellEvaluation::commandName(const QList<Word> &words)
{
    for (const Word &word : words) {
        if (word.redirection || word.inArray || assignmentIn(word.raw))
            continue;
        if (word.literal && keepsCommandStart(*word.literal))
            continue;
        return word.literal.value_or(QString());
    }
    return {};
}

// Checks in stages: assignments before the command, shells with -c, then rules chosen by the
// command's name. The first match is returned. After "declare -i n" the set holds n, so a later
// n=%x checked with the same set is reported as the value of an integer variable.
std::optional<QString> ShellEvaluation::evaluatedIn(const QList<Word> &words, QSet<QString> &integerNames)
{
    QList<const Word *> args;
    for (const Word &word : words) {
        if (!word.redirection)
            args.append(&word);
    }
    // Only a placeholder before "]=" counts. In [%n]=x it stands at 1 with the bracket at 3, so it
    // is reported; in [2]=%n it stands at 4, after the bracket at 2, and is not.
    const auto subscriptOf = [](const Word &word) -> std::optional<QString> {
        // An element [subscript]=value of an array assignment.
        if (word.inArray && word.raw.startsWith(u'[')) {
            const qsizetype close = word.raw.indexOf(QStringLiteral("]="));
            if (close > 0 && anyBefore(word, close))
                return QStringLiteral("name=([…]=value)");
        }
        return std::nullopt;
    };

    // Assignments before the command, and the elements of their arrays.
    qsizetype k = 0;
    for (; k < args.size(); ++k) {
        const Word &word = *args.at(k);
        if (word.inArray) {
            if (const auto subscript = subscriptOf(word))
                return subscript;
            continue;
        }
        // The first word that is no assignment ends this part, and `k` stays on it as the start of
        // the command.
        const auto assignment = assignmentIn(word.raw);
        if (!assignment)
            break;
        if (assignment->subscriptEnd >= 0 && anyBefore(word, assignment->subscriptEnd))
            return QStringLiteral("name[…]=value");
        // A placeholder in the value matters here only for a name known as an integer, because the
        // shell then evaluates what is assigned as arithmetic.
        if (integerNames.contains(assignment->name) && word.hasPlaceholder())
            return CoreText::tr("the value of the integer variable %1").arg(assignment->name);
    }
    // Reserved words before the command, and words that only change how it is found.
    while (k < args.size() && args.at(k)->literal
           && (keepsCommandStart(*args.at(k)->literal) || args.at(k)->is("builtin") || args.at(k)->is("command")
               || args.at(k)->is("-p")))
        ++k;

    // Searches all the words and not just position `k`, since the shell may be an argument of env
    // or sudo. This has to come before the return below, which leaves when the command's own name
    // is missing or unknown. shellCommands yields only shells with a literal, so it can be
    // dereferenced.
    for (const ShellCommands &shell : shellCommands(words)) {
        if (shell.commands->hasPlaceholder())
            return *shell.shell->literal + QStringLiteral(" -c");
    }

    if (k >= args.size() || !args.at(k)->literal)
        return std::nullopt;
    const QString name = *args.at(k)->literal;
    const QList<const Word *> rest = args.mid(k + 1);
    const auto anyPlaceholder = [&] {
        return std::any_of(rest.begin(), rest.end(), [](const Word *w) { return w->hasPlaceholder(); });
    };

    // Builtins that run their arguments as commands or arithmetic, or take them as variables' names.
    static const QStringList evaluating = { "eval", "let", "trap", "alias", "unset", "read", "mapfile", "readarray",
                                            "compgen", "complete", "bind" };
    if (evaluating.contains(name))
        return anyPlaceholder() ? std::optional<QString>(name) : std::nullopt;

    static const QStringList declarations = { "declare", "typeset", "local", "export", "readonly", "integer", "float" };
    if (declarations.contains(name)) {
        QString options;
        qsizetype m = 0;
        for (; m < rest.size(); ++m) {
            const Word &word = *rest.at(m);
            if (!word.literal || word.hasPlaceholder()
                || !(word.literal->startsWith(u'-') || word.literal->startsWith(u'+')))
                break;
            options += word.literal->mid(1);
        }
        // The options were joined without their signs, so -g -i and -gi are both found here. For
        // "declare -gi n=%x" the placeholder starts where the value does, hence it is no part of
        // the name, and the answer is "declare -i".
        const bool integer = name == u"integer" || name == u"float" || options.contains(u'i');
        const bool reference = options.contains(u'n');
        for (; m < rest.size(); ++m) {
            const Word &word = *rest.at(m);
            if (word.inArray) {
                if (const auto subscript = subscriptOf(word))
                    return subscript;
                if ((integer || reference) && word.hasPlaceholder())
                    return name + (integer ? QStringLiteral(" -i") : QStringLiteral(" -n"));
                continue;
            }
            const auto assignment = assignmentIn(word.raw);
            // Without an assignment the whole word is a name, so any placeholder in it is
            // reported. In "export A=%x" the name part ends at 2, where the placeholder begins,
            // and nothing is reported.
            const qsizetype nameEnd = assignment ? assignment->valueStart : word.raw.size();
            if (anyBefore(word, nameEnd))
                return CoreText::tr("a variable's name given to %1").arg(name);
            if ((integer || reference) && word.hasPlaceholder())
                return name + (integer ? QStringLiteral(" -i") : QStringLiteral(" -n"));
            // Declared names are remembered with or without a value, for assignments in later
            // commands.
            if (integer && assignment)
                integerNames.insert(assignment->name);
            else if (integer && word.literal)
                integerNames.insert(*word.literal);
        }
        return std::nullopt;
    }

    // These builtins store a result in a variable named by an argument: after -v for printf, after
    // -p for wait. For getopts the first two operands are checked, and the words after them are
    // not.
    if (name == u"printf" || name == u"wait" || name == u"getopts") {
        for (qsizetype m = 0; m < rest.size(); ++m) {
            const Word &word = *rest.at(m);
            if (name == u"getopts" && m < 2 && word.hasPlaceholder())
                return name;
            if (name == u"getopts" || !word.literal || !word.literal->startsWith(u'-'))
                continue;
            const QString option = name == u"printf" ? QStringLiteral("-v") : QStringLiteral("-p");
            if (*word.literal == option && m + 1 < rest.size() && rest.at(m + 1)->hasPlaceholder())
                return name + u' ' + option;
        }
        // printf -v%n: the name glued to the option
        for (const Word *word : rest) {
            if (word->raw.startsWith(name == u"printf" ? QStringLiteral("-v") : QStringLiteral("-p")) && word->hasPlaceholder()
                && name != u"getopts")
                return name + (name == u"printf" ? QStringLiteral(" -v") : QStringLiteral(" -p"));
        }
        return std::nullopt;
    }

    // A comparison such as -eq evaluates both of its operands, while -v and -R take only the one
    // after them. For "[ %n -eq 1 ]" the operator at 1 finds the placeholder at 0 and the result
    // is "[ … ] (-eq)".
    if (name == u"[[" || name == u"[" || name == u"test") {
        static const QStringList arithmetic = { "-eq", "-ne", "-lt", "-le", "-gt", "-ge" };
        for (qsizetype m = 0; m < rest.size(); ++m) {
            const Word &word = *rest.at(m);
            if (!word.literal || word.hasPlaceholder())
                continue;
            const bool compares = arithmetic.contains(*word.literal);
            const bool names = *word.literal == QLatin1String("-v") || *word.literal == QLatin1String("-R");
            const QString shown = name == u"test" ? QStringLiteral("test") : name + QStringLiteral(" … ") + (name == u"[" ? QStringLiteral("]") : QStringLiteral("]]"));
            if ((compares && m > 0 && rest.at(m - 1)->hasPlaceholder())
                || ((compares || names) && m + 1 < rest.size() && rest.at(m + 1)->hasPlaceholder()))
                return shown + QStringLiteral(" (") + *word.literal + u')';
        }
    }
    return std::nullopt;
}

// Operands are marked first, from what earlier commands left in `carriers`, and the names this
// command fills are added afterwards. After x=%n the set holds x, so in "[[ x -eq 1 ]]" the word x
// gets a mark and evaluatedIn then reports "[[ … ]] (-eq)". Names are only added, so a variable
// stays a carrier after a later plain assignment.
void ShellEvaluation::noteCarriers(QList<Word> &words, QSet<QString> &carriers)
{
    // Picks the names out of an expression: i+=count*2 gives i and count.
    const auto tokensOf = [](const QString &text) {
        static const QRegularExpression token(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
        QStringList names;
        for (auto it = token.globalMatch(text); it.hasNext();)
            names.append(it.next().captured());
        return names;
    };
    qsizetype first = 0;
    while (first < words.size()
           && (words.at(first).inArray || assignmentIn(words.at(first).raw)
               || (words.at(first).literal && keepsCommandStart(*words.at(first).literal))))
        ++first;
    if (first < words.size() && (words.at(first).is("[[") || words.at(first).is("let"))) {
        for (qsizetype k = first + 1; k < words.size(); ++k) {
            Word &word = words[k];
            if (!word.literal || word.hasPlaceholder())
                continue;
            const QStringList names = tokensOf(*word.literal);
            // Offset 0 is a mark and not a real position; it makes hasPlaceholder true for the
            // word.
            if (std::any_of(names.begin(), names.end(), [&](const QString &n) { return carriers.contains(n); }))
                word.placeholders.append(0);
        }
    }
    QString arrayName;
    for (qsizetype k = 0; k < words.size(); ++k) {
        const Word &word = words.at(k);
        if (word.inArray) {
            if (word.hasPlaceholder() && !arrayName.isEmpty())
                carriers.insert(arrayName);
            // Elements come right after their assignment word, so `arrayName` still names their
            // array. In a=(x %n) the second element makes a a carrier. Any word outside an array
            // resets the name.
            continue;
        }
        arrayName.clear();
        const auto assignment = assignmentIn(word.raw);
        if (!assignment)
            continue;
        arrayName = assignment->name;
        // Only the value counts. In a[%n]=1 the value starts at 6 and the placeholder stands at 2,
        // so a does not become a carrier.
        if (std::any_of(word.placeholders.begin(), word.placeholders.end(),
                        [&](qsizetype at) { return at >= assignment->valueStart; }))
            carriers.insert(assignment->name);
    }
    const bool anyPlaceholder =
        std::any_of(words.begin(), words.end(), [](const Word &w) { return w.hasPlaceholder(); });
    if (first < words.size() && (words.at(first).is("for") || words.at(first).is("select"))
        && first + 1 < words.size() && words.at(first + 1).literal) {
        // Without "in", the loop goes over the positional parameters.
        const bool overParameters = first + 2 >= words.size() || !words.at(first + 2).is("in");
        // "for f in %n" makes f a carrier. So does a plain "for f" once an earlier set has put "@"
        // into `carriers`.
        if (anyPlaceholder || (overParameters && carriers.contains(QStringLiteral("@"))))
            carriers.insert(*words.at(first + 1).literal);
    }
    // Which parameter receives the value is not worked out, so one placeholder anywhere in the
    // command marks them all.
    if (first < words.size() && anyPlaceholder && words.at(first).is("set"))
        carriers.unite({ "1", "2", "3", "4", "5", "6", "7", "8", "9", "@", "*" });
}
