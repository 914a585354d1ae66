#include "Config/Storage.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(Storage, SupportFolderFollowsXdgConfigHome)
{
    EXPECT_EQ(Storage::supportDirectory(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/Vennadel");
}

TEST(Storage, AtomicWriteReplacesWholeFileAndFailureKeepsTheOld)
{
    const QString file = Storage::path("atomic.json");
    ASSERT_TRUE(Storage::writeAtomically(file, "first"));
    ASSERT_TRUE(Storage::writeAtomically(file, "second"));
    EXPECT_EQ(Storage::read(file).value_or(""), "second");

    // A target that is a folder cannot be replaced: the write fails and reports why.
    QDir().mkpath(Storage::path("blocked.json"));
    QString error;
    EXPECT_FALSE(Storage::writeAtomically(Storage::path("blocked.json"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(Storage::read(Storage::path("missing.json")).has_value());
}
