/*
 * Takes the batch rename dialog from a real folder on disk to the panel that opened it. `Renaming`
 * builds the folder, the host window and the panel; a test then marks or selects items, opens the
 * dialog, sets a pattern and waits for its preview before it reads the status line or starts the
 * rename. Previews, renames and the panel's new marks arrive with a delay, so the tests poll for
 * them instead of reading them at once. The kept settings live in the `PanelDefaults` singleton,
 * which outlasts one test, so the fixture resets them before a panel exists.
 */
#include "Support/App/CommanderTestHost.h"
#include "Support/App/PanelTestSupport.h"

#include "FileTools/BatchRenameDialog.h"
#include "FileTools/PanelTools.h"
#include "Panel/PanelDefaults.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace PanelTest;
using CommanderTest::Host;
using VennadelTest::TempTree;

namespace {

// Members are destroyed in reverse order, so `host` and its window go before the folder in `tree`
// that they show. `panel` is a plain pointer that the fixture never deletes.
struct Renaming
{
    TempTree tree;
    Host host;
    FilePanelTile *panel = nullptr;

    explicit Renaming(const QStringList &names)
    {
        // Every test starts from the settings of a first use.
        PanelDefaults::forgetForTesting();
        // This has to come before open(), because a new dialog fills its fields from the kept
        // settings. A pattern left by an earlier test would break the check for "[N].[E]".
        PanelDefaults::instance()->setBatchRenameSettings(BatchRenameForm::settingsMap(BatchRename()));
        for (const QString &name : names)
            tree.file("folder/" + name, name.toUtf8());
        // The files are written before the panel is added, so its listing has them when markAll()
        // reads the model.
        panel = PanelTools::install(host.addPanel(tree.path("folder")));
        panel->focus();
    }

    void markAll()
    {
        // Marks are full paths, not names, and are taken from the panel's own items so that both
        // spell them alike.
        QSet<QString> marks;
        for (const FileItem &item : panel->model()->allItems())
            marks.insert(item.path);
        panel->setMarks(marks);
    }

    BatchRenameDialog *open()
    {
        // The checks here are EXPECT because gtest's ASSERT macros only work in functions that
        // return void. The caller has to test the returned pointer itself, as it is null when no
        // dialog appeared in time.
        EXPECT_TRUE(panel->perform(Command::BatchRename));
        BatchRenameDialog *dialog = nullptr;
        // The dialog is looked up again on each poll, since it may not exist on the first. Waiting
        // for the preview as well lets a test read the status and the table straight away.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            dialog = host.window.findChild<BatchRenameDialog *>();
            return dialog && dialog->isVisible() && dialog->isPreviewCurrent();
        }, 10000));
        return dialog;
    }

    // Types a pattern and waits for its preview.
    static void type(BatchRenameDialog *dialog, const QString &pattern)
    {
        // With the old pattern selected, the first key replaces it. Without this the new text
        // would be added to the old.
        dialog->patternField()->selectAll();
        QTest::keyClicks(dialog->patternField(), pattern);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->isPreviewCurrent(); }, 10000));
    }

    QStringList onDisk() const
    {
        // Folders are left out and hidden files kept. The second sort is by plain QString order,
        // so expected lists don't depend on how QDir sorts: "b" comes before "b-new".
        QStringList names = QDir(tree.path("folder")).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    }
};

} // namespace

