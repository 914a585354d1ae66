#pragma once

#include "Operations/ConflictResolution.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// One name conflict: an item is to be placed under a name that is taken in the target folder.
struct Conflict
{
    struct Item
    {
        QString url; // absent (empty) for an entry inside an archive
        QString name;
        bool isDirectory = false; // a symbolic link counts as what it points to
        std::optional<qint64> size; // absent for folders and when it cannot be read
        std::optional<QDateTime> modified;

        // Describes the item on disk at `path`; never fails: what cannot be read stays false or absent.
        static Item at(const QString &path);

        bool operator==(const Item &other) const = default;
    };

    Item existing;
    Item incoming;

    // The existing item's path, or its name as a path when it has none; its folder is where the conflict is.
    QString existingURL() const { return existing.url.isEmpty() ? existing.name : existing.url; }
};

// Answers a conflict. It is called on the job's worker thread and may block there until the user has answered
// (a window hands the question to its main thread and waits for the answer); it never runs on the main thread.
using ConflictHandler = std::function<ConflictResolution(const Conflict &)>;
