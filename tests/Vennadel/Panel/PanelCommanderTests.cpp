/*
 * Runs the commands of a file panel on real folders and checks the disk, the shown rows and the
 * undo steps the host collected. Most tests build TwoPanels, send a key or perform() to the left
 * panel, answer the message box if one comes, and then wait, because file changes run through the
 * host's queue and the panels list their folders afterwards. RecordingApplication supplies a
 * default application that writes down its arguments, so the launch tests can compare them byte
 * for byte. The name editor is reached through the panel's PanelCommander and driven by key
 * events.
 */
#include "Support/App/CommanderTestHost.h"
#include "Support/App/PanelTestSupport.h"

#include "Base/NativePath.h"
#include "Desktop/ItemOpener.h"
#include "Operations/Trash.h"
#include "Panel/FileGridView.h"
#include "Panel/InlineRename.h"
#include "Panel/PanelCommander.h"
#include "Support/ScopedEnvironment.h"
#include "Transfers/ConflictDialog.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QStandardPaths>

#include <cstring>
#include <future>

#include <dirent.h>
#include <sys/stat.h>

using namespace PanelTest;
using CommanderTest::Host;
using VennadelTest::TempTree;

namespace {

// Two folders side by side, each in a panel of one window: the left one with a, b, c and d, the right one empty.
struct TwoPanels
{
    // Declared before the host and so destroyed after it: the panels and the queue are gone before
    // the tree object is.
    TempTree tree;
    Host host;
    // Handed out by the host's addPanel() and not deleted here.
    FilePanelTile *left = nullptr;
    FilePanelTile *right = nullptr;

    // The view applies to the left panel only.
    explicit TwoPanels(std::optional<PanelView> view = {})
    {
        // Each file holds its own name as its contents, so reading one shows whether another file
        // has taken its place.
        for (const char *name : { "a", "b", "c", "d" })
            tree.file(QStringLiteral("left/%1").arg(QLatin1String(name)), QByteArray(name));
        tree.folder("right");
        left = host.addPanel(tree.path("left"), view);
        right = host.addPanel(tree.path("right"));
        left->focus();
    }

    // Replaces the marks of the left panel. The model takes full paths, so the names are completed
    // with the left folder first.
    void mark(const QStringList &names)
    {
        QSet<QString> marks;
        for (const QString &name : names)
            marks.insert(tree.path("left/" + name));
        left->model()->setMarked(marks);
    }

