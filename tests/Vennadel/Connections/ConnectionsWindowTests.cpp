/*
 * Tests the connections window from its widgets down to the JSON file it keeps, with a temporary
 * tree in place of the user's files. Keys and calls go in through the window; results are read
 * from child widgets found by object name, from status(), and from the saved file loaded anew.
 * Mounting is faked twice: a shell script stands in for gio and logs its arguments, and
 * publishForTesting sets the volume list by which the window tells whether a server is connected.
 * Loading, saving, importing and connecting run in the background, so the tests wait for them
 * before they look.
 */
#include "Connections/ConnectionsWindow.h"

#include "Config/StoreSaver.h"

#include "Navigation/GvfsMount.h"
#include "Navigation/MountedVolumes.h"
#include "Support/Toast.h"

#include "Support/TempTree.h"

#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <unistd.h>

using VennadelTest::TempTree;

namespace {

// Windows from open() call back into this object, so a test keeps them as locals, which are gone
// before the fixture is.
class ConnectionsWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The volume list is shared by the process, so each test starts from an empty one.
        MountedVolumes::instance()->publishForTesting({});
        path = tree.path("connections.json");
    }
    void TearDown() override
    {
        // The gio path points into this test's tree, which is about to be deleted, so it must not
        // stay set.
        GvfsMount::setProgramForTesting({});
        MountedVolumes::instance()->publishForTesting({});
    }

    // Returns once the list has been loaded; before that the rows and the form don't yet reflect
    // the file.
    std::unique_ptr<ConnectionsWindow> open()
    {
        auto window = std::make_unique<ConnectionsWindow>([this](const QString &folder) { opened << folder; }, path);
        // Set before anything can be imported, so that a test reads bookmarks from the tree and
        // not from the home folder.
        window->setBookmarkFilesForTesting(tree.path("gtk-3.0"), tree.path("user-places.xbel"));
        window->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->isLoaded(); }, 10000));
        return window;
    }
    // Uses EXPECT because the ASSERT macros can't be used in a function that returns a value; a
    // missing child is reported by its object name.
    template<typename T = QWidget> static T *child(ConnectionsWindow &window, const char *name)
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    static QString rowText(ConnectionsWindow &window, int row, const char *label)
    {
        auto *list = window.findChild<QListWidget *>("connectionList");
        QWidget *cell = list->itemWidget(list->item(row));
        QLabel *found = cell ? cell->findChild<QLabel *>(QLatin1String(label)) : nullptr;
        return found ? found->text() : QStringLiteral("<none>");
    }
    // The list as written, once every write ended.
    QList<Connection> saved(ConnectionsWindow &window)
    {
        // Without this wait the load could see the file from before the last edit.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isSaving(); }, 10000));
        const Result<ConnectionList> list = ConnectionList::load(path);
        // A file that fails to load counts as an empty list here, so tests that expect servers
        // fail on their size check or on what the file holds.
        return list ? list->connections : QList<Connection> {};
    }
    // A gio that logs its arguments, answers `info` with the folder "mounted" when `mounted`, and runs
    // `mountScript` for everything else.
    void fakeGio(const QByteArray &mountScript, bool mounted = true)
    {
        const QByteArray info = mounted ? "echo 'local path: " + tree.path("mounted").toUtf8() + "'; exit 0"
                                        : QByteArray("echo 'gio: not mounted' >&2; exit 2");
        // Each argument goes on a line of its own, so a test can compare whole calls: `gio mount
        // -- URL` is logged as "mount\n--\nURL\n". The log is appended to, and an `info` call
        // exits before the mount script is reached.
        const QString script = tree.file("gio",
                                         "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + tree.path("calls").toUtf8()
                                             + "'\nif [ \"$1\" = info ]; then " + info + "; fi\n" + mountScript);
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GvfsMount::setProgramForTesting(script);
    }
    // The selection makes the first key replace the old address. The rest arrives key by key, so
    // the window also has to cope with each unfinished address on the way.
    void typeAddress(ConnectionsWindow &window, const QString &address)
    {
        auto *field = child<QLineEdit>(window, "addressField");
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, address);
    }

    TempTree tree;
    QString path;
    QStringList opened;
};

} // namespace

