#include "Layout/ConnectionForm.h"

#include <gtest/gtest.h>

namespace {

Connection server(Connection::Kind kind, const QString &host, const QString &path = {})
{
    Connection c;
    c.id = QUuid::createUuid();
    c.kind = kind;
    c.host = host;
    c.path = path;
    return c;
}

} // namespace

TEST(ConnectionForm, FieldsAreTrimmedOfBlanksAndAPortThatIsNoNumberIsNone)
{
    const Connection base = server(Connection::Kind::Smb, "old");
    ConnectionForm::Fields fields;
    fields.name = "\t Team \n";
    fields.kind = Connection::Kind::Sftp;
    fields.host = "  box ";
    fields.port = " +2222 ";
    fields.path = " srv/data ";
    fields.user = " me\t";
    const Connection taken = ConnectionForm::taking(base, fields);
    EXPECT_EQ(taken.id, base.id);
    EXPECT_EQ(taken.name, "Team \n");
    EXPECT_EQ(taken.kind, Connection::Kind::Sftp);
    EXPECT_EQ(taken.host, "box");
    EXPECT_EQ(taken.port, 2222);
    EXPECT_EQ(taken.path, "srv/data");
    EXPECT_EQ(taken.user, "me");

    for (const char *text : { "", "abc", "12a", "0x10" })
        EXPECT_EQ(ConnectionForm::port(text), std::nullopt) << text;
    EXPECT_EQ(ConnectionForm::port("70000"), 70000);
    fields.kind.reset();
    EXPECT_EQ(ConnectionForm::taking(base, fields).kind, Connection::Kind::Smb);
}

TEST(ConnectionForm, AnAddressKeepsTheIdAndNameAndOneThatDoesNotParseChangesNothing)
{
    Connection base = server(Connection::Kind::Smb, "old");
    base.name = "Mine";
    const std::optional<Connection> parsed = ConnectionForm::takingAddress(base, "nas.local/media");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->id, base.id);
    EXPECT_EQ(parsed->name, "Mine");
    EXPECT_EQ(parsed->host, "nas.local");
    EXPECT_EQ(parsed->path, "media");
    EXPECT_EQ(parsed->port, std::nullopt);
    EXPECT_FALSE(ConnectionForm::takingAddress(base, "gopher://h"));
    EXPECT_FALSE(ConnectionForm::takingAddress(base, "smb://"));
}

TEST(ConnectionForm, LabelsFollowTheKind)
{
    EXPECT_EQ(ConnectionForm::pathLabel(Connection::Kind::Smb), "Share:");
    EXPECT_EQ(ConnectionForm::pathLabel(Connection::Kind::Nfs), "Share:");
    EXPECT_EQ(ConnectionForm::pathLabel(Connection::Kind::Webdavs), "Folder:");
    EXPECT_EQ(ConnectionForm::pathLabel(Connection::Kind::Ftp), "Folder:");
    EXPECT_EQ(ConnectionForm::pathLabel(Connection::Kind::Sftp), "Folder:");
    EXPECT_EQ(ConnectionForm::pathPlaceholder(Connection::Kind::Sftp), "The home folder");
    EXPECT_EQ(ConnectionForm::rowTitle(server(Connection::Kind::Smb, "")), "New Connection");
    EXPECT_EQ(ConnectionForm::rowSubtitle(server(Connection::Kind::Smb, "")), "SMB");
    EXPECT_EQ(ConnectionForm::rowSubtitle(server(Connection::Kind::Webdavs, "h", "docs")), "WebDAV (HTTPS) · h");
    EXPECT_EQ(ConnectionForm::rowTitle(server(Connection::Kind::Webdavs, "h", "docs/sub")), "sub");
}

TEST(ConnectionForm, TheStatusLineTakesTheFirstCaseThatApplies)
{
    using Tone = ConnectionForm::Tone;
    const Connection sftp = server(Connection::Kind::Sftp, "box");
    const Connection smb = server(Connection::Kind::Smb, "nas", "media");
    const Connection missing = server(Connection::Kind::Smb, " ");
    const auto state = [](std::optional<QString> mounted, bool sshfs, std::optional<QString> progress,
                          std::optional<QString> error) {
        ConnectionForm::State s;
        s.mountFolder = std::move(mounted);
        s.sshfsFound = sshfs;
        s.progress = std::move(progress);
        s.error = std::move(error);
        s.home = "/home/u";
        s.sshfsMissing = "install sshfs";
        return s;
    };
    const struct
    {
        Connection c;
        ConnectionForm::State s;
        ConnectionForm::Status expected;
    } cases[] = {
        { missing, state({}, true, {}, {}), { "The server is missing.", Tone::Warning } },
        // A failure stays in the line until the server is changed or another operation starts.
        { missing, state({}, true, {}, "boom"), { "boom", Tone::Error } },
        { smb, state({}, true, "Connecting to nas…", "boom"), { "Connecting to nas…", Tone::Normal } },
        { sftp, state({}, false, {}, {}), { "install sshfs", Tone::Warning } },
        { sftp, state({}, true, {}, {}),
          { "Not connected. SFTP signs in with the keys of ssh, as set up in ~/.ssh.", Tone::Normal } },
        { sftp, state("/home/u/.local/share/Vennadel/Mounts/box (box)", false, {}, {}),
          { "Connected at ~/.local/share/Vennadel/Mounts/box (box)", Tone::Normal } },
        { smb, state("/run/user/1/gvfs/smb-share:server=nas,share=media", true, {}, {}),
          { "Connected at /run/user/1/gvfs/smb-share:server=nas,share=media", Tone::Normal } },
        { smb, state({}, false, {}, {}),
          { "Not connected. A password the server needs is asked for when connecting and not kept.",
            Tone::Normal } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ConnectionForm::status(c.c, c.s), c.expected) << c.expected.text.toStdString();
    EXPECT_EQ(ConnectionForm::shortened("/home/user2/x", "/home/user"), "/home/user2/x");
    EXPECT_EQ(ConnectionForm::shortened("/home/user", "/home/user"), "~");
}
