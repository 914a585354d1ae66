/*
 * Checks that the palette's usage counts survive from one run to the next and that a damaged file
 * is not lost. Forgetting what is held in memory stands for a restart, so that the next question
 * has to be answered from the file.
 */
#include "Palette/PaletteUsageStore.h"

#include "Config/SupportFiles.h"
#include "Support/SupportFolderTest.h"

#include <gtest/gtest.h>

namespace {

class PaletteUsageStoreTest : public VennadelTest::SupportFolderTest
{
protected:
    // The store outlives a single test, so it is emptied before and after each one.
    void SetUp() override
    {
        SupportFolderTest::SetUp();
        PaletteUsageStore::forget();
    }
    void TearDown() override
    {
        PaletteUsageStore::forget();
        SupportFolderTest::TearDown();
    }
};

TEST_F(PaletteUsageStoreTest, AUseIsWrittenAndReadBackInTheNextRun)
{
    PaletteUsageStore::record(QStringLiteral("command|Go › Home"));
    PaletteUsageStore::record(QStringLiteral("command|Go › Home"));
    // The uses have to be on disk before the memory is dropped, or there would be nothing to read
    // back.
    ASSERT_TRUE(saved()) << "the uses never reached the file";
    PaletteUsageStore::forget();
    EXPECT_EQ(PaletteUsageStore::usage().uses.value(QStringLiteral("command|Go › Home")).count, 2);
    EXPECT_TRUE(PaletteUsageStore::keptAside().isEmpty());
}

TEST_F(PaletteUsageStoreTest, ADamagedFileIsKeptAsideAndNeverOverwritten)
{
    // One closing brace is missing, so the text doesn't parse, and the count is a word instead of
    // a number.
    const QByteArray damaged = R"({"uses": {"command|x": {"count": "many"}})";
    put(QStringLiteral("palette.json"), damaged);
    EXPECT_TRUE(PaletteUsageStore::usage().uses.isEmpty());
    EXPECT_EQ(PaletteUsageStore::keptAside(), SupportFiles::path(QStringLiteral("palette.json.damaged")));
    EXPECT_EQ(get(QStringLiteral("palette.json.damaged")), damaged);
    // A new use after the damage makes the store write again, which must not touch the copy that
    // was set aside.
    PaletteUsageStore::record(QStringLiteral("command|y"));
    ASSERT_TRUE(saved()) << "the use never reached the file";
    EXPECT_EQ(get(QStringLiteral("palette.json.damaged")), damaged);
    EXPECT_NE(get(QStringLiteral("palette.json")), QByteArray("<missing>"));
}

} // namespace
