/*
 * Opens whole viewer tiles on real files and checks indexing, reading, searching, following and
 * the header. A document indexes its file in the background while lines are read on request, so
 * the tests wait with indexed() for the one and with shownText() for the other. Some files get a
 * sparse tail of 16 GiB, which keeps the indexing busy while the first lines are looked at. Others
 * are appended to, cut, replaced or deleted while open, and the tile has to notice by itself.
 */
#include "Base/NativePath.h"
#include "Config/SizeFormat.h"
#include "Support/Localization.h"
#include "Support/TempTree.h"
#include "Viewer/TextViewerView.h"
#include "Viewer/ViewerDocument.h"
#include "Viewer/ViewerFindBar.h"
#include "Viewer/ViewerTile.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

using VennadelTest::TempTree;

namespace {

// Formats with the locale the viewer uses, so expected texts have the same digit grouping as the
// labels.
QString number(qlonglong n)
{
    return Localization::locale().toString(n);
}

// The find bar's status for a match, with lines counted from 1. `otherEnd` stands for a search
// that had to wrap around.
QString lineStatus(qlonglong line, bool otherEnd = false)
{
    return (otherEnd ? QStringLiteral("Line %1, from the other end") : QStringLiteral("Line %1")).arg(number(line));
}

bool waitFor(const std::function<bool()> &condition, int milliseconds = 20000)
{
    return QTest::qWaitFor(condition, milliseconds);
}

std::unique_ptr<ViewerTile> openTile(const QString &path, bool follow = false)
{
    auto tile = std::make_unique<ViewerTile>(TileID::make(), path, follow);
    tile->resize(900, 600);
    tile->show();
    (void)QTest::qWaitForWindowExposed(tile.get());
    return tile;
}

// Waits until the index ends at exactly `size`. After a change to the file the size is what
// matters: until the change is noticed, the document is still open and not indexing, only with its
// old end.
bool indexed(ViewerTile &tile, int64_t size)
{
    return waitFor([&] {
        return tile.document()->state() == ViewerDocument::State::Open && !tile.document()->isIndexing()
            && tile.document()->indexedEnd() == size;
    });
}

// The text the view draws for a line, once its bytes have arrived.
std::optional<QString> shownText(TextViewerView &view, int64_t line)
{
    std::optional<QString> text;
    waitFor([&] {
        // Asked for again in every round, so a request made before the line is indexed doesn't
        // leave the wait hanging. If nothing arrives in time, the result is empty.
        view.document()->requestLines(line, line);
        text = view.lineText(line);
        return text.has_value();
    });
    return text;
}

// Adds to an existing file and doesn't create one. A failing ASSERT leaves only this helper; the
// test goes on with the failure recorded.
void append(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(NativePath::encode(path).constData(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}

// Lines "line N" padded to lengths that vary, so that line borders fall on both sides of the reading pieces.
QByteArray numberedLines(int count, QList<int64_t> *starts = nullptr)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        if (starts)
            starts->append(bytes.size());
        bytes += "line " + QByteArray::number(i + 1) + ' ' + QByteArray((i * 37) % 211, 'x') + '\n';
    }
    return bytes;
}

} // namespace

