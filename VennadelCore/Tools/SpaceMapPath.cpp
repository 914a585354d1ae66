/*
 * Tracks which folder of a space map is shown, as a stack of plain pointers into scan trees. The
 * trees are held by shared pointers in a separate list, so the addresses on the stack stay valid
 * until a new root replaces everything. Entering a folder without kept children either reuses an
 * earlier deeper scan or asks the caller for one.
 */
#include "SpaceMapPath.h"

#include <QDir>

namespace {

QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash > 0 ? path.left(slash) : QStringLiteral("/");
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

void SpaceMapPath::setRoot(SpaceNode root)
{
    auto tree = std::make_shared<const SpaceNode>(std::move(root));
    m_trees = { tree };
    m_rescanned.clear();
    m_path = { tree.get() };
}

void SpaceMapPath::clear()
{
    // Empties only the path; the trees stay in memory until the next root is set.
    m_path.clear();
}

SpaceMapPath::Entered SpaceMapPath::enter(const SpaceNode *node)
{
    if (!node || !node->isDirectory || m_path.isEmpty())
        return Entered::No;
    const SpaceNode *current = m_path.last();
    const QString path = QDir::cleanPath(node->path);
    if (parentOf(path) != QDir::cleanPath(current->path)) {
        // A cell of the second level: its folder is entered on the way.
        for (const SpaceNode &child : current->children) {
            // The added slash stops "/a/b" from matching "/a/bc/d". With "/a" shown, entering
            // "/a/b/c" first puts "/a/b" on the stack, so going up passes through it.
            if (child.isDirectory && path.startsWith(withSlash(QDir::cleanPath(child.path)))) {
                m_path.append(&child);
                break;
            }
        }
    }
    if (!node->isTruncated) {
        m_path.append(node);
        return Entered::Yes;
    }
    if (const auto found = m_rescanned.constFind(path); found != m_rescanned.cend()) {
        m_path.append(found->get());
        return Entered::Yes;
    }
    return Entered::NeedsScan;
}

void SpaceMapPath::pushScanned(const QString &path, SpaceNode tree)
{
    auto kept = std::make_shared<const SpaceNode>(std::move(tree));
    // Scanning the same path again replaces the hash entry, but this list still holds the older
    // tree that the path may point into.
    m_trees.append(kept);
    m_rescanned.insert(QDir::cleanPath(path), kept);
    m_path.append(kept.get());
}

bool SpaceMapPath::goUp()
{
    if (m_path.size() < 2)
        return false;
    m_path.removeLast();
    return true;
}
