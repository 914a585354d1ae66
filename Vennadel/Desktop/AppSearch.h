#pragma once

#include "AppEntry.h"

#include <QList>
#include <QStringList>

#include <optional>

// The installed applications and the search of the open-with picker.
class AppSearch
{
public:
    // The applications of the catalogue of `folders` (applications folders, the first one's entries first), or,
    // with none given, of the applications folders of the user and the system, each desktop-file ID once. Entries
    // that are not to be shown, cannot be started or whose TryExec is missing are left out. Blocks: run it off the
    // main thread.
    static QList<AppEntry> installedApplications(const QStringList &folders = {});

    // How well `name` matches `query` (case- and diacritic-insensitive): 0 the name starts with it, 1 a word of
    // the name does, 2 the initials of the words do, 3 the name contains it; nothing when it does not match.
    static std::optional<int> rank(const QString &name, const QString &query);

    // The applications that match, by tier, then the recently used ones (by cleaned path), then in their given
    // order; at most `limit`.
    static QList<AppEntry> search(const QList<AppEntry> &all, const QString &query, const QStringList &recent,
                                  int limit);
};
