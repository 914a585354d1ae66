/*
 * Checks how a folder inside an archive is shown as file rows and how its paths are translated. A
 * shared sample archive is built in memory, so no archive file is read. The tests then list
 * folders, turn item paths back into entry paths and form addresses from the archive path and the
 * folder.
 */
#include "Files/ArchiveLocation.h"

#include <gtest/gtest.h>

namespace {

ArchiveEntry entry(const QString &path, bool folder = false, qint64 size = 0)
{
    ArchiveEntry e;
    e.path = path;
    e.isDirectory = folder;
    e.size = size;
    return e;
}

// An empty folder means the top of the archive. "docs" directly holds a.txt, .secret and x, which
// the row counts below rely on.
ArchiveLocation sample(const QString &folder = {})
{
    ArchiveLocation location;
    location.archive = "/home/u/b.zip";
    location.path = "/home/u/b.zip";
    location.entries = std::make_shared<const ArchiveEntries>(ArchiveEntries{
        entry("docs", true), entry("docs/a.txt", false, 5), entry("docs/.secret", false, 1), entry("z.txt", false, 2),
        entry(".top", true), entry("docs/x", true) });
    location.folder = folder;
    return location;
}

} // namespace

TEST(ArchiveLocation, RowsOfAFolderAreItsDirectEntriesFoldersFirstHiddenOnlyWhenAsked)
{
    const ArchiveLocation docs = sample("docs");
    FileItems rows = docs.items(false);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].name, "x");
    EXPECT_TRUE(rows[0].isDirectory);
    // The entry carries a size of 0, but a folder's row leaves the size unset.
    EXPECT_FALSE(rows[0].size.has_value());
    EXPECT_EQ(rows[1].path, "/home/u/b.zip/docs/a.txt");
    EXPECT_EQ(rows[1].size, 5);
    EXPECT_FALSE(rows[1].isPackage);
    rows = docs.items(true);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const FileItem &i) { return i.name == ".secret" && i.isHidden; }));
    EXPECT_EQ(sample().items(false).size(), 2); // docs and z.txt, not .top
}

TEST(ArchiveLocation, ItemPathsAndAddressesNameTheArchiveAndTheEntry)
{
    const ArchiveLocation root = sample();
    EXPECT_EQ(root.entryPath("/home/u/b.zip/docs/a.txt"), QString("docs/a.txt"));
    // The archive's own path names no entry.
    EXPECT_EQ(root.entryPath("/home/u/b.zip"), std::nullopt);
    // Sharing a prefix is not enough: a slash must follow the archive path.
    EXPECT_EQ(root.entryPath("/home/u/b.zipper/a"), std::nullopt);
    EXPECT_EQ(root.entryPath("/home/u/other"), std::nullopt);
    EXPECT_EQ(root.displayPath("/home/u"), "~/b.zip");
    // showing() gives a location for another folder, and root itself still shows the top.
    EXPECT_EQ(root.showing("docs/x").displayPath("/home/u"), "~/b.zip/docs/x");
    EXPECT_EQ(root.showing("docs").address(), "/home/u/b.zip/docs");
    EXPECT_TRUE(root.hasFolder("docs/x"));
    EXPECT_FALSE(root.hasFolder("z.txt"));
    EXPECT_EQ(ArchiveLocation::parentOf("docs/x"), "docs");
    // An entry at the top has the empty path as its parent, which is the archive's root folder.
    EXPECT_EQ(ArchiveLocation::parentOf("docs"), "");
    EXPECT_EQ(ArchiveLocation::nameOf("docs/x"), "x");
}
