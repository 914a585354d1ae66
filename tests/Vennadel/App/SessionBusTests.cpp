/*
 * Exercises the application's D-Bus side within the test process, against a private bus daemon.
 * Requests leave on one connection and are answered by a SessionBus on another, and the tests then
 * read back which folders the window was told to show and with which item under the cursor. The
 * first instance has to be started before a request is sent to it. One test needs no bus: it feeds
 * checked paths straight to the planning step that groups items by folder and limits how many are
 * shown.
 */
#include "App/AppDelegate.h"
#include "App/SessionBus.h"
#include "Base/FileUrl.h"
#include "Base/NativePath.h"
#include "Config/SupportFiles.h"
#include "Support/PrivateBus.h"
#include "Support/FileProbe.h"
#include "Support/SupportFolderTest.h"
#include "Support/TempTree.h"
#include "Support/Toast.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QLabel>
#include <QThread>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using VennadelTest::TempTree;
using Shown = WorkspaceWindowController::ShownFolder;

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of the
// type, here the global one, and not in the unnamed namespace below. Failed comparisons then print
// as {folder, item}.
void PrintTo(const WorkspaceWindowController::ShownFolder &shown, std::ostream *os)
{
    *os << '{' << shown.folder.toStdString() << ", " << shown.selectedItem.toStdString() << '}';
}

namespace {

// The order of the members matters: the bus is destroyed last, after the connections to it, and
// the SessionBus goes before the delegate it was built with.
class SessionBusTest : public VennadelTest::SupportFolderTest
{
protected:
    void SetUp() override
    {
        // The base class prepares the support folder first, since a skip returns from this
        // function.
        SupportFolderTest::SetUp();
        if (!bus.isRunning())
            GTEST_SKIP() << "dbus-daemon is not installed";
    }

    // Starts the instance that owns the name, with its window open.
    void startFirst()
    {
        // The first instance has a connection apart from the caller's, so the two have different
        // unique names and the tests can tell who owns a service.
        firstConnection = bus.connect();
        first = std::make_unique<SessionBus>(delegate, firstConnection);
        // The role is settled before finishLaunching opens a window, as an instance that hands
        // over must not open one.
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
        // The instance that answers lives on this same thread. BlockWithGui keeps the event loop
        // running during the wait; with a plain Block the request could not be served and the call
        // would end in its timeout of 10 seconds.
        return caller.call(message, QDBus::BlockWithGui, 10000);
    }

    QDBusMessage fileManager(const char *method, const QStringList &uris)
    {
        // The methods of this interface used here share one signature: the list of items and a
        // startup id, which is left empty.
        return call(SessionBus::fileManagerPath, "org.freedesktop.FileManager1", method, { uris, QString() });
    }

    QList<Shown> shown() const { return delegate.windowController()->shownFolders(); }

    PrivateBus bus;
    QDBusConnection caller = bus.connect();
    // QDBusConnection has no default constructor. An empty name gives a disconnected one, which
    // startFirst replaces.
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
        // The object is registered before the name is claimed, so nobody can find the name and
        // call an object that is not there yet.
        return m_bus->registerObject(SessionBus::objectPath, this, QDBusConnection::ExportAllSlots)
            && m_bus->interface()->registerService(SessionBus::serviceName).value()
            == QDBusConnectionInterface::ServiceRegistered;
    }

public Q_SLOTS:
    void Open(const QStringList &, const QVariantMap &, const QDBusMessage &message)
    {
        // Without the delayed reply QtDBus would answer by itself when the slot returns. The name
        // is read before the reset because the member is empty afterwards, and the reset comes
        // first because a connection closes once the last object that refers to it is gone. The
        // daemon then frees the service name and fails the pending call.
        message.setDelayedReply(true);
        const QString name = m_bus->name();
        m_bus.reset();
        QDBusConnection::disconnectFromBus(name);
    }

private:
    // Optional so that Open can let go of the reference while the object lives on.
    std::optional<QDBusConnection> m_bus;
};

