#include "App/AppDelegate.h"
#include "App/SessionBus.h"
#include "Base/FileUrl.h"
#include "Base/NativePath.h"
#include "Config/SupportFiles.h"
#include "PrivateBus.h"
#include "Support/SupportFolderTest.h"
#include "Support/TempTree.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using VennadelTest::TempTree;
using Shown = WorkspaceWindowController::ShownFolder;

void PrintTo(const WorkspaceWindowController::ShownFolder &shown, std::ostream *os)
{
    *os << '{' << shown.folder.toStdString() << ", " << shown.selectedItem.toStdString() << '}';
}

namespace {

class SessionBusTest : public VennadelTest::SupportFolderTest
{
protected:
    void SetUp() override
    {
        SupportFolderTest::SetUp();
        if (!bus.isRunning())
            GTEST_SKIP() << "dbus-daemon is not installed";
    }

    // Starts the instance that owns the name, with its window open.
    void startFirst()
    {
        firstConnection = bus.connect();
        first = std::make_unique<SessionBus>(delegate, firstConnection);
        const Result<SessionBus::Role> role = first->start({});
        ASSERT_TRUE(role.ok());
        ASSERT_EQ(*role, SessionBus::Role::Primary);
        delegate.finishLaunching();
    }

    QDBusMessage call(const char *path, const char *interface, const char *method, const QVariantList &arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(SessionBus::serviceName),
                                                              QString::fromLatin1(path), QString::fromLatin1(interface),
                                                              QString::fromLatin1(method));
        message.setArguments(arguments);
        return caller.call(message, QDBus::BlockWithGui, 10000);
    }

    QDBusMessage fileManager(const char *method, const QStringList &uris)
    {
        return call(SessionBus::fileManagerPath, "org.freedesktop.FileManager1", method, { uris, QString() });
    }

    QList<Shown> shown() const { return delegate.windowController()->shownFolders(); }

    PrivateBus bus;
    QDBusConnection caller = bus.connect();
    QDBusConnection firstConnection = QDBusConnection(QString());
    AppDelegate delegate;
    std::unique_ptr<SessionBus> first;
    TempTree tree;
};

// An instance that ends while it is handed the items: it leaves the bus without answering.
class EndingInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit EndingInstance(const QDBusConnection &bus)
        : m_bus(bus)
    {
    }

    bool claim()
    {
        return m_bus->registerObject(SessionBus::objectPath, this, QDBusConnection::ExportAllSlots)
            && m_bus->interface()->registerService(SessionBus::serviceName).value()
            == QDBusConnectionInterface::ServiceRegistered;
    }

public Q_SLOTS:
    void Open(const QStringList &, const QVariantMap &, const QDBusMessage &message)
    {
        message.setDelayedReply(true);
        const QString name = m_bus->name();
        m_bus.reset();
        QDBusConnection::disconnectFromBus(name);
    }

private:
    std::optional<QDBusConnection> m_bus;
};

QString uri(const QString &path)
{
    return QString::fromLatin1(FileUrl::fromPath(path).toEncoded());
}

} // namespace

TEST_F(SessionBusTest, ASecondStartHandsItsFoldersToTheFirstAndOwnsNothing)
{
    startFirst();
    const QString a = tree.folder("a b");
    const QString b = tree.folder("Ünïcode");

    AppDelegate secondDelegate;
    SessionBus second(secondDelegate, bus.connect());
    const Result<SessionBus::Role> role = second.start({ a, b });
    ASSERT_TRUE(role.ok()) << role.error().text().toStdString();
    EXPECT_EQ(*role, SessionBus::Role::HandedOver);
    EXPECT_EQ(shown(), (QList<Shown>{ { a, {} }, { b, {} } }));
    EXPECT_TRUE(secondDelegate.windowControllers().isEmpty());
    EXPECT_EQ(caller.interface()->serviceOwner(QString::fromLatin1(SessionBus::serviceName)).value(),
              firstConnection.baseService());
}

TEST_F(SessionBusTest, WhenTheFirstEndsDuringTheHandOverTheSecondBecomesTheFirst)
{
    EndingInstance instance(bus.connect());
    ASSERT_TRUE(instance.claim());

    const QString folder = tree.folder("kept");
    SessionBus second(delegate, caller);
    const Result<SessionBus::Role> role = second.start({ folder });
    ASSERT_TRUE(role.ok()) << role.error().text().toStdString();
    EXPECT_EQ(*role, SessionBus::Role::Primary);
    EXPECT_EQ(caller.interface()->serviceOwner(SessionBus::serviceName).value(), caller.baseService());
}

