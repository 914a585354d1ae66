#include "Base/NativePath.h"
#include "Files/DirectoryLister.h"
#include "ItemNames.h"

#include "Support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using VennadelTest::TempTree;

namespace {

const FileItem *find(const FileItems &items, const QString &name)
{
    for (const FileItem &item : items) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}

} // namespace

TEST(DirectoryLister, ListsKindsSizesLinksAndHiddenItems)
{
    TempTree tree;
    tree.file("b.txt", "12345");
    tree.file(".hidden", "x");
    tree.folder("sub");
    tree.symlink("to-sub", "sub");
    tree.symlink("to-file", "b.txt");
    tree.symlink("nowhere", "missing-target");

    const auto visible = DirectoryLister::list(tree.root(), false);
    ASSERT_TRUE(visible.ok()) << visible.error().text().toStdString();
    EXPECT_EQ(names(*visible), (QStringList { "sub", "to-sub", "b.txt", "nowhere", "to-file" }));

    const FileItem *file = find(*visible, "b.txt");
    EXPECT_EQ(file->path, QDir(tree.root()).canonicalPath() + "/b.txt");
    EXPECT_EQ(file->size, 5);
    EXPECT_TRUE(file->modified.has_value());
    EXPECT_FALSE(file->isDirectory);

    const FileItem *sub = find(*visible, "sub");
    EXPECT_TRUE(sub->isDirectory);
    EXPECT_FALSE(sub->size.has_value());

    const FileItem *linkToFolder = find(*visible, "to-sub");
    EXPECT_TRUE(linkToFolder->isDirectory);
    EXPECT_TRUE(linkToFolder->isSymbolicLink);
    EXPECT_EQ(find(*visible, "to-file")->size, 5);

    const FileItem *dangling = find(*visible, "nowhere");
    EXPECT_TRUE(dangling->isSymbolicLink);
    EXPECT_FALSE(dangling->isDirectory);

    const auto all = DirectoryLister::list(tree.root(), true);
    ASSERT_TRUE(all.ok());
    const FileItem *hidden = find(*all, ".hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->isHidden);
}

TEST(DirectoryLister, ANameThatIsNotUtf8KeepsItsBytes)
{
    TempTree tree;
    const QByteArray raw = NativePath::encode(tree.root()) + "/bad-\xff\xfe.txt";
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    tree.file(QString::fromUtf8("bad-\uFFFD\uFFFD.txt")); // the text those bytes used to turn into
    tree.file("good.txt");
    const auto items = DirectoryLister::list(tree.root(), false);
    ASSERT_TRUE(items.ok());
    ASSERT_EQ(items->size(), 3);
    QList<QByteArray> names;
    for (const FileItem &item : *items) {
        struct stat st;
        EXPECT_EQ(::lstat(NativePath::encode(item.path).constData(), &st), 0) << qPrintable(item.name);
        names << NativePath::encode(item.name);
    }
    EXPECT_TRUE(names.contains(QByteArray("bad-\xff\xfe.txt")));
    EXPECT_TRUE(names.contains(QByteArray("bad-\xef\xbf\xbd\xef\xbf\xbd.txt")));
}

// Each item reaches the file it was listed from: names with bytes that are not UTF-8, names that differ only in
// them, and a real name that spells the replacement character are three different files, and so are their URLs.
TEST(DirectoryLister, NamesThatAreNotUtf8ListAndNameTheirOwnFiles)
{
    const struct
    {
        QByteArray name;
        QByteArray url;
    } cases[] = {
        { "caf\xE9", "caf%E9" },
        { "caf\xE8", "caf%E8" },
        { "caf\xEF\xBF\xBD", "caf%EF%BF%BD" },
        { "\xFF x\x80", "%FF%20x%80" },
    };
    TempTree tree;
    for (const auto &c : cases)
        tree.file(NativePath::decode(c.name), "contents of " + c.name.toHex());
    const auto items = DirectoryLister::list(tree.root(), false);
    ASSERT_TRUE(items.ok());
    ASSERT_EQ(items->size(), qsizetype(std::size(cases)));
    QSet<QString> urls;
    for (const auto &c : cases) {
        const FileItem *item = find(*items, NativePath::decode(c.name));
        ASSERT_NE(item, nullptr) << c.name.toHex().constData();
        EXPECT_EQ(tree.read(item->path.mid(tree.root().size() + 1)), "contents of " + c.name.toHex());
        const QString url = item->url().toString(QUrl::FullyEncoded);
        EXPECT_TRUE(url.endsWith("/" + QString::fromLatin1(c.url))) << qPrintable(url);
        urls.insert(url);
        EXPECT_EQ(DirectoryLister::item(item->path).size, item->size);
    }
    EXPECT_EQ(urls.size(), qsizetype(std::size(cases)));
}

TEST(DirectoryLister, AFolderThatCannotBeListedGivesAnError)
{
    TempTree tree;
    tree.file("plain.txt");
    struct Case
    {
        QString path;
        int code;
    };
    for (const Case &c : { Case { tree.path("missing"), ENOENT }, Case { tree.path("plain.txt"), ENOTDIR } }) {
        const auto result = DirectoryLister::stream(c.path, false, FileSort {}, 0.5, 0.15, {}, {});
        ASSERT_FALSE(result.ok()) << c.path.toStdString();
        EXPECT_EQ(result.error().code(), c.code) << c.path.toStdString();
        EXPECT_EQ(result.error().text(), QString::fromLocal8Bit(std::strerror(c.code)));
        EXPECT_EQ(result.error().path(), c.path);
        EXPECT_FALSE(DirectoryLister::list(c.path, false).ok());
    }
}

// Enough files that batches come while names are still being read (a few reads of the folder's entries).
constexpr int batchedFiles = 12000;

TEST(DirectoryLister, BatchesAreDeliveredInOrderAndGrowUntilTheFinalList)
{
    TempTree tree;
    for (int i = 0; i < batchedFiles; ++i)
        ::close(
            ::open(QFile::encodeName(tree.path(QStringLiteral("f%1").arg(i))).constData(), O_CREAT | O_WRONLY, 0644));
    std::vector<FileItems> batches;
    const auto result = DirectoryLister::stream(tree.root(), false, FileSort {}, 0, 0, std::stop_source().get_token(),
                                                [&](const FileItems &items) { batches.push_back(items); });
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result->size(), batchedFiles);
    EXPECT_EQ(result->first().name, "f0");
    EXPECT_EQ(result->at(10).name, "f10");
    EXPECT_EQ(result->last().name, QStringLiteral("f%1").arg(batchedFiles - 1));
    // Later batches are merged into the earlier ones: the final list is sorted, and each item still whole.
    EXPECT_EQ(*result, FileSort {}.apply(*result));
    for (const FileItem &item : *result)
        EXPECT_EQ(item.path, tree.root() + QLatin1Char('/') + item.name);
    ASSERT_GE(batches.size(), 2u);
    qsizetype previous = 0;
    for (const FileItems &batch : batches) {
        EXPECT_GT(batch.size(), previous);
        previous = batch.size();
        EXPECT_EQ(batch, FileSort {}.apply(batch)); // every partial list is sorted
    }
    // Once every name is read the whole list follows, with no batch put in order just before it.
    EXPECT_LT(batches.back().size(), batchedFiles);
}

