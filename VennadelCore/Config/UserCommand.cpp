#include "UserCommand.h"

#include "Config/ShellEvaluation.h"

#include "Base/EnumNames.h"
#include "Base/CoreText.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

using Word = ShellEvaluation::Word;

// Where the shell stands when it reads a character of the command line.
enum class Kind {
    Unquoted,
    Single,
    AnsiC, // $' ', where a backslash escapes (bash, zsh, ksh)
    Double,
    Backquote, // ` `, read as a command
    CommandSub, // $( ), read as a command: parentheses counted, case patterns followed
    Arithmetic, // $(( ))
    Brace, // ${ }
    Comment,
    Heredoc,
};

// Where a case command stands: its parentheses after a pattern do not close a $( ).
enum class CasePhase { Subject, ExpectIn, Pattern, Body };

// The part of a ${ } being read: the parameter's name (with "#" or "!" before it), a subscript, what follows the
// name before an operator is known, the offset and length of ${name:offset:length}, or the word of an operator.
enum class BracePart { Name, Subscript, AfterName, Offset, Word };

struct Frame
{
    Kind kind = Kind::Unquoted;
    int depth = 0; // CommandSub, Arithmetic, Brace: open parentheses, brackets or braces
    bool inDouble = false; // Brace: inside double quotes
    QChar closer = u')'; // Arithmetic: ")" of $(( )) and (( )), "]" of $[ ]
    bool isCommand = false; // Arithmetic: the command (( )) rather than the expansion $(( ))
    BracePart part = BracePart::Name; // Brace
    qsizetype nameLength = 0; // Brace: characters of the name read
    int bracketDepth = 0; // Brace: open brackets of a subscript

    // Unquoted, CommandSub, Backquote: the word being read and whether a command starts with it.
    QString word;
    bool wordIsPlain = true;
    bool commandStart = true;
    QList<CasePhase> cases;
    int patternDepth = 0; // open parentheses of an extended pattern such as @(a|b)
    qsizetype wordStart = -1; // where the word being read starts in the template
    QList<qsizetype> wordPlaceholders; // where placeholders stand in it (template offsets)
    bool pipelineFed = false; // an earlier command of the pipeline being read holds a placeholder
    bool wordNested = false;
    bool redirectNext = false; // the next word is the target of a redirection
    int arrayParens = 0; // open parentheses of an array assignment
    QList<Word> words; // the simple command read so far

    // Heredoc
    QString delimiter;
    bool stripTabs = false;
    bool expands = true;
    bool readByShell = false;
};

bool endsWord(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u';' || c == u'&' || c == u'|' || c == u'<' || c == u'>'
        || c == u'(' || c == u')';
}

bool isCommandContext(Kind kind)
{
    return kind == Kind::Unquoted || kind == Kind::CommandSub || kind == Kind::Backquote;
}

QString withoutLeadingDash(const QString &value)
{
    return value.startsWith(u'-') ? QStringLiteral("./") + value : value;
}

