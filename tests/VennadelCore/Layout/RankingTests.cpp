/*
 * Checks the matching and ranking behind the palette and the folder jump. FuzzyMatch scores a
 * query against one candidate and ranks a list by that score; FolderJump filters visited folders
 * by terms and ranks them by count times the age weight from PaletteUsage. Both must give a stable
 * order, with ties in the order of the input. Each is therefore also run on a long generated list,
 * whose order is checked against the rule itself rather than against fixed results.
 */
#include "Layout/FolderJump.h"
#include "Layout/FuzzyMatch.h"
#include "Layout/PaletteUsage.h"

#include <QTimeZone>
#include <gtest/gtest.h>

// Exact scores are pinned, so any change to a bonus or penalty shows up here. Points weigh a
// hundred times more than length: 8390 is 84 x 100 less the 10 characters of "/home/docs", while
// "/home/adoc", just as long, gets 56 points. A blank query scores 0 and matches; no match is
// nullopt, not 0.
TEST(FuzzyMatch, PinnedScores)
{
    // abc in "abc": a 16 + 2 x 10 (start), b and c 16 + 10 (continuing the run) = 88; x 100 - 3 characters.
    const std::pair<std::pair<const char *, const char *>, std::optional<int>> table[] = {
        { { "", "anything" }, 0 },
        { { "   ", "anything" }, 0 },
        { { "abc", "abc" }, 8797 },
        { { "ABC", "abc" }, 8797 },
        { { "abc", "ABC" }, 8797 },
        { { "abc", "abcd" }, 8796 }, // one longer
        { { "abc", "a-b-c" }, 7795 }, // word starts after "-", two gaps
        { { "abc", "axbxc" }, 6195 }, // two gaps, no bonus
        { { "abc", "acb" }, std::nullopt }, // not in order
        { { "abc", "ab" }, std::nullopt },
        { { "ab cd", "cd-ab" }, 11795 }, // terms are independent of each other
        { { "ab zz", "cd-ab" }, std::nullopt },
        { { "doc", "/home/docs" }, 8390 }, // path segment start
        { { "doc", "/home/adoc" }, 5590 },
        { { "fs", "FileSort" }, 5392 }, // case change from the candidate as written
    };
    for (const auto &[input, expected] : table)
        EXPECT_EQ(FuzzyMatch::score(input.first, input.second), expected) << input.first << " in " << input.second;
}

TEST(FuzzyMatch, PrefersRunsWordStartsAndShorterCandidates)
{
    // A miss becomes a very low number, so a candidate that wrongly fails to match loses the
    // comparison instead of dereferencing an empty optional.
    const auto s = [](const char *q, const char *c) { return FuzzyMatch::score(q, c).value_or(-1000000); };
    EXPECT_GT(s("bar", "foo bar"), s("bar", "fobxaxr"));
    EXPECT_GT(s("sort", "/src/sort.cpp"), s("sort", "/src/resort.cpp"));
    EXPECT_GT(s("fb", "foo_bar"), s("fb", "fxxxbx"));
    EXPECT_GT(s("tile", "Tile"), s("tile", "Tiles"));
}

TEST(FuzzyMatch, RankIsDeterministicWithTiesInListOrder)
{
    QStringList candidates { "zzz", "a/b", "ab", "a/b", "xaxb", "ab" };
    // The result holds indexes into the list, which keeps equal strings apart: 2 and 5 are both
    // "ab", 1 and 3 both "a/b". "zzz" does not match and is left out.
    EXPECT_EQ(FuzzyMatch::rank("ab", candidates, 10), (QList<qsizetype> { 2, 5, 1, 3, 4 }));
    EXPECT_EQ(FuzzyMatch::rank("ab", candidates, 2), (QList<qsizetype> { 2, 5 }));
    EXPECT_EQ(FuzzyMatch::rank("", candidates, 3), (QList<qsizetype> { 0, 1, 2 })); // no terms: all score 0

    // A list long enough to be scored on several threads gives the same order as one scored piece by piece.
    QStringList many;
    for (int i = 0; i < 40000; ++i)
        many << QStringLiteral("/srv/p%1/q%2/item%3").arg(i % 97).arg(i % 13).arg(i);
    const QList<qsizetype> ranked = FuzzyMatch::rank("p1q1", many, 200);
    ASSERT_EQ(ranked.size(), 200);
    const FuzzyMatch::Query query("p1q1");
    for (qsizetype i = 1; i < ranked.size(); ++i) {
        const int a = *query.score(many[ranked[i - 1]]), b = *query.score(many[ranked[i]]);
        // Neighbours must fall in score or, at equal score, rise in index. Many items differ just
        // in their digits, so ties are frequent, and merging partial results in the wrong order
        // would show.
        EXPECT_TRUE(a > b || (a == b && ranked[i - 1] < ranked[i]));
    }
}