    // Waits until the queue is empty and both panels show their folders again.
    bool settled()
    {
        // This is true at once when nothing is queued or loading, so a test that depends on a new
        // listing also waits for the names it expects.
        return QTest::qWaitFor([&] { return host.queue.isEmpty() && !left->isLoading() && !right->isLoading(); },
                               30000);
    }
};

// Reads the disk and not the model, so a stale panel can't hide a wrong result. Sorting makes the
// comparison independent of the order the folder gives.
QStringList listing(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

// Compares in display order, so the expected list starts with the ".." row and has folders such as
// "sub" ahead of files.
bool waitForNames(const FilePanelTile &panel, const QStringList &expected)
{
    return QTest::qWaitFor([&] { return !panel.isLoading() && shownNames(panel) == expected; }, 30000);
}

} // namespace

// The cursor stands on "b", which is not marked: marks take precedence, and only "a" and "c" may
// arrive.
TEST(PanelCommander, CopyTakesExactlyTheMarkedItemsIntoTheOtherPanelsFolderAndIsUndoable)
{
    TwoPanels panels;
    panels.mark({ "a", "c" });
    selectName(*panels.left, "b");
    key(*panels.left, Qt::Key_F5);
    // The marks are cleared as soon as the job is queued.
    EXPECT_TRUE(panels.left->marked().isEmpty());
    ASSERT_TRUE(panels.settled());
    ASSERT_TRUE(waitForNames(*panels.right, { "..", "a", "c" }));
    EXPECT_EQ(listing(panels.tree.path("left")), QStringList({ "a", "b", "c", "d" }));
    ASSERT_EQ(panels.host.undos.size(), 1);
    EXPECT_EQ(panels.host.undos.first().kind(), UndoableOperation::Kind::Copy);
    EXPECT_EQ(panels.host.undos.first().placements().size(), 2);

    // Without marks the cursor item goes; on the parent row nothing does.
    selectName(*panels.left, "d");
    panels.left->perform(Command::CopyToOtherPanel);
    ASSERT_TRUE(panels.settled());
    ASSERT_TRUE(waitForNames(*panels.right, { "..", "a", "c", "d" }));
    panels.left->setCursorRow(0);
    panels.left->perform(Command::CopyToOtherPanel);
    // Checked without waiting: on the parent row nothing may even be queued. The two undo steps
    // are those of the two copies before.
    EXPECT_TRUE(panels.host.queue.isEmpty());
    EXPECT_EQ(panels.host.undos.size(), 2);
}

TEST(PanelCommander, ACopyOntoATakenNameOverwritesNothing)
{
    TwoPanels panels;
    // The contents differ from the "b" that left/b holds, so an overwrite would show.
    panels.tree.file("right/b", "theirs");
    panels.right->load();
    panels.mark({ "a", "b", "c" });
    panels.left->perform(Command::CopyToOtherPanel);
    // The conflict asks; nothing is overwritten while it waits, and Escape answers Stop.
    ConflictDialog *question = nullptr;
    // The lambda stores the dialog as well as testing for it, so the pointer is set for the key
    // press once the wait succeeds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (question = panels.host.window.findChild<ConflictDialog *>()); }, 10000));
    EXPECT_EQ(panels.tree.read("right/b"), "theirs");
    QTest::keyClick(question, Qt::Key_Escape);
    ASSERT_TRUE(panels.settled());
    // The stop ends the job: "a" was placed before it, "b" is theirs still, "c" never came.
    EXPECT_EQ(panels.tree.read("right/b"), "theirs");
    EXPECT_EQ(listing(panels.tree.path("right")), QStringList({ "a", "b" }));
    EXPECT_EQ(listing(panels.tree.path("left")), QStringList({ "a", "b", "c", "d" }));
    EXPECT_EQ(panels.tree.read("left/b"), "b");
    // A stop is no failure: no alert, and what was placed is one undo step.
    EXPECT_FALSE(panels.host.window.findChild<QMessageBox *>());
    ASSERT_EQ(panels.host.undos.size(), 1);
    EXPECT_EQ(panels.host.undos.first().placements().size(), 1);
}

// Marks "b" and "d" so that the moved items are not neighbours and each must return to its own
// place in the folder.
TEST(PanelCommander, MoveRegistersAnUndoThatPutsTheItemsBack)
{
    TwoPanels panels;
    panels.mark({ "b", "d" });
    key(*panels.left, Qt::Key_F6);
    ASSERT_TRUE(panels.settled());
    ASSERT_TRUE(waitForNames(*panels.left, { "..", "a", "c" }));
    ASSERT_TRUE(waitForNames(*panels.right, { "..", "b", "d" }));
    ASSERT_EQ(panels.host.undos.size(), 1);
    const UndoableOperation undo = panels.host.undos.first();
    EXPECT_EQ(undo.kind(), UndoableOperation::Kind::Move);
    // The undo is run directly on this thread, not through the queue, so the disk can be checked
    // right after it. An empty result means that nothing was reported as failing.
    EXPECT_TRUE(undo.undo().isEmpty());
    EXPECT_EQ(listing(panels.tree.path("left")), QStringList({ "a", "b", "c", "d" }));
    EXPECT_EQ(panels.tree.read("left/d"), "d");
}

TEST(PanelCommander, AFailedMoveLeavesItsSourceWhereItWasAndSaysWhy)
{
    TwoPanels panels;
    panels.tree.file("left/sub/inner", "keep");
    panels.left->load();
    ASSERT_TRUE(waitForNames(*panels.left, { "..", "sub", "a", "b", "c", "d" }));
    // The right panel now shows the very folder that is to be moved. The target would be
    // left/sub/sub, inside the source, which can't be done.
    panels.right->navigate(panels.tree.path("left/sub"));
    ASSERT_TRUE(panels.settled());
    selectName(*panels.left, "sub");
    panels.left->perform(Command::MoveToOtherPanel);
    QMessageBox *alert = panels.host.box("panelMessage");
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), "The operation couldn't be completed.");
    EXPECT_TRUE(alert->informativeText().contains("sub")) << alert->informativeText().toStdString();
    Host::answer(alert, "OK");
    // The file inside the folder must survive too, since a move that copied and then deleted could
    // lose it even if "sub" itself remained.
    EXPECT_EQ(panels.tree.read("left/sub/inner"), "keep");
    EXPECT_EQ(listing(panels.tree.path("left/sub")), QStringList({ "inner" }));
    EXPECT_TRUE(panels.host.undos.isEmpty());
}

TEST(PanelCommander, WithoutAnotherPanelCopyNamesTheKeyThatOpensOne)
{
    TempTree tree;
    tree.file("a");
    Host host;
    FilePanelTile *only = host.addPanel(tree.root());
    selectName(*only, "a");
    only->perform(Command::CopyToOtherPanel);
    QMessageBox *alert = host.box("panelMessage");
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), "There's no other file panel to copy to.");
    // The expected key is taken from the same configuration the panel uses, so the test holds for
    // whatever key is bound to the action.
    const auto stroke = KeyStroke::parse(host.config().bindings(TileAction::NewPanel).first(),
                                         host.config().superModifiers());
    ASSERT_TRUE(stroke);
    EXPECT_EQ(alert->informativeText(), QString("Open a second panel with %1 first.").arg(stroke->caption()));
    Host::answer(alert, "OK");
    EXPECT_TRUE(host.queue.isEmpty());
}

