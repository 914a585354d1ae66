/*
 * Checks where support files live and that writing one either replaces it whole or leaves the old
 * file as it was. To make a write fail partway, a helper lowers the file size limit of the process
 * around a single call.
 */
#include "Config/SupportFiles.h"

#include "Base/NativePath.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The mask drops the file type bits, so the result compares directly with 0600. As st starts
// zeroed, a path that can't be looked up gives 0.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    ::stat(NativePath::encode(path).constData(), &st);
    return st.st_mode & 07777;
}

// Runs `write` while no file may grow past `limit` bytes.
Result<void> withFileSizeLimit(rlim_t limit, const std::function<Result<void>()> &write)
{
    // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with EFBIG instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered; a process without privileges couldn't raise a lowered hard
    // limit again.
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
    Result<void> result = write();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    return result;
}

} // namespace

TEST(SupportFiles, FolderFollowsXdgConfigHome)
{
    EXPECT_EQ(SupportFiles::directory(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/Vennadel");
}

TEST(SupportFiles, AtomicWriteReplacesWholeFileAndAFailedWriteKeepsTheOldOneIntact)
{
    const QString folder = SupportFiles::path("atomic");
    QDir(folder).removeRecursively();
    const QString file = folder + "/deep/atomic.json";
    ASSERT_TRUE(SupportFiles::writeAtomically(file, "first").ok()) << "missing folders are made";
    ASSERT_EQ(::chmod(NativePath::encode(file).constData(), 0600), 0);
    ASSERT_TRUE(SupportFiles::writeAtomically(file, "second").ok());
    EXPECT_EQ(SupportFiles::read(file).valueOr(""), "second");
    EXPECT_EQ(modeOf(file), 0600) << "the old file's permissions stay";

    // The new contents cannot be written in full: the old file must be there, whole, and nothing else.
    const QByteArray old(300, 'o');
    // Written before the limit applies, so 300 bytes still fit. The 4096 bytes after it can't get
    // past 256.
    ASSERT_TRUE(SupportFiles::writeAtomically(file, old).ok());
    const Result<void> failed =
        withFileSizeLimit(256, [&] { return SupportFiles::writeAtomically(file, QByteArray(4096, 'n')); });
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().code(), EFBIG);
    // The error has to name the file the caller asked for, not a temporary one.
    EXPECT_EQ(failed.error().path(), file);
    EXPECT_EQ(SupportFiles::read(file).valueOr(""), old);
    EXPECT_EQ(QDir(folder + "/deep").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList { "atomic.json" })
        << "no temporary file is left behind";

    // A target that is a folder cannot be replaced.
    QDir().mkpath(folder + "/blocked.json");
    EXPECT_EQ(SupportFiles::writeAtomically(folder + "/blocked.json", "x").error().code(), EISDIR);
    QDir(folder).removeRecursively();
}
