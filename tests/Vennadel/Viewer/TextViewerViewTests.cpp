/*
 * Shows small files in a real viewer widget and checks line splitting, keys, mouse selection,
 * copying and painting. Each test writes a file, and show() opens it and waits until it is indexed
 * to its last byte, so line counts and offsets are final from then on. The text of a line arrives
 * later than its index entry, which is why painted() is waited for before a line's text is read or
 * clicked. Selections and words are byte ranges in the file, not character positions.
 */
#include "Support/TempTree.h"
#include "Viewer/TextViewerView.h"
#include "Viewer/ViewerDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using VennadelTest::TempTree;

namespace {

// The view gets a plain pointer to the document. Members are destroyed in reverse order, so the
// view goes first and doesn't outlive what it points to; keep the document declared above it.
struct Shown
{
    std::unique_ptr<ViewerDocument> document;
    std::unique_ptr<TextViewerView> view;
};

// Opens the file in a shown view of 700 by 400 and returns once `size` bytes are indexed, where
// `size` has to be the exact length of the file. The wait is an EXPECT because ASSERT can't be
// used in a function that returns a value, so after a timeout the test goes on with a failure
// recorded.
Shown show(const QString &path, int64_t size)
{
    Shown shown;
    shown.document = std::make_unique<ViewerDocument>(path);
    shown.view = std::make_unique<TextViewerView>();
    shown.view->setDocument(shown.document.get());
    shown.view->resize(700, 400);
    shown.view->show();
    (void)QTest::qWaitForWindowExposed(shown.view.get());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return !shown.document->isIndexing() && shown.document->indexedEnd() == size
                && shown.document->state() == ViewerDocument::State::Open;
        },
        20000));
    return shown;
}

// Repaints in every round of the wait, since a line whose bytes haven't arrived yet is missing
// from the painted ones. Returns false if it is still missing after ten seconds, as for a line
// outside the visible rows.
bool painted(TextViewerView &view, int64_t line)
{
    return QTest::qWaitFor(
        [&] {
            view.viewport()->repaint();
            return view.paintedLines().contains(line);
        },
        10000);
}

QPoint pointOf(TextViewerView &view, int64_t line, int column)
{
    const int64_t row = line - view.firstVisibleLine();
    return QPoint(view.textStart() - view.horizontalScrollBar()->value()
                      + int(column * QFontMetricsF(view.font()).horizontalAdvance(u'x')) + 1,
                  int(row * view.rowHeight() + view.rowHeight() / 2));
}

} // namespace

TEST(TextViewerView, LineBreaksAndLastLines)
{
    struct Case
    {
        QByteArray bytes;
        int64_t lines;
        QStringList texts;
    };
    // A final line feed ends the last line and doesn't begin another, so "one\ntwo\n" and
    // "one\ntwo" both have two lines. CR LF is taken off as a whole, but a CR on its own stays in
    // the text. Each invalid UTF-8 byte becomes one replacement character.
    const Case cases[] = {
        { "", 1, { QString() } },
        { "one\ntwo\n", 2, { QStringLiteral("one"), QStringLiteral("two") } },
        { "one\ntwo", 2, { QStringLiteral("one"), QStringLiteral("two") } },
        { "crlf\r\nnext\r\n", 2, { QStringLiteral("crlf"), QStringLiteral("next") } },
        { "lone\rcr\n", 1, { QStringLiteral("lone\rcr") } },
        { "bad \xff\xfe utf\n", 1, { QStringLiteral("bad \uFFFD\uFFFD utf") } },
    };
    for (const Case &c : cases) {
        TempTree tree;
        Shown shown = show(tree.file("case.txt", c.bytes), c.bytes.size());
        EXPECT_EQ(shown.view->lineCount(), c.lines) << c.bytes.toStdString();
        for (int line = 0; line < c.texts.size(); ++line) {
            // Of the empty file only the line count is checked: one line, although it has no
            // bytes.
            if (c.bytes.isEmpty())
                break;
            ASSERT_TRUE(painted(*shown.view, line));
            EXPECT_EQ(shown.view->lineText(line), c.texts[line]) << c.bytes.toStdString();
        }
    }
}

TEST(TextViewerView, KeysScrollByRowsPagesAndToEitherEnd)
{
    TempTree tree;
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += "row " + QByteArray::number(i) + " " + QByteArray(i % 50, 'w') + "\n";
    Shown shown = show(tree.file("rows.txt", bytes), bytes.size());
    TextViewerView &view = *shown.view;
    const int page = view.visibleRows() - 1;
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.firstVisibleLine(), 1);
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.firstVisibleLine(), 1 + page);
    QTest::keyClick(&view, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(view.firstVisibleLine(), 1);
    QTest::keyClick(&view, Qt::Key_G, Qt::ShiftModifier);
    EXPECT_TRUE(view.isAtEnd());
    ASSERT_TRUE(painted(view, 999));
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(view.firstVisibleLine(), 0);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0) << "Home also goes back to the left edge";
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_TRUE(view.isAtEnd());
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_FALSE(view.isAtEnd() && view.verticalScrollBar()->value() == view.verticalScrollBar()->maximum());
    // Ctrl+Home and Ctrl+End as in every text view.
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view.firstVisibleLine(), 0);
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(view.isAtEnd());
    QTest::keyClick(&view, Qt::Key_Up);
    int escapes = 0, follows = 0, finds = 0, backward = 0;
    view.onEscape = [&] { ++escapes; };
    view.onToggleFollow = [&] { ++follows; };
    view.onShowFind = [&] { ++finds; };
    // `finds` counts both opening the find bar and searching forward. Slash and N each add one,
    // which makes the 2 below, while Shift+F3 goes to `backward`.
    view.onFind = [&](bool back) { back ? ++backward : ++finds; };
    QTest::keyClick(&view, Qt::Key_Escape);
    QTest::keyClick(&view, Qt::Key_F);
    QTest::keyClick(&view, Qt::Key_Slash);
    QTest::keyClick(&view, Qt::Key_N);
    QTest::keyClick(&view, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(follows, 1);
    EXPECT_EQ(finds, 2);
    EXPECT_EQ(backward, 1);
}