TEST(BatchRenameDialog, RenamesTheMarkedItemsAsOneUndoStepAndMarksThemUnderTheirNewNames)
{
    Renaming r({ "a.txt", "b.txt", "c.md" });
    r.markAll();
    BatchRenameDialog *dialog = r.open();
    ASSERT_TRUE(dialog);
    // The defaults give every item its own name.
    EXPECT_EQ(dialog->patternField()->text(), "[N].[E]");
    EXPECT_EQ(dialog->statusLabel()->text(), "0 of 3 names change");
    EXPECT_FALSE(dialog->renameButton()->isEnabled());

    // The counter starts at 1 and is padded to two digits, so the third item, "c.md", becomes
    // "x03-c.md". Column 1 of the table holds the new names.
    Renaming::type(dialog, "x[C:2]-[N].[E]");
    EXPECT_EQ(dialog->statusLabel()->text(), "3 of 3 names change");
    EXPECT_EQ(dialog->tableView()->model()->index(2, 1).data().toString(), "x03-c.md");
    QTest::keyClick(dialog->patternField(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.onDisk() == QStringList({ "x01-a.txt", "x02-b.txt", "x03-c.md" }); },
                                10000))
        << r.onDisk().join(", ").toStdString();
    const QStringList renamed = { "x01-a.txt", "x02-b.txt", "x03-c.md" };
    // The panel learns of the new names after the disk has them, so its marks need a wait of their
    // own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return markedNames(*r.panel) == renamed; }, 10000))
        << markedNames(*r.panel).join(", ").toStdString();
    EXPECT_EQ(cursorName(*r.panel), "x01-a.txt");
    // Three renames give one undo entry with three placements, so a single undo() takes all of
    // them back.
    ASSERT_EQ(r.host.undos.size(), 1);
    EXPECT_EQ(r.host.undos[0].placements().size(), 3);
    // The settings are kept for the next time.
    EXPECT_EQ(PanelDefaults::instance()->batchRenameSettings().toMap().value("pattern").toString(), "x[C:2]-[N].[E]");

    EXPECT_TRUE(r.host.undos[0].undo().isEmpty());
    EXPECT_EQ(r.onDisk(), QStringList({ "a.txt", "b.txt", "c.md" }));
}

TEST(BatchRenameDialog, RefusesNamesThatClashOrCannotBeNamesBeforeAnythingIsRenamed)
{
    Renaming r({ "a", "b", "other" });
    // "other" stays unmarked: it is not renamed itself but takes up a name in the folder.
    r.panel->setMarks({ r.tree.path("folder/a"), r.tree.path("folder/b") });
    BatchRenameDialog *dialog = r.open();
    // Read before any pattern is typed, to be compared after Escape.
    const QVariant kept = PanelDefaults::instance()->batchRenameSettings();
    ASSERT_TRUE(dialog);
    const struct
    {
        const char *pattern;
        const char *status;
    } cases[] = {
        { "same", "2 names clash, change the pattern" },
        { "other", "2 names clash, change the pattern" },
        { "[N]/x", "2 names clash, change the pattern" },
        { "..", "2 names clash, change the pattern" },
        { "[Q]", "Unknown placeholder [Q]" },
    };
    // "same" gives both items one name. "[N]/x" gives "a/x" and "b/x", which differ from each
    // other but can't be names, and they count as clashes too.
    for (const auto &c : cases) {
        Renaming::type(dialog, QString::fromUtf8(c.pattern));
        EXPECT_EQ(dialog->statusLabel()->text(), c.status) << c.pattern;
        EXPECT_FALSE(dialog->renameButton()->isEnabled()) << c.pattern;
        // Return must not get round the disabled button: the dialog has to stay open.
        QTest::keyClick(dialog->patternField(), Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible()) << c.pattern;
    }
    // Each "n" is one byte in UTF-8, so 256 of them are one byte over the limit of 255.
    const QString tooLong(256, u'n');
    Renaming::type(dialog, tooLong);
    EXPECT_FALSE(dialog->renameButton()->isEnabled());
    EXPECT_EQ(dialog->tableView()->model()->index(0, 1).data(Qt::ToolTipRole).toString(),
              "The name can't have “/” in it, be “.” or “..”, or be longer than 255 bytes.");
    QTest::keyClick(dialog->patternField(), Qt::Key_Escape);
    // The lookup gives null only once the dialog is destroyed, not merely hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !r.host.window.findChild<BatchRenameDialog *>(); }, 10000));
    EXPECT_EQ(r.onDisk(), QStringList({ "a", "b", "other" }));
    // Cancelling keeps the settings as they were.
    EXPECT_EQ(PanelDefaults::instance()->batchRenameSettings(), kept);
}

