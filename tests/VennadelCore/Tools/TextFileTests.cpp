/*
 * Checks reading, line indexing and searching of files, with temporary files built so that the
 * interesting bytes lie on chunk or segment borders. An opened file delivers byte ranges and line
 * starts, the index stores those starts compactly and maps between lines and offsets, and searches
 * return half-open byte ranges. Other tests change, shorten, remove or replace a file while it is
 * open. The line decoding tests cover the step from bytes to UTF-16 text and the offsets between
 * the two.
 */
#include "Tools/TextFile.h"
#include "Tools/TextLine.h"
#include "Tools/TextLineIndex.h"

#include "Base/NativePath.h"
#include "Support/TempTree.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <climits>
#include <stop_token>

#include <sys/stat.h>
#include <unistd.h>

using VennadelTest::TempTree;

TEST(TextFile, EmptyFileAndMissingFile)
{
    TempTree tree;
    // A failed open becomes a null pointer here, so the assertion below stops the test before the
    // pointer is used.
    auto file = TextFile::open(tree.file("empty")).valueOr(nullptr);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), 0);
    EXPECT_TRUE(file->lineStarts(0, 100).empty());
    EXPECT_FALSE(file->find(QStringLiteral("a"), 0, false, true));
    const auto missing = TextFile::open(tree.path("nope"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code(), ENOENT);
    EXPECT_TRUE(missing.error().text().contains(tree.path("nope")));
}

// A plain read-only open of a pipe blocks until some process opens it for writing. Nobody does so
// here, so an open that waited would hang the test rather than fail it.
TEST(TextFile, FifoOpensWithoutWaitingForAWriter)
{
    TempTree tree;
    const QString fifo = tree.path("pipe");
    ASSERT_EQ(::mkfifo(NativePath::encode(fifo).constData(), 0600), 0);
    auto file = TextFile::open(fifo).valueOr(nullptr); // returns at once instead of blocking
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), 0);
    EXPECT_TRUE(file->read(0, 10).isEmpty());
}

