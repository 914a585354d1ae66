/*
 * Reduces the attributes of several items to one answer each: a bit or flag is counted over the
 * list, while owner and group are gathered in a set whose size tells whether they are shared.
 */
#include "Tools/AttributeSummary.h"

#include <QSet>

namespace {

template<typename Test> AttributeState over(const QList<FileAttributes> &items, Test test)
{
    qsizetype count = 0;
    for (const FileAttributes &item : items)
        count += test(item) ? 1 : 0;
    // Tested before the comparison with the size, so an empty list is Off, not On.
    if (count == 0)
        return AttributeState::Off;
    return count == items.size() ? AttributeState::On : AttributeState::Mixed;
}

} // namespace

AttributeState AttributeSummary::state(PermissionBit bit) const
{
    return over(items, [&](const FileAttributes &a) { return (a.permissions & permissionMask(bit)) != 0; });
}

AttributeState AttributeSummary::state(FileFlag flag) const
{
    return over(items, [&](const FileAttributes &a) { return (a.flags & flagMask(flag)) != 0; });
}

std::optional<uint32_t> AttributeSummary::owner() const
{
    QSet<uint32_t> ids;
    for (const FileAttributes &item : items)
        ids.insert(item.owner);
    // An empty list and differing owners both give no value.
    return ids.size() == 1 ? std::optional<uint32_t>(*ids.begin()) : std::nullopt;
}

std::optional<uint32_t> AttributeSummary::group() const
{
    QSet<uint32_t> ids;
    for (const FileAttributes &item : items)
        ids.insert(item.group);
    return ids.size() == 1 ? std::optional<uint32_t>(*ids.begin()) : std::nullopt;
}
