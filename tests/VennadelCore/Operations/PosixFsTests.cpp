/*
 * Checks how a path splits into its parent and its name, purely as text, for absolute and relative
 * paths.
 */
#include "Operations/PosixFs.h"

#include <gtest/gtest.h>

TEST(PosixFs, ParentAndNameOfAbsoluteAndRelativePaths)
{
    // A trailing slash is dropped before the split, so "/home/ann/folder/" is named "folder". The
    // root is its own parent and has an empty name.
    const struct
    {
        const char *path;
        const char *parent;
        const char *name;
    } cases[] = {
        { "/home/ann/report.txt", "/home/ann", "report.txt" },
        { "/home/ann/folder/", "/home/ann", "folder" },
        { "/top", "/", "top" },
        { "/", "/", "" },
        { "work/notes", "work", "notes" },
        // A bare name is in the working folder, not at the root.
        { "notes", ".", "notes" },
        { "./notes", ".", "notes" },
        { "../notes", "..", "notes" },
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.path);
        EXPECT_EQ(PosixFs::parentPath(QString::fromUtf8(each.path)), QString::fromUtf8(each.parent));
        EXPECT_EQ(PosixFs::fileName(QString::fromUtf8(each.path)), QString::fromUtf8(each.name));
    }
}
