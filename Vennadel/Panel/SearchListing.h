#pragma once

#include "Config/Command.h"
#include "Tools/SearchCriteria.h"
#include "Tools/SearchResult.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class FilePanelTile;

// Search results shown by a file panel in place of a folder: the searched folder, the paths found (in the
// order found) and the text of the path line. Hits inside archives are not listed; `leftOut` counts them.
struct SearchListing
{
    Q_DECLARE_TR_FUNCTIONS(SearchListing)

public:
    QString folder;
    QStringList paths;
    QString title;
    int leftOut = 0;

    static SearchListing make(const QList<SearchResult> &results, const SearchCriteria &criteria,
                              const QString &folder);
    // A result's folder as shown beside its name: empty in the searched folder itself, the rest of the path
    // below it, else the whole folder with "~" for the home folder.
    QString location(const QString &path) const;

    // The commands that cannot work on search results (they create or place items in "the" folder).
    static bool refusesInResults(Command command);
    // Says why a command is not possible in search results; false (and nothing said) when the panel does not
    // show results.
    static bool refuseInResults(FilePanelTile *panel);
    // The key bound to going to the parent folder as the user reads it, ".." when there is none.
    static QString parentKeyText(FilePanelTile *panel);

    friend bool operator==(const SearchListing &, const SearchListing &) = default;
};