// "a" has the cursor but no mark, so it stays. The cursor still leaves it for "d", the first item
// after the two that went.
TEST(PanelCommander, TrashMovesTheMarkedItemsToTheTrashAsOneUndoStepAndPutsTheCursorAfterThem)
{
    TwoPanels panels;
    panels.mark({ "b", "c" });
    selectName(*panels.left, "a");
    panels.left->perform(Command::MoveToTrash);
    ASSERT_TRUE(waitForNames(*panels.left, { "..", "a", "d" }));
    EXPECT_EQ(cursorName(*panels.left), "d");
    EXPECT_TRUE(panels.left->marked().isEmpty());
    EXPECT_FALSE(panels.host.window.findChild<QMessageBox *>()); // the trash does not ask
    ASSERT_EQ(panels.host.undos.size(), 1);
    const UndoableOperation undo = panels.host.undos.first();
    EXPECT_EQ(undo.kind(), UndoableOperation::Kind::Trash);
    ASSERT_EQ(undo.placements().size(), 2);
    // The target of a placement is where the item lies now, here in the home trash; undo needs it
    // to bring the item back.
    EXPECT_TRUE(undo.placements().first().target.startsWith(Trash::homeTrash()));
    EXPECT_TRUE(undo.undo().isEmpty());
    EXPECT_EQ(listing(panels.tree.path("left")), QStringList({ "a", "b", "c", "d" }));
}

// Holds the queue with a step of its own, gives two commands behind it, and lets go only after
// checking that neither has touched the folder.
TEST(PanelCommander, TrashAndNewFolderAreJobsOfTheWindowsQueueAndWaitForTheStepAheadOnTheirVolume)
{
    TwoPanels panels;
    // Declared after the panels and so destroyed before them. If a check ends the test early,
    // destroying the promise also makes the shared state ready, and the blocked step can finish.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The step names the left folder, which puts it on the same volume as the changes that follow.
    // Its work blocks until this thread releases it, so the queue has to run it on another thread.
    panels.host.queue.addStep(
        {}, panels.tree.path("left"), &panels.host.queue,
        [released] {
            released.wait();
            return 0;
        },
        [](int) {});
    selectName(*panels.left, "a");
    panels.left->perform(Command::MoveToTrash);
    panels.left->perform(Command::NewFolder);
    // Before the volumes are known, an unchanged folder would prove little: the steps might be
    // waiting for that and not for the step ahead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.host.queue.knowsAllVolumes(); }, 10000));
    EXPECT_EQ(listing(panels.tree.path("left")), QStringList({ "a", "b", "c", "d" }))
        << "a change ran before the step ahead of it ended";
    release.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return PanelCommander::of(panels.left)->isRenaming(); }, 10000));
    // Both changes ran once released: "a" is in the trash and the new folder exists. The name
    // editor opens only after the creation, so waiting for it covers both.
    EXPECT_EQ(listing(panels.tree.path("left")), QStringList({ "b", "c", "d", "untitled folder" }));
    EXPECT_TRUE(panels.host.queue.jobs().isEmpty()) << "the steps of commands are not listed";
}

// Covers a selection that is only partly trashable: "b" goes to the trash at once, while "c" needs
// an answer.
TEST(PanelCommander, ItemsOnAVolumeWithoutTrashAreOfferedForPermanentDeletionOnlyAfterAQuestion)
{
    TwoPanels panels;
    const QString c = panels.tree.path("left/c");
    // "c" lies on a volume without a trash; the others go to the trash.
    PanelCommander::setTrashCallForTesting([c](const QStringList &paths) -> Result<FileOperations::TrashResult> {
        QStringList others = paths;
        others.removeAll(c);
        Result<FileOperations::TrashResult> result = FileOperations::trashIfPossible(others);
        if (result && paths.contains(c))
            result->withoutTrash.append(c);
        return result;
    });
    panels.mark({ "b", "c" });
    panels.left->perform(Command::MoveToTrash);
    QMessageBox *question = panels.host.box("deletionQuestion");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), "Delete “c” immediately?");
    EXPECT_EQ(question->informativeText(),
              "This volume has no Trash, so it can't be put back. You can't undo this action.");
    EXPECT_EQ(panels.host.undos.size(), 1); // "b" went to the trash
    EXPECT_TRUE(waitForNames(*panels.left, { "..", "a", "c", "d" }));
    // The cursor lands on the item the question is about.
    EXPECT_EQ(cursorName(*panels.left), "c");
    Host::answer(question, "Cancel");
    EXPECT_TRUE(panels.tree.exists("left/c"));
    EXPECT_FALSE(panels.left->marked().isEmpty()); // the marks stay after "Cancel"

    // The marks kept after "Cancel" let the same command be given again without a new selection.
    panels.left->perform(Command::MoveToTrash);
    question = panels.host.box("deletionQuestion");
    Host::answer(question, "Delete");
    ASSERT_TRUE(panels.settled());
    EXPECT_TRUE(waitForNames(*panels.left, { "..", "a", "d" }));
    EXPECT_EQ(panels.host.undos.size(), 1); // a permanent deletion is not undoable
    PanelCommander::setTrashCallForTesting({});
}

// With two items the question gives a count; the single "c" of the test before is named instead.
TEST(PanelCommander, PermanentDeletionAlwaysAsksFirst)
{
    TwoPanels panels;
    panels.mark({ "a", "b" });
    panels.left->perform(Command::DeletePermanently);
    QMessageBox *question = panels.host.box("deletionQuestion");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), "Delete 2 items immediately?");
    EXPECT_EQ(question->informativeText(), "They won't go to the Trash. You can't undo this action.");
    // While the question is open no job may be queued, so the files are still there whatever the
    // answer will be.
    EXPECT_TRUE(panels.host.queue.isEmpty());
    EXPECT_EQ(listing(panels.tree.path("left")), QStringList({ "a", "b", "c", "d" }));
    Host::answer(question, "Delete");
    ASSERT_TRUE(panels.settled());
    EXPECT_TRUE(waitForNames(*panels.left, { "..", "c", "d" }));
    EXPECT_EQ(listing(panels.tree.path("left")), QStringList({ "c", "d" }));
    // A permanent deletion leaves nothing to put back, so no undo step is registered.
    EXPECT_TRUE(panels.host.undos.isEmpty());
}

