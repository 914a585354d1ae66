/*
 * Drives Vennadel's D-Bus requests and its quit question inside the test process, against a
 * private bus. A second connection plays the calling program: its message goes over the bus to the
 * SessionBus, which hands it to the AppDelegate, and the tests read the outcome from the reply,
 * the window controller and a temporary file tree. Since caller and service share one process,
 * waiting must keep the event loop running. The last test builds its own objects, because another
 * program has to hold the file manager name before Vennadel starts.
 */
#include "App/AppDelegate.h"
#include "App/SessionBus.h"
#include "App/VennadelIntents.h"
#include "Support/PrivateBus.h"
#include "Support/SupportFolderTest.h"
#include "Support/TempTree.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using VennadelTest::TempTree;

namespace {

// Owns both ends of the conversation: caller sends, while owner answers for delegate on
// connection.
class IntentsTest : public VennadelTest::SupportFolderTest
{
protected:
    void SetUp() override
    {
        SupportFolderTest::SetUp();
        if (!bus.isRunning())
            GTEST_SKIP() << "dbus-daemon is not installed";
        // The service gets a connection apart from the caller's, so that requests really travel
        // over the bus.
        connection = bus.connect();
        owner = std::make_unique<SessionBus>(delegate, connection);
        // The name has to be owned before launching is finished and before a test calls it; any
        // role but Primary would leave the requests without this delegate to answer them.
        ASSERT_EQ(*owner->start({}), SessionBus::Role::Primary);
        delegate.finishLaunching();
    }

    QDBusMessage call(const char *method, const QVariantList &arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QString::fromLatin1(SessionBus::serviceName), QString::fromLatin1(SessionBus::objectPath),
            QStringLiteral("org.vennadel.Vennadel"), QString::fromLatin1(method));
        message.setArguments(arguments);
        // BlockWithGui keeps events running during the wait. The service answers from this same
        // process, so a plain blocking call would hold up the very reply it waits for, until the
        // 10 seconds are over.
        return caller.call(message, QDBus::BlockWithGui, 10000);
    }

    // The order matters: caller is initialised from bus, and owner, built from delegate and
    // connection, comes after both and is therefore destroyed first.
    PrivateBus bus;
    QDBusConnection caller = bus.connect();
    // A placeholder until SetUp knows that the bus is running.
    QDBusConnection connection = QDBusConnection(QString());
    AppDelegate delegate;
    std::unique_ptr<SessionBus> owner;
    TempTree tree;
};

TEST_F(IntentsTest, OpenItemShowsAFileInItsFolder)
{
    const QString file = tree.file("docs/report.pdf", "x");
    const QDBusMessage reply = call("OpenItem", { QStringLiteral("file://") + file });
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    ASSERT_EQ(delegate.windowController()->shownFolders().size(), 1);
    // The file's folder is what gets shown, with the file itself selected in it.
    EXPECT_EQ(delegate.windowController()->shownFolders().first().folder, tree.path("docs"));
    EXPECT_EQ(delegate.windowController()->shownFolders().first().selectedItem, file);
}

