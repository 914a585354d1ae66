#pragma once

#include "Tools/FileAttributes.h"

#include <QHash>

#include <optional>

// A change of attributes that holds only what is to change; everything absent stays as it is.
struct AttributeChange
{
    QHash<PermissionBit, bool> permissions; // true sets the bit, false clears it
    QHash<FileFlag, bool> flags;
    std::optional<uint32_t> owner;
    std::optional<uint32_t> group;
    std::optional<FileAttributes::Time> accessed;
    std::optional<FileAttributes::Time> modified;
    std::optional<FileAttributes::Time> created; // Linux can't set it: asking for it gives a failure line

    bool isEmpty() const;
    uint16_t permissionsFrom(uint16_t word) const;
    uint32_t flagsFrom(uint32_t word) const;

    friend bool operator==(const AttributeChange &, const AttributeChange &) = default;
};
