#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The places in one simple command of a user command's line where the shell evaluates the text it is given, as
// arithmetic (whose array subscripts run command substitutions), as a variable's name (whose subscript is
// arithmetic) or as commands, so that no placeholder's value is put there (UserCommand::expand). The words come
// from the expander, which knows the line's quoting.
class ShellEvaluation
{
public:
    // A word of a simple command as written in the line, with where placeholders stand in it.
    struct Word
    {
        QString raw;
        std::optional<QString> literal; // the word without its quotes, when it has no substitution in it
        QList<qsizetype> placeholders; // offsets in `raw`
        bool nested = false; // a placeholder stands inside a substitution of the word
        bool redirection = false; // the target of a redirection
        bool inArray = false; // an element of an array assignment name=( ... )

        bool hasPlaceholder() const { return !placeholders.isEmpty(); }
        bool is(const char *text) const { return literal && *literal == QLatin1String(text); }
    };

    // An assignment word name=value, name+=value or name[subscript]=value as written.
    struct Assignment
    {
        QString name;
        qsizetype subscriptEnd = -1; // where the "]" of a subscript stands, or -1
        qsizetype valueStart = 0;
    };

    // A shell of a simple command given its commands with -c: the word that names it and the word of the commands.
    struct ShellCommands
    {
        const Word *shell = nullptr;
        const Word *commands = nullptr;
        bool valuesFollow = false; // a placeholder stands in a word after the commands: $0, $1, … of the commands
    };
    // Each shell of `words` given its commands with -c, wherever it stands (after env, sudo, xargs or find -exec).
    static QList<ShellCommands> shellCommands(const QList<Word> &words);
    // The name of the command `words` run, past assignments and reserved words; empty when a substitution decides it.
    static QString commandName(const QList<Word> &words);

    // Where the shell would evaluate the value of a placeholder in `words`: the construct, as the user would
    // recognise it, or nothing. Integer declarations are noted in `integerNames`, where later assignments are
    // looked up.
    static std::optional<QString> evaluatedIn(const QList<Word> &words, QSet<QString> &integerNames);
    // Notes in `carriers` the variables to which `words` give a placeholder's value: assignments and their arrays,
    // the name of for and select, and the positional parameters that set gives. A bare name of such a variable
    // among the operands of [[ ]] or let is evaluated there, so it is marked as a placeholder of its word.
    static void noteCarriers(QList<Word> &words, QSet<QString> &carriers);
    // Whether `words` run a shell that reads its commands from its standard input: no -c and no script named
    // (only options, or -s), wherever it stands (after env, sudo or xargs too).
    static bool readsCommandsFromInput(const QList<Word> &words);
    // The first word of `words` that names a shell (sh, bash, zsh, …, by its last component), if any.
    static const Word *shellWord(const QList<Word> &words);
    // A word without its quotes and backslashes, or nothing when a substitution in it decides what it is.
    static std::optional<QString> literalOf(const QString &raw);
    static std::optional<Assignment> assignmentIn(const QString &raw);
    // Words after which the next word still starts a command.
    static bool keepsCommandStart(const QString &word);
};
