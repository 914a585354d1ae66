/*
 * Feeds real programs' output and simulated keys, mouse and wheel into a terminal view and checks
 * the cells, the scroll-back and the bytes that reach the program. Scripts that must hold still
 * for a check block in read or head, and the test lets them go with a Return or with the exact
 * bytes they wait for. In the escape sequences C++ turns a double backslash into one, and the
 * shell's printf then makes the control character. Rows and columns count from 0 in the view, but
 * from 1 in the sequences.
 */
#include "TerminalTestSupport.h"

#include "Config/HexColor.h"
#include "Config/Theme.h"
#include "Support/TempTree.h"
#include "Terminal/TerminalColors.h"

#include <QApplication>
#include <QClipboard>
#include <QWheelEvent>

using namespace TerminalTest;

namespace {

QColor hex(const QString &text)
{
    const auto parsed = HexColor::parse(text);
    return parsed ? QColor::fromRgbF(float(parsed->red), float(parsed->green), float(parsed->blue)) : QColor();
}

// Theme fields that do not parse are filled in from the desktop's palette.
TerminalColors themeColors(const Theme &theme)
{
    return TerminalColors::make(theme, QApplication::palette());
}

} // namespace

TEST(TerminalView, ShowsColoursAndAttributesAsTheProgramSetThem)
{
    auto view = runScript(QStringLiteral("printf '\\033[31mR\\033[0m\\033[1;3;4mB\\033[0m\\033[38;5;196mI"
                                         "\\033[38;2;1;2;3;48;2;4;5;6mT\\033[0m\\033[7mV\\033[0m\\033[9mS\\033[0m'"));
    const Theme theme = Theme::all().first();
    view->apply(themeColors(theme));
    ASSERT_TRUE(waitFinished(*view));
    EXPECT_EQ(view->lineText(0), QStringLiteral("RBITVS"));

    const TerminalView::Cell red = view->cell(0, 0);
    // Colour codes 30 to 37 stand for palette entries 0 to 7, so 31 is entry 1.
    EXPECT_EQ(red.foreground, hex(theme.ansi[1]));
    EXPECT_EQ(red.background, hex(theme.background));
    EXPECT_FALSE(red.bold);

    const TerminalView::Cell styled = view->cell(0, 1);
    EXPECT_TRUE(styled.bold);
    EXPECT_TRUE(styled.italic);
    EXPECT_TRUE(styled.underline);
    EXPECT_EQ(styled.foreground, hex(theme.foreground));

    // The colour cube starts at 16 and red counts in steps of 36: 16 + 5 × 36 = 196, with green
    // and blue at 0.
    EXPECT_EQ(view->cell(0, 2).foreground, QColor(255, 0, 0)); // 256 colours: 196 is the cube's pure red
    EXPECT_EQ(view->cell(0, 3).foreground, QColor(1, 2, 3));
    EXPECT_EQ(view->cell(0, 3).background, QColor(4, 5, 6));

    const TerminalView::Cell reversed = view->cell(0, 4);
    EXPECT_TRUE(reversed.reverse);
    // The cell's colours are already exchanged and the reverse flag is set as well, so a caller
    // must not swap them again.
    EXPECT_EQ(reversed.foreground, hex(theme.background));
    EXPECT_EQ(reversed.background, hex(theme.foreground));
    EXPECT_TRUE(view->cell(0, 5).strike);
}

TEST(TerminalView, MovesTheCursorAndWritesWhereItIs)
{
    auto view = runScript(QStringLiteral("printf '\\033[5;10HX\\033[2;3HY\\033[3;1Habcdef\\033[3;3H\\033[1K'"));
    ASSERT_TRUE(waitFinished(*view));
    // The sequence 5;10 counts from 1 and so means row 4, column 9 here. The nine cells before it
    // were never written and read as spaces.
    EXPECT_EQ(view->cell(4, 9).text, QStringLiteral("X"));
    EXPECT_EQ(view->lineText(4), QStringLiteral("         X"));
    EXPECT_EQ(view->lineText(1), QStringLiteral("  Y"));
    // Erased from the start of the line up to the cursor, inclusive.
    EXPECT_EQ(view->lineText(2), QStringLiteral("   def"));
    // A position is (column, row), while cell() takes the row first. Erasing leaves the cursor
    // where it was.
    EXPECT_EQ(view->cursorPosition(), QPoint(2, 2));
}