QString fileName(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// Back-quotes take one level of backslashes away before the inside is read as a command.
QString escapedForBackquotes(QString text, int levels)
{
    for (int i = 0; i < levels; ++i) {
        QString escaped;
        escaped.reserve(text.size() + 8);
        for (QChar c : text) {
            if (c == u'\\' || c == u'`' || c == u'$')
                escaped += u'\\';
            escaped += c;
        }
        text = escaped;
    }
    return text;
}

// A value inside ${ } within double quotes, or in an expanding here-document: backslash before the characters
// that are special there (in ${ } also the double quote and the closing brace).
QString escapedLikeDoubleQuotes(const QString &value, bool inBraces)
{
    QString out;
    out.reserve(value.size() + 8);
    for (QChar c : value) {
        if (inBraces && c == u'\'') {
            // bash pairs single quotes even inside "${ }": print the quote instead of writing it.
            out += QStringLiteral("$(printf \\\\047)");
            continue;
        }
        if (c == u'\\' || c == u'$' || c == u'`' || (inBraces && (c == u'"' || c == u'}')))
            out += u'\\';
        out += c;
    }
    return out;
}

struct HeredocStart
{
    QString delimiter;
    bool stripTabs = false;
    bool expands = true;
    qsizetype wordEnd = 0;
    int command = 0; // the simple command whose redirection it is, counted from 0
    bool readByShell = false; // its command is a shell that reads the document as commands
};

// The delimiter word of a here-document whose "<<" starts at `at`.
HeredocStart readHeredoc(const QString &t, qsizetype at)
{
    HeredocStart start;
    qsizetype j = at + 2;
    if (j < t.size() && t.at(j) == u'-') {
        start.stripTabs = true;
        ++j;
    }
    while (j < t.size() && (t.at(j) == u' ' || t.at(j) == u'\t'))
        ++j;
    while (j < t.size() && !endsWord(t.at(j))) {
        const QChar c = t.at(j);
        if (c == u'\'' || c == u'"') {
            start.expands = false;
            qsizetype k = j + 1;
            while (k < t.size() && t.at(k) != c) {
                if (c == u'"' && t.at(k) == u'\\' && k + 1 < t.size())
                    ++k;
                start.delimiter += t.at(k);
                ++k;
            }
            j = k + 1;
        } else if (c == u'\\') {
            start.expands = false;
            if (j + 1 < t.size())
                start.delimiter += t.at(j + 1);
            j += 2;
        } else {
            start.delimiter += c;
            ++j;
        }
    }
    start.wordEnd = std::min(j, t.size());
    return start;
}

// Reads a command line the way the POSIX shell (and bash) does, as far as quoting goes, and writes it out with
// every placeholder replaced by its values quoted for the place where it stands.
class Expander
{
public:
    // `carriers`: variables that hold a placeholder's value from the start (the positional parameters of commands
    // that are given values as their arguments).
    Expander(const QString &line, const UserCommand::Context &context, const QSet<QString> &carriers = {})
        : t(line)
        , context(context)
        , carriers(carriers)
        , parametersCarry(carriers.contains(QStringLiteral("1")))
    {
        out.reserve(t.size() + 64);
        // The functions the line defines: name() or function name. A value given to one as an argument is its $1, …
        static const QRegularExpression definition(
            QStringLiteral(R"((?:^|[\s;&|(){}])(?:function\s+([^\s;&|()<>{}]+)|([^\s;&|()<>{}'"$`\\]+)\s*\(\s*\)))"));
        for (auto it = definition.globalMatch(t); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            functions.insert(match.hasCaptured(1) ? match.captured(1) : match.captured(2));
        }
    }

    Result<QString> run()
    {
        analyse();
        if (!refusal && valuesToFunction && !parametersCarry) {
            // The function's body was read before the call that gives it the values: read the line again with
            // its positional parameters holding them.
            Expander again(t, context, positionalParameters());
            again.analyse();
            if (again.refusal) {
                refusal = again.refusal;
                route = again.route ? again.route
                                    : CoreText::tr("A function of the line gets the values as its arguments.");
            }
        }
        if (refusal) {
            QString text = CoreText::tr("A placeholder stands in %1, where the shell evaluates the text it is given: a "
                                        "file name there could run as a command.")
                               .arg(QStringLiteral("“") + *refusal + QStringLiteral("”"));
            if (route)
                text += u' ' + *route;
            return Error(Error::Refused, QString(), text);
        }
        return out;
    }

    static QSet<QString> positionalParameters()
    {
        return { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "@", "*" };
    }

private:
    void analyse()
    {
        for (i = 0; i < t.size(); ++i)
            step();
        endHeredocLine();
        if (isCommandContext(top().kind))
            endWord();
        for (qsizetype k = frames.size() - 1; k >= 0; --k) {
            if (isCommandContext(frames.at(k).kind))
                endCommand(frames[k]);
        }
    }

    // The commands a shell is given with -c, which get the values after them (or those xargs gives from a pipe)
    // as $0, $1, …: refused when they put one of those where the shell evaluates text.
    void checkShellCommands(const QList<ShellEvaluation::Word> &words, bool fedByPipe)
    {
        const bool throughXargs = fedByPipe && std::any_of(words.begin(), words.end(), [](const ShellEvaluation::Word &w) {
            return w.literal && w.literal->mid(w.literal->lastIndexOf(u'/') + 1) == QLatin1String("xargs");
        });
        for (const ShellEvaluation::ShellCommands &shell : ShellEvaluation::shellCommands(words)) {
            if (refusal || !shell.commands->literal || !(shell.valuesFollow || throughXargs))
                continue;
            const UserCommand::Context none;
            Expander inner(*shell.commands->literal, none, positionalParameters());
            inner.analyse();
            if (inner.refusal) {
                refusal = inner.refusal;
                route = inner.route ? inner.route
                                    : CoreText::tr("The commands of %1 get the values as their arguments.")
                                          .arg(*shell.shell->literal + QStringLiteral(" -c"));
            }
        }
    }

    std::optional<QStringList> valuesOf(QChar letter) const
    {
        switch (letter.unicode()) {
        case 'f':
            return context.selected;
        case 'n': {
            QStringList names;
            for (const QString &path : context.selected)
                names.append(fileName(path));
            return names;
        }
        case 'F':
            if (context.cursor)
                return QStringList { *context.cursor };
            if (!context.selected.isEmpty())
                return QStringList { context.selected.first() };
            return QStringList {};
        case 'd':
            return QStringList { context.folder };
        case 'o':
            return QStringList { context.otherFolder.value_or(context.folder) };
        default:
            return std::nullopt;
        }
    }

    Frame &top() { return frames.last(); }
    QChar at(qsizetype k) const { return k < t.size() ? t.at(k) : QChar(); }

    int backquoteLevels() const
    {
        return int(std::count_if(frames.begin(), frames.end(), [](const Frame &f) { return f.kind == Kind::Backquote; }));
    }
    qsizetype heredocIndex() const
    {
        for (qsizetype k = frames.size() - 1; k >= 0; --k) {
            if (frames.at(k).kind == Kind::Heredoc)
                return k;
        }
        return -1;
    }

    void push(Kind kind, int depth = 0, bool inDouble = false)
    {
        Frame frame;
        frame.kind = kind;
        frame.depth = depth;
        frame.inDouble = inDouble;
        frames.append(frame);
    }

    void startHeredoc()
    {
        const HeredocStart start = pendingHeredocs.takeFirst();
        Frame frame;
        frame.kind = Kind::Heredoc;
        frame.delimiter = start.delimiter;
        frame.stripTabs = start.stripTabs;
        frame.expands = start.expands;
        frame.readByShell = start.readByShell;
        frames.append(frame);
        beginHeredocLine();
    }

    void beginHeredocLine()
    {
        lineStartOut = out.size();
        lineStartTemplate = i + 1;
        lineHasValue = false;
    }

    // A body line is read before anything in it is expanded: it ends the document when it equals the delimiter,
    // whatever frames the line opened. A line that would equal it only through a value keeps the document open
    // (its values are left out), so that no name can end a document and make the rest of it commands.
    void endHeredocLine()
    {
        const qsizetype h = heredocIndex();
        if (h < 0)
            return;
        const auto ends = [&] {
            QString line = out.mid(lineStartOut);
            if (frames.at(h).expands)
                line.remove(QStringLiteral("\\\n")); // a backslash before the line break joins two lines
            if (frames.at(h).stripTabs) {
                while (line.startsWith(u'\t'))
                    line.remove(0, 1);
            }
            return line == frames.at(h).delimiter;
        };
        if (ends() && lineHasValue) {
            out.truncate(lineStartOut);
            const QString line = t.mid(lineStartTemplate, i - lineStartTemplate);
            for (qsizetype k = 0; k < line.size(); ++k) {
                if (line.at(k) == u'%' && k + 1 < line.size()
                    && (line.at(k + 1) == u'%' || valuesOf(line.at(k + 1)))) {
                    if (line.at(k + 1) == u'%')
                        out += u'%';
                    ++k;
                    continue;
                }
                out += line.at(k);
            }
        }
        if (ends())
            frames.resize(h);
    }

    void step()
    {
        const QChar c = t.at(i);
        const QChar next = at(i + 1);

        if (c == u'%') {
            if (next == u'%') {
                out += u'%';
                escaped = false;
                noteWordCharacter(c);
                ++i;
                return;
            }
            if (const auto values = next.isNull() ? std::nullopt : valuesOf(next)) {
                insert(*values);
                ++i;
                return;
            }
        }

        if (c == u'\n' && heredocIndex() >= 0 && !escaped) {
            endHeredocLine();
            out += c;
            if (heredocIndex() >= 0)
                beginHeredocLine();
            else if (!pendingHeredocs.isEmpty())
                startHeredoc();
            return;
        }

        out += c;
        if (escaped) {
            escaped = false;
            noteWordCharacter(c, false);
            return;
        }

        Frame &f = top();
        // The end of a back-quoted command is found before its inside is read: even a quote or a comment in it
        // ends there.
        if (c == u'`' && backquoteLevels() > 0 && !(f.kind == Kind::Heredoc && !f.expands)) {
            while (top().kind != Kind::Backquote)
                frames.removeLast();
            endWord();
            endCommand(top());
            frames.removeLast();
            noteWordCharacter(c, false);
            return;
        }

        switch (f.kind) {
        case Kind::Single:
            if (c == u'\'')
                frames.removeLast();
            break;
        case Kind::AnsiC:
            if (c == u'\\')
                escaped = true;
            else if (c == u'\'')
                frames.removeLast();
            break;
        case Kind::Comment:
            if (c == u'\n') {
                frames.removeLast();
                commandBreak();
                if (!pendingHeredocs.isEmpty())
                    startHeredoc();
            }
            break;
        case Kind::Heredoc:
            if (f.expands)
                expansionOrQuote(c, next, true);
            break;
        case Kind::Double:
            if (!expansionOrQuote(c, next, true) && c == u'"')
                frames.removeLast();
            break;
        case Kind::Arithmetic:
            noteBareCarrier(c);
            if (!expansionOrQuote(c, next, false)) {
                if (c == (f.closer == u']' ? u'[' : u'('))
                    ++f.depth;
                else if (c == f.closer && --f.depth == 0)
                    frames.removeLast();
            }
            break;
        case Kind::Brace:
            if (!expansionOrQuote(c, next, f.inDouble)) {
                followBrace(f, c, next);
                if (f.part == BracePart::Subscript || f.part == BracePart::Offset)
                    noteBareCarrier(c);
                if (c == u'"' && f.inDouble) {
                    // an unbalanced quote: leave it to the shell to reject
                } else if (c == u'"') {
                    push(Kind::Double);
                } else if (c == u'\'' && !f.inDouble) {
                    push(Kind::Single);
                } else if (c == u'{') {
                    ++f.depth;
                } else if (c == u'}' && --f.depth == 0) {
                    frames.removeLast();
                }
            }
            break;
        case Kind::Unquoted:
        case Kind::CommandSub:
        case Kind::Backquote:
            command(c, next);
            break;
        }
    }

    // $( $(( ${ ` and a backslash, which mean the same wherever substitutions happen. False for other characters.
    bool expansionOrQuote(QChar c, QChar next, bool quoted)
    {
        if (c == u'$')
            noteCarrierReference(next);
        if (c == u'\\') {
            escaped = true;
        } else if (c == u'$' && next == u'(') {
            if (at(i + 2) == u'(') {
                out += QStringLiteral("((");
                i += 2;
                push(Kind::Arithmetic, 2);
            } else {
                out += u'(';
                ++i;
                push(Kind::CommandSub, 1);
            }
        } else if (c == u'$' && next == u'[') {
            out += u'[';
            ++i;
            push(Kind::Arithmetic, 1);
            top().closer = u']';
        } else if (c == u'$' && next == u'{') {
            out += u'{';
            ++i;
            push(Kind::Brace, 1, quoted);
        } else if (c == u'`') {
            push(Kind::Backquote);
        } else {
            return false;
        }
        return true;
    }

    // A character read where the shell reads a command.
    void command(QChar c, QChar next)
    {
        Frame &f = top();
        if (!endsWord(c)) {
            if (c == u'#' && f.word.isEmpty() && f.wordIsPlain) {
                push(Kind::Comment);
            } else if (c == u'"') {
                noteWordCharacter(c, false);
                push(Kind::Double);
            } else if (c == u'\'') {
                noteWordCharacter(c, false);
                push(Kind::Single);
            } else if (c == u'$' && next == u'\'') {
                out += next;
                ++i;
                noteWordCharacter(c, false);
                push(Kind::AnsiC);
            } else {
                // A word with a substitution or an escape in it is no reserved word. (Noted before a frame is
                // pushed: `f` refers into the list of frames.)
                noteWordCharacter(c, !(c == u'\\' || c == u'`' || (c == u'$' && (next == u'(' || next == u'{' || next == u'['))));
                expansionOrQuote(c, next, false);
            }
            return;
        }

        const QString word = f.word;
        const QString rawWord = f.wordStart >= 0 ? t.mid(f.wordStart, i - f.wordStart) : QString();
        endWord();
        const bool inPattern = !f.cases.isEmpty() && f.cases.last() == CasePhase::Pattern;
        const bool inTest = !f.words.isEmpty() && f.words.first().is("[[")
            && std::none_of(f.words.begin(), f.words.end(), [](const Word &w) { return w.is("]]"); });
        if (inTest && (c == u'&' || c == u'|' || c == u'(' || c == u')' || c == u'<' || c == u'>')) {
            // Operators of [[ ]], which go on with the same command.
            if ((c == u'&' || c == u'|') && next == c) {
                out += next;
                ++i;
            }
            return;
        }
        if (c == u'(' && !inPattern) {
            if (next == u'(' && rawWord.isEmpty()
                && (f.commandStart || (!f.words.isEmpty() && f.words.last().is("for")))) {
                // (( )) and for (( )): arithmetic.
                out += next;
                ++i;
                push(Kind::Arithmetic, 2);
                top().isCommand = true;
                return;
            }
            if (!rawWord.isEmpty() && rawWord.endsWith(u'=') && ShellEvaluation::assignmentIn(rawWord)) {
                ++f.arrayParens; // name=( … )
                return;
            }
        }
        if (c == u')' && f.arrayParens > 0) {
            --f.arrayParens;
            return;
        }
        if ((c == u'<' || c == u'>') && !(c == u'<' && next == u'<' && at(i + 2) != u'<')) {
            f.redirectNext = true;
            if (next == u'&' || next == u'|' || next == u'>' || next == u'(') {
                // <&, >&, >|, >>; <( and >( are substitutions
                if (next == u'(') {
                    out += next;
                    ++i;
                    f.redirectNext = false;
                    noteWordCharacter(c, false);
                    push(Kind::CommandSub, 1);
                    return;
                }
                out += next;
                ++i;
            }
            if (c == u'<' && next == u'<') {
                out += QStringLiteral("<<");
                i += 2; // a here-string: an ordinary word follows
            }
            return;
        }
        if (c == u'&' && next == u'>') {
            out += next;
            ++i;
            f.redirectNext = true;
            return;
        }
        const bool intoPipe = c == u'|' && next != u'|' && !inPattern;
        if (c == u'|' && next == u'|' && !inPattern) {
            out += next;
            ++i;
        }
        if (c != u' ' && c != u'\t' && c != u'<' && !(c == u'(' && inPattern) && !(c == u')' && inPattern)
            && !(c == u'|' && inPattern))
            endCommand(f, intoPipe);
        switch (c.unicode()) {
        case ';':
            if (next == u';' || next == u'&') {
                out += next;
                ++i;
                if (at(i + 1) == u'&') {
                    out += u'&';
                    ++i;
                }
                if (!f.cases.isEmpty() && f.cases.last() == CasePhase::Body)
                    f.cases.last() = CasePhase::Pattern;
            }
            f.commandStart = true;
            break;
        case '(':
            if (inPattern && (!word.isEmpty() || f.patternDepth > 0))
                ++f.patternDepth; // bash's @( ) and its kin inside a pattern
            else if (!inPattern && f.kind == Kind::CommandSub)
                ++f.depth;
            f.commandStart = !inPattern;
            break;
        case ')':
            if (inPattern && f.patternDepth > 0) {
                --f.patternDepth;
            } else if (inPattern) {
                f.cases.last() = CasePhase::Body;
            } else if (f.kind == Kind::CommandSub && --f.depth == 0) {
                frames.removeLast();
                return;
            }
            f.commandStart = true;
            break;
        case '&':
        case '|':
            f.commandStart = !inPattern;
            break;
        case '\n':
            f.commandStart = true;
            if (!pendingHeredocs.isEmpty())
                startHeredoc();
            break;
        case '<':
            if (next == u'<') {
                {
                    const HeredocStart start = readHeredoc(t, i);
                    if (!start.delimiter.isEmpty()) {
                        // The delimiter is copied as written: a value in it would move where the document ends.
                        out += t.mid(i + 1, start.wordEnd - i - 1);
                        i = start.wordEnd - 1;
                        HeredocStart owned = start;
                        owned.command = commandsEnded;
                        pendingHeredocs.append(owned);
                    } else {
                        out += u'<';
                        ++i;
                    }
                }
            }
            break;
        default:
            break;
        }
    }

    void commandBreak()
    {
        if (isCommandContext(top().kind)) {
            top().commandStart = true;
            endCommand(top());
        }
    }

    void noteWordCharacter(QChar c, bool plain = true)
    {
        Frame &f = top();
        if (!isCommandContext(f.kind))
            return;
        if (f.wordStart < 0)
            f.wordStart = i;
        f.word += c;
        f.wordIsPlain = f.wordIsPlain && plain;
    }

    // The name of a variable at `k` ($1 and the other positional parameters too), or an empty text.
    QString nameAt(qsizetype k) const
    {
        if (at(k).isDigit() || at(k) == u'@' || at(k) == u'*')
            return QString(at(k));
        qsizetype end = k;
        while (at(end).isLetterOrNumber() || at(end) == u'_')
            ++end;
        return at(k).isDigit() ? QString() : t.mid(k, end - k);
    }

    // A $ at the reading position: a reference ($name, ${name…}, ${#name}, ${!name}) to a variable that holds a
    // placeholder's value stands where a placeholder would.
    void noteCarrierReference(QChar next)
    {
        if (carriers.isEmpty())
            return;
        qsizetype k = i + 1;
        if (next == u'{') {
            ++k;
            if (at(k) == u'#' && nameAt(k + 1).size() > 0 && at(k + 1 + nameAt(k + 1).size()) == u'}')
                return; // ${#name}: a length
            while (at(k) == u'#' || at(k) == u'!')
                ++k;
        }
        if (carriers.contains(nameAt(k)))
            notePlaceholder();
    }

    // A name at the reading position inside arithmetic is evaluated as the variable's value: one that holds a
    // placeholder's value stands where a placeholder would.
    void noteBareCarrier(QChar c)
    {
        const QChar before = i > 0 ? t.at(i - 1) : QChar();
        if (carriers.isEmpty() || !(c.isLetter() || c == u'_') || before.isLetterOrNumber() || before == u'_'
            || before == u'$')
            return;
        if (carriers.contains(nameAt(i)))
            notePlaceholder();
    }

    // The simple command of `f` has been read: refuse it when the shell would evaluate a placeholder's value.
    // `intoPipe`: the command's output goes on to the next command of its pipeline.
    void endCommand(Frame &f, bool intoPipe = false)
    {
        const bool hadPlaceholder =
            std::any_of(f.words.begin(), f.words.end(), [](const Word &w) { return w.hasPlaceholder(); });
        if (!f.words.isEmpty()) {
            ShellEvaluation::noteCarriers(f.words, carriers);
            if (!refusal)
                refusal = ShellEvaluation::evaluatedIn(f.words, integerNames);
            checkShellCommands(f.words, f.pipelineFed);
            if (hadPlaceholder && functions.contains(ShellEvaluation::commandName(f.words)))
                valuesToFunction = true;
            if (ShellEvaluation::readsCommandsFromInput(f.words)) {
                // A shell that reads its commands from a pipe or a here-document runs what it is given.
                if (!refusal && f.pipelineFed)
                    refusal = QStringLiteral("… | ") + *ShellEvaluation::shellWord(f.words)->literal;
                for (HeredocStart &heredoc : pendingHeredocs) {
                    if (heredoc.command == commandsEnded)
                        heredoc.readByShell = true;
                }
            }
            ++commandsEnded;
        }
        f.pipelineFed = intoPipe && (f.pipelineFed || hadPlaceholder);
        f.words.clear();
        f.arrayParens = 0;
        f.redirectNext = false;
    }

    // Follows the parts of a ${ }: a placeholder may stand only in the word of an operator such as ${x:-word}.
    static void followBrace(Frame &f, QChar c, QChar next)
    {
        const auto isNameCharacter = [](QChar ch) { return ch.isLetterOrNumber() || ch == u'_'; };
        switch (f.part) {
        case BracePart::Name:
            if (c == u'[' && f.nameLength > 0) {
                f.part = BracePart::Subscript;
                f.bracketDepth = 1;
            } else if (isNameCharacter(c) || (f.nameLength == 0 && QStringView(u"#!@*?-$0").contains(c))) {
                ++f.nameLength;
            } else {
                f.part = BracePart::AfterName;
                followBrace(f, c, next);
            }
            break;
        case BracePart::Subscript:
            if (c == u'[')
                ++f.bracketDepth;
            else if (c == u']' && --f.bracketDepth == 0)
                f.part = BracePart::AfterName;
            break;
        case BracePart::AfterName:
            if (c == u':')
                f.part = QStringView(u"-=?+").contains(next) ? BracePart::Word : BracePart::Offset;
            else if (c != u'}')
                f.part = BracePart::Word;
            break;
        case BracePart::Offset:
        case BracePart::Word:
            break;
        }
    }

    // The construct around the reading position in which the shell evaluates text, if any.
    std::optional<QString> evaluatingFrame() const
    {
        for (const Frame &f : frames) {
            if (f.kind == Kind::Arithmetic)
                return f.closer == u']' ? QStringLiteral("$[ ]") : f.isCommand ? QStringLiteral("(( ))") : QStringLiteral("$(( ))");
            if (f.kind == Kind::Brace && f.part == BracePart::Subscript)
                return QStringLiteral("${name[…]}");
            if (f.kind == Kind::Brace && f.part == BracePart::Offset)
                return QStringLiteral("${name:offset:length}");
            if (f.kind == Kind::Brace && f.part != BracePart::Word)
                return QStringLiteral("${name}");
        }
        return std::nullopt;
    }

    // A placeholder stands at the reading position: it belongs to the word being read of each command around it.
    void notePlaceholder()
    {
        if (!refusal)
            refusal = evaluatingFrame();
        const qsizetype h = heredocIndex();
        if (!refusal && h >= 0 && frames.at(h).readByShell)
            refusal = CoreText::tr("a here-document that a shell reads as commands");
        bool nested = false;
        for (qsizetype k = frames.size() - 1; k >= 0; --k) {
            Frame &f = frames[k];
            if (f.kind == Kind::Heredoc || f.kind == Kind::Comment)
                return;
            if (!isCommandContext(f.kind))
                continue;
            if (f.wordStart < 0)
                f.wordStart = i;
            f.wordPlaceholders.append(i);
            f.wordNested = f.wordNested || nested;
            nested = true;
        }
    }

    // A word of a command has been read: follow case commands, whose pattern parentheses do not nest.
    void endWord()
    {
        Frame &f = top();
        if (f.wordStart >= 0) {
            Word word;
            word.raw = t.mid(f.wordStart, i - f.wordStart);
            word.literal = ShellEvaluation::literalOf(word.raw);
            for (const qsizetype at : std::as_const(f.wordPlaceholders))
                word.placeholders.append(at - f.wordStart);
            word.nested = f.wordNested;
            word.redirection = f.redirectNext;
            word.inArray = f.arrayParens > 0;
            f.words.append(word);
            f.redirectNext = false;
        }
        f.wordStart = -1;
        f.wordPlaceholders.clear();
        f.wordNested = false;
        if (f.word.isEmpty() && f.wordIsPlain)
            return;
        const QString word = f.wordIsPlain ? f.word : QString();
        f.word.clear();
        f.wordIsPlain = true;
        CasePhase *phase = f.cases.isEmpty() ? nullptr : &f.cases.last();
        if (phase && *phase == CasePhase::Subject) {
            *phase = CasePhase::ExpectIn;
        } else if (phase && *phase == CasePhase::ExpectIn) {
            if (word == u"in")
                *phase = CasePhase::Pattern;
        } else if (phase && *phase == CasePhase::Pattern) {
            if (word == u"esac") {
                f.cases.removeLast();
                f.commandStart = false;
            }
        } else if (f.commandStart) {
            if (word == u"case") {
                f.cases.append(CasePhase::Subject);
                f.commandStart = false;
            } else if (word == u"esac" && phase) {
                f.cases.removeLast();
                f.commandStart = false;
            } else {
                f.commandStart = ShellEvaluation::keepsCommandStart(word);
            }
        }
    }

    void insert(const QStringList &rawValues)
    {
        notePlaceholder();
        const Frame &f = top();
        const int levels = backquoteLevels();
        const bool inHeredoc = heredocIndex() >= 0;
        QStringList words;
        for (const QString &value : rawValues) {
            // A here-document's body is read line by line before anything in it is expanded: a line break of a
            // value, even a quoted one, would start a line that could end the document.
            words.append(inHeredoc ? withoutLeadingDash(value).replace(u'\n', u' ') : withoutLeadingDash(value));
        }
        const bool doubleLike = f.kind == Kind::Double || (f.kind == Kind::Brace && f.inDouble)
            || (f.kind == Kind::Heredoc && f.expands);
        const bool unquoted = isCommandContext(f.kind) || (f.kind == Kind::Brace && !f.inDouble);
        QString text;
        if (escaped) {
            // The user's backslash escaped the percent sign: outside quotes "\%" is "%", inside double quotes a
            // backslash of its own. In a comment or a plain here-document it is only a character.
            escaped = false;
            if (f.kind == Kind::AnsiC) {
                text = QStringLiteral("\\"); // a backslash of its own: the quote that closes must not be escaped
            } else if (f.kind != Kind::Comment && !(f.kind == Kind::Heredoc && !f.expands) && f.kind != Kind::Single) {
                out.chop(1);
                if (doubleLike)
                    text = QStringLiteral("\\\\");
            }
        }
        if (words.isEmpty() && text.isEmpty())
            return;
        lineHasValue = lineHasValue || !words.isEmpty();

        if (unquoted) {
            QStringList quoted;
            for (const QString &word : words)
                quoted.append(UserCommand::quote(word));
            text += quoted.join(u' ');
            // After a bare "$", a quote would start $'...' (with escapes of its own) in bash: make the "$" a plain
            // character.
            if (!words.isEmpty() && out.endsWith(u'$')) {
                qsizetype backslashes = 0;
                for (qsizetype k = out.size() - 2; k >= 0 && out.at(k) == u'\\'; --k)
                    ++backslashes;
                if (backslashes % 2 == 0) {
                    out.chop(1);
                    out += escapedForBackquotes(QStringLiteral("\\$"), levels);
                }
            }
            if (!words.isEmpty())
                top().wordIsPlain = false;
        } else if (f.kind == Kind::Single || f.kind == Kind::AnsiC || f.kind == Kind::Double) {
            if (!words.isEmpty()) {
                QStringList quoted;
                for (const QString &word : words)
                    quoted.append(UserCommand::quote(word));
                // Close the user's quote, put in the quoted values, open it again.
                const QString close = f.kind == Kind::Double ? QStringLiteral("\"") : QStringLiteral("'");
                const QString open = f.kind == Kind::AnsiC ? QStringLiteral("$'") : close;
                text += close + quoted.join(u' ') + open;
            }
        } else if (f.kind == Kind::Brace) {
            QStringList escapedWords;
            for (const QString &word : words)
                escapedWords.append(escapedLikeDoubleQuotes(word, true));
            text += escapedWords.join(u' ');
        } else if (f.kind == Kind::Heredoc) {
            QStringList lines;
            for (const QString &word : words)
                lines.append(f.expands ? escapedLikeDoubleQuotes(word, false) : word);
            text += lines.join(u' ');
        }
        // In a comment, or in $(( )) where the shell would evaluate the text as an expression with
        // substitutions, the value is left out.
        out += escapedForBackquotes(text, levels);
    }

    const QString &t;
    const UserCommand::Context &context;
    QString out;
    qsizetype i = 0;
    QList<Frame> frames { Frame() };
    QList<HeredocStart> pendingHeredocs;
    bool escaped = false;
    std::optional<QString> refusal; // where a placeholder stands that the shell would evaluate
    std::optional<QString> route; // how a value reaches that place, when not directly
    QSet<QString> functions; // the names of the functions the line defines
    bool valuesToFunction = false; // a placeholder stands among the arguments of one of them
    int commandsEnded = 0;
    QSet<QString> integerNames; // variables declared as integers: an assignment to one is arithmetic
    QSet<QString> carriers; // variables given a placeholder's value: a reference to one stands for the placeholder
    bool parametersCarry = false; // the positional parameters hold placeholders' values
    qsizetype lineStartOut = 0;
    qsizetype lineStartTemplate = 0;
    bool lineHasValue = false;
};

} // namespace

QString UserCommand::quote(const QString &text)
{
    QString out = QStringLiteral("'");
    out.reserve(text.size() + 2);
    for (QChar c : text) {
        if (c == u'\'')
            out += QStringLiteral("'\\''");
        else
            out += c;
    }
    out += u'\'';
    return out;
}

Result<QString> UserCommand::expand(const Context &context) const
{
    return Expander(command, context).run();
}

bool UserCommand::canBeTyped(const QString &line)
{
    return std::none_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

namespace {

constexpr EnumName<UserCommand::Place> placeNames[] = {
    { UserCommand::Place::Terminal, "terminal" },
    { UserCommand::Place::Background, "background" },
};

} // namespace

QString UserCommand::rawValue(Place place)
{
    return enumName<Place>(placeNames, place);
}

std::optional<UserCommand::Place> UserCommand::placeFromRawValue(const QString &text)
{
    return enumFromName<Place>(placeNames, text);
}

QJsonValue UserCommand::toJson() const
{
    QJsonObject object { { QStringLiteral("name"), name },
                         { QStringLiteral("command"), command },
                         { QStringLiteral("runsIn"), rawValue(runsIn) } };
    if (key)
        object.insert(QStringLiteral("key"), *key);
    return object;
}

Result<UserCommand> UserCommand::fromJson(const QJsonValue &value)
{
    const auto fail = [](const QString &why) -> Result<UserCommand> { return Error(Error::Unreadable, QString(), why); };
    if (!value.isObject())
        return fail(CoreText::tr("a user command must be an object"));
    const QJsonObject object = value.toObject();
    UserCommand result;
    const QJsonValue name = object.value(QLatin1String("name"));
    const QJsonValue command = object.value(QLatin1String("command"));
    if (!name.isString() || name.toString().trimmed().isEmpty())
        return fail(CoreText::tr("“name” must be a text that is not empty"));
    if (!command.isString())
        return fail(CoreText::tr("“command” must be a text"));
    result.name = name.toString();
    result.command = command.toString();
    const QJsonValue key = object.value(QLatin1String("key"));
    if (key.isString())
        result.key = key.toString();
    else if (!key.isUndefined() && !key.isNull())
        return fail(CoreText::tr("“key” must be a text"));
    const QJsonValue runsIn = object.value(QLatin1String("runsIn"));
    if (!runsIn.isUndefined() && !runsIn.isNull()) {
        const auto place = placeFromRawValue(runsIn.toString());
        if (!place)
            return fail(CoreText::tr("“runsIn” must be “terminal” or “background”"));
        result.runsIn = *place;
    }
    return result;
}
