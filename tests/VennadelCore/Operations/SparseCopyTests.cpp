#include "OperationsSupport.h"

#include "Operations/CopyEngine.h"
#include "Operations/CopyVerification.h"
#include "Operations/TransferError.h"
#include "Operations/TransferJob.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <fcntl.h>

using namespace OperationsTest;
using VennadelTest::TempTree;
using State = TransferJob::State;

namespace {

constexpr qint64 MiB = qint64(1) << 20;

struct Write
{
    qint64 at;
    QByteArray bytes;
};

// A file of `size` bytes holding only the given writes; everything else is never written, so it is a hole where
// the file system makes them.
QString makeFile(const QString &path, const QList<Write> &writes, qint64 size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    EXPECT_GE(fd, 0);
    for (const Write &write : writes)
        EXPECT_EQ(::pwrite(fd, write.bytes.constData(), size_t(write.bytes.size()), write.at), write.bytes.size());
    EXPECT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
    return path;
}

QByteArray contentsOf(const QList<Write> &writes, qint64 size)
{
    QByteArray bytes(size, '\0');
    for (const Write &write : writes)
        bytes.replace(write.at, write.bytes.size(), write.bytes);
    return bytes;
}

qint64 allocated(const QString &path)
{
    return qint64(statOf(path).st_blocks) * 512;
}

// Whether files in `folder` get holes: a probe with one byte after 8 MiB of nothing must take far less room than
// its length, and lseek must find its data after the hole.
bool makesSparseFiles(const QString &folder)
{
    const QString probe = folder + QStringLiteral("/.sparse-probe");
    makeFile(probe, { { 8 * MiB, "x" } }, 8 * MiB + 1);
    const int fd = ::open(QFile::encodeName(probe).constData(), O_RDONLY | O_CLOEXEC);
    const bool seeks = fd >= 0 && ::lseek(fd, 0, SEEK_DATA) > 0;
    if (fd >= 0)
        ::close(fd);
    const bool sparse = seeks && allocated(probe) < MiB;
    QFile::remove(probe);
    return sparse;
}

std::shared_ptr<TransferJob> makeJob(const QStringList &items, const QString &destination)
{
    auto job = std::make_shared<TransferJob>(TransferJob::Kind::Copy, items, destination);
    job->retryDelays = { 0, 0, 0 };
    return job;
}

ConflictResolution never(const Conflict &)
{
    ADD_FAILURE() << "unexpected conflict";
    return ConflictResolution::stop();
}

// Holes at the start, in the middle and at the end; the second data segment is longer than one chunk of a copy.
QList<Write> holeyWrites()
{
    return { { 8 * MiB, randomBytes(MiB + 124) }, { 24 * MiB, randomBytes(17 * MiB) } };
}
constexpr qint64 holeySize = 64 * MiB;

} // namespace

TEST(SparseCopy, HolesStayHolesAndDenseFilesStayDense)
{
    struct Case
    {
        const char *name;
        QList<Write> writes;
        qint64 size;
        bool sparse;
    };
    const QList<Case> cases = {
        { "holey", holeyWrites(), holeySize, true },
        { "empty-holey", {}, 16 * MiB, true },
        // Zeros that were written are data: the copy takes as much room as the original, as before.
        { "dense",
          { { 0, QByteArray(3 * MiB, '\0') }, { 3 * MiB, randomBytes(MiB) }, { 4 * MiB, QByteArray(2 * MiB, '\0') } },
          6 * MiB,
          false },
    };
    TempTree tree;
    tree.folder("src");
    TmpfsMount other(tree.path("other"));
    struct Destination
    {
        QString folder;
        bool sameVolume;
        int kernelRefusal = 0; // the errno every copy_file_range call fails with, or 0
    };
    // On one volume with the kernel's copy refused as across volumes: the data segments go by read and write.
    QList<Destination> destinations = { { tree.folder("dst"), true },
                                        { tree.folder("refused"), false, EXDEV },
                                        { tree.folder("unsupported"), false, EOPNOTSUPP } };
    if (other.mounted())
        destinations.append({ other.path(), false }); // across file systems: read and write instead of the kernel
    const bool sourceSparse = makesSparseFiles(tree.path("src"));

    for (const Case &c : cases) {
        const QString source = makeFile(tree.path("src/") + QLatin1String(c.name), c.writes, c.size);
        for (const Destination &destination : destinations) {
            SCOPED_TRACE(std::string(c.name) + " into " + destination.folder.toStdString());
            const QString target = destination.folder + QLatin1Char('/') + QLatin1String(c.name);
            Faults refusal([&](IoFaults::Call call, const QByteArray &) {
                return call == IoFaults::Call::KernelCopy ? destination.kernelRefusal : 0;
            });
            CopyEngine::Options options;
            options.clone = destination.sameVolume;
            qint64 progressed = 0;
            options.progress = [&](qint64 bytes) { progressed += bytes; };
            const Result<CopyEngine::Copied> copied = CopyEngine::copy(source, target, options);
            ASSERT_TRUE(copied);
            ASSERT_FALSE(copied->cancelled);

            EXPECT_EQ(progressed, c.size); // holes count, so that the job's fraction reaches its logical total
            EXPECT_EQ(statOf(target).st_size, c.size);
            QFile copy(target);
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
            EXPECT_TRUE(copy.readAll() == contentsOf(c.writes, c.size));
            EXPECT_EQ(CopyVerification::firstDifference(source, target), std::nullopt);

            if (!sourceSparse || !makesSparseFiles(destination.folder))
                continue; // no holes on this file system: only the contents can be compared
            if (c.sparse) {
                EXPECT_LT(allocated(target), c.size / 3);
                EXPECT_LE(allocated(target), allocated(source) + MiB);
            } else {
                EXPECT_GE(allocated(target), c.size);
            }
        }
    }
    if (!sourceSparse)
        GTEST_SKIP() << "the temporary folder's file system makes no sparse files: only the contents were compared";
}

