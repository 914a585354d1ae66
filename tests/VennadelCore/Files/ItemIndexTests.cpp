#include "Files/ItemIndex.h"

#include <gtest/gtest.h>

namespace {

// "b" is /f/b, "g/b" is /g/b.
FileItems items(const QStringList &paths)
{
    FileItems list;
    for (const QString &path : paths) {
        FileItem each;
        each.path = QStringLiteral("/") + (path.contains(u'/') ? path : QStringLiteral("f/") + path);
        each.name = each.path.mid(each.path.lastIndexOf(u'/') + 1);
        list.append(each);
    }
    return list;
}

} // namespace

TEST(ItemIndex, FindsTheFirstItemOfANameAndAnItemByItsPath)
{
    // Search results hold items of one name from several folders.
    const ItemIndex index(items({ "a", "b", "g/b", "c", "h/b" }));
    EXPECT_EQ(index.find(u"a"), 0);
    EXPECT_EQ(index.find(u"b"), 1);
    EXPECT_EQ(index.find(u"c"), 3);
    EXPECT_EQ(index.find(u"d"), -1);
    EXPECT_EQ(index.findPath(u"/f/c"), 3);
    EXPECT_EQ(index.findPath(u"/g/b"), 2);
    EXPECT_EQ(index.findPath(u"/h/b"), 4);
    EXPECT_EQ(index.findPath(u"/f/b"), 1);
    EXPECT_EQ(index.findPath(u"/elsewhere/c"), -1);
    EXPECT_EQ(index.findPath(u"/elsewhere/d"), -1);
}