TEST_F(IntentsTest, RequestsThatNameNoLocalItemAreRefusedWithTheReason)
{
    const QString file = tree.file("a.txt", "x");
    // Each row is a request, the error name it must return and a part of the reason. A file as the
    // destination is reported as a failed copy, since it does exist and is local; missing items
    // count as not being files.
    const struct
    {
        const char *method;
        QVariantList arguments;
        const char *error;
        QString text;
    } cases[] = {
        { "OpenItem", { QStringLiteral("docs/a.txt") }, VennadelIntents::notAFileError, "is a relative path" },
        { "OpenItem", { QStringLiteral("sftp://host/a.txt") }, VennadelIntents::notAFileError, "is not a local file" },
        { "CopyFiles", { QStringList {}, tree.root() }, VennadelIntents::notAFileError, "" },
        { "CopyFiles",
          { QStringList { file, tree.path("missing") }, tree.root() },
          VennadelIntents::notAFileError,
          "does not exist" },
        { "CopyFiles",
          { QStringList { file }, tree.path("nowhere") },
          VennadelIntents::notAFileError,
          "does not exist" },
        { "CopyFiles", { QStringList { file }, file }, VennadelIntents::copyFailedError, "is not a folder" },
    };
    for (const auto &c : cases) {
        const QDBusMessage reply = call(c.method, c.arguments);
        ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage) << c.method;
        EXPECT_EQ(reply.errorName(), QString::fromLatin1(c.error));
        // The failure text ends in a reason that varies, so only its first 20 characters, "The
        // copy didn't fini", are compared. The other text is fixed and must open the message in
        // full.
        const QString expected = QString::fromLatin1(c.error) == QString::fromLatin1(VennadelIntents::notAFileError)
            ? VennadelIntents::notAFileText()
            : VennadelIntents::copyFailedText({}).left(20);
        EXPECT_TRUE(reply.errorMessage().startsWith(expected)) << reply.errorMessage().toStdString();
        EXPECT_TRUE(reply.errorMessage().contains(c.text)) << reply.errorMessage().toStdString();
    }
    // A refused request must not have opened anything along the way.
    EXPECT_TRUE(delegate.windowController()->shownFolders().isEmpty());
}

TEST_F(IntentsTest, TheErrorTextsAreTheUsersOwn)
{
    // Literals on purpose: the test above compares with the functions' own results and would not
    // notice a changed wording.
    EXPECT_EQ(VennadelIntents::notAFileText(), u"Only files and folders on this computer can be used.");
    EXPECT_EQ(VennadelIntents::copyFailedText(QStringLiteral("disk full")), u"The copy didn't finish: disk full");
}

} // namespace

#include "Support/BusyCopy.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

using VennadelTest::busyCopy;

TEST_F(IntentsTest, CopyFilesCopiesThroughTheWindowsQueueKeepingBothOnAClash)
{
    const QStringList files { tree.file("in/a.txt", "new a"), tree.file("in/b.txt", "b"), tree.file("in/c.txt", "c") };
    // Only a.txt exists in the destination already, so one of the three files clashes.
    tree.file("out/a.txt", "old a");
    QStringList uris;
    for (const QString &file : files)
        uris << QStringLiteral("file://") + file;
    // The results are read straight after the reply, so the reply has to come when the copying is
    // done, not when it is queued.
    const QDBusMessage reply = call("CopyFiles", { uris, tree.path("out") });
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(tree.read("out/a.txt"), "old a");
    EXPECT_EQ(tree.read("out/b.txt"), "b");
    EXPECT_EQ(tree.read("out/c.txt"), "c");
    const QStringList names = QDir(tree.path("out")).entryList(QDir::Files);
    // Three names from the source plus one more for the clashing file: the old a.txt keeps its
    // name and the new one gets another. The test leaves that name open and checks only its
    // content.
    ASSERT_EQ(names.size(), 4) << names.join(u' ').toStdString();
    for (const QString &name : names) {
        if (name != u"a.txt" && name != u"b.txt" && name != u"c.txt") {
            EXPECT_EQ(tree.read(QStringLiteral("out/") + name), "new a");
        }
    }
}

// Finds a button by its exact label, or returns null. The box keeps ownership.
QAbstractButton *button(QMessageBox *box, const char *text)
{
    for (QAbstractButton *candidate : box->buttons()) {
        if (candidate->text() == QString::fromUtf8(text))
            return candidate;
    }
    return nullptr;
}

