// The real binary in a desktop session of its own: a folder holding a 1 GiB file and 20,000 small files is copied
// to the other panel by F5, paused and resumed from the transfers popover by keys, and the copy is byte for byte
// the source.
#include "Support/EndToEndTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <cstring>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>


namespace {

constexpr qint64 bigBytes = qint64(1) << 30;
constexpr int smallFiles = 20000;

// Real blocks (no holes): a pattern that differs from block to block.
bool writeBig(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    QByteArray block(1 << 20, '\0');
    bool written = true;
    for (qint64 done = 0; written && done < bigBytes; done += block.size()) {
        for (int i = 0; i < block.size(); i += 4096) {
            std::memcpy(block.data() + i, &done, sizeof done);
            block[i + 8] = char(i >> 12);
        }
        written = ::write(fd, block.constData(), size_t(block.size())) == block.size();
    }
    return ::close(fd) == 0 && written;
}

// Bytes and files under a folder, hidden ones included.
std::pair<qint64, int> measure(const QString &folder)
{
    qint64 bytes = 0;
    int files = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
        ++files;
    }
    return { bytes, files };
}

class CommanderEndToEndTest : public VennadelTest::EndToEndTest
{
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        if (IsSkipped())
            return;
        struct statvfs disk {};
        if (::statvfs(QFile::encodeName(session.home()).constData(), &disk) != 0
            || qint64(disk.f_bavail) * qint64(disk.f_frsize) < 3 * bigBytes)
            GTEST_SKIP() << "the disk lacks the 3 GiB a copy of a 1 GiB file needs here";
    }
    // Keys to whatever has the keyboard now (an open popover keeps it); `window` takes them in before it returns.
    void type(const QString &window, const QString &key)
    {
        int code = -1;
        session.run(QStringLiteral("xdotool"), { QStringLiteral("key"), key }, &code);
        ASSERT_EQ(code, 0);
        ASSERT_TRUE(session.settle(window)) << evidence("type");
    }
};

TEST_F(CommanderEndToEndTest, AGigabyteAndTwentyThousandFilesAreCopiedPausedResumedAndComeOutWhole)
{
    const QString work = session.path(QStringLiteral("work"));
    const QString source = work + QStringLiteral("/src");
    ASSERT_TRUE(QDir().mkpath(source));
    ASSERT_TRUE(QDir().mkpath(work + QStringLiteral("/dst")));
    ASSERT_TRUE(writeBig(source + QStringLiteral("/big.bin")));
    for (int i = 0; i < smallFiles; ++i) {
        const QString folder = source + QStringLiteral("/small/d%1").arg(i / 100, 3, 10, QLatin1Char('0'));
        if (i % 100 == 0) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        QFile file(folder + QStringLiteral("/f%1.txt").arg(i));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(i).repeated(1 + i % 40));
    }
    const auto [sourceBytes, sourceFiles] = measure(source);

    const QString window = start({ work });
    ASSERT_FALSE(window.isEmpty());
    idle();
    // A second panel on work/, into dst/ (row 1, after the parent row); back to the first panel, cursor on src/
    // (the last row), F5.
    keys(window, { "alt+Return" });
    idle();
    keys(window, { "Home", "Down", "Return" });
    idle();
    keys(window, { "Tab", "End", "F5" });

    // The popover, from the indicator's button at the toolbar's right end; its pause button has the keyboard.
    const QRect frame = session.geometry(window);
    ASSERT_FALSE(frame.isEmpty());
    int code = -1;
    session.run(QStringLiteral("xdotool"),
                { QStringLiteral("mousemove"), QString::number(frame.right() - 26), QString::number(frame.top() + 38),
                  QStringLiteral("click"), QStringLiteral("1") }, &code);
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(session.settle(window));
    type(window, QStringLiteral("space"));
    const QString shots = qEnvironmentVariable("VENNADEL_SCREENSHOTS");
    if (!shots.isEmpty())
        session.screenshot(shots + QStringLiteral("/commander-paused.png"));

    // Paused: once the pieces in flight have landed nothing more is written: the target stays as it is for 1.5 s.
    const QString target = work + QStringLiteral("/dst");
    auto paused = measure(target);
    ASSERT_TRUE(session.waitUntil(
        [&] {
            const auto before = paused;
            session.waitUntil([&] { return measure(target) != before; }, 300);
            paused = measure(target);
            return paused == before;
        },
        30000))
        << "the copy never held still" << session.evidence(QStringLiteral("commander-pause"));
    EXPECT_FALSE(session.waitUntil([&] { return measure(target) != paused; }, 1500))
        << "the copy went on while paused" << session.evidence(QStringLiteral("commander-paused"));
    EXPECT_LT(paused.first, sourceBytes) << "the copy ended before it was paused";

    type(window, QStringLiteral("space"));
    const bool whole = session.waitUntil(
        [&] {
            const auto now = measure(target);
            return QFileInfo::exists(target + QStringLiteral("/src")) && now.first == sourceBytes
                   && now.second == sourceFiles && measure(target + QStringLiteral("/src")) == now;
        },
        60000);
    ASSERT_TRUE(whole) << "the copy did not end" << session.evidence(QStringLiteral("commander-copy"));
    idle();
    QProcess diff;
    diff.start(QStringLiteral("diff"), { QStringLiteral("-r"), QStringLiteral("--no-dereference"), source,
                                         target + QStringLiteral("/src") });
    ASSERT_TRUE(diff.waitForFinished(60000));
    EXPECT_EQ(diff.exitCode(), 0) << diff.readAllStandardOutput().left(2000).toStdString();

    quitWith(window);
}

} // namespace
