/*
 * Checks the reading of git's status at two levels: GitStatus::parse on a hand-written buffer of
 * records, and Git::status on real repositories in temporary folders. The helper git() runs the
 * real program to prepare those repositories, and the fixture commits a few files before each of
 * its tests. A test then changes files on disk, calls Git::status and looks up the result by paths
 * relative to the repository. Where configured programs must not run, each would leave a marker
 * file, and the test checks that none exists.
 */
#include "Base/NativePath.h"
#include "Files/Git.h"

#include "Support/TempTree.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <unistd.h>

using VennadelTest::TempTree;
using Change = GitStatus::Change;

namespace {

// True only if git ran and ended with 0 within 30 seconds. The "-c" options must stand before the
// subcommand; they let commits work without a user configuration and fix the branch name "main"
// that the tests expect.
bool git(const QString &root, const QStringList &arguments)
{
    QProcess p;
    // Entered by its bytes: the working folder of QProcess would not keep a name that is not UTF-8.
    const QByteArray folder = NativePath::encode(root);
    // This runs in the child process before git is started. The folder is encoded beforehand,
    // leaving only simple system calls to do here. If the folder cannot be entered, the child ends
    // with a code other than 0, so git() returns false instead of working in the wrong folder.
    p.setChildProcessModifier([folder] {
        if (::chdir(folder.constData()) != 0)
            ::_exit(127);
    });
    p.start("git",
            QStringList { "-c", "user.name=Test", "-c", "user.email=t@example.com", "-c", "init.defaultBranch=main" }
                + arguments);
    return p.waitForFinished(30000) && p.exitCode() == 0;
}

} // namespace

TEST(GitStatus, ParsesPorcelainRecordsAndSummarisesFolders)
{
    // The records are separated by zero bytes, so the length must be given; otherwise the array
    // would end at the first one. It is the sizeof of the same text, less 1 for the terminating
    // zero, so both copies must be changed together. The text is split after a "\0" that a digit
    // follows, since "\01" would be read as a single character.
    const QByteArray output("# branch.oid 0123\0# branch.head main\0"
                            "1 .M N... 100644 100644 100644 aaa bbb src/app/main.cpp\0"
                            "1 A. N... 000000 100644 100644 000 ccc src/new.h\0"
                            "1 .D N... 100644 100644 000000 ddd ddd old.txt\0"
                            "2 R. N... 100644 100644 100644 eee eee R100 docs/renamed.md\0docs/original.md\0"
                            "u UU N... 100644 100644 100644 100644 f1 f2 f3 src/app/conflict.c\0"
                            "? build/\0? notes with space.txt\0! cache/\0",
                            sizeof("# branch.oid 0123\0# branch.head main\0"
                                   "1 .M N... 100644 100644 100644 aaa bbb src/app/main.cpp\0"
                                   "1 A. N... 000000 100644 100644 000 ccc src/new.h\0"
                                   "1 .D N... 100644 100644 000000 ddd ddd old.txt\0"
                                   "2 R. N... 100644 100644 100644 eee eee R100 docs/renamed.md\0docs/original.md\0"
                                   "u UU N... 100644 100644 100644 100644 f1 f2 f3 src/app/conflict.c\0"
                                   "? build/\0? notes with space.txt\0! cache/\0")
                                - 1);
    const GitStatus status = GitStatus::parse(output);
    EXPECT_EQ(status.branch, QString("main"));
    EXPECT_EQ(status.changes.value("src/app/main.cpp"), Change::Modified);
    EXPECT_EQ(status.changes.value("src/new.h"), Change::Added);
    EXPECT_EQ(status.changes.value("old.txt"), Change::Deleted);
    EXPECT_EQ(status.changes.value("docs/renamed.md"), Change::Renamed);
    // A rename record is followed by a second field with the old path. It belongs to that record
    // and must not be taken for a change or for the next record.
    EXPECT_FALSE(status.changes.contains("docs/original.md"));
    EXPECT_EQ(status.changes.value("src/app/conflict.c"), Change::Conflict);
    EXPECT_EQ(status.changes.value("notes with space.txt"), Change::Untracked);
    EXPECT_EQ(status.changedFolders.value("src"), Change::Conflict); // the most pressing change below
    EXPECT_EQ(status.changedFolders.value("docs"), Change::Renamed);
    EXPECT_EQ(status.untrackedFolders, QSet<QString> { "build" });
    // Only "build/" is in the output. A path below it gets its state from the untracked folder
    // above it, which is stored without the slash.
    EXPECT_EQ(status.change("build/deep/x.o"), Change::Untracked);
    EXPECT_EQ(status.change("src"), Change::Conflict);
    EXPECT_EQ(status.change("unchanged.txt"), std::nullopt);
    EXPECT_TRUE(status.isIgnored("cache"));
    EXPECT_TRUE(status.isIgnored("cache/a/b"));
    // "cached" begins with the ignored name "cache" but is not inside it: matching goes by whole
    // path components, not by leading letters.
    EXPECT_FALSE(status.isIgnored("cached"));
    // Nearest folder first, and without the path itself.
    EXPECT_EQ(GitStatus::ancestors("a/b/c"), (QStringList { "a/b", "a" }));

    // With a detached head git prints this word in place of a branch name, and it must not be
    // shown as one.
    EXPECT_EQ(GitStatus::parse("# branch.head (detached)").branch, std::nullopt);
}

