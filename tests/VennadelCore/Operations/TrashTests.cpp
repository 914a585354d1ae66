/*
 * Moves items to the trash and back, and checks the result on disk: the item under files, the info
 * file that records its origin, and the size cache for folders. Items in the plain temporary tree
 * go to the home trash, those on a mounted tmpfs to a trash at the top of that volume. Restoring
 * relies on the recorded path, so most tests trash an item, compare what was recorded with where
 * it stood, and then bring it back. Several of them count on a home trash that is empty when the
 * test begins.
 */
#include "OperationsSupport.h"

#include "Operations/FileOperationError.h"
#include "Operations/FileOperations.h"
#include "Operations/PosixFs.h"
#include "Operations/Trash.h"
#include "Operations/UndoableOperation.h"
#include "Base/NativePath.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QUrl>

using namespace OperationsTest;
using VennadelTest::TempTree;

TEST(Trash, HomeTrashWritesInfoAndRestores)
{
    TempTree tree;
    const QString item = tree.file("some folder/100% done.txt", "data");
    // A failure becomes an empty path, so the checks below fail with a message instead of reading
    // a value that is not there.
    const QString trashed = Trash::moveToTrash(item).valueOr({});
    EXPECT_FALSE(exists(item));
    EXPECT_TRUE(trashed.startsWith(Trash::homeTrash() + "/files/"));
    QFile info(Trash::infoFile(trashed));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = info.readAll().split('\n');
    EXPECT_EQ(lines[0], "[Trash Info]");
    EXPECT_EQ(lines[1], "Path=" + QUrl::toPercentEncoding(item, "/"));
    // The encoded form spelled out: the percent sign becomes %25 and the space %20, while the
    // slashes of the path stay as they are.
    EXPECT_TRUE(lines[1].contains("100%25%20done.txt"));
    ASSERT_TRUE(lines[2].startsWith("DeletionDate="));
    // Skips the 13 characters of "DeletionDate=" to reach the time.
    EXPECT_TRUE(QDateTime::fromString(QString::fromLatin1(lines[2].mid(13)), Qt::ISODate).isValid());
    EXPECT_EQ(Trash::originalPath(trashed), item);

    // A second item of the same name gets its own place in the trash.
    const QString again = tree.file("some folder/100% done.txt", "second");
    const QString trashedAgain = Trash::moveToTrash(again).valueOr({});
    EXPECT_NE(trashedAgain, trashed);

    // The first item has to come back with "data". Getting "second" would mean that the two
    // trashed items were mixed up.
    EXPECT_EQ(Trash::restore(trashed).valueOr({}), item);
    EXPECT_EQ(tree.read("some folder/100% done.txt"), "data");
    // An info file left behind would describe an item that is no longer in the trash.
    EXPECT_FALSE(exists(Trash::infoFile(trashed)));
    // Restoring onto a taken place refuses and keeps both.
    const Result<QString> taken = Trash::restore(trashedAgain);
    ASSERT_FALSE(taken.ok());
    EXPECT_EQ(taken.error().code(), EEXIST);
    EXPECT_EQ(taken.error().text(), QString::fromUtf8("An item named “100% done.txt” already exists."));
    // The refused item stays in the trash, so it can still be restored once the place is free.
    EXPECT_TRUE(exists(trashedAgain));
}