TEST(TextFile, LineStartsAcrossChunkBorderMatchIndex)
{
    TempTree tree;
    QByteArray data(TextFile::chunkSize * 2 + 100, 'x');
    // A line starts one byte after its line feed, so this feed makes the second line begin exactly
    // at the second chunk.
    data[qsizetype(TextFile::chunkSize - 1)] = '\n'; // last byte of the first chunk
    data[qsizetype(TextFile::chunkSize + 5)] = '\n';
    data[data.size() - 1] = '\n';
    auto file = TextFile::open(tree.file("big", data)).valueOr(nullptr);
    // The feed in the last byte yields a start equal to the file size, which stands for an empty
    // last line.
    const std::vector<int64_t> expected { TextFile::chunkSize, TextFile::chunkSize + 6, int64_t(data.size()) };
    EXPECT_EQ(file->lineStarts(0, file->size()), expected);
    TextLineIndex index;
    EXPECT_EQ(file->indexLines(0, file->size(), index), file->size());
    ASSERT_EQ(index.count(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(index.start(i + 1), expected[size_t(i)]);
}

TEST(TextFile, IndexIsCompactAndRandomAccess)
{
    TextLineIndex index;
    std::vector<int64_t> starts { 0 };
    int64_t position = 0;
    for (int i = 1; i < 100000; ++i) {
        // The line lengths run from 1 to 300 in a scattered order, 120 for i = 1, so some of them
        // don't fit into a single byte.
        position += 1 + (i * 7919) % 300;
        starts.push_back(position);
        index.append(position);
    }
    ASSERT_EQ(index.count(), int64_t(starts.size()));
    for (size_t i = 0; i < starts.size(); i += 997) {
        EXPECT_EQ(index.start(int64_t(i)), starts[i]);
        EXPECT_EQ(index.lineContaining(starts[i]), int64_t(i));
        if (i + 1 < starts.size()) {
            // The byte just before the next start is the last one that still belongs to line i.
            EXPECT_EQ(index.lineContaining(starts[i + 1] - 1), int64_t(i));
        }
    }
    // Plain 64-bit offsets would take 8 bytes a line.
    EXPECT_LT(double(index.memoryBytes()) / double(index.count()), 4.0);
    // Lookups on both sides of a segment's first line, where an error of one would pick the wrong
    // segment.
    for (int64_t line = TextLineIndex::segmentLines - 2; line <= TextLineIndex::segmentLines + 2; ++line) {
        EXPECT_EQ(index.start(line), starts[size_t(line)]);
        EXPECT_EQ(index.lineContaining(starts[size_t(line)]), line);
        EXPECT_EQ(index.lineContaining(starts[size_t(line)] - 1), line - 1);
    }
}

TEST(TextFile, FindAcrossChunkBorderBothWays)
{
    TempTree tree;
    QByteArray data(TextFile::chunkSize + 100, '.');
    // Three bytes of the word lie before the chunk border and three after it, so neither chunk
    // holds the whole match.
    const int64_t at = TextFile::chunkSize - 3;
    data.replace(qsizetype(at), 6, "NEEDLE");
    auto file = TextFile::open(tree.file("f", data)).valueOr(nullptr);
    const TextFile::ByteRange match { at, at + 6 };
    EXPECT_EQ(file->find(QStringLiteral("NEEDLE"), 0, false, true), match);
    EXPECT_EQ(file->find(QStringLiteral("needle"), 0, false, false), match);
    EXPECT_FALSE(file->find(QStringLiteral("needle"), 0, false, true));
    EXPECT_EQ(file->find(QStringLiteral("NEEDLE"), file->size(), true, true), match);
    EXPECT_FALSE(file->find(QStringLiteral("NEEDLE"), at + 1, false, true)); // forward from inside the match
    EXPECT_EQ(file->find(QStringLiteral("NEEDLE"), at + 1, true, true), match); // backward from just after its start
    // A backward search returns matches that begin before the given position, so one that begins
    // right at it is left out. Repeating the search from the last match thus moves on instead of
    // finding the same place again.
    EXPECT_FALSE(file->find(QStringLiteral("NEEDLE"), at, true, true));
    // A needle longer than a chunk ends at once when it isn't there.
    EXPECT_FALSE(file->find(QString(int(TextFile::chunkSize) + 1, u'.'), 0, false, true));
    // The greedy expression runs past the inner E characters to the last one, so it gives the same
    // six bytes.
    EXPECT_EQ(file->findRegularExpression(QStringLiteral("N[A-Z]+E"), 0, true).valueOr({}), match);
}

TEST(TextFile, FindsATextLongerThanAChunk)
{
    TempTree tree;
    QByteArray data(TextFile::chunkSize * 2 + 1000, '.');
    // The match is 10 bytes longer than a chunk and starts at 700, so it can't fit into one chunk
    // wherever the chunk begins.
    const int64_t at = 700, length = TextFile::chunkSize + 10;
    data[qsizetype(at)] = 'X';
    data[qsizetype(at + length - 1)] = 'Y';
    auto file = TextFile::open(tree.file("f", data)).valueOr(nullptr);
    // Only the two ends differ from the dots that fill the file, so a comparison that skipped
    // either end would report a wrong place.
    const QString needle = u'X' + QString(qsizetype(length - 2), u'.') + u'Y';
    const TextFile::ByteRange match { at, at + length };
    EXPECT_EQ(file->find(needle, 0, false, true), match);
    EXPECT_EQ(file->find(needle.toLower(), 0, false, false), match);
    EXPECT_EQ(file->find(needle, file->size(), true, true), match);
    EXPECT_EQ(file->find(needle, at + 1, true, true), match);
    EXPECT_FALSE(file->find(needle, at + 1, false, true));
    EXPECT_FALSE(file->find(needle, at, true, true));
}

TEST(TextFile, BackwardFindWithoutCaseWalksAChunkOfMatchesOnce)
{
    // Every byte of a whole chunk is a match and the upper-case form is rare: searching for it again at each
    // match made this take minutes instead of milliseconds.
    TempTree tree;
    QByteArray data(qsizetype(TextFile::chunkSize), 'e');
    data[10] = 'E';
    auto file = TextFile::open(tree.file("e", data)).valueOr(nullptr);
    const TextFile::ByteRange last { data.size() - 1, data.size() };
    EXPECT_EQ(file->find(QStringLiteral("e"), file->size(), true, false), last);
    // The search begins just after the upper-case letter, so the nearest match before it is that
    // letter and not the e at 9.
    EXPECT_EQ(file->find(QStringLiteral("E"), 11, true, false), (TextFile::ByteRange { 10, 11 }));
}

TEST(TextFile, NormalisationAndAsciiOnlyCaseFolding)
{
    TempTree tree;
    auto file = TextFile::open(tree.file("f", QStringLiteral("x caf\u00e9 CAF\u00c9 MiXeD").toUtf8())).valueOr(nullptr);
    // In UTF-8 bytes the lower-case word begins at 2, its é takes 5 and 6, and the upper-case word
    // begins at 8.
    EXPECT_TRUE(file->find(QStringLiteral("cafe\u0301"), 0, false, true)); // decomposed typed, composed in file
    EXPECT_EQ(file->find(QStringLiteral("\u00e9"), 4, false, false)->begin, 5); // é does not find É
    // From 8 on just the upper-case word is left. C, A and F match without case, but É does not
    // match é, so the search fails.
    EXPECT_FALSE(file->find(QStringLiteral("caf\u00e9"), 8, false, false));
    EXPECT_TRUE(file->find(QStringLiteral("mixed"), 0, false, false));
}

TEST(TextFile, TruncationAndReplacementAreNoticed)
{
    TempTree tree;
    const QString path = tree.file("log", QByteArray(1000, 'a'));
    auto file = TextFile::open(path).valueOr(nullptr);
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 10), 0);
    // The argument is the size the caller last knew: 10 bytes are left of 1000.
    EXPECT_EQ(file->change(1000), TextFile::Change::Shrunk);
    EXPECT_EQ(file->read(0, 1000).size(), 10); // never read past the new end
    EXPECT_EQ(file->read(2, INT64_MAX), QByteArray(8, 'a')); // an open range to the end allocates only that
    EXPECT_TRUE(file->isStillAtItsPath());
    QFile::remove(path);
    EXPECT_FALSE(file->isStillAtItsPath());
    // The known size is still right, so this answer comes from the path and not from the length.
    // The open descriptor keeps the removed file readable, as the next check shows.
    EXPECT_EQ(file->change(10), TextFile::Change::Gone);
    EXPECT_EQ(file->read(0, 4), QByteArray("aaaa"));
    // The old file is still open and keeps its inode, so the new file at this path can't be given
    // the same one.
    tree.file("log", "new");
    EXPECT_EQ(file->change(10), TextFile::Change::Replaced);
}

