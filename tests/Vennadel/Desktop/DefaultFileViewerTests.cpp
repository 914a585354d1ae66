/*
 * Tests how the program becomes the default opener of folders and gives that role back, and how
 * typed text is resolved to an application or file. The first two tests look at generated text
 * alone: the edited MIME list and the D-Bus service file. The others use a fixture that works on
 * real files in the user's folders, which are the state the calls share. Taking the role needs the
 * program's desktop entry in place, and giving it back builds on what taking it replaced.
 */
#include "Config/SupportFiles.h"
#include "Desktop/AppLocator.h"
#include "Desktop/DefaultFileViewer.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

using VennadelTest::TempTree;

namespace {

QString applications()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications");
}

// A failed write is reported but ends only this helper, so the test that called it runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(SupportFiles::writeAtomically(path, bytes).ok());
}

// A file that can't be opened reads as "<missing>", which no expected content equals; an empty
// file would otherwise look the same.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<missing>");
}

TEST(MimeappsList, OnlyTheDefaultOfTheTypeChanges)
{
    const QString folder = QStringLiteral("inode/directory");
    const std::optional<QString> ours = QStringLiteral("org.vennadel.Vennadel.desktop");
    // An empty list gets the group; an old line is replaced where it stands, with the same type in
    // another group left alone; a missing line goes after the last key of the group, before the
    // blank line; without the group it is added at the end, after a line break if the text lacks
    // one. No ID removes the line.
    const struct
    {
        QByteArray before;
        std::optional<QString> id;
        QByteArray after;
    } cases[] = {
        { "", ours, "[Default Applications]\ninode/directory=org.vennadel.Vennadel.desktop;\n" },
        { "[Default Applications]\ntext/plain=gedit.desktop\ninode/directory=nautilus.desktop;\n\n[Added "
          "Associations]\n"
          "inode/directory=a.desktop;\n",
          ours,
          "[Default Applications]\ntext/plain=gedit.desktop\ninode/directory=org.vennadel.Vennadel.desktop;\n\n"
          "[Added Associations]\ninode/directory=a.desktop;\n" },
        { "[Default Applications]\ntext/plain=gedit.desktop\n\n[Added Associations]\nx=y\n", ours,
          "[Default Applications]\ntext/plain=gedit.desktop\ninode/directory=org.vennadel.Vennadel.desktop;\n\n"
          "[Added Associations]\nx=y\n" },
        { "# mine\n[Added Associations]\nx=y", ours,
          "# mine\n[Added Associations]\nx=y\n\n[Default "
          "Applications]\ninode/directory=org.vennadel.Vennadel.desktop;\n" },
        { "[Default Applications]\ninode/directory=org.vennadel.Vennadel.desktop;\ntext/plain=gedit.desktop\n",
          std::nullopt, "[Default Applications]\ntext/plain=gedit.desktop\n" },
    };
    for (const auto &c : cases) {
        // The result is also read back, so writing and reading have to agree on the format,
        // including the case where no default is left.
        const QByteArray after = DefaultFileViewer::withDefault(c.before, folder, c.id);
        EXPECT_EQ(after, c.after) << c.before.toStdString();
        EXPECT_EQ(DefaultFileViewer::defaultIn(after, folder), c.id);
    }
    // An added association is no default, even when it is all the list has for the type.
    EXPECT_EQ(DefaultFileViewer::defaultIn("[Added Associations]\ninode/directory=a.desktop\n", folder), std::nullopt);
    // The empty item before the first semicolon is skipped; the first real ID counts and the rest
    // is ignored.
    EXPECT_EQ(DefaultFileViewer::defaultIn("[Default Applications]\ninode/directory=;b.desktop;c\n", folder),
              QStringLiteral("b.desktop"));
}

TEST(DefaultFileViewer, TheServiceFileQuotesTheBinaryForDBus)
{
    EXPECT_TRUE(DefaultFileViewer::serviceFile(QStringLiteral("/opt/my apps/bin/vennadel"))
                    .endsWith("Exec='/opt/my apps/bin/vennadel'\n"));
    // A quote can't stand inside single quotes, so the text is closed, an escaped quote added and
    // the text opened again: o'k becomes 'o'\''k'.
    EXPECT_TRUE(DefaultFileViewer::serviceFile(QStringLiteral("/o'k/vennadel")).endsWith("Exec='/o'\\''k/vennadel'\n"));
}

