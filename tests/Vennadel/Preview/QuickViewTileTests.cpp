/*
 * Tests the quick view tile through what its previewer shows: title, note, text or archive
 * listing. Titles and notes are checked right after showTarget, while file contents come from
 * background workers and are awaited with a running event loop. The tests that start such work
 * close the tile and wait for the shared workers to go idle before their temporary files are
 * removed.
 */
#include "Base/BackgroundLane.h"
#include "Preview/PreviewContent.h"
#include "Preview/Previewer.h"
#include "Preview/QuickViewTile.h"
#include "Support/TempTree.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

using VennadelTest::TempTree;

TEST(QuickViewTile, ShowsTitlesNotesAndTheItemsFolder)
{
    TempTree tree;
    const QString file = tree.file("docs/readme.txt", "hello\n");
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(&window);
    auto *tile = new QuickViewTile(TileID::make(), &window);
    layout->addWidget(field);
    layout->addWidget(tile);
    window.resize(600, 500);
    window.show();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowExposed(&window);
    field->setFocus();
    // The focus has to be in the field beforehand, since the later checks compare against it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));

    EXPECT_EQ(tile->state(), TileState::quickView());
    // Before a target is given the tile stands in the home folder; a file then moves it to the
    // folder holding that file.
    EXPECT_EQ(tile->directory(), QDir::homePath());
    tile->showTarget(file);
    EXPECT_EQ(tile->previewer()->title(), QStringLiteral("readme.txt"));
    EXPECT_EQ(tile->directory(), tree.path("docs"));
    tile->focus();
    EXPECT_TRUE(field->hasFocus()) << "the quick view never takes the keyboard";
    // The title was set at once, but the text is read in the background and arrives in a later
    // turn of the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile->previewer()->shows() == Previewer::Shows::Text; }));

    // An item inside an archive: its name and a note instead of a preview; the folder stays.
    tile->showTarget(std::nullopt, QStringLiteral("inner.txt"), QStringLiteral("“inner.txt” is in an archive."));
    EXPECT_EQ(tile->previewer()->title(), QStringLiteral("inner.txt"));
    EXPECT_EQ(tile->previewer()->placeholder(), QStringLiteral("“inner.txt” is in an archive."));
    EXPECT_EQ(tile->previewer()->shows(), Previewer::Shows::Note);
    EXPECT_EQ(tile->directory(), tree.path("docs"));
    // Nothing under the cursor.
    tile->showTarget(std::nullopt);
    EXPECT_EQ(tile->previewer()->title(), QStringLiteral("Quick View"));
    EXPECT_EQ(tile->previewer()->placeholder(), QStringLiteral("Nothing under the cursor"));
    tile->close();
    EXPECT_TRUE(tile->isClosed());
    // No worker may still be reading when the tree is deleted at the end of the test.
    ASSERT_TRUE(Previewer::workers().waitForIdle(std::chrono::seconds(30)));
    EXPECT_TRUE(field->hasFocus());
}

TEST(QuickViewTile, LongTextArrivesWholeInPiecesWithVeryLongLinesCut)
{
    TempTree tree;
    QByteArray log;
    QString expected;
    for (int line = 0; line < 2500; ++line) { // under the 128 KiB a preview shows
        const QByteArray text = line == 10 ? QByteArray(5000, 'x')
                                           : "2024-05-01 12:00:00 INFO worker " + QByteArray::number(line) + " done";
        log += text + '\n';
        expected += (line == 10 ? QString(1000, u'x') + u'…' : QString::fromLatin1(text)) + u'\n';
    }
    // The newline ending the file does not show as an empty last line.
    expected.chop(1);
    const QString file = tree.file("big.log", log);
    const QString other = tree.file("small.txt", "small\n");
    QuickViewTile tile(TileID::make());
    tile.resize(600, 500);
    tile.show();
    auto *text = tile.previewer()->findChild<QPlainTextEdit *>();
    ASSERT_NE(text, nullptr);
    tile.showTarget(file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->toPlainText() == expected; }, 20000))
        << text->toPlainText().size() << " of " << expected.size();
    // The next item replaces the text whole, also while pieces of the one before are still to come.
    tile.showTarget(other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->toPlainText() == u"small"; }, 20000));
    tile.showTarget(file);
    // Waits just for the beginning of the log, so that the switch below can come while later
    // pieces are still due.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile.previewer()->shows() == Previewer::Shows::Text && text->toPlainText().startsWith(u"2024"); }, 20000));
    tile.showTarget(other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->toPlainText() == u"small"; }, 20000));
    // Gives a late piece of the log time to arrive; it would be appended to "small" and fail the
    // next check.
    QTest::qWait(100);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("small"));
    tile.close();
    ASSERT_TRUE(Previewer::workers().waitForIdle(std::chrono::seconds(30)));
}

TEST(QuickViewTile, ArchivesShowTheirListing)
{
    TempTree tree;
    const QString zip = tree.path("bundle.zip");
    archive *writer = archive_write_new();
    // libarchive needs the format chosen before the file is opened.
    archive_write_set_format_zip(writer);
    ASSERT_EQ(archive_write_open_filename(writer, QFile::encodeName(zip).constData()), ARCHIVE_OK);
    for (const char *name : { "docs/", "docs/readme.txt", "tool.bin" }) {
        archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, name);
        // A trailing slash marks a folder, which gets size 0 and no data.
        const bool folder = QByteArray(name).endsWith('/');
        archive_entry_set_filetype(entry, folder ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        // The size goes into the header, so it is set before the header is written and matches the
        // five bytes of "hello".
        archive_entry_set_size(entry, folder ? 0 : 5);
        archive_write_header(writer, entry);
        if (!folder)
            archive_write_data(writer, "hello", 5);
        archive_entry_free(entry);
    }
    // Closing writes the zip's central directory, without which the listing could not be read.
    archive_write_close(writer);
    archive_write_free(writer);

    PreviewContent::Limits limits;
    // With room for two of the three entries, entryCount still reports 3 while entries stops after
    // docs/readme.txt.
    limits.archiveEntries = 2;
    const PreviewContent content = PreviewContent::inspect(zip, limits);
    EXPECT_EQ(content.kind, PreviewContent::Kind::Archive);
    EXPECT_EQ(content.entryCount, 3);
    ASSERT_EQ(content.entries.size(), 2);
    EXPECT_EQ(content.entries[1].path, QStringLiteral("docs/readme.txt"));

    QuickViewTile tile(TileID::make());
    tile.resize(600, 500);
    tile.show();
    tile.showTarget(zip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile.previewer()->shows() == Previewer::Shows::Archive; }, 20000));
    const QStringList lines = tile.previewer()->findChild<QPlainTextEdit *>()->toPlainText().split(u'\n');
    // The tile works with its own limits, not the two entries set above, so the three paths
    // appear.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(u"  docs/"));
    EXPECT_TRUE(lines[1].endsWith(u"  docs/readme.txt"));
    EXPECT_TRUE(lines[2].endsWith(u"  tool.bin"));
    // Without a size in front, the trimmed line would be the bare path.
    EXPECT_NE(lines[2].trimmed(), QStringLiteral("tool.bin")) << "a file's size comes before its path";
    tile.close();
    ASSERT_TRUE(Previewer::workers().waitForIdle(std::chrono::seconds(30)));
}
