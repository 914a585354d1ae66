// The commander's file work through the real window on real folders, driven by keys: every answer of the
// conflict question, permanent deletion, undo of every kind of change, the indicator and its popover against
// the job's own figures, and a cursor that keeps moving while a large copy runs.
#include "Vennadel/Workspace/WindowFixture.h"

#include "Operations/TransferQueue.h"
#include "Panel/FileListModel.h"
#include "Panel/FileTableView.h"
#include "Panel/PanelCommander.h"
#include "Support/Toast.h"
#include "Transfers/ConflictDialog.h"
#include "Transfers/TransferRow.h"
#include "Transfers/TransfersIndicator.h"
#include "Transfers/TransfersPresenter.h"
#include "Transfers/TransfersViewController.h"
#include "Transfers/TransferTexts.h"
#include "Viewer/ViewerTile.h"
#include "Workspace/UndoStack.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace WindowTest;
using VennadelTest::TempTree;

namespace {

// Hidden entries are included, so a leftover dot file in a folder would fail the exact comparisons
// below. Sorting makes the lists independent of the order on disk.
QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

// A window of two panels side by side, on left/ and right/ of the tree, the left one at the keyboard.
struct TwoPanels
{
    // The tree has to be filled before this runs, since the panels read their folders at once. The
    // constructor returns with both listings loaded and the focus on the left panel, the state
    // that key() builds on.
    explicit TwoPanels(const TempTree &tree, const VennadelConfig &config = {})
    {
        Session session;
        const TileID a = TileID::make(), b = TileID::make();
        session.layout.root = LayoutNode::split(Axis::Horizontal, 0.5, LayoutNode::tile(a), LayoutNode::tile(b));
        session.layout.focused = a;
        session.tiles = { { a, TileState::filePanel(tree.path("left")) },
                          { b, TileState::filePanel(tree.path("right")) } };
        window = openWindow(config, session);
        left = qobject_cast<FilePanelTile *>(window->tile(a));
        right = qobject_cast<FilePanelTile *>(window->tile(b));
        // The fatal ASSERT macros can't be used in a constructor, so these two checks only record
        // a failure.
        EXPECT_TRUE(left && right);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !left->isLoading() && !right->isLoading(); }, 30000));
        left->focus();
    }

    // Puts the cursor on `name` in the left panel.
    void cursor(const QString &name)
    {
        // A change on disk may reach the model later, so the name is awaited, not looked up once.
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return left->model()->rowOfName(name) >= 0; }, 30000)) << qPrintable(name);
        left->setCursorRow(left->model()->rowOfName(name));
    }
    // Marks the named items of the left panel by the mark key.
    void mark(const QStringList &names)
    {
        // The cursor is set by name before every mark, so the result doesn't depend on where the
        // mark key leaves the cursor.
        for (const QString &name : names) {
            cursor(name);
            QTest::keyClick(left->tableView(), Qt::Key_Insert);
        }
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to whatever has the focus, so the same helper drives the listing and an inline
        // name field. The table is the fallback when the application has no focus widget.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : left->tableView(), key, modifiers);
    }
    bool queueEnds() const
    {
        return QTest::qWaitFor([&] { return window->transfers()->isEmpty(); }, 60000);
    }
    // The open conflict question of the window, if any.
    ConflictDialog *question() const
    {
        // An answered dialog can still be a child of the window for a while. Passing over it keeps
        // the next poll from taking the question just answered for a new one.
        for (ConflictDialog *dialog : window->window()->findChildren<ConflictDialog *>()) {
            if (!dialog->isAnswered() && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }
    bool undoEnds() const
    {
        return QTest::qWaitFor([&] { return !window->undoStack().isBusy(); }, 30000);
    }
    QMessageBox *box(const char *name) const
    {
        // The box is looked up again on each poll because it may not exist yet. The check at the
        // return covers a timeout with a box that exists but never became visible; callers then
        // get null.
        QMessageBox *found = nullptr;
        (void)QTest::qWaitFor([&] {
            found = window->window()->findChild<QMessageBox *>(QLatin1String(name));
            return found && found->isVisible();
        }, 10000);
        return found && found->isVisible() ? found : nullptr;
    }

    // Owns the window; left and right are plain pointers to its tiles and say nothing about
    // whether a tile is still open.
    std::unique_ptr<WorkspaceWindowController> window;
    FilePanelTile *left = nullptr;
    FilePanelTile *right = nullptr;
};

// The texts of the toast on screen.
QString toastText()
{
    // Stays empty without a toast, so a caller can poll the result for a word.
    QStringList texts;
    if (QWidget *toast = Toast::current()) {
        for (QLabel *label : toast->findChildren<QLabel *>())
            texts.append(label->text());
    }
    return texts.join(u'\n');
}

// Writes in blocks of 64 KiB and cuts the last one to what is left: 3 MiB takes 48 full writes.
// The function returns void because the ASSERT macros need it to.
void writeFile(const QString &path, qint64 bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    QByteArray block(1 << 16, 'v');
    for (qint64 done = 0; done < bytes; done += block.size())
        ASSERT_EQ(::write(fd, block.constData(), size_t(std::min<qint64>(block.size(), bytes - done))),
                  std::min<qint64>(block.size(), bytes - done));
    ::close(fd);
}

} // namespace

