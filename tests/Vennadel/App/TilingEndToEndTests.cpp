// The real binary in a desktop session of its own, driven by keys as a user drives it: tiles split, move, resize
// and close, workspaces switch, and a restart brings back what windows.json says, with a session bus and without
// one; a large folder is filtered,
// marked and sorted, and a user command receives exactly the marked items.
#include "Support/EndToEndTest.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <fcntl.h>
#include <unistd.h>


namespace {

class TilingEndToEndTest : public VennadelTest::EndToEndTest
{
protected:
    // The first saved window's session, once `ready` holds for it (windows.json is written about 2 s after a
    // change); an empty object when it never does.
    QJsonObject savedSession(const std::function<bool(const QJsonObject &)> &ready, int timeoutMs = 15000)
    {
        QJsonObject last;
        for (int waited = 0; waited < timeoutMs; waited += 100) {
            QFile file(session.supportPath(QStringLiteral("windows.json")));
            if (file.open(QIODevice::ReadOnly)) {
                last = QJsonDocument::fromJson(file.readAll()).array().at(0).toObject().value(u"session").toObject();
                if (ready(last))
                    return last;
            }
            QThread::msleep(100);
        }
        ADD_FAILURE() << "windows.json never showed the change: "
                      << QJsonDocument(last).toJson(QJsonDocument::Compact).toStdString()
                      << session.evidence(QStringLiteral("windows-json-unchanged"));
        return {};
    }

    static qsizetype tileCount(const QJsonObject &workspace) { return workspace.value(u"tiles").toObject().size(); }

