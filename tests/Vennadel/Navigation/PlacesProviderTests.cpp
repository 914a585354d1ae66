#include "Navigation/MountedVolumes.h"
#include "Navigation/PlacesProvider.h"

#include "Config/SupportFiles.h"
#include "Layout/SharedFileList.h"
#include "Support/FileProbe.h"
#include "Support/SupportFolderTest.h"
#include "Support/TempTree.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

class PlacesProviderTest : public VennadelTest::SupportFolderTest
{
protected:
    void SetUp() override
    {
        SupportFolderTest::SetUp();
        QDir(SharedFileList::directory()).removeRecursively();
        QDir().mkpath(SharedFileList::directory());
        QFile::remove(SharedFileList::kdePlacesFile());
        PlacesProvider::instance()->invalidate();
    }
    void TearDown() override
    {
        QDir(SharedFileList::directory()).removeRecursively();
        MountedVolumes::instance()->publishForTesting({});
        PlacesProvider::instance()->invalidate();
        FileProbe::Testing::reset();
        SupportFolderTest::TearDown();
    }
    static void bookmarks(const QByteArray &text)
    {
        ASSERT_TRUE(SupportFiles::writeAtomically(SharedFileList::directory() + "/bookmarks", text).ok());
    }

    VennadelTest::TempTree tree;
};

// The list once the files are read.
PlaceList loaded()
{
    PlacesProvider *provider = PlacesProvider::instance();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            (void)provider->load();
            return provider->isUpToDate();
        },
        5000))
        << "the files are still being read";
    return provider->load();
}

QStringList describe(const PlaceList &list)
{
    QStringList out;
    for (const PlaceSection &section : list.sections) {
        out.append('#' + section.title);
        for (const Place &place : section.places)
            out.append(place.name + ' ' + QString::number(int(place.kind)) + ' ' + place.shortcut.value_or("-"));
    }
    return out;
}

} // namespace

TEST_F(PlacesProviderTest, HomeBookmarksFavouritesVolumesAndServersInTheirSections)
{
    const QString work = tree.folder("Work"), music = tree.folder("Music");
    bookmarks("file://" + work.toUtf8() + " Work\nfile://" + tree.path("gone").toUtf8()
              + "\nsftp://me@box.lan/srv Box\n");
    put("favorites.json", "[\"" + work.toUtf8() + "\", \"" + music.toUtf8() + "\"]");
    put("connections.json", R"({"connections": [
        {"id": "{6f9f1f4e-0000-4000-8000-000000000001}", "name": "Media", "kind": "smb", "host": "nas", "path": "media", "user": ""},
        {"id": "{6f9f1f4e-0000-4000-8000-000000000002}", "name": "Nowhere", "kind": "smb", "host": "", "path": "", "user": ""},
        {"id": "{6f9f1f4e-0000-4000-8000-000000000003}", "name": "Docs", "kind": "webdav", "host": "cloud", "path": "docs", "user": ""}]})");
    MountedVolumes::instance()->publishForTesting(
        { { "/", "File System", true, {} }, { "/run/user/1/gvfs/m", "media on nas", false, QUrl("smb://nas/media") } });
    const QStringList places = describe(loaded());
    EXPECT_EQ(places,
              (QStringList { "#Favorites", "home 0 1", "Work 0 2", "Music 1 3", "#Volumes", "File System 2 Alt+1",
                             "#Connections", "media on nas 3 Meta+1", "Docs 4 Meta+2", "Box 4 Meta+3" }))
        << places.join(" | ").toStdString();
}

TEST_F(PlacesProviderTest, ABookmarkAddedToTheGtkFileAppears)
{
    bookmarks("");
    (void)loaded();
    QSignalSpy changed(PlacesProvider::instance(), &PlacesProvider::changed);
    const QString added = tree.folder("Added");
    bookmarks("file://" + added.toUtf8() + "\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }, 5000));
    EXPECT_TRUE(describe(loaded()).contains("Added 0 2"));
}

TEST_F(PlacesProviderTest, ABrokenConnectionsFileLeavesTheRestIntact)
{
    put("connections.json", "{ not json");
    bookmarks("smb://nas/share Share\n");
    MountedVolumes::instance()->publishForTesting({}); // none of this machine's mounts
    const QStringList places = describe(loaded());
    EXPECT_EQ(places.first(), "#Favorites");
    EXPECT_TRUE(places.contains("Share 4 Alt+1")) << places.join(" | ").toStdString();
}

TEST_F(PlacesProviderTest, AListenerThatReloadsOnEveryChangeSeesEachReplacementOfTheFile)
{
    // As the open go-to popover does: the list is loaded again inside the change signal, which watches the files
    // anew while the watcher that noticed the change is still telling about it.
    bookmarks("");
    (void)loaded();
    QStringList seen;
    const QMetaObject::Connection reload = QObject::connect(PlacesProvider::instance(), &PlacesProvider::changed, [&] {
        seen = describe(PlacesProvider::instance()->load());
    });
    for (const char *name : { "First", "Second", "Third" }) {
        const QString folder = tree.folder(QString::fromLatin1(name));
        bookmarks("file://" + folder.toUtf8() + "\n");
        const QString expected = QString::fromLatin1(name) + " 0 2";
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen.contains(expected); }, 5000))
            << name << ": " << seen.join(" | ").toStdString();
    }
    QObject::disconnect(reload);
}

TEST_F(PlacesProviderTest, TheListComesAtOnceAndABookmarkOnASlowMountFoundGoneLaterIsLeftOut)
{
    const QString work = tree.folder("Work");
    const QString slow = tree.path("Slow");
    bookmarks("file://" + work.toUtf8() + "\nfile://" + slow.toUtf8() + "\n");
    // The mount of "Slow" answers only once the list was asked for: that it is gone.
    struct Server
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool answering = false;
    };
    auto server = std::make_shared<Server>();
    FileProbe::Testing::setMounts({ { slow, "nfs", "server:/slow", 0, true } });
    FileProbe::Testing::setCheck([server](const QString &) {
        std::unique_lock lock(server->mutex);
        server->changed.wait(lock, [&] { return server->answering; });
        return FileProbe::Answer {};
    });
    QSignalSpy changed(PlacesProvider::instance(), &PlacesProvider::changed);
    (void)PlacesProvider::instance()->load();
    {
        std::lock_guard lock(server->mutex);
        server->answering = true;
        server->changed.notify_all();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }, 5000));
    const QStringList places = describe(loaded());
    EXPECT_TRUE(places.contains("Work 0 2")) << places.join(" | ").toStdString();
    EXPECT_FALSE(places.join(" | ").contains("Slow")) << places.join(" | ").toStdString();
}