// Two marked items whose names are taken in the other panel; each case answers every question it is asked the
// same way, and its undo leaves the other panel's folder as it was.
TEST(CommanderKeys, EveryConflictAnswerDoesWhatItSaysAndApplyToAllCoversTheRestOfTheJob)
{
    enum class Answer { KeepBoth, Replace, Skip, Stop, Rename };
    struct Case
    {
        const char *name;
        Answer answer;
        bool applyToAll;
        // How many dialogs the job is expected to open. With two conflicts it is 2 when each is
        // asked about, and 1 when the first answer covers the rest or stops the job.
        int questions;
        QMap<QString, QByteArray> right; // what right/ holds afterwards
    };
    // The starting content of right/. It is the expected result of skip and stop, and also the
    // state every undo has to return to.
    const QMap<QString, QByteArray> untouched{ { "a", "theirs a" }, { "b", "theirs b" } };
    const QList<Case> cases{
        { "keep both", Answer::KeepBoth, false, 2,
          { { "a", "theirs a" }, { "a 2", "mine a" }, { "b", "theirs b" }, { "b 2", "mine b" } } },
        { "keep both, all", Answer::KeepBoth, true, 1,
          { { "a", "theirs a" }, { "a 2", "mine a" }, { "b", "theirs b" }, { "b 2", "mine b" } } },
        { "replace", Answer::Replace, false, 2, { { "a", "mine a" }, { "b", "mine b" } } },
        { "replace, all", Answer::Replace, true, 1, { { "a", "mine a" }, { "b", "mine b" } } },
        { "skip", Answer::Skip, false, 2, untouched },
        { "skip, all", Answer::Skip, true, 1, untouched },
        { "stop", Answer::Stop, false, 1, untouched },
        { "rename", Answer::Rename, false, 2,
          { { "a", "theirs a" }, { "b", "theirs b" }, { "new1", "mine a" }, { "new2", "mine b" } } },
        // A rename is never applied to the rest: each item gets its own name.
        { "rename, all", Answer::Rename, true, 2,
          { { "a", "theirs a" }, { "b", "theirs b" }, { "new1", "mine a" }, { "new2", "mine b" } } },
    };
    // Each case gets its own tree and window, so neither files nor undo steps carry over from the
    // case before.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        tree.file("left/a", "mine a");
        tree.file("left/b", "mine b");
        tree.file("right/a", "theirs a");
        tree.file("right/b", "theirs b");
        TwoPanels panels(tree);
        panels.mark({ "a", "b" });
        panels.key(Qt::Key_F5);

        int asked = 0;
        // Each turn waits for either the next question or the end of the queue. A timeout with
        // neither leaves the loop too, and the wait for the queue below then decides the test.
        while (!panels.window->transfers()->isEmpty()) {
            ConflictDialog *dialog = nullptr;
            (void)QTest::qWaitFor([&] {
                dialog = panels.question();
                return dialog || panels.window->transfers()->isEmpty();
            }, 30000);
            if (!dialog)
                break;
            // The questions come in the order a, b. At the second one a may already be replaced,
            // so the check that follows looks at b, which is undecided at both.
            ++asked;
            // Nothing is written while the question is open.
            EXPECT_EQ(tree.read("right/b"), "theirs b");
            // Set on every question, also to false, so the case doesn't depend on the state the
            // box opens with.
            dialog->applyToAllBox()->setChecked(c.applyToAll);
            switch (c.answer) {
            case Answer::KeepBoth: dialog->keepBothButton()->click(); break;
            case Answer::Replace: dialog->replaceButton()->click(); break;
            case Answer::Skip: dialog->skipButton()->click(); break;
            case Answer::Stop: QTest::keyClick(dialog, Qt::Key_Escape); break;
            case Answer::Rename:
                dialog->nameField()->selectAll();
                // The number of the question makes the name: new1 for a, new2 for b. Selecting
                // first makes the typed text replace the proposed name instead of adding to it.
                QTest::keyClicks(dialog->nameField(), QStringLiteral("new%1").arg(asked));
                dialog->renameButton()->click();
                break;
            }
            // Two questions are the most any case expects; the bound ends the loop if the job
            // keeps asking about the same item.
            ASSERT_LE(asked, 3);
        }
        ASSERT_TRUE(panels.queueEnds());
        EXPECT_EQ(asked, c.questions);
        // Names and contents are compared together, so a copy under the right name with the wrong
        // bytes fails as well.
        QMap<QString, QByteArray> found;
        for (const QString &name : entries(tree.path("right")))
            found.insert(name, tree.read("right/" + name));
        EXPECT_EQ(found, c.right);
        // F5 copies, so the sources have to stay whatever the answer was.
        EXPECT_EQ(entries(tree.path("left")), QStringList({ "a", "b" }));

        // Undo takes the copies away and brings back what a replace put in the trash.
        if (c.right != untouched) {
            // The two skip cases and stop change nothing in right/ and don't come here; the other
            // six must have left a step to undo.
            ASSERT_FALSE(panels.window->undoStack().isEmpty());
            panels.window->undo();
            ASSERT_TRUE(panels.undoEnds());
            // Without this, names that the undo removed would remain in the map from the first
            // reading.
            found.clear();
            for (const QString &name : entries(tree.path("right")))
                found.insert(name, tree.read("right/" + name));
            EXPECT_EQ(found, untouched);
        }
    }
}