TEST(TextViewerView, ClicksSelectWordsAndLinesAndCopyTakesTheBytes)
{
    TempTree tree;
    const QByteArray bytes = "alpha beta_2 gamma\nsecond line\nünïcode wörd, end";
    Shown shown = show(tree.file("words.txt", bytes), bytes.size());
    TextViewerView &view = *shown.view;
    ASSERT_TRUE(painted(view, 2));
    // Double click on "beta_2".
    const int64_t at = view.offsetAt(pointOf(view, 0, 8));
    EXPECT_EQ(at, 8);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, pointOf(view, 0, 8));
    ASSERT_TRUE(view.selection());
    EXPECT_EQ(*view.selection(), (TextFile::ByteRange { 6, 12 }));
    // A word with non-ASCII letters is one word.
    const int64_t third = 31;
    EXPECT_EQ(view.wordAt(third + 2), (TextFile::ByteRange { third, third + 9 }));
    EXPECT_EQ(view.wordAt(third + 15), std::nullopt) << "a comma is no word";
    // Three clicks select the whole line with its line feed.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The pause above keeps these clicks from being counted together with the earlier double
    // click. The range 19 to 31 includes the line feed, so the copied text ends with one.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pointOf(view, 1, 2));
    ASSERT_TRUE(view.selection());
    EXPECT_EQ(*view.selection(), (TextFile::ByteRange { 19, 31 }));
    view.copy();
    ASSERT_TRUE(
        QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == QStringLiteral("second line\n"); }));
    view.selectAll();
    view.copy();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text() == QString::fromUtf8(bytes); }));
}

// Shows the same file twice, first with the view's own choice of layout and then with the text
// layout forced for all lines. Pixels and click positions have to be the same, in both light and
// dark colours.
TEST(TextViewerView, LinesPlacedDirectlyLookAndSelectAsLaidOutLines)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        { "app.log",
          "2024-05-01 12:00:00.000 ERROR [worker-7] dvv1968an5t 8zp8pcj190\n"
          "2024-05-01 12:00:01.001 INFO\t[worker-11]\tbz36bv4n568xo0a4 \"quoted\"\n"
          "2024-05-01 12:00:02.002 WARN [worker-3] ünïcode wörd in a log\n"
          "\tindented DEBUG trace line with trailing spaces   \n"
          "Exception: TRACE at 12:00:03\n" },
        { "main.cpp",
          "#include <vector>\n"
          "int main(int argc, char **argv)\n"
          "{\n"
          "\treturn argc > 1 ? 0x1f : 42; // a comment\n"
          "\tconst char *s = \"tab\\there\";\t/* block */\n"
          "}\n" },
    };
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    dark.setColor(QPalette::Highlight, QColor(40, 90, 160));
    for (const Case &c : cases) {
        for (const bool darkTheme : { false, true }) {
            TempTree tree;
            Shown shown = show(tree.file(c.name, c.bytes), c.bytes.size());
            TextViewerView &view = *shown.view;
            if (darkTheme)
                view.setPalette(dark);
            const int64_t lines = view.lineCount();
            view.setSelection(TextFile::ByteRange { 30, 150 });
            const auto look = [&] {
                EXPECT_TRUE(QTest::qWaitFor([&] {
                    view.viewport()->repaint();
                    return view.paintedLines().size() == lines;
                }));
                QList<int64_t> offsets;
                // Asks for the offset at every third pixel across the width, near the top of each
                // row. The row is worked out from the line number alone, which needs a view that
                // isn't scrolled.
                for (int64_t line = 0; line < lines; ++line)
                    for (int x = 0; x < 700; x += 3)
                        offsets.append(view.offsetAt(QPoint(x, int(line * view.rowHeight() + 2))));
                return std::pair(view.viewport()->grab().toImage(), offsets);
            };
            // Makes sure that the first look isn't already taken with the forced text layout, as
            // the comparison would then prove nothing.
            ASSERT_EQ(view.layoutWay(), ViewerLineLayout::Way::Any);
            const auto direct = look();
            view.setLayoutWay(ViewerLineLayout::Way::TextLayout);
            const auto laidOut = look();
            EXPECT_TRUE(direct.first == laidOut.first) << c.name << (darkTheme ? " dark" : " light");
            EXPECT_EQ(direct.second, laidOut.second) << c.name << (darkTheme ? " dark" : " light");
            if (::testing::Test::HasFailure()) {
                direct.first.save(QStringLiteral("/tmp/viewer-direct-%1.png").arg(QLatin1String(c.name)));
                laidOut.first.save(QStringLiteral("/tmp/viewer-laidout-%1.png").arg(QLatin1String(c.name)));
            }
        }
    }
}
