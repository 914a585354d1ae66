/*
 * Checks how the sidebar's places are built and where their entries come from. SharedFileList
 * reads GTK and KDE bookmarks into folders and servers; PlaceList::favorites() and connections()
 * turn such lists into places without repeats; the PlaceList constructor groups places into
 * sections and hands out shortcuts, which filtering then keeps. The tests run these steps mostly
 * one at a time on literal input, with bookmark files written into a temporary tree. The last test
 * follows a folder name that is not UTF-8 from the bookmark file to the place's URL.
 */
#include "Base/NativePath.h"
#include "Base/FileUrl.h"
#include "Layout/PlaceList.h"
#include "Support/TempTree.h"

#include <gtest/gtest.h>

namespace {

// Builds a place with no detail and no shortcut, so a shortcut seen later was given by PlaceList.
Place place(const QString &name, Place::Kind kind = Place::Kind::Volume)
{
    return Place { kind, name, QUrl::fromLocalFile("/media/" + name), std::nullopt, std::nullopt };
}

// Lists the shortcuts in order. The filler for a missing one is longer than a key name because "-"
// is itself a valid shortcut.
QStringList shortcutsOf(const QList<Place> &places)
{
    QStringList out;
    for (const Place &p : places)
        out << p.shortcut.value_or("-none-");
    return out;
}

} // namespace

TEST(PlaceList, SectionsSkipEmptyOnesAndNumberTheFirstTwelve)
{
    QList<Place> volumes, connections;
    for (int i = 0; i < 13; ++i)
        volumes << place(QStringLiteral("v%1").arg(i));
    connections << place("c0", Place::Kind::SavedConnection);
    // A shortcut set beforehand is overwritten with Alt+1: numbering belongs to the list, not to
    // the places passed in.
    connections.last().shortcut = "kept";
    // The favorites are empty, so Volumes is the first section shown and gets the plain keys, and
    // Connections gets Alt. The modifier follows a section's position among those shown, not its
    // kind: in the next test the volumes have Alt.
    const PlaceList list({}, volumes, connections);
    ASSERT_EQ(list.sections.size(), 2);
    EXPECT_EQ(list.sections[0].title, "Volumes");
    EXPECT_EQ(list.sections[1].title, "Connections");
    const QStringList keys = shortcutsOf(list.sections[0].places);
    // The keys run 1 to 9, 0, "-" and "=", twelve in all. Skipping eight leaves those of v8 to
    // v12, and the thirteenth volume, v12, has none but is still listed.
    EXPECT_EQ(keys.mid(8), (QStringList { "9", "0", "-", "=", "-none-" }));
    EXPECT_EQ(shortcutsOf(list.sections[1].places), QStringList { "Alt+1" });
    EXPECT_EQ(list.places().size(), 14);

    EXPECT_EQ(list.place("Alt+1")->name, "c0");
    EXPECT_EQ(list.place("=")->name, "v11");
    EXPECT_EQ(list.place("Meta+1"), std::nullopt);
}

TEST(PlaceList, FilterIgnoresCaseAndDiacriticsAndKeepsShortcuts)
{
    const PlaceList list(
        { place("Résumés", Place::Kind::DesktopFavorite), place("Music", Place::Kind::DesktopFavorite) },
        { place("Backup") }, {});
    const PlaceList only = list.filtered("RE");
    ASSERT_EQ(only.sections.size(), 1);
    ASSERT_EQ(only.sections[0].places.size(), 1);
    EXPECT_EQ(only.sections[0].places[0].name, "Résumés");
    EXPECT_EQ(only.sections[0].places[0].shortcut, "1");
    // An empty filter gives back an equal list, sections and shortcuts included.
    EXPECT_EQ(list.filtered(""), list);
    EXPECT_TRUE(list.filtered("zzz").sections.isEmpty());
    // Backup is now in the sole section left. Numbering the filtered list afresh would give it
    // "1"; it keeps Alt+1, so a key means the same place while the user types.
    EXPECT_EQ(list.filtered("ack").sections[0].places[0].shortcut, "Alt+1");
}

TEST(PlaceList, FavoritesKeepTheFirstPlacePerPath)
{
    // The desktop's folders come first, then the user's own. Projects is in both and stays a
    // desktop favorite, so four of the five paths remain.
    const QList<Place> places =
        PlaceList::favorites({ "/home/me/Music/", "/home/me/Projects" }, { "/home/me/Projects", "/srv/x", "/" });
    ASSERT_EQ(places.size(), 4);
    EXPECT_EQ(places[0].kind, Place::Kind::DesktopFavorite);
    EXPECT_EQ(places[0].name, "Music");
    EXPECT_EQ(places[0].url, QUrl::fromLocalFile("/home/me/Music"));
    EXPECT_EQ(places[1].kind, Place::Kind::DesktopFavorite);
    EXPECT_EQ(places[2].kind, Place::Kind::OwnFavorite);
    EXPECT_EQ(places[2].name, "x");
    // The root has no last component to take a name from, so the whole path is the name.
    EXPECT_EQ(places[3].name, "/");
    EXPECT_EQ(places[3].detail, std::nullopt);
}

