#pragma once

#include "FileItem.h"

#include <QHash>
#include <QStringView>

// Where each item of a list is: by name (the first item of each name) and by path (every item; search results list
// items of the same name from several folders). It keeps the list it was made of (a shallow copy), whose names and
// paths it looks at. Read-only once made, so any thread may use it.
class ItemIndex
{
public:
    ItemIndex() = default;
    explicit ItemIndex(FileItems items);

    // The place of the first item named `name`; -1 when none is.
    qsizetype find(QStringView name) const;
    // The place of the item at `path`; -1 when none is.
    qsizetype findPath(QStringView path) const;
    const FileItems &items() const { return m_items; }

private:
    FileItems m_items;
    // One more than the place, so that a new entry (0) is told from a taken one in one lookup.
    QHash<QStringView, qint32> m_places;
    // The items whose name an earlier item has, by path.
    QHash<QStringView, qint32> m_namesakes;
};