TEST(TerminalView, KeepsWideAndCombiningCharactersInTheirCells)
{
    // 中 takes two cells; é is e and a combining acute accent in one cell.
    auto view = runScript(QStringLiteral("printf 'a\\344\\270\\255b\\ne\\314\\201x'"));
    ASSERT_TRUE(waitFinished(*view));
    EXPECT_EQ(view->cell(0, 1).text, QStringLiteral("中"));
    // The wide character fills columns 1 and 2, so b stands in column 3, although it is only the
    // third character of the line's text.
    EXPECT_EQ(view->cell(0, 1).width, 2);
    EXPECT_EQ(view->cell(0, 3).text, QStringLiteral("b"));
    EXPECT_EQ(view->lineText(0), QStringLiteral("a中b"));
    EXPECT_EQ(view->cell(1, 0).text, QStringLiteral("e\u0301"));
    EXPECT_EQ(view->cell(1, 1).text, QStringLiteral("x"));
}

TEST(TerminalView, AlternateScreenProgramLeavesTheMainScreenAsItWas)
{
    VennadelTest::TempTree tree;
    const QString gate = tree.path(QStringLiteral("gate"));
    auto view = runScript(QStringLiteral("printf 'main text\\n'; printf '\\033[?1049h\\033[2J\\033[Hfull screen';"
                                         " read answer; printf '\\033[?1049l'"));
    // The script waits in read, so the alternate screen can be examined before the program leaves
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->lineText(0) == u"full screen"; }, 20000));
    EXPECT_TRUE(view->isAlternateScreen());
    view->sendText(QStringLiteral("\r"));
    ASSERT_TRUE(waitFinished(*view));
    EXPECT_FALSE(view->isAlternateScreen());
    EXPECT_EQ(view->lineText(0), QStringLiteral("main text"));
    // Neither clearing nor filling the alternate screen may push lines into the scroll-back.
    EXPECT_EQ(view->scrollbackCount(), 0);
}

TEST(TerminalView, KeepsTheLinesThatLeaveTheScreenAndScrollsBackThroughThem)
{
    auto view = runScript(QStringLiteral("seq 1 500"));
    ASSERT_TRUE(waitFinished(*view));
    const int rows = view->rows();
    ASSERT_GT(rows, 5);
    // 500 lines and the empty line of the cursor.
    EXPECT_EQ(view->scrollbackCount(), 501 - rows);
    // With 20 rows, for example, the screen holds 482 to 500 and the cursor's empty line. Row 18
    // is then 500, line -1 is 481, and the oldest of the 481 stored lines is line -481.
    EXPECT_EQ(view->lineText(rows - 2), QStringLiteral("500"));
    EXPECT_EQ(view->lineText(-1), QString::number(500 - rows + 1));
    EXPECT_EQ(view->lineText(-view->scrollbackCount()), QStringLiteral("1"));

    // A delta of 120 is one notch of the wheel, which moves three lines.
    QWheelEvent up(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &up);
    EXPECT_EQ(view->scrollOffset(), 3);
    QTest::keyClick(view.get(), Qt::Key_PageUp, Qt::ShiftModifier);
    // A page is one line less than the screen, so one line of the old view stays in sight.
    EXPECT_EQ(view->scrollOffset(), 3 + rows - 1);
    // Two pages down are more than the way back, as there are more than five rows, so this also
    // shows that the offset stops at 0.
    QTest::keyClick(view.get(), Qt::Key_PageDown, Qt::ShiftModifier);
    QTest::keyClick(view.get(), Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(view->scrollOffset(), 0);
}

TEST(TerminalView, ResizingTellsTheChildItsNewSize)
{
    // The script reads between the two size queries, so the resize happens while it is waiting.
    auto view = runScript(QStringLiteral("stty size; read answer; stty size; read answer"), QSize(640, 320));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->lineText(0).isEmpty(); }, 20000));
    EXPECT_EQ(view->lineText(0), QStringLiteral("%1 %2").arg(view->rows()).arg(view->columns()));
    const QPoint before(view->columns(), view->rows());
    view->resize(900, 500);
    // The grid really has to change, or the old size would pass for the new one.
    ASSERT_NE(QPoint(view->columns(), view->rows()), before);
    view->sendText(QStringLiteral("\r"));
    const QString expected = QStringLiteral("%1 %2").arg(view->rows()).arg(view->columns());
    // Row 1 took the echoed Return, so the second answer stands in row 2.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->lineText(2) == expected; }, 20000)) << view->lineText(2).toStdString();
    view->sendText(QStringLiteral("\r"));
    EXPECT_TRUE(waitFinished(*view));
}

