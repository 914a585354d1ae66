/*
 * Checks how a file is read for a preview and how the preview widget shows it. The PreviewContent
 * tests call inspect() directly and compare what it returns. The Previewer tests give the widget a
 * target, which is read on worker threads, and the result reaches the widget through the event
 * loop. They therefore wait for a state, or call settle() where they must show that no further
 * result comes. Some test files have names or bytes that are not valid UTF-8.
 */
#include "Base/BackgroundLane.h"
#include "Base/NativePath.h"
#include "Preview/PreviewContent.h"
#include "Preview/Previewer.h"
#include "Support/TempTree.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <cmath>

#include <sys/stat.h>

using VennadelTest::TempTree;
using Kind = PreviewContent::Kind;

namespace {

QByteArray png(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to tell the format from, so the format is given here.
    image.save(&buffer, "PNG");
    return bytes;
}

QString makePdf(TempTree &tree, const QString &name, int pages)
{
    const QString path = tree.path(name);
    QPdfWriter writer(QString::fromUtf8(NativePath::encode(path)));
    // Declared after the writer and so destroyed before it, which ends the document while the
    // writer still exists. The file is complete only once this function has returned.
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        // A PDF writer starts with its first page open, so only later pages need newPage(): two
        // pages take one call.
        if (page > 0)
            writer.newPage();
        painter.fillRect(QRect(0, 0, writer.width(), writer.height() / 3), Qt::black);
    }
    return path;
}

// Lets every load under way finish and its result arrive.
void settle()
{
    // The workers have to be idle before the events are handled; a result posted after
    // processEvents() would be missed.
    ASSERT_TRUE(Previewer::workers().waitForIdle(std::chrono::seconds(30)));
    QCoreApplication::processEvents();
}

// qWaitFor handles events while it waits, so a finished load can reach the widget. It returns
// false when its time runs out.
bool waitFor(Previewer &previewer, Previewer::Shows shows)
{
    return QTest::qWaitFor([&] { return previewer.shows() == shows; });
}

// The formats the text view gives line `line`, as (start, length, weight, colour) in the order laid out.
QList<QTextLayout::FormatRange> formatsOf(QPlainTextEdit *text, int line)
{
    const QTextBlock block = text->document()->findBlockByNumber(line);
    // A line past the end gives an invalid block, which has no layout, and so an empty list.
    return block.layout() ? block.layout()->formats() : QList<QTextLayout::FormatRange>();
}

// Start and length must match exactly, so a token merged with its neighbour or split in two does
// not count. Which colour it has is not checked.
bool coloured(const QList<QTextLayout::FormatRange> &formats, int start, int length)
{
    for (const QTextLayout::FormatRange &range : formats) {
        if (range.start == start && range.length == length && range.format.hasProperty(QTextFormat::ForegroundBrush))
            return true;
    }
    return false;
}

} // namespace

