#include "Sessions/WindowStore.h"

#include "Base/NativePath.h"
#include "Config/SupportFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "Support/SupportFolderTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using WindowStoreTest = VennadelTest::SupportFolderTest;

WindowSession window(const QString &folder, bool isMain)
{
    const TileID id = TileID::make();
    WindowSession record;
    record.session.layout.root = LayoutNode::tile(id);
    record.session.layout.focused = id;
    record.session.tiles.insert(id, TileState::filePanel(folder));
    record.session.workspace = 1;
    record.session.otherWorkspaces = QMap<int, WorkspaceState>();
    record.frame = WindowSession::frameText(QRectF(0, 0, 800, 600));
    record.isMain = isMain;
    return record;
}

} // namespace

TEST_F(WindowStoreTest, WindowsRoundTripAndTheOlderSessionFile)
{
    EXPECT_TRUE(WindowStore::load().isEmpty());

    const QList<WindowSession> windows { window("/a", false), window("/b", true) };
    ASSERT_TRUE(WindowStore::save(windows).ok());
    EXPECT_EQ(WindowStore::load(), windows);
    EXPECT_EQ(WindowStore::fromBytes(WindowStore::toBytes(windows)), windows);

    // One record that cannot be read is left out alone.
    QJsonArray array = QJsonDocument::fromJson(get("windows.json")).array();
    array.insert(1, QJsonObject { { "session", "broken" } });
    put("windows.json", QJsonDocument(array).toJson());
    EXPECT_EQ(WindowStore::load(), windows);

    // Without a readable "windows.json" the older single session comes back as the main window.
    put("windows.json", "not json");
    put("session.json", QJsonDocument(windows.first().session.toJson().toObject()).toJson());
    const auto restored = WindowStore::load();
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored.first().session, windows.first().session);
    EXPECT_TRUE(restored.first().isMain);
    EXPECT_FALSE(restored.first().frame);
    EXPECT_FALSE(restored.first().tabGroup);
}

TEST_F(WindowStoreTest, ADamagedWindowsFileIsKeptAsideAndNotOverwrittenByTheNextSave)
{
    put("windows.json", "[{\"session\": truncated");
    EXPECT_TRUE(WindowStore::load().isEmpty());
    const QString aside = WindowStore::lastKeptAside();
    ASSERT_FALSE(aside.isEmpty());
    const QString folder = SupportFiles::windowsPath().section(u'/', 0, -2);
    EXPECT_TRUE(aside.startsWith(folder + QStringLiteral("/windows.damaged-"))) << aside.toStdString();
    ASSERT_TRUE(WindowStore::save({ window("/a", true) }).ok());
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("[{\"session\": truncated"));

    // A second damaged file in the same second gets a name of its own; a readable or empty file stays in place.
    put("windows.json", "garbage");
    WindowStore::load();
    EXPECT_NE(WindowStore::lastKeptAside(), aside);
    EXPECT_TRUE(QFile::exists(aside));
    put("windows.json", "");
    WindowStore::load();
    EXPECT_TRUE(WindowStore::lastKeptAside().isEmpty());
    EXPECT_TRUE(QFile::exists(SupportFiles::windowsPath()));
}

TEST_F(WindowStoreTest, FoldersWhoseNamesAreNotUtf8ComeBackAsTheirBytes)
{
    // Two folders that differ only in a byte that is not UTF-8, and a real name equal to the replacement text.
    const QList<WindowSession> windows { window(NativePath::decode("/srv/caf\xE9"), true),
                                         window(NativePath::decode("/srv/caf\xE8"), false),
                                         window(QStringLiteral("/srv/caf\uFFFD"), false) };
    ASSERT_TRUE(WindowStore::save(windows).ok());
    const QList<WindowSession> restored = WindowStore::load();
    ASSERT_EQ(restored, windows);
    EXPECT_EQ(NativePath::encode(restored.first().session.tiles.first().path), QByteArray("/srv/caf\xE9"));
}

TEST_F(WindowStoreTest, AFifoInPlaceOfEitherFileIsPassedOverWithoutWaiting)
{
    const QList<WindowSession> windows { window("/a", true) };
    put("session.json", QJsonDocument(windows.first().session.toJson().toObject()).toJson());
    ASSERT_EQ(::mkfifo(NativePath::encode(SupportFiles::windowsPath()).constData(), 0600), 0);
    const auto restored = WindowStore::load();
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored.first().session, windows.first().session);

    ASSERT_TRUE(QFile::remove(SupportFiles::sessionPath()));
    ASSERT_EQ(::mkfifo(NativePath::encode(SupportFiles::sessionPath()).constData(), 0600), 0);
    EXPECT_TRUE(WindowStore::load().isEmpty());
}