TEST(TerminalView, KeysReachTheProgramAsTheTerminalEncodesThem)
{
    VennadelTest::TempTree tree;
    const QString out = tree.path(QStringLiteral("keys"));
    // Raw mode is set before "ready" is printed, so no key can come too early. head ends after
    // exactly 13 bytes: 2 + 3 + 3 for the escape sequences and 5 single ones. A change to the keys
    // needs a new count, or the script goes on waiting.
    auto view = runScript(QStringLiteral("stty raw -echo; printf ready; head -c 13 > '%1'; stty sane").arg(out));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->lineText(0) == u"ready"; }, 20000));
    QTest::keyClick(view.get(), Qt::Key_X, Qt::AltModifier); // ESC x
    QTest::keyClick(view.get(), Qt::Key_F1); // ESC O P
    QTest::keyClick(view.get(), Qt::Key_Up); // ESC [ A
    QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier); // ^C, a byte in raw mode
    QTest::keyClick(view.get(), Qt::Key_5, Qt::KeypadModifier); // 5
    QTest::keyClick(view.get(), Qt::Key_Tab); // the shell's, not the focus chain's
    QTest::keyClicks(view.get(), QStringLiteral("A"));
    QTest::keyClick(view.get(), Qt::Key_Backspace); // DEL
    ASSERT_TRUE(waitFinished(*view));
    // The literal is split after \x03 because the 5 would otherwise be read as part of the hex
    // escape.
    EXPECT_EQ(readFile(out), QByteArray("\x1bx\x1bOP\x1b[A\x03" "5\tA\x7f"));
}

TEST(TerminalView, CtrlWithALetterSendsItsControlCharacterAsTerminalsDo)
{
    VennadelTest::TempTree tree;
    const QString out = tree.path(QStringLiteral("keys"));
    // Seven bytes: one each for I, J and M, two for X with Alt, and one each for A and Z.
    auto view = runScript(QStringLiteral("stty raw -echo; printf ready; head -c 7 > '%1'; stty sane").arg(out));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->lineText(0) == u"ready"; }, 20000));
    // Ctrl+I, J and M are Tab, line feed and carriage return to a program, not sequences of their own.
    for (const int key : {Qt::Key_I, Qt::Key_J, Qt::Key_M})
        QTest::keyClick(view.get(), Qt::Key(key), Qt::ControlModifier);
    QTest::keyClick(view.get(), Qt::Key_X, Qt::ControlModifier | Qt::AltModifier); // ESC ^X
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier); // ^A: Shift changes nothing
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitFinished(*view));
    EXPECT_EQ(readFile(out), QByteArray("\x09\x0a\x0d\x1b\x18\x01\x1a"));
}