TEST(PreviewContent, ChoosesThePreviewByNameAndContent)
{
    TempTree tree;
    // Both files have a .py name and one zero byte. At offset 50 it makes the file binary in spite
    // of its name; at offset 8500 it comes too late to count, and the file stays text.
    QByteArray binaryCode = "def f():\n" + QByteArray(100, 'x');
    binaryCode[50] = '\0';
    QByteArray lateZero = "x = 1\n" + QByteArray(9000, 'y');
    lateZero[8500] = '\0';
    struct Case
    {
        QString path;
        Kind kind;
        bool coloured;
    };
    // `coloured` stands for a known source language: notes.txt and README are text without one.
    // The picture without an extension is known by its content, while the mp3 and webm files hold
    // only 0x01 bytes and are known by their names. The bytes of data.bin are given with their
    // length, as a C string would end at the leading zero.
    const Case cases[] = {
        { tree.file("script.py", "import os\nprint(42)\n"), Kind::Text, true },
        { tree.file("binary.py", binaryCode), Kind::Other, false },
        { tree.file("late-zero.py", lateZero), Kind::Text, true },
        { tree.file("notes.txt", "plain words\n"), Kind::Text, false },
        { tree.file("README", "no extension, still text\n"), Kind::Text, false },
        { tree.file("latin.py", "s = 'caf\xE9'\n"), Kind::Text, true },
        { tree.file("picture.png", png(40, 30, Qt::green)), Kind::Image, false },
        { tree.file("picture-without-extension", png(40, 30, Qt::green)), Kind::Image, false },
        { makePdf(tree, "document.pdf", 2), Kind::Pdf, false },
        { tree.file("song.mp3", QByteArray(64, '\x01')), Kind::Audio, false },
        { tree.file("clip.webm", QByteArray(64, '\x01')), Kind::Video, false },
        { tree.file("data.bin", QByteArray("\x00\x01\x02\x03", 4).repeated(100)), Kind::Other, false },
        { tree.folder("folder"), Kind::Folder, false },
        { tree.path("missing"), Kind::Missing, false },
    };
    for (const Case &c : cases) {
        const PreviewContent content = PreviewContent::inspect(c.path);
        EXPECT_EQ(content.kind, c.kind) << c.path.toStdString();
        EXPECT_EQ(content.language.has_value(), c.coloured) << c.path.toStdString();
    }

    // The byte E9 followed by a quote is not valid UTF-8. It becomes one U+FFFD, the three bytes
    // EF BF BD, and the rest of the line is kept. The last line break is left out of the text.
    const PreviewContent latin = PreviewContent::inspect(tree.path("latin.py"));
    EXPECT_EQ(latin.text, QString::fromUtf8("s = 'caf\xEF\xBF\xBD'")) << "invalid UTF-8 shown replaced, not refused";
    const PreviewContent pdf = PreviewContent::inspect(tree.path("document.pdf"));
    EXPECT_EQ(pdf.pageCount, 2);
    EXPECT_EQ(pdf.pages.size(), 2);
}

TEST(PreviewContent, ColoursSourceTextUpToItsSizeLimitAndShowsTheFirstPartOfLongerTexts)
{
    TempTree tree;
    // The first limit is the largest file that still gets colours and the second how much of the
    // text is shown, here 1000 and 300 bytes.
    const PreviewContent::Limits limits { 1000, 300, 256, 1, 100 };
    const QByteArray line = "value = 12345678\n"; // 17 bytes
    // 58 lines of 17 bytes are 986, the two short lines add 6 each, and two # signs bring the file
    // to exactly 1000 bytes. The file below has one # more and so is just over the limit.
    const QString atLimit = tree.file("at-limit.py", line.repeated(58) + "# pad\n" + "x = 1\n" + QByteArray(2, '#'));
    ASSERT_EQ(PreviewContent::inspect(atLimit, limits).size, 1000);
    const QString overLimit = tree.file("over-limit.py", line.repeated(58) + "# pad\n" + "x = 1\n" + QByteArray(3, '#'));

    const PreviewContent shown = PreviewContent::inspect(atLimit, limits);
    EXPECT_EQ(shown.kind, Kind::Text);
    EXPECT_TRUE(shown.language.has_value());
    EXPECT_TRUE(shown.textCut);
    // 300 bytes hold 17 whole lines, or 289 bytes; the eighteenth would end at 306 and is dropped.
    // chopped(1) takes off the last line break, which the shown text does not have either.
    EXPECT_EQ(shown.text, QString::fromLatin1(line.repeated(17)).chopped(1)) << "cut after the last whole line";
    EXPECT_EQ(shown.tokens.size(), 17);

    // One byte too many costs only the colours: the file is still shown as text.
    const PreviewContent plain = PreviewContent::inspect(overLimit, limits);
    EXPECT_EQ(plain.kind, Kind::Text);
    EXPECT_FALSE(plain.language.has_value());
    EXPECT_TRUE(plain.tokens.isEmpty());

    // Every kind of line break ends a line.
    EXPECT_EQ(PreviewContent::normalizedLines(QString::fromUtf8("a\r\nb\rc\xE2\x80\xA8" "d\ne")), "a\nb\nc\nd\ne");
}

