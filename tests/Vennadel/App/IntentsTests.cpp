#include "App/AppDelegate.h"
#include "App/SessionBus.h"
#include "App/VennadelIntents.h"
#include "PrivateBus.h"
#include "Support/SupportFolderTest.h"
#include "Support/TempTree.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QDBusMessage>
#include <gtest/gtest.h>

using VennadelTest::TempTree;

namespace {

class IntentsTest : public VennadelTest::SupportFolderTest
{
protected:
    void SetUp() override
    {
        SupportFolderTest::SetUp();
        if (!bus.isRunning())
            GTEST_SKIP() << "dbus-daemon is not installed";
        connection = bus.connect();
        owner = std::make_unique<SessionBus>(delegate, connection);
        ASSERT_EQ(*owner->start({}), SessionBus::Role::Primary);
        delegate.finishLaunching();
    }

    QDBusMessage call(const char *method, const QVariantList &arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QString::fromLatin1(SessionBus::serviceName), QString::fromLatin1(SessionBus::objectPath),
            QStringLiteral("org.vennadel.Vennadel"), QString::fromLatin1(method));
        message.setArguments(arguments);
        return caller.call(message, QDBus::BlockWithGui, 10000);
    }

    PrivateBus bus;
    QDBusConnection caller = bus.connect();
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
    EXPECT_EQ(delegate.windowController()->shownFolders().first().folder, tree.path("docs"));
    EXPECT_EQ(delegate.windowController()->shownFolders().first().selectedItem, file);
}

TEST_F(IntentsTest, RequestsThatNameNoLocalItemAreRefusedWithTheReason)
{
    const QString file = tree.file("a.txt", "x");
    const struct
    {
        const char *method;
        QVariantList arguments;
        const char *error;
        QString text;
    } cases[] = {
        { "OpenItem", { QStringLiteral("docs/a.txt") }, VennadelIntents::notAFileError, "is a relative path" },
        { "OpenItem", { QStringLiteral("sftp://host/a.txt") }, VennadelIntents::notAFileError, "is not a local file" },
        { "CopyFiles", { QStringList{}, tree.root() }, VennadelIntents::notAFileError, "" },
        { "CopyFiles", { QStringList{ file, tree.path("missing") }, tree.root() }, VennadelIntents::notAFileError,
          "does not exist" },
        { "CopyFiles", { QStringList{ file }, tree.path("nowhere") }, VennadelIntents::notAFileError, "does not exist" },
        { "CopyFiles", { QStringList{ file }, file }, VennadelIntents::copyFailedError, "is not a folder" },
    };
    for (const auto &c : cases) {
        const QDBusMessage reply = call(c.method, c.arguments);
        ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage) << c.method;
        EXPECT_EQ(reply.errorName(), QString::fromLatin1(c.error));
        const QString expected = QString::fromLatin1(c.error) == QString::fromLatin1(VennadelIntents::notAFileError)
            ? VennadelIntents::notAFileText()
            : VennadelIntents::copyFailedText({}).left(20);
        EXPECT_TRUE(reply.errorMessage().startsWith(expected)) << reply.errorMessage().toStdString();
        EXPECT_TRUE(reply.errorMessage().contains(c.text)) << reply.errorMessage().toStdString();
    }
    EXPECT_TRUE(delegate.windowController()->shownFolders().isEmpty());
}

TEST_F(IntentsTest, TheErrorTextsAreTheUsersOwn)
{
    EXPECT_EQ(VennadelIntents::notAFileText(), u"Only files and folders on this computer can be used.");
    EXPECT_EQ(VennadelIntents::copyFailedText(QStringLiteral("disk full")), u"The copy didn't finish: disk full");
}

} // namespace
