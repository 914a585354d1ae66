#pragma once

#include "Base/Result.h"
#include "Tools/SearchCriteria.h"
#include "Tools/SearchResult.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stop_token>

// The indexed search. Linux has no system-wide content index; this layer asks the file-name index of
// plocate (or locate) instead. The index knows names only: it narrows the candidates, and every path it gives is
// checked again with the program's own tests (folder, subfolders, hidden items, kind, size, date, names), and the
// content too when the criteria ask for a text, since the name index cannot answer that.
class SpotlightSearch
{
public:
    // The index query: a program and its argument vector, arguments in the core's path form (each is passed as
    // the bytes it stands for). Patterns come after "--", so no name can be taken for an option; nothing runs
    // through a shell.
    struct Query
    {
        QString program;
        QStringList arguments;
        friend bool operator==(const Query &, const Query &) = default;
    };

    // The locate program found on PATH ("plocate" first, then "locate"), or empty.
    static QString locateProgram();

    // The query for `criteria` below `folder`; `database` empty means the system's default index. The index
    // ignores case only in text it can decode, so below a folder whose name is not UTF-8 it is asked for every
    // path and the names are left to our own test.
    static Query predicate(const SearchCriteria &criteria, const QString &folder, const QString &database = {},
                           const QString &program = locateProgram());

    // The hit for a path the index found, or nothing when the path is to be left out. A content test stops
    // reading once `stop` is requested, and the path is then left out.
    static std::optional<SearchResult> result(const QString &path, const QString &folder,
                                              const SearchCriteria &criteria, const QDateTime &now,
                                              std::stop_token stop = {});

    // Runs the query and reports every hit that passes `result` on the calling thread. Gives Error::Cancelled when
    // `stop` was requested before the index had answered, and an error whose text is for the search window when
    // no index could be asked (ENOENT: plocate is missing or the index has not been built).
    static Result<void> run(const QString &folder, const SearchCriteria &criteria, std::stop_token stop,
                            const std::function<void(const SearchResult &)> &found, const QString &database = {});
};