TEST_F(ConnectionsWindowTest, FirstUseShowsTheEmptyTextAndPlusMakesAServerThatIsSavedAtOnce)
{
    auto window = open();
    EXPECT_TRUE(child(*window, "connectionsEmpty")->isVisible());
    EXPECT_FALSE(child(*window, "connectionForm")->isVisible());
    EXPECT_FALSE(child(*window, "removeConnection")->isEnabled());

    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    // The new server is written although it has no host yet; being incomplete blocks connecting,
    // not saving.
    ASSERT_EQ(saved(*window).size(), 1);
    EXPECT_EQ(saved(*window).first().host, "");
    EXPECT_EQ(rowText(*window, 0, "rowTitle"), "New Connection");
    EXPECT_EQ(rowText(*window, 0, "rowSubtitle"), "SMB");
    EXPECT_EQ(window->status().text, "The server is missing.");
    EXPECT_EQ(window->status().tone, ConnectionForm::Tone::Warning);
    EXPECT_FALSE(child<QPushButton>(*window, "connectButton")->isEnabled());
    EXPECT_FALSE(child(*window, "connectionsEmpty")->isVisible());
    EXPECT_TRUE(child(*window, "addressField")->hasFocus());
}

TEST_F(ConnectionsWindowTest, TypingAnAddressFillsTheFieldsButNeverRewritesTheAddress)
{
    auto window = open();
    window->addConnection();
    // Typed without a scheme: the part before the slash becomes the host, the rest the folder, and
    // the text itself stays as it is.
    typeAddress(*window, "nas.local/media");
    EXPECT_EQ(child<QLineEdit>(*window, "addressField")->text(), "nas.local/media");
    EXPECT_EQ(child<QLineEdit>(*window, "hostField")->text(), "nas.local");
    EXPECT_EQ(child<QLineEdit>(*window, "pathField")->text(), "media");
    EXPECT_EQ(child<QLineEdit>(*window, "portField")->text(), "");
    // With no name given, the last part of the folder serves as the name, here and in the row's
    // title.
    EXPECT_EQ(child<QLineEdit>(*window, "nameField")->placeholderText(), "media");
    EXPECT_EQ(saved(*window).first().host, "nas.local");
    EXPECT_EQ(rowText(*window, 0, "rowTitle"), "media");
    EXPECT_TRUE(child<QPushButton>(*window, "connectButton")->isEnabled());

    // The protocol rewrites the address while another field has the keyboard.
    auto *kind = child<QComboBox>(*window, "kindPopup");
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_End);
    QTest::keyClick(kind, Qt::Key_Up);
    QTest::keyClick(kind, Qt::Key_Up);
    // The keys above rely on the order of the protocols, so a changed order fails here rather than
    // in the checks that follow.
    ASSERT_EQ(kind->currentText(), "WebDAV (HTTPS)");
    emit kind->activated(kind->currentIndex());
    EXPECT_EQ(child<QLabel>(*window, "pathLabel")->text(), "Folder:");
    // The port stays unset; the protocol's default is only hinted at, and so it is absent from the
    // address below.
    EXPECT_EQ(child<QLineEdit>(*window, "portField")->placeholderText(), "443");
    EXPECT_EQ(child<QLineEdit>(*window, "addressField")->text(), "https://nas.local/media");

    auto *host = child<QLineEdit>(*window, "hostField");
    host->setFocus();
    host->selectAll();
    QTest::keyClicks(host, "my nas");
    EXPECT_EQ(window->status().text, "The server can't contain spaces or slashes.");
    auto *port = child<QLineEdit>(*window, "portField");
    // The host is made valid again, so that the port is the only thing left to complain about.
    host->selectAll();
    QTest::keyClicks(host, "nas");
    port->setFocus();
    QTest::keyClicks(port, "70000");
    EXPECT_EQ(window->status().text, "The port must be between 1 and 65535.");
    port->selectAll();
    QTest::keyClicks(port, "abc");
    // Letters leave the port unset, not zero.
    EXPECT_EQ(saved(*window).first().port, std::nullopt);
}

TEST_F(ConnectionsWindowTest, AnEditThatChangesNothingWritesNothing)
{
    auto window = open();
    window->addConnection();
    typeAddress(*window, "smb://nas/media");
    // Waits for the writes of the typing to end; a late one would bring back the file removed next
    // and spoil the check.
    ASSERT_EQ(saved(*window).size(), 1);
    // With the file gone, any further write would show as a new file.
    ASSERT_TRUE(QFile::remove(path));
    auto *host = child<QLineEdit>(*window, "hostField");
    host->setFocus();
    host->end(false);
    // The field's text changes to "nas " but the host it stands for is still "nas", so there is
    // nothing to save.
    QTest::keyClick(host, Qt::Key_Space);
    ASSERT_EQ(host->text(), "nas ");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isSaving(); }, 10000));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ConnectionsWindowTest, TheLastEditIsInTheFileEvenWhenTheWindowGoesAtOnce)
{
    auto window = open();
    window->addConnection();
    typeAddress(*window, "smb://nas.example.org/media/photos");
    // Destroyed right after the last key, with no wait for the save. The StoreSaver is looked up
    // by path, so the pending write can still be awaited without the window.
    window.reset();
    ASSERT_TRUE(StoreSaver::of(path).waitUntilWritten(std::chrono::seconds(10)));
    const Result<ConnectionList> list = ConnectionList::load(path);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->connections.size(), 1);
    EXPECT_EQ(list->connections.first().host, "nas.example.org");
    EXPECT_EQ(list->connections.first().path, "media/photos");
}

