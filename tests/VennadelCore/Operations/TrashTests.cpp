#include "OperationsSupport.h"

#include "Operations/FileOperationError.h"
#include "Operations/FileOperations.h"
#include "Operations/PosixFs.h"
#include "Operations/SystemError.h"
#include "Operations/Trash.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QUrl>

using namespace OperationsTest;
using VennadelTest::TempTree;

TEST(Trash, HomeTrashWritesInfoAndRestores)
{
    TempTree tree;
    const QString item = tree.file("some folder/100% done.txt", "data");
    const QString trashed = Trash::moveToTrash(item);
    EXPECT_FALSE(exists(item));
    EXPECT_TRUE(trashed.startsWith(Trash::homeTrash() + "/files/"));
    QFile info(Trash::infoFile(trashed));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = info.readAll().split('\n');
    EXPECT_EQ(lines[0], "[Trash Info]");
    EXPECT_EQ(lines[1], "Path=" + QUrl::toPercentEncoding(item, "/"));
    EXPECT_TRUE(lines[1].contains("100%25%20done.txt"));
    ASSERT_TRUE(lines[2].startsWith("DeletionDate="));
    EXPECT_TRUE(QDateTime::fromString(QString::fromLatin1(lines[2].mid(13)), Qt::ISODate).isValid());
    EXPECT_EQ(Trash::originalPath(trashed), item);

    // A second item of the same name gets its own place in the trash.
    const QString again = tree.file("some folder/100% done.txt", "second");
    const QString trashedAgain = Trash::moveToTrash(again);
    EXPECT_NE(trashedAgain, trashed);

    EXPECT_EQ(Trash::restore(trashed), item);
    EXPECT_EQ(tree.read("some folder/100% done.txt"), "data");
    EXPECT_FALSE(exists(Trash::infoFile(trashed)));
    // Restoring onto a taken place refuses and keeps both.
    EXPECT_THROW(Trash::restore(trashedAgain), Error); // FileOperationError::alreadyExists
    EXPECT_TRUE(exists(trashedAgain));
}

TEST(Trash, TopDirectoryTrashesOnAnotherVolume)
{
    TempTree tree;
    TmpfsMount volume(tree.path("volume"));
    if (!volume.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString uid = QString::number(::getuid());

    // A shared .Trash that is a link is not trusted: the per-user .Trash-$uid is used instead.
    tree.folder("elsewhere");
    tree.symlink("volume/.Trash", tree.path("elsewhere"));
    const QString item = tree.file("volume/dir/a b.txt", "a");
    const QString trashed = Trash::moveToTrash(item);
    EXPECT_EQ(trashed, tree.path("volume/.Trash-" + uid + "/files/a b.txt"));
    EXPECT_TRUE(namesIn(tree.path("elsewhere")).isEmpty());
    EXPECT_EQ(statOf(tree.path("volume/.Trash-" + uid)).st_mode & 0777, 0700u);
    QFile info(Trash::infoFile(trashed));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    EXPECT_TRUE(info.readAll().contains("\nPath=dir/a%20b.txt\n")); // relative to the top directory
    EXPECT_EQ(Trash::originalPath(trashed), item);
    EXPECT_EQ(Trash::restore(trashed), item);

    // A real sticky .Trash is used, with a folder per user.
    ::unlink(QFile::encodeName(tree.path("volume/.Trash")).constData());
    tree.folder("volume/.Trash");
    ::chmod(QFile::encodeName(tree.path("volume/.Trash")).constData(), 01777);
    const QString shared = Trash::moveToTrash(item);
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
    const FileOperations::TrashResult result = *FileOperations::trashIfPossible({ foreign, local });
    ASSERT_EQ(result.trashed.size(), 1);
    EXPECT_EQ(result.trashed[0].source, local);
    EXPECT_EQ(result.withoutTrash, QStringList { foreign });
    EXPECT_TRUE(exists(foreign));
    EXPECT_EQ(errorCode(FileOperations::trash({ foreign })), EOPNOTSUPP);
}