TEST(ViewerTile, ReadsTheRightLinesOnBothSidesOfEveryPieceBorder)
{
    TempTree tree;
    QList<int64_t> starts;
    // About 36 MB: the first small piece and two large ones, each read in steps of 256 KiB.
    const QByteArray bytes = numberedLines(320000, &starts);
    const QString path = tree.file("big.log", bytes);
    auto tile = openTile(path);
    ASSERT_TRUE(indexed(*tile, bytes.size()));
    EXPECT_EQ(tile->textView()->lineCount(), 320000) << "a final line feed gives no empty last row";
    QList<int64_t> lines = { 0, 1, 319999 };
    constexpr int64_t first = 262144, step = 262144, large = 16777216;
    // Three lines around each border are checked, the last border lying 32 MiB after the first
    // piece.
    for (const int64_t border : { first, first + step, first + large, first + 2 * large }) {
        // upper_bound finds the first line that starts after the border. The line before it holds
        // the byte at the border, or begins right there, so the three lines are the one before the
        // border, the one on it and the one after.
        const auto after = std::upper_bound(starts.cbegin(), starts.cend(), border) - starts.cbegin();
        lines << after - 2 << after - 1 << after;
    }
    for (const int64_t line : lines) {
        ASSERT_LT(line, starts.size());
        // A line's range includes its line feed, which is taken off again for the expected text.
        // The last line ends with the file.
        const int64_t end = line + 1 < starts.size() ? starts[line + 1] : bytes.size();
        EXPECT_EQ(tile->document()->lineRange(line), (TextFile::ByteRange { starts[line], end })) << line;
        const QString expected = QString::fromLatin1(bytes.mid(starts[line], end - starts[line] - 1));
        EXPECT_EQ(shownText(*tile->textView(), line), expected) << line;
        // Every line begins with "line", so three bytes in is still the same line.
        EXPECT_EQ(tile->document()->lineContaining(starts[line] + 3), line);
    }
    EXPECT_EQ(tile->infoLabel()->text(),
              QStringLiteral("%1 lines · %2")
                  .arg(number(320000), sizeFormatString(SizeFormat::Short, bytes.size(), Localization::locale())))
        << tile->infoLabel()->text().toStdString();
}

TEST(ViewerTile, ShowsTheFirstScreenOfAHugeFileBeforeItsIndexIsComplete)
{
    TempTree tree;
    const QByteArray head = numberedLines(200);
    const QString path = tree.file("huge.log", head);
    // A sparse tail of 16 GiB without line feeds: indexing it takes a while, reading it costs no disk.
    ASSERT_EQ(::truncate(NativePath::encode(path).constData(), off_t(16) << 30), 0);
    auto tile = openTile(path);
    TextViewerView *view = tile->textView();
    // Waits for rows only. Waiting for the index here would defeat the test.
    ASSERT_TRUE(waitFor([&] { return view->paintedLines().size() > 10; }));
    EXPECT_TRUE(tile->document()->isIndexing()) << "the rows came before the index was complete";
    EXPECT_LT(tile->document()->indexedEnd(), int64_t(16) << 30);
    EXPECT_EQ(view->lineText(0), QStringLiteral("line 1 "));
    EXPECT_EQ(view->paintedLines().first(), 0);
    EXPECT_TRUE(tile->infoLabel()->text().contains(QStringLiteral(" · indexed ")))
        << "the summary shows the progress: " << tile->infoLabel()->text().toStdString();
    // The target is the full size from the start, while the indexed end is still on its way there.
    EXPECT_EQ(tile->document()->indexTarget(), int64_t(16) << 30);
    EXPECT_LT(tile->document()->indexBytes(), size_t(1) << 20) << "the index of a few lines stays small";
    tile->close();
    // Checked without waiting, so the indexing has to be over by the time close() returns.
    EXPECT_FALSE(tile->document()->isIndexing()) << "closing stops the indexing";
}

TEST(ViewerTile, IsPaintedAlthoughItsFileNeverOpens)
{
    TempTree tree;
    const QString path = tree.file("never.log", "line\n");
    ViewerTile tile(TileID::make(), path, false);
    // Stopped before the opening reports back, the file stays opening.
    tile.document()->stop();
    // Has to exist before the tile is shown, or the first painting could be missed.
    QSignalSpy paints(tile.textView(), &TextViewerView::painted);
    tile.resize(600, 400);
    tile.show();
    ASSERT_TRUE(waitFor([&] { return paints.count() > 0; })) << "the tile waits for the first lines only a moment";
    EXPECT_EQ(tile.document()->state(), ViewerDocument::State::Opening);
    // The painting that came was one without any lines, as the document is still opening.
    EXPECT_TRUE(tile.textView()->paintedLines().isEmpty());
}

