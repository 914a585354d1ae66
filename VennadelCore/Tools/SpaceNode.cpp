/*
 * Finds a folder in a scan tree by recursive descent, entering only subtrees whose path is a
 * prefix of the wanted one.
 */
#include "SpaceNode.h"

#include <QDir>

const SpaceNode *SpaceNode::node(const QString &wanted) const
{
    const QString target = QDir::cleanPath(wanted);
    const QString own = QDir::cleanPath(path);
    if (target == own)
        return this;
    // The root already ends in a slash; adding another would give "//" and match nothing below it.
    const QString prefix = own.endsWith(QLatin1Char('/')) ? own : own + QLatin1Char('/');
    if (!target.startsWith(prefix))
        return nullptr;
    for (const SpaceNode &child : children) {
        if (!child.isDirectory)
            continue;
        if (const SpaceNode *found = child.node(target))
            return found;
    }
    return nullptr;
}