TEST(PreviewContent, NeverOpensAFifoAndCountsAFoldersItems)
{
    TempTree tree;
    const QString fifo = tree.path("pipe");
    ASSERT_EQ(::mkfifo(NativePath::encode(fifo).constData(), 0600), 0);
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // does so here, so an inspect() that opened it could hang the test. The kind has to come from
    // the file's type alone.
    const PreviewContent content = PreviewContent::inspect(fifo);
    EXPECT_EQ(content.kind, Kind::Other);
    EXPECT_EQ(content.mimeType, "inode/fifo");

    tree.file("f/a");
    tree.file("f/.hidden");
    tree.folder("f/sub");
    tree.file(NativePath::decode("f/caf\xE9"));
    // Hidden files, folders and names that are not valid UTF-8 count too: a, .hidden, sub and the
    // caf name make four. A path that is not a folder gives no number at all, rather than 0.
    EXPECT_EQ(PreviewContent::countItems(tree.path("f")), 4);
    EXPECT_EQ(PreviewContent::countItems(tree.path("f/a")), std::nullopt);
}

TEST(Previewer, ShowsAPictureScaledToFit)
{
    TempTree tree;
    const QString path = tree.file(NativePath::decode("red-\xE9.png"), png(1200, 800, Qt::red));
    Previewer previewer;
    previewer.resize(420, 320);
    previewer.show();
    previewer.setTarget(path);
    // The byte that is not valid UTF-8 is written out as \xE9 in the title, while the path still
    // leads to the file.
    EXPECT_EQ(previewer.title(), "red-\\xE9.png");
    ASSERT_TRUE(waitFor(previewer, Previewer::Shows::Image));

    // At most 420 wide, the picture is at most 280 high, so at least 40 of the 320 rows stay free.
    // A pixel near the left edge must therefore be red and one near the bottom must not.
    const QImage shot = previewer.grab().toImage();
    const QPoint centre(shot.width() / 2, shot.height() / 2 + 10);
    EXPECT_EQ(QColor(shot.pixel(centre)), QColor(Qt::red));
    // Fitted to the width: the picture is 3:2, so the bands above and below it are not red.
    EXPECT_NE(QColor(shot.pixel(shot.width() / 2, shot.height() - 4)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(12, centre.y())), QColor(Qt::red));
}

TEST(Previewer, ShowsSourceTextWithColouredTokens)
{
    TempTree tree;
    const QString path = tree.file("tool.py", "def answer():\n    return 42  # the answer\r\n");
    Previewer previewer;
    previewer.resize(500, 300);
    previewer.show();
    previewer.setTarget(path);
    ASSERT_TRUE(waitFor(previewer, Previewer::Shows::Text));

    auto *text = previewer.findChild<QPlainTextEdit *>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->toPlainText(), "def answer():\n    return 42  # the answer");
    EXPECT_TRUE(coloured(formatsOf(text, 0), 0, 3)) << "def";
    // In the second line four spaces put return at 4, one more puts 42 at 11, and two more put the
    // comment at 15. The comment is 12 characters long, without the line break.
    const QList<QTextLayout::FormatRange> second = formatsOf(text, 1);
    EXPECT_TRUE(coloured(second, 4, 6)) << "return";
    EXPECT_TRUE(coloured(second, 11, 2)) << "42";
    EXPECT_TRUE(coloured(second, 15, 12)) << "the comment";
    EXPECT_EQ(text->focusPolicy(), Qt::NoFocus) << "the preview never takes the keyboard";

    // Plain text gets no colours.
    const QString plain = tree.file("plain.txt", "def answer(): return 42\n");
    previewer.setTarget(plain);
    // Both files are shown as text, so waiting for that state could not tell the second from the
    // first. The text itself is waited for instead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->toPlainText() == "def answer(): return 42"; }));
    EXPECT_TRUE(formatsOf(text, 0).isEmpty());
}