TEST(ViewerTile, TheFirstLinesAreReadableAsSoonAsTheFileIsOpen)
{
    TempTree tree;
    QList<int64_t> starts;
    const QByteArray head = numberedLines(400, &starts);
    const QString path = tree.file("first.log", head);
    ASSERT_EQ(::truncate(NativePath::encode(path).constData(), off_t(16) << 30), 0);
    ViewerDocument document(path);
    // -1 means that the file hasn't opened yet. It also makes the handler below count only once,
    // at the first change to Open.
    int64_t linesWhenOpen = -1;
    int readWhenOpen = 0;
    bool rangesMatch = true;
    // All the reading is done inside the signal. After it returns, further lines could arrive and
    // hide that they were missing at the opening.
    QObject::connect(&document, &ViewerDocument::stateChanged, &document, [&] {
        if (document.state() != ViewerDocument::State::Open || linesWhenOpen >= 0)
            return;
        linesWhenOpen = document.lineCount();
        // The file has 400 proper lines; what follows them is the sparse tail, for which there is
        // no expected text.
        for (int64_t line = 0; line < std::min<int64_t>(linesWhenOpen, 400); ++line) {
            const ViewerDocument::ReadLine *read = document.readLine(line);
            if (!read)
                break;
            ++readWhenOpen;
            const int64_t end = line + 1 < starts.size() ? starts[line + 1] : head.size();
            rangesMatch = rangesMatch && read->range == TextFile::ByteRange { starts[line], end }
                && read->text == QString::fromLatin1(head.mid(starts[line], end - starts[line] - 1));
        }
    });
    ASSERT_TRUE(waitFor([&] { return linesWhenOpen >= 0; }));
    EXPECT_GE(readWhenOpen, 60) << "a screenful of lines came with the opening";
    // With both counts equal, there is no line that is indexed but not yet readable at this
    // moment.
    EXPECT_EQ(readWhenOpen, linesWhenOpen) << "every line the index holds then has been read";
    EXPECT_TRUE(rangesMatch);
    EXPECT_EQ(document.indexTarget(), int64_t(16) << 30);
    document.stop();
}

TEST(ViewerTile, TheOpeningReadsTheFirstLinesItIsAskedFor)
{
    TempTree tree;
    const QByteArray head = numberedLines(400);
    const QString path = tree.file("asked.log", head);
    ASSERT_EQ(::truncate(NativePath::encode(path).constData(), off_t(16) << 30), 0);
    for (const int asked : { 1, 10, 250 }) {
        ViewerDocument document(path, asked);
        int64_t linesWhenOpen = -1;
        int readWhenOpen = 0;
        QObject::connect(&document, &ViewerDocument::stateChanged, &document, [&] {
            if (document.state() != ViewerDocument::State::Open || linesWhenOpen >= 0)
                return;
            linesWhenOpen = document.lineCount();
            // Counts from the top up to the first line that hasn't been read.
            while (document.readLine(readWhenOpen))
                ++readWhenOpen;
        });
        ASSERT_TRUE(waitFor([&] { return linesWhenOpen >= 0; }));
        EXPECT_EQ(readWhenOpen, asked);
        EXPECT_EQ(linesWhenOpen, asked) << "the index holds the lines read, the rest comes with the indexing";
        ASSERT_TRUE(waitFor([&] {
            // Lines are counted from 0, so line number `asked` is the first one the opening left
            // out: after 10 lines that is the eleventh.
            document.requestLines(asked, asked);
            return document.readLine(asked) != nullptr;
        })) << "the next line is read when asked for";
        document.stop();
    }
}

