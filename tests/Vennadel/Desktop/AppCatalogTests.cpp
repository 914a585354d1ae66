/*
 * Tests how a catalogue built from desktop entries and MIME lists decides which applications open
 * a type. The first three tests write entries and lists into a temporary tree, read a catalogue
 * from it and compare desktop IDs, whose order is part of the result. Everything a check depends
 * on therefore has to be on disk before the read. The last test asks the process-wide catalogue
 * instead, so it writes into the user's own data folder and has to take its files away again.
 */
#include "Base/NativePath.h"
#include "Desktop/AppCatalog.h"
#include "Desktop/ItemOpener.h"
#include "Support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

using VennadelTest::TempTree;

namespace {

// The types go in as given, so the caller writes the semicolons. What is in `more` lands in the
// same group after MimeType and has to be whole lines, each with its own line break.
QByteArray entry(const QByteArray &types, const QByteArray &more = {})
{
    return "[Desktop Entry]\nType=Application\nExec=/bin/true %F\nMimeType=" + types + "\n" + more;
}

QStringList ids(const QList<AppEntry> &entries)
{
    QStringList result;
    for (const AppEntry &each : entries)
        result.append(each.desktopId);
    return result;
}

// No application becomes the text "(none)", so a missing default can stand in a table of expected
// IDs and reads clearly when a check fails.
QString idOf(const std::optional<AppEntry> &found)
{
    return found ? found->desktopId : QStringLiteral("(none)");
}

// Sets the access and the modification time to the same whole second. A failed assertion leaves
// only this helper; the calling test goes on.
void setModified(const QString &path, time_t seconds)
{
    const struct timespec times[2] = { { seconds, 0 }, { seconds, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, NativePath::encode(path).constData(), times, 0), 0);
}

// The four levels of folders (the user's and the system's configuration, the user's and the system's
// applications) of one desktop, "kde", in a temporary tree.
struct Desktop
{
    TempTree tree;
    AppFolders folders;