// F8 bound to permanent deletion: nothing goes before "Delete" is chosen, and the deletion is no undo step.
TEST(CommanderKeys, F8DeletesPermanentlyOnlyAfterTheQuestionAndLeavesNoUndoStep)
{
    TempTree tree;
    tree.file("left/one", "1");
    tree.file("left/two", "2");
    tree.folder("right");
    VennadelConfig config;
    // The override has to be in the configuration before the window is opened with it.
    config.bindingOverrides.insert(QStringLiteral("deletePermanently"), { QStringLiteral("f8") });
    TwoPanels panels(tree, config);
    panels.cursor("one");

    panels.key(Qt::Key_F8);
    QMessageBox *box = panels.box("deletionQuestion");
    ASSERT_TRUE(box);
    QTest::keyClick(box, Qt::Key_Return); // Cancel is the default
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box->isVisible(); }, 10000));
    EXPECT_TRUE(tree.exists("left/one"));

    // The first round ended with a refusal and a dialog closing, so the cursor is placed anew
    // instead of relying on where it was left.
    panels.cursor("one");
    panels.key(Qt::Key_F8);
    box = panels.box("deletionQuestion");
    ASSERT_TRUE(box);
    // The button is found by its role, so the test doesn't depend on its label or its place in the
    // box.
    QAbstractButton *remove = nullptr;
    for (QAbstractButton *button : box->buttons()) {
        if (box->buttonRole(button) == QMessageBox::DestructiveRole)
            remove = button;
    }
    ASSERT_TRUE(remove);
    remove->click();
    // The file can be gone before the job has left the queue, so both are awaited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tree.exists("left/one") && panels.window->transfers()->isEmpty(); },
                                30000));
    // The panel learns of the deletion separately from the disk, hence a wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName("one") < 0; }, 30000));
    EXPECT_EQ(entries(tree.path("left")), QStringList({ "two" }));
    EXPECT_TRUE(panels.window->undoStack().isEmpty());
}

