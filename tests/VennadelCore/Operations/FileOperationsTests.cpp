/*
 * Checks the file operations one level above the system calls: choosing free names, validating,
 * renaming, creating, and copying or moving whole lists. The thread through them is that an
 * existing item is never silently overwritten: a call picks a numbered name, asks the conflict
 * callback or returns an error. The tests therefore read back the content of both the source and
 * the target after a refusal, not only the error code. `PosixFs::renameNoReplace` is tested
 * directly, also with a fault that forces its fallback.
 */
#include "OperationsSupport.h"

#include "Operations/FileOperationError.h"
#include "Operations/FileOperations.h"
#include "Operations/PosixFs.h"
#include "Operations/Trash.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace OperationsTest;
using VennadelTest::TempTree;

TEST(FileOperations, UniqueNames)
{
    struct Case
    {
        QStringList present;
        QString name;
        QString expected;
    };
    // The number goes before the extension, and a compressed tar counts as having one double
    // extension, whatever its letter case: `x.tar.gz` becomes `x 2.tar.gz`. For `.tar.gz` that
    // would leave an empty name, so only `.gz` is split off. `a.tar.backup` is no such pair and is
    // split at its last dot. A name that is free is returned as it is, even if its numbered form
    // exists.
    const QList<Case> cases = {
        { { "a.txt", "a 2.txt" }, "a.txt", "a 3.txt" }, { { "a 2.txt" }, "a.txt", "a.txt" },
        { { "Makefile" }, "Makefile", "Makefile 2" },   { { "x.tar.gz" }, "x.tar.gz", "x 2.tar.gz" },
        { { "bundle.TAR.xz" }, "bundle.TAR.xz", "bundle 2.TAR.xz" }, { { "b.tar.zst" }, "b.tar.zst", "b 2.tar.zst" },
        { { ".tar.gz" }, ".tar.gz", ".tar 2.gz" }, { { "a.tar" }, "a.tar", "a 2.tar" },
        { { "a.tar.backup" }, "a.tar.backup", "a.tar 2.backup" },
        { { "Photos" }, "Photos", "Photos 2" },
    };
    for (const Case &c : cases) {
        TempTree tree;
        for (const QString &name : c.present)
            tree.file(name);
        EXPECT_EQ(FileOperations::uniqueURL(c.name, tree.root()), tree.path(c.expected)) << c.name.toStdString();
    }
    TempTree tree;
    // The link leads nowhere, so a test that follows links would call the name free. The link
    // itself takes the name, and the next number is used.
    tree.symlink("a.txt", "/nonexistent/target");
    EXPECT_EQ(FileOperations::uniqueURL("a.txt", tree.root()), tree.path("a 2.txt"));
}

TEST(FileOperations, ValidatesNames)
{
    // The last name holds a null character, at which the system would cut the path short and use
    // `a` instead. It is built from a `QChar` because a plain literal would end there too.
    for (const QString &bad :
         { QString(), QString("  \t"), QString("a/b"), QString("."), QString(".."), QString("a") + QChar(0) + "b" }) {
        const Result<void> valid = FileOperations::validate(bad);
        ASSERT_FALSE(valid) << "accepted " << bad.toStdString();
        EXPECT_EQ(valid.error(), FileOperationError::invalidName(bad));
        EXPECT_EQ(valid.error().code(), Error::InvalidName);
    }
    // Blanks around or inside a name are kept and dots are fine, as long as the name is not
    // exactly `.` or `..`. The colon has no special meaning on this platform.
    for (const char *good : { " a", "a ", "...", ".hidden", "a:b", "\n" })
        EXPECT_TRUE(FileOperations::validate(QString(good))) << good;
}

TEST(FileOperations, Ancestors)
{
    TempTree tree;
    tree.folder("a/b/c");
    tree.folder("a/bc");
    tree.symlink("link", tree.path("a/b"));
    EXPECT_TRUE(FileOperations::isAncestor(tree.path("a/b"), tree.path("a/b/c")));
    // An item counts as its own ancestor, which lets callers use one check to refuse copying a
    // folder into itself.
    EXPECT_TRUE(FileOperations::isAncestor(tree.path("a/b"), tree.path("a/b")));
    // `a/bc` begins with the text `a/b` but is a sibling, so the comparison has to go by whole
    // path components.
    EXPECT_FALSE(FileOperations::isAncestor(tree.path("a/b"), tree.path("a/bc")));
    // The link is resolved first, so a folder reached by another path is still recognised.
    EXPECT_TRUE(FileOperations::isAncestor(tree.path("link"), tree.path("a/b/c")));
}

