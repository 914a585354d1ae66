#pragma once

#include "Base/Result.h"
#include "GitStatus.h"

#include <QString>

#include <stop_token>

// Git status of the repository that holds a folder, by running git with an argument vector. Browsing a repository
// must never run programs that the repository's own configuration names, so the status call disables the file
// system monitor hook, hooks, and every filter driver that the repository's configuration defines; git may not
// prompt, takes no optional locks and runs in the C locale at a lower priority. The overrides reach git through
// GIT_CONFIG_COUNT/GIT_CONFIG_KEY_n/GIT_CONFIG_VALUE_n, which git takes whole, so they hold for every driver name
// git accepts ("a=b" included); a repository whose driver name cannot be passed exactly is not read.
class Git
{
public:
    struct FolderStatus
    {
        GitStatus status;
        // The folder's path relative to the repository root ("" at the root).
        QString folder;
        friend bool operator==(const FolderStatus &, const FolderStatus &) = default;
    };

    // Blocks: run it on a worker thread. Fails with ENOENT when no git executable is found or the folder lies in no
    // repository, with Error::Refused for a repository whose filter drivers cannot all be switched off, with
    // Error::Unreadable when git cannot be started or fails, ETIMEDOUT when it takes over a minute, and
    // Error::Cancelled once `stop` is requested (git is then ended).
    static Result<FolderStatus> status(const QString &folder, std::stop_token stop = {});

    // The working-tree root holding `folder` (symbolic links resolved), found by looking for ".git"; empty when
    // there is none.
    static QString repositoryRoot(const QString &folder);

    // The git executable used, or empty when none is found on PATH.
    static QString executable();
};