// Each kind of change made by keys is undone, alternately by the undo key and by the menu's command; an undo
// that finds its item replaced by another one leaves it and says why.
TEST(CommanderKeys, EveryKindOfChangeIsUndoneByKeyAndFromTheMenu)
{
    struct Case
    {
        const char *name;
        // Only presses the keys and, where a name is edited, waits for the field. Waiting for the
        // outcome is left to the loop, which compares both folders with the lists below.
        std::function<void(TwoPanels &)> act;
        QStringList left, right;        // after the change
        QStringList leftBack, rightBack; // after its undo
    };
    const QStringList both{ "one", "two" };
    const QList<Case> cases{
        { "copy", [](TwoPanels &p) { p.cursor("one"); p.key(Qt::Key_F5); }, both, { "one" }, both, {} },
        { "move", [](TwoPanels &p) { p.cursor("one"); p.key(Qt::Key_F6); }, { "two" }, { "one" }, both, {} },
        { "rename",
          [](TwoPanels &p) {
              p.cursor("one");
              p.key(Qt::Key_F2);
              ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }));
              // The expected name is "uno" and not "oneuno", so this also relies on the editor
              // opening with the old name selected.
              QTest::keyClicks(QApplication::focusWidget(), "uno");
              p.key(Qt::Key_Return);
          },
          { "two", "uno" }, {}, both, {} },
        { "trash", [](TwoPanels &p) { p.cursor("one"); p.key(Qt::Key_Backspace, Qt::ControlModifier); },
          { "two" }, {}, both, {} },
        { "new folder",
          [](TwoPanels &p) {
              // The proposed name is accepted as it stands, which is why "untitled folder" is
              // expected.
              p.key(Qt::Key_F7);
              ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); },
                                          30000));
              p.key(Qt::Key_Return);
          },
          { "one", "two", "untitled folder" }, {}, both, {} },
        { "new folder with items",
          [](TwoPanels &p) {
              // Both files move into the new folder, so it is the only entry left in left/. One
              // undo has to bring both out and remove the folder.
              p.mark({ "one", "two" });
              p.key(Qt::Key_N, Qt::ControlModifier | Qt::MetaModifier);
              ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); },
                                          30000));
              p.key(Qt::Key_Return);
          },
          { "New Folder With Items" }, {}, both, {} },
    };
    // Flips after each case: copy, rename and new folder are undone by the key; move, trash and
    // new folder with items by the command.
    bool byKey = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        tree.file("left/one", "1");
        tree.file("left/two", "2");
        tree.folder("right");
        TwoPanels panels(tree);
        c.act(panels);
        // The folders can look finished before the job has left the queue or its step is on the
        // stack. Undoing at that moment would find nothing to undo, so all the conditions are
        // awaited together.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return entries(tree.path("left")) == c.left && entries(tree.path("right")) == c.right
                   && panels.window->transfers()->isEmpty() && !panels.window->undoStack().isEmpty();
        }, 30000)) << qPrintable(entries(tree.path("left")).join(u',')) << " | "
                   << qPrintable(entries(tree.path("right")).join(u','));
        // New folders and renames go through an inline editor; the undo starts only once it has
        // closed and the listing is loaded.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panels.left->isLoading() && !PanelCommander::of(panels.left)->isRenaming(); }, 30000));
        // One action makes one step, even when it touched two files.
        EXPECT_EQ(panels.window->undoStack().operations().size(), 1);

        panels.left->focus();
        if (byKey)
            QTest::keyClick(panels.left->tableView(), Qt::Key_Z, Qt::ControlModifier);
        else
            EXPECT_TRUE(panels.window->performCommand(Command::Undo));
        byKey = !byKey;
        // Checked before the wait on purpose: the step leaves the stack when the undo starts, not
        // when it ends.
        EXPECT_TRUE(panels.window->undoStack().isEmpty());
        ASSERT_TRUE(panels.undoEnds());
        EXPECT_EQ(entries(tree.path("left")), c.leftBack);
        EXPECT_EQ(entries(tree.path("right")), c.rightBack);
        EXPECT_EQ(tree.read("left/one"), "1");
        // The panels show the undone state.
        EXPECT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName("one") >= 0; }, 30000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Toast::current() != nullptr; }, 10000));
    }

    // A copy whose result was replaced by another file: the undo leaves that file and names the reason.
    TempTree tree;
    tree.file("left/one", "1");
    tree.folder("right");
    TwoPanels panels(tree);
    panels.cursor("one");
    panels.key(Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.window->transfers()->isEmpty() && tree.exists("right/one")
                                             && !panels.window->undoStack().isEmpty(); }, 30000));
    // Unlinking and creating again puts a different file under the same name; writing into the
    // copy would only have changed its content.
    ASSERT_EQ(::unlink(QFile::encodeName(tree.path("right/one")).constData()), 0);
    tree.file("right/one", "someone else's");
    panels.window->performCommand(Command::Undo);
    ASSERT_TRUE(panels.undoEnds());
    EXPECT_EQ(tree.read("right/one"), "someone else's");
    // The toast may come after the undo is no longer busy, so the item's name is awaited first and
    // the reason is then read from the same toast.
    ASSERT_TRUE(QTest::qWaitFor([] { return toastText().contains(QLatin1String("one")); }, 10000)) << qPrintable(toastText());
    EXPECT_TRUE(toastText().contains(QLatin1String("another item"))) << qPrintable(toastText());
}

