/*
 * Exercises loading and saving of the support files against real files in the folder that the
 * SupportFolderTest fixture provides. Tests place a file with put(), call Storage or SupportFiles,
 * and compare the returned value and the bytes left on disk. The common rule is that bad input
 * yields defaults or an error and stays untouched on disk, while a readable configuration is
 * completed in place. Special files, failed writes and symbolic links get cases of their own, as
 * they behave differently from plain files.
 */
#include "Config/Storage.h"

#include "Base/Error.h"
#include "Base/NativePath.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "Support/SupportFolderTest.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ConfigStorage = VennadelTest::SupportFolderTest;

} // namespace

TEST_F(ConfigStorage, FirstLoadCreatesTheFolderAndTheDefaultFile)
{
    // Nothing exists yet, and that counts as a normal first start: defaults, no problem line, and
    // a file holding exactly the bytes of the default configuration.
    const auto load = Storage::loadConfig();
    EXPECT_TRUE(load.problems.isEmpty()) << load.problems.join("\n").toStdString();
    EXPECT_EQ(load.config, VennadelConfig());
    EXPECT_EQ(SupportFiles::configPath(), SupportFiles::directory() + "/config.json");
    EXPECT_EQ(get("config.json"), VennadelConfig().toBytes());
}

TEST_F(ConfigStorage, LoadCompletesTheFileAndKeepsWhatTheUserWrote)
{
    // Three kinds of key in one file: a good value, a value of the wrong type and a key the
    // program does not know. Only the wrong type is reported; the unknown key is kept without a
    // word.
    put("config.json", R"({"theme": "nord", "borderWidth": "wide", "myOwnKey": {"x": [1, "/a/b"]}})");
    const auto load = Storage::loadConfig();
    EXPECT_EQ(load.config.theme, "nord");
    ASSERT_EQ(load.problems.size(), 1);
    EXPECT_TRUE(load.problems.first().contains("borderWidth"));

    const QJsonObject written = QJsonDocument::fromJson(get("config.json")).object();
    // 30 known keys plus myOwnKey. The symbolic link test below starts from an empty object and
    // ends at 30.
    EXPECT_EQ(written.size(), 31);
    EXPECT_EQ(written["theme"], "nord");
    EXPECT_EQ(written["borderWidth"], "wide") << "a bad value stays for the user to mend";
    EXPECT_EQ(written["myOwnKey"].toObject()["x"], (QJsonArray { 1, "/a/b" }));
    EXPECT_EQ(written["gaps"], VennadelConfig::defaultValue("gaps"));

    // A complete file is not rewritten.
    const QByteArray complete = get("config.json");
    // The second load sees the 31 keys just written, so nothing is left to fill in and the bytes
    // must stay equal. The bad borderWidth alone must not change them either.
    Storage::loadConfig();
    EXPECT_EQ(get("config.json"), complete);
}

TEST_F(ConfigStorage, BrokenFileGivesDefaultsAndOneLineAndStaysAsItIs)
{
    // The doubled comma makes the whole text invalid JSON, so even the readable "theme" before it
    // is not taken over.
    const QByteArray broken = "{\n  \"theme\": \"nord\",,\n}";
    put("config.json", broken);
    const auto load = Storage::loadConfig();
    EXPECT_EQ(load.config, VennadelConfig());
    ASSERT_EQ(load.problems.size(), 1);
    EXPECT_TRUE(load.problems.first().startsWith(SupportFiles::configPath() + ": ")) << load.problems.first().toStdString();
    EXPECT_EQ(get("config.json"), broken);
}

TEST_F(ConfigStorage, UnreadableFileGivesDefaultsAndOneLine)
{
    // A folder at the path of the file makes reading fail whoever runs the test. Taking away
    // permissions would not do that for root.
    ASSERT_TRUE(QDir().mkpath(SupportFiles::configPath()));
    const auto load = Storage::loadConfig();
    EXPECT_EQ(load.config, VennadelConfig());
    ASSERT_EQ(load.problems.size(), 1) << load.problems.join("\n").toStdString();
    EXPECT_TRUE(load.problems.first().startsWith(SupportFiles::configPath() + ": "));
    // The prefix is the path and the two characters ": ", so a longer line proves that a reason
    // follows it.
    EXPECT_GT(load.problems.first().size(), SupportFiles::configPath().size() + 2);
}