TEST(TerminalView, PasteIsBracketedOnlyWhenTheProgramAsksAndCannotEndTheBracketItself)
{
    VennadelTest::TempTree tree;
    const QString out = tree.path(QStringLiteral("paste"));
    // Mode 2004 turns bracketed paste on for the first head and off again for the second, so one
    // script shows both cases.
    auto view = runScript(QStringLiteral("printf '\\033[?2004hready\\n'; head -n 1 > '%1'; "
                                         "printf '\\033[?2004lnext\\n'; head -n 1 >> '%1'").arg(out));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenHas(*view, QStringLiteral("ready")); }, 20000));
    // The text carries the sequence that ends a bracketed paste. It must be taken out, or the b
    // would reach the program as if typed.
    view->paste(QStringLiteral("a\x1b[201~b"));
    view->sendText(QStringLiteral("\r"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenHas(*view, QStringLiteral("next")); }, 20000));
    view->paste(QStringLiteral("plain\n"));
    ASSERT_TRUE(waitFinished(*view));
    // The first line is ab between the two markers. The Return sent after it becomes a line feed
    // because this terminal is not in raw mode.
    EXPECT_EQ(readFile(out), QByteArray("\x1b[200~ab\x1b[201~\nplain\n"));
}

TEST(TerminalView, ReportsTheMouseToAProgramThatAsks)
{
    VennadelTest::TempTree tree;
    const QString out = tree.path(QStringLiteral("mouse"));
    // Mode 1000 asks for presses and releases, and 1006 for the form that ends in M for a press
    // and m for a release. A click gives two reports of 9 bytes, hence 18.
    auto view = runScript(
        QStringLiteral("stty raw -echo; printf '\\033[?1000h\\033[?1006hready'; head -c 18 > '%1'; stty sane").arg(out));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->lineText(0) == u"ready" && view->reportsMouse(); }, 20000));
    const QSizeF cell = view->cellSize();
    // The middle of the cell: 2.5 cell widths lie inside the third column, 1.5 heights inside the
    // second row.
    const QPoint at(int(cell.width() * 2.5), int(cell.height() * 1.5)); // column 3, row 2
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(waitFinished(*view));
    EXPECT_EQ(readFile(out), QByteArray("\x1b[<0;3;2M\x1b[<0;3;2m"));
}

TEST(TerminalView, SelectsWithTheMouseAndCopiesTheText)
{
    auto view = runScript(QStringLiteral("printf 'first line\\nsecond line'"));
    ASSERT_TRUE(waitFinished(*view));
    const QSizeF cell = view->cellSize();
    const auto point = [&](int column, int row) {
        return QPoint(int(cell.width() * (column + 0.5)), int(cell.height() * (row + 0.5)));
    };
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, point(6, 0));
    // The event is built by hand so that it carries the held left button, which is what makes the
    // move a drag.
    QMouseEvent move(QEvent::MouseMove, point(5, 1), view->viewport()->mapToGlobal(point(5, 1)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, point(5, 1));
    // Both end cells belong to the selection: it starts at the l in column 6 and ends with the d
    // in column 5 of the next row.
    EXPECT_EQ(view->selectedText(), QStringLiteral("line\nsecond"));
    // Copying needs Shift as well, since Ctrl+C alone goes to the program as ^C.
    QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("line\nsecond"));
}

TEST(TerminalView, ThemeWithoutSixteenColoursKeepsThePalette)
{
    auto view = runScript(QStringLiteral("printf '\\033[32mG'"));
    ASSERT_TRUE(waitFinished(*view));
    Theme theme = Theme::all().first();
    view->apply(themeColors(theme));
    // The letter was printed before the theme was applied, so a cell keeps the number of its
    // colour and takes the actual colour from the current palette.
    EXPECT_EQ(view->cell(0, 0).foreground, hex(theme.ansi[2]));
    Theme partial = Theme::all().last();
    partial.ansi.removeLast();
    // With 15 colours the theme brings no palette, so the green of the theme before stays, while
    // text, background and cursor colours change.
    view->apply(themeColors(partial));
    EXPECT_EQ(view->cell(0, 0).foreground, hex(theme.ansi[2]));
    EXPECT_EQ(view->colors().foreground, hex(partial.foreground));
    EXPECT_EQ(view->colors().background, hex(partial.background));
    EXPECT_EQ(view->colors().cursor, hex(partial.cursor));
}

