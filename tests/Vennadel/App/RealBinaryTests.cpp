// The real binary, started as the desktop starts it: a private session bus, a private home, no display server.
#include "App/SessionBus.h"
#include "Support/PrivateBus.h"
#include "Sessions/WindowStore.h"
#include "Support/TempTree.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

using VennadelTest::TempTree;

namespace {

// Each test gets a session bus and a home of its own, so the instances it starts meet each other
// and not those of the desktop. The bus is declared before the connection to it and is therefore
// destroyed after it.
class RealBinaryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!bus.isRunning())
            GTEST_SKIP() << "dbus-daemon is not installed";
    }
    void TearDown() override
    {
        // An assertion that fails midway leaves its process running. It is killed and waited for
        // here, before the members go and the home is removed under it.
        for (QProcess *process : { &first, &second }) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    QProcessEnvironment environment(const QString &busAddress) const
    {
        // The rest of the surrounding environment is kept, so the binary still finds its
        // libraries. The entries below replace whatever the desktop had set for the same names.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.root());
        env.insert("XDG_CONFIG_HOME", home.path(".config"));
        env.insert("XDG_DATA_HOME", home.path(".local/share"));
        env.insert("XDG_CACHE_HOME", home.path(".cache"));
        env.insert("XDG_STATE_HOME", home.path(".local/state"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
        return env;
    }

    void start(QProcess &process, const QStringList &arguments, const QString &busAddress)
    {
        process.setProcessEnvironment(environment(busAddress));
        process.start(QStringLiteral(VENNADEL_BINARY), arguments);
        // ASSERT_TRUE returns from the enclosing function on failure, which is why the helpers
        // that use it return void.
        ASSERT_TRUE(process.waitForStarted());
    }

    // Starts the first instance and waits until it serves requests (its windows are open then).
    void startFirst()
    {
        start(first, {}, bus.address());
        const QString name = QString::fromLatin1(SessionBus::serviceName);
        // Owning the name does not yet prove that calls are answered, so this wait is followed by
        // an Activate call, and its reply is what ends the start.
        ASSERT_TRUE(QTest::qWaitFor([&] { return caller.interface()->isServiceRegistered(name).value(); }, 30000));
        QDBusMessage activate = QDBusMessage::createMethodCall(name, QString::fromLatin1(SessionBus::objectPath),
                                                               "org.freedesktop.Application", "Activate");
        // Activate takes one argument, the platform data. An empty map satisfies the signature.
        activate << QVariantMap();
        ASSERT_EQ(caller.call(activate, QDBus::Block, 30000).type(), QDBusMessage::ReplyMessage);
    }

    QString supportFile(const char *name) const { return home.path(QStringLiteral(".config/Vennadel/") + name); }

    PrivateBus bus;
    QDBusConnection caller = bus.connect();
    TempTree home;
    QProcess first;
    QProcess second;
};

} // namespace

TEST_F(RealBinaryTest, SigtermAndSigintSaveCompleteWindows)
{
    for (const int signal : { SIGTERM, SIGINT }) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        // The second pass reuses the home of the first. Without this, the windows saved after
        // SIGTERM would fail the check made before SIGINT.
        QFile::remove(supportFile("windows.json"));
        startFirst();
        ASSERT_FALSE(QFile::exists(supportFile("windows.json"))) << "nothing is saved before the signal";

        ::kill(pid_t(first.processId()), signal);
        ASSERT_TRUE(first.waitForFinished(30000));
        // A process that dies of the signal itself is reported as CrashExit, so NormalExit shows
        // that the signal was turned into an ordinary quit.
        EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first.exitCode(), 0);

        const std::optional<QList<WindowSession>> saved = WindowStore::fromBytes(home.read(".config/Vennadel/windows.json"));
        ASSERT_TRUE(saved.has_value()) << home.read(".config/Vennadel/windows.json").toStdString();
        ASSERT_EQ(saved->size(), 1);
        EXPECT_TRUE(saved->first().isMain);
        EXPECT_TRUE(saved->first().frame.has_value());
    }
}

TEST_F(RealBinaryTest, ASecondStartHandsOverAndExitsWithoutTouchingTheSupportFolder)
{
    startFirst();
    // The removal succeeds just when the first instance has written the file. From here on, a file
    // at this path would have to be a new write.
    ASSERT_TRUE(QFile::remove(supportFile("config.json")));
    const QString folder = home.folder("shown");

    // A relative path names an item of the folder the command runs in; what is refused is said, and the exit
    // status says that something was.
    second.setWorkingDirectory(home.root());
    // Two of the four arguments are accepted: the absolute folder and "shown", which resolves to
    // that same folder against the working directory. The address and "missing" are refused, and
    // that makes the exit code 1.
    start(second, { folder, "https://example.com/", "shown", "missing" }, bus.address());
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    const QString errors = QString::fromUtf8(second.readAllStandardError());
    EXPECT_TRUE(errors.contains("“https://example.com/” is not a local file")) << errors.toStdString();
    // The message carries the absolute path, so "missing" was resolved against the working
    // directory before it was checked.
    EXPECT_TRUE(errors.contains(QString::fromUtf8("“") + home.path("missing") + QString::fromUtf8("” does not exist."))) << errors.toStdString();
    EXPECT_FALSE(errors.contains("shown")) << errors.toStdString();

    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_FALSE(QFile::exists(supportFile("config.json"))) << "only the first instance writes the configuration";
    EXPECT_FALSE(QFile::exists(supportFile("windows.json"))) << "only the first instance writes the windows";
}

TEST_F(RealBinaryTest, WithoutASessionBusItRunsAlone)
{
    // Nothing listens at this path, so the connection fails. With no bus name to wait for, the
    // appearance of config.json tells that the start has got far enough to be signalled.
    start(first, {}, QStringLiteral("unix:path=") + home.path("no-bus"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(supportFile("config.json")); }, 30000));
    ::kill(pid_t(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(WindowStore::fromBytes(home.read(".config/Vennadel/windows.json")).has_value());
}

TEST_F(RealBinaryTest, GdbusCallsAreAnsweredOrRefusedWithTheReason)
{
    const QString gdbus = QStandardPaths::findExecutable("gdbus");
    if (gdbus.isEmpty())
        GTEST_SKIP() << "gdbus is not installed";
    startFirst();
    const QString folder = home.folder("a folder");
    const auto call = [&](const QString &uris) {
        QProcess process;
        process.setProcessEnvironment(environment(bus.address()));
        process.start(gdbus, { "call", "--session", "--dest", SessionBus::fileManagerName, "--object-path",
                               SessionBus::fileManagerPath, "--method", "org.freedesktop.FileManager1.ShowItems",
                               uris, "" });
        process.waitForFinished(30000);
        return std::make_pair(process.exitCode(), QString::fromUtf8(process.readAllStandardError()));
    };
    // The slash is excluded from the encoding so that the path keeps its parts, while the space in
    // "a folder" becomes %20.
    EXPECT_EQ(call("['file://" + QUrl::toPercentEncoding(folder, "/") + "']").first, 0);
    const auto [code, error] = call("['smb://server/share']");
    EXPECT_NE(code, 0);
    EXPECT_TRUE(error.contains("“smb://server/share” is not a local file")) << error.toStdString();
}
