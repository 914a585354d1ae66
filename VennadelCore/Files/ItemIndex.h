#pragma once

#include "FileItem.h"

#include <QHash>
#include <QStringView>

// Where each item of a list is, by name: the place of the first item of each name. It keeps the list it was made
// of (a shallow copy), whose names it looks at. Read-only once made, so any thread may use it.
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
    QHash<QStringView, qint32> m_places;
};
