#include "OperationsSupport.h"

#include "Operations/CopyEngine.h"
#include "Operations/LargeCopyWay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include <sys/statfs.h>

using namespace OperationsTest;
using VennadelTest::TempTree;
using Way = LargeCopyWay::Way;

namespace {

constexpr qint64 MiB = qint64(1) << 20;

// Large enough for a large copy's measuring pieces and the bulk after them; every 4 KiB block tells its number.
QByteArray patterned(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i / 4096) * 7 + i % 251);
    return bytes;
}

LargeCopyWay::Volumes volumesOf(const QString &source, const QString &targetFolder)
{
    struct statfs info
    {
    };
    ::statfs(NativePath::encode(targetFolder).constData(), &info);
    return { statOf(source).st_dev, statOf(targetFolder).st_dev, long(info.f_type) };
}

// A folder in memory (/dev/shm) for the mapped way, removed with what is in it afterwards; empty when there is none.
class MemoryFolder
{
public:
    MemoryFolder()
    {
        char name[] = "/dev/shm/vennadel-large-copy-XXXXXX";
        if (::mkdtemp(name))
            m_path = QString::fromLatin1(name);
    }
    ~MemoryFolder()
    {
        if (!m_path.isEmpty())
            PosixFs::removeTree(AT_FDCWD, NativePath::encode(m_path).constData());
    }
    QString path() const { return m_path; }

private:
    QString m_path;
};

class LargeCopy : public ::testing::Test
{
protected:
    void SetUp() override { LargeCopyWay::forget(); }
    void TearDown() override { LargeCopyWay::forget(); }
};

} // namespace

