#pragma once

#include "Config/StoreSaver.h"
#include "Config/SupportFiles.h"
#include "EventWait.h"

#include <QDir>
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
    }
    void TearDown() override
    {
        EXPECT_TRUE(saved()) << "a save is still being written";
        QDir(SupportFiles::directory()).removeRecursively();
    }

    // Whether every save asked for is written by now, within a few seconds.
    static bool saved() { return waitUntil([] { return StoreSaver::allIdle(); }); }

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
