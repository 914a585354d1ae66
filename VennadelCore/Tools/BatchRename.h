#pragma once

#include "Base/EnumNames.h"
#include "Base/Result.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// New names for many items at once: a pattern with placeholders ("[N].[E]", "[C1:3]", "[Y]-[M]-[D]", ...), an
// optional search and replace (plain text or a regular expression) and a case change. It renames nothing and
// touches the file system only to ask whether a target name is taken.
class BatchRename
{
public:
    enum class CaseChange { Unchanged, Upper, Lower, Capitalized };
    static constexpr EnumName<CaseChange> caseChangeNames[] = {
        { CaseChange::Unchanged, "unchanged" },
        { CaseChange::Upper, "upper" },
        { CaseChange::Lower, "lower" },
        { CaseChange::Capitalized, "capitalized" },
    };

    struct Item
    {
        QString name; // the current file name
        QString folder; // the folder that holds it
        std::optional<QDateTime> modified;
        static Item fromPath(const QString &path, const std::optional<QDateTime> &modified = std::nullopt);
    };

    // The errors of a pattern or search that gives no name (code Error::InvalidName, no path).
    struct PatternError
    {
        static Error unknownPlaceholder(const QString &token); // the text between the brackets
        static Error unclosedBracket();
        static Error invalidRegularExpression();
    };

    // The names of a whole batch for the preview, and the error of the first item that got none.
    struct Preview
    {
        QStringList names;
        std::optional<Error> firstError;
    };

    enum class Problem { Empty, Invalid, Duplicate, Taken };

    QString pattern = QStringLiteral("[N].[E]");
    QString search;
    QString replacement;
    bool isRegularExpression = false;
    bool matchCase = false;
    bool firstOnly = false;
    bool replacesInExtension = false;
    CaseChange caseChange = CaseChange::Unchanged;
    bool changesExtensionCase = true;
    int64_t counterStart = 1;
    int64_t counterStep = 1;
    int64_t counterWidth = 1;

    friend bool operator==(const BatchRename &, const BatchRename &) = default;

    static QString caseChangeName(CaseChange change) { return enumName<CaseChange>(caseChangeNames, change); }
    static std::optional<CaseChange> caseChangeFromName(const QString &name)
    {
        return enumFromName<CaseChange>(caseChangeNames, name);
    }

    // The new name of the item at position `index` of the batch (from 0); fails with a PatternError.
    Result<QString> newName(const Item &item, int64_t index) const;
    // The new names of a whole batch (item i at index i), computed on several workers for a live preview. An
    // item whose name can't be built gets an empty name, and the first such item's error is kept.
    Preview newNames(const QList<Item> &items) const;

    // The problems of proposed names (`newNames[i]` for the item at `oldPaths[i]`), by position. A name that
    // no file system takes ("/" or a NUL in it, "." or "..", more than NAME_MAX = 255 bytes) is
    // invalid and takes no further part, so it is caught before anything is renamed. Targets are
    // compared exactly, as on a case-sensitive file system: a name is fine when it is the current path of an
    // item of the batch, or names the very item (a change of letter case on a case-insensitive volume);
    // anything else found at the target by lstat (a dangling symbolic link too) is taken. Two names of the
    // batch that differ only in letter case are still both duplicates, so no volume can merge them.
    static QHash<int, Problem> problems(const QStringList &oldPaths, const QStringList &newNames);

    // What `problems` needs to know of the batch, prepared once for a live preview: the items' paths and
    // folders and, with `listFolders`, the names present in each folder (read once, so a keystroke costs no
    // file-system lookups). The names are a snapshot; the final check before renaming should use the
    // two-list form, which asks the file system afresh.
    class Batch
    {
    public:
        explicit Batch(const QStringList &oldPaths, bool listFolders = false);

    private:
        friend class BatchRename;
        QStringList m_paths; // cleaned
        QList<int> m_folderOf; // index into m_folders per item
        QStringList m_folders;
        QStringList m_foldersLower;
        QSet<QString> m_current;
        bool m_listed = false;
        QList<QSet<QString>> m_names; // per folder, exact
        QList<QSet<QString>> m_namesLower; // per folder, lower-cased
    };
    static QHash<int, Problem> problems(const Batch &batch, const QStringList &newNames);

private:
    Result<QString> expand(const Item &item, int64_t index) const;
    Result<QString> replace(const QString &name, const QString &originalExtension) const;
    QString changeCase(const QString &name) const;
};