class DefaultRoleTest : public testing::Test
{
protected:
    // Cleaning before as well as after keeps a test independent of files left by a run that ended
    // before its TearDown.
    void SetUp() override { clean(); }
    void TearDown() override { clean(); }
    // Takes away the whole applications folder, not just what a test wrote, so the user's data
    // location has to be a test folder whenever this runs. Files that aren't there are no error.
    static void clean()
    {
        QFile::remove(DefaultFileViewer::mimeappsPath());
        QFile::remove(DefaultFileViewer::serviceFilePath());
        QDir(applications()).removeRecursively();
        QFile::remove(SupportFiles::userDefaultsPath());
    }
    // An entry under the program's own ID is what makes it count as installed; the tests for
    // taking the role fail without it. A name is enough, no command is needed.
    static void install()
    {
        writeFile(applications() + QStringLiteral("/org.vennadel.Vennadel.desktop"),
                  "[Desktop Entry]\nName=Vennadel\n");
    }
};

TEST_F(DefaultRoleTest, OnlyAnInstalledVennadelTakesTheRoleAndNothingChangesOtherwise)
{
    writeFile(DefaultFileViewer::mimeappsPath(), "[Default Applications]\ninode/directory=nautilus.desktop\n");
    // install() is deliberately not called. Refusal has to come before any write: the list keeps
    // its handler and no service file appears.
    EXPECT_FALSE(DefaultFileViewer::canBeDefault());
    EXPECT_FALSE(DefaultFileViewer::set(true, QStringLiteral("/usr/bin/vennadel")));
    EXPECT_EQ(DefaultFileViewer::folderHandler(), QStringLiteral("nautilus.desktop"));
    EXPECT_FALSE(QFile::exists(DefaultFileViewer::serviceFilePath()));
}

TEST_F(DefaultRoleTest, TakingAndGivingBackTheRoleRestoresThePreviousHandler)
{
    install();
    writeFile(DefaultFileViewer::mimeappsPath(),
              "[Default Applications]\ninode/directory=nautilus.desktop\ntext/plain=gedit.desktop\n");
    // The path is that of the binary which the service file is to start. Both halves of the role
    // are checked below: the handler in the list and the service file.
    ASSERT_TRUE(DefaultFileViewer::set(true, QStringLiteral("/usr/bin/vennadel")));
    EXPECT_TRUE(DefaultFileViewer::isDefault());
    EXPECT_EQ(DefaultFileViewer::folderHandler(), QStringLiteral("org.vennadel.Vennadel.desktop"));
    EXPECT_TRUE(readFile(DefaultFileViewer::serviceFilePath()).contains("Name=org.freedesktop.FileManager1\n"));
    EXPECT_TRUE(readFile(DefaultFileViewer::mimeappsPath()).contains("text/plain=gedit.desktop\n"));

    // Only works as a restore after the role was taken above, when nautilus.desktop was the
    // handler being replaced.
    ASSERT_TRUE(DefaultFileViewer::set(false, QStringLiteral("/usr/bin/vennadel")));
    EXPECT_FALSE(DefaultFileViewer::isDefault());
    EXPECT_EQ(DefaultFileViewer::folderHandler(), QStringLiteral("nautilus.desktop"));
    EXPECT_FALSE(QFile::exists(DefaultFileViewer::serviceFilePath()));
    // The restored line is written anew and so ends in a semicolon that the first one lacked. It
    // keeps its place above text/plain, and that line is unchanged.
    EXPECT_EQ(readFile(DefaultFileViewer::mimeappsPath()),
              "[Default Applications]\ninode/directory=nautilus.desktop;\ntext/plain=gedit.desktop\n");
}

TEST_F(DefaultRoleTest, GivingBackLeavesAnotherApplicationThatOpensFoldersAlone)
{
    install();
    ASSERT_TRUE(DefaultFileViewer::set(true, QStringLiteral("/usr/bin/vennadel")));
    // Stands for a user who picks another file manager after the role was taken.
    writeFile(DefaultFileViewer::mimeappsPath(), "[Default Applications]\ninode/directory=thunar.desktop\n");
    ASSERT_TRUE(DefaultFileViewer::set(false, QStringLiteral("/usr/bin/vennadel")));
    // Still without a semicolon, so the line wasn't even rewritten. The service file goes all the
    // same, because it is the program's own.
    EXPECT_EQ(readFile(DefaultFileViewer::mimeappsPath()), "[Default Applications]\ninode/directory=thunar.desktop\n");
    EXPECT_FALSE(QFile::exists(DefaultFileViewer::serviceFilePath()));
}

TEST_F(DefaultRoleTest, AServiceFileOfAnotherProgramIsNotRemoved)
{
    // The bus name is the same, but Exec starts another program. Ownership is judged by more than
    // the name, so the file stays.
    writeFile(DefaultFileViewer::serviceFilePath(),
              "[D-BUS Service]\nName=org.freedesktop.FileManager1\nExec=/usr/bin/nautilus\n");
    EXPECT_FALSE(DefaultFileViewer::isDefault());
    ASSERT_TRUE(DefaultFileViewer::set(false, QStringLiteral("/usr/bin/vennadel")));
    EXPECT_TRUE(QFile::exists(DefaultFileViewer::serviceFilePath()));
}