class GitRepository : public ::testing::Test
{
protected:
    // A skip or a failed assertion in here also keeps the test's body from running, so the tests
    // can rely on the first commit being there.
    void SetUp() override
    {
        if (Git::executable().isEmpty())
            GTEST_SKIP() << "git is not installed";
        ASSERT_TRUE(git(tree.root(), { "init", "-q", "." }));
        tree.file("tracked.txt", "one\n");
        tree.file("sub/inner.txt", "inner\n");
        tree.file(".gitignore", "*.log\n");
        ASSERT_TRUE(git(tree.root(), { "add", "." }));
        ASSERT_TRUE(git(tree.root(), { "commit", "-q", "-m", "first" }));
    }
    // The fixture is constructed anew for each test, so no test sees another's changes.
    TempTree tree;
};

TEST_F(GitRepository, ReadsTheStatusAndTheFolderInsideTheRepository)
{
    tree.file("tracked.txt", "changed\n");
    tree.file("fresh/new.txt", "new\n");
    tree.file("debug.log", "ignored\n");
    const auto atRoot = Git::status(tree.root());
    ASSERT_TRUE(atRoot.ok()) << atRoot.error().code();
    // The folder is the asked one relative to the top of the repository: empty at the top itself,
    // "sub" one level down.
    EXPECT_EQ(atRoot->folder, "");
    EXPECT_EQ(atRoot->status.branch, QString("main"));
    EXPECT_EQ(atRoot->status.change("tracked.txt"), Change::Modified);
    EXPECT_EQ(atRoot->status.change("fresh/new.txt"), Change::Untracked);
    EXPECT_TRUE(atRoot->status.isIgnored("debug.log"));
    EXPECT_EQ(atRoot->status.change("sub/inner.txt"), std::nullopt);

    const auto inSub = Git::status(tree.path("sub"));
    ASSERT_TRUE(inSub.ok());
    EXPECT_EQ(inSub->folder, "sub");
}

TEST_F(GitRepository, NoStatusOutsideARepositoryOrForABrokenOne)
{
    // This relies on the temporary folder not lying inside some other repository.
    TempTree plain;
    const auto outside = Git::status(plain.root());
    ASSERT_FALSE(outside.ok());
    EXPECT_EQ(outside.error().code(), ENOENT);
    // A .git file may point to a repository kept elsewhere. This one points nowhere, which must
    // give a different error from having no repository at all.
    plain.file(".git", "gitdir: /nonexistent/place\n");
    const auto broken = Git::status(plain.root());
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error().code(), Error::Unreadable);
}

TEST_F(GitRepository, TheRepositorysOwnConfigurationRunsNoProgram)
{
    const QString marker = tree.path("ran");
    // After touching the marker the command passes its input on through cat, so it would work as a
    // filter and git would report nothing unusual; only the marker tells that it ran.
    const QString command = QStringLiteral("touch '%1'; cat").arg(marker);
    ASSERT_TRUE(git(tree.root(), { "config", "core.fsmonitor", QStringLiteral("touch '%1'; false").arg(marker) }));
    ASSERT_TRUE(git(tree.root(), { "config", "filter.evil.clean", command }));
    ASSERT_TRUE(git(tree.root(), { "config", "filter.evil.process", command }));
    // The attributes are what connect tracked.txt to the filter. SetUp committed before any of
    // this was configured, and since then git() has only run "config", so a marker could come only
    // from Git::status.
    tree.file(".gitattributes", "*.txt filter=evil\n");
    // A new modification time with the same size makes git compare the contents, through the clean filter.
    ASSERT_TRUE(QProcess::execute("touch", { "-d", "2031-01-01", tree.path("tracked.txt") }) == 0);
    const auto result = Git::status(tree.root());
    ASSERT_TRUE(result.ok());
    EXPECT_FALSE(QFile::exists(marker));
}