namespace {

// Moves the cursor to the item and presses F2, as a user would. A function with a return value
// can't use ASSERT, so a missing editor is only recorded here and callers must check the pointer
// before using it.
InlineRename *startRenaming(FilePanelTile &panel, const QString &name)
{
    selectName(panel, name);
    key(panel, Qt::Key_F2);
    InlineRename *editor = PanelCommander::of(&panel)->renameEditor();
    EXPECT_TRUE(editor);
    return editor;
}

// Selecting the whole text matters, because the editor starts with only the base name selected:
// typing "z.pdf" over "report.final" would give "z.pdf.pdf". Return then submits the name.
void typeName(InlineRename *editor, const QString &name)
{
    editor->selectAll();
    QTest::keyClicks(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
}

} // namespace

TEST(PanelCommander, RenameInPlaceSelectsTheBaseNameAndKeepsTheCursorOnTheRenamedItem)
{
    TwoPanels panels;
    panels.tree.file("left/report.final.pdf");
    panels.left->load();
    ASSERT_TRUE(waitForNames(*panels.left, { "..", "a", "b", "c", "d", "report.final.pdf" }));
    InlineRename *editor = startRenaming(*panels.left, "report.final.pdf");
    ASSERT_TRUE(editor);
    // As a child of the viewport the editor shares its coordinates, so it can be placed directly
    // over the rectangle of the row.
    EXPECT_EQ(editor->parentWidget(), panels.left->tableView()->viewport());
    // Only the last suffix is left out: ".final" belongs to the base name.
    EXPECT_EQ(editor->selectedText(), "report.final");
    EXPECT_TRUE(editor->hasFocus());
    typeName(editor, "z.pdf");
    ASSERT_TRUE(waitForNames(*panels.left, { "..", "a", "b", "c", "d", "z.pdf" }));
    // The new name is in the model only after the folder was listed again, so the cursor may
    // arrive later than the rename on disk.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cursorName(*panels.left) == "z.pdf"; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panels.left->tableView()->hasFocus(); }, 10000));
    ASSERT_EQ(panels.host.undos.size(), 1);
    EXPECT_EQ(panels.host.undos.first().kind(), UndoableOperation::Kind::Rename);
    EXPECT_FALSE(PanelCommander::of(panels.left)->isRenaming());
}

TEST(PanelCommander, RenameRefusesInvalidAndTakenNamesAndChangesNothing)
{
    // The first name holds a path separator, which no file name can contain; the second is that of
    // an existing file, which a plain rename() would replace.
    const struct
    {
        const char *typed;
        const char *info;
    } cases[] = {
        { "x/y", "“x/y” is not a valid name." },
        { "c", "An item named “c” already exists." },
    };
    // Each case gets fresh folders, so nothing left by one refusal can affect the next.
    for (const auto &c : cases) {
        TwoPanels panels;
        InlineRename *editor = startRenaming(*panels.left, "b");
        ASSERT_TRUE(editor);
        typeName(editor, c.typed);
        QMessageBox *alert = panels.host.box("panelMessage");
        ASSERT_TRUE(alert) << c.typed;
        EXPECT_EQ(alert->text(), "The operation couldn't be completed.");
        EXPECT_EQ(alert->informativeText(), QString(c.info));
        Host::answer(alert, "OK");
        EXPECT_EQ(listing(panels.tree.path("left")), QStringList({ "a", "b", "c", "d" }));
        // Both files are read, since an overwrite of "c" by "b" would show in the contents and not
        // only in the listing.
        EXPECT_EQ(panels.tree.read("left/b"), "b");
        EXPECT_EQ(panels.tree.read("left/c"), "c");
        // After a refusal the cursor is still on the item, so the user can try again with F2.
        EXPECT_TRUE(QTest::qWaitFor([&] { return cursorName(*panels.left) == "b"; }, 10000));
        EXPECT_TRUE(panels.host.undos.isEmpty());
    }
}

TEST(PanelCommander, RenameWithoutAnEditChangesNothingWhateverTheNameHolds)
{
    // Names whose shown form escapes something: F2 shows that form, and Return with no edit keeps the name.
    const QStringList hostile = {
        QStringLiteral("report-\\xAB.txt"), // the text \xAB
        NativePath::decode("report-\xAB.txt"), // the byte 0xAB
        QStringLiteral("back\\\\slash"),
        QStringLiteral("tab\there"),
        QStringLiteral("invoice\u202Etxt.exe"),
        QStringLiteral("zero\u200Bwidth"),
        QStringLiteral("\\u{41}"),
    };
    for (const QString &name : hostile) {
        // Names the current case in a failure message, in its escaped form so that invisible
        // characters can be seen.
        SCOPED_TRACE(NativePath::displayText(name).toStdString());
        TwoPanels panels;
        panels.tree.file("left/" + name, "kept");
        panels.left->load();
        // Looks the row up by the raw name; the shown form differs from it for these names.
        ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName(name) >= 0; }, 10000));
        InlineRename *editor = startRenaming(*panels.left, name);
        ASSERT_TRUE(editor);
        // The text in the editor is not the file's name here. If Return took it literally, a name
        // with a tab would be replaced by one with a written-out escape.
        EXPECT_EQ(editor->text(), NativePath::displayText(name));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_FALSE(PanelCommander::of(panels.left)->isRenaming());
        ASSERT_TRUE(panels.settled());
        EXPECT_TRUE(QTest::qWaitFor([&] { return cursorName(*panels.left) == name; }, 10000));
        EXPECT_EQ(panels.tree.read("left/" + name), "kept");
        int entries = 0; // QDir leaves out names that are not UTF-8
        // Reads the raw entries, so a second file under an escaped name would be counted as well.
        // The path goes to the system as bytes, hence encode().
        if (DIR *folder = ::opendir(NativePath::encode(panels.tree.path("left")).constData())) {
            // The comparison adds 1 for each entry other than "." and "..", and 0 for those two.
            while (const dirent *entry = ::readdir(folder))
                entries += std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0;
            ::closedir(folder);
        }
        EXPECT_EQ(entries, 5); // a, b, c, d and the name
        EXPECT_TRUE(panels.host.undos.isEmpty());
        EXPECT_FALSE(panels.host.window.findChild<QMessageBox *>(QStringLiteral("panelMessage")));
    }
}