TEST_F(DefaultRoleTest, AListOfTheCurrentDesktopThatKeepsAnotherFileManagerIsNamed)
{
    VennadelTest::ScopedEnvironment environment;
    // The variable holds several desktops, separated by colons. The first, in lower case, gives
    // the name of the list written below, vennadel-test-mimeapps.list.
    environment.set("XDG_CURRENT_DESKTOP", "Vennadel-Test:GNOME");
    install();
    // The other file manager has to be installed for this to work, as a default without an entry
    // is passed over.
    writeFile(applications() + QStringLiteral("/nautilus.desktop"),
              "[Desktop Entry]\nType=Application\nName=Files\nExec=true %U\nMimeType=inode/directory;\n");
    const QString desktopList = QFileInfo(DefaultFileViewer::mimeappsPath()).path() + "/vennadel-test-mimeapps.list";
    writeFile(desktopList, "[Default Applications]\ninode/directory=nautilus.desktop\n");
    const Result<void> taken = DefaultFileViewer::set(true, QStringLiteral("/usr/bin/vennadel"));
    // Removed before the first assertion: clean() doesn't know this file, and a failing ASSERT
    // would leave the test and the file behind for the next ones.
    QFile::remove(desktopList);
    ASSERT_FALSE(taken);
    EXPECT_EQ(taken.error().text(), "The default was saved, but “" + desktopList
                                        + "” comes first and keeps “nautilus.desktop” as the default.");
    // The error doesn't undo the write: the general list names the program even though the
    // desktop's own list overrules it.
    EXPECT_EQ(DefaultFileViewer::defaultIn(readFile(DefaultFileViewer::mimeappsPath()), "inode/directory"),
              "org.vennadel.Vennadel.desktop");
}

TEST_F(DefaultRoleTest, TheLocatorFindsPathsDesktopIdsNamesAndExecutables)
{
    TempTree home;
    const QString note = home.file("notes/a.txt", "x");
    writeFile(applications() + QStringLiteral("/org.example.Editor.desktop"), "[Desktop Entry]\nName=Fancy Editor\n");
    // The translated name comes first in the file, yet the search below is for the plain one. In
    // the subfolder the ID is kde-term.
    writeFile(applications() + QStringLiteral("/kde/term.desktop"),
              "[Desktop Entry]\nName[de]=Terminal\nName=Konsole\n");
    // The capitals in the ID must survive, and ".APP" must not be taken for a suffix to cut off.
    writeFile(applications() + QStringLiteral("/Shout.APP.desktop"), "[Desktop Entry]\nName=Shout\n");
    // Spaces and tabs around the text are dropped, an ID may lack ".desktop", and names are found
    // whatever their case. An executable is answered with its full path; blank text finds nothing.
    const struct
    {
        QString text;
        std::optional<QString> found;
    } cases[] = {
        { QStringLiteral(" \t") + note + QStringLiteral("\t "), note },
        { note + QStringLiteral("-missing"), std::nullopt },
        { QStringLiteral("org.example.Editor"), applications() + QStringLiteral("/org.example.Editor.desktop") },
        { QStringLiteral("  org.example.Editor.desktop "),
          applications() + QStringLiteral("/org.example.Editor.desktop") },
        { QStringLiteral("kde-term"), applications() + QStringLiteral("/kde/term.desktop") },
        { QStringLiteral("fancy editor"), applications() + QStringLiteral("/org.example.Editor.desktop") },
        { QStringLiteral("konsole"), applications() + QStringLiteral("/kde/term.desktop") },
        { QStringLiteral("Shout.APP"), applications() + QStringLiteral("/Shout.APP.desktop") },
        { QStringLiteral("sh"), QStandardPaths::findExecutable(QStringLiteral("sh")) },
        { QStringLiteral("no-such-program-anywhere"), std::nullopt },
        { QStringLiteral("  "), std::nullopt },
    };
    for (const auto &c : cases)
        EXPECT_EQ(AppLocator::locate(c.text), c.found) << c.text.toStdString();

    const QByteArray realHome = qgetenv("HOME");
    // The tilde is resolved through HOME, so it points at the temporary tree for one check. That
    // check is an EXPECT, which doesn't return early, so the old value is put back even if it
    // fails.
    qputenv("HOME", home.root().toUtf8());
    EXPECT_EQ(AppLocator::locate(QStringLiteral("~/notes/a.txt")), note);
    qputenv("HOME", realHome);
}

} // namespace
