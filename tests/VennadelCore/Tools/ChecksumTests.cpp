#include "Tools/Checksum.h"

#include "Support/TempTree.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>

using VennadelTest::TempTree;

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
        EXPECT_EQ(Checksum::compute(path, algorithm, {}, [&](int64_t) { ++calls; }), QString::fromLatin1(digest));
        EXPECT_EQ(calls, 0);
    }
}

TEST(Checksum, OneMebibyteGivesOneProgressCallAndCancelStopsBeforeReading)
{
    TempTree tree;
    const QString path = tree.file("one", QByteArray(1048576, 'x'));
    QList<int64_t> progress;
    EXPECT_TRUE(Checksum::compute(path, Checksum::Algorithm::Sha256, {}, [&](int64_t n) { progress.append(n); }));
    EXPECT_EQ(progress, QList<int64_t> { 1048576 });
    progress.clear();
    EXPECT_FALSE(Checksum::compute(
        path, Checksum::Algorithm::Sha256, [] { return true; }, [&](int64_t n) { progress.append(n); }));
    EXPECT_TRUE(progress.isEmpty());
}

TEST(Checksum, FifoIsNeverOpenedForReading)
{
    TempTree tree;
    const QString fifo = tree.path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(Checksum::compute(fifo, Checksum::Algorithm::Md5)); // returns at once instead of blocking
}

TEST(Checksum, AlgorithmGuessAndMatching)
{
    EXPECT_EQ(Checksum::algorithmOfChecksum(QString(32, u'a') + u' ' + QString(32, u'b')), Checksum::Algorithm::Sha256);
    EXPECT_FALSE(Checksum::algorithmOfChecksum(QString(40, u'a') + u'g'));
    EXPECT_FALSE(Checksum::algorithmOfChecksum(QString(33, u'a')));
    EXPECT_FALSE(Checksum::algorithmOfChecksum(QString()));
    EXPECT_TRUE(Checksum::matches(QStringLiteral("AB CD EF"), QStringLiteral("abcdef")));
    EXPECT_FALSE(Checksum::matches(QStringLiteral("   "), QString()));
}

TEST(Checksum, ChecksumFileNames)
{
    EXPECT_EQ(Checksum::algorithmOfChecksumFile(QStringLiteral("/x/sha256sums")), Checksum::Algorithm::Sha256);
    EXPECT_EQ(Checksum::algorithmOfChecksumFile(QStringLiteral("files.Sha512")), Checksum::Algorithm::Sha512);
    EXPECT_EQ(Checksum::algorithmOfChecksumFile(QStringLiteral("MD5SUMS")), Checksum::Algorithm::Md5);
    EXPECT_EQ(Checksum::algorithmOfChecksumFile(QStringLiteral("a.SHA1")), Checksum::Algorithm::Sha1);
    EXPECT_FALSE(Checksum::algorithmOfChecksumFile(QStringLiteral("x.txt")));
}