QString uri(const QString &path)
{
    // The encoded form is pure ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(FileUrl::fromPath(path).toEncoded());
}

} // namespace

TEST_F(SessionBusTest, ASecondStartHandsItsFoldersToTheFirstAndOwnsNothing)
{
    startFirst();
    const QString a = tree.folder("a b");
    // A space in one name and letters outside ASCII in the other show that paths survive the
    // hand-over unchanged.
    const QString b = tree.folder("Ünïcode");

    AppDelegate secondDelegate;
    SessionBus second(secondDelegate, bus.connect());
    const Result<SessionBus::Role> role = second.start({ a, b });
    ASSERT_TRUE(role.ok()) << role.error().text().toStdString();
    EXPECT_EQ(*role, SessionBus::Role::HandedOver);
    // The folders arrive in the order given, and with no item under the cursor because the folders
    // themselves were named.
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
    // The second instance runs on the caller's connection, so the owner compared at the end is the
    // caller's own unique name.
    SessionBus second(delegate, caller);
    const Result<SessionBus::Role> role = second.start({ folder });
    ASSERT_TRUE(role.ok()) << role.error().text().toStdString();
    // The call to Open ends without a reply. The start does not report that as a failure but takes
    // the name that has become free.
    EXPECT_EQ(*role, SessionBus::Role::Primary);
    EXPECT_EQ(caller.interface()->serviceOwner(SessionBus::serviceName).value(), caller.baseService());
}

TEST_F(SessionBusTest, WithoutASessionBusTheApplicationRunsAlone)
{
    SessionBus alone(delegate, QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                             QStringLiteral("no bus")));
    // Having no bus is a role and not an error: start succeeds, and the application goes on
    // without handing over or being reached.
    const Result<SessionBus::Role> role = alone.start({ tree.root() });
    ASSERT_TRUE(role.ok());
    EXPECT_EQ(*role, SessionBus::Role::Alone);
    // QtDBus keeps connections by name for the whole process, so this one is removed by the name
    // it was given.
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
    // One window comes from the launch and one from the action. The refused address before it has
    // opened none.
    EXPECT_EQ(delegate.windowControllers().size(), 2);

    reply = call(SessionBus::objectPath, "org.freedesktop.Application", "ActivateAction",
                 { QStringLiteral("rm -rf"), QVariantList(), QVariantMap() });
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorMessage(), "Vennadel has no action “rm -rf”.");
}