TEST_F(ConnectionsWindowTest, RemovingTheLastRowSelectsTheNewLastRow)
{
    // Two servers with different hosts, so the host field tells which of them the form shows.
    tree.file("connections.json",
              R"({"connections": [{"id": "{11111111-1111-1111-1111-111111111111}", "kind": "smb", "host": "a",
                  "name": "", "path": "", "user": ""},
                 {"id": "{22222222-2222-2222-2222-222222222222}", "kind": "sftp", "host": "b", "name": "",
                  "path": "", "user": ""}]})");
    auto window = open();
    ASSERT_EQ(window->list().connections.size(), 2);
    EXPECT_EQ(window->selectedRow(), 0);
    window->selectRow(1);
    auto *list = child(*window, "connectionList");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    // Row 1 no longer exists after the removal, so the selection moves up to row 0 and the form
    // follows it.
    EXPECT_EQ(window->selectedRow(), 0);
    EXPECT_EQ(child<QLineEdit>(*window, "hostField")->text(), "a");
    QTest::keyClick(list, Qt::Key_Delete);
    // An empty list has no selection, which is told as -1.
    EXPECT_EQ(window->selectedRow(), -1);
    EXPECT_TRUE(child(*window, "connectionsEmpty")->isVisible());
    EXPECT_TRUE(saved(*window).isEmpty());
}

TEST_F(ConnectionsWindowTest, ADamagedFileIsReportedAndKeptAsideNeverOverwritten)
{
    // Valid JSON with a number where the kind should be a name such as "smb", so it is the content
    // that fails and not the syntax.
    tree.file("connections.json", "{\"connections\": [{\"kind\": 12}]}");
    auto window = open();
    auto *notice = child<QLabel>(*window, "connectionsNotice");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains("connections.json.damaged")) << notice->text().toStdString();
    window->addConnection();
    // The new list takes the usual path, while the old bytes stay unchanged under the ".damaged"
    // name.
    EXPECT_EQ(saved(*window).size(), 1);
    EXPECT_EQ(tree.read("connections.json.damaged"), "{\"connections\": [{\"kind\": 12}]}");
}

TEST_F(ConnectionsWindowTest, AFileThatCannotBeReadIsNeverReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const QByteArray original = R"({"connections": []})";
    tree.file("connections.json", original);
    // Without any permission the file exists but can't be opened, which must not be taken for a
    // first use with no list.
    QFile::setPermissions(path, QFileDevice::Permissions());
    auto window = open();
    window->addConnection();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isSaving(); }, 10000));
    // The test needs read access again to compare the content.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(tree.read("connections.json"), original);
    EXPECT_TRUE(child<QLabel>(*window, "connectionsNotice")->text().contains("couldn't be saved"));
}

