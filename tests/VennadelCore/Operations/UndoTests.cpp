/*
 * Runs file operations on real files in a temporary tree, then takes them back and checks both the
 * disk and the report. The usual path is: an operation is carried out by FileOperations or a
 * TransferJob, an UndoableOperation describes it (built by hand, or taken from the job after its
 * run), and undo() returns a list of ItemFailure that is empty when nothing went wrong. Several
 * tests change the disk between the operation and its undo, because undo has to judge the state it
 * finds. FileRelocation is also tested directly, for moves whose sources and targets overlap.
 */
#include "OperationsSupport.h"

#include "Operations/FileOperations.h"
#include "Operations/FileRelocation.h"
#include "Operations/TransferJob.h"
#include "Operations/Trash.h"
#include "Operations/UndoableOperation.h"

#include <gtest/gtest.h>

using namespace OperationsTest;
using VennadelTest::TempTree;

TEST(FileRelocation, SwapsAndCyclesSucceedAndTakenNamesAreRefused)
{
    TempTree tree;
    tree.file("a", "A");
    tree.file("b", "B");
    tree.file("c", "C");
    // The first three placements form a ring in which each target is still held by another source,
    // so plain renames in any order would overwrite something. The fourth moves "a" onto itself,
    // spelled with a trailing slash: it counts neither as a failure nor as done, hence 3 done out
    // of 4 placements.
    const auto cycle = FileRelocation::relocate(
        { ItemPlacement(tree.path("a"), tree.path("b")), ItemPlacement(tree.path("b"), tree.path("c")),
          ItemPlacement(tree.path("c"), tree.path("a")), ItemPlacement(tree.path("a") + "/", tree.path("a")) });
    EXPECT_TRUE(cycle.failures.isEmpty());
    EXPECT_EQ(cycle.done.size(), 3);
    EXPECT_EQ(tree.read("b"), "A");
    EXPECT_EQ(tree.read("c"), "B");
    EXPECT_EQ(tree.read("a"), "C");

    tree.file("d", "D");
    // Here the holder of the target name is not itself a source of the request, so the name will
    // not become free and the move is refused.
    const auto taken = FileRelocation::relocate({ ItemPlacement(tree.path("d"), tree.path("a")) });
    ASSERT_EQ(taken.failures.size(), 1);
    EXPECT_EQ(taken.failures[0].message, QString::fromUtf8("An item named “a” already exists."));
    EXPECT_EQ(tree.read("d"), "D");
    EXPECT_EQ(tree.read("a"), "C");
    // The full listing also shows that no temporary name is left behind by the ring or by the
    // refused move.
    EXPECT_EQ(namesIn(tree.root()), QStringList({ "a", "b", "c", "d" }));

    // Long names still fit with the temporary prefix.
    const QString longName(240, 'n');
    // Where a name may have 255 bytes, as on common Linux file systems, 240 ASCII characters leave
    // 15 for the prefix.
    tree.file(longName, "L");
    const auto renamed = FileRelocation::relocate({ ItemPlacement(tree.path(longName), tree.path("short")) });
    EXPECT_TRUE(renamed.failures.isEmpty());
    EXPECT_EQ(tree.read("short"), "L");
}

TEST(UndoableOperation, NamesAndFolders)
{
    // Nothing here needs to exist on disk: the folders are the parents of both ends of the
    // placement, "/a" for the source and "/b" for the target.
    const UndoableOperation rename = UndoableOperation::rename({ ItemPlacement("/a/x", "/b/y") });
    EXPECT_EQ(rename.name(), "Rename");
    EXPECT_EQ(rename.folders(), (QSet<QString> { "/a", "/b" }));
    EXPECT_EQ(UndoableOperation::trash({}).name(), "Move to Trash");
    EXPECT_EQ(UndoableOperation::create({ "/nonexistent/n" }).name(), "New Item");
    EXPECT_EQ(UndoableOperation::group({}).name(), QString());
    // A create followed by a move goes by the name "Move", even though this move holds no items.
    EXPECT_EQ(UndoableOperation::group({ UndoableOperation::create({ "/c/n" }), UndoableOperation::move({}) }).name(),
              "Move");
    EXPECT_EQ(UndoableOperation::group({ UndoableOperation::create({ "/c/n" }) }).folders(), QSet<QString> { "/c" });
}

TEST(UndoableOperation, RenameAndMoveGoBackOrReport)
{
    TempTree tree;
    // A renamed item whose old name was taken meanwhile keeps its new name.
    const QString renamed = *FileOperations::rename(tree.file("A", "item"), "B");
    tree.file("A", "newcomer");
    // The placement runs from the old path to the path that rename returned, so undo would have to
    // put B back at A, which the newcomer now holds.
    const QList<ItemFailure> failures = UndoableOperation::rename({ ItemPlacement(tree.path("A"), renamed) }).undo();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].message, QString::fromUtf8("An item named “A” already exists."));
    EXPECT_EQ(tree.read("B"), "item");
    EXPECT_EQ(tree.read("A"), "newcomer");

    // A moved item that is gone is reported; the others come back.
    tree.file("src/one", "1");
    tree.file("src/two", "2");
    tree.folder("dst");
    auto job = std::make_shared<TransferJob>(
        TransferJob::Kind::Move, QStringList { tree.path("src/one"), tree.path("src/two") }, tree.path("dst"));
    // The target folder is empty, so no conflict is expected; stop() is merely the answer the
    // callback must be able to give.
    EXPECT_TRUE(job->run([](const Conflict &) { return ConflictResolution::stop(); }).ok());
    ::unlink(QFile::encodeName(tree.path("dst/one")).constData());
    const QList<ItemFailure> moved = job->undoableOperation()->undo();
    ASSERT_EQ(moved.size(), 1);
    // The failure names the place the item had been moved to, where undo looks for it, and not its
    // original path.
    EXPECT_EQ(moved[0].url, tree.path("dst/one"));
    EXPECT_EQ(moved[0].message, "It isn't there any more.");
    EXPECT_EQ(tree.read("src/two"), "2");
}

