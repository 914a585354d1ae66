/*
 * Checks which sort follows when a key is chosen, and that a sort survives being written to JSON
 * and read back.
 */
#include "Files/FileSort.h"

#include <QJsonObject>
#include <gtest/gtest.h>

TEST(FileSort, ChoosingFlipsTheSameKeyAndStartsOthersInTheirOwnDirection)
{
    using K = FileSort::Key;
    const FileSort byName { K::Name, true };
    EXPECT_EQ(byName.choosing(K::Name), (FileSort { K::Name, false }));
    EXPECT_EQ(byName.choosing(K::Extension), (FileSort { K::Extension, true }));
    // Modified and Size start descending although the current sort is ascending: the old direction
    // is not carried over to another key.
    EXPECT_EQ(byName.choosing(K::Modified), (FileSort { K::Modified, false }));
    EXPECT_EQ(byName.choosing(K::Size), (FileSort { K::Size, false }));
}

TEST(FileSort, JsonUsesKeyNamesAndRejectsUnknownKeys)
{
    const FileSort sort { FileSort::Key::Modified, false };
    EXPECT_EQ(FileSort::fromJson(sort.toJson()), sort);
    // An unknown key gives no sort at all, even with a valid direction beside it.
    EXPECT_FALSE(FileSort::fromJson(QJsonObject { { "key", "colour" }, { "ascending", true } }).has_value());
}