// Git splits "-c name=value" at the first "=", so a driver named "a=b" once escaped the override; every name git
// accepts must be switched off.
TEST_F(GitRepository, NoFilterDriverRunsWhateverItsName)
{
    // A name with a space is defined but cannot be named in .gitattributes: its definition must not upset the rest.
    const QStringList drivers { "a=b", "a=b.clean=x", "=", "x.y", "with space", "-c", "caf\u00e9" };
    QString attributes;
    // The index ties the three together: driver 2 has the file f2.dat and the marker ran-2, so a
    // failure names the driver that ran.
    for (qsizetype i = 0; i < drivers.size(); ++i) {
        const QString &driver = drivers.at(i);
        const QString marker = tree.path(QStringLiteral("ran-%1").arg(i));
        const QString command = QStringLiteral("touch '%1'; cat").arg(marker);
        // Git prefers "process" when both are set, so both write the same marker and either one is
        // noticed.
        for (const char *field : { "clean", "process" })
            ASSERT_TRUE(git(tree.root(), { "config", QStringLiteral("filter.%1.%2").arg(driver, field), command }))
                << qPrintable(driver);
        const QString file = QStringLiteral("f%1.dat").arg(i);
        tree.file(file, "data\n");
        ASSERT_TRUE(git(tree.root(), { "add", file }));
        if (!driver.contains(' '))
            attributes += QStringLiteral("%1 filter=%2\n").arg(file, driver);
    }
    ASSERT_TRUE(git(tree.root(), { "commit", "-q", "-m", "data" }));
    // Written only after the add and the commit: with the attributes in place, those commands
    // would run the filters themselves and leave the markers before Git::status is called.
    tree.file(".gitattributes", attributes.toUtf8());
    // With unchanged times git could rely on its index and not read the files, and the test would
    // pass without any filter being put to the test.
    for (qsizetype i = 0; i < drivers.size(); ++i)
        ASSERT_TRUE(QProcess::execute("touch", { "-d", "2031-01-01", tree.path(QStringLiteral("f%1.dat").arg(i)) })
                    == 0);
    const auto result = Git::status(tree.root());
    ASSERT_TRUE(result.ok()) << result.error().code();
    for (qsizetype i = 0; i < drivers.size(); ++i)
        EXPECT_FALSE(QFile::exists(tree.path(QStringLiteral("ran-%1").arg(i)))) << qPrintable(drivers.at(i));
}

TEST_F(GitRepository, AStoppedStatusCallEndsWithCancelled)
{
    std::stop_source stop;
    // The stop is requested before the call, so the result does not depend on how fast git is.
    stop.request_stop();
    const auto result = Git::status(tree.root(), stop.get_token());
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().isCancelled());
}

// Git's paths are bytes: names that are not UTF-8, or differ only in such a byte, come back as those names, apart
// from the real name "caf\uFFFD"; a folder whose name is not UTF-8 is entered by its bytes.
TEST_F(GitRepository, PathsThatAreNotUtf8KeepTheirBytes)
{
    // A repository of its own whose folder's name is not UTF-8 either.
    const QString repository = NativePath::decode("repo\xE9") + "/";
    const QString root = tree.folder(NativePath::decode("repo\xE9"));
    ASSERT_TRUE(git(root, { "init", "-q", "." }));
    const QString committed = NativePath::decode("caf\xE9");
    const QString fresh = NativePath::decode("caf\xE8");
    const QString replacement = QString::fromUtf8("caf\uFFFD");
    const QString folder = NativePath::decode("d\xE8");
    tree.file(repository + committed, "committed\n");
    tree.file(repository + replacement + "/inner.txt", "committed\n");
    tree.file(repository + folder + "/kept.txt", "kept\n");
    ASSERT_TRUE(git(root, { "add", "." }));
    ASSERT_TRUE(git(root, { "commit", "-q", "-m", "more" }));
    tree.file(repository + folder + "/kept.txt", "changed\n");
    tree.file(repository + fresh, "untracked\n");

    const auto result = Git::status(tree.path(repository + folder));
    ASSERT_TRUE(result.ok()) << result.error().code();
    // The outer tree is a repository as well. Had that one been found, the folder would be
    // "repo\xE9/d\xE8"; the inner repository must win.
    EXPECT_EQ(NativePath::encode(result->folder), QByteArray("d\xE8"));
    EXPECT_EQ(result->status.change(folder + "/kept.txt"), Change::Modified);
    EXPECT_EQ(result->status.change(fresh), Change::Untracked);
    EXPECT_EQ(result->status.change(committed), std::nullopt);
    EXPECT_EQ(result->status.change(replacement), std::nullopt);
    EXPECT_EQ(result->status.change(replacement + "/inner.txt"), std::nullopt);
}
