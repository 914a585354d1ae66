#include "Config/Storage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

class ConfigStorage : public testing::Test
{
protected:
    void SetUp() override { QDir(Storage::supportDirectory()).removeRecursively(); }
    void TearDown() override { QDir(Storage::supportDirectory()).removeRecursively(); }

    static void put(const QString &name, const QByteArray &bytes)
    {
        ASSERT_TRUE(Storage::writeAtomically(Storage::path(name), bytes));
    }
    static QByteArray get(const QString &name) { return Storage::read(Storage::path(name)).value_or("<missing>"); }
};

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

TEST_F(ConfigStorage, FirstLoadCreatesTheFolderAndTheDefaultFile)
{
    const auto load = Storage::loadConfig();
    EXPECT_TRUE(load.problems.isEmpty()) << load.problems.join("\n").toStdString();
    EXPECT_EQ(load.config, VennadelConfig());
    EXPECT_EQ(Storage::configPath(), Storage::supportDirectory() + "/config.json");
    EXPECT_EQ(get("config.json"), VennadelConfig().toBytes());
}

TEST_F(ConfigStorage, LoadCompletesTheFileAndKeepsWhatTheUserWrote)
{
    put("config.json", R"({"theme": "nord", "borderWidth": "wide", "myOwnKey": {"x": [1, "/a/b"]}})");
    const auto load = Storage::loadConfig();
    EXPECT_EQ(load.config.theme, "nord");
    ASSERT_EQ(load.problems.size(), 1);
    EXPECT_TRUE(load.problems.first().contains("borderWidth"));

    const QJsonObject written = QJsonDocument::fromJson(get("config.json")).object();
    EXPECT_EQ(written.size(), 31);
    EXPECT_EQ(written["theme"], "nord");
    EXPECT_EQ(written["borderWidth"], "wide") << "a bad value stays for the user to mend";
    EXPECT_EQ(written["myOwnKey"].toObject()["x"], (QJsonArray { 1, "/a/b" }));
    EXPECT_EQ(written["gaps"], VennadelConfig::defaultValue("gaps"));

    // A complete file is not rewritten.
    const QByteArray complete = get("config.json");
    Storage::loadConfig();
    EXPECT_EQ(get("config.json"), complete);
}

TEST_F(ConfigStorage, BrokenFileGivesDefaultsAndOneLineAndStaysAsItIs)
{
    const QByteArray broken = "{\n  \"theme\": \"nord\",,\n}";
    put("config.json", broken);
    const auto load = Storage::loadConfig();
    EXPECT_EQ(load.config, VennadelConfig());
    ASSERT_EQ(load.problems.size(), 1);
    EXPECT_TRUE(load.problems.first().startsWith(Storage::configPath() + ": ")) << load.problems.first().toStdString();
    EXPECT_EQ(get("config.json"), broken);
}

TEST_F(ConfigStorage, UnreadableFileGivesDefaultsAndOneLine)
{
    ASSERT_TRUE(QDir().mkpath(Storage::configPath()));
    const auto load = Storage::loadConfig();
    EXPECT_EQ(load.config, VennadelConfig());
    ASSERT_EQ(load.problems.size(), 1) << load.problems.join("\n").toStdString();
    EXPECT_TRUE(load.problems.first().startsWith(Storage::configPath() + ": "));
    EXPECT_GT(load.problems.first().size(), Storage::configPath().size() + 2);
}

TEST_F(ConfigStorage, WritingTheConfigurationThroughASymbolicLinkKeepsTheLink)
{
    QDir().mkpath(Storage::supportDirectory() + "/dotfiles");
    put("dotfiles/vennadel.json", "{}");
    ASSERT_TRUE(QFile::link(Storage::path("dotfiles/vennadel.json"), Storage::configPath()));
    Storage::loadConfig(); // completes the file behind the link
    EXPECT_TRUE(QFileInfo(Storage::configPath()).isSymLink());
    EXPECT_EQ(QJsonDocument::fromJson(get("dotfiles/vennadel.json")).object().size(), 30);
}

TEST_F(ConfigStorage, AWriteThatFailsHalfwayLeavesTheOldFile)
{
    put("config.json", VennadelConfig().toBytes());
    const QByteArray before = get("config.json");
    // Let no file grow past 256 bytes for a moment: the new contents cannot be written completely.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool written = Storage::writeConfig(QByteArray(4096, ' ') + "{}", &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(get("config.json"), before);
    EXPECT_EQ(QDir(Storage::supportDirectory()).entryList(QDir::Files), QStringList { "config.json" })
        << "no temporary file is left behind";
}

TEST_F(ConfigStorage, WindowsRoundTripAndTheOlderSessionFile)
{
    EXPECT_TRUE(Storage::loadWindows().isEmpty());

    const QList<WindowSession> windows { window("/a", false), window("/b", true) };
    Storage::save(windows);
    EXPECT_EQ(Storage::loadWindows(), windows);

    // One record that cannot be read is left out alone.
    QJsonArray array = QJsonDocument::fromJson(get("windows.json")).array();
    array.insert(1, QJsonObject { { "session", "broken" } });
    put("windows.json", QJsonDocument(array).toJson());
    EXPECT_EQ(Storage::loadWindows(), windows);

    // Without a readable "windows.json" the older single session comes back as the main window.
    put("windows.json", "not json");
    put("session.json", QJsonDocument(windows.first().session.toJson().toObject()).toJson());
    const auto restored = Storage::loadWindows();
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored.first().session, windows.first().session);
    EXPECT_TRUE(restored.first().isMain);
    EXPECT_FALSE(restored.first().frame);
    EXPECT_FALSE(restored.first().tabGroup);
}

TEST_F(ConfigStorage, Favourites)
{
    EXPECT_TRUE(Storage::loadFavorites().isEmpty());
    Storage::addFavorite("/home/u/Projects");
    Storage::addFavorite("/home/u/Projects/");
    Storage::addFavorite("/home/u/./Projects");
    Storage::addFavorite("/srv");
    EXPECT_EQ(Storage::loadFavorites(), (QStringList { "/home/u/Projects", "/srv" }));
    EXPECT_TRUE(QJsonDocument::fromJson(get("favorites.json")).isArray());
    Storage::removeFavorite("/home/u/Projects/");
    EXPECT_EQ(Storage::loadFavorites(), QStringList { "/srv" });

    // A file that cannot be read is never overwritten.
    put("favorites.json", "[\"/x\", oops");
    Storage::addFavorite("/y");
    Storage::removeFavorite("/x");
    EXPECT_EQ(get("favorites.json"), "[\"/x\", oops");
    EXPECT_TRUE(Storage::loadFavorites().isEmpty());
}

TEST_F(ConfigStorage, NamesOfTheOtherFiles)
{
    EXPECT_EQ(Storage::connectionsPath(), Storage::supportDirectory() + "/connections.json");
    EXPECT_EQ(Storage::windowsPath(), Storage::supportDirectory() + "/windows.json");
    EXPECT_EQ(Storage::favoritesPath(), Storage::supportDirectory() + "/favorites.json");
    EXPECT_EQ(Storage::userDefaultsPath(), Storage::supportDirectory() + "/Vennadel.conf");
    EXPECT_FALSE(QFileInfo::exists(Storage::supportDirectory())) << "naming a file creates nothing";
}