TEST(FileOperations, RenameNeverReplaces)
{
    TempTree tree;
    const QString a = tree.file("a.txt", "A");
    tree.file("b.txt", "B");
    // Renaming to the present name succeeds and changes nothing, although the name is of course
    // taken.
    EXPECT_EQ(*FileOperations::rename(a, "a.txt"), a);
    EXPECT_EQ(errorCode(FileOperations::rename(a, "b.txt")), EEXIST);
    EXPECT_EQ(tree.read("b.txt"), "B");
    EXPECT_EQ(errorCode(FileOperations::rename(a, "a/b")), Error::InvalidName);

    // On a case-sensitive volume "A.TXT" is another item: refused, not replaced.
    tree.file("A.TXT", "other");
    const Result<QString> renamed = FileOperations::rename(a, "A.TXT");
    ASSERT_FALSE(renamed) << "renamed over another item";
    EXPECT_EQ(renamed.error(), FileOperationError::alreadyExists(tree.path("A.TXT")));
    EXPECT_EQ(renamed.error().text(), QString::fromUtf8("An item named “A.TXT” already exists."));
    EXPECT_EQ(tree.read("A.TXT"), "other");
    EXPECT_EQ(tree.read("a.txt"), "A");

    // Both names one file, but as two links (a case-sensitive volume): the rename cannot take effect, and says so
    // instead of reporting a rename that changed nothing; both links stay.
    const QString one = tree.file("one.txt", "1");
    // For two links to one file the system's plain rename reports success and leaves both in
    // place, so its result alone cannot be relied on here.
    ASSERT_EQ(::link(QFile::encodeName(one).constData(), QFile::encodeName(tree.path("ONE.txt")).constData()), 0);
    EXPECT_EQ(errorCode(FileOperations::rename(one, "ONE.txt")), EEXIST);
    EXPECT_EQ(tree.read("one.txt"), "1");
    EXPECT_EQ(tree.read("ONE.txt"), "1");
    EXPECT_EQ(namesIn(tree.root()), QStringList({ "A.TXT", "ONE.txt", "a.txt", "b.txt", "one.txt" }));

    // `a` still names the first file after all the refusals, so this also shows that none of them
    // moved it.
    EXPECT_EQ(*FileOperations::rename(a, "c.txt"), tree.path("c.txt"));
    EXPECT_EQ(tree.read("c.txt"), "A");
}

TEST(FileOperations, ExclusiveRenameRefusesAnExistingTarget)
{
    TempTree tree;
    tree.file("from", "new");
    tree.file("to", "old");
    EXPECT_FALSE(PosixFs::renameNoReplace(tree.path("from"), tree.path("to")));
    // `errno` is part of what the function promises: callers read it right after a `false` to tell
    // a taken name from other failures.
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(tree.read("to"), "old");
    EXPECT_EQ(tree.read("from"), "new");

    // A file system without an exclusive rename: files are linked and unlinked, which also refuses a taken name;
    // folders are refused.
    Faults faults([](IoFaults::Call call, const QByteArray &) { return call == IoFaults::Call::Rename ? EINVAL : 0; });
    // `EINVAL` is what Linux gives when the file system does not support the exclusive flag. The
    // fallback must still answer with `EEXIST` and not pass that code on.
    EXPECT_FALSE(PosixFs::renameNoReplace(tree.path("from"), tree.path("to")));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(tree.read("to"), "old");
    EXPECT_EQ(tree.read("from"), "new");
    EXPECT_TRUE(PosixFs::renameNoReplace(tree.path("from"), tree.path("free")));
    EXPECT_EQ(tree.read("free"), "new");
    EXPECT_FALSE(exists(tree.path("from")));
    // Folders cannot be hard linked, so the fallback has no way to move one without the risk of
    // replacing something. It refuses even though `elsewhere` is free.
    tree.folder("folder");
    EXPECT_FALSE(PosixFs::renameNoReplace(tree.path("folder"), tree.path("elsewhere")));
    EXPECT_TRUE(exists(tree.path("folder")));
    EXPECT_FALSE(exists(tree.path("elsewhere")));
}

TEST(FileOperations, CreatesWithNumberedNames)
{
    TempTree tree;
    tree.folder("untitled folder");
    EXPECT_EQ(*FileOperations::createFolder("untitled folder", tree.root()), tree.path("untitled folder 2"));
    // `.` always exists, but it must be refused as a name and not numbered like a taken one.
    EXPECT_EQ(errorCode(FileOperations::createFolder(".", tree.root())), Error::InvalidName);
    tree.file("untitled.txt", "keep");
    EXPECT_EQ(*FileOperations::createFile("untitled.txt", tree.root()), tree.path("untitled 2.txt"));
    EXPECT_EQ(tree.read("untitled.txt"), "keep");
    EXPECT_TRUE(QFileInfo(tree.path("untitled 2.txt")).isFile());
}

