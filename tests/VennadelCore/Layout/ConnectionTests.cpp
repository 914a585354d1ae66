#include "Layout/ConnectionList.h"
#include "Support/TempTree.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

#include <cerrno>

using Kind = Connection::Kind;

TEST(Connection, KindsCarryTheirNamesSchemesAndPorts)
{
    ASSERT_EQ(Connection::allKinds().size(), 7);
    QStringList raw, titles, schemes;
    QList<int> ports;
    for (Kind k : Connection::allKinds()) {
        raw << Connection::rawValue(k);
        titles << Connection::title(k);
        schemes << Connection::scheme(k);
        ports << Connection::defaultPort(k);
        EXPECT_EQ(Connection::kindFromRawValue(Connection::rawValue(k)), k);
    }
    EXPECT_EQ(raw, (QStringList { "smb", "afp", "nfs", "webdav", "webdavs", "ftp", "sftp" }));
    EXPECT_EQ(titles, (QStringList { "SMB", "AFP", "NFS", "WebDAV", "WebDAV (HTTPS)", "FTP", "SFTP" }));
    EXPECT_EQ(schemes, (QStringList { "smb", "afp", "nfs", "http", "https", "ftp", "sftp" }));
    EXPECT_EQ(ports, (QList<int> { 445, 548, 2049, 80, 443, 21, 22 }));
    EXPECT_EQ(Connection::kindFromRawValue("SMB"), std::nullopt);
}

TEST(Connection, ParsesTypedAddresses)
{
    struct Row
    {
        const char *address;
        std::optional<Kind> kind;
        const char *host = "";
        std::optional<int> port = {};
        const char *path = "";
        const char *user = "";
        const char *name = "";
    };
    const Row table[] = {
        { "nas.local/media", Kind::Smb, "nas.local", {}, "media", "", "media" },
        { " \tcifs://h/s ", Kind::Smb, "h", {}, "s", "", "s" },
        { "ssh://u@h:2222/a/b/", Kind::Sftp, "h", 2222, "a/b", "u", "b" },
        { "webdav://h", Kind::Webdav, "h", {}, "", "", "h" },
        { "DAVS://h///x%20y//", Kind::Webdavs, "h", {}, "x y", "", "x y" },
        { "smb://me:secret@nas/share", Kind::Smb, "nas", {}, "share", "me", "share" },
        { "smb://h/100%25%20done/", Kind::Smb, "h", {}, "100% done", "", "100% done" },
        // Escapes that are no UTF-8 (a Latin-1 "ü") stay as written instead of turning into "\uFFFD".
        { "smb://M%FCller@h/M%FCller/x", Kind::Smb, "h", {}, "M%FCller/x", "M%FCller", "x" },
        { "gopher://h/x", std::nullopt },
        { "smb:///share", std::nullopt },
        { "smb://my nas/x", std::nullopt },
        { "", std::nullopt },
    };
    for (const Row &row : table) {
        const auto c = Connection::fromAddress(row.address);
        ASSERT_EQ(c.has_value(), row.kind.has_value()) << row.address;
        if (!c)
            continue;
        EXPECT_EQ(c->kind, *row.kind) << row.address;
        EXPECT_EQ(c->host, row.host);
        EXPECT_EQ(c->port, row.port);
        EXPECT_EQ(c->path, row.path);
        EXPECT_EQ(c->user, row.user);
        EXPECT_EQ(c->name, row.name);
        EXPECT_FALSE(c->id.isNull());
        EXPECT_FALSE(c->address().contains("secret"));
        EXPECT_FALSE(QJsonDocument(c->toJson()).toJson().contains("secret"));
    }
    // Either way the connection leads back to the server and the share that were typed.
    EXPECT_EQ(Connection::fromAddress("smb://h/100%25%20done/")->address(), "smb://h/100%25%20done");
    EXPECT_EQ(Connection::fromAddress("smb://M%FCller@h/M%FCller/x")->address(), "smb://M%FCller@h/M%FCller/x");
    EXPECT_EQ(Connection::fromAddress("nas/x", QStringLiteral("Mine"))->name, "Mine");
    EXPECT_EQ(Connection::fromAddress("nas/x", QString())->name, "x");
    EXPECT_NE(Connection::fromAddress("nas")->id, Connection::fromAddress("nas")->id);
}

TEST(Connection, UrlAddressAndProblems)
{
    Connection c;
    c.kind = Kind::Webdavs;
    c.host = " files.example.org\t";
    c.port = 8443;
    c.user = "me";
    c.path = "/ dav/shared /";
    EXPECT_EQ(c.address(), "https://me@files.example.org:8443/dav/shared");
    EXPECT_EQ(c.problem(), std::nullopt);

    const auto problemOf = [](const char *host, std::optional<int> port, Kind kind, const char *path) {
        Connection x;
        x.host = host;
        x.port = port;
        x.kind = kind;
        x.path = path;
        return x.problem().value_or(QString());
    };
    EXPECT_EQ(problemOf(" \t", {}, Kind::Smb, ""), "The server is missing.");
    EXPECT_EQ(problemOf("my nas", {}, Kind::Smb, ""), "The server can't contain spaces or slashes.");
    EXPECT_EQ(problemOf("nas/x", {}, Kind::Smb, ""), "The server can't contain spaces or slashes.");
    EXPECT_EQ(problemOf("nas", 0, Kind::Smb, ""), "The port must be between 1 and 65535.");
    EXPECT_EQ(problemOf("nas", 70000, Kind::Sftp, ""), "The port must be between 1 and 65535.");
    EXPECT_EQ(problemOf("nas", 445, Kind::Smb, " / "), "");
    EXPECT_EQ(problemOf("na%s", {}, Kind::Ftp, "x"), "The address isn't valid.");
    EXPECT_EQ(problemOf("nas", {}, Kind::Ftp, "x"), "");

    Connection empty;
    EXPECT_EQ(empty.url(), std::nullopt);
    EXPECT_EQ(empty.address(), "");
    EXPECT_EQ(empty.displayName(), "");
}