TEST(TerminalView, CursorBlinksOnlyWhileTheViewHasTheKeyboard)
{
    auto view = runScript(QStringLiteral("read answer"));
    // A widget gets the keyboard focus only in the active window.
    QApplication::setActiveWindow(view.get());
    view->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->hasFocus(); }, 5000));
    EXPECT_TRUE(view->isBlinkRunning());
    view->clearFocus();
    EXPECT_FALSE(view->isBlinkRunning());
    view->sendText(QStringLiteral("\r"));
    ASSERT_TRUE(waitFinished(*view));
}

TEST(TerminalView, ResizingKeepsTheLastLinesInSightAndGivesBackTheScrollBack)
{
    auto view = runScript(QStringLiteral("seq 1 100; printf end"), QSize(640, 400));
    // There are 101 lines, as "end" has no line break after it and the cursor stays on its row.
    ASSERT_TRUE(waitFinished(*view));
    const int rows = view->rows();
    const int kept = view->scrollbackCount();
    EXPECT_EQ(view->lineText(rows - 1), QStringLiteral("end"));
    view->resize(640, 200);
    const int fewer = view->rows();
    ASSERT_LT(fewer, rows);
    EXPECT_EQ(view->lineText(fewer - 1), QStringLiteral("end"));
    EXPECT_EQ(view->lineText(fewer - 2), QStringLiteral("100"));
    // The rows lost go into the scroll-back: if 25 rows become 12, it grows by 13, from 76 to 89.
    EXPECT_EQ(view->scrollbackCount(), kept + rows - fewer);
    view->resize(640, 400);
    EXPECT_EQ(view->rows(), rows);
    // Growing takes the same lines back out, so neither a copy nor a gap remains. With 25 rows the
    // top one is 77 again.
    EXPECT_EQ(view->scrollbackCount(), kept);
    EXPECT_EQ(view->lineText(rows - 1), QStringLiteral("end"));
    EXPECT_EQ(view->lineText(0), QString::number(100 - rows + 2));
}

TEST(TerminalView, KeepsTheProgramsTitle)
{
    auto view = runScript(QStringLiteral("printf '\\033]0;first\\007\\033]2;build \\342\\234\\223\\033\\\\done'"));
    QSignalSpy titles(view.get(), &TerminalView::titleChanged);
    ASSERT_TRUE(waitFinished(*view));
    // Sequence 0 sets a title ended by a bell and sequence 2 one ended by ESC and a backslash.
    // Both endings must work, and the later title wins.
    EXPECT_EQ(view->title(), QStringLiteral("build ✓"));
    EXPECT_EQ(view->accessibleDescription(), QStringLiteral("build ✓"));
    EXPECT_EQ(view->lineText(0), QStringLiteral("done"));
}

