#include "Navigation/ConnectionMounter.h"
#include "Navigation/GvfsMount.h"
#include "Navigation/MountUse.h"
#include "Navigation/SftpMount.h"

#include "Config/SupportFiles.h"

#include <gtest/gtest.h>

namespace {

Connection sftp(const QString &host, const QString &user = {}, const QString &path = {},
                std::optional<int> port = {}, const QString &name = {})
{
    Connection c;
    c.kind = Connection::Kind::Sftp;
    c.host = host;
    c.user = user;
    c.path = path;
    c.port = port;
    c.name = name;
    return c;
}

} // namespace

TEST(SftpMount, ArgumentsKeepTheServerAfterTheEndOfOptions)
{
    const struct { Connection c; QStringList tail; } cases[] = {
        { sftp("box"), { "--", "box:", "/m" } },
        { sftp("box", "me", "/a/b/"), { "--", "me@box:/a/b", "/m" } },
        { sftp("box", {}, {}, 2222), { "-p", "2222", "--", "box:", "/m" } },
        { sftp("fe80::1"), { "--", "[fe80::1]:", "/m" } },
    };
    for (const auto &c : cases) {
        const QStringList args = SftpMount::arguments(c.c, "/m");
        EXPECT_EQ(args.mid(0, 6), (QStringList{ "-o", "BatchMode=yes", "-o", "ConnectTimeout=15", "-o",
                                               "reconnect,ServerAliveInterval=15,ServerAliveCountMax=3" }));
        EXPECT_FALSE(args.contains("password_stdin"));
        EXPECT_EQ(args.mid(args.size() - c.tail.size()), c.tail) << args.join(' ').toStdString();
        EXPECT_FALSE(args.contains("volname=" + c.c.displayName()));
    }
}

TEST(SftpMount, RefusesServersAndUsersThatWouldReadAsOptions)
{
    EXPECT_TRUE(SftpMount::refusal(sftp("-oProxyCommand=touch /tmp/x")));
    EXPECT_TRUE(SftpMount::refusal(sftp("box", "-oProxyCommand=x")));
    EXPECT_TRUE(SftpMount::refusal(sftp("bad host")));
    EXPECT_TRUE(SftpMount::refusal(sftp("box\n-o")));
    EXPECT_TRUE(SftpMount::refusal(sftp("a@b")));
    EXPECT_FALSE(SftpMount::refusal(sftp("box.lan", "me")));
}

TEST(SftpMount, TheFolderIsNamedAfterTheConnectionAndFoundUnderThatName)
{
    const Connection team = sftp("files.example", "me", "srv/docs", {}, "Team/Docs");
    const QString folder = SftpMount::mountFolder(team);
    EXPECT_EQ(folder, SupportFiles::path("Mounts") + "/Team-Docs (files.example)");
    const QList<MountedVolume> volumes = { { folder, "x", false, QUrl("sftp://me@files.example/srv/docs") } };
    EXPECT_EQ(ConnectionMounter::mountPoint(team, volumes), folder);
    // Another name for the same server is another folder.
    EXPECT_FALSE(ConnectionMounter::mountPoint(sftp("files.example", "me", "srv/docs", {}, "Other"), volumes));
}

TEST(ConnectionMounter, OtherKindsAreFoundByTheServerTheyWereMountedFrom)
{
    Connection smb = *Connection::fromAddress("smb://nas/Media");
    const QList<MountedVolume> volumes = { { "/run/user/1/gvfs/smb-share:server=nas,share=media", "m", false,
                                             QUrl("smb://nas/media") } };
    EXPECT_EQ(ConnectionMounter::mountPoint(smb, volumes), volumes[0].mountPoint);
    EXPECT_FALSE(ConnectionMounter::mountPoint(*Connection::fromAddress("smb://nas/other"), volumes));
}

TEST(GvfsMount, UrlsArgumentsAndAnswers)
{
    EXPECT_EQ(GvfsMount::gvfsUrl(QUrl("https://me:secret@cloud/dav")).toString(), "davs://me@cloud/dav");
    EXPECT_EQ(GvfsMount::gvfsUrl(QUrl("http://h/x")).scheme(), "dav");
    EXPECT_EQ(GvfsMount::mountArguments(QUrl("smb://u:pw@nas/share")), (QStringList{ "mount", "--", "smb://u@nas/share" }));
    EXPECT_TRUE(GvfsMount::refusal(QUrl("smb://-x/share")));
    EXPECT_FALSE(GvfsMount::refusal(QUrl("smb://nas/share")));
    EXPECT_EQ(GvfsMount::localPath("display name: media on nas\nlocal path: /run/user/1/gvfs/smb-share:server=nas,share=media\n"),
              "/run/user/1/gvfs/smb-share:server=nas,share=media");
    EXPECT_FALSE(GvfsMount::localPath("uri: ftp://h/\n"));
    EXPECT_EQ(GvfsMount::prompt("Authentication Required\nUser [root]: "), GvfsMount::Prompt::User);
    EXPECT_EQ(GvfsMount::prompt("Domain [WORKGROUP]: "), GvfsMount::Prompt::Domain);
    EXPECT_EQ(GvfsMount::prompt("Password: "), GvfsMount::Prompt::Password);
    EXPECT_EQ(GvfsMount::prompt("Mounted smb://nas/share\n"), GvfsMount::Prompt::None);
}

TEST(MountUse, WhatLiesInsideTheMount)
{
    EXPECT_EQ(MountUse::inside("/m/box", { "/m/box", "/m/boxes", "/m/box/a/", "/home", "/m/box/a" }),
              (QStringList{ "/m/box", "/m/box/a" }));
}