TEST(SparseCopy, PauseCancelAndFailureInTheMiddleOfASparseFile)
{
    enum class Action { Pause, Cancel, Fail };
    for (Action action : { Action::Pause, Action::Cancel, Action::Fail }) {
        SCOPED_TRACE(int(action));
        TempTree tree;
        tree.folder("src");
        const QList<Write> writes = holeyWrites();
        makeFile(tree.path("src/image"), writes, holeySize);
        tree.folder("dst");
        auto job = makeJob({ tree.path("src/image") }, tree.path("dst"));
        job->verifies = true;
        // The second chunk of data: the start of the second segment.
        std::atomic<int> chunks { 0 };
        Faults faults([&](IoFaults::Call call, const QByteArray &) {
            if (call != IoFaults::Call::CopyData || ++chunks != 2)
                return 0;
            if (action == Action::Fail)
                return ENOSPC;
            action == Action::Cancel ? job->cancel() : job->pause();
            return 0;
        });
        std::thread runner([&] {
            const Result<void> done = job->run(never);
            if (done) {
                EXPECT_NE(action, Action::Fail);
            } else {
                EXPECT_EQ(action, Action::Fail);
                EXPECT_EQ(done.error(), TransferError::copyFailed("image", ENOSPC, tree.path("src/image")));
                EXPECT_EQ(done.error().text(), TransferError::copyFailed("image", ENOSPC).text());
            }
        });
        if (action == Action::Pause) {
            ASSERT_TRUE(waitUntil([&] { return job->snapshot().state == State::Paused; }));
            const TransferJob::Snapshot paused = job->snapshot();
            EXPECT_GT(paused.bytesDone, 0);
            EXPECT_LT(paused.bytesDone, paused.bytesTotal);
            EXPECT_EQ(paused.bytesTotal, holeySize);
            EXPECT_FALSE(exists(tree.path("dst/image"))); // never under its real name while incomplete
            job->resume();
        }
        runner.join();
        switch (action) {
        case Action::Pause:
            EXPECT_EQ(job->snapshot().state, State::Finished);
            EXPECT_EQ(job->snapshot().bytesDone, holeySize);
            EXPECT_TRUE(tree.read("dst/image") == contentsOf(writes, holeySize));
            EXPECT_EQ(namesIn(tree.path("dst")), QStringList { "image" });
            break;
        case Action::Cancel:
            EXPECT_EQ(job->snapshot().state, State::Cancelled);
            EXPECT_EQ(namesIn(tree.path("dst")), QStringList {});
            break;
        case Action::Fail:
            EXPECT_EQ(job->snapshot().state, State::Failed);
            EXPECT_EQ(namesIn(tree.path("dst")), QStringList {});
            break;
        }
        EXPECT_EQ(statOf(tree.path("src/image")).st_size, holeySize);
    }
}