TEST_F(SessionBusTest, ShowFoldersAndShowItemsNameTheItemsExactly)
{
    startFirst();
    // In an address "#" starts a fragment and "%" an escape, so these names come through intact
    // just when they are encoded and decoded exactly once.
    const QString folder = tree.folder("caf\u00e9 #1");
    const QString file = tree.file("caf\u00e9 #1/100%.txt");
    // A folder and an item in it, named in one request, show the folder once with the item under the cursor.
    EXPECT_EQ(fileManager("ShowFolders", { uri(folder), file }).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(fileManager("ShowItems", { uri(file) }).type(), QDBusMessage::ReplyMessage);
    // The folder is given as a plain absolute path, which is accepted like an address. Properties
    // treat it as an item, so its parent is shown with the folder under the cursor.
    EXPECT_EQ(fileManager("ShowItemProperties", { folder }).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(shown(), (QList<Shown>{ { folder, file }, { folder, file }, { tree.root(), folder } }));
}

TEST_F(SessionBusTest, FileManagerRequestsForAnythingButExistingLocalItemsAreRefusedWithTheReason)
{
    startFirst();
    // These two files are created so that the requests below are refused for what the name holds
    // and not because the item is missing. A lone byte E9 is é in Latin-1 but no valid UTF-8.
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
        { "file://" + root + "/a%00b", "holds a NUL" },
        { "file://" + root + "/%00", "holds a NUL" },
    };
    for (const auto &row : cases) {
        for (const char *method : { "ShowFolders", "ShowItems", "ShowItemProperties" }) {
            // Each refused item follows one that is acceptable. That the window shows nothing at
            // the end proves a request is refused as a whole, and not shown up to its first bad
            // item.
            const QDBusMessage reply = fileManager(method, { uri(tree.root()), row.argument });
            EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << method << " " << row.argument.toStdString();
            EXPECT_EQ(reply.errorName(), "org.freedesktop.DBus.Error.InvalidArgs");
            EXPECT_TRUE(reply.errorMessage().contains(row.reason))
                << method << " " << row.argument.toStdString() << ": " << reply.errorMessage().toStdString();
        }
    }
    EXPECT_TRUE(shown().isEmpty()) << "a refused request shows none of its items";
}

TEST_F(SessionBusTest, AFloodOfItemsListsEachFolderOnceAndOpensABoundedNumberOfTiles)
{
    startFirst();
    WorkspaceWindowController *window = delegate.windowController();
    const qsizetype tilesBefore = window->tiles().size();

    // 10,000 files of one folder: one folder shown, with the first file under the cursor.
    const QString many = tree.folder("many");
    QStringList uris;
    for (int i = 0; i < 10000; ++i)
        uris.append(uri(tree.file(QStringLiteral("many/f%1").arg(i))));
    const QDBusMessage reply = fileManager("ShowItems", uris);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    // The items are grouped before anything is shown: 10,000 addresses give a single entry, whose
    // cursor item is the first one named.
    EXPECT_EQ(shown(), (QList<Shown>{ { many, many + "/f0" } }));

    // Items of more folders than one request shows: each shown folder once, the others named in the answer and
    // in the window.
    for (const char *method : { "ShowItems", "ShowFolders" }) {
        SCOPED_TRACE(method);
        const qsizetype before = shown().size();
        QStringList items;
        QStringList folders;
        // Three times as many folders as one request may show, with two files in each, so that the
        // limit is seen to count folders and not items.
        for (int i = 0; i < 3 * OutsideRequest::maximumFolders; ++i) {
            const QString folder = tree.folder(QStringLiteral("%1/d%2").arg(QLatin1String(method)).arg(i));
            folders.append(folder);
            items.append(uri(tree.file(QStringLiteral("%1/d%2/a").arg(QLatin1String(method)).arg(i))));
            items.append(uri(tree.file(QStringLiteral("%1/d%2/b").arg(QLatin1String(method)).arg(i))));
        }
        // ShowItems gets the files alone, ShowFolders the folders first and then their files. Both
        // have to give the same result: each folder once, with its file "a" under the cursor.
        const QDBusMessage partly = fileManager(method, method == QByteArrayView("ShowItems") ? items : QStringList(folders + items));
        EXPECT_EQ(partly.type(), QDBusMessage::ErrorMessage);
        // An error reply does not mean here that nothing happened. The folders within the limit
        // are shown, and the message names those left out, beginning with the one at index
        // maximumFolders.
        EXPECT_EQ(partly.errorName(), "org.freedesktop.DBus.Error.LimitsExceeded");
        EXPECT_TRUE(partly.errorMessage().contains(NativePath::displayText(folders.at(OutsideRequest::maximumFolders))))
            << partly.errorMessage().toStdString();
        EXPECT_FALSE(partly.errorMessage().contains(NativePath::displayText(folders.at(0)) + "”"));
        // The list grows over the whole test, so the entries of earlier requests are cut off to
        // leave those of this one.
        const QList<Shown> now = shown().mid(before);
        ASSERT_EQ(now.size(), OutsideRequest::maximumFolders);
        for (int i = 0; i < OutsideRequest::maximumFolders; ++i)
            EXPECT_EQ(now.at(i), (Shown{ folders.at(i), folders.at(i) + "/a" }));
        ASSERT_TRUE(Toast::current());
        QStringList texts;
        for (const QLabel *label : Toast::current()->findChildren<QLabel *>())
            texts.append(label->text());
        EXPECT_TRUE(texts.join('\n').contains(partly.errorMessage())) << texts.join('\n').toStdString();
    }
    // At most one tile more for the folder "many" and maximumFolders for each of the two methods.
    // Fewer is fine.
    EXPECT_LE(window->tiles().size(), tilesBefore + 1 + 2 * OutsideRequest::maximumFolders);
}

TEST_F(SessionBusTest, ItemsOnAHungMountAreCheckedOffTheMainThread)
{
    startFirst();
    // A mount whose server stopped answering: its checks never return.
    Volumes::Mount root;
    root.mountPoint = QStringLiteral("/");
    root.fileSystemType = QStringLiteral("ext4");
    Volumes::Mount hung;
    // The volume lies below the local root, so the item has to be matched to the deeper of the two
    // mounts to count as being on the network.
    hung.mountPoint = tree.path("hung");
    hung.fileSystemType = QStringLiteral("nfs4");
    hung.isNetwork = true;
    FileProbe::Testing::setMounts({ root, hung });
    // Shared ownership, because a check may still be running on its thread when this function has
    // returned.
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto onMainThread = std::make_shared<std::atomic<int>>(0);
    QThread *mainThread = QThread::currentThread();
    // Stands in for the file check and blocks until it is released. On the main thread it would
    // block for good, since that is the thread that sets the flag.
    FileProbe::Testing::setCheck([release, onMainThread, mainThread](const QString &) {
        if (QThread::currentThread() == mainThread)
            ++*onMainThread;
        while (!*release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return FileProbe::Answer { true, false };
    });
    const QString item = tree.path("hung/folder/file");
    for (const char *method : { "ShowItems", "ShowFolders" }) {
        // The reply has to come while the check is still blocked, so the request cannot be waiting
        // for the volume without a limit.
        const QDBusMessage reply = fileManager(method, { uri(item) });
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << method << ": " << reply.errorMessage().toStdString();
    }
    const QDBusMessage opened =
        call(SessionBus::objectPath, "org.freedesktop.Application", "Open", { QStringList{ uri(item) }, QVariantMap() });
    EXPECT_EQ(opened.type(), QDBusMessage::ReplyMessage) << opened.errorMessage().toStdString();
    *release = true;
    // The blocked checks are let go before the replaced mounts and check are taken back, so that
    // none is left spinning.
    FileProbe::Testing::reset();
    EXPECT_EQ(*onMainThread, 0);
    // The item may exist: its volume did not answer. It is shown in its folder.
    EXPECT_EQ(shown(), (QList<Shown>{ { tree.path("hung/folder"), item }, { tree.path("hung/folder"), item },
                                      { tree.path("hung/folder"), item } }));
}

TEST(OutsideRequestPlan, EachFolderOnceInTheOrderNamedAndAtMostTheBound)
{
    // The answer's two flags say that the path exists and that it is a folder. An empty optional
    // stands for a volume that did not answer in time.
    const auto folder = [](const char *path) { return OutsideRequest::Checked{ path, FileProbe::Answer{ true, true } }; };
    const auto file = [](const char *path) { return OutsideRequest::Checked{ path, FileProbe::Answer{ true, false } }; };
    const auto unknown = [](const char *path) { return OutsideRequest::Checked{ path, std::nullopt }; };
    using Shown = OutsideRequest::Shown;
    struct Case
    {
        const char *what;
        QList<OutsideRequest::Checked> items;
        // When true, a folder is treated like any other item and shown in its parent: /a/b gives
        // /a with /a/b under the cursor. When false, a folder is opened itself, while a file is
        // still shown in the folder that holds it.
        bool itemsInTheirFolders;
        QList<Shown> shown;
    };
    // Paths are compared in a normal form, so /a/b, /a/b/ and /a/./b are one folder. An item named
    // later fills an empty cursor but does not replace one already set: /a, /a/x, /a/y gives /a
    // with /a/x. The root has no parent and stands for itself.
    const Case cases[] = {
        { "items of one folder", { file("/a/x"), file("/a/y"), file("/a//z") }, true, { { "/a", "/a/x" } } },
        { "folders given as items", { folder("/a/b"), folder("/a/c") }, true, { { "/a", "/a/b" } } },
        { "a folder twice in other forms", { folder("/a/b"), folder("/a/b/"), folder("/a/./b") }, false, { { "/a/b", "" } } },
        { "a folder and an item in it", { folder("/a"), file("/a/x"), file("/a/y") }, false, { { "/a", "/a/x" } } },
        { "an item before its folder", { file("/a/x"), folder("/a") }, false, { { "/a", "/a/x" } } },
        { "unanswered items are shown in their folder", { unknown("/n/x"), unknown("/n/y") }, false, { { "/n", "/n/x" } } },
        { "the root, and an item in it", { folder("/"), file("/x") }, true, { { "/", "/x" } } },
        { "order of first mention", { file("/b/1"), file("/a/1"), file("/b/2") }, true, { { "/b", "/b/1" }, { "/a", "/a/1" } } },
    };
    for (const Case &c : cases) {
        const OutsideRequest::Plan plan = OutsideRequest::plan(c.items, c.itemsInTheirFolders);
        EXPECT_EQ(plan.shown, c.shown) << c.what;
        EXPECT_TRUE(plan.leftOut.isEmpty()) << c.what;
    }

    // 300 items in 100 folders, numbered from 0, so the first folder left out is /f followed by
    // the limit itself.
    QList<OutsideRequest::Checked> many;
    for (int i = 0; i < 100; ++i) {
        for (int j = 0; j < 3; ++j)
            many.append(file(qPrintable(QStringLiteral("/f%1/i%2").arg(i).arg(j))));
    }
    const OutsideRequest::Plan plan = OutsideRequest::plan(many, true);
    ASSERT_EQ(plan.shown.size(), OutsideRequest::maximumFolders);
    ASSERT_EQ(plan.leftOut.size(), 100 - OutsideRequest::maximumFolders);
    EXPECT_EQ(plan.leftOut.first(), QStringLiteral("/f%1").arg(OutsideRequest::maximumFolders));
    EXPECT_EQ(plan.leftOut.last(), QStringLiteral("/f99"));
    const QString text = OutsideRequest::leftOutText(plan);
    EXPECT_TRUE(text.contains(QStringLiteral("“/f%1”").arg(OutsideRequest::maximumFolders))) << text.toStdString();
    // The text names five folders and counts the rest. With a limit of m, 100 - m are left out and
    // the count is 95 - m.
    EXPECT_TRUE(text.contains(QStringLiteral(" and %1 more").arg(plan.leftOut.size() - 5))) << text.toStdString();
}

TEST_F(SessionBusTest, AnotherFileManagerKeepsTheFileManagerNameUntilItLetsItGo)
{
    QDBusConnection other = bus.connect();
    const QString name = QString::fromLatin1(SessionBus::fileManagerName);
    // The other owner would allow a replacement, so it is the first instance's own choice not to
    // take the name from it.
    ASSERT_EQ(other.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                                 QDBusConnectionInterface::AllowReplacement).value(),
              QDBusConnectionInterface::ServiceRegistered);
    startFirst();
    EXPECT_EQ(caller.interface()->serviceOwner(name).value(), other.baseService());

    other.interface()->unregisterService(name);
    // This waits just until the other owner is gone. A name without an owner would end the wait
    // too, and the comparison below would then fail on the empty string.
    EXPECT_TRUE(QTest::qWaitFor([&] { return caller.interface()->serviceOwner(name).value() != other.baseService(); }));
    const QString owner = caller.interface()->serviceOwner(name).value();
    EXPECT_EQ(owner, firstConnection.baseService());
}

#include "SessionBusTests.moc"