TEST(DirectoryLister, AFolderReadInOneGoGetsItsWholeListWithoutABatch)
{
    TempTree tree;
    for (int i = 0; i < 300; ++i)
        ::close(
            ::open(QFile::encodeName(tree.path(QStringLiteral("f%1").arg(i))).constData(), O_CREAT | O_WRONLY, 0644));
    int batches = 0;
    const auto result = DirectoryLister::stream(tree.root(), false, FileSort {}, 0, 0, std::stop_source().get_token(),
                                                [&](const FileItems &) { ++batches; });
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->size(), 300);
    EXPECT_EQ(batches, 0);
}

TEST(DirectoryLister, AFolderLargerThanTheRoomReservedForItListsEveryEntryOnceInOrder)
{
    // Room is reserved for at most 16,384 items before the first is read: this list grows past it while the
    // readers fill it. Numbers as names pack the folder's blocks densely, and their natural order is their value.
    TempTree tree;
    constexpr int count = 20000;
    for (int i = 0; i < count; ++i)
        ::close(::open(QFile::encodeName(tree.path(QString::number(i))).constData(), O_CREAT | O_WRONLY, 0644));
    const auto result = DirectoryLister::list(tree.root(), false);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result->size(), count);
    for (int i = 0; i < count; ++i) {
        const FileItem &item = result->at(i);
        ASSERT_EQ(item.name, QString::number(i)) << "at " << i;
        ASSERT_EQ(item.path, tree.path(item.name));
        ASSERT_EQ(item.size, 0);
    }
}

