#include "Files/ItemIndex.h"

#include <gtest/gtest.h>

namespace {

FileItems items(const QStringList &names)
{
    FileItems list;
    for (const QString &name : names) {
        FileItem each;
        each.name = name;
        each.path = QStringLiteral("/f/") + name;
        list.append(each);
    }
    return list;
}

} // namespace

TEST(ItemIndex, FindsTheFirstItemOfANameAndAnItemByItsPath)
{
    const ItemIndex index(items({ "a", "b", "b", "c" }));
    EXPECT_EQ(index.find(u"a"), 0);
    EXPECT_EQ(index.find(u"b"), 1);
    EXPECT_EQ(index.find(u"c"), 3);
    EXPECT_EQ(index.find(u"d"), -1);
    EXPECT_EQ(index.findPath(u"/f/c"), 3);
    EXPECT_EQ(index.findPath(u"/elsewhere/c"), -1);
}
