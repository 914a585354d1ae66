/*
 * Checks the one-time takeover of files and preferences from the former application, and the
 * decision whether to become the file manager in its place. The two copies are guarded
 * differently: files are copied only while our folder is missing, preferences only until a marker
 * key is set in our settings. Some tests use the support folder itself and remove it before and
 * after; others pass paths inside a temporary tree.
 */
#include "Config/Migration.h"
#include "Config/SupportFiles.h"
#include "Base/NativePath.h"

#include "Support/TempTree.h"

#include <QDir>
#include <QSettings>
#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

TEST(Migration, CopiesTheFormerFolderExceptMountsOnlyWhenOursIsMissing)
{
    // This deletes the whole support folder, which lies under XDG_CONFIG_HOME, so that variable
    // has to point to a scratch place when the tests run.
    QDir(SupportFiles::directory()).removeRecursively();
    QDir(Migration::formerSupportDirectory()).removeRecursively();
    VennadelTest::TempTree scratch;
    const QString former = Migration::formerSupportDirectory();
    QDir().mkpath(former + "/Mounts/server");
    QDir().mkpath(former + "/nested/Mounts");
    QFile(former + "/config.json").open(QIODevice::WriteOnly);
    {
        // The block closes the file, so its contents are written out before the copy reads them.
        QFile file(former + "/nested/history.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[\"/a\"]");
    }
    ASSERT_TRUE(QFile::link(former + "/config.json", former + "/link.json"));

    Migration::copyFiles();
    const QString ours = SupportFiles::directory();
    EXPECT_TRUE(QFileInfo::exists(ours + "/config.json"));
    EXPECT_EQ(SupportFiles::read(ours + "/nested/history.json").valueOr(""), "[\"/a\"]");
    EXPECT_TRUE(QFileInfo(ours + "/nested/Mounts").isDir()) << "only the top-level Mounts folder stays behind";
    EXPECT_FALSE(QFileInfo::exists(ours + "/Mounts"));
    // The link is copied as a link, not replaced by the contents of the file it points to.
    EXPECT_TRUE(QFileInfo(ours + "/link.json").isSymLink());
    // No folder under the temporary name of an unfinished copy may stay beside ours.
    EXPECT_EQ(QDir(QFileInfo(ours).absolutePath()).entryList({ "Vennadel.migrating-*" }, QDir::AllEntries).size(), 0);

    // Our folder exists now: nothing is copied again.
    QFile::remove(ours + "/config.json");
    Migration::copyFiles();
    EXPECT_FALSE(QFileInfo::exists(ours + "/config.json"));

    // A copy that fails leaves no half-made folder behind.
    const Result<void> failed = Migration::copyFiles(scratch.path("missing"), scratch.path("target"));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().code(), ENOENT);
    EXPECT_FALSE(QFileInfo::exists(scratch.path("target")));
    // An empty source is a success and still makes the target, while the missing source above is
    // an error that makes nothing.
    EXPECT_TRUE(Migration::copyFiles(scratch.folder("empty"), scratch.path("target")).ok());
    EXPECT_TRUE(QFileInfo(scratch.path("target")).isDir());

    QDir(ours).removeRecursively();
    QDir(former).removeRecursively();
}