// Text is typed before Escape, so there is an edit to throw away; without it the test would only
// repeat the case of an unchanged name.
TEST(PanelCommander, EscapeEndsRenamingWithoutAnyChange)
{
    TwoPanels panels;
    InlineRename *editor = startRenaming(*panels.left, "c");
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, "other");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(PanelCommander::of(panels.left)->isRenaming());
    // The focus goes back to the table, so the next key reaches the panel again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panels.left->tableView()->hasFocus(); }, 10000));
    EXPECT_EQ(cursorName(*panels.left), "c");
    EXPECT_EQ(listing(panels.tree.path("left")), QStringList({ "a", "b", "c", "d" }));
    EXPECT_TRUE(panels.host.undos.isEmpty());
}

TEST(PanelCommander, RenameInTheGridEditsOverTheCell)
{
    // The brief view shows the grid in place of the table, so the editor has to find its cell
    // there.
    TwoPanels panels(PanelView::Brief);
    ASSERT_TRUE(panels.left->gridView()->isVisible());
    InlineRename *editor = startRenaming(*panels.left, "a");
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->parentWidget(), panels.left->gridView()->viewport());
    const int row = panels.left->model()->rowOfName("a");
    // Only an overlap is asked for: the editor may be larger than its cell.
    EXPECT_TRUE(panels.left->gridView()->viewportRectOfRow(row).intersects(editor->geometry()));
    typeName(editor, "e");
    ASSERT_TRUE(waitForNames(*panels.left, { "..", "b", "c", "d", "e" }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cursorName(*panels.left) == "e"; }, 10000));
}

TEST(PanelCommander, NewFolderTakesTheNextFreeNameAndOpensTheNameEditor)
{
    TwoPanels panels;
    // The filter is set so that the command has one to clear; a new folder hidden by it could not
    // be renamed in place.
    panels.left->setFilter("d");
    key(*panels.left, Qt::Key_F7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return PanelCommander::of(panels.left)->isRenaming(); }, 10000));
    EXPECT_TRUE(panels.left->filterText().isEmpty());
    EXPECT_EQ(cursorName(*panels.left), "untitled folder");
    // The whole name is selected, as a name without a suffix has nothing to keep.
    EXPECT_EQ(PanelCommander::of(panels.left)->renameEditor()->selectedText(), "untitled folder");
    // Return without an edit keeps the name and adds no undo step, which is why three steps are
    // expected at the end and not four.
    QTest::keyClick(PanelCommander::of(panels.left)->renameEditor(), Qt::Key_Return);
    panels.left->perform(Command::NewFolder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return PanelCommander::of(panels.left)->isRenaming(); }, 10000));
    // The first folder kept its default name, so the next free one is numbered from 2.
    EXPECT_EQ(cursorName(*panels.left), "untitled folder 2");
    typeName(PanelCommander::of(panels.left)->renameEditor(), "named");
    // Two creations and one rename, each its own undo step.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.host.undos.size() == 3; }, 10000));
    EXPECT_EQ(listing(panels.tree.path("left")), QStringList({ "a", "b", "c", "d", "named", "untitled folder" }));
    // The order of the steps is creation, creation, rename; the rename from "untitled folder 2" to
    // "named" is therefore at index 2.
    EXPECT_EQ(panels.host.undos.at(0).kind(), UndoableOperation::Kind::Create);
    EXPECT_EQ(panels.host.undos.at(2).kind(), UndoableOperation::Kind::Rename);
}

