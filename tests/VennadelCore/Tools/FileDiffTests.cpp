/*
 * Exercises the line and byte comparison of FileDiff on string lists and on files written into a
 * temporary tree. Most tests reduce the resulting rows to a compact string through shape and
 * compare it with an expected script, then check the number of changes, the line numbers or the
 * kind of outcome. The rest cover folding of unchanged runs, cancellation, the lifetime of the
 * texts that rows view, and the first differing byte of large files.
 */
#include "Tools/FileDiff.h"

#include "Base/NativePath.h"
#include "Support/TempTree.h"

#include <gtest/gtest.h>

#include <optional>
#include <stop_token>
#include <vector>

using VennadelTest::TempTree;
using Row = FileDiff::Row;
using RK = FileDiff::Row::Kind;
using Kind = FileDiff::Comparison::Kind;

namespace {

// Writes a row as a sign and its text, and a skipped run as its count in brackets: an unchanged
// "one", a removed "two" and an added "2" give "=one-two+2". Line numbers do not appear, so a test
// that depends on them has to look at the rows themselves.
QString shape(const QList<Row> &rows)
{
    QString out;
    for (const Row &r : rows) {
        switch (r.kind) {
        case RK::Same:
            out += u'=';
            break;
        case RK::Removed:
            out += u'-';
            break;
        case RK::Added:
            out += u'+';
            break;
        case RK::Skipped:
            out += QStringLiteral("(%1)").arg(r.skipped);
            break;
        }
        if (r.kind != RK::Skipped)
            out += r.text;
    }
    return out;
}

// One list entry for each byte up to the terminating zero, so a short literal stands for a text of
// one-character lines.
QStringList chars(const char *s)
{
    QStringList out;
    for (const char *p = s; *p; ++p)
        out << QString(QChar(*p));
    return out;
}

} // namespace

TEST(FileDiff, MyersTieBreakOnThePapersExample)
{
    const auto result = FileDiff::compareLines(chars("abcabba"), chars("cbabac"), {});
    ASSERT_EQ(result.kind, Kind::Text);
    // Four lines are kept (c, a, b, a), three removed and two added, which is the minimum of 7 + 6
    // - 2 * 4 = 5 edits. Other scripts are just as short, so the string pins down which one is
    // chosen.
    EXPECT_EQ(shape(result.rows), QStringLiteral("-a-b=c+b=a=b-b=a+c"));
    // The runs between kept lines are "-a-b", "+b", "-b" and "+c".
    EXPECT_EQ(result.changes, 4);
}

TEST(FileDiff, LinesAndOptions)
{
    // "\r\n" is one break, a lone "\r" and U+2028 break too, and the empty line is kept, while the
    // final "\n" opens no further line. The literal is split because "\xa8" followed by "e" would
    // be read as one longer hex escape.
    EXPECT_EQ(FileDiff::lines("a\r\nb\rc\n\nd\xe2\x80\xa8"
                              "e\n"),
              (QStringList { "a", "b", "c", "", "d", "e" }));
    // The first option ignores white space, even inside a line, and the second ignores case. Lines
    // that differ only in what is ignored make the whole comparison Identical.
    EXPECT_EQ(FileDiff::compareLines({ "a b\t" }, { "ab" }, { true, false }).kind, Kind::Identical);
    EXPECT_EQ(FileDiff::compareLines({ "   " }, { "" }, { true, false }).kind, Kind::Identical);
    EXPECT_EQ(FileDiff::compareLines({ "ABC" }, { "abc" }, { false, true }).kind, Kind::Identical);
    EXPECT_EQ(FileDiff::compareLines({ "ABC" }, { "abc" }, {}).kind, Kind::Text);
    const auto added = FileDiff::compareLines({}, { "1", "2", "3" }, {});
    EXPECT_EQ(shape(added.rows), QStringLiteral("+1+2+3"));
    // A change is an unbroken run of removed and added rows, so three added lines count once.
    // Below, "-2+x" and "-5+y" count as two.
    EXPECT_EQ(added.changes, 1);
    const auto changed = FileDiff::compareLines({ "1", "2", "3", "4", "5" }, { "1", "x", "3", "4", "y" }, {});
    EXPECT_EQ(shape(changed.rows), QStringLiteral("=1-2+x=3=4-5+y"));
    EXPECT_EQ(changed.changes, 2);
    // A replaced line gives two rows, the removed one first. That one has a left number only, and
    // the added one carries the number on the right.
    EXPECT_EQ(changed.rows[1].left, 2);
    EXPECT_FALSE(changed.rows[1].right);
    EXPECT_EQ(changed.rows[2].right, 2);
}