TEST_F(ConfigStorage, WritingTheConfigurationThroughASymbolicLinkKeepsTheLink)
{
    QDir().mkpath(SupportFiles::directory() + "/dotfiles");
    put("dotfiles/vennadel.json", "{}");
    // QFile::link() takes the target first and the link second: config.json becomes a link to the
    // file in dotfiles.
    ASSERT_TRUE(QFile::link(SupportFiles::path("dotfiles/vennadel.json"), SupportFiles::configPath()));
    Storage::loadConfig(); // completes the file behind the link
    // Replacing the path itself by a rename would turn the link into a plain file and leave the
    // one in dotfiles at "{}".
    EXPECT_TRUE(QFileInfo(SupportFiles::configPath()).isSymLink());
    EXPECT_EQ(QJsonDocument::fromJson(get("dotfiles/vennadel.json")).object().size(), 30);
}

// The file size limit makes a real write fail partway. By default, crossing it sends SIGXFSZ,
// which ends the process; with the signal ignored, write() fails with EFBIG instead.
TEST_F(ConfigStorage, AWriteThatFailsHalfwayLeavesTheOldFile)
{
    put("config.json", VennadelConfig().toBytes());
    const QByteArray before = get("config.json");
    // Let no file grow past 256 bytes for a moment: the new contents cannot be written completely.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    small.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 4096 spaces and "{}" make 4098 bytes, far above the limit of 256.
    const Result<void> written = Storage::writeConfig(QByteArray(4096, ' ') + "{}");
    // The limit and the signal handler go back before the first assertion on the result, because a
    // failing ASSERT leaves the test at once and later tests would inherit both.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().code(), EFBIG);
    EXPECT_EQ(get("config.json"), before);
    EXPECT_EQ(QDir(SupportFiles::directory()).entryList(QDir::Files), QStringList { "config.json" })
        << "no temporary file is left behind";
}

TEST_F(ConfigStorage, Favourites)
{
    // A missing file counts as an empty list.
    EXPECT_TRUE(Storage::loadFavorites().isEmpty());
    // The first three texts name the same folder, once with a trailing slash and once with "./"
    // inside. Adding a folder that is already there succeeds and changes nothing, so two entries
    // remain.
    for (const char *folder : { "/home/u/Projects", "/home/u/Projects/", "/home/u/./Projects", "/srv" })
        EXPECT_TRUE(Storage::addFavorite(folder).ok()) << folder;
    EXPECT_EQ(Storage::loadFavorites(), (QStringList { "/home/u/Projects", "/srv" }));
    EXPECT_TRUE(QJsonDocument::fromJson(get("favorites.json")).isArray());
    EXPECT_TRUE(Storage::removeFavorite("/home/u/Projects/").ok());
    EXPECT_EQ(Storage::loadFavorites(), QStringList { "/srv" });

    // A file that cannot be read is never overwritten.
    put("favorites.json", "[\"/x\", oops");
    // Changing the list needs the old one first. Treating broken text as an empty list would
    // replace the user's file with just "/y", so both calls stop with an error, while loading
    // alone simply gives no favourites.
    EXPECT_EQ(Storage::addFavorite("/y").error().code(), Error::Unreadable);
    EXPECT_EQ(Storage::removeFavorite("/x").error().code(), Error::Unreadable);
    EXPECT_EQ(get("favorites.json"), "[\"/x\", oops");
    EXPECT_TRUE(Storage::loadFavorites().isEmpty());
}

TEST_F(ConfigStorage, NamesOfTheOtherFiles)
{
    const QString folder = SupportFiles::directory();
    EXPECT_EQ(SupportFiles::connectionsPath(), folder + "/connections.json");
    EXPECT_EQ(SupportFiles::windowsPath(), folder + "/windows.json");
    EXPECT_EQ(SupportFiles::sessionPath(), folder + "/session.json");
    EXPECT_EQ(SupportFiles::favoritesPath(), folder + "/favorites.json");
    EXPECT_EQ(SupportFiles::historyPath(), folder + "/history.json");
    EXPECT_EQ(SupportFiles::addressHistoryPath(), folder + "/address-history.json");
    EXPECT_EQ(SupportFiles::palettePath(), folder + "/palette.json");
    EXPECT_EQ(SupportFiles::searchHistoryPath(), folder + "/search-history.json");
    EXPECT_EQ(SupportFiles::userDefaultsPath(), folder + "/Vennadel.conf");
    EXPECT_FALSE(QFileInfo::exists(folder)) << "naming a file creates nothing";
}

