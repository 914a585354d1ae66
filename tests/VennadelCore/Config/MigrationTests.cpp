#include "Config/Migration.h"
#include "Config/Storage.h"

#include "Support/TempTree.h"

#include <QDir>
#include <QSettings>
#include <gtest/gtest.h>

TEST(Migration, CopiesTheFormerFolderExceptMountsOnlyWhenOursIsMissing)
{
    QDir(Storage::supportDirectory()).removeRecursively();
    QDir(Migration::formerSupportDirectory()).removeRecursively();
    VennadelTest::TempTree scratch;
    const QString former = Migration::formerSupportDirectory();
    QDir().mkpath(former + "/Mounts/server");
    QDir().mkpath(former + "/nested/Mounts");
    QFile(former + "/config.json").open(QIODevice::WriteOnly);
    {
        QFile file(former + "/nested/history.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[\"/a\"]");
    }
    ASSERT_TRUE(QFile::link(former + "/config.json", former + "/link.json"));

    Migration::copyFiles();
    const QString ours = Storage::supportDirectory();
    EXPECT_TRUE(QFileInfo::exists(ours + "/config.json"));
    EXPECT_EQ(Storage::read(ours + "/nested/history.json").value_or(""), "[\"/a\"]");
    EXPECT_TRUE(QFileInfo(ours + "/nested/Mounts").isDir()) << "only the top-level Mounts folder stays behind";
    EXPECT_FALSE(QFileInfo::exists(ours + "/Mounts"));
    EXPECT_TRUE(QFileInfo(ours + "/link.json").isSymLink());
    EXPECT_EQ(QDir(QFileInfo(ours).absolutePath()).entryList({ "Vennadel.migrating-*" }, QDir::AllEntries).size(), 0);

    // Our folder exists now: nothing is copied again.
    QFile::remove(ours + "/config.json");
    Migration::copyFiles();
    EXPECT_FALSE(QFileInfo::exists(ours + "/config.json"));

    // A copy that fails leaves no half-made folder behind.
    QString error;
    EXPECT_FALSE(Migration::copyFiles(scratch.path("missing"), scratch.path("target"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(scratch.path("target")));
    EXPECT_TRUE(Migration::copyFiles(scratch.folder("empty"), scratch.path("target"), &error));
    EXPECT_TRUE(QFileInfo(scratch.path("target")).isDir());

    QDir(ours).removeRecursively();
    QDir(former).removeRecursively();
}

TEST(Migration, CopiesPreferencesTheApplicationLacksOnce)
{
    VennadelTest::TempTree tree;
    {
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

    ours.remove("Group/Inner");
    Migration::copyPreferences(files, ours);
    EXPECT_FALSE(ours.contains("Group/Inner")) << "the migration runs once";
}

TEST(Migration, TakesOverTheFileManagerRoleOnlyFromTheFormerProduct)
{
    EXPECT_TRUE(Migration::shouldTakeOverFileViewer(true, { "org.gnome.Nautilus.desktop", "Vexmora.desktop" }));
    EXPECT_TRUE(Migration::shouldTakeOverFileViewer(true, { "de.dorvath.Vexmora" }));
    EXPECT_FALSE(Migration::shouldTakeOverFileViewer(false, { "Vexmora.desktop" }));
    EXPECT_FALSE(Migration::shouldTakeOverFileViewer(true, { "org.kde.dolphin.desktop", "" }));
    EXPECT_FALSE(Migration::shouldTakeOverFileViewer(true, { "vexmora.desktop" }));
}
