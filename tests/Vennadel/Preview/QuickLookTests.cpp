/*
 * Drives the quick look window with synthetic key clicks and lists of files, and checks what it
 * shows, when it closes and who holds the focus. FakePanel plays the file panel: its handler
 * records the keys passed on, and its answer tells the window whether a key was used. The last
 * test covers state that must outlive one window, its size.
 */
#include "Config/SupportFiles.h"
#include "Preview/Previewer.h"
#include "Preview/QuickLookPanel.h"
#include "Support/TempTree.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using VennadelTest::TempTree;

namespace {

// The keys a file panel was handed, and which of them it used.
struct FakePanel
{
    QList<int> keys;
    QSet<int> used { Qt::Key_Down, Qt::Key_Insert };
    QuickLookPanel::KeyHandler handler()
    {
        // The handler captures this, so later edits of used take effect at once, and the FakePanel
        // must stay in place while keys can arrive.
        return [this](QKeyEvent *event) {
            // QTest sends a press of Control itself before Ctrl+A. Recording it would make five
            // keys of the four clicked below.
            if (event->key() == Qt::Key_Control || event->key() == Qt::Key_Shift)
                return false;
            keys.append(event->key());
            return used.contains(event->key());
        };
    }
};

} // namespace

TEST(QuickLookPanel, PassesKeysToThePanelAndClosesOnEscape)
{
    QMainWindow window;
    window.show();
    QuickLookPanel panel(&window);
    FakePanel filePanel;
    panel.setKeyHandler(filePanel.handler());
    QSignalSpy closed(&panel, &QuickLookPanel::closed);
    panel.open();
    ASSERT_TRUE(panel.isVisible());

    QTest::keyClick(&panel, Qt::Key_Down);
    QTest::keyClick(&panel, Qt::Key_Insert);
    // Ctrl+A and Tab are not in used, so the handler records them and returns false; a refused key
    // must not close the window.
    QTest::keyClick(&panel, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&panel, Qt::Key_Tab);
    EXPECT_EQ(filePanel.keys, (QList<int> { Qt::Key_Down, Qt::Key_Insert, Qt::Key_A, Qt::Key_Tab }));
    EXPECT_TRUE(panel.isVisible());

    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(filePanel.keys.size(), 4) << "Escape is the window's own";
}

TEST(QuickLookPanel, SpaceClosesItUnlessThePanelUsesIt)
{
    QuickLookPanel panel;
    FakePanel filePanel;
    panel.setKeyHandler(filePanel.handler());
    panel.open();
    filePanel.used.insert(Qt::Key_Space);
    QTest::keyClick(&panel, Qt::Key_Space);
    EXPECT_TRUE(panel.isVisible()) << "the panel's own binding decides";

    filePanel.used.remove(Qt::Key_Space);
    QTest::keyClick(&panel, Qt::Key_Space);
    EXPECT_FALSE(panel.isVisible());
    // Both presses were offered to the handler, the closing one too: the window acts on Space
    // after the handler has refused it.
    EXPECT_EQ(filePanel.keys, (QList<int> { Qt::Key_Space, Qt::Key_Space }));
}

TEST(QuickLookPanel, OpensWithoutTakingTheKeyboard)
{
    QMainWindow window;
    auto *field = new QLineEdit(&window);
    window.setCentralWidget(field);
    window.show();
    window.activateWindow();
    field->setFocus();
    // The field must hold the focus before the panel opens, or the checks at the end would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QuickLookPanel panel(&window);
    panel.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    EXPECT_EQ(panel.windowType(), Qt::Tool);
    EXPECT_TRUE(panel.testAttribute(Qt::WA_ShowWithoutActivating));
    // The offscreen platform activates every window it shows; a real display keeps the keyboard in the window.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    // Delivers pending activation events first, so that a focus change caused by opening would be
    // seen.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(QApplication::activeWindow(), &window);
}

TEST(QuickLookPanel, FollowsTheFilesItIsGivenAndStepsThroughSeveral)
{
    TempTree tree;
    const QString a = tree.file("a.txt", "alpha\n");
    const QString b = tree.file("b.txt", "beta\n");
    const QString c = tree.file("c.txt", "gamma\n");
    QuickLookPanel panel;
    panel.open();

    panel.setFiles({ a });
    EXPECT_EQ(panel.previewer()->shownPath(), a);
    EXPECT_EQ(panel.windowTitle(), "a.txt");

    panel.setFiles({ b, c });
    EXPECT_EQ(panel.previewer()->shownPath(), b);
    panel.setCurrentIndex(1);
    EXPECT_EQ(panel.previewer()->shownPath(), c);
    // The file shown stays when it is still among the files.
    panel.setFiles({ a, c });
    // Going back to the first file would give index 0 and show a.
    EXPECT_EQ(panel.currentIndex(), 1);
    EXPECT_EQ(panel.previewer()->shownPath(), c);

    // A folder under the cursor leaves it nothing to show.
    panel.setFiles({});
    EXPECT_EQ(panel.previewer()->placeholder(), "Nothing under the cursor");
    EXPECT_EQ(panel.previewer()->shownPath(), std::nullopt);
}

TEST(QuickLookPanel, RemembersItsSize)
{
    {
        // The inner scope destroys the first panel, so the size has to be kept outside the object.
        QuickLookPanel panel;
        panel.open();
        panel.resize(640, 410);
        panel.close();
    }
    QuickLookPanel again;
    EXPECT_EQ(again.size(), QSize(640, 410));
}
