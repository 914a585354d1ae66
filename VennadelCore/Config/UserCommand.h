#pragma once

#include "Base/Result.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// A shell command of the user's own, run on a file panel's items.
//
// JSON: {"name": "Pack", "command": "tar czf %d.tgz %n", "key": "ctrl+p", "runsIn": "background"}; "key" may be
// left out, "runsIn" is "terminal" or "background" (left out: background).
class UserCommand
{
public:
    enum class Place { Terminal, Background };

    // What the placeholders are filled from; paths are absolute file paths.
    struct Context
    {
        QStringList selected;
        std::optional<QString> cursor;
        QString folder;
        std::optional<QString> otherFolder;
    };

    QString name;
    QString command;
    std::optional<QString> key;
    Place runsIn = Place::Background;

    // The command line with its placeholders filled in for the POSIX shell:
    //   %f the selected paths, %n their names, %F the cursor's path (else the first selected path, else nothing),
    //   %d the folder, %o the other folder (else the folder), %% one percent sign; a percent sign before any other
    //   character, or at the end, stays as written.
    // Whatever the names hold, a filled-in value is always data, never shell syntax: each path becomes one
    // quoted word, also where the user wrote the placeholder inside quotes of their own ('%f', "%f", bash's
    // $'%f'), inside $( ) (whose case patterns end in ")" of their own), back-quotes or ${ }; inside a
    // here-document it is escaped and its line breaks become blanks, and where it would make a line the
    // document's delimiter it is left out; in a comment it is left out. A value starting with "-" gets "./" in
    // front, so that it cannot be read as an option. Paths are in the lossless form: NativePath::encode gives the
    // bytes of the line to run or type, in which every name stands as its bytes.
    //
    // A line with a placeholder where the shell evaluates a value is refused (Error::Refused, whose text names the
    // construct), whatever the values: bash and zsh evaluate arithmetic in the text itself, quoted or not, and
    // an array subscript in arithmetic runs the command substitutions in it, so a name such as
    // "a[$(rm -rf ~)]" would run. These places are $(( )), $[ ], (( )) and for (( )); the subscript, offset and
    // length of ${name[…]} and ${name:offset:length} and the name of any ${ }; the subscript of an assignment
    // name[…]=value and of an array's element name=([…]=value); the operands of -eq, -ne, -lt, -le, -gt, -ge,
    // -v and -R in [[ ]], [ ] and test; the arguments of let, eval, trap, alias, unset, read, mapfile, readarray,
    // compgen, complete and bind; the names given to declare, typeset, local, export, readonly, and any argument
    // of them with -i or -n (and of integer and float); an assignment to a variable the line declared an
    // integer; the name of printf -v and wait -p and of getopts; and the command text of a shell's -c
    // (sh, bash, zsh, … wherever they stand, such as after env, sudo or find -exec); an earlier command of a pipeline
    // that ends in a shell reading its commands (… | sh), and a here-document such a shell reads. A value reaches these
    // places also through a variable the line gives it to, through the arguments of a function the line defines
    // ($1, "$@", for without in), and through the words after the commands of a shell's -c (or what xargs feeds
    // it from a pipe), whose commands are read the same way.
    Result<QString> expand(const Context &context) const;

    // Whether an expanded line may be typed into a terminal: false when it holds a control character (such as
    // a line break, a tab or Ctrl-C from a file name), which the terminal or the shell's line editor would act
    // on even inside quotes.
    static bool canBeTyped(const QString &line);

    // `text` as one word for the POSIX shell: in single quotes, each single quote written as '\''.
    static QString quote(const QString &text);

    static QString rawValue(Place place);
    static std::optional<Place> placeFromRawValue(const QString &text);

    QJsonValue toJson() const;
    // An Error::Unreadable whose text says why when `value` is not a user command ("name" and "command" must be
    // texts, "key" a text when given, "runsIn" one of the places when given).
    static Result<UserCommand> fromJson(const QJsonValue &value);

    friend bool operator==(const UserCommand &, const UserCommand &) = default;
};