TEST(TextLine, DecodingAndOffsets)
{
    EXPECT_EQ(TextLine::string("abc\r\n"), QStringLiteral("abc"));
    EXPECT_EQ(TextLine::string("\n"), QString());
    // Two line-ending bytes are cut, as many as in "\r\n", so one of the three feeds stays.
    EXPECT_EQ(TextLine::string("a\n\n\n"), QStringLiteral("a\n"));
    // The literal is split because \x82a would otherwise be read as one longer hex escape. The cut
    // sequence of two bytes becomes one replacement character, and the a after it survives.
    EXPECT_EQ(TextLine::string("\xE2\x82"
                               "a"),
              QStringLiteral("\uFFFDa"));
    EXPECT_EQ(TextLine::string("\xff\xfe"), QStringLiteral("\uFFFD\uFFFD"));
    // The é takes two bytes but one UTF-16 unit, so byte 2 and unit 1 are the same place.
    const QByteArray line = "\xC3\xA9x";
    EXPECT_EQ(TextLine::utf16Offset(2, line), 1);
    EXPECT_EQ(TextLine::utf16Offset(1, line), 1); // the cut sequence is one replacement character
    EXPECT_EQ(TextLine::byteOffset(1, QString::fromUtf8(line)), 2);
    // The emoji takes two units and four bytes, and with the b the text has five bytes.
    const QString emoji = QStringLiteral("\U0001F600b");
    EXPECT_EQ(TextLine::byteOffset(1, emoji), 5); // inside the pair: the whole length
    EXPECT_EQ(TextLine::byteOffset(2, emoji), 4);
}

TEST(TextFile, IndexFollowsAGrowingFileAndStopsWhenCancelled)
{
    TempTree tree;
    const QString path = tree.file("log", "a\nb\n");
    auto file = TextFile::open(path).valueOr(nullptr);
    TextLineIndex index;
    int64_t end = file->indexLines(0, file->size(), index);
    EXPECT_EQ(end, 4);
    QFile append(path);
    ASSERT_TRUE(append.open(QIODevice::Append));
    append.write("c\nd");
    append.close();
    // Scanning goes on from the returned position. Starting again at 0 would add the first lines
    // to the index twice.
    end = file->indexLines(end, file->size(), index);
    EXPECT_EQ(end, 7);
    EXPECT_EQ(index.count(), 4); // lines start at 0, 2, 4 and 6
    EXPECT_EQ(index.start(3), 6);
    EXPECT_EQ(index.lineContaining(5), 2);
    TextLineIndex cancelled;
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(file->indexLines(0, file->size(), cancelled, stopped.get_token()), 0);
    EXPECT_EQ(cancelled.count(), 1);
}

