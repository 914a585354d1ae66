/*
 * Turns the results of a search into what a panel can list, and answers for commands that need a
 * real folder. `make` sorts out the hits and builds the title; `location` then describes each path
 * relative to the folder stored there. `refuseInResults` tells the user how to get back, naming
 * the key found by `parentKeyText`.
 */
#include "SearchListing.h"

#include "FilePanelTile.h"
#include "Transfers/PanelQuestions.h"

#include "Base/NativePath.h"

#include <QDir>

namespace {

QString homeAbbreviated(const QString &path)
{
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    // The slash keeps a sibling out: with the home folder /home/u, /home/u/docs becomes ~/docs,
    // but /home/u2 stays whole.
    if (path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return path;
}

} // namespace

SearchListing SearchListing::make(const QList<SearchResult> &results, const SearchCriteria &criteria,
                                  const QString &folder)
{
    SearchListing listing;
    // Cleaned because `location` compares this text with cleaned parent folders; a trailing slash
    // would make them differ.
    listing.folder = QDir::cleanPath(folder);
    for (const SearchResult &result : results) {
        if (result.pathInArchive)
            ++listing.leftOut;
        else
            listing.paths.append(result.path);
    }
    QString description = criteria.masks.trimmed().isEmpty() ? QStringLiteral("*") : criteria.masks;
    if (!criteria.containingText.isEmpty())
        description += u' ' + tr("containing “%1”").arg(criteria.containingText);
    // Both values go in with one `arg` call, so a "%2" typed in the masks is not taken for a
    // placeholder.
    listing.title = tr("Search results: %1 in %2")
                        .arg(NativePath::displayText(description),
                             NativePath::displayText(homeAbbreviated(listing.folder)));
    return listing;
}

QString SearchListing::location(const QString &path) const
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // For "/a.txt" the slash is at 0 and the part before it is empty, so the root is named
    // outright.
    const QString parent = slash <= 0 ? QStringLiteral("/") : QDir::cleanPath(path.left(slash));
    if (parent == folder)
        return {};
    // The root already ends in a slash; a second one would match no path.
    const QString prefix = folder == QLatin1String("/") ? folder : folder + u'/';
    // With the folder /srv/a, the file /srv/a/b/c.txt gives "b", while /srv/ab/c.txt fails the
    // prefix and shows /srv/ab.
    if (parent.startsWith(prefix))
        return NativePath::displayText(parent.mid(prefix.size()));
    return NativePath::displayText(homeAbbreviated(parent));
}

bool SearchListing::refusesInResults(Command command)
{
    switch (command) {
    case Command::NewFolder:
    case Command::NewFile:
    case Command::NewFolderWithSelection:
    case Command::Paste:
    case Command::MoveHere:
        return true;
    default:
        return false;
    }
}

QString SearchListing::parentKeyText(FilePanelTile *panel)
{
    if (TileHost *host = panel->host()) {
        if (const std::optional<KeyStroke> stroke = host->config().keyStroke(Command::GoToParent))
            return stroke->caption();
    }
    return QStringLiteral("..");
}

// Shows the message itself, so a caller that gets true has only to stop.
bool SearchListing::refuseInResults(FilePanelTile *panel)
{
    const SearchListing *results = panel->searchResults();
    if (!results)
        return false;
    // The root has no last component and would otherwise be quoted as an empty name.
    const QString name = results->folder == QLatin1String("/")
        ? results->folder
        : results->folder.mid(results->folder.lastIndexOf(u'/') + 1);
    PanelQuestions::showMessage(panel, tr("This isn't possible in search results."),
                                tr("Go back to “%1” with %2 first.")
                                    .arg(NativePath::displayText(name), parentKeyText(panel)));
    return true;
}