TEST(Connection, MatchesMountsByShareOrServer)
{
    const Connection share = *Connection::fromAddress("smb://NAS/Media/sub");
    EXPECT_TRUE(share.matches(QUrl("smb://nas/media")));
    EXPECT_TRUE(share.matches(QUrl("cifs://nas/MEDIA/other"))); // first component only, any case
    EXPECT_FALSE(share.matches(QUrl("smb://nas/photos")));
    EXPECT_FALSE(share.matches(QUrl("smb://nas:1445/media"))); // the port counts
    const Connection server = *Connection::fromAddress("smb://nas");
    EXPECT_TRUE(server.matches(QUrl("smb://nas/anything")));
    EXPECT_FALSE(server.matches(QUrl("afp://nas/anything")));
    EXPECT_TRUE(Connection::fromAddress("webdav://h/dav")->matches(QUrl("dav://h/dav/x")));
    EXPECT_FALSE(Connection().matches(QUrl("smb://nas")));
}

TEST(ConnectionList, ImportSkipsDuplicatesAndKeepsUsableNames)
{
    ConnectionList list;
    list.connections.append(*Connection::fromAddress("smb://nas/share"));
    const QList<SharedFileList::Item> servers {
        { QStringLiteral("Home server"), QUrl("sftp://me@box/home") },
        { std::nullopt, QUrl("SMB://NAS/share/") }, // the saved one, in other case
        { QStringLiteral("sftp://me@box"), QUrl("sftp://box/srv") }, // a name holding "://" is not used
        { std::nullopt, QUrl("sftp://me@BOX/home/") }, // added above in this call
        { std::nullopt, QUrl("gopher://h") }, // not a server kind
    };
    EXPECT_EQ(list.importServers(servers), 2);
    ASSERT_EQ(list.connections.size(), 3);
    EXPECT_EQ(list.connections[1].name, "Home server");
    EXPECT_EQ(list.connections[2].name, "srv");
    EXPECT_EQ(list.importServers(servers), 0);
}

TEST(ConnectionList, FileRoundTripPrettyAndSortedWithoutPort)
{
    VennadelTest::TempTree tree;
    ConnectionList list;
    Connection c = *Connection::fromAddress("sftp://me@box:2222/srv");
    c.id = QUuid::fromString(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    list.connections << c << *Connection::fromAddress("nas/share");
    ASSERT_TRUE(list.save(tree.path("connections.json")));
    const QByteArray bytes = tree.read("connections.json");
    EXPECT_TRUE(bytes.contains("\n    \"connections\": ["));
    EXPECT_LT(bytes.indexOf("\"host\""), bytes.indexOf("\"id\""));
    EXPECT_EQ(bytes.count("\"port\""), 1);
    EXPECT_TRUE(bytes.contains("\"id\": \"0f8fad5b-d9cb-469f-a165-70867728950e\""));
    const Result<ConnectionList> loaded = ConnectionList::load(tree.path("connections.json"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, list);
}

TEST(ConnectionList, ADamagedFileIsReportedAndKeptAsideBeforeTheNextSave)
{
    VennadelTest::TempTree tree;
    const QByteArray damaged = R"({"connections": [{"id": "x", "kind": "smb"}]})";
    tree.file("connections.json", damaged);
    const Result<ConnectionList> loaded = ConnectionList::load(tree.path("connections.json"));
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().code(), Error::Unreadable);
    ConnectionList list = loaded.valueOr({});
    EXPECT_TRUE(list.connections.isEmpty());
    list.connections.append(*Connection::fromAddress("nas"));
    ASSERT_TRUE(list.save(tree.path("connections.json")));
    EXPECT_EQ(tree.read("connections.json.damaged"), damaged);

    const Result<ConnectionList> missing = ConnectionList::load(tree.path("missing.json"));
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->connections.isEmpty());

    // A hand-edited password is never read back, so it is gone from the next save.
    tree.file("connections.json", R"({"connections": [{"id": "0f8fad5b-d9cb-469f-a165-70867728950e",
        "name": "n", "kind": "ftp", "host": "h", "path": "", "user": "u", "password": "hunter2"}]})");
    const ConnectionList edited = ConnectionList::load(tree.path("connections.json")).valueOr({});
    ASSERT_EQ(edited.connections.size(), 1);
    ASSERT_TRUE(edited.save(tree.path("connections.json")));
    EXPECT_FALSE(tree.read("connections.json").contains("hunter2"));
}

namespace {
QStringList g_logged;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_logged.append(message);
}
} // namespace

TEST(ConnectionList, AFailedSaveGoesToTheLogAndKeepsTheOldFile)
{
    VennadelTest::TempTree tree;
    tree.file("blocker", "a file where the folder should be");
    ConnectionList list;
    list.connections << *Connection::fromAddress("nas/share");
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const Result<void> saved = list.save(tree.path("blocker/connections.json"));
    qInstallMessageHandler(previous);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().code(), ENOTDIR);
    EXPECT_FALSE(saved.error().text().isEmpty());
    ASSERT_EQ(g_logged.size(), 1);
    EXPECT_TRUE(g_logged.first().startsWith("Vennadel: failed to save the connections: "))
        << g_logged.first().toStdString();
    EXPECT_EQ(tree.read("blocker"), "a file where the folder should be");
}