// The kernel's copy refused (EXDEV between volumes, EOPNOTSUPP, EINVAL) or moving fewer bytes than asked: the file
// arrives whole, its bytes counted once, by the other way where the kernel's was refused; a failure of the kernel's
// copy in the middle fails the copy and leaves nothing of it, the original as it was.
TEST_F(LargeCopy, RefusedOrShortKernelCopiesFallBackAndFailuresLeaveNothing)
{
    const QByteArray big = patterned(40 * MiB + 123);
    TempTree tree;
    const QString source = tree.file("big", big);
    tree.folder("out");
    const LargeCopyWay::Volumes volumes = volumesOf(source, tree.path("out"));
    struct Case
    {
        const char *name;
        int refusal; // the errno of every copy_file_range call, or 0
        int limit; // bytes one call moves at most, or 0
        int failAt; // the copy_file_range call that fails with EIO (1 the first), or 0
    };
    const Case cases[] = {
        { "EXDEV", EXDEV, 0, 0 },          { "EOPNOTSUPP", EOPNOTSUPP, 0, 0 }, { "EINVAL", EINVAL, 0, 0 },
        { "short copies", 0, 1000003, 0 }, { "fails in the middle", 0, 0, 2 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LargeCopyWay::forget();
        std::atomic<int> calls { 0 };
        Faults faults([&](IoFaults::Call call, const QByteArray &) {
            if (call == IoFaults::Call::KernelCopy) {
                const int number = ++calls;
                return c.failAt && number == c.failAt ? EIO : c.refusal;
            }
            return call == IoFaults::Call::KernelCopyLimit ? c.limit : 0;
        });
        qint64 counted = 0;
        CopyEngine::Options options;
        options.progress = [&](qint64 bytes) { counted += bytes; };
        const QString target = tree.path("out/big");
        const Result<CopyEngine::Copied> copied = CopyEngine::copy(source, target, options);
        EXPECT_GT(calls.load(), 0); // the kernel was asked first
        if (c.failAt) {
            ASSERT_FALSE(copied);
            EXPECT_EQ(copied.error().code(), EIO);
            EXPECT_EQ(namesIn(tree.path("out")), QStringList());
        } else {
            ASSERT_TRUE(copied) << copied.error().text().toStdString();
            EXPECT_TRUE(contentsOf(target) == big);
            EXPECT_EQ(counted, big.size());
            EXPECT_EQ(namesIn(tree.path("out")), QStringList { "big" });
            if (c.refusal)
                EXPECT_NE(LargeCopyWay::known(volumes).value_or(Way::Kernel), Way::Kernel);
            else
                EXPECT_TRUE(LargeCopyWay::known(volumes).has_value());
        }
        EXPECT_TRUE(contentsOf(source) == big);
        QFile::remove(target);
    }
}

// Whichever way is chosen, or measured, a file that grows or shrinks while it is copied gives a copy of what it
// became: the bytes added are copied too, and the copy ends where the original ended.
TEST_F(LargeCopy, AFileThatGrowsOrShrinksDuringTheCopyIsCopiedAsItBecame)
{
    TempTree tree;
    MemoryFolder memory;
    tree.folder("out");
    struct Target
    {
        QString folder;
        std::optional<Way> way; // nothing: measured on this copy
    };
    QList<Target> targets { { tree.path("out"), std::nullopt },
                            { tree.path("out"), Way::Kernel },
                            { tree.path("out"), Way::ReadAhead },
                            { tree.path("out"), Way::Plain } };
    if (!memory.path().isEmpty())
        targets += { { memory.path(), std::nullopt }, { memory.path(), Way::Mapped } };
    for (const Target &to : targets) {
        for (const bool grows : { true, false }) {
            SCOPED_TRACE((to.folder + (to.way ? " way " + QString::number(int(*to.way)) : " measured")
                          + (grows ? " grows" : " shrinks"))
                             .toStdString());
            const QByteArray listed = patterned(40 * MiB + 123);
            const QString source = tree.file("big", listed);
            LargeCopyWay::forget();
            if (to.way)
                LargeCopyWay::learn(volumesOf(source, to.folder), *to.way);
            std::once_flag changed;
            CopyEngine::Options options;
            options.progress = [&](qint64) {
                std::call_once(changed, [&] {
                    QFile file(source);
                    ASSERT_TRUE(file.open(grows ? QIODevice::Append : QIODevice::ReadWrite));
                    if (grows)
                        file.write(QByteArray(MiB + 7, 'g'));
                    else
                        file.resize(20 * MiB + 5);
                });
            };
            const QString target = to.folder + "/big";
            const Result<CopyEngine::Copied> copied = CopyEngine::copy(source, target, options);
            ASSERT_TRUE(copied) << copied.error().text().toStdString();
            const QByteArray became = contentsOf(source);
            EXPECT_EQ(became.size(), grows ? listed.size() + MiB + 7 : 20 * MiB + 5);
            EXPECT_TRUE(contentsOf(target) == became) << contentsOf(target).size();
            QFile::remove(target);
            QFile::remove(source);
        }
    }
}

TEST(LargeCopyWay, TheKernelsWayWhenItIsNoSlowerAndEachPairOfVolumesKeepsItsOwn)
{
    EXPECT_EQ(LargeCopyWay::choose(0.5, { { Way::ReadAhead, 0.5 }, { Way::Plain, 0.7 } }), Way::Kernel);
    EXPECT_EQ(LargeCopyWay::choose(0.51, { { Way::Mapped, 0.5 }, { Way::Plain, 0.6 } }), Way::Mapped);
    EXPECT_EQ(LargeCopyWay::choose(0.9, { { Way::ReadAhead, 0.5 }, { Way::Plain, 0.4 } }), Way::Plain);
    EXPECT_EQ(LargeCopyWay::choose(std::nullopt, { { Way::ReadAhead, 9.0 }, { Way::Plain, 9.0 } }), Way::ReadAhead);

    LargeCopyWay::forget();
    const LargeCopyWay::Volumes disk { 1, 1, 0xEF53 }, memory { 1, 2, 0x01021994 }, reused { 1, 2, 0x65735546 };
    LargeCopyWay::learn(disk, Way::Kernel);
    LargeCopyWay::learn(memory, Way::Mapped);
    EXPECT_EQ(LargeCopyWay::known(disk), Way::Kernel);
    EXPECT_EQ(LargeCopyWay::known(memory), Way::Mapped);
    EXPECT_EQ(LargeCopyWay::known(reused), std::nullopt); // another file system under the same device number
    LargeCopyWay::learn(disk, Way::ReadAhead);
    EXPECT_EQ(LargeCopyWay::known(disk), Way::ReadAhead);
    LargeCopyWay::forget();
    EXPECT_EQ(LargeCopyWay::known(disk), std::nullopt);
}
