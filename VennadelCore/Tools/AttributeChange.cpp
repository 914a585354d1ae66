/*
 * Tests a change for content and applies its permission and flag entries to an existing word; bits
 * without an entry pass through unchanged.
 */
#include "Tools/AttributeChange.h"

bool AttributeChange::isEmpty() const
{
    // An entry that clears a bit counts as content too.
    return *this == AttributeChange();
}

uint16_t AttributeChange::permissionsFrom(uint16_t word) const
{
    // For example, 0644 with a true entry whose mask is 0020 becomes 0664.
    for (auto it = permissions.constBegin(); it != permissions.constEnd(); ++it)
        word = it.value() ? uint16_t(word | permissionMask(it.key())) : uint16_t(word & ~permissionMask(it.key()));
    return word;
}

uint32_t AttributeChange::flagsFrom(uint32_t word) const
{
    for (auto it = flags.constBegin(); it != flags.constEnd(); ++it)
        word = it.value() ? (word | flagMask(it.key())) : (word & ~flagMask(it.key()));
    return word;
}
