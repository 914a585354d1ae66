/*
 * Sets up two file panels on temporary folders for drop tests, waits until their queue and loading
 * have come to rest, and lists what a folder then holds.
 */
#pragma once

#include "CommanderTestHost.h"
#include "PanelTestSupport.h"

#include <QDir>

namespace DropTest {

// Two panels of one window: "left" with the files a, b and the folder sub, "right" empty.
struct TwoPanels
{
    // Declared before the host, hence destroyed after it: the panels' host is gone before the tree
    // under them goes.
    VennadelTest::TempTree tree;
    CommanderTest::Host host;
    FilePanelTile *left = nullptr;
    FilePanelTile *right = nullptr;

    explicit TwoPanels(std::optional<PanelView> view = {})
    {
        tree.file("left/a", "a");
        tree.file("left/b", "b");
        tree.folder("left/sub");
        tree.folder("right");
        left = host.addPanel(tree.path("left"), view);
        right = host.addPanel(tree.path("right"), view);
        left->focus();
    }

    bool settled()
    {
        return QTest::qWaitFor([&] { return host.queue.isEmpty() && !left->isLoading() && !right->isLoading(); },
                               30000);
    }
};

inline QStringList listing(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

} // namespace DropTest