// The new folder takes its items before its name is edited, so Escape in the editor leaves both
// the folder and its contents in place.
TEST(PanelCommander, NewFolderWithItemsMovesTheMarkedItemsInAsOneUndoStep)
{
    TwoPanels panels;
    panels.mark({ "a", "c" });
    panels.left->perform(Command::NewFolderWithSelection);
    EXPECT_TRUE(panels.left->marked().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return PanelCommander::of(panels.left)->isRenaming(); }, 10000));
    QTest::keyClick(PanelCommander::of(panels.left)->renameEditor(), Qt::Key_Escape);
    EXPECT_EQ(listing(panels.tree.path("left/New Folder With Items")), QStringList({ "a", "c" }));
    ASSERT_EQ(panels.host.undos.size(), 1);
    // The creation and the move form one group: a single undo returns "a" and "c" and also removes
    // the folder, as the last listing shows.
    EXPECT_EQ(panels.host.undos.first().kind(), UndoableOperation::Kind::Group);
    EXPECT_TRUE(panels.host.undos.first().undo().isEmpty());
    EXPECT_EQ(listing(panels.tree.path("left")), QStringList({ "a", "b", "c", "d" }));
}

namespace {

// A desktop entry in the private data folder whose command writes its arguments, each ended by a NUL byte, to a
// file, made the default application of plain text; removed again with the object.
struct RecordingApplication
{
    TempTree tree;
    // The entry and the list lie in the standard data and configuration folders, outside the tree,
    // so the destructor has to delete them itself.
    QString entry;
    QString list;
    QString output;

    // `keys`: more keys of the entry ("Terminal=true\n").
    explicit RecordingApplication(const QByteArray &keys = {})
    {
        // Set before the script is written, because the script contains this path.
        output = tree.path("argv");
        // A path can contain spaces and line breaks but no NUL byte, so ending each argument with
        // one keeps the boundaries exact. "$@" passes each argument on unsplit.
        const QString script = tree.file("record.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \""
                                                          + NativePath::encode(output) + "\"\n");
        ::chmod(NativePath::encode(script).constData(), 0755);
        const QString applications =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications";
        QDir().mkpath(applications);
        entry = applications + "/vennadel-test-recorder.desktop";
        // The extra keys come last and so fall into the same group, the only one in the entry. %f
        // is replaced with the path of the opened file.
        writeFile(entry, "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + script.toUtf8()
                             + " --file %f\nMimeType=text/plain;\n" + keys);
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QDir().mkpath(config);
        list = config + "/mimeapps.list";
        // Without this line another installed application for plain text could be chosen instead
        // of the recorder.
        writeFile(list, "[Default Applications]\ntext/plain=vennadel-test-recorder.desktop\n");
    }
    // Later tests would otherwise still find the recorder as the default for plain text, pointing
    // at a script that belongs to this object.
    ~RecordingApplication()
    {
        QFile::remove(entry);
        QFile::remove(list);
    }

    // A function of its own because ASSERT_TRUE returns from the function it stands in, which a
    // constructor does not allow. Truncating drops what an earlier file held.
    static void writeFile(const QString &path, const QByteArray &contents)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

    // Splitting "--file\0/x\0" gives "--file", "/x" and an empty piece after the last NUL; that
    // one piece is dropped. An empty argument at the end still counts, since it leaves two empty
    // pieces. Empty output gives an empty list, so tests can poll for the expected number.
    QList<QByteArray> arguments() const
    {
        QList<QByteArray> words = tree.read("argv").split('\0');
        if (!words.isEmpty() && words.last().isEmpty())
            words.removeLast();
        return words;
    }
};

} // namespace

TEST(PanelCommander, OpeningAFileStartsItsDefaultApplicationWithThePathAsOneLiteralArgument)
{
    RecordingApplication recorder;
    TwoPanels panels;
    // The name holds quotes, both forms of command substitution and a byte that is not valid
    // UTF-8. Through a shell it would be split or would create the files named in it.
    const QString name = NativePath::decode("it's \"q\" $(touch pwned) `touch pwned2` caf\xE9.txt");
    const QString file = panels.tree.file("left/" + name, "text");
    panels.left->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName(name) >= 0; }, 10000));
    // Makes sure the odd name doesn't change the type; otherwise the recorder would not be the
    // application asked for.
    EXPECT_EQ(ItemOpener::classify(file).mimeType, "text/plain");
    selectName(*panels.left, name);
    key(*panels.left, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.arguments().size() == 2; }, 20000));
    EXPECT_EQ(recorder.arguments().at(0), "--file");
    // Compared as bytes, because the name can't be expressed in UTF-8.
    EXPECT_EQ(recorder.arguments().at(1), NativePath::encode(file));
    // A command run by mistake could have worked in either folder, so both are checked.
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/pwned"));
    EXPECT_FALSE(panels.tree.exists("left/pwned"));
    EXPECT_FALSE(panels.host.window.findChild<QMessageBox *>());
}

