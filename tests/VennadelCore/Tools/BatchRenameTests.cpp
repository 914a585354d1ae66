/*
 * Exercises the renaming rules in two halves. The first turns a pattern, a search and a case
 * setting into new names, working on names alone without touching the disk. The second compares
 * proposed names with each other and with real folders, and reports by index which of them must
 * not be used. The problem check comes in two forms, one given the plain paths and one given a
 * Batch prepared beforehand, and both have to agree.
 */
#include "Tools/BatchRename.h"

#include "Base/NativePath.h"
#include "Support/TempTree.h"

#include <gtest/gtest.h>

#include <QFile>

#include <unistd.h>

using VennadelTest::TempTree;
using Problem = BatchRename::Problem;

namespace {

// The folder is fixed, so [P] gives "Photos" and [G] gives "u", and there is no date. An error
// comes back as "!" plus its text, which lets one table hold names and failures alike.
QString renamed(const BatchRename &r, const QString &name, int64_t index = 0)
{
    const auto result = r.newName({ name, QStringLiteral("/home/u/Photos"), std::nullopt }, index);
    return result ? *result : QStringLiteral("!") + result.error().text();
}

BatchRename withPattern(const QString &pattern)
{
    BatchRename r;
    r.pattern = pattern;
    return r;
}

} // namespace

// Doubled brackets stand for one, so "[[N]]" gives "[N]", while the single "]" in "a]b" is plain
// text. A case placeholder acts on everything after it, literals included, until another replaces
// it: in "[U]a[n]b" the "a" is raised and the "b" isn't. Without an extension "[N].[E]" also drops
// its dot, and ".profile" counts as all name. A missing date gives zeros instead of an error.
TEST(BatchRename, PatternTable)
{
    // Positions in a range start at 1. On "abcd", "[N2-]" runs from the second character to the
    // end, "[N-2]" takes the last two, and "[N3-1]" is empty because it runs backwards. A range
    // past the end is cut off, so "[N1-3]" on "ab" gives "ab". Position 0 and an open range
    // without a number are errors. Characters are counted as the reader sees them: "[N1]" keeps
    // "e" and its combining accent together.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        { "[N].[E]", "photo.jpg", "photo.jpg" },
        { "[N].[E]", "Projects", "Projects" },
        { "[N].[E]", ".profile", ".profile" },
        { "[[N]]", "x.txt", "[N]" },
        { "a]b", "x.txt", "a]b" },
        { "[N", "x.txt", "!A “[” isn't closed. Write “[[” for the bracket itself." },
        { "[X]", "x.txt", "!Unknown placeholder [X]" },
        { "[]", "x.txt", "!Unknown placeholder []" },
        { "[P1]", "x.txt", "!Unknown placeholder [P1]" },
        { "[U][N]-x", "ab.txt", "AB-X" },
        { "[F]ab [N]", "hello world.txt", "AB Hello World" },
        { "[U]a[n]b", "x", "Ab" },
        { "[N2-]", "abcd.txt", "bcd" },
        { "[N-2]", "abcd.txt", "cd" },
        { "[N3-1]", "abcd.txt", "" },
        { "[N1-3]", "ab.txt", "ab" },
        { "[N5]", "ab.txt", "" },
        { "[E1]", "abcd.txt", "t" },
        { "[N0]", "abcd.txt", "!Unknown placeholder [N0]" },
        { "[N-]", "abcd.txt", "!Unknown placeholder [N-]" },
        { "[C+]", "a", "!Unknown placeholder [C+]" },
        { "[C1:]", "a", "!Unknown placeholder [C1:]" },
        { "[Y]-[M]-[D] [h][m][s]", "a", "0000-00-00 000000" },
        { "[P]-[G]", "a", "Photos-u" },
        { "[A]", "e\u0301x.tar.gz", "e\u0301x.tar.gz" },
        { "[N1]", "e\u0301x", "e\u0301" },
    };
    for (const auto &[pattern, name, expected] : cases)
        EXPECT_EQ(renamed(withPattern(QString::fromUtf8(pattern)), QString::fromUtf8(name)),
                  QString::fromUtf8(expected))
            << pattern << " on " << name;
}

