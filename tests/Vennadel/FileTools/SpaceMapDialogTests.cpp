/*
 * Checks the map of a folder's disk space: walking through its levels by keys and mouse, scanning
 * deeper folders on demand, and handing a chosen file back to the panel. `Map` opens the dialog
 * from a panel and finds cells by item name, since their places depend on the layout. The file
 * sizes matter, as they decide the order of the cells and whether a nested cell gets room. The
 * dialog destroys itself when it closes, so tests that close it watch it through a QPointer.
 */
#include "Support/App/CommanderTestHost.h"
#include "Support/App/PanelTestSupport.h"

#include "FileTools/PanelTools.h"
#include "FileTools/SpaceMapDialog.h"
#include "FileTools/TreemapView.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using namespace PanelTest;
using CommanderTest::Host;
using VennadelTest::TempTree;

namespace {

struct Map
{
    TempTree tree;
    Host host;
    FilePanelTile *panel = nullptr;

    // Returns only after the first scan, so `current()` is set and the map has cells. The pointer
    // is null if no dialog appeared, which callers must check.
    SpaceMapDialog *open(const QString &folder)
    {
        panel = PanelTools::install(host.addPanel(tree.path(folder)));
        panel->focus();
        EXPECT_TRUE(panel->perform(Command::SpaceMap));
        SpaceMapDialog *dialog = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            dialog = host.window.findChild<SpaceMapDialog *>();
            return dialog && dialog->isVisible();
        }, 10000));
        if (dialog) {
            EXPECT_TRUE(scanned(dialog)) << dialog->infoLabel()->text().toStdString();
        }
        return dialog;
    }

    // No scan running is not enough: a folder must also be on show, or callers would follow a null
    // `current()`.
    static bool scanned(SpaceMapDialog *dialog)
    {
        return QTest::qWaitFor([&] { return !dialog->isScanning() && dialog->current(); }, 20000);
    }

    // Clicks the cell of the item named `name`, where no cell of the second level covers it.
    static bool click(SpaceMapDialog *dialog, const QString &name)
    {
        // False means that no cell has the name, for instance because the map is too small to show
        // it, so callers assert the result.
        for (const TreemapLayout::Cell &cell : dialog->map()->cells()) {
            if (!cell.node || cell.node->name != name)
                continue;
            // The cells of a folder's children lie inside its own and would take a click in the
            // middle. A point 6 pixels in from the corner still belongs to the folder;
            // second-level cells can be hit in the centre.
            const QPointF at = cell.depth == 0 ? cell.rect.topLeft() + QPointF(6, 6) : cell.rect.center();
            QTest::mouseClick(dialog->map(), Qt::LeftButton, {}, at.toPoint());
            // The loop must end here: the click may have entered a folder and replaced the cells
            // being walked.
            return true;
        }
        return false;
    }

    // What a window system sends for a double click: press, release, double click, release.
    static void doubleClick(QWidget *widget, const QPoint &at)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    // The map has one chosen cell, `hovered()`, for both keys and mouse. An empty string means
    // that none is chosen.
    static QString chosen(SpaceMapDialog *dialog)
    {
        const auto cell = dialog->map()->hovered();
        return cell && cell->node ? cell->node->name : QString();
    }
};

} // namespace