TEST(TextFile, RegularExpressionThatDoesNotCompileGivesPcresMessage)
{
    TempTree tree;
    auto file = TextFile::open(tree.file("f", "abc")).valueOr(nullptr);
    ASSERT_TRUE(file);
    const auto bad = file->findRegularExpression(QStringLiteral("a("), 0, true);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().code(), EINVAL);
    EXPECT_EQ(bad.error().text(), QStringLiteral("missing closing parenthesis"));
    // An expression that compiles but matches nothing is a success holding an empty range, which
    // callers must tell apart from an error.
    const auto none = file->findRegularExpression(QStringLiteral("x+"), 0, true);
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
}

TEST(TextFile, IndexScanStaysWithinItsPerLineBudget)
{
    // Line feeds only: the worst case for the index (one delta byte a line). While the scan runs, what it holds
    // for the index (the finished part and the segments read ahead) stays within the finished index's budget of
    // about 2.1 bytes a line; a scan that gathered 64-bit offsets first, or an index that grew by copying, held
    // far more.
    TempTree tree;
    const qsizetype size = 24 * qsizetype(TextFile::scanPiece);
    auto file = TextFile::open(tree.file("feeds", QByteArray(size, '\n'))).valueOr(nullptr);
    ASSERT_TRUE(file);
    TextLineIndex index;
    EXPECT_EQ(file->indexLines(0, size, index), size);
    ASSERT_EQ(index.count(), size + 1);
    for (int64_t line : { int64_t(0), int64_t(1), int64_t(TextFile::scanPiece) + 3, int64_t(size) })
        EXPECT_EQ(index.start(line), line);
    EXPECT_EQ(index.lineContaining(size - 1), size - 1);
    for (int64_t piece = 1; piece < 24; ++piece) { // around every segment's first line (line n starts at n)
        for (int64_t line = piece * TextFile::scanPiece - 1; line <= piece * TextFile::scanPiece + 1; ++line) {
            EXPECT_EQ(index.start(line), line);
            EXPECT_EQ(index.lineContaining(line), line);
        }
    }
    // Line number size starts at offset size and now ends at size + 9, so the added line gets
    // number size + 1.
    index.append(size + 10); // a growing log: single lines after the scanned segments
    EXPECT_EQ(index.start(size + 1), size + 10);
    EXPECT_EQ(index.lineContaining(size + 9), size);
    EXPECT_EQ(index.lineContaining(size + 10), size + 1);
    const double lines = double(index.count());
    EXPECT_LT(double(index.memoryBytes()) / lines, 1.2);
    EXPECT_GE(index.peakBytes(), index.memoryBytes());
    EXPECT_LT(double(index.peakBytes()) / lines, 2.1);
}

TEST(TextFile, NamesThatAreNotUtf8OpenTheirOwnFile)
{
    // The second name of each pair is what a lossy conversion could turn the first into; a lone
    // 0xE9 becomes U+FFFD, for example.
    const std::pair<QByteArray, QByteArray> cases[] = {
        { "log\xE9", "log\xEF\xBF\xBD" },
        { "\xFF", "?" },
    };
    for (const auto &[name, lossy] : cases) {
        TempTree tree;
        // The decoy makes a wrong conversion visible: opening through the lossy name would succeed
        // but read the decoy's text.
        tree.file(NativePath::decode(lossy), "decoy");
        const QString path = tree.file(NativePath::decode(name), "own text");
        auto file = TextFile::open(path).valueOr(nullptr);
        ASSERT_TRUE(file) << name.toStdString();
        EXPECT_EQ(file->read(0, 100), QByteArray("own text"));
        EXPECT_TRUE(file->isStillAtItsPath());
        EXPECT_EQ(file->change(8), TextFile::Change::Unchanged);
        ASSERT_EQ(::unlink(NativePath::encode(path).constData()), 0);
        EXPECT_EQ(file->change(8), TextFile::Change::Gone);
    }
}
