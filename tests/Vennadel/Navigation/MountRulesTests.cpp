#include "Navigation/ConnectionMounter.h"
#include "Navigation/GvfsMount.h"
#include "Navigation/MountUse.h"
#include "Navigation/SftpMount.h"

#include "Config/SupportFiles.h"

#include "Support/TempTree.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

Connection sftp(const QString &host, const QString &user = {}, const QString &path = {}, std::optional<int> port = {},
                const QString &name = {})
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
    const struct
    {
        Connection c;
        QStringList tail;
    } cases[] = {
        { sftp("box"), { "--", "box:", "/m" } },
        { sftp("box", "me", "/a/b/"), { "--", "me@box:/a/b", "/m" } },
        { sftp("box", {}, {}, 2222), { "-p", "2222", "--", "box:", "/m" } },
        { sftp("fe80::1"), { "--", "[fe80::1]:", "/m" } },
    };
    for (const auto &c : cases) {
        const QStringList args = SftpMount::arguments(c.c, "/m");
        EXPECT_EQ(args.mid(0, 6),
                  (QStringList { "-o", "BatchMode=yes", "-o", "ConnectTimeout=15", "-o",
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
    EXPECT_EQ(GvfsMount::mountArguments(QUrl("smb://u:pw@nas/share")),
              (QStringList { "mount", "--", "smb://u@nas/share" }));
    EXPECT_TRUE(GvfsMount::refusal(QUrl("smb://-x/share")));
    EXPECT_FALSE(GvfsMount::refusal(QUrl("smb://nas/share")));
    EXPECT_EQ(GvfsMount::localPath(
                  "display name: media on nas\nlocal path: /run/user/1/gvfs/smb-share:server=nas,share=media\n"),
              "/run/user/1/gvfs/smb-share:server=nas,share=media");
    EXPECT_FALSE(GvfsMount::localPath("uri: ftp://h/\n"));
    EXPECT_EQ(GvfsMount::prompt("Authentication Required\nUser [root]: "), GvfsMount::Prompt::User);
    EXPECT_EQ(GvfsMount::prompt("Domain [WORKGROUP]: "), GvfsMount::Prompt::Domain);
    EXPECT_EQ(GvfsMount::prompt("Password: "), GvfsMount::Prompt::Password);
    EXPECT_EQ(GvfsMount::prompt("Mounted smb://nas/share\n"), GvfsMount::Prompt::None);
    EXPECT_EQ(GvfsMount::prompt("Authentication Required\nEnter user and password for “nas”:\n"),
              GvfsMount::Prompt::None);
    EXPECT_EQ(GvfsMount::prompt("[1] Log In Anyway\n[2] Cancel\nChoice: "), GvfsMount::Prompt::Other);
}

TEST(MountUse, WhatLiesInsideTheMount)
{
    EXPECT_EQ(MountUse::inside("/m/box", { "/m/box", "/m/boxes", "/m/box/a/", "/home", "/m/box/a" }),
              (QStringList { "/m/box", "/m/box/a" }));
}

namespace {

// A stand-in for gio: "mount" records its arguments, asks what the script says and records the answers; "info"
// tells a local path.
class FakeGioTest : public testing::Test
{
protected:
    void SetUp() override
    {
        script = tree.file("gio",
                           "#!/bin/sh\n"
                           "if [ \"$1\" = info ]; then echo \"local path: "
                               + tree.path("mounted").toUtf8()
                               + "\"; exit 0; fi\n"
                                 "printf '%s\\n' \"$@\" > '"
                               + tree.path("arguments").toUtf8()
                               + "'\n"
                                 "exec 3<&0\n"
                                 "while IFS= read -r line; do\n"
                                 "  case \"$line\" in\n"
                                 "    *': ') printf '%s' \"$line\"; IFS= read -r answer <&3 || exit 2;"
                                 " printf '%s\\n' \"$answer\" >> '"
                               + tree.path("answers").toUtf8()
                               + "' ;;\n"
                                 "    *) printf '%s\\n' \"$line\" ;;\n"
                                 "  esac\n"
                                 "done < '"
                               + tree.path("prompts").toUtf8() + "'\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GvfsMount::setProgramForTesting(script);
    }
    void TearDown() override { GvfsMount::setProgramForTesting({}); }

    ConnectionMounter::Outcome mount(const QUrl &url, ConnectionMounter::Ask ask)
    {
        std::optional<ConnectionMounter::Outcome> outcome;
        QObject context;
        ConnectionMounter::mountWithGvfs(
            url, &context, [&](const ConnectionMounter::Outcome &o) { outcome = o; }, ask);
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 10000));
        return outcome.value_or(ConnectionMounter::Outcome {});
    }

    VennadelTest::TempTree tree;
    QString script;
};

} // namespace

TEST_F(FakeGioTest, APasswordGoesOnlyToTheToolsInput)
{
    tree.file("prompts", "Authentication Required\nUser [me]: \nPassword: \n");
    // The script prints each line ending in ": " without its line feed and waits for the answer, as gio does.
    QStringList asked;
    const ConnectionMounter::Outcome outcome =
        mount(QUrl("smb://me:typed-in-url@nas/share"),
              [&](const QString &server, const QString &question, bool secret) -> std::optional<QString> {
                  asked.append(server + ' ' + question + (secret ? " hidden" : ""));
                  return QStringLiteral("s3cret pass");
              });
    EXPECT_EQ(outcome.folder, tree.path("mounted"));
    EXPECT_EQ(asked, QStringList { "nas Password hidden" });
    EXPECT_EQ(tree.read("answers"), "me\ns3cret pass\n");
    const QByteArray arguments = tree.read("arguments");
    EXPECT_EQ(arguments, "mount\n--\nsmb://me@nas/share\n");
    EXPECT_FALSE(arguments.contains("s3cret") || arguments.contains("typed-in-url"));
}

TEST_F(FakeGioTest, AQuestionIsNeverAnsweredForTheUser)
{
    tree.file("prompts", "The identity of the remote computer is unknown.\n[1] Log In Anyway\n[2] Cancel\nChoice: \n");
    bool asked = false;
    const ConnectionMounter::Outcome outcome =
        mount(QUrl("smb://nas/share"), [&](const QString &, const QString &, bool) {
            asked = true;
            return std::optional<QString>("1");
        });
    EXPECT_FALSE(asked);
    EXPECT_FALSE(outcome.folder);
    ASSERT_TRUE(outcome.error);
    EXPECT_TRUE(outcome.error->contains("The identity of the remote computer is unknown."))
        << outcome.error->toStdString();
    EXPECT_FALSE(tree.read("answers").contains("1"));
}
