#include "UserCommand.h"

#include "CoreText.h"

#include <QFileInfo>
#include <QJsonObject>

#include <algorithm>

namespace {

// Where a placeholder stands in the command line, as the shell will read it.
enum class Kind {
    Unquoted, // also the inside of $( ) and of back-quotes
    Single,
    Double,
    Backquote,
    CommandSub, // $( ), counting parentheses
    Arithmetic, // $(( ))
    Brace, // ${ }, counting braces
    Comment,
    Heredoc,
};

struct Frame
{
    Frame(Kind kind = Kind::Unquoted, int depth = 0, bool inDouble = false)
        : kind(kind)
        , depth(depth)
        , inDouble(inDouble)
    {
    }

    Kind kind;
    int depth;
    bool inDouble; // Brace: inside double quotes
    QString delimiter; // Heredoc
    bool stripTabs = false; // Heredoc "<<-"
    bool expands = true; // Heredoc with an unquoted delimiter
};

Frame heredocFrame(const QString &delimiter, bool stripTabs, bool expands)
{
    Frame frame(Kind::Heredoc);
    frame.delimiter = delimiter;
    frame.stripTabs = stripTabs;
    frame.expands = expands;
    return frame;
}

bool endsWord(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u';' || c == u'&' || c == u'|' || c == u'<' || c == u'>'
        || c == u'(' || c == u')';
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
QString escapedLikeDoubleQuotes(const QString &value, bool inBraces, bool lineBreaksToBlanks)
{
    QString out;
    out.reserve(value.size() + 8);
    for (QChar c : value) {
        if (c == u'\n' && lineBreaksToBlanks) {
            out += u' ';
            continue;
        }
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
    qsizetype wordStart = 0;
    qsizetype wordEnd = 0;
};

// Reads the delimiter word of a here-document whose "<<" starts at `at`.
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
    start.wordStart = j;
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

QString withoutLeadingDash(const QString &value)
{
    return value.startsWith(u'-') ? QStringLiteral("./") + value : value;
}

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

QString UserCommand::expand(const Context &context) const
{
    const auto values = [&](QChar letter) -> std::optional<QStringList> {
        switch (letter.unicode()) {
        case 'f':
            return context.selected;
        case 'n': {
            QStringList names;
            for (const QString &path : context.selected)
                names.append(QFileInfo(path).fileName());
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
    };

    const QString &t = command;
    QString out;
    out.reserve(t.size() + 64);
    QList<Frame> frames { Frame() };
    QList<HeredocStart> pendingHeredocs;
    qsizetype delimiterStart = -1;
    qsizetype delimiterEnd = -1;
    bool escaped = false;

    const auto backquoteLevels = [&] {
        int levels = 0;
        for (const Frame &frame : frames)
            levels += frame.kind == Kind::Backquote;
        return levels;
    };
    const auto insert = [&](const QStringList &rawValues, qsizetype at) {
        const Frame &top = frames.last();
        const int levels = backquoteLevels();
        QStringList words;
        for (const QString &value : rawValues)
            words.append(withoutLeadingDash(value));
        const bool doubleLike = top.kind == Kind::Double || (top.kind == Kind::Brace && top.inDouble)
            || (top.kind == Kind::Heredoc && top.expands);
        const bool unquoted = top.kind == Kind::Unquoted || top.kind == Kind::CommandSub || top.kind == Kind::Backquote
            || (top.kind == Kind::Brace && !top.inDouble);
        QString text;
        if (escaped) {
            // The user's backslash escaped the percent sign: outside quotes "\%" is "%", inside double quotes a
            // backslash of its own. In a comment or a plain here-document it is only a character.
            escaped = false;
            if (top.kind != Kind::Comment && !(top.kind == Kind::Heredoc && !top.expands)) {
                out.chop(1);
                if (doubleLike)
                    text = QStringLiteral("\\\\");
            }
        }
        if (at >= delimiterStart && at < delimiterEnd)
            words.clear(); // a value in a here-document's delimiter would move where the document ends
        if (words.isEmpty() && text.isEmpty())
            return;

        if (unquoted) {
            QStringList quoted;
            for (const QString &word : words)
                quoted.append(quote(word));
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
        } else {
            switch (top.kind) {
            case Kind::Single:
            case Kind::Double: {
                if (words.isEmpty())
                    break;
                QStringList quoted;
                for (const QString &word : words)
                    quoted.append(quote(word));
                const QChar mark = top.kind == Kind::Single ? u'\'' : u'"';
                // Close the user's quote, put in the quoted values, open it again.
                text += mark + quoted.join(u' ') + mark;
                break;
            }
            case Kind::Brace: {
                QStringList escapedWords;
                for (const QString &word : words)
                    escapedWords.append(escapedLikeDoubleQuotes(word, true, false));
                text += escapedWords.join(u' ');
                break;
            }
            case Kind::Heredoc: {
                QStringList lines;
                for (const QString &word : words)
                    lines.append(top.expands ? escapedLikeDoubleQuotes(word, false, true)
                                             : QString(word).replace(u'\n', u' '));
                text += lines.join(u' ');
                break;
            }
            default:
                // A comment, or $(( )), where the shell would evaluate the text as an expression with
                // substitutions: the value is left out.
                break;
            }
        }
        out += escapedForBackquotes(text, levels);
    };

    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        const QChar next = i + 1 < t.size() ? t.at(i + 1) : QChar();
        Frame &top = frames.last();

        if (top.kind == Kind::Heredoc && !escaped && (i == 0 || t.at(i - 1) == u'\n')) {
            const qsizetype lineEnd = t.indexOf(u'\n', i);
            QString line = t.mid(i, lineEnd < 0 ? -1 : lineEnd - i);
            const qsizetype length = line.size();
            if (top.stripTabs) {
                while (line.startsWith(u'\t'))
                    line.remove(0, 1);
            }
            if (line == top.delimiter) {
                out += t.mid(i, length);
                frames.removeLast();
                i += length - 1; // the line feed after it is read by the enclosing context
                continue;
            }
        }

        if (c == u'%') {
            if (next == u'%') {
                out += u'%';
                escaped = false;
                ++i;
                continue;
            }
            if (!next.isNull()) {
                if (const auto filled = values(next)) {
                    insert(*filled, i);
                    ++i;
                    continue;
                }
            }
        }

        out += c;
        if (escaped) {
            escaped = false;
            continue;
        }

        const bool hasBackquote = backquoteLevels() > 0;
        if (c == u'`' && hasBackquote && !(top.kind == Kind::Heredoc && !top.expands)) {
            while (frames.last().kind != Kind::Backquote)
                frames.removeLast();
            frames.removeLast();
            continue;
        }

        switch (top.kind) {
        case Kind::Single:
            if (c == u'\'')
                frames.removeLast();
            break;
        case Kind::Comment:
            if (c == u'\n') {
                frames.removeLast();
                if (!pendingHeredocs.isEmpty() && frames.last().kind != Kind::Heredoc) {
                    const HeredocStart start = pendingHeredocs.takeFirst();
                    frames.append(heredocFrame(start.delimiter, start.stripTabs, start.expands));
                }
            }
            break;
        case Kind::Heredoc:
            if (!top.expands)
                break;
            [[fallthrough]];
        case Kind::Double:
        case Kind::Arithmetic:
        case Kind::Brace:
        case Kind::Unquoted:
        case Kind::CommandSub:
        case Kind::Backquote: {
            const Kind kind = top.kind;
            const bool quotedHere =
                kind == Kind::Double || kind == Kind::Heredoc || (kind == Kind::Brace && top.inDouble);
            if (c == u'\\') {
                escaped = true;
            } else if (c == u'$' && next == u'(') {
                if (i + 2 < t.size() && t.at(i + 2) == u'(') {
                    out += QStringLiteral("((");
                    i += 2;
                    frames.append(Frame(Kind::Arithmetic, 2));
                } else {
                    out += u'(';
                    ++i;
                    frames.append(Frame(Kind::CommandSub, 1));
                }
            } else if (c == u'$' && next == u'{') {
                out += u'{';
                ++i;
                frames.append(Frame(Kind::Brace, 1, quotedHere));
            } else if (c == u'`') {
                frames.append(Frame(Kind::Backquote));
            } else if (kind == Kind::Double) {
                if (c == u'"')
                    frames.removeLast();
            } else if (kind == Kind::Heredoc) {
                // only substitutions are special in a here-document
            } else if (kind == Kind::Arithmetic) {
                if (c == u'(') {
                    ++top.depth;
                } else if (c == u')' && --top.depth == 0) {
                    frames.removeLast();
                }
            } else if (c == u'"') {
                frames.append(Frame(Kind::Double));
            } else if (c == u'\'' && !(kind == Kind::Brace && top.inDouble)) {
                frames.append(Frame(Kind::Single));
            } else if (kind == Kind::Brace) {
                if (c == u'{') {
                    ++top.depth;
                } else if (c == u'}' && --top.depth == 0) {
                    frames.removeLast();
                }
            } else if (c == u'#' && (i == 0 || endsWord(t.at(i - 1)))) {
                frames.append(Frame(Kind::Comment));
            } else if (c == u'(' && kind == Kind::CommandSub) {
                ++top.depth;
            } else if (c == u')' && kind == Kind::CommandSub) {
                if (--top.depth == 0)
                    frames.removeLast();
            } else if (c == u'<' && next == u'<') {
                if (i + 2 < t.size() && t.at(i + 2) == u'<') {
                    out += QStringLiteral("<<");
                    i += 2; // a here-string: an ordinary word follows
                } else {
                    const HeredocStart start = readHeredoc(t, i);
                    out += u'<';
                    ++i;
                    if (!start.delimiter.isEmpty()) {
                        pendingHeredocs.append(start);
                        delimiterStart = start.wordStart;
                        delimiterEnd = start.wordEnd;
                    }
                }
            } else if (c == u'\n' && !pendingHeredocs.isEmpty()) {
                const HeredocStart start = pendingHeredocs.takeFirst();
                frames.append(heredocFrame(start.delimiter, start.stripTabs, start.expands));
            }
            break;
        }
        }
    }
    return out;
}

bool UserCommand::canBeTyped(const QString &line)
{
    return std::none_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

QString UserCommand::rawValue(Place place)
{
    return place == Place::Terminal ? QStringLiteral("terminal") : QStringLiteral("background");
}

std::optional<UserCommand::Place> UserCommand::placeFromRawValue(const QString &text)
{
    if (text == QLatin1String("terminal"))
        return Place::Terminal;
    if (text == QLatin1String("background"))
        return Place::Background;
    return std::nullopt;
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

std::optional<UserCommand> UserCommand::fromJson(const QJsonValue &value, QString *problem)
{
    const auto fail = [&](const QString &why) -> std::optional<UserCommand> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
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
