/*
 * Prepares the choices of the attributes sheet and turns its controls into a change. users() and
 * groups() read the system's account databases and hand the entries to accounts(), which removes
 * duplicates, titles and sorts them. change() compares the controls with the summary and records
 * only the differences, apart from times. refusedSetID() then tests such a change against the
 * items it is meant for.
 */
#include "AttributeForm.h"

#include <QSet>

#include <algorithm>

#include <grp.h>
#include <pwd.h>

QList<AttributeForm::Account> AttributeForm::accounts(const QList<Entry> &entries)
{
    QSet<uint32_t> seen;
    QList<std::pair<Entry, Account>> listed;
    for (const Entry &entry : entries) {
        // Several names may share one id; the first one listed gives the title and later ones are
        // dropped.
        if (seen.contains(entry.id))
            continue;
        seen.insert(entry.id);
        QString title = QStringLiteral("%1 (%2)").arg(entry.name).arg(entry.id);
        if (!entry.fullName.isEmpty() && entry.fullName != entry.name)
            title += QStringLiteral(" - ") + entry.fullName;
        listed.append({ entry, { entry.id, title } });
    }
    // Ids are unique by now, so the order is fully determined: "root" (0), "_svc" (5) and "ann"
    // (1000) are listed as root, ann, _svc.
    std::stable_sort(listed.begin(), listed.end(), [](const auto &a, const auto &b) {
        const bool aHidden = a.first.name.startsWith(u'_');
        const bool bHidden = b.first.name.startsWith(u'_');
        if (aHidden != bHidden)
            return !aHidden;
        return a.first.id < b.first.id;
    });
    QList<Account> result;
    for (const auto &[entry, account] : std::as_const(listed))
        result.append(account);
    return result;
}

QList<AttributeForm::Account> AttributeForm::users()
{
    QList<Entry> entries;
    ::setpwent();
    // getpwent() may reuse its storage on the next call, so the texts are copied into the entry at
    // once. The read position belongs to the whole process: another loop over the users at the
    // same time would disturb this one.
    while (const passwd *user = ::getpwent()) {
        // The full name is the first field of the GECOS text.
        const QString gecos = QString::fromLocal8Bit(user->pw_gecos ? user->pw_gecos : "");
        entries.append({ QString::fromLocal8Bit(user->pw_name ? user->pw_name : ""), gecos.section(u',', 0, 0),
                         uint32_t(user->pw_uid) });
    }
    ::endpwent();
    return accounts(entries);
}

QList<AttributeForm::Account> AttributeForm::groups()
{
    QList<Entry> entries;
    ::setgrent();
    // Groups have no full name, so their titles are always "name (id)".
    while (const group *entry = ::getgrent())
        entries.append({ QString::fromLocal8Bit(entry->gr_name ? entry->gr_name : ""), QString(), uint32_t(entry->gr_gid) });
    ::endgrent();
    return accounts(entries);
}

QList<FileFlag> AttributeForm::userFlags()
{
    return { FileFlag::NoDump, FileFlag::NoAccessTime, FileFlag::Synchronous, FileFlag::DirectorySynchronous,
             FileFlag::NoCopyOnWrite, FileFlag::Compressed };
}

QList<FileFlag> AttributeForm::systemFlags()
{
    return { FileFlag::SystemAppend, FileFlag::SystemImmutable };
}

AttributeChange AttributeForm::change(const AttributeSummary &summary, const Controls &controls)
{
    AttributeChange change;
    for (auto it = controls.permissions.cbegin(); it != controls.permissions.cend(); ++it) {
        // A box that was mixed in the summary and is now on or off differs from it, and so is
        // recorded for all the items.
        if (it.value() != AttributeState::Mixed && it.value() != summary.state(it.key()))
            change.permissions.insert(it.key(), it.value() == AttributeState::On);
    }
    for (auto it = controls.flags.cbegin(); it != controls.flags.cend(); ++it) {
        if (isReadOnlyFlag(it.key()))
            continue;
        if (it.value() != AttributeState::Mixed && it.value() != summary.state(it.key()))
            change.flags.insert(it.key(), it.value() == AttributeState::On);
    }
    // No choice leaves the owner absent from the change, and picking the owner that the summary
    // already reports adds nothing.
    if (controls.owner && summary.owner() != controls.owner)
        change.owner = controls.owner;
    if (controls.group && summary.group() != controls.group)
        change.group = controls.group;
    // Times are taken over without comparison: a ticked time is set even if it equals the present
    // one.
    change.accessed = controls.accessed;
    change.modified = controls.modified;
    return change;
}

QList<int> AttributeForm::refusedSetID(const AttributeChange &change, const QList<FileAttributes> &items, uint32_t user)
{
    QList<int> refused;
    if (user == 0)
        return refused;
    // Only bits that this change turns on count; a missing entry and one that clears the bit both
    // read as false.
    const bool setsID = change.permissions.value(PermissionBit::SetUID, false)
        || change.permissions.value(PermissionBit::SetGID, false);
    if (!setsID)
        return refused;
    for (int i = 0; i < items.size(); ++i) {
        // The owner after the change decides. For user 1000 and items owned by 1000 and 1001, a
        // change without an owner gives index 1; one that sets owner 1001 gives 0 and 1.
        if (change.owner.value_or(items[i].owner) != user)
            refused.append(i);
    }
    return refused;
}