TEST_F(WindowStoreTest, WindowsWithTilesThatCannotBeReadComeBackWithTheRestAndTheFileIsKeptAside)
{
    // As a former version saved them: a viewer and a quick view without an id of their own.
    const QString noId = QStringLiteral("00000000-0000-0000-0000-000000000000");
    const TileID p = TileID::make(), q = TileID::make(), r = TileID::make(), s = TileID::make();
    const auto place = [](const TileID &id) { return LayoutNode::tile(id).toJson(); };
    const auto split = [](const QJsonValue &first, const QJsonValue &second) {
        return QJsonObject { { "split",
                               QJsonObject { { "axis", "horizontal" }, { "ratio", 0.5 }, { "first", first },
                                             { "second", second } } } };
    };
    const QJsonObject unplaced { { "tile", noId } };
    const QJsonObject panel = TileState::filePanel("/p").toJson().toObject();
    // B: a panel beside a viewer without an id; workspace 3 has a place without a tile, workspace 4 is broken.
    QJsonObject b = window("/b", true).toJson().toObject();
    QJsonObject bSession {
        { "layout", QJsonObject { { "root", split(place(p), unplaced) }, { "focused", noId } } },
        { "tiles", QJsonObject { { p.toString(), panel }, { noId, TileState::viewer("/v", false).toJson() } } },
        { "workspace", 1 },
        { "otherWorkspaces",
          QJsonObject { { "3",
                          QJsonObject { { "layout", QJsonObject { { "root", split(place(q), place(r)) } } },
                                        { "tiles", QJsonObject { { q.toString(), panel } } } } },
                        { "4", QJsonObject { { "layout", "broken" } } } } },
    };
    b.insert("session", bSession);
    // C: its one shown tile a quick view without an id; its workspace 2 is whole.
    QJsonObject c = window("/c", false).toJson().toObject();
    QJsonObject cSession {
        { "layout", QJsonObject { { "root", unplaced } } },
        { "tiles", QJsonObject { { noId, TileState::quickView().toJson() } } },
        { "otherWorkspaces",
          QJsonObject { { "2",
                          QJsonObject { { "layout", QJsonObject { { "root", place(s) } } },
                                        { "tiles", QJsonObject { { s.toString(), panel } } } } } } },
    };
    c.insert("session", cSession);
    const WindowSession a = window("/a", false);
    const QByteArray stored = QJsonDocument(QJsonArray { a.toJson(), b, c }).toJson();
    put("windows.json", stored);

    const QList<WindowSession> read = WindowStore::load();
    ASSERT_EQ(read.size(), 3) << "no window is dropped for the tiles it cannot bring back";
    EXPECT_EQ(read[0], a);
    const Session &bRead = read[1].session;
    EXPECT_EQ(bRead.layout.root, LayoutNode::tile(p));
    EXPECT_EQ(bRead.tiles.keys(), QList<TileID> { p });
    EXPECT_TRUE(read[1].isMain);
    ASSERT_TRUE(bRead.otherWorkspaces);
    EXPECT_EQ(bRead.otherWorkspaces->keys(), QList<int> { 3 });
    EXPECT_EQ(bRead.otherWorkspaces->value(3).layout.root, LayoutNode::tile(q));
    EXPECT_EQ(bRead.otherWorkspaces->value(3).tiles.keys(), QList<TileID> { q });
    const Session &cRead = read[2].session;
    EXPECT_FALSE(cRead.layout.root);
    EXPECT_TRUE(cRead.tiles.isEmpty());
    EXPECT_EQ(cRead.otherWorkspaces->value(2).tiles.keys(), QList<TileID> { s });
    // B's unplaced leaf and its entry, workspace 3's place without a tile, workspace 4; C's leaf and its entry.
    EXPECT_EQ(WindowStore::lastLeftOut(), 6);

    // The file stays in place, and a copy of it beside it outlives the next save.
    const QString aside = WindowStore::lastKeptAside();
    ASSERT_FALSE(aside.isEmpty());
    EXPECT_TRUE(aside.startsWith(SupportFiles::windowsPath().section(u'/', 0, -2) + QStringLiteral("/windows.damaged-")))
        << aside.toStdString();
    EXPECT_EQ(get("windows.json"), stored);
    ASSERT_TRUE(WindowStore::save(read).ok());
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), stored);

    // What was saved then reads back whole: nothing is left out or kept aside.
    EXPECT_EQ(WindowStore::load(), read);
    EXPECT_EQ(WindowStore::lastLeftOut(), 0);
    EXPECT_TRUE(WindowStore::lastKeptAside().isEmpty());
}