TEST(Trash, TopDirectoryTrashesOnAnotherVolume)
{
    TempTree tree;
    // Declared after the tree, so it is destroyed first, while its mount point still exists.
    TmpfsMount volume(tree.path("volume"));
    if (!volume.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString uid = QString::number(::getuid());

    // A shared .Trash that is a link is not trusted: the per-user .Trash-$uid is used instead.
    tree.folder("elsewhere");
    tree.symlink("volume/.Trash", tree.path("elsewhere"));
    const QString item = tree.file("volume/dir/a b.txt", "a");
    const QString trashed = Trash::moveToTrash(item).valueOr({});
    EXPECT_EQ(trashed, tree.path("volume/.Trash-" + uid + "/files/a b.txt"));
    // Nothing may be written through the link, not even an empty folder.
    EXPECT_TRUE(namesIn(tree.path("elsewhere")).isEmpty());
    // Only the owner may look into this trash, since it lies on a volume that others may use too.
    EXPECT_EQ(statOf(tree.path("volume/.Trash-" + uid)).st_mode & 0777, 0700u);
    QFile info(Trash::infoFile(trashed));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    EXPECT_TRUE(info.readAll().contains("\nPath=dir/a%20b.txt\n")); // relative to the top directory
    EXPECT_EQ(Trash::originalPath(trashed), item);
    EXPECT_EQ(Trash::restore(trashed).valueOr({}), item);

    // A real sticky .Trash is used, with a folder per user.
    ::unlink(QFile::encodeName(tree.path("volume/.Trash")).constData());
    // The mode is set in a second step, because the umask could take bits away while the folder is
    // made. The leading 1 in 01777 is the sticky bit.
    tree.folder("volume/.Trash");
    ::chmod(QFile::encodeName(tree.path("volume/.Trash")).constData(), 01777);
    const QString shared = Trash::moveToTrash(item).valueOr({});
    EXPECT_EQ(shared, tree.path("volume/.Trash/" + uid + "/files/a b.txt"));
    EXPECT_EQ(Trash::originalPath(shared), item);
}

TEST(Trash, TrashIfPossibleSetsAsideVolumesWithoutTrash)
{
    TempTree tree;
    TmpfsMount volume(tree.path("volume"));
    if (!volume.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString local = tree.file("local.txt", "l");
    const QString foreign = tree.file("volume/f.txt", "f");
    // A top-directory trash that cannot be made (a file holds its name) leaves the volume without a trash.
    tree.file("volume/.Trash-" + QString::number(::getuid()), "in the way");
    // The item that cannot be trashed comes first in the list, which shows that it does not stop
    // the one after it.
    const FileOperations::TrashResult result = *FileOperations::trashIfPossible({ foreign, local });
    ASSERT_EQ(result.trashed.size(), 1);
    EXPECT_EQ(result.trashed[0].source, local);
    EXPECT_EQ(result.withoutTrash, QStringList { foreign });
    EXPECT_TRUE(exists(foreign));
    // The plain trash call reports the same situation as an error, where trashIfPossible only sets
    // the item aside.
    EXPECT_EQ(errorCode(FileOperations::trash({ foreign })), EOPNOTSUPP);
}

namespace {

QByteArray infoOf(const QString &trashed)
{
    return contentsOf(Trash::infoFile(trashed));
}

// The lines of the home trash's folder size cache.
QList<QByteArray> folderSizes()
{
    QList<QByteArray> lines = contentsOf(Trash::homeTrash() + "/directorysizes").split('\n');
    // Text that ends in a newline splits into one empty piece too many, which would be counted as
    // a line.
    lines.removeAll(QByteArray());
    return lines;
}

} // namespace

TEST(Trash, EachTestHasATrashOfItsOwn)
{
    // Two runs of this test in one process (--gtest_repeat) must not meet each other's item.
    TempTree tree;
    EXPECT_TRUE(namesIn(Trash::homeTrash() + "/files").isEmpty());
    ASSERT_TRUE(Trash::moveToTrash(tree.file("mine.txt", "m")).ok());
    // The plain name, without a number, shows that no earlier item of that name was in the way.
    EXPECT_EQ(namesIn(Trash::homeTrash() + "/files"), QStringList { "mine.txt" });
}

TEST(Trash, RestoreAndUndoMakeTheOriginalFolderAgain)
{
    for (bool byUndo : { false, true }) {
        TempTree tree;
        const QString item = tree.file("gone/deeper/f.txt", "f");
        const Result<QString> trashed = Trash::moveToTrash(item);
        ASSERT_TRUE(trashed.ok());
        // Only the empty folders are left at this point. With them gone, bringing the item back
        // has to make both gone and deeper again.
        ASSERT_TRUE(PosixFs::removeTree(tree.path("gone")));
        if (byUndo) {
            // The placement joins the old path, the path in the trash and the identity of the item
            // found there. An undo that worked returns an empty list of failures.
            const QList<ItemFailure> failures =
                UndoableOperation::trash({ ItemPlacement(item, *trashed, FileIdentity::of(*trashed)) }).undo();
            EXPECT_TRUE(failures.isEmpty()) << failures.value(0).message.toStdString();
        } else {
            EXPECT_EQ(Trash::restore(*trashed).valueOr({}), item);
        }
        EXPECT_EQ(tree.read("gone/deeper/f.txt"), "f");
        EXPECT_FALSE(exists(Trash::infoFile(*trashed)));
    }
}

TEST(Trash, NamesUpToTheLongestFileNameCanBeTrashed)
{
    struct Case
    {
        QString name;
    };
    const QString accented = QString::fromUtf8("\xC3\xA9"); // two bytes in UTF-8
    // Each name fits the limit of 255 bytes, but most leave no room for ".trashinfo". The fourth
    // has 120 + 64 * 2 + 5 = 253 bytes, though only 189 characters, so counting characters would
    // let it pass uncut.
    const QList<Case> cases = {
        { QString(246, 'a') },
        { QString(250, 'b') + ".txt" },
        { QString(255, 'c') },
        { QString(120, 'd') + accented.repeated(64) + ".jpeg" }, // a cut must not split a character
        { QString(200, 'e') + "." + QString(54, 'x') }, // a long extension is not kept whole
    };
    TempTree tree;
    QSet<QString> trashedNames;
    for (const Case &c : cases) {
        for (int copy = 0; copy < 2; ++copy) { // the second of a name is numbered, within the limit as well
            const QString item = tree.file(c.name, "x");
            const Result<QString> trashed = Trash::moveToTrash(item);
            ASSERT_TRUE(trashed.ok()) << trashed.error().text().toStdString();
            const QByteArray name = NativePath::encode(PosixFs::fileName(*trashed));
            // The info file has the same name plus the 10 characters of ".trashinfo", so a trashed
            // name may take 245 bytes at most. The first case, with 246, is just one too long.
            EXPECT_LE(name.size() + 10, 255);
            // A cut inside the two bytes of an accented letter would leave a lone byte that is not
            // UTF-8.
            EXPECT_FALSE(NativePath::hasUndecodedBytes(PosixFs::fileName(*trashed)));
            // Only the name in the trash is shortened. The info file keeps the full one, and so
            // restoring can give it back.
            EXPECT_TRUE(infoOf(*trashed).contains("Path=" + NativePath::encode(item).toPercentEncoding("/") + '\n'));
            EXPECT_EQ(Trash::originalPath(*trashed), item);
            trashedNames.insert(*trashed);
        }
        EXPECT_FALSE(tree.exists(c.name));
    }
    // Five names, each trashed twice, must give ten different places, also where shortening makes
    // names more alike.
    EXPECT_EQ(trashedNames.size(), cases.size() * 2);
    for (const QString &trashed : trashedNames) {
        const QString original = Trash::originalPath(trashed);
        // Two trashed items share each original path, so the first one restored takes the place
        // and the other is left. Which one comes first does not matter, as both contain "x".
        if (!exists(original)) {
            EXPECT_EQ(Trash::restore(trashed).valueOr({}), original);
        }
    }
    for (const Case &c : cases)
        EXPECT_EQ(tree.read(c.name), "x");
}

TEST(Trash, FolderSizesAreKeptAsTheTrashSpecificationAsks)
{
    TempTree tree;
    tree.file("a folder/inner/data", randomBytes(100'000));
    tree.file("a folder/small", "s");
    const QString plain = tree.file("a file", "not a folder");
    struct stat folder, inner, data, small;
    ::lstat(QFile::encodeName(tree.path("a folder")).constData(), &folder);
    ::lstat(QFile::encodeName(tree.path("a folder/inner")).constData(), &inner);
    ::lstat(QFile::encodeName(tree.path("a folder/inner/data")).constData(), &data);
    ::lstat(QFile::encodeName(tree.path("a folder/small")).constData(), &small);
    // Measured before the move, while the paths still exist. Blocks are counted in units of 512
    // bytes whatever the file system uses, and the two folders count along with the two files.
    const qint64 usage = qint64(folder.st_blocks + inner.st_blocks + data.st_blocks + small.st_blocks) * 512;

    const Result<QString> trashed = Trash::moveToTrash(tree.path("a folder"));
    ASSERT_TRUE(trashed.ok());
    ASSERT_TRUE(Trash::moveToTrash(plain).ok()); // files have no line
    const QList<QByteArray> lines = folderSizes();
    ASSERT_EQ(lines.size(), 1);
    const QList<QByteArray> fields = lines[0].split(' ');
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0].toLongLong(), usage); // as du -B1 counts it
    // The time of the info file ties the line to this one trashing, so a line left from an earlier
    // folder of the same name can be told apart.
    EXPECT_EQ(fields[1].toLongLong(), qint64(statOf(Trash::infoFile(*trashed)).st_mtim.tv_sec));
    // The space is encoded, which is why splitting the line at spaces gives exactly three fields.
    EXPECT_EQ(fields[2], "a%20folder");
    // Written whole under another name first: nothing else is left in the trash folder.
    EXPECT_EQ(namesIn(Trash::homeTrash()), QStringList({ "directorysizes", "files", "info" }));

    // Restoring drops the line.
    ASSERT_TRUE(Trash::restore(*trashed).ok());
    EXPECT_TRUE(folderSizes().isEmpty());
    EXPECT_EQ(tree.read("a folder/small"), "s");
}

TEST(Trash, NamesThatAreNotUtf8ReachExactlyTheirItem)
{
    struct Case
    {
        QByteArray trashed; // the name trashed and restored
        QByteArray neighbour; // another item in the same folder, which must stay untouched
        QByteArray encoded; // the name as the info file records it
    };
    // The byte E9 on its own is not valid UTF-8, while EF BF BD is the proper encoding of U+FFFD.
    // A conversion that replaced bad bytes would make the names in the first three pairs equal.
    const QList<Case> cases = {
        { "caf\xE9", "caf\xE8", "caf%E9" }, // differ only in a byte that is not UTF-8
        { "caf\xE9", "caf\xEF\xBF\xBD", "caf%E9" }, // the neighbour really holds the replacement character
        { "caf\xEF\xBF\xBD", "caf\xE9", "caf%EF%BF%BD" },
        { "\xFF folder", "\xFE folder", "%FF%20folder" },
    };
    for (const Case &c : cases) {
        TempTree tree;
        const QString name = NativePath::decode(c.trashed);
        const QString neighbour = NativePath::decode(c.neighbour);
        // For names ending in "folder" the item is a file inside it, so the path to trash is built
        // separately below.
        const QString item = c.trashed.endsWith("folder") ? tree.file(name + "/inside", "mine")
                                                          : tree.file(name, "mine");
        tree.file(neighbour, "the neighbour");
        const QString path = tree.path(name);
        const Result<QString> trashed = Trash::moveToTrash(path);
        ASSERT_TRUE(trashed.ok()) << trashed.error().text().toStdString();
        EXPECT_FALSE(tree.exists(name));
        EXPECT_EQ(tree.read(neighbour), "the neighbour");
        EXPECT_EQ(PosixFs::fileName(*trashed), name);
        // The slash before and the newline after make sure that the whole last component is
        // compared, not just a part of it.
        EXPECT_TRUE(infoOf(*trashed).contains("/" + c.encoded + "\n")) << infoOf(*trashed).toStdString();
        EXPECT_EQ(Trash::originalPath(*trashed), path);
        EXPECT_EQ(Trash::restore(*trashed).valueOr({}), path);
        // Rebuilds the name of the file that holds "mine": inside the folder for the last case,
        // the item itself for the others.
        EXPECT_EQ(tree.read(PosixFs::fileName(item) == "inside" ? name + "/inside" : name), "mine");
        EXPECT_EQ(tree.read(neighbour), "the neighbour");
    }
}

TEST(Trash, RelativePathsAreRecordedAsWhereTheItemStood)
{
    TempTree tree;
    TmpfsMount volume(tree.path("volume"));
    // The working folder belongs to the whole process, so it has to be put back for the tests that
    // follow.
    char saved[PATH_MAX];
    ASSERT_TRUE(::getcwd(saved, sizeof saved));
    struct Case
    {
        const char *folder; // the working folder, in the tree
        const char *given;
        const char *item; // in the tree
        const char *recorded; // what Path= holds when not the absolute path
    };
    const Case cases[] = {
        { "", "a.txt", "a.txt", nullptr },
        { "", "./b.txt", "b.txt", nullptr },
        { "sub", "../sub/c.txt", "sub/c.txt", nullptr },
        { "sub", "deeper/d.txt", "sub/deeper/d.txt", nullptr },
        { "volume/dir", "e.txt", "volume/dir/e.txt", "dir/e.txt" },
        { "volume", "./dir/../dir/f.txt", "volume/dir/f.txt", "dir/f.txt" },
    };
    for (const Case &c : cases) {
        // Only the last two cases need the mount, so without it the others still run.
        if (c.recorded && !volume.mounted())
            continue;
        const QString item = tree.file(QString::fromUtf8(c.item), "x");
        ASSERT_EQ(::chdir(QFile::encodeName(tree.folder(QString::fromUtf8(c.folder))).constData()), 0);
        const Result<QString> trashed = Trash::moveToTrash(QString::fromUtf8(c.given));
        // Goes back before the result is checked, because a failed assertion leaves the test at
        // once.
        ASSERT_EQ(::chdir(saved), 0);
        ASSERT_TRUE(trashed) << c.given << ": " << trashed.error().text().toStdString();
        QFile info(Trash::infoFile(*trashed));
        ASSERT_TRUE(info.open(QIODevice::ReadOnly));
        // In the home trash the full path is recorded, on another volume the path from its top.
        // Given "./dir/../dir/f.txt" in the folder volume, the record is "dir/f.txt".
        const QByteArray recorded = c.recorded ? QByteArray(c.recorded) : QUrl::toPercentEncoding(item, "/");
        EXPECT_TRUE(info.readAll().contains("\nPath=" + recorded + "\n")) << c.given;
        EXPECT_EQ(Trash::originalPath(*trashed), item) << c.given;
        EXPECT_EQ(Trash::restore(*trashed).valueOr({}), item) << c.given;
    }
}

TEST(Trash, DotDotAfterALinkReachesTheItemTheSystemReaches)
{
    // link -> real/deep, so link/../x.txt is real/x.txt; a decoy stands where the text alone would lead.
    struct Case
    {
        const char *given; // in the tree
        const char *trashed; // what goes, in the tree; null when nothing may go
    };
    // In the second case link leads to real/deep, the first ".." to real and the next to the tree,
    // so real/x.txt is meant. Shortening the text first would cancel link against ".." and leave
    // the tree altogether.
    const Case cases[] = {
        { "link/../x.txt", "real/x.txt" },
        { "link/../../real/x.txt", "real/x.txt" },
        { "link/../y.txt", nullptr }, // only the decoy y.txt exists
        { "link/..", nullptr },
        { "link/../", nullptr },
        { "real/deep/../x.txt", "real/x.txt" },
    };
    for (const Case &c : cases) {
        // A new tree for each case, since the one before may have taken real/x.txt away.
        TempTree tree;
        tree.file("real/x.txt", "the real one");
        tree.file("real/deep/keep", "k");
        tree.file("x.txt", "decoy");
        tree.file("y.txt", "decoy");
        tree.symlink("link", tree.path("real/deep"));
        const Result<QString> trashed = Trash::moveToTrash(tree.path(QString::fromUtf8(c.given)));
        // The decoys are checked whether or not trashing worked, as a wrong item could go in
        // either case.
        EXPECT_EQ(tree.read("x.txt"), "decoy") << c.given;
        EXPECT_EQ(tree.read("y.txt"), "decoy") << c.given;
        EXPECT_TRUE(exists(tree.path("real/deep/keep"))) << c.given;
        // A path that ends in ".." leads to the folder real itself. It is refused, so that a whole
        // folder does not go by a name that never mentions it.
        if (!c.trashed) {
            EXPECT_FALSE(trashed.ok()) << c.given;
            continue;
        }
        ASSERT_TRUE(trashed) << c.given << ": " << trashed.error().text().toStdString();
        EXPECT_FALSE(exists(tree.path(QString::fromUtf8(c.trashed)))) << c.given;
        // What is recorded is the resolved place and not the path as given, so restoring does not
        // depend on the link still being there.
        EXPECT_EQ(Trash::originalPath(*trashed), tree.path(QString::fromUtf8(c.trashed))) << c.given;
    }
}
