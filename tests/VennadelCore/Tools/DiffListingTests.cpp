/*
 * Checks how a file comparison is laid out as text. Lists of numbered lines go through
 * FileDiff::compareLines, and DiffListing::build turns the result into a listing, with long
 * unchanged runs folded or not. The tests then read the text, the number width, the offsets where
 * changes start and the marked spans, and try the helpers for digits and stepping.
 */
#include "Tools/DiffListing.h"

#include <gtest/gtest.h>

namespace {

// Lines are counted from 1, so the default of -1 matches none and leaves the list unchanged.
QStringList numbered(int count, int changedAt = -1)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(i == changedAt ? QStringLiteral("changed") : QStringLiteral("line %1").arg(i));
    return lines;
}

} // namespace

TEST(DiffListing, OneChangeInALongFileShowsThreeLinesAroundItAndFoldsTheRest)
{
    const FileDiff::Comparison comparison = FileDiff::compareLines(numbered(20), numbered(20, 10), {});
    ASSERT_EQ(comparison.kind, FileDiff::Comparison::Kind::Text);
    const DiffListing folded = DiffListing::build(comparison, true);
    EXPECT_EQ(folded.numberWidth, 2);
    EXPECT_EQ(folded.changeStarts.size(), 1);
    const QStringList lines = folded.text.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 3 + 2 + 3 + 1);
    EXPECT_EQ(lines[0], "  ⋯ 6 lines the same");
    EXPECT_EQ(lines[1], " 7  7   line 7");
    EXPECT_EQ(lines[4], "10    − line 10");
    EXPECT_EQ(lines[5], "   10 + changed");
    EXPECT_EQ(lines[9], "  ⋯ 7 lines the same");
    // The start is an offset into the text, here that of the removed row, which opens with its
    // left number.
    EXPECT_EQ(folded.text.mid(folded.changeStarts[0], 2), "10");
    EXPECT_EQ(std::count_if(folded.spans.cbegin(), folded.spans.cend(),
                            [](const DiffListing::Span &span) { return span.kind == DiffListing::Span::Kind::Fold; }),
              2);

    const DiffListing all = DiffListing::build(comparison, false);
    // 19 unchanged rows, one removed and one added make 21, each ended by a line break.
    EXPECT_EQ(all.text.count(u'\n'), 21);
    EXPECT_FALSE(all.text.contains(u'⋯'));
}

TEST(DiffListing, NumbersTakeTheWidthOfTheLargestAndChangesWrapAround)
{
    EXPECT_EQ(DiffListing::digits(0), 1);
    EXPECT_EQ(DiffListing::digits(9), 1);
    EXPECT_EQ(DiffListing::digits(1000), 4);
    EXPECT_EQ(DiffListing::build(FileDiff::compareLines(numbered(1000), numbered(1000, 1000), {}), false).numberWidth,
              4);
    EXPECT_EQ(DiffListing::step(2, 3, 1), 0);
    EXPECT_EQ(DiffListing::step(0, 3, -1), 2);
    // An index of -1 means no current change: a step forward goes to the first, and without
    // changes the answer stays -1.
    EXPECT_EQ(DiffListing::step(-1, 3, 1), 0);
    EXPECT_EQ(DiffListing::step(0, 0, 1), -1);
    // Two separate changes give two starts.
    QStringList right = numbered(30, 5);
    right[24] = "also changed";
    EXPECT_EQ(DiffListing::build(FileDiff::compareLines(numbered(30), right, {}), true).changeStarts.size(), 2);
}
