/*
 * Runs real copies from src/ to dest/ in a temporary tree and checks both the conflict dialog and
 * what ends up on disk. A test writes the two sides of a conflict, queues a copy job whose
 * questions go to a dialog parented to the window, waits for that dialog, answers it and waits for
 * the job to end. The shared fixture holds the tree, window, queue and a count of ended jobs, and
 * a job that meets a conflict stays open until its question is answered, cancelled or stopped. Two
 * tests work without the fixture: one deletes its own window, the other builds a dialog directly
 * from a hand-made conflict.
 */
#include "Base/NativePath.h"
#include "Transfers/ConflictDialog.h"
#include "TransfersTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace TransfersTest;

namespace {

// Returns void because ASSERT_EQ needs it. A failed assertion leaves this helper but does not end
// the calling test.
void setModified(const QString &path, qint64 seconds)
{
    // Access time and modification time both get the same whole second.
    const timespec times[2] = { { time_t(seconds), 0 }, { time_t(seconds), 0 } };
    // AT_SYMLINK_NOFOLLOW stamps a link itself instead of the file it points to.
    ASSERT_EQ(::utimensat(AT_FDCWD, NativePath::encode(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// A shown window, a queue, and copies into its dest/ folder that ask their conflicts through the dialog.
class ConflictDialogTest : public testing::Test
{
protected:
    ConflictDialogTest() { window.resize(700, 500); window.show(); }

    // Copies src/<names> into dest/ as one job; the job's outcome is kept in `ended`.
    std::shared_ptr<TransferJob> copy(const QStringList &names)
    {
        // The order of the names is the order of the job's sources. Tests put the conflicting file
        // first, so a later file shows whether the job went on after the answer.
        QStringList sources;
        for (const QString &name : names)
            sources << tree.path(QStringLiteral("src/") + name);
        auto job = std::make_shared<TransferJob>(TransferJob::Kind::Copy, sources, tree.path(QStringLiteral("dest")));
        // The callback runs for stopped and cancelled jobs too, so waitForEnd works for each
        // outcome tested here.
        queue.add(job, ConflictDialog::asking(&window),
                  [this](const std::shared_ptr<TransferJob> &, const Result<void> &) { ++ended; });
        return job;
    }
    // The question shown now (an answered dialog may linger until it is deleted).
    ConflictDialog *dialog()
    {
        for (ConflictDialog *shown : window.findChildren<ConflictDialog *>()) {
            if (!shown->isAnswered())
                return shown;
        }
        return nullptr;
    }
    ConflictDialog *waitForDialog()
    {
        // The result of the wait is dropped. After a timeout without a question the pointer
        // returned is null, so callers assert on it before using it.
        waitFor([&] { return dialog() && dialog()->isVisible(); });
        return dialog();
    }
    // `jobs` is the total since `ended` was last zero, not the number of new jobs: a second copy
    // in the same test waits for 2.
    bool waitForEnd(int jobs = 1)
    {
        return waitFor([&] { return ended == jobs && queue.isEmpty(); });
    }
    QStringList destNames() const
    {
        // Hidden entries are listed too, so a leftover hidden file from an unfinished copy would
        // make the comparison fail.
        QStringList names = QDir(tree.path(QStringLiteral("dest"))).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        // Sorting is by character code, and a space comes before a dot, so expected lists put "a
        // 2.txt" ahead of "a.txt".
        names.sort();
        return names;
    }

    // Members are destroyed in reverse order: the queue goes before the window its questions are
    // shown on, and the tree with the files goes last.
    VennadelTest::TempTree tree;
    QWidget window;
    TransferQueue queue;
    int ended = 0;
};

// Calls the answer methods directly instead of clicking buttons. Each case has one conflict,
// a.txt, followed by z.txt, which has none: z.txt arrives after every answer except stop, which
// ends the job before it.
TEST_F(ConflictDialogTest, EachAnswerDoesWhatItSaysOnDisk)
{
    using Answer = void (ConflictDialog::*)();
    // `names` is the whole content of dest/ afterwards and `existing` the final content of
    // dest/a.txt. `placedAs` is the new name the incoming file got, or null if the answer creates
    // none.
    const struct {
        const char *name;
        Answer answer;
        QStringList names;
        QByteArray existing;
        const char *placedAs;
    } cases[] = {
        { "replace", &ConflictDialog::replace, { "a.txt", "z.txt" }, "new", nullptr },
        { "skip", &ConflictDialog::skip, { "a.txt", "z.txt" }, "old!", nullptr },
        { "keep both", &ConflictDialog::keepBoth, { "a 2.txt", "a.txt", "z.txt" }, "old!", "a 2.txt" },
        { "rename", &ConflictDialog::rename, { "a.txt", "renamed.txt", "z.txt" }, "old!", "renamed.txt" },
        { "stop", &ConflictDialog::stop, { "a.txt" }, "old!", nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        tree.file(QStringLiteral("src/a.txt"), "new");
        tree.file(QStringLiteral("src/z.txt"), "zzz");
        // Clears what the previous case left. Otherwise "a 2.txt" from "keep both" would still be
        // there when "rename" compares the listing.
        QDir(tree.path(QStringLiteral("dest"))).removeRecursively();
        tree.file(QStringLiteral("dest/a.txt"), "old!");
        // Each case counts from zero, so waitForEnd can keep its default of one job.
        ended = 0;
        copy({ QStringLiteral("a.txt"), QStringLiteral("z.txt") });
        ConflictDialog *asked = waitForDialog();
        ASSERT_TRUE(asked);
        EXPECT_EQ(tree.read(QStringLiteral("dest/a.txt")), "old!") << "nothing is placed before the answer";
        // Set for every case, though just "rename" uses it: "keep both" still places "a 2.txt".
        // The surrounding spaces must be trimmed, giving "renamed.txt".
        asked->nameField()->setText(QStringLiteral("  renamed.txt "));
        (asked->*c.answer)();
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(destNames(), c.names);
        EXPECT_EQ(tree.read(QStringLiteral("dest/a.txt")), c.existing);
        if (c.placedAs) {
            EXPECT_EQ(tree.read(QStringLiteral("dest/") + QString::fromUtf8(c.placedAs)), "new");
        }
        // z.txt has no counterpart in dest/, so no second question may be open.
        EXPECT_FALSE(dialog());
    }
}

// The first job has two conflicts but gets one click. If b.txt were asked as well, nobody would
// answer and waitForEnd would time out.
TEST_F(ConflictDialogTest, ApplyToAllAnswersTheRestOfThatJobOnly)
{
    for (const char *name : { "a.txt", "b.txt", "c.txt" }) {
        tree.file(QStringLiteral("src/") + name, "new");
        tree.file(QStringLiteral("dest/") + name, "old!");
    }
    // Exists in src/ alone, so it shows that skipping all conflicts still copies files that have
    // none.
    tree.file(QStringLiteral("src/d.txt"), "d");
    copy({ QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("d.txt") });
    ConflictDialog *asked = waitForDialog();
    ASSERT_TRUE(asked);
    asked->applyToAllBox()->setChecked(true);
    QTest::mouseClick(asked->skipButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(tree.read(QStringLiteral("dest/a.txt")), "old!");
    EXPECT_EQ(tree.read(QStringLiteral("dest/b.txt")), "old!");
    EXPECT_EQ(tree.read(QStringLiteral("dest/d.txt")), "d");

    // The next job asks again.
    copy({ QStringLiteral("c.txt") });
    asked = waitForDialog();
    ASSERT_TRUE(asked) << "an answer for all belongs to its own job";
    QTest::mouseClick(asked->replaceButton(), Qt::LeftButton);
    // Two, because `ended` still counts the first job.
    ASSERT_TRUE(waitForEnd(2));
    EXPECT_EQ(tree.read(QStringLiteral("dest/c.txt")), "new");
}

// A typed name fits one file, so the ticked box must not carry "first.txt" over to b.txt. The
// second conflict has to be asked separately.
TEST_F(ConflictDialogTest, ApplyToAllNeverCoversARename)
{
    for (const char *name : { "a.txt", "b.txt" }) {
        tree.file(QStringLiteral("src/") + name, "new");
        tree.file(QStringLiteral("dest/") + name, "old!");
    }
    copy({ QStringLiteral("a.txt"), QStringLiteral("b.txt") });
    // A QPointer turns null when the dialog is deleted, which lets the wait below tell the first
    // question from the second.
    QPointer<ConflictDialog> asked = waitForDialog();
    ASSERT_TRUE(asked);
    asked->applyToAllBox()->setChecked(true);
    asked->nameField()->setText(QStringLiteral("first.txt"));
    QTest::mouseClick(asked->renameButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !asked && dialog() && dialog()->isVisible(); }))
        << "the second conflict is asked";
    // The proposal is built afresh from b.txt and does not reuse the name typed for a.txt.
    EXPECT_EQ(dialog()->nameField()->text(), QStringLiteral("b 2.txt"));
    QTest::mouseClick(dialog()->keepBothButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(destNames(), (QStringList{ "a.txt", "b 2.txt", "b.txt", "first.txt" }));
}

// Covers the keys a user may press without reading the question. Neither may overwrite the
// existing file.
TEST_F(ConflictDialogTest, EscapeAndReturnNeverReplace)
{
    tree.file(QStringLiteral("src/a.txt"), "new");
    tree.file(QStringLiteral("dest/a.txt"), "old!");

    // Escape stops.
    copy({ QStringLiteral("a.txt") });
    ConflictDialog *asked = waitForDialog();
    ASSERT_TRUE(asked);
    EXPECT_FALSE(asked->replaceButton()->isDefault());
    EXPECT_TRUE(asked->keepBothButton()->isDefault());
    QTest::keyClick(asked, Qt::Key_Escape);
    ASSERT_TRUE(waitForEnd(1));
    EXPECT_EQ(destNames(), QStringList{ "a.txt" });
    EXPECT_EQ(tree.read(QStringLiteral("dest/a.txt")), "old!");

    // Return with the focus on Replace keeps both.
    copy({ QStringLiteral("a.txt") });
    asked = waitForDialog();
    ASSERT_TRUE(asked);
    // In a QDialog, a focused auto-default button normally takes over Return. Replace must not, so
    // the key still reaches Keep Both.
    asked->replaceButton()->setFocus();
    QTest::keyClick(asked->replaceButton(), Qt::Key_Return);
    ASSERT_TRUE(waitForEnd(2));
    EXPECT_EQ(destNames(), (QStringList{ "a 2.txt", "a.txt" }));
    EXPECT_EQ(tree.read(QStringLiteral("dest/a.txt")), "old!");
}

// Tries Return in the name field with names that are empty, blank, contain a separator or stand
// for a directory itself. After each one the same dialog must still be unanswered and visible,
// ready for the next.
TEST_F(ConflictDialogTest, InvalidNamesBeepAndKeepTheDialogOpen)
{
    tree.file(QStringLiteral("src/a.txt"), "new");
    tree.file(QStringLiteral("dest/a.txt"), "old!");
    copy({ QStringLiteral("a.txt") });
    ConflictDialog *asked = waitForDialog();
    ASSERT_TRUE(asked);
    for (const char *name : { "", "   ", "x/y", ".", ".." }) {
        asked->nameField()->setText(QString::fromUtf8(name));
        QTest::keyClick(asked->nameField(), Qt::Key_Return);
        EXPECT_FALSE(asked->isAnswered()) << name;
        EXPECT_TRUE(asked->isVisible());
    }
    // The question is still open, so the job needs a real answer before it can end.
    asked->stop();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(destNames(), QStringList{ "a.txt" });
}

// "report.pdf" and "report 2.pdf" are both taken in dest/, so the proposed name is "report 3.pdf".
// Just its stem is selected, so typing replaces "report 3" and keeps the suffix.
TEST_F(ConflictDialogTest, ShowsBothItemsWithTheFreeNameProposed)
{
    tree.file(QStringLiteral("src/report.pdf"), "new");
    const QString existing = tree.file(QStringLiteral("dest/report.pdf"), "older and bigger");
    tree.file(QStringLiteral("dest/report 2.pdf"), "x");
    // Times are set after both files are written, since writing would reset them. The existing
    // file ends up 100 seconds newer, whatever its content says.
    setModified(existing, 1'700'000'100);
    setModified(tree.path(QStringLiteral("src/report.pdf")), 1'700'000'000);
    copy({ QStringLiteral("report.pdf") });
    ConflictDialog *asked = waitForDialog();
    ASSERT_TRUE(asked);

    EXPECT_EQ(asked->nameField()->text(), QStringLiteral("report 3.pdf"));
    EXPECT_EQ(asked->nameField()->selectedText(), QStringLiteral("report 3"));
    EXPECT_EQ(QApplication::focusWidget(), asked->nameField());
    EXPECT_EQ(asked->findChild<QLabel *>(QStringLiteral("conflictTitle"))->text(),
              QString::fromUtf8("“report.pdf” already exists in “dest”."));

    const QList<QLabel *> names = asked->findChildren<QLabel *>(QStringLiteral("conflictItemName"));
    const QList<QLabel *> sizes = asked->findChildren<QLabel *>(QStringLiteral("conflictItemSize"));
    const QList<QLabel *> dates = asked->findChildren<QLabel *>(QStringLiteral("conflictItemDate"));
    const QList<QLabel *> kinds = asked->findChildren<QLabel *>(QStringLiteral("conflictItemKind"));
    const QList<QLabel *> hints = asked->findChildren<QLabel *>(QStringLiteral("conflictItemHints"));
    // Index 0 is the existing item and index 1 the incoming one, in each of these lists.
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0]->text(), QStringLiteral("report.pdf"));
    EXPECT_EQ(names[0]->toolTip(), existing);
    // "older and bigger" is 16 bytes long and "new" is 3.
    EXPECT_EQ(sizes[0]->text(), TransferQueue::formatBytes(16));
    EXPECT_EQ(sizes[1]->text(), TransferQueue::formatBytes(3));
    EXPECT_FALSE(dates[0]->text().isEmpty());
    // The sides are more than a minute apart, so the texts differ even if they show no seconds.
    EXPECT_NE(dates[0]->text(), dates[1]->text());
    EXPECT_EQ(kinds[0]->text(), QStringLiteral("PDF document"));
    ASSERT_EQ(hints.size(), 1) << "only the existing side is newer and bigger";
    EXPECT_EQ(hints[0]->text(), QStringLiteral("Newer · Bigger"));
    asked->skip();
    ASSERT_TRUE(waitForEnd());
}

// The job is cancelled from the queue while its question is open, with no answer given. b.txt has
// no conflict, so its absence from dest/ shows that the job did not carry on.
TEST_F(ConflictDialogTest, CancellingTheJobClosesTheQuestionAndLeavesTheTarget)
{
    tree.file(QStringLiteral("src/a.txt"), "new");
    tree.file(QStringLiteral("src/b.txt"), "b");
    tree.file(QStringLiteral("dest/a.txt"), "old!");
    const auto job = copy({ QStringLiteral("a.txt"), QStringLiteral("b.txt") });
    QPointer<ConflictDialog> asked = waitForDialog();
    ASSERT_TRUE(asked);
    queue.cancel(job);
    // Waits for the dialog to be deleted, not merely hidden.
    ASSERT_TRUE(waitFor([&] { return !asked; })) << "the dialog closes";
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(destNames(), QStringList{ "a.txt" });
    EXPECT_EQ(tree.read(QStringLiteral("dest/a.txt")), "old!");
}

// Closing only hides the fixture's window, which stays alive as a member. That allows the second
// half to queue another copy against the closed window.
TEST_F(ConflictDialogTest, ClosingTheWindowEndsTheQuestionWithStop)
{
    tree.file(QStringLiteral("src/a.txt"), "new");
    tree.file(QStringLiteral("src/b.txt"), "b");
    tree.file(QStringLiteral("dest/a.txt"), "old!");
    copy({ QStringLiteral("a.txt"), QStringLiteral("b.txt") });
    QPointer<ConflictDialog> asked = waitForDialog();
    ASSERT_TRUE(asked);
    window.close();
    ASSERT_TRUE(waitFor([&] { return !asked; }));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(destNames(), QStringList{ "a.txt" });
    EXPECT_EQ(tree.read(QStringLiteral("dest/a.txt")), "old!");

    // A question asked while the window is closed stops at once, without a dialog.
    copy({ QStringLiteral("a.txt") });
    ASSERT_TRUE(waitForEnd(2));
    EXPECT_FALSE(dialog());
    EXPECT_EQ(tree.read(QStringLiteral("dest/a.txt")), "old!");
}

} // namespace

namespace {

// Uses its own heap window, because the fixture's window is a member and cannot be deleted in
// mid-test.
TEST(ConflictDialogWindow, AWindowThatIsDeletedEndsItsQuestionWithStop)
{
    VennadelTest::TempTree tree;
    TransferQueue queue;
    auto *window = new QWidget;
    window->show();
    const auto job = conflictingCopy(tree, QStringLiteral("a.txt"));
    bool ended = false;
    queue.add(job, ConflictDialog::asking(window),
              [&](const std::shared_ptr<TransferJob> &, const Result<void> &) { ended = true; });
    ASSERT_TRUE(waitFor([&] { return window->findChild<ConflictDialog *>() != nullptr; }));
    // Deleting the parent also deletes the dialog. The job must still receive an answer, or it
    // would wait for one forever.
    delete window;
    ASSERT_TRUE(waitFor([&] { return ended; }));
    // A stop answer leaves the job in the same state as a cancelled one.
    EXPECT_EQ(job->snapshot().state, TransferJob::State::Cancelled);
    EXPECT_EQ(tree.read(QStringLiteral("dest/a.txt")), "old!");
}

} // namespace

namespace {

// The two sides get different colours, so swapped thumbnails would fail as well as missing ones.
TEST_F(ConflictDialogTest, PicturesShowTheirThumbnails)
{
    QImage red(300, 200, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(300, 200, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // tree.file supplies the path, and save then overwrites the placeholder with the PNG.
    ASSERT_TRUE(red.save(tree.file(QStringLiteral("dest/pic.png")), "PNG"));
    ASSERT_TRUE(blue.save(tree.file(QStringLiteral("src/pic.png")), "PNG"));
    copy({ QStringLiteral("pic.png") });
    ConflictDialog *asked = waitForDialog();
    ASSERT_TRUE(asked);
    const QList<QLabel *> images = asked->findChildren<QLabel *>(QStringLiteral("conflictItemImage"));
    ASSERT_EQ(images.size(), 2);
    // Without a pixmap this gives an invalid colour that matches neither side, so the wait goes on
    // until both thumbnails are there. The centre pixel has the fill colour at any scale.
    auto centre = [](QLabel *label) {
        const QImage shown = label->pixmap().toImage();
        return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
    };
    EXPECT_TRUE(waitFor([&] { return centre(images[0]) == QColor(Qt::red) && centre(images[1]) == QColor(Qt::blue); }));
    asked->skip();
    ASSERT_TRUE(waitForEnd());
}

} // namespace

namespace {

// Needs no queue or files, because the dialog takes everything it shows from the Conflict.
TEST(ConflictDialogSides, AnArchiveEntryHasNoTooltipAndAFolderShowsFolderAndItsWholeNameSelected)
{
    Conflict conflict;
    conflict.existing.url = QStringLiteral("/data/photos.2024");
    conflict.existing.name = QStringLiteral("photos.2024");
    conflict.existing.isDirectory = true;
    conflict.incoming.name = QStringLiteral("photos.2024"); // from inside an archive: no path
    conflict.incoming.isDirectory = true;
    ConflictDialog dialog(conflict, QStringLiteral("photos.2024 2"));
    dialog.show();
    const QList<QLabel *> names = dialog.findChildren<QLabel *>(QStringLiteral("conflictItemName"));
    const QList<QLabel *> sizes = dialog.findChildren<QLabel *>(QStringLiteral("conflictItemSize"));
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0]->toolTip(), QStringLiteral("/data/photos.2024"));
    EXPECT_TRUE(names[1]->toolTip().isEmpty());
    EXPECT_EQ(sizes[0]->text(), QStringLiteral("Folder"));
    EXPECT_EQ(sizes[1]->text(), QStringLiteral("Folder"));
    // A folder's dot does not start a suffix, so the selection covers the whole name and not just
    // "photos".
    EXPECT_EQ(dialog.nameField()->selectedText(), QStringLiteral("photos.2024 2"));

    // One answer only: a second press does nothing.
    int answers = 0;
    QObject::connect(&dialog, &ConflictDialog::answered, [&](const ConflictResolution &, bool) { ++answers; });
    dialog.skip();
    dialog.replace();
    EXPECT_EQ(answers, 1);
}

} // namespace
