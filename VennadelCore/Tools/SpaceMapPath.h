#pragma once

#include "Tools/SpaceNode.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

// The folders the space map has entered, from the scanned folder down to the one shown, and the trees of deeper
// scans of folders the first scan kept no children of (kept by path until the next full scan).
class SpaceMapPath
{
public:
    enum class Entered { No, Yes, NeedsScan };

    void setRoot(SpaceNode root);
    void clear();
    bool isEmpty() const { return m_path.isEmpty(); }
    int depth() const { return int(m_path.size()); }
    const SpaceNode *current() const { return m_path.isEmpty() ? nullptr : m_path.last(); }

    // Enters the folder of a cell of the current map (a grandchild through its folder first). NeedsScan for a
    // folder whose children were not kept and not scanned yet: the caller scans it and hands the tree to
    // `pushScanned`.
    Entered enter(const SpaceNode *node);
    // Keeps the tree of a deeper scan and shows it, whatever is shown at that moment.
    void pushScanned(const QString &path, SpaceNode tree);
    // Back to the enclosing folder; false at the scanned folder.
    bool goUp();

private:
    QList<std::shared_ptr<const SpaceNode>> m_trees; // what the path points into
    QHash<QString, std::shared_ptr<const SpaceNode>> m_rescanned;
    QList<const SpaceNode *> m_path;
};
