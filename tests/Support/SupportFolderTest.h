#pragma once

#include "Config/StoreSaver.h"
#include "Config/SupportFiles.h"
#include "EventWait.h"

#include <QDir>
#include <QSettings>
#include <gtest/gtest.h>

namespace VennadelTest {

// A test that starts and ends with an empty support folder, with one-line access to its files. What the
// program saves in the background is written before the folder is emptied, so that nothing of one test lands in
// the next one's folder.
class SupportFolderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(saved()) << "a save of an earlier test is still being written";
        QDir(SupportFiles::directory()).removeRecursively();
        if (tourSeen)
            markTourSeen();
    }
    void TearDown() override
    {
        EXPECT_TRUE(saved()) << "a save is still being written";
        QDir(SupportFiles::directory()).removeRecursively();
        if (tourSeen)
            markTourSeen();
    }

    // Whether every save asked for is written by now, within a few seconds.
    static bool saved() { return waitUntil([] { return StoreSaver::allIdle(); }); }

public:
    // Whether the support folder of every test starts as a returning user's, whose welcome tour does not open by
    // itself (the application tests set it; a test of the tour calls forgetTour()).
    static inline bool tourSeen = false;
    static void markTourSeen()
    {
        QDir().mkpath(SupportFiles::directory());
        QSettings(SupportFiles::userDefaultsPath(), QSettings::IniFormat).setValue("TourVersionSeen", 2);
    }
    static void forgetTour() { QSettings(SupportFiles::userDefaultsPath(), QSettings::IniFormat).remove("TourVersionSeen"); }

protected:
    static void put(const QString &name, const QByteArray &bytes)
    {
        ASSERT_TRUE(SupportFiles::writeAtomically(SupportFiles::path(name), bytes).ok());
    }
    static QByteArray get(const QString &name)
    {
        return SupportFiles::read(SupportFiles::path(name)).valueOr("<missing>");
    }
};

} // namespace VennadelTest
