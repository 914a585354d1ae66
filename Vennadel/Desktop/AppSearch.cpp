#include "AppSearch.h"

#include "Base/NativePath.h"
#include "Files/FileFilter.h"

#include <QDir>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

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

// The regular files (links to them included) named "*.desktop" in `folder`, by their bytes, sorted.
QStringList desktopFiles(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(NativePath::encode(folder).constData());
    if (!dir)
        return names;
    while (const struct dirent *entry = ::readdir(dir)) {
        const size_t length = std::strlen(entry->d_name);
        if (length <= 8 || std::strcmp(entry->d_name + length - 8, ".desktop") != 0)
            continue;
        struct stat st;
        if (::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode))
            names << NativePath::decode(entry->d_name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

QList<AppEntry> AppSearch::installedApplications(const QStringList &folders)
{
    const QStringList places =
        folders.isEmpty() ? QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation) : folders;
    QList<AppEntry> result;
    QSet<QString> seen;
    for (const QString &place : places) {
        const QStringList names = desktopFiles(place);
        for (const QString &name : names) {
            if (seen.contains(name))
                continue; // an earlier folder overrides this entry
            seen.insert(name);
            AppEntry entry(place + '/' + name);
            if (!entry.hidden && !entry.exec.isEmpty())
                result.append(entry);
        }
    }
    return result;
}

std::optional<int> AppSearch::rank(const QString &name, const QString &query)
{
    const QString q = FileFilter::folded(query);
    if (q.isEmpty())
        return std::nullopt;
    const QString n = FileFilter::folded(name);
    if (n.startsWith(q))
        return 0;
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