// "[C10+5:3]" means start 10, step 5 and three digits, so index 1 gives 10 + 1 × 5, written "015".
TEST(BatchRename, Counters)
{
    const BatchRename r = withPattern(QStringLiteral("[C10+5:3]"));
    EXPECT_EQ(renamed(r, "a", 0), "010");
    EXPECT_EQ(renamed(r, "a", 1), "015");
    EXPECT_EQ(renamed(r, "a", 2), "020");
    // A bare "[C]" takes its numbers from the fields. The width covers the digits without the
    // sign, so -1 at width 2 becomes "-01" and not "-1".
    BatchRename negative = withPattern(QStringLiteral("[C]"));
    negative.counterStart = -1;
    negative.counterWidth = 2;
    EXPECT_EQ(renamed(negative, "a"), "-01");
    // The "+" separates the step, which may itself be negative: 10 + 3 × -1 is 7.
    EXPECT_EQ(renamed(withPattern("[C10+-1]"), "a", 3), "7");
    EXPECT_EQ(renamed(withPattern("[C9223372036854775807+1]"), "a", 1).left(1), "!"); // overflow is an error
}

// The row's position is the counter's index, so row 4999 is numbered 5000. The search then turns
// "IMG_4999" into "p4999" through its captured group.
TEST(BatchRename, NewNamesOfAWholeBatch)
{
    QList<BatchRename::Item> items;
    for (int i = 0; i < 5000; ++i)
        items.append({ QStringLiteral("IMG_%1.jpg").arg(i), "/x", std::nullopt });
    BatchRename r = withPattern(QStringLiteral("[C1:4]-[N].[E]"));
    r.isRegularExpression = true;
    r.search = "IMG_(\\d+)";
    r.replacement = "p$1";
    const QStringList names = r.newNames(items).names;
    ASSERT_EQ(names.size(), 5000);
    EXPECT_EQ(names[0], "0001-p0.jpg");
    EXPECT_EQ(names[4999], "5000-p4999.jpg");
    // A failing pattern still gives a name for each row, here an empty one, so row numbers stay
    // usable. The error is reported once for the whole batch.
    const BatchRename::Preview failed = withPattern("[Q]").newNames(items);
    EXPECT_EQ(failed.names[7], QString());
    ASSERT_TRUE(failed.firstError);
    EXPECT_EQ(failed.firstError->text(), "Unknown placeholder [Q]");
    EXPECT_EQ(failed.firstError->code(), Error::InvalidName);
}

// One-digit parts are padded to two, so month 3 becomes "03" and hour 7 "07". Reading the time as
// UTC would shift the hour wherever the local zone differs. An error turns into an empty name here
// and so fails the comparison.
TEST(BatchRename, DatesAreLocalComponents)
{
    BatchRename r = withPattern(QStringLiteral("[Y]-[M]-[D]_[h].[m].[s]"));
    const QDateTime when(QDate(2024, 3, 9), QTime(7, 5, 4), Qt::LocalTime);
    EXPECT_EQ(r.newName({ "a", "/x", when }, 0).valueOr({}), QStringLiteral("2024-03-09_07.05.04"));
}

// The settings object is carried from step to step and keeps whatever was set before, so the order
// of the lines matters; it is reset wherever a group needs the defaults again.
TEST(BatchRename, SearchReplaceAndCase)
{
    BatchRename r;
    r.search = "o";
    r.replacement = "0";
    // "odt" also holds an "o", but the extension is left alone until replacesInExtension is set.
    EXPECT_EQ(renamed(r, "foo.odt"), "f00.odt");
    r.replacesInExtension = true;
    EXPECT_EQ(renamed(r, "foo.odt"), "f00.0dt");
    r = BatchRename();
    r.isRegularExpression = true;
    r.search = "(\\d+)";
    r.replacement = "n$1";
    r.firstOnly = true;
    EXPECT_EQ(renamed(r, "a1b22.txt"), "an1b22.txt");
    r.firstOnly = false;
    // The replacement is \$$0 once C++ has read the literal: an escaped dollar sign followed by
    // the whole match, so "22" becomes "$22".
    r.replacement = "\\$$0";
    EXPECT_EQ(renamed(r, "a1b22.txt"), "a$1b$22.txt");
    // An opening bracket is a broken regular expression but an ordinary character in a plain
    // search, as the same search text shows a few lines on.
    r.search = "(";
    EXPECT_EQ(renamed(r, "a.txt"), "!The search isn't a valid regular expression.");
    r.isRegularExpression = false;
    r.replacement = "x";
    EXPECT_EQ(renamed(r, "a(b.txt"), "axb.txt");
    // A plain search ignores case by default, so both letters of "aA" match "A"; with matchCase
    // just the second does.
    r = BatchRename();
    r.search = "A";
    r.replacement = "z";
    EXPECT_EQ(renamed(r, "aA.txt"), "zz.txt");
    r.matchCase = true;
    EXPECT_EQ(renamed(r, "aA.txt"), "az.txt");
    r = BatchRename();
    r.caseChange = BatchRename::CaseChange::Upper;
    r.changesExtensionCase = false;
    EXPECT_EQ(renamed(r, "photo.jpg"), "PHOTO.jpg");
    r.caseChange = BatchRename::CaseChange::Capitalized;
    r.changesExtensionCase = true;
    EXPECT_EQ(renamed(r, "hello world.txt"), "Hello World.Txt");
    r.caseChange = BatchRename::CaseChange::Upper;
    // Upper-casing may lengthen a name: "ß" becomes "SS", six characters turn into seven. A
    // mapping of one character to one character couldn't do this.
    EXPECT_EQ(renamed(r, "stra\u00dfe"), "STRASSE");
    // The stored names of the case settings are matched exactly, so "Upper" with a capital isn't
    // recognised.
    EXPECT_EQ(BatchRename::caseChangeFromName("capitalized"), BatchRename::CaseChange::Capitalized);
    EXPECT_FALSE(BatchRename::caseChangeFromName("Upper"));
}

