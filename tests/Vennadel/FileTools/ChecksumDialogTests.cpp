/*
 * Checks the checksum dialog in its two modes, computing sums for chosen files and verifying a
 * list of them, against QCryptographicHash and the system's sha1sum and sha256sum. `Sums` writes a
 * small folder at once but adds the panel only in show(), so a test can first change what the
 * panel will list. The dialog collects and hashes in the background, and results are read only
 * after finished() has seen it stop working. The two command line tools have to be on the PATH.
 */
#include "Support/App/CommanderTestHost.h"
#include "Support/App/PanelTestSupport.h"

#include "FileTools/ChecksumDialog.h"
#include "FileTools/ChecksumTableModel.h"
#include "FileTools/PanelTools.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>

using namespace PanelTest;
using CommanderTest::Host;
using VennadelTest::TempTree;

namespace {

// Gives the lowercase hex form that the table and the checksum lists use. SHA-256 is the default
// here because the dialog starts with it.
QString sha(const QByteArray &bytes, QCryptographicHash::Algorithm algorithm = QCryptographicHash::Sha256)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

struct Sums
{
    TempTree tree;
    Host host;
    FilePanelTile *panel = nullptr;

    Sums()
    {
        tree.file("folder/a.txt", "hello");
        tree.file("folder/sub/b.txt", "world");
        // This file is both hidden and empty, so one row covers the listing of hidden files and
        // the checksum of no bytes.
        tree.file("folder/sub/.c", "");
    }

    // Has to run before open(), as `panel` is null until then.
    void show()
    {
        panel = PanelTools::install(host.addPanel(tree.path("folder")));
        panel->focus();
    }

    ChecksumDialog *open()
    {
        EXPECT_TRUE(panel->perform(Command::Checksums));
        ChecksumDialog *dialog = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            dialog = host.window.findChild<ChecksumDialog *>();
            return dialog && dialog->isVisible();
        }, 10000));
        // Without a dialog there is nothing to wait for, and finished() would follow a null
        // pointer. The caller's ASSERT then ends the test.
        if (dialog) {
            EXPECT_TRUE(finished(dialog));
        }
        return dialog;
    }

    // Returns false when the time runs out. It is static so that a test which builds its own
    // dialog can use it without the fixture.
    static bool finished(ChecksumDialog *dialog)
    {
        return QTest::qWaitFor([&] { return !dialog->isWorking(); }, 20000);
    }

    static QString cell(ChecksumDialog *dialog, int row, int column)
    {
        return dialog->model()->index(row, column).data().toString();
    }
};

} // namespace

TEST(ChecksumDialog, ComputesTheFilesOfTheChosenItemsAndFindsTheOneAPastedChecksumBelongsTo)
{
    Sums s;
    s.show();
    s.panel->setMarks({ s.tree.path("folder/a.txt"), s.tree.path("folder/sub") });
    ChecksumDialog *dialog = s.open();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isVerifying());
    ASSERT_EQ(dialog->model()->rowCount(), 3);
    // The panel lists the folder first; its files stand in its place, hidden ones too.
    EXPECT_EQ(Sums::cell(dialog, 0, ChecksumTableModel::Name), "sub/.c");
    EXPECT_EQ(Sums::cell(dialog, 1, ChecksumTableModel::Name), "sub/b.txt");
    EXPECT_EQ(Sums::cell(dialog, 2, ChecksumTableModel::Name), "a.txt");
    EXPECT_EQ(Sums::cell(dialog, 0, ChecksumTableModel::Sum), sha(""));
    EXPECT_EQ(Sums::cell(dialog, 2, ChecksumTableModel::Sum), sha("hello"));
    EXPECT_EQ(dialog->statusLabel()->text(), "3 files");
    EXPECT_TRUE(dialog->saveButton()->isEnabled());

    // A SHA-1 checksum, pasted in capitals with a blank, switches the algorithm and finds its file.
    QString pasted = sha("world", QCryptographicHash::Sha1).toUpper();
    // A SHA-1 sum has 40 hex digits and a SHA-256 sum has 64, so the length tells the algorithm
    // once the blank is dropped.
    pasted.insert(8, u' ');
    dialog->compareField()->setText(pasted);
    // The algorithm changes within setText(), but the files must be hashed again, so the rows are
    // read only after the wait.
    EXPECT_EQ(dialog->algorithm(), Checksum::Algorithm::Sha1);
    ASSERT_TRUE(Sums::finished(dialog));
    EXPECT_EQ(dialog->statusLabel()->text(), "The checksum is of “sub/b.txt”.");
    EXPECT_EQ(Sums::cell(dialog, 1, ChecksumTableModel::Status), "✓ Matches");
    EXPECT_EQ(Sums::cell(dialog, 2, ChecksumTableModel::Status), "✗ Different");

    // The copy follows the rows' order and has the layout of the command line tools: checksum, two
    // spaces, name, line end.
    dialog->copyChecksums();
    EXPECT_EQ(QApplication::clipboard()->text(),
              sha("", QCryptographicHash::Sha1) + "  sub/.c\n" + sha("world", QCryptographicHash::Sha1)
                  + "  sub/b.txt\n" + sha("hello", QCryptographicHash::Sha1) + "  a.txt\n");
    EXPECT_EQ(dialog->statusLabel()->text(), "Copied 3 checksums");

    // What is saved, sha1sum checks.
    dialog->saveTo(s.tree.path("folder/checksums.sha1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->statusLabel()->text() == "Saved “checksums.sha1”"; }, 10000))
        << dialog->statusLabel()->text().toStdString();
    // The names in the list are relative to the folder, so sha1sum has to run there. With --strict
    // a badly formed line also makes the exit code nonzero, so 0 means that each line was
    // understood and matched.
    QProcess check;
    check.setWorkingDirectory(s.tree.path("folder"));
    check.start("sha1sum", { "--check", "--strict", "checksums.sha1" });
    ASSERT_TRUE(check.waitForFinished(10000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();

    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !s.host.window.findChild<ChecksumDialog *>(); }, 10000));
}

