/*
 * Turns the text of a command into words made of pieces, and those into argument vectors for given
 * files. parse scans the text once, then checks the program name and where the field codes stand,
 * so the other methods can rely on a well-formed line. commandLines decides how many vectors are
 * needed and expand builds each one. Quotes and separators are settled in parse, so text that
 * later replaces a field code isn't split or unquoted.
 */
#include "ExecLine.h"

#include "Base/FileUrl.h"

#include <QUrl>

namespace {

bool isSeparator(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isFileCode(QChar c)
{
    return c == u'f' || c == u'F' || c == u'u' || c == u'U';
}

bool isKnownCode(QChar c)
{
    return QStringView(u"fFuUickdDnNvm").contains(c);
}

bool isDeprecatedCode(QChar c)
{
    return QStringView(u"dDnNvm").contains(c);
}

// A field code as written: "%" and its letter (nothing after a "%" at the end).
QString codeText(QChar letter)
{
    return letter.isNull() ? QStringLiteral("%") : u'%' + QString(letter);
}

QString urlOf(const QString &path)
{
    return FileUrl::fromPath(path).toString(QUrl::FullyEncoded);
}

} // namespace

Result<ExecLine> ExecLine::parse(const QString &exec)
{
    const auto refused = [](const QString &why) { return Error(Error::Unreadable, {}, why); };
    ExecLine line;
    Word word;
    // Kept apart from the pieces, since an empty pair of quotes makes a word that has none; expand
    // turns it into an empty argument.
    bool inWord = false;
    bool inQuotes = false;
    qsizetype quoteStart = 0;
    QString literal;
    // Closes the literal text gathered so far, so that pieces keep their order: "--file=%f"
    // becomes the text "--file=" and the code "f".
    const auto flushLiteral = [&] {
        if (!literal.isEmpty())
            word.pieces.append(Piece { literal, QChar() });
        literal.clear();
    };
    const auto endWord = [&] {
        flushLiteral();
        if (inWord)
            line.m_words.append(word);
        word = Word();
        inWord = false;
    };
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // Null at the end of the text. A lone "%" there is refused, while a lone backslash outside
        // quotes is kept as text.
        const QChar next = i + 1 < exec.size() ? exec[i + 1] : QChar();
        if (inQuotes) {
            if (c == u'"') {
                inQuotes = false;
            } else if (c == u'\\' && (next == u'"' || next == u'`' || next == u'$' || next == u'\\')) {
                // Before any other character a backslash inside quotes stays, and that character
                // is read on the next turn.
                literal += next;
                ++i;
            } else if (c == u'%') {
                if (next != u'%')
                    return refused(tr("the field code “%1” stands inside quotes").arg(codeText(next)));
                literal += u'%';
                ++i;
            } else {
                literal += c;
            }
            continue;
        }
        if (isSeparator(c)) {
            endWord();
            continue;
        }
        inWord = true;
        if (c == u'"') {
            inQuotes = true;
            quoteStart = i;
            // Holds for the whole word, even if only a part of it is quoted.
            word.quoted = true;
        } else if (c == u'\\' && !next.isNull()) {
            literal += next;
            ++i;
        } else if (c == u'%') {
            if (next == u'%') {
                literal += u'%';
            } else if (isKnownCode(next)) {
                flushLiteral();
                word.pieces.append(Piece { {}, next });
            } else {
                return refused(tr("the field code “%1” is unknown").arg(codeText(next)));
            }
            ++i;
        } else {
            literal += c;
        }
    }
    // Counted from 1: in the text a "b the quote has index 2 and is reported as character 3.
    if (inQuotes)
        return refused(tr("the quote at character %1 is never closed").arg(quoteStart + 1));
    endWord();

    if (line.m_words.isEmpty())
        return refused(tr("it names no program"));
    const Word &program = line.m_words.first();
    QString programName;
    for (const Piece &piece : program.pieces) {
        if (!piece.code.isNull())
            return refused(tr("it begins with a field code instead of a program"));
        programName += piece.text;
    }
    // An empty pair of quotes in first place gets this far, as it counts as a word but holds no
    // text.
    if (programName.isEmpty())
        return refused(tr("it names no program"));
    if (programName.contains(u'='))
        return refused(tr("the program name “%1” holds “=”").arg(programName));
    for (const Word &each : std::as_const(line.m_words)) {
        for (const Piece &piece : each.pieces) {
            const QChar code = piece.code;
            if (code.isNull())
                continue;
            // expand relies on this: it handles these three codes only for an unquoted word of a
            // single piece, because each may yield no argument or several.
            if ((code == u'F' || code == u'U' || code == u'i') && (each.pieces.size() != 1 || each.quoted))
                return refused(tr("“%1” must stand alone as an argument").arg(codeText(code)));
            if (isFileCode(code)) {
                line.m_takesFiles = true;
                // One list code is enough, whatever other file codes the line has.
                line.m_takesList = line.m_takesList || code == u'F' || code == u'U';
            }
        }
    }
    return line;
}

QString ExecLine::program() const
{
    QString name;
    // Needs a line made by parse, which ensures a first word without field codes.
    for (const Piece &piece : m_words.first().pieces)
        name += piece.text;
    return name;
}

bool ExecLine::takesFiles() const
{
    return m_takesFiles;
}

bool ExecLine::takesList() const
{
    return m_takesList;
}

QList<QStringList> ExecLine::commandLines(const QStringList &files, const Context &context) const
{
    // With three files, "%f" gives three vectors and "%F" one. If a line has both, it counts as
    // taking a list, and "%f" stands for the first file only.
    if (takesFiles() && !takesList() && files.size() > 1) {
        QList<QStringList> lines;
        for (const QString &file : files)
            lines.append(expand({ file }, context));
        return lines;
    }
    // Files given to a command that takes none are dropped, and it still runs once.
    return { expand(takesFiles() ? files : QStringList(), context) };
}

QStringList ExecLine::expand(const QStringList &files, const Context &context) const
{
    QStringList arguments;
    for (const Word &word : m_words) {
        // These codes replace the whole word, so "%F" without files adds nothing, not even an
        // empty argument.
        if (word.pieces.size() == 1 && !word.quoted) {
            const QChar code = word.pieces.first().code;
            if (code == u'F') {
                arguments += files;
                continue;
            }
            if (code == u'U') {
                for (const QString &file : files)
                    arguments.append(urlOf(file));
                continue;
            }
            if (code == u'i') {
                if (!context.icon.isEmpty())
                    arguments << QStringLiteral("--icon") << context.icon;
                continue;
            }
        }
        QString text;
        // Tells a word emptied by its codes from one that was written empty. Without files "%f"
        // disappears, but "--file=%f" stays as "--file=".
        bool hadCode = false;
        for (const Piece &piece : word.pieces) {
            if (piece.code.isNull()) {
                text += piece.text;
                continue;
            }
            hadCode = true;
            if (piece.code == u'f')
                text += files.value(0);
            else if (piece.code == u'u')
                text += files.isEmpty() ? QString() : urlOf(files.first());
            else if (piece.code == u'c')
                text += context.name;
            else if (piece.code == u'k')
                text += context.entryPath;
            else
                Q_ASSERT(isDeprecatedCode(piece.code));
        }
        // A word that was nothing but field codes with nothing to stand for goes away.
        if (text.isEmpty() && hadCode && !word.quoted)
            continue;
        arguments.append(text);
    }
    return arguments;
}
