#include "ItemIndex.h"

ItemIndex::ItemIndex(FileItems items)
    : m_items(std::move(items))
{
    m_places.reserve(m_items.size());
    // From the end, so that the first item of a name is the one that stays.
    const FileItem *listed = m_items.constData();
    for (qsizetype i = m_items.size(); i-- > 0;)
        m_places.insert(QStringView(listed[i].name), qint32(i));
}

qsizetype ItemIndex::find(QStringView name) const
{
    return m_places.value(name, -1);
}

qsizetype ItemIndex::findPath(QStringView path) const
{
    const qsizetype at = find(path.mid(path.lastIndexOf(u'/') + 1));
    return at >= 0 && m_items[at].path == path ? at : -1;
}