// Needs a case-sensitive file system, since b.txt and B.TXT have to exist side by side.
TEST(BatchRename, ProblemsNeverLetARenameOverwrite)
{
    TempTree tree;
    const QString a = tree.file("a.txt"), b = tree.file("b.txt"), c = tree.file("c.txt");
    tree.file("B.TXT"); // outside the batch, differs from b.txt only in case
    tree.file("taken.txt"); // outside the batch
    tree.symlink("dangling", tree.path("nowhere"));
    using Map = QHash<int, Problem>;
    // Within a batch, names that differ in case alone count as duplicates even though this folder
    // could hold both.
    EXPECT_EQ(BatchRename::problems({ a, b }, { "x.txt", "X.TXT" }),
              (Map { { 0, Problem::Duplicate }, { 1, Problem::Duplicate } }));
    // An existing target is no obstacle when its present holder is renamed in the same batch.
    EXPECT_EQ(BatchRename::problems({ a, b }, { "b.txt", "a.txt" }), Map {}); // a swap
    EXPECT_EQ(BatchRename::problems({ a }, { "A.txt" }), Map {}); // a change of case only
    EXPECT_EQ(BatchRename::problems({ a }, { "taken.txt" }), (Map { { 0, Problem::Taken } }));
    // A check that follows links would find nothing behind "dangling" and call the name free, yet
    // renaming onto it would replace the link.
    EXPECT_EQ(BatchRename::problems({ a }, { "dangling" }), (Map { { 0, Problem::Taken } }));
    // b.txt leaves, but "B.TXT" is another file here: it must not be replaced.
    EXPECT_EQ(BatchRename::problems({ a, b }, { "B.TXT", "d.txt" }), (Map { { 0, Problem::Taken } }));
    // "linked" is another name of c.txt's file, not c.txt itself: renaming a.txt onto it would drop that name.
    ASSERT_EQ(::link(NativePath::encode(c).constData(), NativePath::encode(tree.path("linked")).constData()), 0);
    // Both names share one inode, so comparing file identity alone would take "linked" for the
    // departing c.txt and report the name as free.
    EXPECT_EQ(BatchRename::problems({ a, c }, { "linked", "c2.txt" }), (Map { { 0, Problem::Taken } }));
    // Results are keyed by position: the empty name has its own kind, while a name with a slash
    // and the parent folder's ".." are both Invalid.
    EXPECT_EQ(BatchRename::problems({ a, b, c }, { "", "x/y", ".." }),
              (Map { { 0, Problem::Empty }, { 1, Problem::Invalid }, { 2, Problem::Invalid } }));
}