    // The ratios of the splits of a layout tree, in tree order.
    static QList<double> ratios(const QJsonValue &node)
    {
        const QJsonObject split = node.toObject().value(u"split").toObject();
        if (split.isEmpty())
            return {};
        return QList<double>{ split.value(u"ratio").toDouble() } + ratios(split.value(u"first"))
               + ratios(split.value(u"second"));
    }
};

TEST_F(TilingEndToEndTest, TilesSplitResizeMoveAndCloseByKeysAndARestartBringsBackEveryWorkspace)
{
    const QString folder = session.path(QStringLiteral("work"));
    const QString window = start({ folder });
    ASSERT_FALSE(window.isEmpty());
    const qsizetype before = tileCount(savedSession([](const QJsonObject &s) { return !s.isEmpty(); }));
    ASSERT_GE(before, 1);

    // Two more panels, one closed again, a divider moved, the focused tile swapped with its neighbour.
    keys(window, { "alt+Return", "alt+Return", "alt+w", "alt+super+Left", "alt+shift+Left" });
    const QJsonObject first = savedSession([&](const QJsonObject &s) {
        const QList<double> r = ratios(s.value(u"layout").toObject().value(u"root"));
        return tileCount(s) == before + 1
               && std::any_of(r.begin(), r.end(), [](double ratio) { return std::abs(ratio - 0.5) > 0.01; });
    });
    ASSERT_FALSE(first.isEmpty());

    // A second workspace with two panels of its own; then back to the first.
    keys(window, { "alt+2", "alt+Return", "alt+Return", "alt+1" });
    const QJsonObject both = savedSession([&](const QJsonObject &s) {
        const QJsonObject second = s.value(u"otherWorkspaces").toObject().value(u"2").toObject();
        return s.value(u"workspace").toInt() == 1 && tileCount(second) >= 2;
    });
    ASSERT_FALSE(both.isEmpty());

    ASSERT_TRUE(quitWith(window));
    ASSERT_EQ(app.exitCode(), 0);
    QFile saved(session.supportPath(QStringLiteral("windows.json")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QJsonObject atQuit = QJsonDocument::fromJson(saved.readAll()).array().at(0).toObject().value(u"session")
                                   .toObject();
    saved.close();

    // The restart restores every workspace, tile, folder, view, sort and ratio: saved again, the session is the
    // same (the tile identities included).
    const QString again = start({});
    ASSERT_FALSE(again.isEmpty());
    ASSERT_TRUE(quitWith(again));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QJsonObject restored = QJsonDocument::fromJson(saved.readAll()).array().at(0).toObject()
                                     .value(u"session").toObject();
    EXPECT_EQ(restored, atQuit) << QJsonDocument(restored).toJson().toStdString() << "\nwas\n"
                                << QJsonDocument(atQuit).toJson().toStdString();
}

TEST_F(TilingEndToEndTest, WithoutASessionBusTheLayoutIsSavedAtSigtermAndComesBackTheSame)
{
    // The program runs alone when the session has no bus; SIGTERM ends it with its windows saved.
    session.setVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                        QStringLiteral("unix:path=") + session.path(QStringLiteral("no-bus")));
    const QString window = start({});
    ASSERT_FALSE(window.isEmpty());
    // Two more panels split the one on the home folder; the newest is closed, the focused one moved to the left
    // and its divider moved right; workspace 2 gets a panel of its own; back to workspace 1.
    keys(window, { "alt+Return", "alt+Return", "alt+w", "alt+shift+Left", "alt+super+Right", "alt+2", "alt+1" });
    const QJsonObject saved = savedSession([](const QJsonObject &s) {
        return tileCount(s) == 2 && !s.value(u"otherWorkspaces").toObject().isEmpty();
    });
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(saved.value(u"workspace").toInt(), 1);
    const QJsonObject others = saved.value(u"otherWorkspaces").toObject();
    EXPECT_EQ(others.keys(), QStringList{ QStringLiteral("2") });
    EXPECT_EQ(tileCount(others.value(u"2").toObject()), 1);
    const QJsonObject layout = saved.value(u"layout").toObject();
    const QJsonObject split = layout.value(u"root").toObject().value(u"split").toObject();
    EXPECT_EQ(split.value(u"axis").toString(), QStringLiteral("horizontal"));
    EXPECT_NEAR(split.value(u"ratio").toDouble(), 0.55, 1e-9);
    EXPECT_EQ(split.value(u"first").toObject(), (QJsonObject{ { "tile", layout.value(u"focused") } }))
        << "the moved tile is not on the left with the focus";

    const auto savedAtTerm = [&] {
        app.terminate();
        EXPECT_TRUE(app.waitForFinished(30000));
        EXPECT_EQ(app.exitCode(), 0) << session.log().toStdString();
        QFile file(session.supportPath(QStringLiteral("windows.json")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).array().at(0).toObject().value(u"session").toObject();
    };
    const QJsonObject atTerm = savedAtTerm();
    ASSERT_FALSE(start({}).isEmpty());
    EXPECT_EQ(savedAtTerm(), atTerm) << "the restarted window saved another session";
}

TEST_F(TilingEndToEndTest, ALargeFolderIsFilteredMarkedAndSortedAndACommandGetsExactlyTheMarkedItems)
{
    // 100,000 small files; sizes differ so that sorting by size changes the order.
    const QString folder = session.path(QStringLiteral("work/big"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray base = QFile::encodeName(folder);
    for (int i = 0; i < 100000; ++i) {
        const QByteArray name = base + QByteArrayLiteral("/file-") + QByteArray::number(i).rightJustified(7, '0')
                                + QByteArrayLiteral(".txt");
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        const QByteArray content(i % 97, 'x');
        ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
        ::close(fd);
    }
    // A user command that writes the names it is given, one per line.
    const QString chosen = session.path(QStringLiteral("work/chosen.txt"));
    QDir().mkpath(session.supportPath(QString()));
    QFile config(session.supportPath(QStringLiteral("config.json")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    QJsonObject command{ { "name", "List" },
                         { "command", QStringLiteral("printf '%s\\n' %n > %1").arg(chosen) },
                         { "key", "cmd+shift+f12" } };
    config.write(QJsonDocument(QJsonObject{ { "userCommands", QJsonArray{ command } } }).toJson());
    config.close();

    const QString window = start({ folder });
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(session.waitForIdle(app.processId())) << session.evidence(QStringLiteral("large-folder-listing"));
    // Type to filter down to one item and mark it; again with another; the marks outlive each filter; then sort
    // by size, which puts the two in the other order, and run the command.
    keys(window, { "0", "0", "8", "7", "6", "5", "4", "Insert", "Escape" });
    keys(window, { "0", "0", "1", "2", "3", "4", "5", "Insert", "Escape" });
    keys(window, { "ctrl+alt+super+6" });
    ASSERT_TRUE(session.waitForIdle(app.processId())) << session.evidence(QStringLiteral("large-folder-sorting"));
    const QString shots = qEnvironmentVariable("VENNADEL_SCREENSHOTS");
    if (!shots.isEmpty())
        session.screenshot(shots + QStringLiteral("/large-folder-marked.png"));
    keys(window, { "ctrl+shift+F12" });
    // Listing order after the sort by size (largest first): 87654 % 97 = 67 bytes, 12345 % 97 = 26 bytes.
    QByteArray names;
    const bool written = session.waitUntil(
        [&] {
            QFile out(chosen);
            names = out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
            return names.count('\n') >= 2;
        },
        15000);
    EXPECT_TRUE(written) << session.evidence(QStringLiteral("user-command-output"));
    EXPECT_EQ(names, QByteArray("file-0087654.txt\nfile-0012345.txt\n"));
}

} // namespace
