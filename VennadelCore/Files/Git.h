#pragma once

#include "GitStatus.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Git status of the repository that holds a folder, by running git with an argument vector. Browsing a repository
// must never run programs that the repository's own configuration names, so the status call disables the file
// system monitor hook, hooks, and every filter driver that the repository's configuration defines; git may not
// prompt, takes no optional locks and runs in the C locale at a lower priority.
class Git
{
public:
    struct Result
    {
        GitStatus status;
        // The folder's path relative to the repository root ("" at the root).
        QString folder;
        friend bool operator==(const Result &, const Result &) = default;
    };
    using IsCancelled = std::function<bool()>;

    // Blocks: run it on a worker thread. Nothing when no git executable is found, the folder lies in no
    // repository, git cannot be started, fails, or the call is cancelled. Never reports an error.
    static std::optional<Result> status(const QString &folder, const IsCancelled &isCancelled = {});

    // The working-tree root holding `folder` (symbolic links resolved), found by looking for ".git"; empty when
    // there is none.
    static QString repositoryRoot(const QString &folder);

    // The git executable used, or empty when none is found on PATH.
    static QString executable();
};
