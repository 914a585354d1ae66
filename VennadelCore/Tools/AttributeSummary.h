#pragma once

#include "Tools/FileAttributes.h"

#include <QList>

#include <optional>

// The combined attributes of the chosen items: each bit or flag on, off or mixed; owner and group when shared.
class AttributeSummary
{
public:
    explicit AttributeSummary(const QList<FileAttributes> &items)
        : items(items)
    {
    }

    AttributeState state(PermissionBit bit) const;
    AttributeState state(FileFlag flag) const;
    std::optional<uint32_t> owner() const;
    std::optional<uint32_t> group() const;

    QList<FileAttributes> items;
};