    Desktop()
    {
        // The order in each list is its precedence: the user's folder stands before the system's.
        // Swapped, the entries that hide or delete the system's would lose to them.
        folders.configFolders = { tree.folder("config"), tree.folder("xdg") };
        folders.applicationFolders = { tree.folder("data/applications"), tree.folder("system/applications") };
        folders.desktops = { "kde" };
    }
    // Reads the folders at each call and keeps nothing, so a test can change a file between two
    // calls and see the difference.
    std::shared_ptr<const AppCatalog> read() const { return AppCatalog::read(folders); }
};

TEST(AppCatalog, TheListsAndEntriesAreReadInTheFreedesktopOrder)
{
    Desktop desktop;
    TempTree &tree = desktop.tree;
    tree.file("data/applications/user.desktop", entry("text/plain;"));
    tree.file("data/applications/shadow.desktop", entry("image/png;")); // hides the system's
    tree.file("data/applications/gone.desktop", entry("text/plain;", "Hidden=true\n")); // deletes the system's
    tree.file("system/applications/sys1.desktop", entry("text/plain;"));
    tree.file("system/applications/sys2.desktop", entry("text/plain;"));
    tree.file("system/applications/shadow.desktop", entry("text/plain;"));
    tree.file("system/applications/gone.desktop", entry("text/plain;"));
    tree.file("system/applications/quiet.desktop", entry("text/plain;image/gif;", "NoDisplay=true\n"));
    // The third line is neither a group, a key nor a comment, so the entry is refused as a whole.
    // It names text/plain, yet appears neither among the associations nor in entryFile().
    tree.file("system/applications/broken.desktop", "[Desktop Entry]\nMimeType=text/plain;\nnot a line\n");
    tree.file("system/applications/csrc.desktop", entry("text/x-csrc;"));
    // The subfolder becomes part of the ID, with a dash for the slash: kde/konsole.desktop is
    // known as kde-konsole.desktop.
    tree.file("system/applications/kde/konsole.desktop", entry("text/plain;"));
    // Desktop-specific lists give defaults only.
    tree.file("config/kde-mimeapps.list",
              "[Default Applications]\nimage/png=sys2.desktop\n"
              "[Added Associations]\ntext/plain=csrc.desktop;\n");
    tree.file("config/mimeapps.list",
              "[Default Applications]\n"
              "text/plain=missing.desktop;sys2.desktop;\n"
              "image/png=shadow.desktop\n"
              "image/gif=quiet.desktop\n"
              "[Added Associations]\nimage/png=sys1.desktop;\n"
              "[Removed Associations]\ntext/plain=sys1.desktop;\ntext/html=sys1.desktop;\n");
    tree.file("xdg/mimeapps.list", "[Default Applications]\ntext/html=sys1.desktop;sys2.desktop;\n");
    // The system's list reaches no entry of a level before its own.
    tree.file("system/applications/mimeapps.list",
              "[Added Associations]\ntext/plain=shadow.desktop;sys2.desktop;\n"
              "[Removed Associations]\ntext/plain=user.desktop;\n");
    const std::shared_ptr<const AppCatalog> catalog = desktop.read();

    // The user's level comes first with user.desktop; the system's list removes it too late. At
    // the system's level its added sys2.desktop precedes the other entries, which follow by ID.
    // sys1.desktop is missing because the user's list removes it, shadow.desktop because that ID
    // belongs to the user's entry for image/png, and csrc.desktop because a desktop-specific list
    // adds no associations.
    EXPECT_EQ(ids(catalog->associatedApplications("text/plain")),
              (QStringList { "user.desktop", "sys2.desktop", "kde-konsole.desktop", "quiet.desktop" }));
    // Markdown is text: the associations of its own type (none) and then those of plain text.
    EXPECT_EQ(ids(catalog->associatedApplications("text/markdown")),
              ids(catalog->associatedApplications("text/plain")));
    // The added association stands before shadow.desktop, which names the type in its own
    // MimeType.
    EXPECT_EQ(ids(catalog->associatedApplications("image/png")), (QStringList { "sys1.desktop", "shadow.desktop" }));

    const struct
    {
        const char *type;
        const char *application;
    } defaults[] = {
        { "text/plain", "sys2.desktop" }, // the first named default that is installed
        { "image/png", "sys2.desktop" }, // the desktop's own list comes first
        { "image/gif", "quiet.desktop" }, // NoDisplay still opens files
        { "text/html", "sys2.desktop" }, // a default that an earlier list removes is passed over
        { "text/x-csrc", "csrc.desktop" }, // an association of the type itself before the parent's default
        { "text/markdown", "sys2.desktop" }, // the parent's default
        { "application/x-nobody-opens-this", "(none)" },
    };
    // The type is printed with a failure, since all rows share this one check.
    for (const auto &c : defaults)
        EXPECT_EQ(idOf(catalog->defaultApplication(c.type)), c.application) << c.type;

    EXPECT_EQ(catalog->entryFile("kde-konsole.desktop"), tree.path("system/applications/kde/konsole.desktop"));
    EXPECT_EQ(catalog->entryFile("shadow.desktop"), tree.path("data/applications/shadow.desktop"));
    EXPECT_EQ(catalog->entryFile("gone.desktop"), std::nullopt);
    EXPECT_EQ(catalog->entryFile("broken.desktop"), std::nullopt);
    // Named defaults are counted as written: missing.desktop is one of the two, although no such
    // entry is installed and defaultApplication() passes it over.
    EXPECT_EQ(catalog->namedDefaults("text/plain").size(), 2);
    EXPECT_EQ(catalog->namedDefaults("image/png").first().list, tree.path("config/kde-mimeapps.list"));
    // Entries come folder by folder, the user's first, and by ID within a folder. An ID found in
    // both is listed once, and quiet.desktop is listed despite its NoDisplay.
    EXPECT_EQ(ids(catalog->entries()),
              (QStringList { "shadow.desktop", "user.desktop", "csrc.desktop", "kde-konsole.desktop", "quiet.desktop",
                             "sys1.desktop", "sys2.desktop" }));
}

TEST(AppCatalog, AnEntryWhoseTryExecIsNotFoundIsNotOffered)
{
    Desktop desktop;
    TempTree &tree = desktop.tree;
    // Exists but can't be run, which separates the check for execution from a mere check for
    // existence.
    const QString plain = tree.file("bin/not-executable", "data");
    const struct
    {
        const char *id;
        QByteArray tryExec;
        bool offered;
    } cases[] = {
        { "a-none.desktop", "", true },
        { "b-on-path.desktop", "TryExec=sh\n", true },
        { "c-absolute.desktop", "TryExec=" + NativePath::encode(QStandardPaths::findExecutable("sh")) + "\n", true },
        { "d-missing-name.desktop", "TryExec=vennadel-no-such-program\n", false },
        { "e-missing-path.desktop", "TryExec=/nonexistent/vennadel-program\n", false },
        { "f-not-executable.desktop", "TryExec=" + NativePath::encode(plain) + "\n", false },
    };
    // Can be compared as collected because the IDs begin with a, b, c and so on: the order by ID
    // is the order of the table.
    QStringList offered;
    for (const auto &c : cases) {
        tree.file(QStringLiteral("data/applications/") + c.id, entry("text/plain;", c.tryExec));
        if (c.offered)
            offered.append(c.id);
    }
    // Two defaults that fail their TryExec stand first, so c-absolute.desktop is the answer only
    // if both are passed over.
    tree.file("config/mimeapps.list",
              "[Default Applications]\ntext/plain=f-not-executable.desktop;e-missing-path.desktop;"
              "c-absolute.desktop;\n");
    const std::shared_ptr<const AppCatalog> catalog = desktop.read();
    EXPECT_EQ(ids(catalog->associatedApplications("text/plain")), offered);
    EXPECT_EQ(idOf(catalog->defaultApplication("text/plain")), "c-absolute.desktop");
    for (const auto &c : cases)
        EXPECT_EQ(catalog->application(c.id).has_value(), c.offered) << c.id;
}

TEST(AppCatalog, AFreshMimeinfoCacheAnswersAndAStaleOneIsPassedOver)
{
    Desktop desktop;
    TempTree &tree = desktop.tree;
    const QString viewer = tree.file("system/applications/viewer.desktop", entry("image/png;"));
    // The cache says more than the entry does: viewer.desktop itself doesn't name image/x-cached.
    // An answer for that type shows that the cache was used, an empty one that the entries were
    // read.
    const QString cache = tree.file("system/applications/mimeinfo.cache",
                                    "[MIME Cache]\nimage/png=viewer.desktop;\nimage/x-cached=viewer.desktop;\n"
                                    "image/jpeg=elsewhere.desktop;\n");
    const time_t now = ::time(nullptr);
    // The times are set only after both files are written, because creating a file changes the
    // time of its folder. Entry and folder are then 100 seconds old and the cache 50, so the cache
    // is newer than both.
    setModified(viewer, now - 100);
    setModified(tree.path("system/applications"), now - 100);
    setModified(cache, now - 50);
    // Fresh: the cache says which entries name a type (an ID it names that the folder lacks counts for nothing).
    EXPECT_EQ(ids(desktop.read()->associatedApplications("image/x-cached")), QStringList { "viewer.desktop" });
    EXPECT_EQ(ids(desktop.read()->associatedApplications("image/jpeg")), QStringList());

    // An entry changed after the cache was made: the entries answer.
    setModified(viewer, now - 10);
    EXPECT_EQ(ids(desktop.read()->associatedApplications("image/x-cached")), QStringList());
    EXPECT_EQ(ids(desktop.read()->associatedApplications("image/png")), QStringList { "viewer.desktop" });
    // An entry added after it, too.
    setModified(viewer, now - 100);
    // Creating the file also moves the folder's time to the present, past the cache's 50 seconds
    // ago. viewer.desktop was set back before, so it can't be what makes the cache stale here.
    tree.file("system/applications/new.desktop", entry("image/x-cached;"));
    EXPECT_EQ(ids(desktop.read()->associatedApplications("image/x-cached")), QStringList { "new.desktop" });
}

// The user's own folders of the test process, written and removed again.
struct UserFiles
{
    QStringList written;
    // Removes files only; folders made by write() stay. A path that was written twice, or that the
    // test has removed already, just fails to be removed again, which is ignored.
    ~UserFiles()
    {
        for (const QString &path : std::as_const(written))
            QFile::remove(path);
    }
    QString applications() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications/";
    }
    // The path needs a slash, as the part before the last one is created as the folder. It is
    // noted only once the file is open, and an existing file is replaced, not appended to.
    void write(const QString &path, const QByteArray &contents)
    {
        QDir().mkpath(path.left(path.lastIndexOf('/')));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        written << path;
    }
};

