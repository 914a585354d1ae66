/*
 * Builds items with invented paths in memory, sorts them with FileSort::apply and compares the
 * names that come out with the expected order. The helpers file and folder supply the items, so a
 * test sets only the values its sort key looks at. Most expectations are written out by hand,
 * while the test of long names computes them with a plain stable sort over naturalCompare. That
 * comparison is also checked directly, pair by pair, because the computed expectations depend on
 * it.
 */
#include "Files/FileItem.h"
#include "Files/FileSort.h"
#include "ItemNames.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>

namespace {

FileItem file(const QString &name, std::optional<qint64> size = std::nullopt, qint64 mtimeSeconds = 0)
{
    FileItem item;
    item.path = QStringLiteral("/x/") + name;
    item.name = name;
    item.size = size;
    // A time of 0 means no time here: modified stays unset instead of becoming the start of 1970.
    if (mtimeSeconds)
        item.modified = QDateTime::fromSecsSinceEpoch(mtimeSeconds, QTimeZone::utc());
    return item;
}

FileItem folder(const QString &name)
{
    FileItem item = file(name);
    item.isDirectory = true;
    return item;
}

} // namespace

TEST(FileSortApply, NaturalOrderIsNumericCaseInsensitiveAndStable)
{
    const FileItems items { file("file10"), file("File2"),  file("file2"), file("file1"),
                            file("a"),      file("file02"), file("B") };
    const FileItems sorted = FileSort {}.apply(items);
    // "File2", "file2" and "file02" have equal keys: they keep their input order.
    EXPECT_EQ(names(sorted), (QStringList { "a", "B", "file1", "File2", "file2", "file02", "file10" }));
}

TEST(FileSortApply, NaturalOrderHoldsInTheCLocale)
{
    // Passing nullptr only asks for the current locale. The answer may point to storage that the
    // next setlocale call overwrites, so it is copied into a string before the change.
    const char *saved = std::setlocale(LC_ALL, nullptr);
    const std::string restore = saved ? saved : "C";
    std::setlocale(LC_ALL, "C");
    const FileItems sorted =
        FileSort {}.apply({ file("File10"), file("File9"), file("émile"), file("Zoe"), file("eva") });
    // The locale belongs to the whole process, so it is put back before the check and later tests
    // do not run in "C".
    std::setlocale(LC_ALL, restore.c_str());
    // "é" counts as "e", so "émile" and "eva" are decided by "m" before "v"; by bytes "émile"
    // would come last.
    EXPECT_EQ(names(sorted), (QStringList { "émile", "eva", "File9", "File10", "Zoe" }));
}

TEST(FileSortApply, FoldersComeFirstInBothDirections)
{
    const FileItems items { file("b"), folder("z"), file("a"), folder("c") };
    // The direction turns the order round inside each group, never the groups themselves: c, z, a,
    // b becomes z, c, b, a.
    EXPECT_EQ(names(FileSort { FileSort::Key::Name, true }.apply(items)), (QStringList { "c", "z", "a", "b" }));
    EXPECT_EQ(names(FileSort { FileSort::Key::Name, false }.apply(items)), (QStringList { "z", "c", "b", "a" }));
}

TEST(FileSortApply, OtherKeysFallBackToTheName)
{
    using K = FileSort::Key;
    // README has no extension, size or time, so it shows where a missing value goes: first when
    // ascending, last when descending.
    const FileItems items { file("b.txt", 5, 300), file("a.zip", 5, 100), file("c.txt", 9, 200), file("README"),
                            file("a.txt", 1, 300) };
    EXPECT_EQ(names(FileSort { K::Extension, true }.apply(items)),
              (QStringList { "README", "a.txt", "b.txt", "c.txt", "a.zip" }));
    // The fallback follows the direction too: b.txt and a.zip both have size 5, and descending
    // puts b.txt first.
    EXPECT_EQ(names(FileSort { K::Size, false }.apply(items)),
              (QStringList { "c.txt", "b.txt", "a.zip", "a.txt", "README" }));
    EXPECT_EQ(names(FileSort { K::Modified, true }.apply(items)),
              (QStringList { "README", "a.zip", "c.txt", "a.txt", "b.txt" }));
}

TEST(FileSortApply, KeysOrderDigitRunsByValue)
{
    // In each pair the first must sort strictly before the second. The numbers in the last pair
    // are too large for a 64-bit integer, so digit runs cannot be compared by converting them to
    // one.
    const QStringList cases[] = {
        { "x9", "x10" },
        { "x2y", "x10a" },
        { "a 1", "a1" },
        { "1", "a" },
        { "v1.2", "v1.10" },
        { "x", "x0" },
        { "x99999999999999999999", "x100000000000000000000" },
    };
    for (const QStringList &pair : cases)
        EXPECT_LT(FileSort::naturalCompare(pair[0], pair[1]), 0)
            << pair[0].toStdString() << " < " << pair[1].toStdString();
    // Accents, case and leading zeros do not count at all: such names compare as equal, and a sort
    // has to keep their input order.
    EXPECT_EQ(FileSort::naturalCompare("Ärger", "arger"), 0);
    EXPECT_EQ(FileSort::naturalCompare("x007", "x7"), 0);
}

TEST(FileSortApply, LongNamesSharingTheirStartSortAsTheirWholeKeys)
{
    // Names around the lengths that sorting compares in one step, sorted beside a plain sort of whole keys.
    FileItems items;
    for (const char *start :
         { "abcdefg", "abcdefgh", "abcdefghi", "abcdefghijklmno", "abcdefghijklmnop", "Abcdefghijklmnopq" }) {
        for (const char *end : { "", "1", "2", "10", "a", "B", "é", " 01" })
            items.prepend(file(QString::fromUtf8(start) + QString::fromUtf8(end), 7));
    }
    using K = FileSort::Key;
    // Every item has size 7, so the sort by size ties throughout and must give the plain name
    // order, which lets one expectation serve all three sorts.
    for (const FileSort sort :
         { FileSort { K::Name, true }, FileSort { K::Name, false }, FileSort { K::Size, true } }) {
        FileItems expected = items;
        std::stable_sort(expected.begin(), expected.end(), [&](const FileItem &a, const FileItem &b) {
            const int c = FileSort::naturalCompare(a.name, b.name);
            // Descending swaps the test instead of reversing the sorted list, so equal names would
            // still keep their input order.
            return sort.ascending ? c < 0 : c > 0;
        });
        EXPECT_EQ(names(sort.apply(items)), names(expected)) << qPrintable(FileSort::keyName(sort.key));
    }
}