TEST(SpaceMapDialog, WalksIntoAFolderAndBackByKeysAndShowsTheChosenItemInThePanel)
{
    Map m;
    // "big" adds up to 400000 bytes against 200000 for "z.bin", so it is the first cell, and
    // "x.bin" is the first one inside it.
    m.tree.file("folder/big/x.bin", QByteArray(300000, 'x'));
    m.tree.file("folder/big/y.bin", QByteArray(100000, 'y'));
    m.tree.file("folder/z.bin", QByteArray(200000, 'z'));
    SpaceMapDialog *dialog = m.open("folder");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->current()->path, m.tree.path("folder"));
    EXPECT_FALSE(dialog->upButton()->isEnabled());
    EXPECT_TRUE(dialog->infoLabel()->text().contains("in 3 files")) << dialog->infoLabel()->text().toStdString();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->map()->hasFocus(), 5000);

    QTest::keyClick(dialog->map(), Qt::Key_Right); // the first cell, the largest
    EXPECT_EQ(Map::chosen(dialog), "big");
    EXPECT_TRUE(dialog->infoLabel()->text().startsWith("big — ")) << dialog->infoLabel()->text().toStdString();
    EXPECT_TRUE(dialog->infoLabel()->text().endsWith(", 2 files")) << dialog->infoLabel()->text().toStdString();
    QTest::keyClick(dialog->map(), Qt::Key_Space);
    // The depth counts the folders from the scanned one to the one on show, so the scanned folder
    // itself is 1.
    ASSERT_EQ(dialog->depth(), 2);
    EXPECT_TRUE(dialog->pathLabel()->text().endsWith("/folder/big")) << dialog->pathLabel()->text().toStdString();
    EXPECT_TRUE(dialog->upButton()->isEnabled());
    // Entering a folder drops the choice, as the chosen cell belonged to the level above.
    EXPECT_EQ(Map::chosen(dialog), "");

    QTest::keyClick(dialog->map(), Qt::Key_Backspace);
    EXPECT_EQ(dialog->depth(), 1);
    QTest::keyClick(dialog->map(), Qt::Key_Backspace); // at the scanned folder: nothing changes
    EXPECT_EQ(dialog->depth(), 1);
    QTest::keyClick(dialog->map(), Qt::Key_Right);
    QTest::keyClick(dialog->map(), Qt::Key_Space);
    ASSERT_EQ(dialog->depth(), 2);
    // Ctrl+Up is a second way up and must do the same as Backspace.
    QTest::keyClick(dialog->map(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(dialog->depth(), 1);
    QTest::keyClick(dialog->map(), Qt::Key_Right);
    QTest::keyClick(dialog->map(), Qt::Key_Space);
    ASSERT_EQ(dialog->depth(), 2);

    // With nothing chosen, Down starts at the first cell just as Right does.
    QTest::keyClick(dialog->map(), Qt::Key_Down);
    ASSERT_EQ(Map::chosen(dialog), "x.bin");
    QTest::keyClick(dialog->map(), Qt::Key_Space); // a file is not entered
    EXPECT_EQ(dialog->depth(), 2);
    // Return closes and destroys the dialog, which leaves `dialog` dangling. The QPointer turns
    // null at that moment and can be polled.
    QPointer<SpaceMapDialog> guarded(dialog);
    QTest::keyClick(dialog->map(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!guarded, 5000);
    // The panel changes folder first and places its cursor once the listing is there, so the two
    // are awaited one after the other.
    QTRY_COMPARE_WITH_TIMEOUT(m.panel->directory(), m.tree.path("folder/big"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(cursorName(*m.panel), QStringLiteral("x.bin"), 5000);
}

TEST(SpaceMapDialog, EntersAGrandchildByAClickAndScansATruncatedFolderOnce)
{
    Map m;
    m.tree.file("folder/deep/a/b/f.bin", QByteArray(400000, 'f'));
    m.tree.file("folder/deep/a/g.bin", QByteArray(100000, 'g'));
    m.tree.file("folder/other.bin", QByteArray(100000, 'o'));
    SpaceMapDialog *dialog = m.open("folder");
    ASSERT_TRUE(dialog);

    ASSERT_TRUE(Map::click(dialog, "a")); // in the second level of "deep"
    // One click went down two levels: the path is now "folder", "deep", "a".
    ASSERT_EQ(dialog->depth(), 3);
    EXPECT_EQ(dialog->current()->path, m.tree.path("folder/deep/a"));
    ASSERT_TRUE(Map::click(dialog, "b")); // kept without children by the first scan
    // The first scan kept "b" with its size but not its content, so entering it starts a scan of
    // its own.
    EXPECT_TRUE(dialog->isScanning());
    ASSERT_TRUE(Map::scanned(dialog));
    ASSERT_EQ(dialog->depth(), 4);
    ASSERT_EQ(dialog->current()->children.size(), 1);
    EXPECT_EQ(dialog->current()->children[0].name, "f.bin");

    dialog->goUp();
    EXPECT_EQ(dialog->current()->path, m.tree.path("folder/deep/a"));
    // The second visit finds the children from that scan in place, so the depth is right at once
    // and nothing has to be awaited.
    ASSERT_TRUE(Map::click(dialog, "b"));
    EXPECT_FALSE(dialog->isScanning()); // the tree scanned before
    EXPECT_EQ(dialog->depth(), 4);

    // Escape hands nothing back: the panel stays where it was.
    QPointer<SpaceMapDialog> guarded(dialog);
    // Escape comes while this new scan has been started, so closing must also work without its
    // result.
    dialog->scan();
    QTest::keyClick(dialog->map(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!guarded, 5000);
    EXPECT_EQ(m.panel->directory(), m.tree.path("folder"));
}

TEST(SpaceMapDialog, ADoubleClickRevealsAFileButOnlyEntersAFolder)
{
    Map m;
    m.tree.file("folder/sub/inner.bin", QByteArray(300000, 'i'));
    m.tree.file("folder/sub/other.bin", QByteArray(100000, 'o'));
    m.tree.file("folder/top.bin", QByteArray(200000, 't'));
    SpaceMapDialog *dialog = m.open("folder");
    ASSERT_TRUE(dialog);
    // Picks the same points as Map::click() but returns them, because a double click needs one
    // fixed position for all its events. (-1, -1) stands for no cell.
    auto at = [dialog](const QString &name) {
        for (const TreemapLayout::Cell &cell : dialog->map()->cells()) {
            if (cell.node && cell.node->name == name)
                return (cell.depth == 0 ? cell.rect.topLeft() + QPointF(6, 6) : cell.rect.center()).toPoint();
        }
        return QPoint(-1, -1);
    };
    // The first click enters the folder; the second of the pair does not act on what lies under it now.
    const QPoint folder = at("sub");
    ASSERT_NE(folder, QPoint(-1, -1));
    Map::doubleClick(dialog->map(), folder);
    // After the first click a cell of "sub" lies under the pointer. Had the double click acted on
    // it, the dialog would have closed to reveal a file.
    EXPECT_EQ(dialog->depth(), 2);
    EXPECT_TRUE(dialog->isVisible());

    QPointer<SpaceMapDialog> guarded(dialog);
    // Looked up only now, since entering "sub" laid out new cells.
    const QPoint file = at("inner.bin");
    ASSERT_NE(file, QPoint(-1, -1));
    Map::doubleClick(dialog->map(), file);
    QTRY_VERIFY_WITH_TIMEOUT(!guarded, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(m.panel->directory(), m.tree.path("folder/sub"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(cursorName(*m.panel), QStringLiteral("inner.bin"), 5000);
}

TEST(SpaceMapDialog, TheChosenCellStaysOnItsItemWhenTheMapIsLaidOutAgain)
{
    Map m;
    m.tree.file("folder/big/x.bin", QByteArray(300000, 'x'));
    m.tree.file("folder/big/y.bin", QByteArray(100000, 'y'));
    m.tree.file("folder/z.bin", QByteArray(200000, 'z'));
    m.tree.file("folder/w.bin", QByteArray(100000, 'w'));
    SpaceMapDialog *dialog = m.open("folder");
    ASSERT_TRUE(dialog);
    TreemapView *map = dialog->map();
    // Too small for the second level of "big": its files have no cells, so "z.bin" comes second.
    map->setMinimumSize(0, 0);
    map->resize(50, 40);
    // The three cells are "big", "z.bin" and "w.bin".
    ASSERT_EQ(map->cells().size(), 3);
    QPoint z;
    for (const TreemapLayout::Cell &cell : map->cells()) {
        if (cell.node && cell.node->name == "z.bin")
            z = cell.rect.center().toPoint();
    }
    // The move is sent straight to the map without a button, so the choice doesn't depend on where
    // the real pointer is.
    QMouseEvent move(QEvent::MouseMove, QPointF(z), map->mapToGlobal(QPointF(z)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(map, &move);
    ASSERT_EQ(Map::chosen(dialog), "z.bin");
    // Two more cells now come before "z.bin", so a position remembered from the small map would
    // point at one of the files in "big".
    map->resize(800, 500); // now "big" shows its files before "z.bin"
    ASSERT_GT(map->cells().size(), 3);
    EXPECT_EQ(Map::chosen(dialog), "z.bin");
}