TEST(PlaceList, ConnectionsListMountedFirstAndHideMountedOrRepeatedShares)
{
    // The second server was mounted from an unknown source, hence no URL. It is still listed, but
    // without a detail and with nothing to match a saved server against.
    const QList<PlaceList::MountedServer> mounted {
        { "/run/user/1000/gvfs/smb-share:server=nas,share=media", "media on nas", QUrl("cifs://nas/media") },
        { "/mnt/x", "x", std::nullopt },
    };
    const QList<SharedFileList::Item> saved {
        { QStringLiteral("Media"), QUrl("smb://NAS/media/") }, // mounted: hidden
        { QStringLiteral("Photos"), QUrl("smb://nas/photos") },
        { std::nullopt, QUrl("smb://nas/photos") }, // listed already
        { std::nullopt, QUrl("smb://nas/Photos") }, // the path's case counts here
        { QStringLiteral("sftp://x"), QUrl("sftp://box:2222/") }, // named by its host
    };
    const QList<Place> places = PlaceList::connections(mounted, saved);
    // Two mounted and three saved: Media is hidden although its URL differs from the mounted one
    // in scheme (cifs for smb), host case and trailing slash, and the second "photos" is a repeat.
    ASSERT_EQ(places.size(), 5);
    EXPECT_EQ(places[0].kind, Place::Kind::MountedConnection);
    EXPECT_EQ(places[0].detail, "nas");
    // A mounted connection points to its local mount point, not to the server's URL.
    EXPECT_EQ(places[0].url, QUrl::fromLocalFile(mounted[0].mountPoint));
    EXPECT_EQ(places[1].detail, std::nullopt);
    EXPECT_EQ(places[2].kind, Place::Kind::SavedConnection);
    EXPECT_EQ(places[2].name, "Photos");
    EXPECT_EQ(places[2].detail, "nas · smb");
    // This one has no title, so the name comes from the last part of its path.
    EXPECT_EQ(places[3].name, "Photos");
    EXPECT_EQ(places[3].url, QUrl("smb://nas/Photos"));
    EXPECT_EQ(places[4].name, "box");
}

TEST(PlaceList, AServerMountedOnItsPortIsListedOnce)
{
    // sshfs's mount table names no port; GVfs names it; a scheme's own port is the same as none.
    struct Case
    {
        const char *mountedFrom;
        const char *saved;
        bool listedTwice;
    };
    // A port missing on the mounted side matches any saved port, and the user name does not count.
    // Two differing ports, or another path as in the last row, make two connections.
    const Case cases[] = {
        { "sftp://jens@box/srv", "sftp://box:2222/srv", false },
        { "sftp://box:2222/srv", "sftp://box:2222/srv/", false },
        { "sftp://box/srv", "sftp://box:22/srv", false },
        { "sftp://box:22/srv", "sftp://box/srv", false },
        { "sftp://box:2222/srv", "sftp://box:2200/srv", true },
        { "sftp://box/srv", "sftp://box:2222/other", true },
    };
    for (const Case &c : cases) {
        const QList<Place> places = PlaceList::connections(
            { { "/mnt/box", "box", QUrl(QString::fromLatin1(c.mountedFrom)) } },
            { { std::nullopt, QUrl(QString::fromLatin1(c.saved)) } });
        // The mounted place is there in each case, so 2 means the saved one is listed too and 1
        // means it was taken for the same server.
        EXPECT_EQ(places.size(), c.listedTwice ? 2 : 1) << c.mountedFrom << " and " << c.saved;
    }
}

TEST(SharedFileList, ReadsGtkAndKdeBookmarks)
{
    VennadelTest::TempTree tree;
    tree.folder("home/Projects");
    tree.folder("home/With Space");
    tree.file("home/file.txt");
    const QString home = tree.path("home");
    // Each line is a URI, then optionally a space and a label, which is why a space within the URI
    // has to be written as %20. The entries cover existing folders, a missing one, a plain file,
    // servers, and lines that are neither.
    tree.file("gtk/bookmarks",
              ("file://" + home
               + "/Projects\n"
                 "file://"
               + home
               + "/With%20Space Spaced label\n"
                 "file://"
               + home
               + "/missing\n"
                 "file://"
               + home
               + "/file.txt\n"
                 "sftp://me:pw@box/srv Box\n"
                 "dav://web.example/dav\n"
                 "recent:/// Recent\n"
                 "not a uri at all\n")
                  .toUtf8());
    // Projects repeats a GTK entry, home is new, and the trash is neither a folder nor a server to
    // list. The hidden entry must not take away the same folder bookmarked in GTK.
    tree.file("user-places.xbel",
              ("<?xml version=\"1.0\"?><xbel>"
               "<bookmark href=\"file://"
               + home
               + "/Projects\"><title>P</title></bookmark>"
                 "<bookmark href=\"file://"
               + home
               + "\"><title>Home</title></bookmark>"
                 "<bookmark href=\"file://"
               + home
               + "/With%20Space\"><title>h</title><info>"
                 "<metadata owner=\"http://www.kde.org\"><IsHidden>true</IsHidden></metadata>"
                 "</info></bookmark>"
                 "<bookmark href=\"smb://nas/share\"><title>NAS</title></bookmark>"
                 "<bookmark href=\"trash:/\"><title>Trash</title></bookmark></xbel>")
                  .toUtf8());
    const QString gtk = tree.path("gtk"), kde = tree.path("user-places.xbel");
    // GTK's folders come first, then what KDE adds. The missing folder and the plain file are
    // dropped.
    EXPECT_EQ(SharedFileList::favoriteFolders(gtk, home, kde),
              (QStringList { home + "/Projects", home + "/With Space", home }));
    const QList<SharedFileList::Item> servers = SharedFileList::favoriteServers(gtk, kde);
    ASSERT_EQ(servers.size(), 3);
    EXPECT_EQ(servers[0], (SharedFileList::Item { QStringLiteral("Box"), QUrl("sftp://me@box/srv") })); // no password
    // The dav scheme is turned into http; the URL otherwise stays the same.
    EXPECT_EQ(servers[1].url, QUrl("http://web.example/dav"));
    EXPECT_EQ(servers[2], (SharedFileList::Item { QStringLiteral("NAS"), QUrl("smb://nas/share") }));
}