TEST(UndoableOperation, ActsOnlyOnTheItemsItPlaced)
{
    TempTree tree;
    tree.file("src/f", "copied");
    tree.folder("dst");
    auto job =
        std::make_shared<TransferJob>(TransferJob::Kind::Copy, QStringList { tree.path("src/f") }, tree.path("dst"));
    EXPECT_TRUE(job->run([](const Conflict &) { return ConflictResolution::stop(); }).ok());
    // Kept as a value because undo() is called on it twice below: first with a foreign file at the
    // target, then with nothing there.
    const UndoableOperation copy = *job->undoableOperation();
    // The copy was replaced by another file of the same name (written aside and renamed over it, so that it cannot
    // get the freed inode of the copy): undo leaves that one alone.
    tree.file("aside", "someone else's");
    ASSERT_EQ(
        ::rename(QFile::encodeName(tree.path("aside")).constData(), QFile::encodeName(tree.path("dst/f")).constData()),
        0);
    const QList<ItemFailure> failures = copy.undo();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(tree.read("dst/f"), "someone else's");

    // A copy that is gone is nothing to undo.
    ::unlink(QFile::encodeName(tree.path("dst/f")).constData());
    // This differs from a move, where a missing item is a failure because its source cannot be
    // restored. For a copy, absence is already the state undo wants.
    EXPECT_TRUE(copy.undo().isEmpty());

    // A created folder that was filled since is reported, not trashed.
    const QString folder = *FileOperations::createFolder("untitled folder", tree.root());
    const UndoableOperation created = UndoableOperation::create({ folder });
    tree.file("untitled folder/work.txt", "work");
    ASSERT_EQ(created.undo().size(), 1);
    EXPECT_EQ(tree.read("untitled folder/work.txt"), "work");
    ::unlink(QFile::encodeName(tree.path("untitled folder/work.txt")).constData());
    // Once the folder is empty again, the same operation succeeds and the folder leaves its place.
    EXPECT_TRUE(created.undo().isEmpty());
    EXPECT_FALSE(exists(folder));
}

TEST(UndoableOperation, TrashComesBackAndItsInfoGoes)
{
    TempTree tree;
    tree.file("one", "1");
    tree.file("two", "2");
    const auto result = *FileOperations::trashIfPossible({ tree.path("one"), tree.path("two") });
    ASSERT_EQ(result.trashed.size(), 2);
    // The old place of "two" is occupied again, so of the two trashed items only "one" can return.
    tree.file("two", "taken meanwhile");
    const QList<ItemFailure> failures = UndoableOperation::trash(result.trashed).undo();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(tree.read("one"), "1");
    // The info file must disappear together with the restored item, but stay for the item that
    // remains in the trash.
    EXPECT_FALSE(exists(Trash::infoFile(result.trashed[0].target)));
    EXPECT_TRUE(exists(result.trashed[1].target)); // stays in the trash under its trash name
    EXPECT_TRUE(exists(Trash::infoFile(result.trashed[1].target)));
}

TEST(UndoableOperation, FolderAroundItemsUndoesInReverse)
{
    TempTree tree;
    const QString a = tree.file("a", "a");
    const QString b = tree.file("b", "b");
    const QString folder = *FileOperations::createFolder("New Folder With Items", tree.root(), { a, b });
    // The members stand in the order they were performed. Undo has to run backwards: if the
    // creation were undone first, the folder would still hold a and b and would be reported as
    // filled instead of being removed.
    const UndoableOperation group = UndoableOperation::group(
        { UndoableOperation::create({ folder }),
          UndoableOperation::move({ ItemPlacement(a, folder + "/a"), ItemPlacement(b, folder + "/b") }) });
    EXPECT_TRUE(group.undo().isEmpty());
    EXPECT_EQ(tree.read("a"), "a");
    EXPECT_EQ(tree.read("b"), "b");
    EXPECT_FALSE(exists(folder));
}

TEST(UndoableOperation, AMoveAcrossVolumesGoesBack)
{
    TempTree tree;
    // A tmpfs is a file system of its own, so a plain rename between it and the tree fails with
    // EXDEV, and the items have to be copied and removed, on the way there and on the way back.
    // Being declared after the tree, the mount object is destroyed before it.
    TmpfsMount volume(tree.path("stick"));
    if (!volume.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    tree.file("home/folder/inner/f", "f");
    tree.file("home/g", "g");
    auto job = std::make_shared<TransferJob>(
        TransferJob::Kind::Move, QStringList { tree.path("home/folder"), tree.path("home/g") }, tree.path("stick"));
    EXPECT_TRUE(job->run([](const Conflict &) { return ConflictResolution::stop(); }).ok());
    ASSERT_EQ(tree.read("stick/folder/inner/f"), "f");
    const QList<ItemFailure> failures = job->undoableOperation()->undo();
    EXPECT_TRUE(failures.isEmpty()) << failures.value(0).message.toStdString();
    EXPECT_EQ(tree.read("home/folder/inner/f"), "f");
    EXPECT_EQ(tree.read("home/g"), "g");
    // Both listings are compared in full, so a leftover copy on the volume or a stray temporary
    // name at home would show.
    EXPECT_EQ(namesIn(tree.path("stick")), QStringList());
    EXPECT_EQ(namesIn(tree.path("home")), QStringList({ "folder", "g" }));
}
