#pragma once

#include <QList>
#include <QString>

#include <optional>

// One node of a space-usage scan: a folder or file with the disk space it takes (allocated bytes). The folded
// node of a folder (empty name, `otherCount` above 0) stands for the items too small or too many to keep.
class SpaceNode
{
public:
    QString path;
    QString name; // the last path component; the whole path for the scanned folder; empty for the folded node
    bool isDirectory = false;
    qint64 size = 0;
    qint64 fileCount = 0;
    QList<SpaceNode> children;
    qint64 otherCount = 0;
    bool isTruncated = false;

    // The node whose path equals `path` (after cleaning "." and ".."), searching folder children in order.
    const SpaceNode *node(const QString &path) const;
    bool isFolded() const { return otherCount > 0; }

    friend bool operator==(const SpaceNode &, const SpaceNode &) = default;
};
