/*
 * Covers the model behind a list of checksums: chosen paths are expanded to regular files, each
 * file gets a row, and the rows determine the status line, each row's state and what may be saved
 * or copied. The rows pass through three stages, waiting, then either hashed or failed, and most
 * answers depend on which of these are present. Just the first test needs files on disk; the
 * others fill in rows by hand.
 */
#include "Tools/ChecksumTable.h"

#include "Support/TempTree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using VennadelTest::TempTree;
using Row = ChecksumTable::Row;
using Kind = ChecksumTable::Status::Kind;

// The chosen paths keep their order and a folder is expanded in place, which is why two.txt stays
// ahead of one.txt. Natural order compares numbers by value, putting b2 before b10. The link
// "dir/linked" points back to the root, so following it would list files twice or never end, and
// the fifo holds no content to hash.
TEST(ChecksumTable, AFolderStandsForItsRegularFilesInNaturalOrderHiddenOnesTooLinksNever)
{
    TempTree tree;
    tree.file("one.txt", "1");
    tree.file("dir/b10.txt", "x");
    tree.file("dir/b2.txt", "x");
    tree.file("dir/.hidden", "x");
    tree.file("dir/sub/deep.txt", "x");
    tree.symlink("dir/link.txt", tree.path("one.txt"));
    tree.symlink("dir/linked", tree.root());
    ASSERT_EQ(::mkfifo(tree.path("dir/fifo").toUtf8().constData(), 0600), 0);
    tree.file("two.txt", "2");
    const QStringList files = ChecksumTable::files({ tree.path("two.txt"), tree.path("dir"), tree.path("one.txt") });
    QStringList relative;
    for (const QString &file : files)
        relative.append(ChecksumTable::relativePath(tree.root(), file));
    EXPECT_EQ(relative, QStringList({ "two.txt", "dir/.hidden", "dir/b2.txt", "dir/b10.txt", "dir/sub/deep.txt",
                                      "one.txt" }));
    // A file outside the base folder keeps its absolute path instead of gaining "..".
    EXPECT_EQ(ChecksumTable::relativePath(tree.path("dir"), tree.path("one.txt")), tree.path("one.txt"));
    // A trailing slash on the folder or a "." inside the path makes no difference.
    EXPECT_EQ(ChecksumTable::relativePath(tree.path("dir") + "/", tree.path("dir/./b2.txt")), "b2.txt");
}

TEST(ChecksumTable, TheStatusLineFollowsTheRowsAndTheTypedChecksum)
{
    const QString a(64, u'a');
    const QString b(64, u'b');
    // Builds a hashed row; the third argument is the checksum a verification expects, absent when
    // files are merely being hashed.
    auto done = [](const char *path, const QString &checksum, std::optional<QString> expected = {}) {
        Row row;
        row.path = QString::fromUtf8(path);
        row.checksum = checksum;
        row.expected = std::move(expected);
        return row;
    };
    // A row with neither a checksum nor the failed mark is one still to be computed.
    Row waiting;
    Row failed;
    failed.failed = true;
    // Upper case and a blank at position 10, as a pasted checksum might have; it must still equal
    // `a`.
    const QString typedA = a.toUpper().insert(10, u' ');
    // An unfinished row outranks a typed checksum, so both give Computing until the last row is
    // done. Then a typed checksum names the files that have it, here x and z. When verifying, one
    // match among three rows gives 1, 3 and 2, the last number counting the row that differs
    // together with the failed one. AllMatch needs every row to match.
    const struct
    {
        QList<Row> rows;
        bool verifying;
        std::optional<QString> typed;
        ChecksumTable::Status status;
    } cases[] = {
        { { done("x", a), waiting }, false, std::nullopt, { Kind::Computing, 2, 2 } },
        { { done("x", a), waiting }, false, typedA, { Kind::Computing, 2, 2 } },
        { { done("x", a), done("y", b) }, false, std::nullopt, { Kind::Files, 2 } },
        { {}, false, std::nullopt, { Kind::Files, 0 } },
        { { done("x", a), done("y", b), done("z", a) }, false, typedA, { Kind::ChecksumOf, 0, 0, 0, { "x", "z" } } },
        { { done("x", a) }, false, QString(64, u'c'), { Kind::NoFileHasIt } },
        { { done("x", a, a), done("y", b, a), failed }, true, std::nullopt, { Kind::Matching, 1, 3, 2 } },
        { { done("x", a, a), done("y", b, b) }, true, std::nullopt, { Kind::AllMatch, 2 } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChecksumTable::status(c.rows, c.verifying, c.typed), c.status) << int(c.status.kind);
    // Failure is decided before any comparison. With nothing typed and nothing expected there is
    // nothing to compare, so a hashed row is simply Done.
    EXPECT_EQ(ChecksumTable::state(failed, std::nullopt), ChecksumTable::State::Unreadable);
    EXPECT_EQ(ChecksumTable::state(done("x", a), typedA), ChecksumTable::State::Matches);
    EXPECT_EQ(ChecksumTable::state(done("x", b), typedA), ChecksumTable::State::Differs);
    EXPECT_EQ(ChecksumTable::state(done("x", b), std::nullopt), ChecksumTable::State::Done);
    // One failed row is enough to prevent saving, while an empty list has none and passes.
    EXPECT_FALSE(ChecksumTable::canSave({ done("x", a), failed }));
    EXPECT_TRUE(ChecksumTable::canSave({}));
    EXPECT_FALSE(ChecksumTable::canCopy({ failed }));
}

// An empty selection stands for all rows, and the failed row is left out of the lines. A single
// line is copied as the bare checksum without a line feed, but two or more become a checksum
// file's text.
TEST(ChecksumTable, CopyGivesOneBareChecksumOrLinesOfAChecksumFile)
{
    QList<Row> rows(3);
    rows[0].path = "a";
    rows[0].checksum = "11";
    rows[1].path = "b";
    rows[1].failed = true;
    rows[2].path = "c d";
    rows[2].checksum = "33";
    EXPECT_EQ(ChecksumTable::copyText(ChecksumTable::lines(rows, {})), "11  a\n33  c d\n");
    EXPECT_EQ(ChecksumTable::copyText(ChecksumTable::lines(rows, { 2 })), "33");
    EXPECT_TRUE(ChecksumTable::lines(rows, { 1 }).isEmpty());
    // Several rows share a general name, while a single one lends its own; of "sub/notes.txt" the
    // last part alone is used.
    EXPECT_EQ(ChecksumTable::proposedName(rows, Checksum::Algorithm::Sha256), "checksums.sha256");
    EXPECT_EQ(ChecksumTable::proposedName({ rows[0] }, Checksum::Algorithm::Md5), "a.md5");
    Row notes;
    notes.path = "sub/notes.txt";
    EXPECT_EQ(ChecksumTable::proposedName({ notes }, Checksum::Algorithm::Md5), "notes.txt.md5");
}