TEST(AppCatalog, TheCurrentCatalogueFollowsTheFoldersAsTheyChange)
{
    UserFiles files;
    const QString type = "application/x-vennadel-catalogue-test";
    // Calls current() for each check; a catalogue kept from the first call would not show that
    // changes are noticed.
    const auto offered = [&] { return ids(AppCatalog::current()->associatedApplications(type)); };
    EXPECT_EQ(offered(), QStringList());
    files.write(files.applications() + "vennadel-catalogue-one.desktop", entry(type.toUtf8() + ";"));
    EXPECT_EQ(offered(), QStringList { "vennadel-catalogue-one.desktop" });
    files.write(files.applications() + "sub/vennadel-catalogue-two.desktop", entry(type.toUtf8() + ";"));
    // Ordered by ID, not by when the files were written: "sub-" sorts before "vennadel-".
    EXPECT_EQ(offered(), (QStringList { "sub-vennadel-catalogue-two.desktop", "vennadel-catalogue-one.desktop" }));
    // Edited in place: the new keys count.
    files.write(files.applications() + "vennadel-catalogue-one.desktop", entry("text/x-other;", "NoDisplay=true\n"));
    EXPECT_EQ(offered(), QStringList { "sub-vennadel-catalogue-two.desktop" });
    QFile::remove(files.applications() + "sub/vennadel-catalogue-two.desktop");
    EXPECT_EQ(offered(), QStringList());
    // The lookup by ID still finds the edited entry, though it is marked NoDisplay and no longer
    // names the type.
    EXPECT_EQ(ItemOpener::entryForId("vennadel-catalogue-one.desktop"),
              files.applications() + "vennadel-catalogue-one.desktop");
}

} // namespace