TEST(FileOperations, FolderWithItemsNeverOverwritesOne)
{
    TempTree tree;
    const QString first = tree.file("x/same", "first");
    const QString second = tree.file("y/same", "second");
    const QString other = tree.file("z", "z");
    // The items go in one after the other: `z` and the first `same` fit, and the second `same`
    // meets the first. The call then fails without undoing the earlier ones, and the item that did
    // not fit stays where it was.
    EXPECT_EQ(errorCode(FileOperations::createFolder("New Folder With Items", tree.root(), { other, first, second })),
              EEXIST);
    EXPECT_EQ(tree.read("New Folder With Items/same"), "first");
    EXPECT_EQ(tree.read("New Folder With Items/z"), "z");
    EXPECT_EQ(tree.read("y/same"), "second");
}

TEST(FileOperations, WholeListCopyAndMove)
{
    TempTree tree;
    tree.file("src/a.txt", "a");
    tree.file("src/b.txt", "b");
    tree.file("dst/b.txt", "old b");
    QList<FileOperationProgress> reports;
    int questions = 0;
    // `a.txt` is listed twice on purpose. The first goes in unasked, `b.txt` meets the old file,
    // and the second `a.txt` meets the copy just made, which gives two questions for three items.
    const QStringList placed = *FileOperations::copy(
        { tree.path("src/a.txt"), tree.path("src/b.txt"), tree.path("src/a.txt") }, tree.path("dst"),
        [&](const Conflict &conflict) {
            ++questions;
            // The new name given for `b.txt` is itself taken, so it is numbered to `b 2.txt`
            // instead of replacing the old file or asking again.
            return conflict.incoming.name == "b.txt" ? ConflictResolution::rename("b.txt") : ConflictResolution::skip();
        },
        [&](const FileOperationProgress &progress) { reports.append(progress); });
    EXPECT_EQ(placed, QStringList({ tree.path("dst/a.txt"), tree.path("dst/b 2.txt") }));
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(tree.read("dst/b.txt"), "old b");
    // One report before each of the three items and one at the end. `{1, 3, "b.txt"}` means one
    // item is done and `b.txt` is next. The skipped item counts as done, so the last report still
    // reaches 3 of 3.
    ASSERT_EQ(reports.size(), 4);
    EXPECT_EQ(reports.last(), (FileOperationProgress { 3, 3, QString() }));
    EXPECT_EQ(reports[1], (FileOperationProgress { 1, 3, "b.txt" }));

    // Copied into its own folder: numbered, without asking; moved there: nothing to do.
    EXPECT_EQ(*FileOperations::copy({ tree.path("src/a.txt") }, tree.path("src"),
                                    [](const Conflict &) {
                                        ADD_FAILURE();
                                        return ConflictResolution::stop();
                                    }),
              QStringList { tree.path("src/a 2.txt") });
    EXPECT_TRUE(FileOperations::move({ tree.path("src/a.txt") }, tree.path("src"), {})->isEmpty());

    tree.folder("x/a/b");
    // Copying a folder below itself would never end, as each copy would add more to copy. `x/ab`
    // only shares the first letters of the path and is allowed.
    EXPECT_EQ(errorCode(FileOperations::copy({ tree.path("x/a") }, tree.path("x/a/b"), {})), Error::IntoItself);
    tree.folder("x/ab");
    EXPECT_TRUE(FileOperations::copy({ tree.path("x/a") }, tree.path("x/ab"), {}));

    EXPECT_EQ(*FileOperations::move({ tree.path("src/b.txt") }, tree.path("x"), {}),
              QStringList { tree.path("x/b.txt") });
    EXPECT_FALSE(exists(tree.path("src/b.txt")));
}

TEST(FileOperations, ReplaceNeverTrashesTheSourceOrItsFolder)
{
    // Moving /d/x/x into /d meets /d/x, which holds the item being moved.
    TempTree tree;
    tree.file("d/x/x/keep.txt", "precious");
    // The home trash lies outside the temporary tree and may hold other items, so it is compared
    // with its own earlier listing and not expected to be empty.
    const QStringList trashedBefore = namesIn(Trash::homeTrash() + "/files");
    // Replacing first moves the old item to the trash, and here that would take the source along
    // with it. The refusal must come before anything is trashed.
    EXPECT_EQ(errorCode(FileOperations::move({ tree.path("d/x/x") }, tree.path("d"),
                                             [](const Conflict &) { return ConflictResolution::replace(); })),
              Error::ReplacesSource);
    EXPECT_EQ(tree.read("d/x/x/keep.txt"), "precious");
    EXPECT_EQ(namesIn(Trash::homeTrash() + "/files"), trashedBefore);

    // The same file reached under another name (a hard link) is not replaced by itself either.
    const QString file = tree.file("e/f.txt", "f");
    tree.folder("g");
    // The two paths differ and neither is a link to the other, so only the identity of the file
    // shows that source and target are the same.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(tree.path("g/f.txt")).constData()), 0);
    EXPECT_EQ(errorCode(FileOperations::copy({ file }, tree.path("g"),
                                             [](const Conflict &) { return ConflictResolution::replace(); })),
              Error::ReplacesSource);
    EXPECT_EQ(tree.read("e/f.txt"), "f");
}
