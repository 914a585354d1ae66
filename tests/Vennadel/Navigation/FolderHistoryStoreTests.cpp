#include "Navigation/FolderHistoryStore.h"

#include "Config/SupportFiles.h"
#include "Support/EventWait.h"
#include "Support/TempTree.h"

#include <gtest/gtest.h>

#include <algorithm>

using VennadelTest::TempTree;
using VennadelTest::waitUntil;

TEST(FolderHistoryStore, VisitsAreWrittenOffTheMainThreadAfterTheBurstAndComeBackOnTheNextRun)
{
    TempTree tree;
    const QStringList folders { tree.folder("one"), tree.folder("two"), tree.folder("three") };
    for (const QString &folder : folders)
        FolderHistoryStore::record(folder);
    // Nothing is written while the main thread is busy with the visits.
    EXPECT_FALSE(SupportFiles::read(SupportFiles::historyPath()).valueOr("").contains(tree.root().toUtf8()));
    const FolderHistory inMemory = FolderHistoryStore::history();
    ASSERT_TRUE(waitUntil([&] { return FolderHistory::load() == inMemory; })) << "the visits never reached the file";
    FolderHistoryStore::forget();
    EXPECT_EQ(FolderHistoryStore::history(), inMemory);
    for (const QString &folder : folders)
        EXPECT_TRUE(std::any_of(inMemory.visits.begin(), inMemory.visits.end(),
                                [&](const FolderHistory::Visit &visit) { return visit.path == folder; }))
            << folder.toStdString();
}
