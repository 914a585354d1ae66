/*
 * Covers hashing files, reading and writing checksum files, and verifying their lines against a
 * folder. Hashing reads in chunks of one mebibyte, reports progress after each one, and can be
 * stopped between them. Text goes through format() and parse(), which must undo each other for any
 * name used here, and verify() then ties a parsed line to a file. Where sha256sum is installed,
 * its output and its verdict are used as an independent reference.
 */
#include "Tools/Checksum.h"

#include "Base/NativePath.h"
#include "Support/TempTree.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stop_token>

#include <sys/stat.h>
#include <unistd.h>

using VennadelTest::TempTree;

// These are the well-known digests of empty input, so an empty file is a success and not an error.
// No chunk is read, so the progress callback isn't called even once.
TEST(Checksum, EmptyFileDigestsAndNoProgress)
{
    TempTree tree;
    const QString path = tree.file("empty");
    const std::pair<Checksum::Algorithm, const char *> cases[] = {
        { Checksum::Algorithm::Md5, "d41d8cd98f00b204e9800998ecf8427e" },
        { Checksum::Algorithm::Sha1, "da39a3ee5e6b4b0d3255bfef95601890afd80709" },
        { Checksum::Algorithm::Sha256, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855" },
        { Checksum::Algorithm::Sha512,
          "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff"
          "8318d2877eec2f63b931bd47417a81a538327af927da3e" },
    };
    for (const auto &[algorithm, digest] : cases) {
        int calls = 0;
        EXPECT_EQ(Checksum::compute(path, algorithm, {}, [&](int64_t) { ++calls; }).valueOr({}),
                  QString::fromLatin1(digest));
        EXPECT_EQ(calls, 0);
    }
}

// A file of exactly one chunk must not cause a second call for the empty read at its end. With the
// stop requested beforehand not even the first chunk is reported, and the error says cancelled
// rather than failed.
TEST(Checksum, OneMebibyteGivesOneProgressCallAndCancelStopsBeforeReading)
{
    TempTree tree;
    const QString path = tree.file("one", QByteArray(1048576, 'x'));
    QList<int64_t> progress;
    EXPECT_TRUE(Checksum::compute(path, Checksum::Algorithm::Sha256, {}, [&](int64_t n) { progress.append(n); }));
    EXPECT_EQ(progress, QList<int64_t> { 1048576 });
    progress.clear();
    std::stop_source stopped;
    stopped.request_stop();
    const auto cancelled = Checksum::compute(path, Checksum::Algorithm::Sha256, stopped.get_token(),
                                             [&](int64_t n) { progress.append(n); });
    ASSERT_FALSE(cancelled);
    EXPECT_TRUE(cancelled.error().isCancelled());
    EXPECT_TRUE(progress.isEmpty());
}

TEST(Checksum, StopDuringTheReadEndsItAfterThatChunk)
{
    TempTree tree;
    const QString path = tree.file("four", QByteArray(4 * 1048576, 'x'));
    std::stop_source stop;
    QList<int64_t> progress;
    // The stop is requested from inside the progress callback, after the first of four chunks. A
    // single recorded call shows that no further chunk was hashed.
    const auto digest = Checksum::compute(path, Checksum::Algorithm::Sha256, stop.get_token(), [&](int64_t n) {
        progress.append(n);
        stop.request_stop();
    });
    ASSERT_FALSE(digest);
    EXPECT_TRUE(digest.error().isCancelled());
    EXPECT_EQ(progress, QList<int64_t> { 1048576 });
}

// Hashing such a file would give a digest of no state the file ever had, so the size is compared
// and Error::Changed returned.
TEST(Checksum, AFileThatChangesSizeWhileHashedGivesAnError)
{
    TempTree tree;
    const QString path = tree.file("log", QByteArray(3 * 1048576, 'x'));
    // The file shrinks to ten bytes past the first chunk, so the next read still returns some data
    // instead of hitting the end at once.
    const std::pair<const char *, qint64> cases[] = { { "grows", 5 * 1048576 }, { "shrinks", 1048576 + 10 } };
    for (const auto &[what, newSize] : cases) {
        // The previous row left the file at another size; it has to be three mebibytes again
        // before hashing starts.
        ASSERT_EQ(::truncate(NativePath::encode(path).constData(), 3 * 1048576), 0);
        bool changed = false;
        const auto digest = Checksum::compute(path, Checksum::Algorithm::Md5, {}, [&](int64_t) {
            // The size is changed once, on the first progress call, when one chunk has been read
            // and two are still to come.
            if (!std::exchange(changed, true)) {
                ASSERT_EQ(::truncate(NativePath::encode(path).constData(), off_t(newSize)), 0);
            }
        });
        ASSERT_FALSE(digest) << what;
        EXPECT_EQ(digest.error().code(), Error::Changed) << what;
        EXPECT_EQ(digest.error().text(), QStringLiteral("“log” changed while it was read.")) << what;
    }
}

// Opening a fifo for reading normally blocks until a writer appears, so a compute() that opened it
// plainly would hang the whole run.
TEST(Checksum, FifoIsNeverOpenedForReading)
{
    TempTree tree;
    const QString fifo = tree.path("pipe");
    ASSERT_EQ(::mkfifo(NativePath::encode(fifo).constData(), 0600), 0);
    EXPECT_FALSE(Checksum::compute(fifo, Checksum::Algorithm::Md5)); // returns at once instead of blocking
}

// The algorithm follows from the number of hex digits once blanks are removed: 32 + 32 is 64,
// hence SHA-256. The "g" spoils an otherwise valid SHA-1 length, and 33 digits fit no algorithm.
TEST(Checksum, AlgorithmGuessAndMatching)
{
    EXPECT_EQ(Checksum::algorithmOfChecksum(QString(32, u'a') + u' ' + QString(32, u'b')), Checksum::Algorithm::Sha256);
    EXPECT_FALSE(Checksum::algorithmOfChecksum(QString(40, u'a') + u'g'));
    EXPECT_FALSE(Checksum::algorithmOfChecksum(QString(33, u'a')));
    EXPECT_FALSE(Checksum::algorithmOfChecksum(QString()));
    EXPECT_TRUE(Checksum::matches(QStringLiteral("AB CD EF"), QStringLiteral("abcdef")));
    // Both sides are empty once blanks are dropped, but two empty texts must not count as a match,
    // or a missing checksum would verify.
    EXPECT_FALSE(Checksum::matches(QStringLiteral("   "), QString()));
}

// Case is ignored, and the algorithm may appear either as the extension or in a whole name such as
// "MD5SUMS"; the folder part is skipped.
TEST(Checksum, ChecksumFileNames)
{
    EXPECT_EQ(Checksum::algorithmOfChecksumFile(QStringLiteral("/x/sha256sums")), Checksum::Algorithm::Sha256);
    EXPECT_EQ(Checksum::algorithmOfChecksumFile(QStringLiteral("files.Sha512")), Checksum::Algorithm::Sha512);
    EXPECT_EQ(Checksum::algorithmOfChecksumFile(QStringLiteral("MD5SUMS")), Checksum::Algorithm::Md5);
    EXPECT_EQ(Checksum::algorithmOfChecksumFile(QStringLiteral("a.SHA1")), Checksum::Algorithm::Sha1);
    EXPECT_FALSE(Checksum::algorithmOfChecksumFile(QStringLiteral("x.txt")));
}

// A GNU line has a blank and a mode character, blank or "*", between digest and name; further
// blanks belong to the name. The reversed form has one separator and no mode character. The first
// line that fits settles which form applies: after " b" the line "  a" yields the name " a", and "
// *c" yields "*c". Lines that can't be read are skipped without an error.
TEST(Checksum, ParseTable)
{
    const QByteArray d = "0123456789abcdef0123456789abcdef"; // an MD5 digest's length
    const QByteArray s = d + d; // a SHA-256 digest's length
    const QString dt = QString::fromLatin1(d), st = QString::fromLatin1(s);
    // `expected` is empty for text that yields no line at all.
    struct Case
    {
        QByteArray text;
        QList<Checksum::Line> expected;
    };
    // In the BSD form the name runs to the last closing bracket, so "a (1).txt" survives, and the
    // digest's length has to suit the tag. Digests come out in lower case. A carriage return
    // before the line feed is dropped, whereas U+2028, a vertical tab and a form feed stay in the
    // name. A leading backslash turns on escapes, and an unknown one such as "\t" rejects the
    // line.
    const Case cases[] = {
        { d + " *file.bin", { { dt, QStringLiteral("file.bin") } } },
        { d.toUpper() + "\t name", { { dt, QStringLiteral("name") } } },
        { d + "\tname", { { dt, QStringLiteral("name") } } }, // the reversed form, no mode character
        { d + "  a\n" + d + " b\n", { { dt, QStringLiteral("a") } } }, // no reversed line after a GNU one
        { d + " b\n" + d + "  a\n" + d + " *c\n",
          { { dt, QStringLiteral("b") }, { dt, QStringLiteral(" a") }, { dt, QStringLiteral("*c") } } },
        { d + "   lead", { { dt, QStringLiteral(" lead") } } },
        { d + "  trail \t", { { dt, QStringLiteral("trail \t") } } },
        { d + " **star", { { dt, QStringLiteral("*star") } } },
        { d + "  *star", { { dt, QStringLiteral("*star") } } },
        { "  \t" + d + "  indented", { { dt, QStringLiteral("indented") } } },
        { "SHA256 (a (1).txt) = " + s.toUpper(), { { st, QStringLiteral("a (1).txt") } } },
        { "SHA256 ( lead) = " + s, { { st, QStringLiteral(" lead") } } },
        { "SHA256 (x) = " + d, {} }, // an MD5 digest under a SHA-256 tag
        { "x (y) = " + d, {} }, // no algorithm's tag
        { "x (y) = 0123abcd", {} },
        { "# comment\n\n  #x\noneword\n" + d + "  a\r\n" + d + "  b\r\n",
          { { dt, QStringLiteral("a") }, { dt, QStringLiteral("b") } } },
        { d + "  a\u2028b\vc\fd\n", { { dt, QStringLiteral("a\u2028b\vc\fd") } } }, // lines end at line feeds only
        { "MD5 (x) = ", {} },
        { "MD5 () = " + d, { { dt, QString() } } },
        { "xyz  name", {} },
        { "0123abcd  short", {} }, // no algorithm's digest length
        { '\\' + d + "  a\\nb\\\\c\\r", { { dt, QStringLiteral("a\nb\\c\r") } } },
        { '\\' + d + "  a\\tb", {} }, // an escape GNU never writes
        { d + "  caf\xE9", { { dt, NativePath::decode("caf\xE9") } } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Checksum::parse(c.text), c.expected) << c.text.toStdString();
}

TEST(Checksum, FormatRoundTripsAndEscapesNewlines)
{
    const QString ab = QString(16, u'a') + QString(16, u'b'), cd = QString(16, u'c') + QString(16, u'd');
    const QList<Checksum::Line> lines { { ab, QStringLiteral("x y") }, { cd, QStringLiteral("dir/z") } };
    EXPECT_EQ(Checksum::format(lines), (ab + QStringLiteral("  x y\n") + cd + QStringLiteral("  dir/z\n")).toLatin1());
    EXPECT_EQ(Checksum::parse(Checksum::format(lines)), lines);
    // Written raw, this name would break the line in two, and the second half would read as a
    // valid entry for /etc/passwd. Escaping keeps it to one line feed, and parse() restores the
    // name.
    const QList<Checksum::Line> tricky { { ab, QStringLiteral("evil\n") + cd + QStringLiteral("  /etc/passwd") } };
    EXPECT_EQ(Checksum::format(tricky).count('\n'), 1);
    EXPECT_EQ(Checksum::parse(Checksum::format(tricky)), tricky);
}

TEST(Checksum, EscapedNamesAreWhatCoreutilsWritesAndAccepts)
{
    // A carriage return, a line feed and a backslash in a name are written as "\r", "\n" and "\\" after a
    // leading backslash: byte for byte what sha256sum (coreutils 9.1) writes, and what its -c reads back.
    TempTree tree;
    const QStringList names { QStringLiteral("a\rb"), QStringLiteral("c\nd"), QStringLiteral("e\\f"),
                              QStringLiteral("end\r") };
    QList<Checksum::Line> lines;
    for (const QString &name : names)
        lines.append({ Checksum::compute(tree.file(name, name.toUtf8()), Checksum::Algorithm::Sha256).valueOr({}), name });
    const QByteArray written = ('\\' + lines[0].checksum + QStringLiteral("  a\\rb\n\\") + lines[1].checksum
                                + QStringLiteral("  c\\nd\n\\") + lines[2].checksum + QStringLiteral("  e\\\\f\n\\")
                                + lines[3].checksum + QStringLiteral("  end\\r\n"))
                                   .toUtf8();
    EXPECT_EQ(Checksum::format(lines), written);
    EXPECT_EQ(Checksum::parse(Checksum::format(lines)), lines);

    // The comparison with the literal bytes above runs everywhere; what follows needs the tool and
    // is skipped without it.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sha256sum"));
    if (tool.isEmpty())
        GTEST_SKIP() << "sha256sum is not installed";
    auto run = [&](const QStringList &arguments, int *exitCode = nullptr) {
        QProcess process;
        process.setWorkingDirectory(tree.root());
        process.start(tool, arguments);
        process.waitForFinished(30000);
        // A crash or a timeout has no meaningful exit code, so -1 stands in for it and can't be
        // mistaken for success.
        if (exitCode)
            *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return process.readAllStandardOutput();
    };
    // The tool prints its lines in the order of its arguments, so the output can be compared byte
    // for byte.
    const QByteArray theirs = run(names);
    EXPECT_EQ(Checksum::format(lines), theirs);
    // With --tag the tool writes the BSD form, which has to parse to the same lines.
    EXPECT_EQ(Checksum::parse(run(QStringList { QStringLiteral("--tag") } + names)), lines);
    tree.file(QStringLiteral("SHA256SUMS"), Checksum::format(lines));
    int exitCode = -1;
    // --strict makes a badly formed line fail the exit code; without it such a line would just
    // cause a warning.
    run({ QStringLiteral("-c"), QStringLiteral("--strict"), QStringLiteral("SHA256SUMS") }, &exitCode);
    EXPECT_EQ(exitCode, 0);
}

// A checksum file may name any path, so lines that lead out of its folder are refused instead of
// hashed, be it through "..", an absolute path, a link, or a link in the middle of the path. A
// file that doesn't exist is Missing, which is kept apart from Refused.
TEST(Checksum, VerifyStaysInsideTheFolder)
{
    TempTree tree;
    tree.file("outside.txt", "secret");
    const QString folder = tree.folder("sums");
    tree.file("sums/ok.txt", "hello");
    tree.symlink("sums/link.txt", tree.path("outside.txt"));
    tree.symlink("sums/dirlink", tree.root());
    ASSERT_EQ(::mkfifo(NativePath::encode(tree.path("sums/pipe")).constData(), 0600), 0);
    const QString hello = Checksum::compute(tree.path("sums/ok.txt"), Checksum::Algorithm::Sha256).valueOr({});
    const QString secret = Checksum::compute(tree.path("outside.txt"), Checksum::Algorithm::Sha256).valueOr({});
    using V = Checksum::Verdict;
    const std::pair<QString, V> cases[] = {
        { QStringLiteral("ok.txt"), V::Matches },         { QStringLiteral("./ok.txt"), V::Matches },
        { QStringLiteral("../outside.txt"), V::Refused }, { tree.path("outside.txt"), V::Refused },
        { QStringLiteral("link.txt"), V::Refused },       { QStringLiteral("dirlink/outside.txt"), V::Refused },
        { QStringLiteral("pipe"), V::Refused },           { QStringLiteral("missing.txt"), V::Missing },
    };
    for (const auto &[path, verdict] : cases) {
        // The refused paths are given the outside file's true digest. If one were followed after
        // all, the verdict would be Matches, not a Differs that might pass for caution.
        const QString expected = path.contains(QLatin1String("ok")) ? hello : secret;
        EXPECT_EQ(Checksum::verify(folder, { expected, path }, Checksum::Algorithm::Sha256), verdict)
            << path.toStdString();
    }
    EXPECT_EQ(Checksum::verify(folder, { secret, QStringLiteral("ok.txt") }, Checksum::Algorithm::Sha256), V::Differs);
}

// The callback may run on several threads at once and in any order, so the index says which file a
// digest belongs to and the mutex guards the vector. Reading the results without the lock
// afterwards relies on computeAll() returning once all callbacks are done.
TEST(Checksum, ComputeAllHashesEveryFile)
{
    TempTree tree;
    QStringList paths;
    for (int i = 0; i < 20; ++i)
        paths.append(tree.file(QStringLiteral("f%1").arg(i), QByteArray(1000 + i, char('a' + i % 26))));
    std::vector<QString> results(paths.size());
    std::mutex lock;
    Checksum::computeAll(paths, Checksum::Algorithm::Md5, {}, [&](int index, const Result<QString> &d) {
        std::lock_guard guard(lock);
        // A failure is stored as "failed" but becomes an empty string in the comparison below, so
        // two failures can't pass for equal digests.
        results[size_t(index)] = d.valueOr(QStringLiteral("failed"));
    });
    for (int i = 0; i < paths.size(); ++i)
        EXPECT_EQ(results[size_t(i)], Checksum::compute(paths[i], Checksum::Algorithm::Md5).valueOr({}));
}

// Even when stopped from the start, each path gets its callback, so a caller waiting for one
// answer per file isn't left short.
TEST(Checksum, ComputeAllStoppedOpensNoFile)
{
    TempTree tree;
    QStringList paths;
    for (int i = 0; i < 50; ++i)
        paths.append(tree.file(QStringLiteral("f%1").arg(i), "x"));
    std::stop_source stop;
    stop.request_stop();
    std::mutex lock;
    std::vector<int> reported(paths.size(), 0);
    Checksum::computeAll(paths, Checksum::Algorithm::Md5, stop.get_token(), [&](int index, const Result<QString> &d) {
        std::lock_guard guard(lock);
        // Adds 1 for a cancelled file and 100 for any other outcome. A final 1 therefore means
        // exactly one report of the right kind: 0 would be none and 2 a repeated one.
        reported[size_t(index)] += !d && d.error().isCancelled() ? 1 : 100;
    });
    EXPECT_EQ(reported, std::vector<int>(paths.size(), 1));
}

TEST(Checksum, NamesReadAndWrittenAsSha256sumDoes)
{
    // Every row is a name that a looser reader gets wrong: blanks that belong to the name, a leading "*", text
    // that looks like the BSD form, bytes that are not UTF-8, and the escaped characters.
    const QByteArray names[] = {
        " lead", "trail ", "  both  ", "*star", "tab\tx", "#hash", "x (y) = z", "SHA256 (q) = 00", "caf\xE9",
        "\xFF\xFE", "a\rb", "c\nd", "e\\f", "end\r", "plain",
    };
    TempTree tree;
    const QString folder = tree.folder("files");
    QList<Checksum::Line> ours;
    for (const QByteArray &name : names) {
        // The name is part of the content, so no two files share a digest and a line can match no
        // file but its own.
        const QString path = tree.file(QStringLiteral("files/") + NativePath::decode(name), "data " + name);
        ours.append({ Checksum::compute(path, Checksum::Algorithm::Sha256).valueOr({}), NativePath::decode(name) });
        // A failed computation would leave an empty checksum; the length check ends the test here,
        // before it could blur the comparisons below.
        ASSERT_EQ(ours.last().checksum.size(), 64) << name.toStdString();
    }
    // Our own file reads back, and every line reaches exactly its file.
    const QList<Checksum::Line> readBack = Checksum::parse(Checksum::format(ours));
    EXPECT_EQ(readBack, ours);
    // Going through verify() shows that a parsed name still leads to the file on disk, even for
    // bytes that aren't UTF-8.
    for (const Checksum::Line &line : readBack)
        EXPECT_EQ(Checksum::verify(folder, line, Checksum::Algorithm::Sha256), Checksum::Verdict::Matches)
            << NativePath::encode(line.path).toStdString();

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sha256sum"));
    if (tool.isEmpty())
        GTEST_SKIP() << "sha256sum is not installed";
    // The names reach the tool through the shell's glob, so their bytes pass unchanged.
    auto run = [&](const char *script, int *exitCode = nullptr) {
        QProcess process;
        process.setWorkingDirectory(folder);
        process.start(QStringLiteral("/bin/sh"), { QStringLiteral("-c"), QString::fromLatin1(script) });
        process.waitForFinished(30000);
        if (exitCode)
            *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return process.readAllStandardOutput();
    };
    // Orders by the encoded bytes rather than by QString, whose UTF-16 order can differ for names
    // outside ASCII.
    auto sorted = [](QList<Checksum::Line> lines) {
        std::sort(lines.begin(), lines.end(), [](const Checksum::Line &a, const Checksum::Line &b) {
            return NativePath::encode(a.path) < NativePath::encode(b.path);
        });
        return lines;
    };
    const QByteArray theirs = run("LC_ALL=C sha256sum -- *");
    // Compared as raw text, so order and escaping both count; the two checks after it sort both
    // sides and compare just the parsed lines.
    EXPECT_EQ(Checksum::format(sorted(ours)), theirs);
    EXPECT_EQ(sorted(Checksum::parse(theirs)), sorted(ours));
    EXPECT_EQ(sorted(Checksum::parse(run("LC_ALL=C sha256sum --tag -- *"))), sorted(ours));
    // The leading dot keeps this file out of the shell's "*", so it can't turn up among the names
    // being hashed.
    tree.file(QStringLiteral("files/.sums"), Checksum::format(ours));
    int exitCode = -1;
    const QByteArray report = run("sha256sum -c --strict .sums", &exitCode);
    EXPECT_EQ(exitCode, 0) << report.toStdString();
    // One "OK" per name shows that the tool found and matched each file, not merely that it exited
    // without an error.
    EXPECT_EQ(report.count(": OK\n"), qsizetype(std::size(names)));
}

// rawValue() and fromRawValue() undo each other for each algorithm. The raw names are lower case
// and matched exactly, unlike the names of checksum files, where "files.Sha512" is accepted.
TEST(Checksum, AlgorithmNamesReadBack)
{
    for (Checksum::Algorithm algorithm : Checksum::allAlgorithms())
        EXPECT_EQ(Checksum::fromRawValue(Checksum::rawValue(algorithm)), algorithm);
    EXPECT_EQ(Checksum::rawValue(Checksum::Algorithm::Sha512), QStringLiteral("sha512"));
    EXPECT_FALSE(Checksum::fromRawValue(QStringLiteral("SHA256")));
}