// Sequence 8 opens a link with an address and closes it with an empty one. The doubled percent
// sign is for printf, which prints one, so the address holds %20.
TEST(TerminalView, HyperlinksAreUnderlinedAndOpenOnlyOnControlClick)
{
    // A link over "ab" and a wide character, then plain text, then a link of a scheme that is never opened.
    auto view = runScript(QStringLiteral("printf '\\033]8;id=1;file:///tmp/a%%20b\\033\\\\ab\\344\\270\\255\\033]8;;\\033\\\\"
                                         " plain \\033]8;;ssh://elsewhere/x\\033\\\\far\\033]8;;\\033\\\\\\n'"));
    ASSERT_TRUE(waitFinished(*view));
    EXPECT_EQ(view->lineText(0), QStringLiteral("ab中 plain far"));
    // The address is kept as the program wrote it, with %20 not decoded.
    EXPECT_EQ(view->cell(0, 0).link, QStringLiteral("file:///tmp/a%20b"));
    EXPECT_EQ(view->linkAt(0, 3), QStringLiteral("file:///tmp/a%20b")); // the second half of 中
    EXPECT_TRUE(view->cell(0, 5).link.isEmpty());
    EXPECT_FALSE(view->cell(0, 0).underline); // the program's own underline stays its own

    // The link goes with its line into the scroll-back and back.
    {
        auto scrolled = runScript(QStringLiteral("printf '\\033]8;;https://example.org/\\033\\\\site\\033]8;;\\033\\\\\\n'; seq 1 100"));
        ASSERT_TRUE(waitFinished(*scrolled));
        // The link was the first line printed, so it is the oldest one in the scroll-back.
        const int oldest = -scrolled->scrollbackCount();
        EXPECT_EQ(scrolled->lineText(oldest), QStringLiteral("site"));
        EXPECT_EQ(scrolled->cell(oldest, 3).link, QStringLiteral("https://example.org/"));
        EXPECT_TRUE(scrolled->cell(oldest + 1, 0).link.isEmpty());
    }

    QSignalSpy opened(view.get(), &TerminalView::linkActivated);
    const QSizeF cell = view->cellSize();
    const auto point = [&](int column) { return QPoint(int(cell.width() * (column + 0.5)), int(cell.height() / 2)); };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point(1));
    // A plain click belongs to selecting and must not open anything.
    EXPECT_EQ(opened.count(), 0);
    // ab中 takes columns 0 to 3 and "plain" 5 to 9, so column 11 is the f of the ssh link.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, point(11)); // not a scheme we open
    EXPECT_EQ(opened.count(), 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, point(1));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.first().first().toUrl(), QUrl(QStringLiteral("file:///tmp/a%20b")));
    EXPECT_TRUE(view->selectedText().isEmpty());
}

TEST(TerminalView, OpensOnlyLocalFilesAndWebAddresses)
{
    const struct
    {
        const char *url;
        bool openable;
    } cases[] = {
        {"file:///home/me/notes.txt", true},
        {"file://localhost/etc/hosts", true},
        {"https://example.org/a?b", true},
        {"http://example.org", true},
        {"file://another-machine/etc/passwd", false},
        {"ssh://example.org", false},
        {"javascript:alert(1)", false},
        {"mailto:me@example.org", false},
        {"https:///no-host", false},
    };
    for (const auto &test : cases)
        EXPECT_EQ(TerminalView::isOpenableLink(QUrl(QString::fromLatin1(test.url), QUrl::StrictMode)), test.openable)
            << test.url;
}

TEST(TerminalView, FullScrollBackKeepsTheNewestLines)
{
    // Long lines first, so that the lines given for new ones held more than the new ones do.
    auto view = runScript(QStringLiteral("yes 'a long line of text to be reused' | head -n 5000; seq 1 10100"));
    ASSERT_TRUE(waitFinished(*view));
    const int rows = view->rows();
    ASSERT_EQ(view->scrollbackCount(), TerminalView::scrollbackLimit);
    // 15,100 lines and the cursor's: the screen holds the last rows, the scroll-back the 10,000 before them.
    EXPECT_EQ(view->lineText(-1), QString::number(10101 - rows));
    EXPECT_EQ(view->lineText(-TerminalView::scrollbackLimit), QString::number(10101 - rows - TerminalView::scrollbackLimit + 1));
    // A line from the middle shows that the order also holds between the two ends.
    EXPECT_EQ(view->lineText(-5000), QString::number(10101 - rows - 5000 + 1));
}