// While the job waits for an answer its figures stand still: the indicator and the popover's row show exactly
// them; pause and resume by the row's button reach the job, and the copy ends whole.
TEST(CommanderKeys, TheIndicatorAndThePopoverShowTheJobsOwnFigures)
{
    TempTree tree;
    tree.folder("left");
    // The sizes fix the figures below. The 3 MiB of a have no conflict and are copied, then the
    // job stops at b, so 3 of 4 MiB are done: 75%, or 750 on the indicator's bar.
    writeFile(tree.path("left/a"), 3 << 20);
    writeFile(tree.path("left/b"), 1 << 20);
    tree.file("right/b", "theirs");
    TwoPanels panels(tree);
    auto *indicator = panels.window->window()->findChild<TransfersIndicator *>(QStringLiteral("transfersIndicator"));
    ASSERT_TRUE(indicator);
    panels.mark({ "a", "b" });
    panels.key(Qt::Key_F5);
    ConflictDialog *dialog = nullptr;
    // The assignment inside the condition is intended: it keeps the dialog that the successful
    // poll found.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = panels.question()); }, 30000));
    const QList<std::shared_ptr<TransferJob>> jobs = panels.window->transfers()->jobs();
    ASSERT_EQ(jobs.size(), 1);
    const std::shared_ptr<TransferJob> job = jobs.first();
    // One snapshot serves all the comparisons. That works only because the open question holds the
    // job still; with a running copy the figures would move on between the readings.
    const TransferJob::Snapshot waiting = job->snapshot();
    EXPECT_EQ(waiting.bytesDone, 3 << 20);
    EXPECT_EQ(waiting.bytesTotal, 4 << 20);
    const QString title = TransferQueue::title(*job);
    ASSERT_TRUE(QTest::qWaitFor([&] { return indicator->summary() == TransferTexts::summary(title, waiting, 0); },
                                5000)) << qPrintable(indicator->summary());
    EXPECT_TRUE(indicator->summary().endsWith(QLatin1String("75%"))) << qPrintable(indicator->summary());
    EXPECT_EQ(indicator->progress()->value(), 750);

    indicator->button()->click();
    TransfersViewController *popover = panels.window->findChild<TransfersPresenter *>()->popover();
    ASSERT_TRUE(popover);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popover->isVisible() && popover->rows().size() == 1; }, 5000));
    TransferRow *row = popover->rows().first();
    // One row fits without scrolling.
    QScrollArea *scroll = popover->findChild<QScrollArea *>();
    ASSERT_TRUE(scroll);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(row->titleText(), title);
    // Only the beginning is compared, so the row may add more text after the job's status.
    EXPECT_TRUE(row->statusText().startsWith(TransferQueue::statusText(waiting, job->kind())))
        << qPrintable(row->statusText());
    // The cast cuts off the fraction, so the expected value is rounded down like an int conversion
    // does.
    EXPECT_EQ(row->progress()->value(), int(waiting.fraction() * row->progress()->maximum()));

    // The same button pauses and resumes. The request shows in the job's snapshot at once, while
    // the indicator's text follows later and is awaited.
    row->pauseButton()->click();
    EXPECT_TRUE(job->snapshot().isPauseRequested);
    ASSERT_TRUE(QTest::qWaitFor([&] { return indicator->summary().startsWith(QLatin1String("Paused")); }, 5000))
        << qPrintable(indicator->summary());
    // The question is answered while the pause is still requested; the second click on the pause
    // button then lets the job run to its end.
    dialog->replaceButton()->click();
    row->pauseButton()->click();
    EXPECT_FALSE(job->snapshot().isPauseRequested);
    ASSERT_TRUE(panels.queueEnds());
    EXPECT_EQ(tree.read("right/b"), tree.read("left/b"));
    EXPECT_EQ(tree.read("right/a"), tree.read("left/a"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !indicator->button()->isEnabled() && indicator->summary().isEmpty(); },
                                5000));
}