TEST(FolderJump, TermsInOrderWithTheLastInTheLastComponent)
{
    // Case is ignored and an empty query matches everything. Terms are searched from left to
    // right, each after the end of the one before, but the last one has to lie in the last
    // component: for "a b" in "/b/a/xb" the first "b" comes too early and the one in "xb" counts.
    const std::pair<std::pair<const char *, const char *>, bool> table[] = {
        { { "", "/anything" }, true },
        { { "proj tes", "/x/proj/tests" }, true },
        { { "proj tes", "/x/tests/proj" }, false },
        { { "PROJ", "/x/Projects" }, true },
        { { "x", "/x/y" }, false }, // only in an earlier component
        { { "a b", "/b/a/xb" }, true }, // the later "b" lies in the last component
        { { "b a", "/a/b" }, false },
        { { "ab ab", "/ab/ab" }, true }, // each term after the previous one
        { { "ab ab", "/x/ab" }, false },
    };
    for (const auto &[input, expected] : table)
        EXPECT_EQ(FolderJump::matches(FolderJump::terms(input.first), QString(input.second)), expected)
            << input.first << " in " << input.second;
}

TEST(FolderJump, RanksByCountTimesAgeWeightStably)
{
    const QDateTime now(QDate(2026, 12, 26), QTime(8, 0), QTimeZone::utc());
    // The scores in the remarks are count x weight: 10 x 0.25, 1 x 4, 2 x 2 and 5 x 0.5. Two pairs
    // tie, so both show that list order decides.
    const QList<FolderHistory::Visit> visits {
        { "/old/project", 10, now.addDays(-30) }, // 2.5
        { "/a/project", 1, now.addSecs(-60) }, // 4
        { "/b/project", 2, now.addSecs(-7200) }, // 4, after a in the list
        { "/c/other", 100, now }, // no match
        { "/d/project", 5, now.addDays(-2) }, // 2.5, after old
    };
    const auto paths = [](const QList<FolderHistory::Visit> &list) {
        QStringList out;
        for (const auto &v : list)
            out << v.path;
        return out;
    };
    EXPECT_EQ(paths(FolderJump::rank("proj", visits, now, 10)),
              (QStringList { "/a/project", "/b/project", "/old/project", "/d/project" }));
    EXPECT_EQ(paths(FolderJump::rank("proj", visits, now, 1)), QStringList { "/a/project" });
    EXPECT_EQ(FolderJump::rank("", visits, now, 500).size(), 5);
    // Without terms /c/other takes part as well and wins with 100 x 4 = 400.
    EXPECT_EQ(paths(FolderJump::rank("", visits, now, 1)), QStringList { "/c/other" });
}

TEST(FolderJump, ALongHistoryRanksAsOnePassWould)
{
    const QDateTime now(QDate(2026, 12, 26), QTime(8, 0), QTimeZone::utc());
    QList<FolderHistory::Visit> visits;
    // Counts of 1 to 5 and ages of 0, 4000 and 8000 seconds, with weights 4, 2 and 2, give few
    // distinct scores over thousands of visits, so an unstable sort or merge would be noticed.
    // Paths repeat, which is fine as rank() takes the list as it is.
    for (int i = 0; i < 30000; ++i)
        visits.append(
            { QStringLiteral("/w/%1/proj%2").arg(i % 7).arg(i % 11), 1 + i % 5, now.addSecs(-(i % 3) * 4000) });
    const QList<FolderHistory::Visit> ranked = FolderJump::rank("w proj1", visits, now, 100000);
    QList<FolderHistory::Visit> expected;
    for (const auto &v : visits)
        if (v.path.contains("/proj1"))
            expected.append(v);
    std::stable_sort(expected.begin(), expected.end(), [&](const auto &a, const auto &b) {
        return a.count * PaletteUsage::ageWeight(a.last.secsTo(now))
            > b.count * PaletteUsage::ageWeight(b.last.secsTo(now));
    });
    EXPECT_EQ(ranked, expected);
}
