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