// Thousands of marked files go into one job at once (the marks are cleared as it is queued); the copy runs while
// the cursor keeps moving through the window's key path, and ends whole.
TEST(CommanderKeys, TheCursorMovesWhileACopyOfThousandsOfMarkedFilesRuns)
{
    constexpr int files = 6000;
    TempTree tree;
    tree.folder("right");
    // The number is padded to five digits, so names sort in numeric order. The size is i % 300:
    // f00299 holds 299 bytes, while f00000 and f00300 are empty, which puts empty files into the
    // copy too.
    for (int i = 0; i < files; ++i)
        tree.file(QStringLiteral("left/f%1").arg(i, 5, 10, QLatin1Char('0')), QByteArray(i % 300, 'x'));
    TwoPanels panels(tree);
    // Marking everything can only reach rows that are there, so the whole listing has to be shown
    // first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->shownCount() == files; }, 30000));
    panels.key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(panels.left->marked().size(), files);
    panels.cursor("f00000");
    panels.key(Qt::Key_F5);
    // There is no wait after the key: the job with all its sources has to be queued, and the marks
    // cleared, by the time the key press returns.
    ASSERT_EQ(panels.window->transfers()->jobs().size(), 1);
    EXPECT_EQ(panels.window->transfers()->jobs().first()->sources().size(), files);
    EXPECT_TRUE(panels.left->marked().isEmpty());
    int moves = 0;
    // Each press has to move the cursor by exactly one row, with only a millisecond of event
    // handling between presses. The 30 steps from the first file stay far from the end of the 6000
    // rows, so none may be lost.
    for (int i = 0; i < 30; ++i) {
        const int before = panels.left->cursorRow();
        QTest::keyClick(panels.left->tableView(), Qt::Key_Down);
        QTest::qWait(1);
        moves += panels.left->cursorRow() == before + 1 ? 1 : 0;
    }
    EXPECT_EQ(moves, 30);
    ASSERT_TRUE(panels.queueEnds());
    EXPECT_EQ(entries(tree.path("right")).size(), files);
    EXPECT_EQ(tree.read("right/f00299"), QByteArray(299, 'x'));
}

// Back, forward and up by keys put the cursor on the item it was on, and on the folder we came up from.
TEST(CommanderKeys, BackForwardAndUpPutTheCursorWhereWeCameFrom)
{
    TempTree tree;
    tree.file("left/a.txt");
    tree.file("left/inner/x.txt");
    tree.file("left/inner/y.txt");
    tree.file("left/z.txt");
    tree.folder("right");
    TwoPanels panels(tree);
    // Gives an empty string when the cursor's row has no item, so arrives() can poll it while a
    // folder is loading.
    auto cursorName = [&] {
        const FileItem *item = panels.left->model()->item(panels.left->cursorRow());
        return item ? item->name : QString();
    };
    // The path, the loading state and the cursor can change at different moments, so they have to
    // hold in the same poll.
    auto arrives = [&](const QString &folder, const QString &name) {
        return QTest::qWaitFor([&] {
            return panels.left->directory() == tree.path(folder) && !panels.left->isLoading() && cursorName() == name;
        }, 30000);
    };
    panels.cursor("inner");
    panels.key(Qt::Key_Return);
    // Only the inner folder has y.txt, so its row shows that the new listing is in place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName("y.txt") >= 0; }, 30000));
    panels.left->setCursorRow(panels.left->model()->rowOfName("y.txt"));
    panels.key(Qt::Key_Backspace);
    EXPECT_TRUE(arrives("left", "inner")) << qPrintable(cursorName());
    // Moves off inner, so that the forward step at the end must restore z.txt, the item left last,
    // and not the folder once entered.
    panels.left->setCursorRow(panels.left->model()->rowOfName("z.txt"));
    panels.key(Qt::Key_BracketLeft, Qt::ControlModifier);
    EXPECT_TRUE(arrives("left/inner", "y.txt")) << qPrintable(cursorName());
    panels.key(Qt::Key_BracketRight, Qt::ControlModifier);
    EXPECT_TRUE(arrives("left", "z.txt")) << qPrintable(cursorName());
}