TEST(BatchRename, NamesNoFileSystemTakesAreInvalid)
{
    // A name longer than 255 bytes of UTF-8 would fail only at its own rename, after the rest of the batch had
    // been renamed; it is counted in bytes, so 128 "é" are too long while 255 ASCII letters are not.
    TempTree tree;
    const QString a = tree.file("a.txt"), b = tree.file("b.txt");
    const QString emoji = QStringLiteral("\U0001F600"); // 4 bytes, 2 UTF-16 units
    // The rows sit on both sides of the limit: 127 × 2 + 1 and 63 × 4 + 3 are both 255 bytes, 128
    // × 2 and 64 × 4 are 256. The 64 emoji are just 128 UTF-16 units, so QString::size() would let
    // them through. A slash or a NUL is invalid at any length.
    const std::pair<QString, std::optional<Problem>> cases[] = {
        { QString(255, u'x'), std::nullopt },
        { QString(256, u'x'), Problem::Invalid },
        { QString(127, u'\u00e9') + u'x', std::nullopt },
        { QString(128, u'\u00e9'), Problem::Invalid },
        { emoji.repeated(63) + QStringLiteral("abc"), std::nullopt },
        { emoji.repeated(64), Problem::Invalid },
        { QStringLiteral("a/b"), Problem::Invalid },
        { QStringLiteral("a") + QChar(0) + QStringLiteral("b"), Problem::Invalid },
    };
    using Map = QHash<int, Problem>;
    // Each name goes through both forms of the check, with and without a prepared Batch.
    for (const auto &[name, problem] : cases) {
        const Map expected = problem ? Map { { 0, *problem } } : Map {};
        EXPECT_EQ(BatchRename::problems({ a }, { name }), expected) << name.size();
        EXPECT_EQ(BatchRename::problems(BatchRename::Batch({ a }, true), { name }), expected) << name.size();
    }
    // Invalid before duplicate: two equal names that are too long are each invalid.
    const QString tooLong(300, u'y');
    EXPECT_EQ(BatchRename::problems({ a, b }, { tooLong, tooLong }),
              (Map { { 0, Problem::Invalid }, { 1, Problem::Invalid } }));
}

TEST(BatchRename, PreparedListingFindsTheSameProblems)
{
    // The live preview lists each folder once instead of asking for every name; it must miss nothing.
    TempTree tree;
    // The third file lives in another folder, so its proposals are looked up in "sub": "taken" is
    // occupied there, though not beside a.txt.
    const QString a = tree.file("a.txt"), b = tree.file("b.txt"), c = tree.file("sub/c.txt");
    tree.file("B.TXT");
    tree.file("sub/taken");
    tree.symlink("dangling", tree.path("nowhere"));
    const QStringList old { a, b, c };
    const QList<QStringList> proposals {
        { "B.TXT", "d.txt", "taken" }, { "dangling", "a.txt", "c.txt" }, { "x", "X", "" },
        { "b.txt", "a.txt", "taken" }, { "A.txt", "..", "sub" },
    };
    // The plain form serves as the reference, so this shows agreement rather than correctness; the
    // expected problems themselves are pinned by the tests above. The proposals mix case variants,
    // a dangling link, a swap, an empty name and "..".
    for (const QStringList &names : proposals)
        EXPECT_EQ(BatchRename::problems(BatchRename::Batch(old, true), names), BatchRename::problems(old, names))
            << names.join(u',').toStdString();
}

// A lossy conversion turns the byte E9 into U+FFFD, whose UTF-8 form is EF BF BD. It would miss
// the existing "x\xE9" and let it be overwritten, and would wrongly report "y\xE9" as taken
// because "y" with U+FFFD exists. The file system has to accept names that aren't UTF-8.
TEST(BatchRename, TargetsThatAreNotUtf8AreLookedUpByTheirBytes)
{
    // Each existing name stands beside the name a lossy conversion would have looked up instead.
    TempTree tree;
    const QString a = tree.file("a.txt");
    tree.file(NativePath::decode("x\xE9"));
    tree.file(NativePath::decode("y\xEF\xBF\xBD")); // "y" and U+FFFD, valid UTF-8
    using Map = QHash<int, Problem>;
    // Length is measured on the native bytes too: 255 bytes of E9 fit, although replacing each by
    // three bytes would make 765.
    const std::pair<QByteArray, Map> cases[] = {
        { "x\xE9", Map { { 0, Problem::Taken } } },
        { "x\xEF\xBF\xBD", Map {} },
        { "y\xE9", Map {} },
        { "y\xEF\xBF\xBD", Map { { 0, Problem::Taken } } },
        { QByteArray(255, '\xE9'), Map {} }, // 255 bytes, however many a conversion to UTF-8 would make
        { QByteArray(256, '\xE9'), Map { { 0, Problem::Invalid } } },
    };
    for (const auto &[name, expected] : cases) {
        const QString proposed = NativePath::decode(name);
        EXPECT_EQ(BatchRename::problems({ a }, { proposed }), expected) << name.toStdString();
        EXPECT_EQ(BatchRename::problems(BatchRename::Batch({ a }, true), { proposed }), expected) << name.toStdString();
    }
}