// Mode 1000 leaves out moves; mode 1002 adds those with a button held, marked by 32 added to the
// button's number, so the left button, 0, becomes 32. The wheel turned up is reported as button
// 64.
TEST(TerminalView, ReportsPressesDragsAndTheWheelAsEachMouseModeAsks)
{
    const struct
    {
        const char *mode;
        QByteArray expected; // SGR reports of: press at column 3, move to 5 with the button held, release, wheel up
    } cases[] = {
        {"1000", "\x1b[<0;3;2M\x1b[<0;5;2m\x1b[<64;3;2M"},
        {"1002", "\x1b[<0;3;2M\x1b[<32;5;2M\x1b[<0;5;2m\x1b[<64;3;2M"},
    };
    for (const auto &test : cases) {
        VennadelTest::TempTree tree;
        const QString out = tree.path(QStringLiteral("mouse"));
        // head takes as many bytes as the expected reports have, 28 and 38 here. An unwanted
        // report of the move in mode 1000 would push later bytes out of the count and so show up
        // in the file.
        auto view = runScript(QStringLiteral("stty raw -echo; printf '\\033[?%1h\\033[?1006hready'; head -c %2 > '%3'; stty sane")
                                  .arg(QLatin1String(test.mode))
                                  .arg(test.expected.size())
                                  .arg(out));
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->lineText(0) == u"ready" && view->reportsMouse(); }, 20000));
        const QSizeF cell = view->cellSize();
        // Columns count from 1 here, as in the reports, so half a cell is taken off: column 3 has
        // its middle at 2.5 widths.
        const auto point = [&](int column) { return QPoint(int(cell.width() * (column - 0.5)), int(cell.height() * 1.5)); };
        QWidget *viewport = view->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, point(3));
        QMouseEvent move(QEvent::MouseMove, point(5), viewport->mapToGlobal(point(5)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, point(5));
        QWheelEvent wheel(point(3), viewport->mapToGlobal(point(3)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        ASSERT_TRUE(waitFinished(*view)) << test.mode;
        EXPECT_EQ(readFile(out), test.expected) << test.mode;
        EXPECT_TRUE(view->selectedText().isEmpty()) << "the program has the mouse";
    }
}

TEST(TerminalView, AnSgrOfMoreParametersThanTheLibraryHoldsSetsThemAllAndTheTerminalGoesOn)
{
    // Twenty-six parameters: the library's parser holds sixteen.
    auto view = runScript(QStringLiteral("printf '\\033[1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;3;4;9;31;42;1mX\\033[0m\\n"
                                         "\\033[2;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;Hstill here'"));
    const Theme theme = Theme::all().first();
    view->apply(themeColors(theme));
    ASSERT_TRUE(waitFinished(*view));
    const TerminalView::Cell x = view->cell(0, 0);
    EXPECT_EQ(x.text, QStringLiteral("X"));
    // Italic, underline, strike and both colours come after twenty 1s, beyond the sixteenth
    // parameter, so a cut list would lose them.
    EXPECT_TRUE(x.bold && x.italic && x.underline && x.strike);
    EXPECT_EQ(x.foreground, hex(theme.ansi[1]));
    EXPECT_EQ(x.background, hex(theme.ansi[2]));
    // The long cursor move counts with its first value, row 2, and an empty column means the
    // first. The text after it proves that the terminal still takes output.
    EXPECT_EQ(view->lineText(1), QStringLiteral("still here"));
}

TEST(TerminalView, ShrinkingKeepsTheCursorAndItsLineOnTheScreen)
{
    // The cursor near the top with text below it: the lines below give way once the top cannot.
    auto view = runScript(QStringLiteral("seq 1 30; printf '\\033[3;1Hhere'; read answer"), QSize(640, 400));
    // The cursor stands at column 4 of row 2 once "here" is written, so the screen is complete by
    // then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->cursorPosition() == QPoint(4, 2); }, 20000));
    const int cellHeight = int(view->cellSize().height());
    // Five rows still have room for the cursor's row 2; two rows do not, so its line has to move
    // up. A height of 1 pixel is less than a row, yet the cursor needs one.
    for (const int height : {cellHeight * 5, cellHeight * 2, 1}) {
        view->resize(640, height);
        const QPoint cursor = view->cursorPosition();
        ASSERT_TRUE(cursor.y() >= 0 && cursor.y() < view->rows()) << height << ": row " << cursor.y();
        EXPECT_EQ(view->lineText(cursor.y()), QStringLiteral("here")) << height;
    }
    view->sendText(QStringLiteral("\r"));
    EXPECT_TRUE(waitFinished(*view));
}