// Kinds of special file that can stand where a support file should be; opening or reading one must never wait.
class SpecialSupportFile : public ConfigStorage, public testing::WithParamInterface<const char *>
{
protected:
    // Puts a special file of this test's kind at `path` (creating the folder).
    static void makeSpecial(const QString &path)
    {
        // The parent folder has to exist first, since neither mkfifo() nor symlink() creates one.
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QByteArray bytes = NativePath::encode(path);
        // The pipe has no writer, so a plain blocking open for reading would hang the test.
        // /dev/null opens at once and reads as empty, which could pass for an empty file.
        if (QByteArray(GetParam()) == "fifo")
            ASSERT_EQ(::mkfifo(bytes.constData(), 0600), 0);
        else
            ASSERT_EQ(::symlink("/dev/null", bytes.constData()), 0);
    }
    static bool isStillSpecial(const QString &path)
    {
        // stat() follows the link, so for "linkToDevice" it describes the device. A regular file
        // put in its place, or nothing at all, gives false.
        struct stat st;
        return ::stat(NativePath::encode(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
    }
};

TEST_P(SpecialSupportFile, ConfigurationGivesDefaultsAndALineNamingTheFile)
{
    makeSpecial(SupportFiles::configPath());
    const auto load = Storage::loadConfig();
    EXPECT_EQ(load.config, VennadelConfig());
    ASSERT_EQ(load.problems.size(), 1) << load.problems.join("\n").toStdString();
    EXPECT_TRUE(load.problems.first().startsWith(SupportFiles::configPath() + ": "));
    EXPECT_TRUE(load.problems.first().contains("not a regular file")) << load.problems.first().toStdString();
    EXPECT_TRUE(isStillSpecial(SupportFiles::configPath())) << "left as it is";
}

TEST_P(SpecialSupportFile, FavouritesAreNoneAndAreNotWrittenOver)
{
    // Loading hides the reason and gives an empty list; adding reports it. Without that error a
    // write could replace the pipe or go through the link.
    makeSpecial(SupportFiles::favoritesPath());
    EXPECT_TRUE(Storage::loadFavorites().isEmpty());
    const Result<void> added = Storage::addFavorite("/srv");
    ASSERT_FALSE(added);
    EXPECT_EQ(added.error().code(), Error::NotRegularFile);
    EXPECT_TRUE(isStillSpecial(SupportFiles::favoritesPath()));
}

TEST_P(SpecialSupportFile, ReadingAnyFileGivesAClearError)
{
    const QString path = SupportFiles::historyPath();
    makeSpecial(path);
    const Result<QByteArray> read = SupportFiles::read(path);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code(), Error::NotRegularFile);
    EXPECT_EQ(read.error().path(), path);
    EXPECT_TRUE(read.error().text().contains("“history.json”")) << read.error().text().toStdString();
    EXPECT_EQ(SupportFiles::checkReadable(path).error().code(), Error::NotRegularFile);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialSupportFile, testing::Values("fifo", "linkToDevice"));

TEST_F(ConfigStorage, ReadingTellsMissingFoldersAndFilesApart)
{
    // A missing file is an error for read() but not for checkReadable(), which so tells "nothing
    // there yet" from "there, but unusable".
    EXPECT_EQ(SupportFiles::read(SupportFiles::path("missing.json")).error().code(), ENOENT);
    EXPECT_TRUE(SupportFiles::checkReadable(SupportFiles::path("missing.json")).ok());
    ASSERT_TRUE(QDir().mkpath(SupportFiles::path("folder.json")));
    EXPECT_EQ(SupportFiles::read(SupportFiles::path("folder.json")).error().code(), EISDIR);
    put("plain.json", "[1]");
    EXPECT_EQ(SupportFiles::read(SupportFiles::path("plain.json")).valueOr("<error>"), "[1]");
    EXPECT_TRUE(SupportFiles::checkReadable(SupportFiles::path("plain.json")).ok());
}
