/*
 * Drives a whole panel over a temporary folder and checks what its previews show. The first test
 * sends commands and keys to the panel and watches the Quick Look window follow the cursor and the
 * marks; the second paints the picture grid and looks for thumbnails. Previews and thumbnails can
 * arrive later, through the event loop, so the tests wait for them with a time limit.
 */
#include "Support/App/PanelTestSupport.h"

#include "Panel/FileGridView.h"
#include "Preview/QuickLookPanel.h"

#include <QImage>

using namespace PanelTest;
using VennadelTest::TempTree;

TEST(PanelPreview, QuickLookShowsTheChosenFilesFollowsTheCursorAndClosesAgain)
{
    TempTree tree;
    tree.file("a.txt", "first");
    tree.file("b.txt", "second");
    tree.folder("box");
    auto panel = makePanel(tree.root());
    selectName(*panel, "a.txt");
    ASSERT_TRUE(panel->perform(Command::QuickLook));
    auto *preview = panel->window()->findChild<QuickLookPanel *>();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }, 5000));
    EXPECT_EQ(preview->files(), QStringList({ tree.path("a.txt") }));

    key(*panel, Qt::Key_Down);
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->files() == QStringList({ tree.path("b.txt") }); }, 5000));

    // Folders are measured, not previewed; marked files are previewed together.
    selectName(*panel, "a.txt");
    // Insert marks the item under the cursor and moves on to the next, so two presses mark a.txt
    // and then b.txt.
    key(*panel, Qt::Key_Insert);
    key(*panel, Qt::Key_Insert);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return preview->files() == QStringList({ tree.path("a.txt"), tree.path("b.txt") }); }, 5000));

    // The same command closes an open preview, and does so before it returns, so there is no wait
    // here.
    ASSERT_TRUE(panel->perform(Command::QuickLook));
    EXPECT_FALSE(preview->isVisible());

    // Escape in the panel, which keeps the keyboard while the preview is open, closes it too.
    ASSERT_TRUE(panel->perform(Command::QuickLook));
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }, 5000));
    key(*panel, Qt::Key_Escape);
    EXPECT_FALSE(preview->isVisible());
}

TEST(PanelPreview, ThePictureGridDrawsThumbnailsOfTheVisibleItems)
{
    TempTree tree;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const char *name : { "one.png", "two.png", "three.png", "four.png" })
        ASSERT_TRUE(picture.save(tree.path(name)));
    tree.file("notes.txt", "text");
    auto panel = makePanel(tree.root());
    // Four pictures of five files: the automatic view shows them as thumbnails.
    FileGridView *grid = panel->gridView();
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->mode(), GridGeometry::Mode::Icons);
    // Paints the viewport now, so that the visible items are drawn without waiting for the window
    // system to ask for it.
    grid->viewport()->grab();
    const FileItem *one = panel->model()->item(panel->model()->rowOfName("one.png"));
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid->thumbnail(*one).isNull(); }, 10000));
    const FileItem *notes = panel->model()->item(panel->model()->rowOfName("notes.txt"));
    // Checked only after a picture has its thumbnail; earlier, an empty result would say nothing
    // about text files.
    EXPECT_TRUE(grid->thumbnail(*notes).isNull());

    // The details view draws no thumbnails.
    panel->setView(PanelView::Detailed);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(grid->thumbnail(*one).isNull());
}
