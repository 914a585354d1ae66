/*
 * Indexes a list by name, with later items of a taken name indexed by path; the keys are views
 * into strings that `m_items` keeps alive.
 */
#include "ItemIndex.h"

ItemIndex::ItemIndex(FileItems items)
    : m_items(std::move(items))
{
    m_places.reserve(m_items.size());
    const FileItem *listed = m_items.constData();
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        qint32 &place = m_places[QStringView(listed[i].name)];
        if (place == 0)
            place = qint32(i) + 1;
        else
            m_namesakes.insert(QStringView(listed[i].path), qint32(i));
    }
}

qsizetype ItemIndex::find(QStringView name) const
{
    return qsizetype(m_places.value(name)) - 1;
}

qsizetype ItemIndex::findPath(QStringView path) const
{
    const qsizetype at = find(path.mid(path.lastIndexOf(u'/') + 1));
    if (at >= 0 && m_items[at].path == path)
        return at;
    // Namesakes exist only for a known name, so an unknown one needs no second lookup.
    return at >= 0 ? m_namesakes.value(path, -1) : -1;
}