// Puts a terminal emulator of its own first in PATH. It records its arguments and then runs the
// program it was given, so both links of the chain can be checked.
TEST(PanelCommander, AFileWhoseApplicationRunsInATerminalOpensInTheTerminalEmulator)
{
    RecordingApplication recorder("Terminal=true\n");
    TempTree bin;
    const QByteArray seen = NativePath::encode(bin.path("terminal-argv"));
    // The arguments are written under a temporary name and then moved, so the file polled for
    // appears complete. After that, shift drops "-e" and exec runs the rest as the command.
    const QString terminal = bin.file("x-terminal-emulator", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; "
                                                             "done > '" + seen + ".tmp'\n/bin/mv '" + seen + ".tmp' '"
                                                             + seen + "'\nshift\nexec \"$@\"\n");
    ::chmod(NativePath::encode(terminal).constData(), 0755);
    VennadelTest::ScopedEnvironment environment;
    // The old PATH is kept behind the new folder, since other programs must still be found.
    environment.set("PATH", NativePath::encode(bin.root()) + ':' + qgetenv("PATH"));
    // A TERMINAL variable of the user could name a different emulator than the one planted here.
    environment.unset("TERMINAL");
    TwoPanels panels;
    const QString file = panels.tree.file("left/notes.txt", "text");
    panels.left->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName("notes.txt") >= 0; }, 10000));
    selectName(*panels.left, "notes.txt");
    key(*panels.left, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bin.exists("terminal-argv"); }, 20000));
    QList<QByteArray> arguments = bin.read("terminal-argv").split('\0');
    // The last argument also ends with a NUL, which leaves an empty piece at the end of the split.
    arguments.removeLast();
    const QString script = recorder.tree.path("record.sh");
    // The Exec line reaches the terminal as separate words after "-e", with the path already in
    // the place of %f and not as one command string.
    EXPECT_EQ(arguments, (QList<QByteArray> { "-e", NativePath::encode(script), "--file", NativePath::encode(file) }));
    // The terminal runs the program.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.arguments().size() == 2; }, 20000));
    EXPECT_EQ(recorder.arguments().at(1), NativePath::encode(file));
}

// The program creates a marker file, so whether it ran can be read from the disk. The marker lies
// outside the listed folder.
TEST(PanelCommander, AProgramRunsOnlyAfterTheUserSaysSo)
{
    TwoPanels panels;
    const QString marker = panels.tree.path("ran");
    const QString program =
        panels.tree.file("left/tool", "#!/bin/sh\ntouch \"" + NativePath::encode(marker) + "\"\n");
    ::chmod(NativePath::encode(program).constData(), 0755);
    panels.left->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName("tool") >= 0; }, 10000));
    selectName(*panels.left, "tool");

    panels.left->perform(Command::Open);
    QMessageBox *question = panels.host.box("runQuestion");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), "Do you want to run “tool”?");
    Host::answer(question, "Cancel");
    // Lets events that "Cancel" may have posted run before looking for the marker.
    QCoreApplication::processEvents();
    EXPECT_FALSE(panels.tree.exists("ran"));

    panels.left->perform(Command::Open);
    Host::answer(panels.host.box("runQuestion"), "Run");
    EXPECT_TRUE(QTest::qWaitFor([&] { return panels.tree.exists("ran"); }, 20000));
}

TEST(PanelCommander, FilesThatWouldRunWhenOpenedButCannotBeRunGoToTheViewer)
{
    TwoPanels panels;
    // A script without the execute bit: its usual handler could run it.
    const QString script = panels.tree.file("left/setup.sh", "#!/bin/sh\necho hi\n");
    panels.left->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName("setup.sh") >= 0; }, 10000));
    // The type alone decides this: the script was not made executable, yet it is still classed
    // apart from ordinary documents.
    EXPECT_EQ(ItemOpener::classify(script).kind, ItemOpener::Kind::Unsafe);
    selectName(*panels.left, "setup.sh");
    panels.left->perform(Command::Open);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panels.host.viewed.isEmpty(); }, 10000));
    EXPECT_EQ(panels.host.viewed.first().first, script);
    // The viewer only shows the text, so there is nothing to ask about.
    EXPECT_FALSE(panels.host.window.findChild<QMessageBox *>("runQuestion"));
}

TEST(PanelCommander, ViewerCommandsOpenTheCursorFileAndMeasureAFolder)
{
    TwoPanels panels;
    panels.tree.folder("left/sub");
    panels.left->load();
    ASSERT_TRUE(waitForNames(*panels.left, { "..", "sub", "a", "b", "c", "d" }));
    selectName(*panels.left, "b");
    panels.left->perform(Command::ViewerTile);
    ASSERT_EQ(panels.host.viewed.size(), 1);
    EXPECT_EQ(panels.host.viewed.first().first, panels.tree.path("left/b"));
    EXPECT_EQ(panels.host.viewed.first().second, ViewerPlacement::Tile);
    selectName(*panels.left, "sub");
    panels.left->perform(Command::Viewer);
    // The number of viewed files stays at 1: on a folder the command opens no viewer but measures
    // it, and the size arrives in the model later under the folder's path.
    EXPECT_EQ(panels.host.viewed.size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->folderSizes.contains(panels.tree.path("left/sub")); }, 10000));
}

// "report.final" has 12 units. With true the whole name counts, so "Photos.2024" gives 11. The
// emoji takes two UTF-16 units and "x" one, together 3. The leading dot of ".profile" starts no
// suffix, so its 8 units are selected.
TEST(InlineRename, SelectedLengthCountsUtf16Units)
{
    EXPECT_EQ(InlineRename::selectedLength("report.final.pdf", false), 12);
    EXPECT_EQ(InlineRename::selectedLength("Photos.2024", true), 11);
    EXPECT_EQ(InlineRename::selectedLength(QString::fromUtf8("😀x.txt"), false), 3);
    EXPECT_EQ(InlineRename::selectedLength(".profile", false), 8);
    EXPECT_EQ(InlineRename::selectedLength("README", false), 6);
}