TEST(Previewer, ShowsAFoldersItemCount)
{
    TempTree tree;
    tree.file("photos/a.jpg");
    tree.file("photos/b.jpg");
    tree.file("photos/.c");
    Previewer previewer;
    previewer.show();
    previewer.setTarget(tree.path("photos"));
    ASSERT_TRUE(waitFor(previewer, Previewer::Shows::Folder));
    // findChildren() also returns hidden labels, so only visible ones count.
    const auto labelWith = [&](const QString &text) {
        for (QLabel *label : previewer.findChildren<QLabel *>()) {
            if (label->isVisible() && label->text().contains(text))
                return true;
        }
        return false;
    };
    // The three are the two pictures and the hidden .c. The number may come after the folder
    // itself is shown, so it is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return labelWith("3 items"); }));
    EXPECT_TRUE(labelWith("photos"));
    EXPECT_EQ(previewer.title(), "photos");
}

TEST(Previewer, ShowsNotesAndNothingWithTheirTitles)
{
    Previewer previewer;
    EXPECT_EQ(previewer.title(), "Quick View");

    // The arguments are a path, a title and a note. With no path there is no file to load, so the
    // state and the title are checked as soon as the call returns.
    previewer.setTarget({}, {}, {});
    EXPECT_EQ(previewer.shows(), Previewer::Shows::Nothing);
    EXPECT_EQ(previewer.placeholder(), "Nothing under the cursor");
    EXPECT_EQ(previewer.title(), "Quick View");

    previewer.setTarget({}, QString("inner.txt"), QString("“inner.txt” is in an archive. Press F3 to view it."));
    EXPECT_EQ(previewer.shows(), Previewer::Shows::Note);
    EXPECT_EQ(previewer.placeholder(), "“inner.txt” is in an archive. Press F3 to view it.");
    EXPECT_EQ(previewer.title(), "inner.txt");
}

TEST(Previewer, DropsTheResultOfAnItemNoLongerShown)
{
    TempTree tree;
    const QString red = tree.file("red.png", png(300, 300, Qt::red));
    const QString blue = tree.file("blue.png", png(300, 300, Qt::blue));
    Previewer previewer;
    previewer.resize(300, 300);
    previewer.show();
    QSignalSpy loaded(&previewer, &Previewer::loaded);

    // The cursor left for an item inside an archive before the picture was read.
    previewer.setTarget(red);
    previewer.setTarget({}, QString("inner.txt"), QString("A note"));
    // Waiting for the note would prove nothing, as it needs no load. Only once the workers are
    // idle and their events handled does a count of 0 show that the result for red was dropped.
    settle();
    EXPECT_EQ(previewer.shows(), Previewer::Shows::Note);
    EXPECT_EQ(loaded.count(), 0);

    // Two pictures in quick succession: only the second is shown.
    previewer.setTarget(red);
    previewer.setTarget(blue);
    settle();
    // Two targets but one signal: `loaded` is not sent for a picture that is no longer wanted.
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(previewer.shownPath(), blue);
    const QImage shot = previewer.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), QColor(Qt::blue));

    // The item already shown is not read again; only its title changes.
    previewer.setTarget(blue, QString("Another title"));
    settle();
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(previewer.title(), "Another title");
    EXPECT_EQ(previewer.shows(), Previewer::Shows::Image);

    // A load stopped before it ended (the window was closed) is made again when the item comes back.
    previewer.setTarget(red);
    previewer.stop();
    settle();
    EXPECT_EQ(loaded.count(), 1);
    // The path is the same as before stop(). If it were taken for an item already shown or still
    // loading, nothing would be read and the count would stay at 1.
    previewer.setTarget(red);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() == 2; }));
    EXPECT_EQ(previewer.shows(), Previewer::Shows::Image);

    // After a note the same item is shown again.
    previewer.setTarget({}, {}, QString("A note"));
    previewer.setTarget(blue);
    ASSERT_TRUE(waitFor(previewer, Previewer::Shows::Image));
}

