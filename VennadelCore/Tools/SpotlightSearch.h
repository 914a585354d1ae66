#pragma once

#include "Tools/SearchCriteria.h"
#include "Tools/SearchResult.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The indexed search. Linux has no system-wide content index; this layer asks the file-name index of
// plocate (or locate) instead. The index knows names only: it narrows the candidates, and every path it gives is
// checked again with the program's own tests (folder, subfolders, hidden items, kind, size, date, names), and the
// content too when the criteria ask for a text, since the name index cannot answer that.
class SpotlightSearch
{
public:
    // The index query: a program and its argument vector. Patterns come after "--", so no name can be taken
    // for an option; nothing runs through a shell.
    struct Query
    {
        QString program;
        QStringList arguments;
        friend bool operator==(const Query &, const Query &) = default;
    };

    struct Outcome
    {
        bool indexAvailable = false;
        QString message; // why no index could be asked, for the search window; empty when it answered
    };

    // The locate program found on PATH ("plocate" first, then "locate"), or empty.
    static QString locateProgram();

    // The query for `criteria` below `folder`; `database` empty means the system's default index.
    static Query predicate(const SearchCriteria &criteria, const QString &folder, const QString &database = {},
                           const QString &program = locateProgram());

    // The hit for a path the index found, or nothing when the path is to be left out. `isCancelled` is asked
    // before each piece read for a content test; once it answers true the path is left out.
    static std::optional<SearchResult> result(const QString &path, const QString &folder,
                                              const SearchCriteria &criteria, const QDateTime &now,
                                              const std::function<bool()> &isCancelled = {});

    // Runs the query and reports every hit that passes `result` on the calling thread. `isCancelled` is asked
    // before each path and while waiting for the index.
    static Outcome run(const QString &folder, const SearchCriteria &criteria, const std::function<bool()> &isCancelled,
                       const std::function<void(const SearchResult &)> &found, const QString &database = {});
};