// For each key the first file that has it wins, and a value already in our settings beats them
// all. TourVersionSeen is 2 in the first file and 1 in the second, so 2 arrives. The file with our
// own name is passed over though it is listed, and a missing file does no harm.
TEST(Migration, CopiesPreferencesTheApplicationLacksOnce)
{
    VennadelTest::TempTree tree;
    {
        // QSettings writes its file at the latest when it is destroyed, so the block has to end
        // before the copy opens the files.
        QSettings first(tree.path("de.dorvath.Vexmora.conf"), QSettings::IniFormat);
        first.setValue("TourVersionSeen", 2);
        first.setValue("MaskHistory", QStringList { "*.txt", "*.md" });
        QSettings second(tree.path("Vexmora.conf"), QSettings::IniFormat);
        second.setValue("TourVersionSeen", 1);
        second.setValue("Group/Inner", "x");
        QSettings own(tree.path("Vennadel.conf"), QSettings::IniFormat);
        own.setValue("ShouldNotBeRead", true);
    }
    QSettings ours(tree.path("ours.conf"), QSettings::IniFormat);
    ours.setValue("MaskSelectionIsRegularExpression", true);
    ours.setValue("MaskHistory", QStringList { "*.c" });
    const QStringList files { tree.path("de.dorvath.Vexmora.conf"), tree.path("Vexmora.conf"),
                              tree.path("Vennadel.conf"), tree.path("missing.conf") };
    Migration::copyPreferences(files, ours);
    EXPECT_EQ(ours.value("TourVersionSeen").toInt(), 2) << "the first domain wins";
    EXPECT_EQ(ours.value("MaskHistory").toStringList(), QStringList { "*.c" }) << "our own value is kept";
    EXPECT_EQ(ours.value("Group/Inner").toString(), "x");
    EXPECT_FALSE(ours.contains("ShouldNotBeRead"));
    EXPECT_TRUE(ours.value("MigratedFromVexmora").toBool());

    // With the key gone, only the marker keeps the second run from copying it again from the
    // second file.
    ours.remove("Group/Inner");
    Migration::copyPreferences(files, ours);
    EXPECT_FALSE(ours.contains("Group/Inner")) << "the migration runs once";
}

// Needs both the flag and the former application's exact name somewhere in the list, not just in
// first place. Letter case counts, and an empty entry matches nothing.
TEST(Migration, TakesOverTheFileManagerRoleOnlyFromTheFormerProduct)
{
    EXPECT_TRUE(Migration::shouldTakeOverFileViewer(true, { "org.gnome.Nautilus.desktop", "Vexmora.desktop" }));
    EXPECT_TRUE(Migration::shouldTakeOverFileViewer(true, { "de.dorvath.Vexmora" }));
    EXPECT_FALSE(Migration::shouldTakeOverFileViewer(false, { "Vexmora.desktop" }));
    EXPECT_FALSE(Migration::shouldTakeOverFileViewer(true, { "org.kde.dolphin.desktop", "" }));
    EXPECT_FALSE(Migration::shouldTakeOverFileViewer(true, { "vexmora.desktop" }));
}

TEST(Migration, SpecialFilesAreLeftBehindAndNamesAreCopiedAsTheirBytes)
{
    VennadelTest::TempTree tree;
    // A lone E9 byte followed by a dot isn't valid UTF-8, so this name survives only if decoding
    // and encoding carry the byte through unchanged.
    const QString odd = NativePath::decode("caf\xE9.json");
    tree.file("former/" + odd, "[1]");
    tree.folder("former/inner");
    // Opening a FIFO to read waits for a writer, and there is none, so a copy that opened it would
    // hang the test.
    ASSERT_EQ(::mkfifo(NativePath::encode(tree.path("former/inner/pipe")).constData(), 0600), 0);
    ASSERT_TRUE(Migration::copyFiles(tree.path("former"), tree.path("ours")).ok());
    EXPECT_EQ(tree.read("ours/" + odd), "[1]");
    EXPECT_TRUE(tree.exists("ours/inner"));
    EXPECT_FALSE(tree.exists("ours/inner/pipe")) << "a FIFO is never opened or copied";
}

TEST(Migration, AFifoInPlaceOfOurDefaultsIsNotWaitedFor)
{
    QDir(SupportFiles::directory()).removeRecursively();
    QDir().mkpath(SupportFiles::directory());
    ASSERT_EQ(::mkfifo(NativePath::encode(SupportFiles::userDefaultsPath()).constData(), 0600), 0);
    Migration::copyPreferences();
    struct stat st;
    // stat() looks at the path without opening it, so the check can't block on the FIFO either.
    ASSERT_EQ(::stat(NativePath::encode(SupportFiles::userDefaultsPath()).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "left as it is";
    QDir(SupportFiles::directory()).removeRecursively();
}