TEST(BatchRenameDialog, ARenameThatFailsHalfWaySaysWhichItemsMovedAndTheUndoPutsThemBack)
{
    Renaming r({ "a", "b", "c" });
    r.markAll();
    BatchRenameDialog *dialog = r.open();
    ASSERT_TRUE(dialog);
    // The pattern has no "[E]", and the names have no extension: "a" becomes "a-new".
    Renaming::type(dialog, "[N]-new");
    ASSERT_TRUE(dialog->renameButton()->isEnabled());
    // A target appears after the preview looked: it is never replaced.
    r.tree.file("folder/b-new", "someone else's");
    dialog->renameButton()->click();
    QMessageBox *box = r.host.box("panelMessage");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "1 items couldn't be renamed.");
    // The reason may be listed under the old name or the new one; both are accepted.
    EXPECT_TRUE(box->informativeText().startsWith("b-new: ") || box->informativeText().startsWith("b: "))
        << box->informativeText().toStdString();
    Host::answer(box, "OK");
    EXPECT_EQ(r.tree.read("folder/b-new"), "someone else's");
    // "a" and "c" went through although "b" between them failed, so one failure doesn't stop the
    // rest. Only the two that moved are marked.
    EXPECT_EQ(r.onDisk(), QStringList({ "a-new", "b", "b-new", "c-new" }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return markedNames(*r.panel) == QStringList({ "a-new", "c-new" }); }, 10000))
        << markedNames(*r.panel).join(", ").toStdString();
    ASSERT_EQ(r.host.undos.size(), 1);
    // The undo covers just the two finished renames. The foreign "b-new" is no part of it and
    // stays.
    EXPECT_TRUE(r.host.undos[0].undo().isEmpty());
    EXPECT_EQ(r.onDisk(), QStringList({ "a", "b", "b-new", "c" }));
}

TEST(BatchRenameDialog, PlaceholdersGoInAtTheCursorAndKeptSettingsOpenTheNextSheet)
{
    Renaming r({ "a.txt" });
    // Nothing is marked here, so the dialog works on the item under the cursor.
    selectName(*r.panel, "a.txt");
    BatchRenameDialog *dialog = r.open();
    ASSERT_TRUE(dialog);
    // Position 3 in "[N].[E]" is right after "[N]", so the counter lands before the dot.
    dialog->patternField()->setCursorPosition(3);
    QMenu *menu = dialog->insertButton()->menu();
    QAction *counter = nullptr;
    // The action is found by its data, which is the placeholder itself; the visible text also has
    // a description.
    for (QAction *action : menu->actions())
        if (action->data().toString() == "[C]")
            counter = action;
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->text(), "[C]  Counter");
    counter->trigger();
    EXPECT_EQ(dialog->patternField()->text(), "[N][C].[E]");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isPreviewCurrent(); }, 10000));
    dialog->regexBox()->setChecked(true);
    // Neither "abc" nor "-4" is a usable number, and both settings fall back to 1. With the start
    // then set to 7 and the width still at its fallback, "a.txt" becomes "a7.txt".
    dialog->startField()->setText("abc");
    dialog->widthField()->setText("-4");
    EXPECT_EQ(dialog->settings().counterStart, 1);
    EXPECT_EQ(dialog->settings().counterWidth, 1);
    dialog->startField()->setText("7");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isPreviewCurrent(); }, 10000));
    EXPECT_EQ(dialog->tableView()->model()->index(0, 1).data().toString(), "a7.txt");
    QTest::keyClick(dialog->patternField(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.onDisk() == QStringList({ "a7.txt" }); }, 10000));

    // The first dialog must be gone before open() runs again, or its lookup could return the old
    // one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !r.host.window.findChild<BatchRenameDialog *>(); }, 10000));
    BatchRenameDialog *again = r.open();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->patternField()->text(), "[N][C].[E]");
    EXPECT_TRUE(again->regexBox()->isChecked());
    EXPECT_EQ(again->startField()->text(), "7");
    QTest::keyClick(again->patternField(), Qt::Key_Escape);
}
