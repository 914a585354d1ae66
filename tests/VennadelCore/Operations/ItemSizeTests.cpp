#include "Operations/ItemSize.h"

#include "Support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

using VennadelTest::TempTree;

namespace {

void hardLink(const QString &from, const QString &to)
{
    ASSERT_EQ(::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0);
}

} // namespace

TEST(ItemSize, EachItemOfAJobCountsItsOwnFilesAndItsOwnLinksOfThem)
{
    TempTree tree;
    tree.file("a/one", QByteArray(100, 'x'));
    tree.file("a/sub/two", QByteArray(20, 'x'));
    tree.file("b/three", QByteArray(3, 'x'));
    hardLink(tree.path("a/one"), tree.path("a/sub/one again"));
    hardLink(tree.path("a/one"), tree.path("b/one"));
    tree.file("file", QByteArray(7, 'x'));
    tree.symlink("link", "a");

    const QStringList items { tree.path("a"), tree.path("b"), tree.path("file"), tree.path("link"),
                              tree.path("gone") };
    // "a" holds two names of one file and counts it once; "b" holds a third name, its own file in a copy of "b";
    // a link counts its own size (the length of "a"), a missing item nothing.
    const QList<qint64> expected { 120, 103, 7, 1, 0 };
    EXPECT_EQ(ItemSize::ofEach(items), expected);
    for (qsizetype i = 0; i < items.size(); ++i)
        EXPECT_EQ(ItemSize::of(items[i]), expected[i]) << items[i].toStdString();

    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(ItemSize::ofEach(items, stop.get_token()), QList<qint64>(items.size(), 0));
}