TEST(SharedFileList, MissingListsGiveTheStandardFoldersAndNoServers)
{
    VennadelTest::TempTree tree;
    tree.folder("home/Documents");
    tree.folder("home/Music");
    const QString home = tree.path("home");
    // With neither list present, the standard folders that exist under home are used. Just two
    // were created, so no others may appear.
    EXPECT_EQ(SharedFileList::favoriteFolders(tree.path("none"), home, tree.path("none.xbel")),
              (QStringList { home + "/Documents", home + "/Music" }));
    EXPECT_TRUE(SharedFileList::favoriteServers(tree.path("none"), tree.path("none.xbel")).isEmpty());

    // A malformed KDE file counts as unreadable; an empty GTK file is a list without entries.
    tree.file("bad.xbel", "<xbel><bookmark href=");
    EXPECT_EQ(SharedFileList::favoriteFolders(tree.path("none"), home, tree.path("bad.xbel")).size(), 2);
    tree.file("gtk/bookmarks", "");
    // An existing but empty GTK file means that the user has no bookmarks, so the standard folders
    // must not come back, whatever state the KDE file is in.
    EXPECT_TRUE(SharedFileList::favoriteFolders(tree.path("gtk"), home, tree.path("bad.xbel")).isEmpty());
    EXPECT_TRUE(SharedFileList::directory().endsWith("/gtk-3.0"));
    EXPECT_TRUE(SharedFileList::kdePlacesFile().endsWith("/user-places.xbel"));
}

TEST(SharedFileList, BookmarksOfNamesThatAreNotUtf8ReachThoseFoldersAndKeepTheirBytes)
{
    VennadelTest::TempTree tree;
    const QString byte = QString(QChar(0xDCE9));
    tree.folder("home/caf" + byte);
    // Having this folder on disk matters: without it, a lossy path would be dropped as missing,
    // while here it would be accepted and yield the wrong folder.
    tree.folder("home/caf\uFFFD"); // the folder a lossy reading would give instead
    tree.folder("home/raw" + byte);
    const QString home = tree.path("home");
    const QByteArray encodedHome = NativePath::encode(home);
    // GTK writes the bytes percent-encoded; a hand-written raw byte is read as the same byte.
    tree.file("gtk/bookmarks", "file://" + encodedHome + "/caf%E9 Caf\n" + "file://" + encodedHome + "/raw\xE9\n");
    tree.file("places.xbel",
              "<?xml version=\"1.0\"?><xbel><bookmark href=\"file://" + encodedHome
                  + "/caf%E9\"><title>K</title></bookmark></xbel>");
    const QStringList folders = SharedFileList::favoriteFolders(tree.path("gtk"), home, tree.path("places.xbel"));
    // The KDE bookmark names the same caf folder as GTK's first line, so it adds nothing.
    EXPECT_EQ(folders, (QStringList { home + "/caf" + byte, home + "/raw" + byte }));

    const QList<Place> places = PlaceList::favorites(folders, {});
    ASSERT_EQ(places.size(), 2);
    // The name is for display and shows the byte as a readable \xE9 escape, while folder() on the
    // next line keeps the form that leads back to the real folder.
    EXPECT_EQ(places[0].name, "caf\\xE9");
    EXPECT_EQ(places[0].folder(), home + "/caf" + byte);
    EXPECT_EQ(places[0].url.toEncoded(), "file://" + encodedHome + "/caf%E9"); // as the bookmark wrote it
    // The bookmark had the raw byte here; in the URL it is percent-encoded like the other.
    EXPECT_EQ(places[1].url.toEncoded(), "file://" + encodedHome + "/raw%E9");
    EXPECT_EQ(FileUrl::toPath(places[1].url), home + "/raw" + byte);
}