TEST(ChecksumDialog, VerifiesAFileWrittenBySha256sumAndReadsNothingOutsideItsFolder)
{
    Sums s;
    s.tree.file("folder/changed", "before");
    s.tree.file("folder/gone", "soon");
    s.tree.file("folder/new\nline", "hostile");
    s.tree.file("secret", "outside");
    QProcess sum;
    sum.setWorkingDirectory(s.tree.path("folder"));
    // The arguments go to the program without a shell, so the line break in the last name arrives
    // unchanged.
    sum.start("sha256sum", { "a.txt", "changed", "gone", "new\nline" });
    ASSERT_TRUE(sum.waitForFinished(10000));
    QByteArray file = sum.readAllStandardOutput();
    // sha256sum starts a line with a backslash when it had to escape the name. This makes sure
    // that the list really has such a line for the dialog to decode.
    ASSERT_TRUE(file.contains("\\"));
    // The checksum is the right one for the file outside, so the row's status can only come from
    // its path and not from a mismatch.
    file += sha("outside").toLatin1() + "  ../secret\n";
    s.tree.file("folder/SHA256SUMS", file);
    // "before" and "after!" both have six bytes, so the size can't give the change away. This and
    // the removal must come after sha256sum has read the files.
    s.tree.file("folder/changed", "after!");
    QFile::remove(s.tree.path("folder/gone"));
    s.show();
    // A checksum list under the cursor makes the same command verify it instead of hashing the
    // list itself.
    selectName(*s.panel, "SHA256SUMS");
    ChecksumDialog *dialog = s.open();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->isVerifying());
    // The list settles the algorithm, so another one can't be chosen.
    EXPECT_FALSE(dialog->algorithmButton(Checksum::Algorithm::Sha1)->isEnabled());
    ASSERT_EQ(dialog->model()->rowCount(), 5);
    const QStringList expected = { "✓ Matches", "✗ Different", "Can't be read", "✓ Matches", "Not a file in the folder" };
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(Sums::cell(dialog, row, ChecksumTableModel::Status), expected[row]) << row;
    // "a.txt" and the name with the line break match. The changed file, the removed one and the
    // path outside the folder make up the other 3.
    EXPECT_EQ(dialog->statusLabel()->text(), "Matching: 2 of 5. Different or missing: 3.");
    QTest::keyClick(dialog, Qt::Key_Escape);
}

TEST(ChecksumDialog, AnAlgorithmChosenWhileTheFilesAreCollectedIsTheOneTheyAreHashedWith)
{
    TempTree tree;
    tree.file("f/one", "1");
    tree.file("f/two", "2");
    QWidget window;
    // The window owns the dialog as its parent and is destroyed before `tree`, which was declared
    // earlier.
    auto *dialog = new ChecksumDialog({ tree.path("f") }, tree.root(), &window);
    // The collection's answer comes through the event loop, so this click comes before it.
    ASSERT_TRUE(dialog->isWorking());
    dialog->algorithmButton(Checksum::Algorithm::Md5)->click();
    ASSERT_TRUE(Sums::finished(dialog));
    // Each sum is MD5 although the click came when no file was known yet, so the algorithm is
    // taken when hashing starts and not when the dialog opens.
    ASSERT_EQ(dialog->model()->rowCount(), 2);
    EXPECT_EQ(Sums::cell(dialog, 0, ChecksumTableModel::Sum), sha("1", QCryptographicHash::Md5));
    EXPECT_EQ(Sums::cell(dialog, 1, ChecksumTableModel::Sum), sha("2", QCryptographicHash::Md5));
    EXPECT_EQ(dialog->statusLabel()->text(), "2 files");
}
