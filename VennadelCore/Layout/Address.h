#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Typed addresses of the address bar. A typed text only ever becomes a path: nothing in it is handed to a shell,
// expanded as a pattern or opened as a URL ("~user", "$HOME", "*" and "http://..." are plain names here).
class Address
{
public:
    struct Completion
    {
        QString text;
        QStringList names;

        friend bool operator==(const Completion &, const Completion &) = default;
    };
    enum class Kind { Folder, File, Missing };

    // The standardized absolute path a typed text names: trimmed; a local file URL ("file:///...") gives its
    // path; "~" and "~/..." lie under `home`; "/..." is absolute; anything else is relative to `relativeTo`.
    // Nothing for an empty text. A byte escape as NativePath::displayText shows it ("caf\xE9") stands for that
    // byte unless a file of the literal name is there (only then is the file system asked); whether the path
    // exists is not checked otherwise.
    static std::optional<QString> resolve(const QString &text, const QString &relativeTo, const QString &home);

    // Completes the last part of a typed path from the entries of its folder (the whole text when it ends in
    // "/", else the text without its last part, resolved as above): the names that begin with the last part
    // ignoring case (hidden ones only with `showHidden` or a last part that begins with "."), in natural order;
    // the text becomes the folder part, "/" and the longer of the last part and the names' common prefix (spelled
    // as in the first name), with a "/" after a single folder. No match: the text unchanged and no names. Names
    // and text are as shown (NativePath::displayText), which resolve() reads back as the names' bytes.
    // Reads the folder: not for the main thread.
    static Completion complete(const QString &text, const QString &relativeTo, bool showHidden, const QString &home);

    // What is at a resolved path (following symbolic links). Touches the file system.
    static Kind locate(const QString &path);

    // The path with the home folder written as "~".
    static QString abbreviated(const QString &path, const QString &home);
    // "“%@” doesn't exist." for a typed text, with the home folder written as "~".
    static QString doesNotExistMessage(const QString &typed, const QString &home);
};