TEST(FileDiff, RowsStayValidWithTheResult)
{
    // Declared outside the block, so the rows are read only after the tree is gone. The copy is
    // then checked after the object it was made from has been overwritten, so it has to share
    // ownership of the texts.
    FileDiff::Comparison result;
    {
        TempTree tree;
        result = FileDiff::compare(tree.file("l", "one\ntwo\n"), tree.file("r", "one\n2\n"), {});
    }
    FileDiff::Comparison copy = result;
    result = FileDiff::Comparison();
    EXPECT_EQ(shape(copy.rows), QStringLiteral("=one-two+2"));
    // With no context even a single unchanged line is folded into a count.
    EXPECT_EQ(shape(FileDiff::folded(copy, 0).rows), QStringLiteral("(1)-two+2"));
}

TEST(FileDiff, FoldedRowsOutliveTheComparisonTheyCameFrom)
{
    // The folded rows view the decoded texts: the folded comparison must keep them alive by itself (under
    // AddressSanitizer reading them after the first comparison went was a use after free).
    TempTree tree;
    QByteArray left, right;
    for (int i = 0; i < 50; ++i) {
        left += "line number " + QByteArray::number(i) + '\n';
        right += (i == 25 ? QByteArray("changed") : "line number " + QByteArray::number(i)) + '\n';
    }
    const QString l = tree.file("l", left), r = tree.file("r", right);
    FileDiff::Comparison folded;
    // Both sets of options must show the original text: the expected rows keep their blanks even
    // where white space is ignored for the comparison.
    for (const FileDiff::Options options : { FileDiff::Options {}, FileDiff::Options { true, true } }) {
        // The inner comparison is a temporary that ends with this statement. One line of context
        // leaves 24 of the 25 lines before the change and 23 of the 24 after it to be skipped.
        folded = FileDiff::folded(FileDiff::compare(l, r, options), 1);
        EXPECT_EQ(shape(folded.rows), QStringLiteral("(24)=line number 24-line number 25+changed=line number 26(23)"));
        folded =
            FileDiff::folded(FileDiff::compareLines(QStringList { "a", "b" }, QStringList { "a", "c" }, options), 0);
        EXPECT_EQ(shape(folded.rows), QStringLiteral("(1)-b+c"));
    }
}

TEST(FileDiff, LinearSpaceFallbackFindsAShortestScript)
{
    // Lines that differ everywhere make the edit trace large; the fallback must still give a minimal script
    // (every line of both removed and added, no line both kept and changed).
    QStringList left, right;
    // Even numbers on the left and odd ones on the right share nothing, so only the last line can
    // be kept and the shortest script has exactly 12000 edits.
    for (int i = 0; i < 6000; ++i) {
        left << QString::number(i * 2);
        right << QString::number(i * 2 + 1);
    }
    left << "same";
    right << "same";
    const auto result = FileDiff::compareLines(left, right, {});
    ASSERT_EQ(result.kind, Kind::Text);
    int removed = 0, added = 0;
    for (const Row &r : result.rows) {
        removed += r.kind == RK::Removed;
        added += r.kind == RK::Added;
    }
    EXPECT_EQ(removed, 6000);
    EXPECT_EQ(added, 6000);
    EXPECT_EQ(result.rows.last().kind, RK::Same);
}

TEST(FileDiff, CancellationStopsTheTextComparison)
{
    QStringList left, right;
    // 0 to 19999 against -1 to -20000: no line is shared, so there is a long search to break off.
    // The stop is requested beforehand, which keeps the outcome independent of timing.
    for (int i = 0; i < 20000; ++i) {
        left << QString::number(i);
        right << QString::number(-i - 1);
    }
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(FileDiff::compareLines(left, right, {}, stopped.get_token()).kind, Kind::Cancelled);
}

TEST(FileDiff, FilesTextBinaryAndFailures)
{
    TempTree tree;
    const QString empty1 = tree.file("e1"), empty2 = tree.file("e2");
    EXPECT_EQ(FileDiff::compare(empty1, empty2, {}).kind, Kind::Identical);
    // Neither the style of the line breaks nor a missing final one makes a difference, because the
    // decoded lines are compared.
    EXPECT_EQ(FileDiff::compare(tree.file("crlf", "a\r\nb\r\n"), tree.file("lf", "a\nb"), {}).kind, Kind::Identical);
    // A zero byte makes a file binary only among the first 8192 bytes: offset 8191 is the last one
    // that counts, 8192 is already past it.
    QByteArray nulEarly(9000, 'a'), nulLate(9000, 'a');
    nulEarly[8191] = 0;
    nulLate[8192] = 0;
    const QString text = tree.file("text", QByteArray(9000, 'b'));
    EXPECT_EQ(FileDiff::compare(tree.file("early", nulEarly), text, {}).kind, Kind::Binary);
    EXPECT_EQ(FileDiff::compare(tree.file("late", nulLate), text, {}).kind, Kind::Text);
    const auto folder = FileDiff::compare(text, tree.folder("dir"), {});
    EXPECT_EQ(folder.kind, Kind::Unreadable);
    // The path names the side that failed. When both fail, as in the next check, it is the left
    // one.
    EXPECT_EQ(folder.unreadable, tree.path("dir"));
    EXPECT_EQ(FileDiff::compare(tree.path("missing"), tree.folder("dir"), {}).unreadable, tree.path("missing"));
}

