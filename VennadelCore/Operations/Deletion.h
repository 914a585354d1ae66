#pragma once

#include "Base/Result.h"
#include "Operations/FileIdentity.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

// A confirmed permanent deletion, planned before anything is removed: every file (and link) to unlink, and the
// folders by depth, deepest first. Removal works relative to folder descriptors opened without following links,
// checks that each folder is still the one that was planned, never descends into another mount, and refuses to
// remove a folder that holds items the plan does not know (they appeared after the plan, or a volume is mounted
// there), reporting it instead.
class Deletion
{
public:
    // The folders the plan works in: the folders to remove and the parents of the given items.
    struct Folder
    {
        QString path;
        FileIdentity identity;
        int listingError = 0; // why the folder could not be listed, when it could not
    };
    // One item to remove: its name in one of the plan's folders.
    struct Item
    {
        int folder = -1; // index into `folders`
        QByteArray name;
        int self = -1; // for a folder to remove, its own index into `folders`
        ino_t inode = 0; // for a file, the inode the plan found under the name (0 when unknown)
    };

    std::vector<Folder> folders;
    std::vector<Item> files;
    std::vector<std::vector<Item>> folderLevels; // deepest level first, the given folders last
    int width = 8;
    // Waits before retrying a listing or a removal that failed with a network error.
    QList<double> retryDelays = defaultRetryDelays();

    static QList<double> defaultRetryDelays() { return { 0.5, 1.0, 2.0, 4.0 }; }

    int count() const;
    QStringList filePaths() const;
    QList<QStringList> folderLevelPaths() const;
    QString path(const Item &item) const;

    // What a deletion tells its caller while it works, on any of its threads (several at once).
    struct Hooks
    {
        std::function<void()> waitWhilePaused; // asked before each listing and each removal: blocks while paused
        std::function<void(int)> found; // after each listing: the number of items found so far
        std::function<void()> removed; // after each item removed
    };

    // Walks the given items breadth first, listing the folders of each level in parallel. Fails with
    // Error::Cancelled once `stop` is requested (checked before each folder is listed), and with Error::Changed
    // as soon as a folder turns out to be another one than the folder found (swapped while it was planned).
    static Result<Deletion> plan(const QStringList &items, std::stop_token stop = {}, const Hooks &hooks = {},
                                 const QList<double> &retryDelays = defaultRetryDelays());
    // Removes everything: files first, then each level of folders. Once `stop` is requested it ends after the
    // current step with Error::Cancelled (what was removed stays removed); otherwise the first error ends it.
    Result<void> perform(std::stop_token stop = {}, const Hooks &hooks = {}) const;

    // Runs `work` for every index below `count` on up to `width` threads; on the calling thread for fewer than two.
    static void concurrently(int count, int width, const std::function<void(int)> &work);
    // One element of each list in turn: [a1 a2 a3] [] [b1] give a1 b1 a2 a3.
    template<typename T> static std::vector<T> interleaved(const std::vector<std::vector<T>> &lists)
    {
        std::vector<T> result;
        for (size_t i = 0;; ++i) {
            bool any = false;
            for (const auto &list : lists) {
                if (i < list.size()) {
                    result.push_back(list[i]);
                    any = true;
                }
            }
            if (!any)
                return result;
        }
    }
};