// Shift+F3 views the cursor file in a viewer tile of the window; F4 hands the chosen files to the configured
// editor as literal arguments.
TEST(CommanderKeys, ViewInAViewerTileAndEditInTheConfiguredEditor)
{
    TempTree tree;
    tree.file("left/notes $(x).txt", "text");
    tree.file("left/two.txt", "2");
    tree.folder("right");
    const QString log = tree.path("editor.log");
    // The script writes one argument per line to a .part file and renames it when complete. The
    // log therefore appears under its final name with its full content, and waiting for it to
    // exist is enough.
    const QString editor = tree.file("editor.sh", QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part' && mv '%1.part' '%1'\n")
                                                      .arg(log).toUtf8());
    ASSERT_EQ(::chmod(QFile::encodeName(editor).constData(), 0755), 0);
    VennadelConfig config;
    config.textEditor = editor;
    TwoPanels panels(tree, config);
    // Counted before the viewer opens, to show that it adds exactly one tile and takes no panel's
    // place.
    const int tiles = int(panels.window->tiles().size());

    panels.cursor("notes $(x).txt");
    panels.key(Qt::Key_F3, Qt::ShiftModifier);
    ViewerTile *viewer = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (Tile *tile : panels.window->tiles()) {
            if (auto *found = qobject_cast<ViewerTile *>(tile))
                viewer = found;
        }
        return viewer != nullptr;
    }, 30000));
    EXPECT_EQ(viewer->path(), tree.path("left/notes $(x).txt"));
    EXPECT_EQ(panels.window->tiles().size(), tiles + 1);

    // The viewer may have taken the focus, and key() sends F4 to whatever has it.
    panels.left->focus();
    panels.mark({ "notes $(x).txt", "two.txt" });
    panels.key(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.exists("editor.log"); }, 30000));
    // One line per argument, in the order of the listing. A shell in between would split the first
    // name at its space or expand its $(x), and the lines would differ.
    EXPECT_EQ(tree.read("editor.log"),
              (tree.path("left/notes $(x).txt") + u'\n' + tree.path("left/two.txt") + u'\n').toUtf8());
}

// A panel closed while its copy asks about a conflict ends the question with Stop: nothing is overwritten and the
// job ends.
TEST(CommanderKeys, ClosingThePanelEndsItsOpenQuestionWithStop)
{
    TempTree tree;
    tree.file("left/a", "mine");
    tree.file("right/a", "theirs");
    TwoPanels panels(tree);
    panels.cursor("a");
    panels.key(Qt::Key_F5);
    // The pointer turns null if the dialog is deleted, so the wait below can accept a deleted
    // dialog as well as a hidden one.
    QPointer<ConflictDialog> dialog;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = panels.question()); }, 30000));
    // The id is taken before closing, because the tile must not be used through its pointer
    // afterwards.
    const TileID left = panels.left->id();
    panels.window->closeTile(left);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, 10000));
    ASSERT_TRUE(panels.queueEnds());
    EXPECT_EQ(tree.read("right/a"), "theirs");
    // The exact list also rules out a second copy under another name, such as keeping both would
    // make.
    EXPECT_EQ(entries(tree.path("right")), QStringList({ "a" }));
    EXPECT_EQ(panels.window->tile(left), nullptr);
}