TEST_F(SessionBusTest, WithoutASessionBusTheApplicationRunsAlone)
{
    SessionBus alone(delegate, QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                             QStringLiteral("no bus")));
    const Result<SessionBus::Role> role = alone.start({ tree.root() });
    ASSERT_TRUE(role.ok());
    EXPECT_EQ(*role, SessionBus::Role::Alone);
    QDBusConnection::disconnectFromBus(QStringLiteral("no bus"));
}

TEST_F(SessionBusTest, OpenAndActivateActionAnswerTheApplicationInterface)
{
    startFirst();
    const QString folder = tree.folder("shown");
    QDBusMessage reply = call(SessionBus::objectPath, "org.freedesktop.Application", "Open",
                              { QStringList{ uri(folder) }, QVariantMap() });
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(shown(), (QList<Shown>{ { folder, {} } }));

    reply = call(SessionBus::objectPath, "org.freedesktop.Application", "Open",
                 { QStringList{ QStringLiteral("https://example.com/") }, QVariantMap() });
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);

    reply = call(SessionBus::objectPath, "org.freedesktop.Application", "ActivateAction",
                 { QStringLiteral("new-window"), QVariantList(), QVariantMap() });
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(delegate.windowControllers().size(), 2);

    reply = call(SessionBus::objectPath, "org.freedesktop.Application", "ActivateAction",
                 { QStringLiteral("rm -rf"), QVariantList(), QVariantMap() });
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorMessage(), "Vennadel has no action “rm -rf”.");
}

TEST_F(SessionBusTest, ShowFoldersAndShowItemsNameTheItemsExactly)
{
    startFirst();
    const QString folder = tree.folder("caf\u00e9 #1");
    const QString file = tree.file("caf\u00e9 #1/100%.txt");
    EXPECT_EQ(fileManager("ShowFolders", { uri(folder), file }).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(fileManager("ShowItems", { uri(file) }).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(fileManager("ShowItemProperties", { folder }).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(shown(), (QList<Shown>{ { folder, {} }, { folder, file }, { folder, file }, { tree.root(), folder } }));
}

TEST_F(SessionBusTest, FileManagerRequestsForAnythingButExistingLocalItemsAreRefusedWithTheReason)
{
    startFirst();
    tree.file(NativePath::decode("line\nbreak"));
    tree.file(NativePath::decode("caf\xE9"));
    const QByteArray root = QUrl::toPercentEncoding(tree.root(), "/");
    const struct
    {
        QString argument;
        QString reason;
    } cases[] = {
        { "https://example.com/folder", "is not a local file" },
        { "sftp://host/home", "is not a local file" },
        { "file://otherhost" + tree.root(), "is not a local file" },
        { "relative/folder", "is a relative path" },
        { "~/folder", "is a relative path" },
        { tree.path("missing"), "does not exist" },
        { "file://" + root + "/missing", "does not exist" },
        { "file://" + root + "/line%0Abreak", "holds a line break" },
        { "file://" + root + "/caf%E9", "not UTF-8" },
    };
    for (const auto &row : cases) {
        for (const char *method : { "ShowFolders", "ShowItems", "ShowItemProperties" }) {
            const QDBusMessage reply = fileManager(method, { uri(tree.root()), row.argument });
            EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << method << " " << row.argument.toStdString();
            EXPECT_EQ(reply.errorName(), "org.freedesktop.DBus.Error.InvalidArgs");
            EXPECT_TRUE(reply.errorMessage().contains(row.reason))
                << method << " " << row.argument.toStdString() << ": " << reply.errorMessage().toStdString();
        }
    }
    EXPECT_TRUE(shown().isEmpty()) << "a refused request shows none of its items";
}

TEST_F(SessionBusTest, AnotherFileManagerKeepsTheFileManagerNameUntilItLetsItGo)
{
    QDBusConnection other = bus.connect();
    const QString name = QString::fromLatin1(SessionBus::fileManagerName);
    ASSERT_EQ(other.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                                 QDBusConnectionInterface::AllowReplacement).value(),
              QDBusConnectionInterface::ServiceRegistered);
    startFirst();
    EXPECT_EQ(caller.interface()->serviceOwner(name).value(), other.baseService());

    other.interface()->unregisterService(name);
    EXPECT_TRUE(QTest::qWaitFor([&] { return caller.interface()->serviceOwner(name).value() != other.baseService(); }));
    const QString owner = caller.interface()->serviceOwner(name).value();
    EXPECT_EQ(owner, firstConnection.baseService());
}

#include "SessionBusTests.moc"
