/*
 * Lists the applications that can be offered and ranks them against a typed query.
 * installedApplications filters the catalogue and touches the file system, while search works on
 * the list it is given, so one list can serve many queries. search asks rank for a tier per name
 * and sorts small records of indexes, copying entries only for the hits it returns.
 */
#include "AppSearch.h"

#include "AppCatalog.h"
#include "Files/FileFilter.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace {

QStringList wordsOf(const QString &folded)
{
    QStringList words;
    QString word;
    for (QChar c : folded) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

} // namespace

QList<AppEntry> AppSearch::installedApplications(const QStringList &folders)
{
    std::shared_ptr<const AppCatalog> catalog;
    if (folders.isEmpty()) {
        catalog = AppCatalog::current();
    } else {
        // Only the applications folders are replaced; the configuration folders and desktop names
        // still come from the environment.
        AppFolders places = AppFolders::fromEnvironment();
        places.applicationFolders = folders;
        catalog = AppCatalog::read(places);
    }
    QList<AppEntry> result;
    for (const AppEntry &entry : catalog->entries()) {
        // isInstalled comes last because it may look on the disk, which the two cheaper tests
        // spare for entries already ruled out.
        if (!entry.hidden && entry.isLaunchable() && entry.isInstalled())
            result.append(entry);
    }
    return result;
}

std::optional<int> AppSearch::rank(const QString &name, const QString &query)
{
    const QString q = FileFilter::folded(query);
    // Every text starts with an empty one, so without this test an empty query would put all names
    // in tier 0.
    if (q.isEmpty())
        return std::nullopt;
    const QString n = FileFilter::folded(name);
    if (n.startsWith(q))
        return 0;
    // For "GNU Image Manipulation Program", "gnu" gives 0, "image" gives 1, "gimp" gives 2 through
    // the initials, and "nu im" gives 3. wordsOf yields no empty words, so at(0) below is valid.
    const QStringList words = wordsOf(n);
    for (const QString &word : words) {
        if (word.startsWith(q))
            return 1;
    }
    QString initials;
    for (const QString &word : words)
        initials += word.at(0);
    if (initials.startsWith(q))
        return 2;
    if (n.contains(q))
        return 3;
    return std::nullopt;
}

QList<AppEntry> AppSearch::search(const QList<AppEntry> &all, const QString &query, const QStringList &recent,
                                  int limit)
{
    QSet<QString> recentPaths;
    for (const QString &path : recent)
        recentPaths.insert(QDir::cleanPath(path));
    struct Hit
    {
        int tier;
        int recentFirst;
        qsizetype index;
    };
    std::vector<Hit> hits;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (const auto tier = rank(all.at(i).name, query))
            hits.push_back({ *tier, recentPaths.contains(QDir::cleanPath(all.at(i).path)) ? 0 : 1, i });
    }
    // std::sort isn't stable, so the index as last key is what keeps the given order among equals.
    // Recent entries carry 0 and others 1, and the order within the recent list plays no part.
    std::sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) {
        return std::tie(a.tier, a.recentFirst, a.index) < std::tie(b.tier, b.recentFirst, b.index);
    });
    QList<AppEntry> result;
    for (const Hit &hit : hits) {
        if (result.size() >= limit)
            break;
        result.append(all.at(hit.index));
    }
    return result;
}