TEST(Previewer, ShowsTheFirstPagesOfAPdfAndACardForOtherFiles)
{
    TempTree tree;
    const QString pdf = makePdf(tree, "report.pdf", 5);
    // The length is given because the data begins with a zero byte, which would end a C string.
    const QString data = tree.file("archive.bin", QByteArray("\x00\x01\x02", 3).repeated(50));
    Previewer previewer;
    previewer.resize(400, 500);
    previewer.show();
    previewer.setTarget(pdf);
    ASSERT_TRUE(waitFor(previewer, Previewer::Shows::Pdf));

    previewer.setTarget(data);
    ASSERT_TRUE(waitFor(previewer, Previewer::Shows::Card));
    bool named = false;
    bool hinted = false;
    // The card has to name the file and say that there is no preview, both in visible labels, now
    // that it has replaced the PDF.
    for (QLabel *label : previewer.findChildren<QLabel *>()) {
        named = named || (label->isVisible() && label->text() == "archive.bin");
        hinted = hinted || (label->isVisible() && label->text() == "No preview");
    }
    EXPECT_TRUE(named);
    EXPECT_TRUE(hinted);
}

TEST(Previewer, PlaysAudioOnlyWhereTheMediaFrameworkCanDecodeIt)
{
    // Three seconds of a 440 Hz tone as 8 kHz mono PCM.
    QByteArray samples;
    // 8000 samples a second for three seconds make 24000. Each is stored low byte first: the one
    // at i = 1 is 2709, or 0x0A95, and goes in as 95 0A. The peak of 8000 fits in 16 bits.
    for (int i = 0; i < 24000; ++i) {
        const auto value = qint16(8000 * std::sin(2 * M_PI * 440 * i / 8000.0));
        samples.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
    }
    // Gives the lowest byte first, as the number fields of a WAV file need: 16000 is 0x3E80, so
    // its four bytes are 80 3E 00 00.
    const auto little = [](quint32 v, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(char((v >> (8 * i)) & 0xff));
        return out;
    };
    const auto le32 = [&](quint32 v) { return little(v, 4); };
    const auto le16 = [&](quint32 v) { return little(v, 2); };
    // The first size counts all that follows it: 4 bytes for WAVE, 8 + 16 for the format chunk, 8
    // for the head of the data chunk, and the samples. 24000 samples of 2 bytes are 48000, so the
    // two sizes are 48036 and 48000. The 16000 is bytes a second, 8000 samples of 2 bytes each.
    const QByteArray wav = "RIFF" + le32(36 + samples.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1)
                           + le32(8000) + le32(16000) + le16(2) + le16(16) + "data" + le32(samples.size())
                           + samples;
    TempTree tree;
    const QString tone = tree.file("tone.wav", wav);
    // The kind is audio with or without decoders; they matter only to what the widget shows.
    ASSERT_EQ(PreviewContent::inspect(tone).kind, Kind::Audio);

    Previewer previewer;
    previewer.show();
    QSignalSpy loaded(&previewer, &Previewer::loaded);
    previewer.setTarget(tone);
    // Waits for the signal and not for a state, as either the player or the card is a right
    // result.
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() > 0; }));
    // A machine without decoders gets the card, which stays shown; one with them the player, which stops when
    // hidden and leaves nothing shown, so that the tone loads again when it comes back.
    const Previewer::Shows shows = previewer.shows();
    // The state is read before hide() and stop(), because it decides which path is expected after
    // them: none for the player, the tone for the card.
    ASSERT_TRUE(shows == Previewer::Shows::Media || shows == Previewer::Shows::Card);
    previewer.hide();
    previewer.stop();
    if (shows == Previewer::Shows::Media)
        EXPECT_EQ(previewer.shownPath(), std::nullopt);
    else
        EXPECT_EQ(previewer.shownPath(), tone);
}
