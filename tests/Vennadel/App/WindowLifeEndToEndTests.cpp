// The real binary in a desktop session of its own, driven by keys and the window system as a user drives it: two
// viewers and a quick view opened beside a panel are saved and come back after a restart, and closing the last
// window during a long copy asks first, Continue keeping the copy going to its end.
#include "Support/EndToEndTest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>


namespace {

constexpr qint64 bigBytes = qint64(1) << 30;

class WindowLifeEndToEndTest : public VennadelTest::EndToEndTest
{
protected:
    QJsonObject savedWindow() const
    {
        QFile file(session.supportPath(QStringLiteral("windows.json")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).array().at(0).toObject().value(u"session").toObject();
    }

    // The first saved window's session once `ready` holds for it (windows.json is written about 2 s after a
    // change); an empty object, and a failure saying what the file held, when it never does.
    QJsonObject savedSession(const std::function<bool(const QJsonObject &)> &ready, int timeoutMs = 20000)
    {
        QJsonObject last;
        for (QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired(); QThread::msleep(100)) {
            last = savedWindow();
            if (ready(last))
                return last;
        }
        ADD_FAILURE() << "windows.json never showed the change: "
                      << QJsonDocument(last).toJson(QJsonDocument::Compact).toStdString()
                      << session.evidence(QStringLiteral("windows-json-unchanged"));
        return {};
    }

    // How many saved tiles of each kind, and the ids the layout places.
    static QMap<QString, int> kinds(const QJsonObject &saved)
    {
        QMap<QString, int> found;
        const QJsonObject tiles = saved.value(u"tiles").toObject();
        for (auto it = tiles.begin(); it != tiles.end(); ++it)
            ++found[it.value().toObject().keys().value(0)];
        return found;
    }
    static QStringList placed(const QJsonValue &node)
    {
        const QJsonObject object = node.toObject();
        if (object.contains(u"tile"))
            return { object.value(u"tile").toString() };
        const QJsonObject split = object.value(u"split").toObject();
        return placed(split.value(u"first")) + placed(split.value(u"second"));
    }

    bool quitAndWait(const QString &window)
    {
        return quitWith(window) && app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0;
    }
};

TEST_F(WindowLifeEndToEndTest, TwoViewersAndAQuickViewAreSavedAndComeBackAfterARestart)
{
    configure(QJsonObject { { "viewerOpensIn", "tile" } });
    const QString folder = session.path(QStringLiteral("work/docs"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char *name : { "a.txt", "b.txt" }) {
        QFile file(folder + u'/' + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("text of ") + name + '\n');
    }
    const QString window = start({ folder });
    ASSERT_FALSE(window.isEmpty());

    // The panel on the home folder beside the one on docs/ closed; b.txt in a viewer beside the panel; back to the
    // panel, a.txt in a second viewer; the quick view (which gives the keyboard back to the panel).
    keys(window, { "alt+Left", "alt+w" });
    ASSERT_FALSE(savedSession([](const QJsonObject &s) { return kinds(s).value("filePanel") == 1; }).isEmpty());
    keys(window, { "End", "F3" });
    ASSERT_FALSE(savedSession([](const QJsonObject &s) { return kinds(s).value("viewer") == 1; }).isEmpty());
    keys(window, { "alt+Left", "Up", "F3" });
    ASSERT_FALSE(savedSession([](const QJsonObject &s) { return kinds(s).value("viewer") == 2; }).isEmpty());
    keys(window, { "super+q" });
    const QMap<QString, int> expected { { "filePanel", 1 }, { "viewer", 2 }, { "quickView", 1 } };
    const QJsonObject saved = savedSession([&](const QJsonObject &s) {
        const QStringList ids = placed(s.value(u"layout").toObject().value(u"root"));
        return kinds(s) == expected && ids.size() == 4 && QSet<QString>(ids.cbegin(), ids.cend()).size() == 4;
    });
    ASSERT_FALSE(saved.isEmpty());

    ASSERT_TRUE(quitAndWait(window));
    const QJsonObject atQuit = savedWindow();
    EXPECT_EQ(kinds(atQuit), expected);

    // The next start brings every tile back, each under its own id: saved again, the session is the same.
    const QString again = start({});
    ASSERT_FALSE(again.isEmpty());
    ASSERT_TRUE(quitAndWait(again));
    const QJsonObject restored = savedWindow();
    EXPECT_EQ(restored, atQuit) << QJsonDocument(restored).toJson().toStdString() << "\nwas\n"
                                << QJsonDocument(atQuit).toJson().toStdString();
    const QStringList kept = QDir(session.supportPath(QString())).entryList({ QStringLiteral("*.damaged-*") });
    EXPECT_TRUE(kept.isEmpty()) << "nothing was set aside: " << kept.join(u' ').toStdString();
}

TEST_F(WindowLifeEndToEndTest, ClosingTheLastWindowDuringALongCopyAsksAndContinueKeepsTheCopyGoingToItsEnd)
{
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(session.home()).constData(), &disk) != 0
        || qint64(disk.f_bavail) * qint64(disk.f_frsize) < 3 * bigBytes)
        GTEST_SKIP() << "the disk lacks the 3 GiB a copy of a 1 GiB file needs here";
    const QString work = session.path(QStringLiteral("work"));
    const QString big = work + QStringLiteral("/src/big.bin");
    ASSERT_TRUE(QDir().mkpath(work + QStringLiteral("/src")));
    ASSERT_TRUE(QDir().mkpath(work + QStringLiteral("/dst")));
    {
        // Real blocks (no holes), a pattern that differs from block to block.
        const int fd = ::open(QFile::encodeName(big).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        QByteArray block(1 << 20, '\0');
        for (qint64 done = 0; done < bigBytes; done += block.size()) {
            for (int i = 0; i < block.size(); i += 4096)
                std::memcpy(block.data() + i, &done, sizeof done);
            ASSERT_EQ(::write(fd, block.constData(), size_t(block.size())), block.size());
        }
        ASSERT_EQ(::close(fd), 0);
    }
    const QString window = start({ work });
    ASSERT_FALSE(window.isEmpty());
    // A second panel into dst/ (the row after the parent's); back to the first, src/ (the last row) copied there.
    keys(window, { "alt+Return" });
    keys(window, { "Home", "Down", "Return" });
    keys(window, { "Tab", "End", "F5" });
    ASSERT_TRUE(session.closeWindow(window));

    // The quit question comes, over the window, which stays.
    const QStringList windows = session.waitForWindows(app.processId(), 2, 20000);
    ASSERT_EQ(windows.size(), 2) << "no question came; the program is "
                                 << (app.state() == QProcess::NotRunning ? "gone" : "still running")
                                 << session.evidence(QStringLiteral("no-close-question"));
    const QString question = windows.contains(window) ? windows.value(1 - windows.indexOf(window)) : windows.last();
    const QString shots = qEnvironmentVariable("VENNADEL_SCREENSHOTS");
    if (!shots.isEmpty())
        session.screenshot(shots + QStringLiteral("/close-during-copy.png"));
    const QString copied = work + QStringLiteral("/dst/src/big.bin");
    EXPECT_LT(QFileInfo(copied).size(), bigBytes) << "the copy ended before the question came";

    // Continue (the default button): the question goes, the window stays and the copy goes on to its end.
    ASSERT_TRUE(session.key(question, QStringLiteral("Return")));
    // A copy is renamed into place only when whole.
    ASSERT_TRUE(session.waitUntil([&] { return QFileInfo(copied).size() == bigBytes; }, 60000))
        << "the copy did not end" << session.evidence(QStringLiteral("copy-not-ended"));
    EXPECT_EQ(app.state(), QProcess::Running);
    EXPECT_TRUE(session.waitForWindows(app.processId(), 1, 5000).contains(window));
    QProcess compare;
    compare.start(QStringLiteral("cmp"), { big, copied });
    ASSERT_TRUE(compare.waitForFinished(60000));
    EXPECT_EQ(compare.exitCode(), 0) << compare.readAllStandardOutput().toStdString();

    // Nothing is queued now: the window closes at once and the program ends.
    ASSERT_TRUE(session.closeWindow(window));
    EXPECT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitCode(), 0);
}

} // namespace
