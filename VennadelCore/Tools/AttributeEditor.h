#pragma once

#include "Tools/AttributeChange.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <stop_token>

// Applies an attribute change to items, and with `recursive` to everything inside folders (symbolic links are
// changed as items, never followed or entered). Every failed step adds one failure line and the work goes on;
// once `stop` is requested no further item is changed. `progress` gets each item's path just before it is
// changed.
// Order per item: owner and group, permissions, times, creation date, flags last (so an item can be locked
// after everything else is done). No symbolic link is ever followed: permissions go through
// fchmodat(AT_SYMLINK_NOFOLLOW), times through utimensat(AT_SYMLINK_NOFOLLOW), flags through an O_NOFOLLOW open.
// The recursive walk holds each folder open and reaches every item by its name inside that folder, so a folder
// replaced by a link while the walk runs can't lead the change out of the chosen tree.
class AttributeEditor
{
public:
    struct Failure
    {
        QString path;
        QString message; // the system's words (strerror) or our own for what Linux can't do
        friend bool operator==(const Failure &, const Failure &) = default;
    };

    static QList<Failure> apply(const AttributeChange &change, const QStringList &paths, bool recursive,
                                std::stop_token stop = {},
                                const std::function<void(const QString &path)> &progress = {});
};