TEST(FileDiff, ByteComparisonBeyondTheTextLimit)
{
    TempTree tree;
    // One byte over the limit selects the comparison by bytes. The change sits on the first byte
    // of the second chunk, which shows that the offset is counted from the start of the file and
    // not within a chunk.
    QByteArray big(FileDiff::textLimit + 1, 'a');
    const QString a = tree.file("a", big);
    big[qsizetype(FileDiff::chunkSize)] = 'b';
    const QString b = tree.file("b", big);
    const auto result = FileDiff::compare(a, b, {});
    ASSERT_EQ(result.kind, Kind::Binary);
    EXPECT_EQ(result.firstDifference, FileDiff::chunkSize);
    EXPECT_EQ(result.leftSize, FileDiff::textLimit + 1);
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(FileDiff::compare(a, b, {}, stopped.get_token()).kind, Kind::Cancelled);
    // A file that is a prefix of the other differs at its own end, offset 100. One side over the
    // limit is enough to compare bytes.
    const QString prefix = tree.file("p", QByteArray(100, 'a'));
    const auto shorter = FileDiff::compare(prefix, a, {});
    EXPECT_EQ(shorter.kind, Kind::Binary);
    EXPECT_EQ(shorter.firstDifference, 100);
    EXPECT_EQ(FileDiff::compare(a, tree.file("a2", QByteArray(FileDiff::textLimit + 1, 'a')), {}).kind,
              Kind::Identical);
    // Exactly at the limit a file is still read as text.
    const auto atLimit = FileDiff::compare(tree.file("limit", QByteArray(FileDiff::textLimit, 'a')), prefix, {});
    ASSERT_EQ(atLimit.kind, Kind::Text);
    // Each file is a single line, so the rows are one removed and one added.
    EXPECT_EQ(atLimit.rows.size(), 2);
}

TEST(FileDiff, FilesGiveTheRowsOfTheirDecodedLines)
{
    // Files are compared on their bytes where those are well-formed UTF-8, and on their repaired text otherwise:
    // either way the rows are those of the decoded lines, with every kind of line break.
    const std::pair<QByteArray, QByteArray> cases[] = {
        { "one\ntwo\nthree\n", "one\n2\nthree\nfour" },
        { "a\r\nb\rc\nd", "a\nb\r\nC\rd\n" },
        { "x\xC2\x85y\xE2\x80\xA8z\xE2\x80\xA9w", "x\ny\nz\nw\nv" },
        { "\xEF\xBB\xBF" "caf\xC3\xA9\n\xF0\x9F\x98\x80\n", "caf\xC3\xA9\n\xF0\x9F\x98\x80\n\xE2\x82\xAC\n" },
        { "same\nbad \xFF\nend\n", "same\nbad \xFE\nend\nmore\n" }, // both bytes repair to U+FFFD
        { "cut \xE2\x82\n\xC2\n", "cut \xE2\x82\n\xC2\nx\n" },
    };
    for (const auto &[leftBytes, rightBytes] : cases) {
        TempTree tree;
        const auto compared = FileDiff::compare(tree.file("left", leftBytes), tree.file("right", rightBytes), {});
        // The expected rows come from decoding both sides first, which makes this slower path the
        // reference for the comparison of files.
        const auto expected = FileDiff::compareLines(FileDiff::lines(leftBytes), FileDiff::lines(rightBytes), {});
        // Each pair also differs in a decoded line, so the outcome is Text and there are rows to
        // compare.
        ASSERT_EQ(compared.kind, Kind::Text) << leftBytes.toStdString();
        EXPECT_EQ(compared.rows, expected.rows) << leftBytes.toStdString();
        EXPECT_EQ(compared.changes, expected.changes) << leftBytes.toStdString();
    }
}

