/*
 * Pins the logic behind an attribute editor without any window: account entries become labelled
 * choices, a summary of several items plus the control states becomes a change, and that change is
 * checked against the items' owners. The first test stands apart, while the other two follow the
 * order in which a change is built and then vetted. Each test makes its own data and touches no
 * file.
 */
#include "Tools/AttributeForm.h"

#include <gtest/gtest.h>

using Account = AttributeForm::Account;

// Visible names come first, ordered by id, so "_spool" with id 4 still ends up behind 4294967294.
// Of the two entries with id 501 the earlier one, "anna", is kept. The full name is appended when
// it adds something: root's repeats the account name and is dropped. The id 4294967294 would be
// printed as -2 if it passed through a signed 32-bit integer.
TEST(AttributeForm, ListsTheFirstEntryOfEachIdWithHiddenNamesLast)
{
    const QList<AttributeForm::Entry> entries = {
        { "_spool", "", 4 },   { "big", "Big User", 4294967294u }, { "root", "root", 0 },
        { "anna", "Anna Berg", 501 }, { "again", "", 501 },
    };
    const QList<Account> expected = {
        { 0, "root (0)" }, { 501, "anna (501) - Anna Berg" }, { 4294967294u, "big (4294967294) - Big User" },
        { 4, "_spool (4)" },
    };
    EXPECT_EQ(AttributeForm::accounts(entries), expected);
}

TEST(AttributeForm, TheChangeHoldsOnlyWhatTheControlsChangeFromTheSummary)
{
    FileAttributes readable;
    readable.permissions = 0644;
    readable.owner = 501;
    readable.group = 20;
    FileAttributes hidden = readable;
    // 0644 and 0244 differ in the owner's read bit alone, so OwnerRead is Mixed while OwnerWrite
    // is On for both items.
    hidden.permissions = 0244;
    const AttributeSummary summary({ readable, hidden });
    ASSERT_EQ(summary.state(PermissionBit::OwnerRead), AttributeState::Mixed);

    const struct
    {
        AttributeState ownerRead;
        AttributeState ownerWrite;
        std::optional<bool> readEntry;
        std::optional<bool> writeEntry;
    } cases[] = {
        { AttributeState::Mixed, AttributeState::On, std::nullopt, std::nullopt },
        { AttributeState::On, AttributeState::On, true, std::nullopt },
        { AttributeState::Off, AttributeState::On, false, std::nullopt },
        { AttributeState::Mixed, AttributeState::Off, std::nullopt, false },
    };
    // An entry is expected exactly where the control departs from the summary. Mixed left at Mixed
    // gives none, so the items keep their differing bits; On or Off over Mixed gives true or false
    // for all items.
    for (const auto &c : cases) {
        AttributeForm::Controls controls;
        controls.permissions = { { PermissionBit::OwnerRead, c.ownerRead }, { PermissionBit::OwnerWrite, c.ownerWrite } };
        const AttributeChange change = AttributeForm::change(summary, controls);
        EXPECT_EQ(change.permissions.contains(PermissionBit::OwnerRead), c.readEntry.has_value());
        if (c.readEntry) {
            EXPECT_EQ(change.permissions.value(PermissionBit::OwnerRead), *c.readEntry);
        }
        EXPECT_EQ(change.permissions.contains(PermissionBit::OwnerWrite), c.writeEntry.has_value());
    }
    // Owner 501 equals the summary and drops out, whereas group 30 replaces 20 and stays.
    AttributeForm::Controls same;
    same.owner = 501;
    same.group = 30;
    same.flags = { { FileFlag::Compressed, AttributeState::On } };
    const AttributeChange change = AttributeForm::change(summary, same);
    EXPECT_FALSE(change.owner);
    EXPECT_EQ(change.group, 30u);
    EXPECT_TRUE(change.flags.isEmpty()); // a flag the system sets never enters
}

// The result lists positions in the item list, not ids: for user 1000 the second item, owned by
// 1001, gives { 1 }. User 0 is refused nothing.
TEST(AttributeForm, SetIDOnAnotherUsersItemIsRefused)
{
    FileAttributes mine;
    mine.owner = 1000;
    FileAttributes theirs;
    theirs.owner = 1001;
    AttributeChange change;
    change.permissions.insert(PermissionBit::SetUID, true);
    EXPECT_EQ(AttributeForm::refusedSetID(change, { mine, theirs }, 1000), QList<int>({ 1 }));
    EXPECT_TRUE(AttributeForm::refusedSetID(change, { mine, theirs }, 0).isEmpty());
    // The owner that counts is the one after the change. The item belongs to user 1000 now, but
    // would be 1001's once changed, so index 0 is refused.
    change.owner = 1001;
    EXPECT_EQ(AttributeForm::refusedSetID(change, { mine }, 1000), QList<int>({ 0 }));
    // Clearing a set-ID bit is allowed even on another user's item, so the value of the entry
    // matters and not just its presence.
    AttributeChange clearing;
    clearing.permissions.insert(PermissionBit::SetGID, false);
    EXPECT_TRUE(AttributeForm::refusedSetID(clearing, { theirs }, 1000).isEmpty());
}