TEST_F(ConnectionsWindowTest, AConnectErrorStaysUntilTheServerIsChanged)
{
    // Here `info` answers that nothing is mounted and the mount itself fails with exit code 2 and
    // a message, which has to reach the status.
    fakeGio("echo 'gio: smb://nas/media: Failed to mount Windows share: No route to host' >&2\nexit 2\n", false);
    auto window = open();
    window->addConnection();
    typeAddress(*window, "smb://nas/media");
    child(*window, "connectionList")->setFocus();
    QTest::keyClick(window.get(), Qt::Key_Return);
    // Checked with no wait in between: the window must be busy as soon as the key is handled, or
    // the second Return would start another mount.
    EXPECT_TRUE(window->isBusy());
    EXPECT_EQ(window->status().text, "Connecting to nas…");
    QTest::keyClick(window.get(), Qt::Key_Return); // nothing while one runs
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isBusy(); }, 10000));
    EXPECT_EQ(window->status().tone, ConnectionForm::Tone::Error) << window->status().text.toStdString();
    EXPECT_TRUE(window->status().text.contains("No route to host")) << window->status().text.toStdString();
    // The refreshes that follow the operation and any change of the mounts keep the failure in view.
    MountedVolumes::instance()->publishForTesting({});
    EXPECT_TRUE(window->status().text.contains("No route to host"));
    // One logged mount for two presses of Return shows that the second was ignored.
    EXPECT_EQ(tree.read("calls").count("mount\n--\nsmb://nas/media\n"), 1);
    auto *user = child<QLineEdit>(*window, "userField");
    user->setFocus();
    // Any edit makes the old failure meaningless, since it belonged to the server as it was.
    QTest::keyClicks(user, "me");
    EXPECT_EQ(window->status().tone, ConnectionForm::Tone::Normal);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ConnectionsWindowTest, AConnectedServerIsShownInThePanelAndDisconnected)
{
    fakeGio("exit 0\n");
    auto window = open();
    window->addConnection();
    typeAddress(*window, "smb://nas/media");
    window->connectSelected();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isBusy(); }, 10000));
    // The folder handed on is the one that `info` reports, not one worked out from the address.
    EXPECT_EQ(opened, QStringList { tree.path("mounted") });
    // Mounted, as the volume list says (a mount another program made is told the same way).
    const QString folder = "/run/user/1/gvfs/smb-share:server=nas,share=media";
    // The window matches this volume to the server by its URL; the folder is only text here and
    // need not exist.
    MountedVolumes::instance()->publishForTesting({ { folder, "media", false, QUrl("smb://nas/media") } });
    auto *connect = child<QPushButton>(*window, "connectButton");
    EXPECT_EQ(connect->text(), "Show in Panel");
    EXPECT_TRUE(child(*window, "disconnectButton")->isVisible());
    EXPECT_EQ(window->status().text, "Connected at " + folder);
    auto *list = window->findChild<QListWidget *>("connectionList");
    EXPECT_EQ(list->itemWidget(list->item(0))->findChild<QLabel *>("stateDot")->accessibleName(), "Connected");
    // The log starts anew, so that no file at all means no gio call was made.
    QFile::remove(tree.path("calls"));
    QTest::keyClick(window.get(), Qt::Key_Return);
    // The second folder comes from the volume list, not from gio.
    EXPECT_EQ(opened, (QStringList { tree.path("mounted"), folder }));
    EXPECT_FALSE(tree.exists("calls")); // shown without mounting again

    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isBusy(); }, 10000));
    // The log holds this one call and nothing else: unmounting goes by the folder, after the end
    // of the options.
    EXPECT_EQ(tree.read("calls"), "mount\n-u\n--\n" + folder.toUtf8() + "\n");
    // The fake gio unmounts nothing, so the volume's disappearance is published by hand.
    MountedVolumes::instance()->publishForTesting({});
    EXPECT_EQ(connect->text(), "Connect");
    EXPECT_FALSE(child(*window, "disconnectButton")->isVisible());
}

TEST_F(ConnectionsWindowTest, BookmarksOfGtkAndKdeAreImportedOnce)
{
    // Of these four, the local folder is no server, and the last two are the same share once case
    // and the final slash are ignored: two servers remain.
    tree.file("gtk-3.0/bookmarks", "file:///home Home\nsftp://me@box/srv Box\nsmb://NAS/media/\nsmb://nas/media\n");
    tree.file("user-places.xbel",
              "<?xml version=\"1.0\"?>\n<xbel><bookmark href=\"davs://web.example/dav\"><title>Web</title>"
              "</bookmark><bookmark href=\"ftp://h/x://y\"><title>a://b</title></bookmark></xbel>\n");
    auto window = open();
    QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->list().connections.size() == 4; }, 10000));
    QStringList names;
    for (const Connection &c : saved(*window))
        names << Connection::rawValue(c.kind) + ' ' + c.displayName();
    EXPECT_EQ(names, (QStringList { "sftp Box", "smb media", "webdavs Web", "ftp y" }));
    EXPECT_EQ(window->selectedRow(), 0);
    ASSERT_TRUE(Toast::current());
    EXPECT_EQ(Toast::current()->accessibleName(), "Servers imported from the bookmarks: 4");

    // Every bookmark is in the list by now, so a second import adds nothing and says so.
    window->importBookmarks();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Toast::current() && Toast::current()->accessibleName().contains("no other"); }, 10000));
    EXPECT_EQ(saved(*window).size(), 4);
}

TEST_F(ConnectionsWindowTest, NamesAreShownAsTypedNeverAsMarkup)
{
    auto window = open();
    window->addConnection();
    typeAddress(*window, "smb://nas/media");
    auto *name = child<QLineEdit>(*window, "nameField");
    name->setFocus();
    QTest::keyClicks(name, "<b>x</b>");
    auto *list = window->findChild<QListWidget *>("connectionList");
    auto *title = list->itemWidget(list->item(0))->findChild<QLabel *>("rowTitle");
    EXPECT_EQ(title->text(), "<b>x</b>");
    // The text alone would be equal even if the label rendered it as bold; the format is what
    // rules that out.
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
}