TEST(FileDiff, FirstDifferenceOfLargeFilesIsTheEarliestOfAllBlocks)
{
    // Forty blocks, compared by several workers: whichever worker meets a difference first, the earliest one wins.
    constexpr int64_t block = FileDiff::chunkSize;
    const QByteArray base(qsizetype(40 * block), 'a');
    struct Case
    {
        std::vector<int64_t> changed; // offsets changed on the right
        int64_t rightLength;
        // Empty when the files are equal.
        std::optional<int64_t> expected;
    };
    // The offsets lie around block edges: the last byte of one block, the first of the next, the
    // last of the file. With unequal lengths the end of the shorter file is the difference, unless
    // a changed byte comes earlier, as at 25 * block.
    const Case cases[] = {
        { {}, 40 * block, std::nullopt },
        { { 30 * block + 7, 3 * block + 5, 39 * block }, 40 * block, 3 * block + 5 },
        { { block - 1, block }, 40 * block, block - 1 },
        { { 40 * block - 1 }, 40 * block, 40 * block - 1 },
        { {}, 17 * block + 3, 17 * block + 3 }, // the right one is a prefix
        { { 25 * block }, 41 * block, 25 * block },
        { {}, 40 * block + 1, 40 * block }, // one byte longer
    };
    TempTree tree;
    const QString left = tree.file("left", base);
    for (const Case &c : cases) {
        QByteArray right = base;
        // Cuts the copy or extends it with the same filler, so that a longer file differs by its
        // length alone.
        right.resize(qsizetype(c.rightLength), 'a');
        for (int64_t at : c.changed)
            right[qsizetype(at)] = 'b';
        const QString path = tree.file("right", right);
        const auto found = FileDiff::firstDifference(left, path);
        // Set for equal files too; only the optional inside it is empty then.
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, c.expected) << c.rightLength;
        // Swapping the sides must give the same offset, also when the shorter file is now on the
        // left.
        const auto back = FileDiff::firstDifference(path, left);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, c.expected) << c.rightLength;
    }
}

TEST(FileDiff, Folding)
{
    QStringList texts; // rows view their lines
    for (int i = 0; i < 20; ++i)
        texts << QString::number(i);
    // Folds hand-made rows without running a comparison first. The returned rows view texts that
    // live outside the lambda, so they stay valid after the local comparison ends.
    auto folded = [](const QList<Row> &rows, int context) {
        FileDiff::Comparison comparison;
        comparison.kind = Kind::Text;
        comparison.rows = rows;
        return FileDiff::folded(comparison, context).rows;
    };
    QList<Row> rows;
    for (int i = 0; i < 20; ++i)
        rows.append(Row { i == 9 ? RK::Removed : RK::Same, 0, i + 1, i + 1, texts[i] });
    // Nine rows precede the removed one and ten follow it. Three on each side stay, which leaves 6
    // and 7 to skip.
    EXPECT_EQ(shape(folded(rows, 3)), QStringLiteral("(6)=6=7=8-9=10=11=12(7)"));
    QList<Row> gap;
    auto add = [&](RK kind, int count) {
        for (int i = 0; i < count; ++i)
            gap.append(Row { kind, 0, 1, 1, QStringView() });
    };
    add(RK::Added, 1), add(RK::Same, 7), add(RK::Added, 1);
    // Seven unchanged rows between two changes are three of context for each and one left over,
    // which is folded even though it is a single row. With six, below, the two contexts meet and
    // nothing is skipped.
    EXPECT_EQ(shape(folded(gap, 3)), QStringLiteral("+===(1)===+"));
    gap.clear();
    add(RK::Added, 1), add(RK::Same, 6), add(RK::Added, 1);
    EXPECT_EQ(shape(folded(gap, 3)), QStringLiteral("+======+"));
    // Without a change there is no context to keep, so the only row is folded.
    EXPECT_EQ(shape(folded({ Row { RK::Same, 0, 1, 1, u"x" } }, 3)), QStringLiteral("(1)"));
    EXPECT_TRUE(folded({}, 3).isEmpty());
}

TEST(FileDiff, NamesThatAreNotUtf8ReachTheirOwnFiles)
{
    // Each name stands beside the one a lossy conversion would reach, which holds other text.
    const std::pair<QByteArray, QByteArray> cases[] = {
        { "caf\xE9", "caf\xEF\xBF\xBD" },
        { "\xFF\xFE", "??" },
    };
    for (const auto &[name, lossy] : cases) {
        TempTree tree;
        tree.file(NativePath::decode(lossy), "decoy\n");
        const QString left = tree.file(NativePath::decode(name), "one\ntwo\n");
        const QString right = tree.file("right", "one\n2\n");
        const auto result = FileDiff::compare(left, right, {});
        ASSERT_EQ(result.kind, Kind::Text) << name.toStdString();
        EXPECT_EQ(shape(result.rows), QStringLiteral("=one-two+2")) << name.toStdString();
        // "one\n" takes four bytes, so "t" and "2" at offset 4 are the first to differ. The decoy
        // would differ at 0.
        EXPECT_EQ(FileDiff::firstDifference(left, right).valueOr({}), 4) << name.toStdString();
    }
}
