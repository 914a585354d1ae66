#pragma once

#include "Config/SupportFiles.h"

#include <QDir>
#include <gtest/gtest.h>

namespace VennadelTest {

// A test that starts and ends with an empty support folder, with one-line access to its files.
class SupportFolderTest : public testing::Test
{
protected:
    void SetUp() override { QDir(SupportFiles::directory()).removeRecursively(); }
    void TearDown() override { QDir(SupportFiles::directory()).removeRecursively(); }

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
