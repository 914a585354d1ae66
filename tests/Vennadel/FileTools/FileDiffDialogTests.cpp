/*
 * Checks the dialog that compares two files: how it is opened from two panels, how it steps
 * through changes, and what it says when there are none to step through. Comparing runs in the
 * background, so finished() has to be awaited after the dialog opens and again after an option
 * changes. The listing is read as a text document, where each block is one row and the text cursor
 * stands on the current change.
 */
#include "Support/App/CommanderTestHost.h"
#include "Support/App/PanelTestSupport.h"

#include "FileTools/FileDiffDialog.h"
#include "FileTools/PanelTools.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

using namespace PanelTest;
using CommanderTest::Host;
using VennadelTest::TempTree;

namespace {

QByteArray numbered(int count, QList<int> changed = {})
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += changed.contains(i) ? QByteArray("changed\n") : "line " + QByteArray::number(i) + "\n";
    return text;
}

bool finished(FileDiffDialog *dialog)
{
    return QTest::qWaitFor([&] { return !dialog->isComparing(); }, 20000);
}

} // namespace

TEST(FileDiffDialog, ComparesThePanelsFileWithTheOtherPanelsAndStepsThroughTheChanges)
{
    TempTree tree;
    tree.file("left/a.txt", numbered(40));
    tree.file("right/b.txt", numbered(40, { 10, 30 }));
    Host host;
    // Only the left panel gets the tools, as the command is run there. The right one just provides
    // the second file through its cursor.
    FilePanelTile *left = PanelTools::install(host.addPanel(tree.path("left")));
    FilePanelTile *right = host.addPanel(tree.path("right"));
    selectName(*right, "b.txt");
    selectName(*left, "a.txt");
    left->focus();
    ASSERT_TRUE(left->perform(Command::CompareFiles));
    FileDiffDialog *dialog = nullptr;
    // The assignment inside the condition keeps the pointer from the poll that found the dialog.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = host.window.findChild<FileDiffDialog *>()) != nullptr; }, 10000));
    ASSERT_TRUE(finished(dialog));
    ASSERT_EQ(dialog->changeCount(), 2);
    EXPECT_EQ(dialog->summaryLabel()->text(), "Change 1 of 2");
    // Line numbers stand before the text of a row, so only its end is compared.
    EXPECT_TRUE(dialog->listing()->textCursor().block().text().endsWith("− line 10"));
    // The removed line stands on red, the added one on green.
    const QTextBlock removed = dialog->listing()->textCursor().block();
    const QTextBlock added = removed.next();
    // A row is made of fragments with different formats, line numbers first and the file's text
    // last. Walking to the end finds the text however many fragments come before it.
    auto lastFragment = [](const QTextBlock &block) {
        QTextBlock::iterator last = block.begin();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            last = it;
        return last.fragment();
    };
    EXPECT_EQ(removed.begin().fragment().charFormat().background().style(), Qt::NoBrush); // the line numbers
    // The limits are loose so that the exact shade can change.
    EXPECT_GT(lastFragment(removed).charFormat().background().color().red(), 200);
    EXPECT_TRUE(added.text().endsWith("+ changed"));
    EXPECT_GT(lastFragment(added).charFormat().background().color().green(), 150);

    QTest::keyClick(dialog->listing(), Qt::Key_F3);
    EXPECT_EQ(dialog->summaryLabel()->text(), "Change 2 of 2");
    EXPECT_TRUE(dialog->listing()->textCursor().block().text().endsWith("− line 30"));
    // Stepping goes round: F3 on the last change leads to the first, and Shift+F3 on the first
    // leads back to the last.
    QTest::keyClick(dialog->listing(), Qt::Key_F3);
    EXPECT_EQ(dialog->summaryLabel()->text(), "Change 1 of 2");
    QTest::keyClick(dialog->listing(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(dialog->summaryLabel()->text(), "Change 2 of 2");
    EXPECT_TRUE(dialog->listing()->toPlainText().contains("⋯ 13 lines the same"));

    // The box is on at first, so this click turns it off and unfolds the equal lines.
    dialog->changesOnlyBox()->click();
    ASSERT_TRUE(finished(dialog));
    EXPECT_FALSE(dialog->listing()->toPlainText().contains(u'⋯'));
    // The 38 equal lines take one row each and the two changed ones a removed and an added row, so
    // 42, plus the empty block after the last line end.
    EXPECT_EQ(dialog->listing()->blockCount(), 43); // 40 lines, two of them changed, and the last line end
    QTest::keyClick(dialog->listing(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !host.window.findChild<FileDiffDialog *>(); }, 10000));
}

TEST(FileDiffDialog, GivesAVerdictForIdenticalBinaryAndUnreadableFiles)
{
    TempTree tree;
    const QString a = tree.file("a", "Same\ntext\n");
    const QString b = tree.file("b", "same\ntext\n");
    const QString c = tree.file("c", "Same\ntext\n");
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end. The third bytes differ, which the summary calls byte 2 as it counts from 0.
    const QString binary1 = tree.file("bin1", QByteArray("\0\1\2\3", 4));
    const QString binary2 = tree.file("bin2", QByteArray("\0\1\7\3", 4));
    QWidget window;
    struct Case
    {
        QString left, right;
        bool ignoreCase;
        const char *summary;
    };
    const Case cases[] = {
        { a, c, false, "The files are identical." },
        { a, b, true, "The files are the same, apart from what's ignored." },
        { binary1, binary2, false, "The files differ from byte 2 on. Both have 4 bytes." },
        { a, tree.path("gone"), false, "“gone” can't be read." },
    };
    // `c` hides the path of the same name from here on; the table has already copied that path.
    for (const Case &c : cases) {
        auto *dialog = new FileDiffDialog(c.left, c.right, &window);
        // Set before the wait, so the verdict read below is the one with case ignored.
        if (c.ignoreCase)
            dialog->caseBox()->setChecked(true);
        ASSERT_TRUE(finished(dialog));
        EXPECT_EQ(dialog->summaryLabel()->text(), c.summary);
        EXPECT_FALSE(dialog->nextButton()->isEnabled());
        // With no changes there is nowhere to go, and the summary must survive the call.
        dialog->nextChange(); // only a beep
        EXPECT_EQ(dialog->summaryLabel()->text(), c.summary);
        // Deleting the dialog also takes it out of the window's children. Should an ASSERT leave
        // the loop early, the window deletes it instead.
        delete dialog;
    }
}

TEST(FileDiffDialog, WithoutTwoFilesThePanelSaysHowToChooseThem)
{
    TempTree tree;
    for (const char *name : { "x", "y", "z" })
        tree.file(QStringLiteral("only/%1").arg(QLatin1String(name)), name);
    Host host;
    FilePanelTile *panel = PanelTools::install(host.addPanel(tree.path("only")));
    // Three marked files don't say which two are meant, so a message appears instead of a dialog.
    panel->setMarks({ tree.path("only/x"), tree.path("only/y"), tree.path("only/z") });
    ASSERT_TRUE(panel->perform(Command::CompareFiles));
    QMessageBox *box = host.box("panelMessage");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "Choose two files to compare.");
    Host::answer(box, "OK");
    EXPECT_FALSE(host.window.findChild<FileDiffDialog *>());
}