TEST(PanelCommander, ADesktopEntryRunsItsCommandOnlyAfterAsking)
{
    TwoPanels panels;
    const QString marker = panels.tree.path("launched");
    // The marker path is quoted in Exec, so it stays one argument of touch.
    panels.tree.file("left/tool.desktop",
                     "[Desktop Entry]\nType=Application\nName=Tool\nExec=/usr/bin/touch \"" + NativePath::encode(marker)
                         + "\"\n");
    panels.left->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName("tool.desktop") >= 0; }, 10000));
    selectName(*panels.left, "tool.desktop");
    panels.left->perform(Command::OpenInApp);
    QMessageBox *question = panels.host.box("runQuestion");
    ASSERT_TRUE(question);
    // Checked while the question is still open: finding the entry and reading it must not run its
    // command.
    EXPECT_FALSE(panels.tree.exists("launched"));
    Host::answer(question, "Run");
    EXPECT_TRUE(QTest::qWaitFor([&] { return panels.tree.exists("launched"); }, 20000));
}

// The configuration is changed in the host between two uses of the command, so the editor setting
// has to be read each time and not just once per panel.
TEST(PanelCommander, EditOpensTheFilesInTheTextEditorOrSaysItIsMissing)
{
    RecordingApplication recorder;
    TwoPanels panels;
    // Blanks only: the desktop's application for plain text.
    panels.host.m_config.textEditor = " \t ";
    selectName(*panels.left, "c");
    panels.left->perform(Command::Edit);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.arguments().size() == 2; }, 20000));
    EXPECT_EQ(recorder.arguments().at(1), NativePath::encode(panels.tree.path("left/c")));

    // A name that can't be found must lead to a message; it must not fall back to the default
    // application as the blank setting does.
    panels.host.m_config.textEditor = "no-such-editor-anywhere";
    panels.left->perform(Command::Edit);
    QMessageBox *alert = panels.host.box("panelMessage");
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), "The text editor wasn't found.");
    EXPECT_EQ(alert->informativeText(), "“no-such-editor-anywhere” in the settings isn't an application on this computer.");
    Host::answer(alert, "OK");
}

TEST(PanelCommander, ClipboardCopyAndPasteAndDuplicateTakeNumberedNamesAndOverwriteNothing)
{
    TwoPanels panels;
    // The name ends in a lone byte that is not valid UTF-8, so it survives the clipboard only if
    // paths are carried as bytes or in an escaped form.
    const QString odd = NativePath::decode("caf\xE9");
    panels.tree.file("left/" + odd, "bytes");
    panels.left->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName(odd) >= 0; }, 10000));
    panels.mark({ "a", odd });
    panels.left->perform(Command::Copy);
    // Copying to the clipboard changes no files, so the marks stay, unlike with a copy to the
    // other panel.
    EXPECT_FALSE(panels.left->marked().isEmpty());
    panels.right->perform(Command::Paste);
    ASSERT_TRUE(panels.settled());
    ASSERT_TRUE(waitForNames(*panels.right, { "..", "a", odd }));
    EXPECT_EQ(panels.tree.read("right/" + odd), "bytes");

    // The same marks still hold, so the duplicates are those of "a" and the odd name. Their own
    // names are taken in this folder, hence the added " 2".
    PanelCommander::of(panels.left)->duplicateSelection();
    ASSERT_TRUE(panels.settled());
    ASSERT_TRUE(waitForNames(*panels.left, { "..", "a", "a 2", "b", "c", odd, odd + " 2", "d" }));
    // One step for the paste and one for the duplication, whatever the number of items; the
    // clipboard copy adds none.
    EXPECT_EQ(panels.host.undos.size(), 2);
}

// Needs a list longer than the viewport, as a shorter one would not scroll at all.
TEST(PanelCommander, TheNameEditorFollowsItsRowWhenTheTableScrolls)
{
    TwoPanels panels;
    makeEmptyFiles(panels.tree.path("left"), "many", 300);
    panels.left->load();
    // 300 new files, the four from TwoPanels and the ".." row make 305.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowCount() == 305; }, 30000));
    InlineRename *editor = startRenaming(*panels.left, "b");
    ASSERT_TRUE(editor);
    const int before = editor->y();
    QScrollBar *bar = panels.left->tableView()->verticalScrollBar();
    bar->setValue(bar->value() + 40);
    // Scrolling down moves the rows up, and the editor must move with them.
    EXPECT_LT(editor->y(), before);
    const QRect row = panels.left->tableView()->visualRect(
        panels.left->model()->index(panels.left->model()->rowOfName("b"), FileListModel::Name));
    // Only the height is compared: the point takes its x from the row itself, so how far the
    // editor reaches sideways does not matter.
    EXPECT_TRUE(row.contains(QPoint(row.center().x(), editor->geometry().center().y())));
    EXPECT_TRUE(PanelCommander::of(panels.left)->isRenaming());
    // Ends the editing without a rename before the panels are destroyed.
    QTest::keyClick(editor, Qt::Key_Escape);
}
