#pragma once

#include "Base/Result.h"

#include <QChar>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The command of a desktop entry (its Exec key, with the string escapes already undone), read by the quoting
// rules of the freedesktop Desktop Entry Specification and turned into argument vectors, never into a shell text:
// - words are separated by blanks; a word may be quoted in double quotes, inside which "\"", "\`", "\$" and "\\"
//   stand for the character, and outside quotes a backslash takes the next character as it is;
// - the field codes, outside quotes: %f a file, %F the files (each an argument), %u a file's URL, %U the URLs,
//   %i "--icon" and the entry's icon (nothing without one), %c the entry's name, %k the entry's file, %% a "%";
//   the deprecated %d %D %n %N %v %m are dropped.
// Whatever a file name holds (blanks, quotes, "$", "`", line breaks) it reaches the program as one argument.
// A line that breaks the rules is refused whole with a text that says why: a quote left open, no program, a
// program name with "=", a field code that is unknown or inside quotes, %F, %U or %i inside a word. (A command that
// names the files more than once, which those rules do not allow, is read as its writer meant it: %f and
// %u stand for the same file.)
class ExecLine
{
    Q_DECLARE_TR_FUNCTIONS(ExecLine)

public:
    // What the field codes other than the files stand for.
    struct Context
    {
        QString name; // %c
        QString icon; // %i
        QString entryPath; // %k
    };

    static Result<ExecLine> parse(const QString &exec);

    // The program, as written (a name looked up in PATH, or a path).
    QString program() const;
    // Whether the command takes files at all (%f %F %u %U), and whether it takes several at once (%F %U).
    bool takesFiles() const;
    bool takesList() const;

    // The argument vectors that open `files` (absolute paths): one with all of them when the command takes a
    // list, one per file when it takes a single one, one without them when it takes none (or none are given).
    QList<QStringList> commandLines(const QStringList &files, const Context &context) const;

private:
    struct Piece
    {
        QString text; // literal text when `code` is null
        QChar code;
    };
    struct Word
    {
        QList<Piece> pieces;
        bool quoted = false; // it has a quoted part, so it stays even when it comes out empty
    };

    QStringList expand(const QStringList &files, const Context &context) const;

    QList<Word> m_words;
    bool m_takesFiles = false;
    bool m_takesList = false;
};