TEST(Checksum, ParseTable)
{
    const QString d = QStringLiteral("0123456789abcdef");
    struct Case
    {
        QString text;
        QList<Checksum::Line> expected;
    };
    const Case cases[] = {
        { d + QStringLiteral(" *file.bin"), { { d, QStringLiteral("file.bin") } } },
        { d.toUpper() + QStringLiteral("\tname"), { { d, QStringLiteral("name") } } },
        { QStringLiteral("SHA256 (a (1).txt) = ") + d.toUpper(), { { d, QStringLiteral("a (1).txt") } } },
        { QStringLiteral("# comment\n\n  #x\noneword\n") + d + QStringLiteral("  a\r\n") + d
              + QStringLiteral("  b\r\n"),
          { { d, QStringLiteral("a") }, { d, QStringLiteral("b") } } },
        { QStringLiteral("MD5 (x) = "), { { QString(), QStringLiteral("x") } } },
        { QStringLiteral("MD5 () = ") + d, { { d, QString() } } },
        { QStringLiteral("xyz  name"), {} },
        { u'\\' + d + QStringLiteral("  a\\nb\\\\c"), { { d, QStringLiteral("a\nb\\c") } } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Checksum::parse(c.text), c.expected) << c.text.toStdString();
}

TEST(Checksum, FormatRoundTripsAndEscapesNewlines)
{
    const QList<Checksum::Line> lines { { QStringLiteral("ab"), QStringLiteral("x y") },
                                        { QStringLiteral("cd"), QStringLiteral("dir/z") } };
    EXPECT_EQ(Checksum::format(lines), QStringLiteral("ab  x y\ncd  dir/z\n"));
    EXPECT_EQ(Checksum::parse(Checksum::format(lines)), lines);
    const QList<Checksum::Line> tricky { { QStringLiteral("ab"), QStringLiteral("evil\ncd  /etc/passwd") } };
    EXPECT_EQ(Checksum::format(tricky).count(u'\n'), 1);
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
        lines.append({ *Checksum::compute(tree.file(name, name.toUtf8()), Checksum::Algorithm::Sha256), name });
    const QString written = u'\\' + lines[0].checksum + QStringLiteral("  a\\rb\n\\") + lines[1].checksum
        + QStringLiteral("  c\\nd\n\\") + lines[2].checksum + QStringLiteral("  e\\\\f\n\\") + lines[3].checksum
        + QStringLiteral("  end\\r\n");
    EXPECT_EQ(Checksum::format(lines), written);
    EXPECT_EQ(Checksum::parse(Checksum::format(lines)), lines);

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sha256sum"));
    if (tool.isEmpty())
        GTEST_SKIP() << "sha256sum is not installed";
    auto run = [&](const QStringList &arguments, int *exitCode = nullptr) {
        QProcess process;
        process.setWorkingDirectory(tree.root());
        process.start(tool, arguments);
        process.waitForFinished(30000);
        if (exitCode)
            *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QString theirs = run(names);
    EXPECT_EQ(Checksum::format(lines), theirs);
    EXPECT_EQ(Checksum::parse(run(QStringList { QStringLiteral("--tag") } + names)), lines);
    tree.file(QStringLiteral("SHA256SUMS"), Checksum::format(lines).toUtf8());
    int exitCode = -1;
    run({ QStringLiteral("-c"), QStringLiteral("--strict"), QStringLiteral("SHA256SUMS") }, &exitCode);
    EXPECT_EQ(exitCode, 0);
}

TEST(Checksum, VerifyStaysInsideTheFolder)
{
    TempTree tree;
    tree.file("outside.txt", "secret");
    const QString folder = tree.folder("sums");
    tree.file("sums/ok.txt", "hello");
    tree.symlink("sums/link.txt", tree.path("outside.txt"));
    tree.symlink("sums/dirlink", tree.root());
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree.path("sums/pipe")).constData(), 0600), 0);
    const QString hello = *Checksum::compute(tree.path("sums/ok.txt"), Checksum::Algorithm::Sha256);
    const QString secret = *Checksum::compute(tree.path("outside.txt"), Checksum::Algorithm::Sha256);
    using V = Checksum::Verdict;
    const std::pair<QString, V> cases[] = {
        { QStringLiteral("ok.txt"), V::Matches },         { QStringLiteral("./ok.txt"), V::Matches },
        { QStringLiteral("../outside.txt"), V::Refused }, { tree.path("outside.txt"), V::Refused },
        { QStringLiteral("link.txt"), V::Refused },       { QStringLiteral("dirlink/outside.txt"), V::Refused },
        { QStringLiteral("pipe"), V::Refused },           { QStringLiteral("missing.txt"), V::Missing },
    };
    for (const auto &[path, verdict] : cases) {
        const QString expected = path.contains(QLatin1String("ok")) ? hello : secret;
        EXPECT_EQ(Checksum::verify(folder, { expected, path }, Checksum::Algorithm::Sha256), verdict)
            << path.toStdString();
    }
    EXPECT_EQ(Checksum::verify(folder, { secret, QStringLiteral("ok.txt") }, Checksum::Algorithm::Sha256), V::Differs);
}

TEST(Checksum, ComputeAllHashesEveryFile)
{
    TempTree tree;
    QStringList paths;
    for (int i = 0; i < 20; ++i)
        paths.append(tree.file(QStringLiteral("f%1").arg(i), QByteArray(1000 + i, char('a' + i % 26))));
    std::vector<std::optional<QString>> results(paths.size());
    std::mutex lock;
    Checksum::computeAll(paths, Checksum::Algorithm::Md5, 4, {}, [&](int index, const std::optional<QString> &d) {
        std::lock_guard guard(lock);
        results[size_t(index)] = d;
    });
    for (int i = 0; i < paths.size(); ++i)
        EXPECT_EQ(results[size_t(i)], Checksum::compute(paths[i], Checksum::Algorithm::Md5));
}
