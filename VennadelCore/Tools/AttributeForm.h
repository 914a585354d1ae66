#pragma once

#include "Tools/AttributeChange.h"
#include "Tools/AttributeSummary.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// What the attributes sheet decides without a screen: the owner and group choices from the system's databases,
// which flags it offers, the change that the controls ask for, and the set-ID refusal.
class AttributeForm
{
public:
    struct Account
    {
        uint32_t id = 0;
        QString title;
        friend bool operator==(const Account &, const Account &) = default;
    };
    struct Entry
    {
        QString name;
        QString fullName;
        uint32_t id = 0;
    };

    // The entries as the pop-ups list them: the first of each id, titled "name (id)" or "name (id) - full name",
    // names not starting with "_" first, then by id.
    static QList<Account> accounts(const QList<Entry> &entries);
    // The system's users and groups (getpwent, getgrent): blocking, as the name service may be remote.
    static QList<Account> users();
    static QList<Account> groups();

    // The flags the sheet offers on Linux, in their columns.
    static QList<FileFlag> userFlags();
    static QList<FileFlag> systemFlags();

    // What the controls show: a box left mixed, or showing the summary's own state, changes nothing.
    struct Controls
    {
        QHash<PermissionBit, AttributeState> permissions;
        QHash<FileFlag, AttributeState> flags; // only the boxes that can be changed
        std::optional<uint32_t> owner; // none: "Mixed"
        std::optional<uint32_t> group;
        std::optional<FileAttributes::Time> accessed; // a ticked time
        std::optional<FileAttributes::Time> modified;
    };
    static AttributeChange change(const AttributeSummary &summary, const Controls &controls);

    // The items on which the change would set the set-user-ID or set-group-ID bit although they belong (or will
    // belong) to another user than `user`; empty for the administrator.
    static QList<int> refusedSetID(const AttributeChange &change, const QList<FileAttributes> &items, uint32_t user);
};