TEST(DirectoryLister, ACancelledListingDeliversNothingMore)
{
    TempTree tree;
    for (int i = 0; i < batchedFiles; ++i)
        ::close(
            ::open(QFile::encodeName(tree.path(QStringLiteral("f%1").arg(i))).constData(), O_CREAT | O_WRONLY, 0644));
    std::stop_source stop;
    int deliveries = 0;
    qsizetype delivered = 0;
    const auto result =
        DirectoryLister::stream(tree.root(), false, FileSort {}, 0, 0, stop.get_token(), [&](const FileItems &items) {
            ++deliveries;
            delivered = items.size();
            stop.request_stop();
        });
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().isCancelled());
    EXPECT_EQ(deliveries, 1);
    EXPECT_LT(delivered, batchedFiles); // it stopped before the rest was read

    // Paths given one by one stop as well.
    QStringList paths;
    for (int i = 0; i < 2500; ++i)
        paths << tree.path(QStringLiteral("f%1").arg(i));
    std::stop_source stopItems;
    deliveries = 0;
    const auto items = DirectoryLister::items(paths, FileSort {}, 0, 0, stopItems.get_token(), [&](const FileItems &) {
        ++deliveries;
        stopItems.request_stop();
    });
    ASSERT_FALSE(items.ok());
    EXPECT_TRUE(items.error().isCancelled());
    EXPECT_EQ(deliveries, 1);
}

TEST(DirectoryLister, ItemsLeavesOutPathsThatDoNotExist)
{
    TempTree tree;
    const QString a = tree.file("a.txt", "abc");
    const QString dir = tree.folder("dir");
    const auto items = DirectoryLister::items({ tree.path("gone"), a, dir }, FileSort {}, 0.5, 0.15, {}, {});
    ASSERT_TRUE(items.ok());
    EXPECT_EQ(names(*items), (QStringList { "dir", "a.txt" }));
    EXPECT_EQ(items->at(1).path, a);

    const FileItem missing = DirectoryLister::item(tree.path("gone"));
    EXPECT_EQ(missing.name, "gone");
    EXPECT_FALSE(missing.isDirectory);
    EXPECT_FALSE(missing.size.has_value());
    EXPECT_EQ(DirectoryLister::item(a).size, 3);
}

TEST(DirectoryLister, ABatchHandedOutJustBeforeTheEndStaysWhatItWas)
{
    // Few paths, read at once and handed out as a batch at once: the final list is that batch, and making it final
    // must not touch the storage the batch still shares.
    TempTree tree;
    QStringList paths;
    for (int i = 0; i < 200; ++i)
        paths.append(tree.file(QStringLiteral("f%1").arg(i), "x"));
    QList<FileItems> batches;
    const auto items = DirectoryLister::items(paths, FileSort {}, 0, 0, {},
                                              [&](const FileItems &batch) { batches.append(batch); });
    ASSERT_TRUE(items.ok());
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(batches.first(), *items);
    EXPECT_EQ(items->size(), 200);
    EXPECT_EQ(items->first().name, "f0");
    EXPECT_EQ(items->last().name, "f199");
}

TEST(DirectoryLister, MissingPathsAmongManyLeaveEveryOtherItemWithItsOwnValues)
{
    // Enough paths to be read on several threads: each item must keep its own name, path and size.
    TempTree tree;
    QStringList paths;
    QStringList expected;
    for (int i = 0; i < 400; ++i) {
        const QString name = QStringLiteral("f%1").arg(i);
        paths << (i % 3 == 1 ? tree.path(QStringLiteral("gone%1").arg(i)) : tree.file(name, QByteArray(i, 'x')));
        if (i % 3 != 1)
            expected << name;
    }
    const auto items = DirectoryLister::items(paths, FileSort {}, 0.5, 0.15, {}, {});
    ASSERT_TRUE(items.ok());
    EXPECT_EQ(names(*items), expected);
    for (const FileItem &item : *items) {
        EXPECT_EQ(item.path, tree.path(item.name));
        EXPECT_EQ(item.size, item.name.mid(1).toLongLong());
    }
}