TEST(ViewerTile, FindsARareLineForwardBackwardAndFromTheOtherEnd)
{
    TempTree tree;
    QList<int64_t> starts;
    QByteArray bytes = numberedLines(30000, &starts);
    // The line begins with "line " and its number, so this is the first digit of 21001. Replacing
    // four digits by four letters gives "Rare1" and keeps the length, so all the offsets in
    // `starts` stay right.
    const int64_t rare = starts[21000] + 5;
    bytes.replace(rare, 4, "Rare");
    const QString path = tree.file("find.log", bytes);
    auto tile = openTile(path);
    ASSERT_TRUE(indexed(*tile, bytes.size()));
    ViewerFindBar *bar = tile->findBar();
    tile->showFind();
    EXPECT_FALSE(bar->isHidden());
    EXPECT_TRUE(bar->field()->hasFocus());

    // Typing searches from where the bar was opened; the match is selected, marked and scrolled into view.
    QTest::keyClicks(bar->field(), QStringLiteral("rare"));
    ASSERT_TRUE(waitFor([&] { return bar->status() == lineStatus(21001); })) << bar->status().toStdString();
    ASSERT_TRUE(tile->textView()->selection());
    EXPECT_EQ(*tile->textView()->selection(), (TextFile::ByteRange { rare, rare + 4 }));
    EXPECT_TRUE(tile->textView()->selectionIsMatch());
    const int64_t first = tile->textView()->firstVisibleLine();
    EXPECT_LE(first, 21000);
    // The match lies within the rows from the first visible one on, wherever in the view it was
    // scrolled to.
    EXPECT_GT(first + tile->textView()->visibleRows(), 21000);

    // Return goes on from the end of the match: the only one is found again from the top.
    QTest::keyClick(bar->field(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return bar->status() == lineStatus(21001, true); }));
    // Backward from the top wraps to the end of the indexed part.
    tile->textView()->setSelection(TextFile::ByteRange { 0, 1 });
    // The search starts from the selection, here at the top of the file, so going backward finds
    // nothing before it wraps.
    QTest::keyClick(bar->field(), Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_TRUE(waitFor([&] { return bar->status() == lineStatus(21001, true); }));
    // Backward from below the match finds it without wrapping.
    tile->textView()->setSelection(TextFile::ByteRange { starts[25000], starts[25000] });
    // The selection is empty and serves only as the place to start from, 4000 lines below the
    // match.
    tile->find(true);
    ASSERT_TRUE(waitFor([&] { return bar->status() == lineStatus(21001); }));

    // Match Case: "rare" is not "Rare".
    bar->matchCaseBox()->setChecked(true);
    // Checking the box searches again by itself; no Return is needed.
    ASSERT_TRUE(waitFor([&] { return bar->status() == QStringLiteral("Not found"); }));

    // Escape hides the bar first; a second one asks the window to close.
    int closeRequests = 0;
    tile->onRequestClose = [&] { ++closeRequests; };
    QTest::keyClick(bar->field(), Qt::Key_Escape);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(closeRequests, 0);
    QTest::keyClick(tile->textView(), Qt::Key_Escape);
    EXPECT_EQ(closeRequests, 1);
}