TEST_F(IntentsTest, QuittingWhileACopyRunsAsksAndContinueDropsARequestedRestart)
{
    TransferQueue *queue = delegate.windowController()->transfers();
    ASSERT_TRUE(queue);
    busyCopy(*queue, tree);
    delegate.setRelaunchesOnQuit(true);
    // Returns with the question still open, so the test can look at it and press its buttons.
    delegate.requestQuit();
    QMessageBox *question = delegate.quitQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), u"Copies or moves are still in progress.");
    EXPECT_EQ(question->informativeText(),
              u"Quitting cancels them. Items already copied stay, the item being copied is removed.");
    QAbstractButton *keepOn = button(question, "Continue");
    ASSERT_TRUE(keepOn);
    keepOn->click();
    // The restart was tied to the quit just called off. If it stayed set, a later ordinary quit
    // would start the program again.
    EXPECT_FALSE(delegate.relaunchesOnQuit());
    EXPECT_FALSE(queue->isEmpty()); // the copy goes on
    // Ends the copy before the fixture goes. Cancelling completes through the event loop, hence
    // the wait for an empty queue.
    queue->cancelAll([] {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return queue->isEmpty(); }, 10000));
    EXPECT_EQ(tree.read("dst/x"), "2");
}

TEST_F(IntentsTest, QuitCancelsTheCopiesAndEndsWhenTheQueueIsEmpty)
{
    TransferQueue *queue = delegate.windowController()->transfers();
    ASSERT_TRUE(queue);
    busyCopy(*queue, tree);
    delegate.requestQuit();
    ASSERT_TRUE(delegate.quitQuestion());
    QAbstractButton *quit = button(delegate.quitQuestion(), "Quit");
    ASSERT_TRUE(quit);
    // The click only begins the cancelling; the queue empties while qWaitFor runs events.
    quit->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return queue->isEmpty(); }, 10000));
    EXPECT_EQ(tree.read("dst/x"), "2");
    // Hidden files are listed too, so a partial copy under a hidden name would also be found.
    EXPECT_EQ(QDir(tree.path("dst")).entryList(QDir::Files | QDir::Hidden), QStringList { "x" }); // nothing partial
}

} // namespace

#include "Desktop/DefaultFileViewer.h"

#include <QDBusConnectionInterface>
#include <QFile>

namespace {

TEST(DefaultFileManagerAtStart, TheChosenFileManagerTakesTheNameFromAnotherOne)
{
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon is not installed";
    const QString name = QString::fromLatin1(SessionBus::fileManagerName);
    QDBusConnection other = bus.connect();
    // AllowReplacement lets a later claimant take the name over. Without it the bus would only
    // queue Vennadel behind this owner.
    ASSERT_EQ(other.interface()
                  ->registerService(name, QDBusConnectionInterface::DontQueueService,
                                    QDBusConnectionInterface::AllowReplacement)
                  .value(),
              QDBusConnectionInterface::ServiceRegistered);
    // The service file is what marks Vennadel as the chosen file manager, so it must be in place
    // before the launch.
    QDir().mkpath(QFileInfo(DefaultFileViewer::serviceFilePath()).path());
    {
        QFile service(DefaultFileViewer::serviceFilePath());
        ASSERT_TRUE(service.open(QIODevice::WriteOnly));
        service.write(DefaultFileViewer::serviceFile(QStringLiteral("/usr/bin/vennadel")));
    }

    AppDelegate delegate;
    QDBusConnection connection = bus.connect();
    SessionBus session(delegate, connection);
    // Gives the delegate access to the bus object, which finishLaunching needs to claim the name.
    delegate.setSessionBus(&session);
    // Primary concerns Vennadel's own name and does not depend on who holds the file manager name.
    ASSERT_EQ(*session.start({}), SessionBus::Role::Primary);
    EXPECT_EQ(other.interface()->serviceOwner(name).value(), other.baseService()); // queued behind it at first
    delegate.finishLaunching();
    EXPECT_TRUE(QTest::qWaitFor([&] { return session.ownsFileManagerName(); }, 10000));
    // Left behind, the file would make Vennadel count as chosen in later starts that use the same
    // folder.
    QFile::remove(DefaultFileViewer::serviceFilePath());
}

} // namespace
