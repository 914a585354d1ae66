#pragma once

#include "Base/Result.h"
#include "Tools/SpaceNode.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <stop_token>

// The engine of the space map: measures the disk space (allocated blocks) below a folder on one device and keeps a
// bounded tree of the largest items, and lays sizes out as a squarified treemap.
//
// The scan walks on a pool of worker threads and never follows symbolic links (a link counts its own blocks);
// folders on another device (mount points) are skipped entirely; a file with several hard links takes its space once,
// as `du -x` counts it: at the name that comes first in byte order, the other names count as files of size 0. The
// resulting tree does not depend on the order of the walk.
class SpaceUsage
{
public:
    struct Progress
    {
        qint64 files = 0;
        qint64 bytes = 0; // a file with several names is left out here: its space is settled when the scan ends
        QString folder; // the folder whose walk finished last
    };

    // Error::Cancelled when `stop` was requested before the scan ended (never a partial tree). `progress` is called
    // on the calling thread, at most every 0.1 s.
    static Result<SpaceNode> scan(const QString &folder, int keepDepth, double smallestShare, int maxChildren,
                                  std::stop_token stop, const std::function<void(const Progress &)> &progress);

    // One rectangle per size, in input order. Sizes are expected largest first: the layout stops at the first size
    // below 1, which and every later one get an empty rectangle.
    static QList<QRectF> treemap(const QList<qint64> &sizes, const QRectF &rect);
};