TEST(ViewerTile, FollowModeShowsAppendedLines)
{
    TempTree tree;
    const QByteArray bytes = numberedLines(500);
    const QString path = tree.file("growing.log", bytes);
    auto tile = openTile(path, true);
    ASSERT_TRUE(indexed(*tile, bytes.size()));
    TextViewerView *view = tile->textView();
    EXPECT_TRUE(view->isAtEnd());
    EXPECT_TRUE(tile->followButton()->isChecked());
    append(path, "appended one\nappended two\n");
    // The two appended lines have 13 bytes each. "partial" makes it 33 and " line\n" 39 further
    // down.
    ASSERT_TRUE(indexed(*tile, bytes.size() + 26));
    EXPECT_EQ(view->lineCount(), 502);
    // The line count alone could be right in a view that stayed where it was; the painted last
    // line shows that it scrolled along.
    ASSERT_TRUE(waitFor([&] { return view->paintedLines().contains(501); }));
    EXPECT_TRUE(view->isAtEnd());
    EXPECT_EQ(view->lineText(501), QStringLiteral("appended two"));
    // A partial last line is read again once it has grown.
    append(path, "partial");
    ASSERT_TRUE(indexed(*tile, bytes.size() + 33));
    EXPECT_EQ(shownText(*view, 502), QStringLiteral("partial"));
    append(path, " line\n");
    ASSERT_TRUE(indexed(*tile, bytes.size() + 39));
    EXPECT_EQ(shownText(*view, 502), QStringLiteral("partial line"));
    EXPECT_EQ(tile->state(), TileState::viewer(path, true));
    // Wheeling away from the end turns follow mode off, back to the end on again; End leaves it as it is.
    const auto wheel = [&](int delta) {
        // The delta is an angle where 120 is one notch and positive turns away from the user. So
        // 240 scrolls up two notches, and -2400 scrolls down twenty.
        QWheelEvent event(QPointF(50, 50), view->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    };
    wheel(240);
    EXPECT_FALSE(tile->follows());
    EXPECT_FALSE(tile->followButton()->isChecked());
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_FALSE(tile->follows()) << "keys never change follow mode";
    // Leaves the end first, so that the wheel has a way to go to reach it and follow mode can come
    // on again.
    QTest::keyClick(view, Qt::Key_PageUp);
    wheel(-2400);
    EXPECT_TRUE(view->isAtEnd());
    EXPECT_TRUE(tile->follows());
    // F turns follow mode off, and it is saved so.
    QTest::keyClick(view, Qt::Key_F);
    EXPECT_EQ(tile->state(), TileState::viewer(path, false));
}

TEST(ViewerTile, NoticesTruncationReplacementAndDeletion)
{
    TempTree tree;
    const QByteArray bytes = numberedLines(3000);
    const QString path = tree.file("changing.log", bytes);
    auto tile = openTile(path);
    // Looks at the file more often, so the changes below are noticed soon.
    tile->document()->setPollInterval(100);
    ASSERT_TRUE(indexed(*tile, bytes.size()));
    TextViewerView *view = tile->textView();
    view->scrollToEnd();

    ASSERT_EQ(::truncate(NativePath::encode(path).constData(), 14), 0);
    ASSERT_TRUE(indexed(*tile, 14)) << tile->document()->indexedEnd();
    EXPECT_EQ(view->lineCount(), 2) << "the truncated file is indexed from the start, never beyond its end";
    EXPECT_EQ(shownText(*view, 0), QStringLiteral("line 1 "));
    EXPECT_EQ(shownText(*view, 1), QStringLiteral("line 2"));
    EXPECT_FALSE(view->selection());

    // A new file under the same name (a rotated log) is shown from scratch.
    const QString other = tree.file("new.log", "fresh\nfile\n");
    // The rename puts another file at the path in one step, without a moment in which there is
    // none. Its 11 bytes are fewer than the 14 before.
    ASSERT_EQ(::rename(NativePath::encode(other).constData(), NativePath::encode(path).constData()), 0);
    ASSERT_TRUE(waitFor([&] { return shownText(*view, 0) == QStringLiteral("fresh"); }));
    ASSERT_TRUE(indexed(*tile, 11));
    EXPECT_EQ(view->lineCount(), 2);

    // A deleted file keeps its text under "Deleted"; a new one at the path is loaded.
    ASSERT_EQ(::unlink(NativePath::encode(path).constData()), 0);
    ASSERT_TRUE(waitFor([&] { return tile->infoLabel()->text() == QStringLiteral("Deleted"); }));
    // Read from what the view already holds, without a new request, as the path has no file any
    // more.
    EXPECT_EQ(view->lineText(1), QStringLiteral("file"));
    tree.file("changing.log", "back\n");
    ASSERT_TRUE(waitFor([&] { return shownText(*view, 0) == QStringLiteral("back"); }));
    EXPECT_EQ(tile->infoLabel()->text(), QStringLiteral("1 line · 5 bytes"));
}

TEST(ViewerTile, AFileThatCannotBeOpenedIsTriedAgain)
{
    TempTree tree;
    // Gives only the path and creates nothing, so the opening fails at first.
    const QString path = tree.path("later.txt");
    auto tile = openTile(path);
    tile->document()->setPollInterval(100);
    ASSERT_TRUE(waitFor([&] { return tile->infoLabel()->text() == QStringLiteral("The file can't be read."); }));
    // Without a file the view has one line, just as for an empty file.
    EXPECT_EQ(tile->textView()->lineCount(), 1);
    tree.file("later.txt", "now here\n");
    ASSERT_TRUE(waitFor([&] { return shownText(*tile->textView(), 0) == QStringLiteral("now here"); }));
    EXPECT_EQ(tile->directory(), tree.root());
}

TEST(ViewerTile, ThePlacementButtonFollowsThePlacement)
{
    TempTree tree;
    auto tile = openTile(tree.file("a.txt", "a\n"));
    EXPECT_EQ(tile->placementButton()->accessibleName(), QStringLiteral("Open in Window"));
    EXPECT_EQ(tile->headerLayout()->contentsMargins().right(), 60);
    int toggles = 0;
    tile->onTogglePlacement = [&] { ++toggles; };
    // The button only calls back. The placement itself changes when the owner calls
    // setPlacement(), as the next step does.
    tile->placementButton()->click();
    EXPECT_EQ(toggles, 1);
    tile->setPlacement(ViewerPlacement::Window);
    EXPECT_EQ(tile->placementButton()->accessibleName(), QStringLiteral("Show as Tile"));
    // As a tile the header keeps 60 free on the right, in a window only 6.
    EXPECT_EQ(tile->headerLayout()->contentsMargins().right(), 6);
    EXPECT_EQ(tile->placementButton()->text(), QStringLiteral("Show as Tile"));

    // With a theme that has an icon for one placement only, docking back shows that icon, not the other's text.
    TempTree icons;
    icons.file("only-one/index.theme", "[Icon Theme]\nName=only-one\nDirectories=16x16\n\n[16x16]\nSize=16\n");
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    icons.folder("only-one/16x16");
    // Asserted before the theme is changed, so leaving the test here doesn't carry a changed theme
    // into others.
    ASSERT_TRUE(picture.save(icons.path("only-one/16x16/window-new.png")));
    // Icon themes are set for the whole process, so the old ones are kept and put back below.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({ icons.root() });
    QIcon::setThemeName(QStringLiteral("only-one"));
    // The placement is the same as before; setting it again makes the button look up its icon in
    // the new theme, which has none for this placement.
    tile->setPlacement(ViewerPlacement::Window);
    EXPECT_EQ(tile->placementButton()->toolButtonStyle(), Qt::ToolButtonTextOnly);
    tile->setPlacement(ViewerPlacement::Tile);
    // Style and text are taken while the theme is in effect and compared after it has been put
    // back.
    const bool iconShown = tile->placementButton()->toolButtonStyle() == Qt::ToolButtonIconOnly;
    const QString shownText = tile->placementButton()->text();
    QIcon::setThemeName(theme);
    QIcon::setThemeSearchPaths(searchPaths);
    EXPECT_TRUE(iconShown);
    EXPECT_EQ(shownText, QStringLiteral("Open in Window"));
    EXPECT_EQ(tile->placementButton()->accessibleName(), QStringLiteral("Open in Window"));
    // Changes only the path shown in the header, here one that doesn't exist on disk.
    tile->setDisplayPath(QStringLiteral("archive.zip/a.txt"));
    EXPECT_EQ(tile->pathLabel()->text(), QStringLiteral("archive.zip/a.txt"));
}
