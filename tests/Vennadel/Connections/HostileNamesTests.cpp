/*
 * Builds the command lines for sshfs and gio from servers with awkward text in one field and
 * checks where that text ends up. Nothing is run: the argument lists are inspected as they are.
 * Each combination of kind, field and text either is refused by problem() or refusal(), or must
 * pass the checks for its kind, SFTP through SftpMount and the rest through GvfsMount.
 */
#include "Navigation/GvfsMount.h"
#include "Navigation/SftpMount.h"

#include "Layout/Connection.h"

#include <gtest/gtest.h>

namespace {

// Commas are here because sshfs splits its -o values at them; the others try leading dashes, line
// breaks, shell syntax and climbing out of a folder.
const char *const hostile[] = {
    "a,b", "a b", "-o", "-oProxyCommand=touch /tmp/x", "ssh_command=touch /tmp/x", "a;b", "a\nb", "$(touch x)",
    "`x`", "x\" -o y", "../..", "a\\,b",
};

enum class Field { Name, Host, User, Path };

// Starts from a plain server, me@box with folder srv, and replaces one field, so a failure points
// at that field.
Connection made(Connection::Kind kind, Field field, const QString &text)
{
    Connection c;
    c.kind = kind;
    c.host = "box";
    c.user = "me";
    c.path = "srv";
    switch (field) {
    case Field::Name: c.name = text; break;
    case Field::Host: c.host = text; break;
    case Field::User: c.user = text; break;
    case Field::Path: c.path = text; break;
    }
    return c;
}

// Everything before the first "--". If there is none, indexOf gives -1 and mid returns the whole
// list, so operands would show up among the options.
QStringList optionsOf(const QStringList &arguments)
{
    return arguments.mid(0, arguments.indexOf("--"));
}

} // namespace

// Whatever a server's name, host, user or folder holds, it is either refused before anything runs or goes whole into
// one argument after the end of the options: never an option of sshfs, ssh or gio, and never a shell's text.
TEST(HostileNames, NeverBecomeAnOptionOrShellText)
{
    // The reference: the same call for a server with no odd text in it.
    const QStringList plainOptions = optionsOf(SftpMount::arguments(made(Connection::Kind::Sftp, Field::Name, {}),
                                                                    "/m", {}, "/tmp/log"));
    for (const Connection::Kind kind : Connection::allKinds())
        for (const Field field : { Field::Name, Field::Host, Field::User, Field::Path })
            for (const char *text : hostile) {
                const Connection c = made(kind, field, QString::fromUtf8(text));
                const std::string what = Connection::rawValue(kind).toStdString() + " field "
                    + std::to_string(int(field)) + " " + text;
                if (c.problem())
                    continue; // the window does not connect it
                if (kind == Connection::Kind::Sftp) {
                    if (SftpMount::refusal(c))
                        continue;
                    const QString folder = SftpMount::mountFolder(c);
                    EXPECT_TRUE(folder.startsWith(SftpMount::mountsFolder() + '/')) << what;
                    // What follows the mounts folder must be a single name, so "../.." can't lead
                    // elsewhere.
                    EXPECT_FALSE(folder.mid(SftpMount::mountsFolder().size() + 1).contains('/')) << what;
                    const QStringList arguments = SftpMount::arguments(c, folder, {}, "/tmp/log");
                    // Extra options and log path equal those of the reference, so any difference
                    // could only come from the field's text.
                    EXPECT_EQ(optionsOf(arguments), plainOptions) << what;
                    const QStringList operands = arguments.mid(arguments.indexOf("--") + 1);
                    ASSERT_EQ(operands.size(), 2) << what;
                    EXPECT_FALSE(operands[0].startsWith('-')) << what;
                    // User and host must appear unaltered, not cut or escaped.
                    EXPECT_TRUE(operands[0].startsWith(c.user + '@' + c.host + ':')) << what;
                    EXPECT_EQ(operands[1], folder) << what;
                    continue;
                }
                const std::optional<QUrl> url = c.url();
                ASSERT_TRUE(url) << what;
                if (GvfsMount::refusal(*url))
                    continue;
                const QStringList arguments = GvfsMount::mountArguments(*url);
                ASSERT_EQ(arguments.size(), 3) << what;
                EXPECT_EQ(arguments.mid(0, 2), (QStringList { "mount", "--" })) << what;
                const QUrl given(arguments[2]);
                // QUrl turns host names to lower case, so the expected one is lowered too.
                EXPECT_EQ(given.host(), c.host.toLower()) << what;
                EXPECT_EQ(given.userName(), c.user) << what;
                EXPECT_FALSE(arguments[2].contains(u'\n')) << what;
                // A server's name has no place in its URL.
                if (field == Field::Name)
                    EXPECT_FALSE(arguments[2].contains(QString::fromUtf8(text))) << what;
            }
}
