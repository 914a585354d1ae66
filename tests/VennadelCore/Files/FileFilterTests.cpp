#include "Files/FileFilter.h"
#include "Files/FilterIndex.h"
#include "ItemNames.h"

#include <gtest/gtest.h>

namespace {

FileItems itemsNamed(const QStringList &names)
{
    FileItems items;
    for (const QString &name : names) {
        FileItem item;
        item.name = name;
        item.path = QStringLiteral("/f/") + name;
        items.append(item);
    }
    return items;
}

} // namespace

TEST(FileFilter, MatchesAnywhereIgnoringCaseAndDiacriticsBothWays)
{
    const QStringList all { "README.md", "Thread.txt", "notes-read-later", "other",     "Über",
                            "uber",      "Cafe\u0301", "Straße",           "日本語.txt" };
    const FileItems items = itemsNamed(all);
    const FilterIndex index(all);
    struct Case
    {
        QString filter;
        QStringList expected;
    };
    const Case cases[] = {
        { "read", { "README.md", "Thread.txt", "notes-read-later" } },
        { "u", { "Über", "uber" } },
        { "ÜBER", { "Über", "uber" } },
        { "café", { "Cafe\u0301" } },
        { "strasse", { "Straße" } },
        { "本語", { "日本語.txt" } },
        { "zzz", {} },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(names(FileFilter::apply(c.filter, items)), c.expected) << c.filter.toStdString();
        EXPECT_EQ(names(FileFilter::apply(c.filter, items, index)), c.expected) << c.filter.toStdString();
    }
    EXPECT_EQ(FileFilter::apply(QString(), items), items);
}

TEST(FileFilter, IndexCountsEachNameOnceAndNeverMatchesAcrossNames)
{
    const FilterIndex index(QStringList { "aaa", "ab", "ba", "b" });
    EXPECT_EQ(index.count(), 4);
    EXPECT_EQ(index.matches("a"), (QList<qsizetype> { 0, 1, 2 }));
    // "ab" spans the end of "ba" and the start of "b" in the buffer: only the name "ab" holds it.
    EXPECT_EQ(index.matches("ab"), (QList<qsizetype> { 1 }));
    EXPECT_EQ(index.matches("\u0301"), (QList<qsizetype> { 0, 1, 2, 3 })); // folds to nothing
}

TEST(FileFilter, MismatchedIndexFallsBackToThePlainSearch)
{
    const FileItems items = itemsNamed({ "alpha", "beta" });
    const FilterIndex stale(QStringList { "beta" });
    EXPECT_EQ(names(FileFilter::apply("alp", items, stale)), QStringList { "alpha" });
}

TEST(FileFilter, MatchGivesTheRangeInTheOriginalName)
{
    using R = FileFilter::Range;
    EXPECT_EQ(FileFilter::match("read", "notes-READ"), (R { 6, 4 }));
    EXPECT_EQ(FileFilter::match("e", "Cafe\u0301 e"), (R { 3, 2 })); // the letter with its combining mark
    EXPECT_EQ(FileFilter::match("ss", "Straße"), (R { 4, 1 }));
    EXPECT_EQ(FileFilter::match("x", "Straße"), std::nullopt);
    EXPECT_EQ(FileFilter::match("", "Straße"), std::nullopt);
}

TEST(FileFilter, LatinCharactersFoldAsTheyDoInAnyOtherText)
{
    // A name of Latin letters folds through a table; beside a character past it, the same letters take the
    // general path of normalisation and case folding. Both must agree for every character of the table.
    const QChar other(0x4E00);
    for (char16_t u = 0x80; u < 0x250; ++u) {
        const QString alone(QChar { u });
        EXPECT_EQ(FileFilter::folded(alone) + other, FileFilter::folded(alone + other)) << int(u);
    }
    EXPECT_EQ(FileFilter::folded(QStringLiteral("Straße Ärger")), QStringLiteral("strasse arger"));
}
