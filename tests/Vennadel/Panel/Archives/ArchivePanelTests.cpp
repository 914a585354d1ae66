/*
 * Drives file panels through archives as a user would, by keys, drops, the clipboard and typed
 * addresses, and checks the results on disk. Archives are made with bsdtar and read back with it,
 * so what the application wrote is judged by another program. Entries to be viewed, edited or
 * dragged elsewhere are extracted into a private folder of the window, and changed copies are
 * polled and written back into their archive. Jobs run in the background, so tests wait for an
 * effect before they compare. The write-back tests either poll quickly or switch the timer off in
 * practice and call the check themselves.
 */
#include "Support/App/CommanderTestHost.h"
#include "Support/App/DropTestSupport.h"
#include "Support/App/PanelTestSupport.h"

#include "Base/NativePath.h"
#include "Files/Archive.h"
#include "Files/ArchiveLocation.h"
#include "Panel/Archives/ArchiveExtraction.h"
#include "Panel/Archives/ArchiveMimeData.h"
#include "Panel/Archives/ArchiveTransfers.h"
#include "Panel/Archives/ArchiveWriteBack.h"
#include "Panel/ItemActions/PanelClipboard.h"
#include "Panel/PanelFooter.h"
#include "Transfers/ConflictDialog.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace PanelTest;
using CommanderTest::Host;
using VennadelTest::TempTree;

namespace {

// Runs bsdtar with `arguments` in `folder`; its standard output.
QByteArray bsdtar(const QString &folder, const QStringList &arguments)
{
    // A failure is recorded but doesn't end the test, and whatever was printed is still returned.
    // Relative member names are resolved against the folder.
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("bsdtar"), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The archive `name` in the tree, made (by its name's kind) of the files under "src/<name>".
QString makeArchive(TempTree &tree, const QString &name, const QStringList &members, const QStringList &extra = {})
{
    // Only the last part of the name picks the source folder, so "work/b.zip" is packed from
    // "src/b.zip". With -a bsdtar takes the format from the file's ending. The extra arguments
    // stand before the members, where options belong.
    const QString target = tree.path(name);
    QDir().mkpath(target.left(target.lastIndexOf('/')));
    bsdtar(tree.path("src/" + ArchiveLocation::nameOf(name)), QStringList{ "-a", "-cf", target } + extra + members);
    return target;
}

// Extracts the entry to standard output, so nothing is written to disk and the archive's present
// state is read on each call.
QByteArray entryData(const QString &archive, const QString &entry)
{
    return bsdtar(QDir::tempPath(), { "-xOf", archive, entry });
}

void press(FilePanelTile &panel, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(panel.tableView(), Qt::Key(key), modifiers);
}

// The address has to match as well, because the panel is already in an archive while it moves
// between two of its folders.
bool waitForArchive(FilePanelTile &panel, const QString &address)
{
    return QTest::qWaitFor([&] { return panel.archive() && panel.address() == address; }, 10000);
}

// A desktop entry in the private data folder, the default application of plain text, whose command writes its
// arguments (each ended by a NUL byte) to a file.
struct RecordingApplication
{
    TempTree tree;
    QString entry;
    QString list;
    QString output;

    // Registers the script in two steps: a desktop entry says how to run it, and mimeapps.list
    // makes that entry the default for plain text. Each run of the script starts its output file
    // anew, so the file tells of the latest call.
    RecordingApplication()
    {
        output = tree.path("argv");
        const QString script = tree.file("record.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \""
                                                          + NativePath::encode(output) + "\"\n");
        ::chmod(NativePath::encode(script).constData(), 0755);
        const QString applications =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications";
        QDir().mkpath(applications);
        entry = applications + "/vennadel-archive-recorder.desktop";
        QFile file(entry);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + script.toUtf8()
                   + " %f\nMimeType=text/plain;\n");
        file.close();
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QDir().mkpath(config);
        list = config + "/mimeapps.list";
        QFile lists(list);
        EXPECT_TRUE(lists.open(QIODevice::WriteOnly));
        lists.write("[Default Applications]\ntext/plain=vennadel-archive-recorder.desktop\n");
    }
    // Both files lie outside the tree, so they have to be removed by hand, or later tests would
    // find this application too.
    ~RecordingApplication()
    {
        QFile::remove(entry);
        QFile::remove(list);
    }
    // Returns an empty list while the script hasn't written yet, so a test can poll it. The last
    // NUL byte leaves an empty part behind, which is dropped; an empty argument would be dropped
    // the same way.
    QStringList arguments() const
    {
        QFile file(output);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList result;
        for (const QByteArray &part : file.readAll().split('\0')) {
            if (!part.isEmpty())
                result.append(NativePath::decode(part));
        }
        return result;
    }
};

// A folder "work" with the zip "b.zip" (docs/a.txt, docs/sub/c.txt, top.txt, .hidden) in a panel of a window,
// and a second panel on the empty folder "other".
struct ArchivePanels
{
    // Declared before the host, so that the window is destroyed while its files are still there.
    TempTree tree;
    Host host;
    QString zip;
    FilePanelTile *left = nullptr;
    FilePanelTile *right = nullptr;

    ArchivePanels()
    {
        tree.file("src/b.zip/docs/a.txt", "alpha");
        tree.file("src/b.zip/docs/sub/c.txt", "gamma");
        tree.file("src/b.zip/top.txt", "top");
        tree.file("src/b.zip/.hidden", "h");
        zip = makeArchive(tree, "work/b.zip", { "docs", "top.txt", ".hidden" });
        tree.folder("other");
        // Edited copies are looked at every 50 milliseconds, so that the write-back tests don't
        // have to wait long.
        ArchiveWriteBack::of(&host)->setPollInterval(50);
        left = host.addPanel(tree.path("work"));
        right = host.addPanel(tree.path("other"));
        left->focus();
    }

    // A fatal failure in here returns from this helper only; the test that called it goes on.
    void enter()
    {
        selectName(*left, "b.zip");
        press(*left, Qt::Key_Return);
        ASSERT_TRUE(waitForArchive(*left, zip));
    }
};

} // namespace

TEST(ArchivePanel, AnArchiveIsEnteredAndWalkedLikeAFolderByKeys)
{
    ArchivePanels panels;
    panels.enter();
    FilePanelTile &panel = *panels.left;
    // The parent row comes first, then folders before files; ".hidden" is left out.
    EXPECT_EQ(shownNames(panel), QStringList({ "..", "docs", "top.txt" }));
    EXPECT_TRUE(panel.pathText().endsWith("/work/b.zip"));
    // The real folder stays the one that holds the archive, while the address runs on into it.
    EXPECT_EQ(panel.directory(), panels.tree.path("work"));

    selectName(panel, "docs");
    press(panel, Qt::Key_Return);
    ASSERT_TRUE(waitForArchive(panel, panels.zip + "/docs"));
    EXPECT_EQ(shownNames(panel), QStringList({ "..", "sub", "a.txt" }));
    EXPECT_TRUE(panel.pathText().endsWith("/work/b.zip/docs"));

    press(panel, Qt::Key_Backspace);
    ASSERT_TRUE(waitForArchive(panel, panels.zip));
    // Going up puts the cursor on the folder that was left, and the step out of the archive below
    // does the same with the archive file.
    EXPECT_EQ(cursorName(panel), "docs");
    press(panel, Qt::Key_Backspace);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.archive() && !panel.isLoading(); }, 10000));
    EXPECT_EQ(panel.address(), panels.tree.path("work"));
    EXPECT_EQ(cursorName(panel), "b.zip");

    // Back goes into the archive again, forward out of it.
    ASSERT_TRUE(panel.perform(Command::GoBack));
    ASSERT_TRUE(waitForArchive(panel, panels.zip));
    ASSERT_TRUE(panel.perform(Command::GoForward));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.archive() && !panel.isLoading(); }, 10000));

    // A typed address runs through the archive; hidden entries show only when asked for.
    ASSERT_TRUE(panel.open(panels.zip + "/docs/sub"));
    ASSERT_TRUE(waitForArchive(panel, panels.zip + "/docs/sub"));
    EXPECT_EQ(shownNames(panel), QStringList({ "..", "c.txt" }));
    // An empty folder path stands for the archive's root, where the hidden entry lies.
    panel.showArchive(panel.archive()->showing(QString()));
    EXPECT_FALSE(shownNames(panel).contains(".hidden"));
    panel.setShowHidden(true);
    EXPECT_TRUE(shownNames(panel).contains(".hidden"));
}

TEST(ArchivePanel, AZipInsideATarIsEnteredAndLeftAgain)
{
    TempTree tree;
    tree.file("src/inner.zip/note.txt", "inner note");
    // The inner zip is written into the source folder of the outer archive, so the next call can
    // pack it as a member.
    makeArchive(tree, "src/outer.tar.gz/inner.zip", { "note.txt" });
    const QString outer = makeArchive(tree, "work/outer.tar.gz", { "inner.zip" });
    Host host;
    FilePanelTile &panel = *host.addPanel(tree.path("work"));
    selectName(panel, "outer.tar.gz");
    press(panel, Qt::Key_Return);
    ASSERT_TRUE(waitForArchive(panel, outer));
    selectName(panel, "inner.zip");
    press(panel, Qt::Key_Return);
    ASSERT_TRUE(waitForArchive(panel, outer + "/inner.zip"));
    EXPECT_EQ(shownNames(panel), QStringList({ "..", "note.txt" }));
    EXPECT_TRUE(panel.pathText().endsWith("/outer.tar.gz/inner.zip"));
    // The inner archive lies in the window's private folder.
    EXPECT_TRUE(panel.archive()->archive.startsWith(ArchiveWriteBack::of(&host)->folder() + "/"));

    press(panel, Qt::Key_Backspace);
    // Leaving the root of the inner archive leads back into the outer one and not into the private
    // folder where the inner copy really lies.
    ASSERT_TRUE(waitForArchive(panel, outer));
    EXPECT_EQ(cursorName(panel), "inner.zip");

    // The same place reached by its address, without walking through the outer archive first.
    ASSERT_TRUE(panel.open(outer + "/inner.zip"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.archive() && panel.archive()->outer; }, 10000));
    EXPECT_EQ(panel.address(), outer + "/inner.zip");
}

TEST(ArchivePanel, F5CopiesAnEntryOutIntoTheOtherPanel)
{
    ArchivePanels panels;
    panels.enter();
    selectName(*panels.left, "docs");
    press(*panels.left, Qt::Key_F5);
    // The deepest file shows only that the job is under way; the empty queue then says that it has
    // ended and that the other files can be read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.tree.exists("other/docs/sub/c.txt"); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.host.queue.isEmpty(); }, 10000));
    EXPECT_EQ(panels.tree.read("other/docs/a.txt"), "alpha");
    EXPECT_EQ(panels.tree.read("other/docs/sub/c.txt"), "gamma");
    // The folder with its two files was a single job, so it has to leave a single undo.
    ASSERT_EQ(panels.host.undos.size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.right->model()->rowOfName("docs") >= 0; }, 10000));
}

TEST(ArchivePanel, AnOpenedEntryIsExtractedIntoAPrivateFolderAndHandedToItsApplication)
{
    RecordingApplication recorder;
    ArchivePanels panels;
    panels.enter();
    selectName(*panels.left, "top.txt");
    press(*panels.left, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.arguments().isEmpty(); }, 10000));
    // The application is given the extracted copy and not the archive, and the copy has to lie
    // below the window's own folder.
    const QString copy = recorder.arguments().first();
    const QString base = ArchiveWriteBack::of(&panels.host)->folder();
    ASSERT_TRUE(copy.startsWith(base + "/")) << copy.toStdString();
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "top");
    // Neither the window's folder nor the one of this copy may be open to other users. lstat looks
    // at the path itself, so a link in its place would not pass for a folder.
    for (const QString &folder : { base, copy.left(copy.lastIndexOf('/')) }) {
        struct stat status {};
        ASSERT_EQ(::lstat(NativePath::encode(folder).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << folder.toStdString();
    }
}

TEST(ArchivePanel, EntriesThatWouldLeadOutOfTheFolderAreNeitherShownNorWritten)
{
    TempTree tree;
    tree.file("src/bad.tar/ok.txt", "ok");
    tree.file("src/bad.tar/evil.txt", "evil");
    tree.symlink("src/bad.tar/link.txt", "/etc/hostname");
    // The extra option rewrites a name while packing: "evil.txt" is stored as "../../evil.txt",
    // which would land two folders above the target.
    const QString bad = makeArchive(tree, "work/bad.tar", { "ok.txt", "evil.txt", "link.txt" },
                                    { "-s", ",^evil,../../evil," });
    Host host;
    FilePanelTile &panel = *host.addPanel(tree.path("work"));
    selectName(panel, "bad.tar");
    press(panel, Qt::Key_Return);
    ASSERT_TRUE(waitForArchive(panel, bad));
    // The two are treated differently: the entry with the climbing name isn't listed at all, while
    // the link is listed and refused only when it is to be extracted.
    EXPECT_FALSE(shownNames(panel).contains("evil.txt"));
    ASSERT_TRUE(shownNames(panel).contains("link.txt"));
    selectName(panel, "link.txt");
    press(panel, Qt::Key_F3);
    QMessageBox *alert = host.box("panelMessage");
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->informativeText().contains("link.txt"));
    alert->close();
    // The refusal has to come before the viewer is handed anything.
    EXPECT_TRUE(host.viewed.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir::tempPath() + "/evil.txt"));
}

TEST(ArchivePanel, CommandsThatWouldChangeTheArchiveAreRefused)
{
    ArchivePanels panels;
    panels.enter();
    selectName(*panels.left, "top.txt");
    // Moving, making a folder, renaming, deleting and pasting would all write into the archive,
    // and each has to end in the same message.
    const QList<std::pair<int, Qt::KeyboardModifiers>> keys = {
        { Qt::Key_F6, Qt::NoModifier }, { Qt::Key_F7, Qt::NoModifier }, { Qt::Key_F2, Qt::NoModifier },
        { Qt::Key_Backspace, Qt::ControlModifier }, { Qt::Key_V, Qt::ControlModifier },
    };
    for (const auto &[key, modifiers] : keys) {
        press(*panels.left, key, modifiers);
        QMessageBox *box = panels.host.box("panelMessage");
        ASSERT_TRUE(box) << key;
        EXPECT_EQ(box->text(), "“b.zip” can't be changed.");
        EXPECT_EQ(box->informativeText(),
                  "Archives are read-only in Vennadel. Copy the items out with F5 to work with them.");
        // The message is closed before the next key, so that the next round finds a box of its
        // own.
        Host::answer(box, "OK");
    }
    EXPECT_TRUE(panels.host.queue.isEmpty());
    EXPECT_EQ(entryData(panels.zip, "top.txt"), "top");
}

TEST(ArchivePanel, F5IntoAnArchiveAddsTheFilesAndAsksAboutTakenNames)
{
    ArchivePanels panels;
    panels.tree.file("other/top.txt", "new top");
    panels.tree.file("other/fresh.txt", "fresh");
    // The files were made after the panel had been set up, so it is told to load again and can
    // then mark them.
    panels.right->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.right->model()->rowOfName("top.txt") >= 0; }, 10000));
    panels.enter();
    panels.right->focus();
    // Only one of the two names is taken in the archive, so the question concerns "top.txt" while
    // "fresh.txt" goes in as it is.
    panels.right->model()->setMarked(
        { panels.tree.path("other/top.txt"), panels.tree.path("other/fresh.txt") });
    press(*panels.right, Qt::Key_F5);
    ConflictDialog *dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        dialog = panels.host.window.findChild<ConflictDialog *>();
        return dialog && dialog->isVisible();
    }, 10000));
    dialog->keepBoth();
    // Waits for the row in the panel inside the archive, which shows that the archive was
    // rewritten and listed again. Keeping both gives the newcomer the number and leaves the old
    // entry alone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName("top 2.txt") >= 0; }, 10000));
    EXPECT_EQ(entryData(panels.zip, "top 2.txt"), "new top");
    EXPECT_EQ(entryData(panels.zip, "fresh.txt"), "fresh");
    EXPECT_EQ(entryData(panels.zip, "top.txt"), "top");
    EXPECT_EQ(panels.left->progressText(), QString("Added to “b.zip”"));
}

TEST(ArchivePanel, AnEditSavedByTheEditorIsWrittenBackIntoTheZip)
{
    ArchivePanels panels;
    // The configured editor is a script that appends to the file it is given.
    const QString editor = panels.tree.file("edit.sh", "#!/bin/sh\nprintf ' edited' >> \"$1\"\n");
    ::chmod(NativePath::encode(editor).constData(), 0755);
    panels.host.m_config.textEditor = editor;
    panels.enter();
    selectName(*panels.left, "docs");
    press(*panels.left, Qt::Key_Return);
    ASSERT_TRUE(waitForArchive(*panels.left, panels.zip + "/docs"));
    selectName(*panels.left, "a.txt");
    press(*panels.left, Qt::Key_F4);
    // Nothing tells the test that the editor is done, so the archive itself is read until the
    // change has gone through the copy and back into the zip.
    ASSERT_TRUE(QTest::qWaitFor([&] { return entryData(panels.zip, "docs/a.txt") == "alpha edited"; }, 15000));
    // Writing one entry back must leave its neighbours as they were.
    EXPECT_EQ(entryData(panels.zip, "docs/sub/c.txt"), "gamma");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return panels.left->progressText() == QString("Saved “a.txt” in “b.zip”"); }, 10000));
}

TEST(ArchivePanel, AFailedWriteBackKeepsTheArchiveAndTheEditedCopyAndSaysWhere)
{
    ArchivePanels panels;
    panels.enter();
    ArchiveWriteBack *writeBack = ArchiveWriteBack::of(&panels.host);
    selectName(*panels.left, "top.txt");
    press(*panels.left, Qt::Key_F3); // extracts the copy
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panels.host.viewed.isEmpty(); }, 10000));
    const QString copy = panels.host.viewed.first().first;
    // The entry leaves the archive behind the panel's back: writing the edit into it must fail.
    panels.tree.file("src/b.zip/only.txt", "only");
    // An archive of the same name whose only member is "only.txt", so the entry that the edit
    // belongs to no longer exists.
    const QString replacement = makeArchive(panels.tree, "gone/b.zip", { "only.txt" });
    // QFile::copy doesn't overwrite, so the old archive has to go first.
    ASSERT_TRUE(QFile::remove(panels.zip));
    ASSERT_TRUE(QFile::copy(replacement, panels.zip));
    QFile before(panels.zip);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // The whole file is kept for a comparison byte by byte, which would also notice an archive
    // rewritten with the same entries.
    const QByteArray unchanged = before.readAll();
    // The stamp is taken before the edit, so the text appended below counts as a change.
    writeBack->track(copy, panels.zip, "top.txt", ArchiveWriteBack::stampOf(copy));
    QFile edited(copy);
    ASSERT_TRUE(edited.open(QIODevice::Append));
    edited.write(" changed");
    edited.close();
    QMessageBox *alert = panels.host.box("writeBackFailure");
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), "The changes to “top.txt” couldn't be saved in “b.zip”.");
    EXPECT_TRUE(alert->informativeText().contains("The archive wasn't changed."));
    EXPECT_TRUE(alert->informativeText().contains(copy));
    QFile after(panels.zip);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), unchanged);
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The user's work now exists in this copy only, so it has to survive the failure.
    EXPECT_EQ(kept.readAll(), "top changed");
    kept.close();
    // Closing the window keeps the copy whose write failed, and only that one.
    const QString folder = writeBack->folder();
    delete writeBack;
    ASSERT_TRUE(ArchiveWriteBack::waitForClosedWindows(std::chrono::seconds(30)));
    EXPECT_TRUE(QFile::exists(copy));
    // One entry left means that the folder of the failed copy was kept and the rest of the
    // window's folder was cleared.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
    // Nobody else removes a folder that was kept on purpose, so the test does.
    QDir(folder).removeRecursively();
}

TEST(ArchiveMimeData, ItemsTravelAsThePrivateTypeAndMalformedOnesAreDropped)
{
    const QList<ArchiveMimeData::Item> items = { { "/x/b.zip", "docs/a.txt" }, { "/x/b.zip", "top.txt" } };
    EXPECT_EQ(ArchiveMimeData::decode(ArchiveMimeData::encode(items)), items);
    // Each of these is empty, absolute or has a part that is empty, "." or "..". None names an
    // entry inside the archive, so decoding has to drop it.
    for (const char *path : { "", ".", "..", "a/../b", "/abs", "a//b" })
        EXPECT_TRUE(ArchiveMimeData::decode(ArchiveMimeData::encode({ { "/x/b.zip", path } })).isEmpty()) << path;
    EXPECT_TRUE(ArchiveMimeData::decode(ArchiveMimeData::encode({ { "relative.zip", "a" } })).isEmpty());
    // The first object has no path and is dropped alone; it doesn't spoil the valid one after it.
    EXPECT_EQ(ArchiveMimeData::decode(R"([{"archive":"/x/b.zip"},{"archive":"/x/b.zip","path":"ok"}])").size(), 1);
}

TEST(ArchiveMimeData, OtherApplicationsGetFilesExtractedOnlyWhenTheyAskForThem)
{
    ArchivePanels panels;
    panels.enter();
    selectName(*panels.left, "top.txt");
    std::unique_ptr<ArchiveMimeData> data(ArchiveMimeData::forItems(panels.left, panels.left->selectedItems()));
    ASSERT_TRUE(data);
    // The list of files is only promised here. Asking whether the format is there, or reading the
    // private items, must not extract anything.
    EXPECT_TRUE(data->hasFormat("text/uri-list"));
    EXPECT_FALSE(data->wasExtracted());
    EXPECT_EQ(ArchiveMimeData::items(data.get()), QList<ArchiveMimeData::Item>({ { panels.zip, "top.txt" } }));
    // Asking for the addresses is what extracts, and the call returns only once the file is there,
    // since it is read right below.
    const QList<QUrl> urls = data->urls();
    EXPECT_TRUE(data->wasExtracted());
    ASSERT_EQ(urls.size(), 1);
    QFile file(urls.first().toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "top");
    EXPECT_TRUE(urls.first().toLocalFile().startsWith(ArchiveWriteBack::of(&panels.host)->folder()));
}

TEST(ArchiveTransfers, AFreeNameNumbersTheBaseBeforeTheExtension)
{
    // "a 2.txt" is taken as well, so the count goes on to 3. A leading dot begins no extension, so
    // ".profile" is numbered at its end, and "tar.gz" is kept together. The number starts at 2
    // even if nothing is taken.
    EXPECT_EQ(ArchiveTransfers::freeName("a.txt", { "a.txt", "a 2.txt" }), "a 3.txt");
    EXPECT_EQ(ArchiveTransfers::freeName("README", { "README" }), "README 2");
    EXPECT_EQ(ArchiveTransfers::freeName(".profile", { ".profile" }), ".profile 2");
    EXPECT_EQ(ArchiveTransfers::freeName("x.tar.gz", {}), "x 2.tar.gz");
}

TEST(ArchivePanel, AnEncryptedArchiveIsRefusedAndAFakeOneIsOpenedAsAFile)
{
    TempTree tree;
    tree.file("src/locked.zip/secret.txt", "secret");
    // The options reach bsdtar through the extra arguments and encrypt the entry.
    makeArchive(tree, "work/locked.zip", { "secret.txt" }, { "--options", "zip:encryption=zipcrypt", "--passphrase", "pw" });
    tree.file("work/fake.zip", "not an archive");
    Host host;
    FilePanelTile &panel = *host.addPanel(tree.path("work"));
    selectName(panel, "locked.zip");
    press(panel, Qt::Key_Return);
    QMessageBox *alert = host.box("panelMessage");
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->informativeText(), "“locked.zip” is protected by a password, which Vennadel doesn't support yet.");
    Host::answer(alert, "OK");
    EXPECT_FALSE(panel.archive());
    // The refusal leaves the panel where it was, with the cursor on the archive.
    EXPECT_EQ(cursorName(panel), "locked.zip");

    selectName(panel, "fake.zip");
    press(panel, Qt::Key_Return);
    // Handed to the applications instead: nobody here opens zips, which is said.
    alert = host.box("panelMessage");
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->text().contains("fake.zip"));
    EXPECT_FALSE(panel.archive());
}

TEST(ArchivePanel, AnEditNotYetWrittenWhenTheWindowClosesIsWrittenFirst)
{
    ArchivePanels panels;
    panels.enter();
    ArchiveWriteBack *writeBack = ArchiveWriteBack::of(&panels.host);
    // With an hour between two polls the timer can't write the edit, so only the closing of the
    // window can.
    writeBack->setPollInterval(3600 * 1000);
    selectName(*panels.left, "top.txt");
    press(*panels.left, Qt::Key_F3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panels.host.viewed.isEmpty(); }, 10000));
    const QString copy = panels.host.viewed.first().first;
    writeBack->track(copy, panels.zip, "top.txt", ArchiveWriteBack::stampOf(copy));
    QFile edited(copy);
    ASSERT_TRUE(edited.open(QIODevice::Append));
    edited.write(" late");
    edited.close();
    // The path is asked for now, because the object that knows it is deleted next.
    const QString folder = writeBack->folder();
    delete writeBack;
    // The last write goes on after the deletion has returned, so it is waited for before the
    // archive is read.
    ASSERT_TRUE(ArchiveWriteBack::waitForClosedWindows(std::chrono::seconds(30)));
    EXPECT_EQ(entryData(panels.zip, "top.txt"), "top late");
    // With everything written there is nothing to keep, so the private folder goes too.
    EXPECT_FALSE(QFile::exists(folder));
}

TEST(ArchiveWriteBack, ClosingAWindowNeverWaitsForItsLastWriteIntoAnArchive)
{
    TempTree tree;
    tree.file("src/c.zip/f.txt", "one");
    const QString zip = makeArchive(tree, "c.zip", { "f.txt" });
    // A copy that can be read only once someone opens it for writing: the write into the archive hangs until then.
    const QString copy = tree.path("copy");
    // Opening a FIFO for reading blocks until someone opens it for writing, which makes the write
    // hang for as long as the test wants.
    ASSERT_EQ(::mkfifo(NativePath::encode(copy).constData(), 0600), 0);
    const auto feed = [&copy](std::chrono::seconds limit) {
        // Tries again and again until the limit: without a reader, opening a FIFO for writing with
        // O_NONBLOCK fails at once instead of waiting.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            // Opens only while the write has the copy open for reading; closing it ends the copy, empty (bytes
            // written would change it again, and it would be written once more).
            const int fd = ::open(NativePath::encode(copy).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                return true;
            }
            QTest::qWait(10);
        }
        return false;
    };
    auto *owner = new QObject;
    ArchiveWriteBack *writeBack = ArchiveWriteBack::of(owner);
    writeBack->setPollInterval(3600 * 1000);
    // The stamp can't be that of the FIFO just made, so the copy counts as changed and closing has
    // to write it.
    writeBack->track(copy, zip, "f.txt", ArchiveWriteBack::Stamp { 1, 1 }); // changed since it was extracted
    std::atomic<bool> closed = false;
    // Set only if the rescue had to step in, which is the sign that closing was blocked.
    std::atomic<bool> freed = false;
    // Should closing wait for the write, this frees it after a while, so that the test fails instead of hanging.
    std::thread rescue([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!closed && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!closed)
            freed = feed(std::chrono::seconds(30));
    });
    // Closing the window is played by deleting the owner. It has to return while the write still
    // hangs; the flag set right after it calls the rescue off.
    delete owner;
    closed = true;
    rescue.join();
    EXPECT_FALSE(freed) << "closing waited for the write";
    // In the good case nobody has let the write go on yet, so it is done here. Otherwise the wait
    // below would run out.
    if (!freed)
        EXPECT_TRUE(feed(std::chrono::seconds(30))) << "the write never read the copy";
    ASSERT_TRUE(ArchiveWriteBack::waitForClosedWindows(std::chrono::seconds(30)));
    // The FIFO ended without a byte, so an empty entry in place of "one" shows that the write was
    // still carried out after the window had closed.
    EXPECT_EQ(entryData(zip, "f.txt"), "");
}

TEST(ArchivePanel, AProgramInsideAnArchiveRunsOnlyAfterAsking)
{
    TempTree tree;
    // The script would create this file, so its absence shows that the program wasn't run.
    const QString marker = tree.path("ran");
    const QString script = tree.file("src/tools.zip/run.sh", "#!/bin/sh\ntouch \"" + NativePath::encode(marker) + "\"\n");
    ::chmod(NativePath::encode(script).constData(), 0755);
    // The script was made executable before packing, so that the entry counts as a program.
    makeArchive(tree, "work/tools.zip", { "run.sh" });
    Host host;
    FilePanelTile &panel = *host.addPanel(tree.path("work"));
    selectName(panel, "tools.zip");
    press(panel, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.archive() != nullptr; }, 10000));
    selectName(panel, "run.sh");
    press(panel, Qt::Key_Return);
    QMessageBox *question = host.box("runQuestion");
    ASSERT_TRUE(question);
    // Only the refusal is tried: after "Cancel" the program must not have been started.
    Host::answer(question, "Cancel");
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(ArchiveWriteBack, AChangeIsWrittenOnlyOnceItHasStayedTheSameForAPollAndARevertedOneNever)
{
    struct Case
    {
        const char *name;
        bool revert;
    };
    for (const Case &test : { Case{ "settled", false }, Case{ "reverted", true } }) {
        TempTree tree;
        tree.file("src/c.zip/f.txt", "one");
        const QString zip = makeArchive(tree, "c.zip", { "f.txt" });
        const QString copy = tree.file("copy/f.txt", "one");
        QObject owner;
        ArchiveWriteBack *writeBack = ArchiveWriteBack::of(&owner);
        // The timer is put out of the way, so that the number of polls is exactly the number of
        // calls to poll().
        writeBack->setPollInterval(3600 * 1000);
        int updates = 0;
        writeBack->onUpdate = [&](const QString &, const QString &, const std::optional<Error> &error, const QString &) {
            EXPECT_FALSE(error.has_value());
            ++updates;
        };
        struct stat before {};
        // The times are noted before the first change, so that the reverted case can put them
        // back.
        ASSERT_EQ(::lstat(NativePath::encode(copy).constData(), &before), 0);
        writeBack->track(copy, zip, "f.txt", ArchiveWriteBack::stampOf(copy));
        // One check, followed by a wait until both the look at the copies and any write it led to
        // are over. Without that wait the counts below could be read too early.
        auto poll = [&] {
            writeBack->check();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !writeBack->isChecking() && !writeBack->isUpdating(); }, 10000));
        };
        // "two" is as long as "one", so the size alone doesn't give the change away.
        tree.file("copy/f.txt", "two");
        if (test.revert) {
            tree.file("copy/f.txt", "one");
            // Writing the old text again leaves a new modification time, so that is set back too;
            // the copy then looks as it did when it was tracked.
            const struct timespec times[2] = { before.st_atim, before.st_mtim };
            ASSERT_EQ(::utimensat(AT_FDCWD, NativePath::encode(copy).constData(), times, 0), 0);
        }
        // The first poll meets the change for the first time and only notes it, since the editor
        // may still be writing. The second finds it the same and writes it.
        poll();
        EXPECT_EQ(updates, 0) << test.name;
        EXPECT_EQ(entryData(zip, "f.txt"), "one") << test.name;
        poll();
        EXPECT_EQ(updates, test.revert ? 0 : 1) << test.name;
        EXPECT_EQ(entryData(zip, "f.txt"), test.revert ? "one" : "two") << test.name;
    }
}

TEST(ArchivePanel, EntriesCopiedToTheClipboardArePastedByAnExtractionJob)
{
    ArchivePanels panels;
    panels.enter();
    selectName(*panels.left, "top.txt");
    press(*panels.left, Qt::Key_C, Qt::ControlModifier);
    // Within one process the clipboard hands back the very object that was put on it, so its class
    // and its extraction mark can be looked at.
    const auto *data = qobject_cast<const ArchiveMimeData *>(QGuiApplication::clipboard()->mimeData());
    ASSERT_TRUE(data);
    panels.right->focus();
    press(*panels.right, Qt::Key_V, Qt::ControlModifier);
    // The row can show (the folder is watched) before the job has ended and handed over its undo.
    const bool done = QTest::qWaitFor(
        [&] { return panels.right->model()->rowOfName("top.txt") >= 0 && !panels.host.undos.isEmpty(); }, 10000);
    ASSERT_TRUE(done) << "row " << panels.right->model()->rowOfName("top.txt") << ", undos "
                      << panels.host.undos.size();
    EXPECT_EQ(panels.tree.read("other/top.txt"), "top");
    // The paste in the application's own panel used the entries' names and its own job, without
    // asking the data for files.
    EXPECT_FALSE(data->wasExtracted());
    ASSERT_EQ(panels.host.undos.size(), 1);
}

TEST(ArchivePanel, AnEditInsideAZipInsideATarReachesTheTar)
{
    TempTree tree;
    tree.file("src/inner.zip/note.txt", "inner note");
    makeArchive(tree, "src/outer.tar/inner.zip", { "note.txt" });
    const QString outer = makeArchive(tree, "work/outer.tar", { "inner.zip" });
    const QString editor = tree.file("edit.sh", "#!/bin/sh\nprintf ' edited' >> \"$1\"\n");
    ::chmod(NativePath::encode(editor).constData(), 0755);
    Host host;
    host.m_config.textEditor = editor;
    ArchiveWriteBack::of(&host)->setPollInterval(50);
    FilePanelTile &panel = *host.addPanel(tree.path("work"));
    // The panel goes straight to the inner archive by address, so the outer one is unpacked on the
    // way.
    ASSERT_TRUE(panel.open(outer + "/inner.zip"));
    ASSERT_TRUE(waitForArchive(panel, outer + "/inner.zip"));
    selectName(panel, "note.txt");
    press(panel, Qt::Key_F4);
    const QString unpacked = tree.path("unpacked.zip");
    // Takes two steps, as bsdtar reads one level at a time: the inner zip is pulled out of the tar
    // into a file, and the note out of that. The file is overwritten on each try, so every poll
    // sees the tar's present state.
    auto innerNote = [&] {
        QFile file(unpacked);
        if (!file.open(QIODevice::WriteOnly))
            return QByteArray();
        file.write(entryData(outer, "inner.zip"));
        file.close();
        return entryData(unpacked, "note.txt");
    };
    // The edit has to be written twice, into the inner zip and then that zip into the tar. Only
    // the tar is looked at, so both have to have happened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return innerNote() == "inner note edited"; }, 15000));
}

TEST(ArchivePanel, EscapeStopsTheExtractionOfABigEntry)
{
    TempTree tree;
    QFile random("/dev/urandom");
    ASSERT_TRUE(random.open(QIODevice::ReadOnly));
    // 24 MiB, so that the extraction is still going on when Escape is pressed right after it
    // began.
    tree.file("src/big.tar/big.bin", random.read(24 * 1024 * 1024));
    const QString big = makeArchive(tree, "work/big.tar", { "big.bin" });
    Host host;
    FilePanelTile &panel = *host.addPanel(tree.path("work"));
    selectName(panel, "big.tar");
    press(panel, Qt::Key_Return);
    ASSERT_TRUE(waitForArchive(panel, big));
    selectName(panel, "big.bin");
    press(panel, Qt::Key_F3);
    EXPECT_EQ(panel.progressText().value_or(QString()).left(23), QString("Extracting “big.bin”…"));
    press(panel, Qt::Key_Escape);
    // The stop takes effect in the background, so the checks wait until the extraction has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ArchiveExtraction::of(&panel)->isExtracting(); }, 10000));
    EXPECT_TRUE(host.viewed.isEmpty());
    EXPECT_FALSE(panel.progressText().has_value());
    // Stopping is the user's wish and not an error, so no message may appear.
    EXPECT_FALSE(host.window.findChild<QMessageBox *>("panelMessage"));
}

TEST(ArchivePanel, AnEntryOfAnArchiveNotShownIsViewedFromAFreshCopyOrReported)
{
    ArchivePanels panels;
    // Taken from the panel that shows a plain folder, so the archive and the entry have to come
    // from the arguments and not from what a panel shows.
    ArchiveExtraction *extraction = ArchiveExtraction::of(panels.right);
    extraction->openEntry(panels.zip, "docs/a.txt", false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panels.host.viewed.isEmpty(); }, 10000));
    const QString copy = panels.host.viewed.first().first;
    EXPECT_TRUE(copy.startsWith(ArchiveWriteBack::of(&panels.host)->folder() + "/"));
    EXPECT_TRUE(copy.endsWith("/a.txt"));
    QStringList reported;
    // With a function given for reports, the failure is handed to it; the test relies on getting
    // the message there.
    extraction->openEntry(panels.zip, "docs/gone.txt", false,
                          [&](const QString &message, const QString &) { reported.append(message); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reported.isEmpty(); }, 10000));
    EXPECT_EQ(reported.first(), "“gone.txt” couldn't be opened.");
}

namespace {

// Folders are listed with a slash at the end, which is cut off, and the names are sorted. Two
// lists taken before and after a drop can thus be compared without regard to the order inside the
// archive.
QStringList members(const QString &archive)
{
    QStringList names = QString::fromUtf8(bsdtar(QDir::tempPath(), { "-tf", archive })).split('\n', Qt::SkipEmptyParts);
    for (QString &name : names) {
        if (name.endsWith('/'))
            name.chop(1);
    }
    names.sort();
    return names;
}

// Makes the same data that copying to the clipboard would, for rows named by the test. Each name
// has to be a row the panel shows, since the item is used without a check.
std::unique_ptr<QMimeData> entriesOf(FilePanelTile &panel, const QStringList &names)
{
    FileItems items;
    for (const QString &name : names)
        items.append(*panel.model()->item(panel.model()->rowOfName(name)));
    return std::unique_ptr<QMimeData>(PanelClipboard::data(&panel, items));
}

// Waits for a conflict dialog to be visible, as the job asks only once it has found the taken
// name. The caller checks the pointer before using it.
ConflictDialog *question(Host &host)
{
    ConflictDialog *dialog = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (dialog = host.window.findChild<ConflictDialog *>()) && dialog->isVisible(); }, 10000));
    return dialog;
}

} // namespace

TEST(ArchiveDrop, EntriesDroppedOntoAFolderAreExtractedThereAndOntoTheirOwnArchiveChangeNothing)
{
    ArchivePanels panels;
    panels.tree.folder("other/inner");
    panels.tree.file("other/top.txt", "mine");
    panels.right->load();
    panels.enter();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.right->model()->rowOfName("inner") >= 0; }, 10000));
    std::unique_ptr<QMimeData> entries = entriesOf(*panels.left, { "docs", "top.txt" });
    ASSERT_TRUE(qobject_cast<ArchiveMimeData *>(entries.get()));

    // Onto a folder row: an extraction job, never the files asked of the data.
    QWidget *viewport = panels.right->tableView()->viewport();
    // The drop itself only starts the job, so the action is known at once and the files are waited
    // for below.
    EXPECT_EQ(DropTest::dragAndDrop(viewport, DropTest::rowPoint(panels.right, "inner"), entries.get()),
              std::make_pair(Qt::CopyAction, Qt::CopyAction));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.tree.exists("other/inner/docs/sub/c.txt"); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.host.queue.isEmpty(); }, 10000));
    EXPECT_EQ(panels.tree.read("other/inner/docs/a.txt"), "alpha");
    EXPECT_EQ(panels.tree.read("other/inner/top.txt"), "top");
    EXPECT_FALSE(qobject_cast<ArchiveMimeData *>(entries.get())->wasExtracted());

    // Onto the panel's folder, where "top.txt" is taken: asked first, and stopping keeps the file.
    std::unique_ptr<QMimeData> top = entriesOf(*panels.left, { "top.txt" });
    EXPECT_EQ(DropTest::dragAndDrop(viewport, DropTest::emptySpace(panels.right), top.get()).second, Qt::CopyAction);
    ConflictDialog *dialog = question(panels.host);
    ASSERT_TRUE(dialog);
    // Stopping ends the whole job, so the queue has to become empty without the file having been
    // replaced.
    dialog->stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.host.queue.isEmpty(); }, 10000));
    EXPECT_EQ(panels.tree.read("other/top.txt"), "mine");

    // Onto the archive they come from, whichever folder of it: nothing.
    const QStringList before = members(panels.zip);
    for (const QPoint point : { DropTest::emptySpace(panels.left), DropTest::rowPoint(panels.left, "docs") })
        EXPECT_EQ(DropTest::dragAndDrop(panels.left->tableView()->viewport(), point, entries.get()),
                  std::make_pair(Qt::IgnoreAction, Qt::IgnoreAction));
    EXPECT_TRUE(panels.host.queue.isEmpty());
    EXPECT_EQ(members(panels.zip), before);
}

TEST(ArchiveDrop, FilesDroppedIntoAnArchiveAreAddedAfterAskingAboutTakenNamesAndAreNeverMoved)
{
    ArchivePanels panels;
    panels.tree.file("other/new.txt", "new");
    panels.tree.file("other/top.txt", "new top");
    panels.enter();
    QWidget *viewport = panels.left->tableView()->viewport();

    // Onto a folder row of the archive: into that folder; the file stays where it was.
    std::unique_ptr<QMimeData> fresh(DropTest::fromAnotherFileManager({ panels.tree.path("other/new.txt") }));
    EXPECT_EQ(DropTest::dragAndDrop(viewport, DropTest::rowPoint(panels.left, "docs"), fresh.get()),
              std::make_pair(Qt::CopyAction, Qt::CopyAction));
    // The names in the archive are polled, because it is changed by a job that starts after the
    // drop has returned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return members(panels.zip).contains("docs/new.txt"); }, 10000));
    EXPECT_EQ(entryData(panels.zip, "docs/new.txt"), "new");
    EXPECT_EQ(panels.tree.read("other/new.txt"), "new");
    // Waiting for the message makes sure that the first job is over before the next drop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->progressText() == QString("Added to “b.zip”"); }, 10000));

    // A taken name is asked about; replacing it rewrites that entry only.
    std::unique_ptr<QMimeData> taken(DropTest::fromAnotherFileManager({ panels.tree.path("other/top.txt") }));
    EXPECT_EQ(DropTest::dragAndDrop(viewport, DropTest::emptySpace(panels.left), taken.get()).second, Qt::CopyAction);
    ConflictDialog *dialog = question(panels.host);
    ASSERT_TRUE(dialog);
    // While the question is open the archive must still hold the old entry.
    EXPECT_EQ(entryData(panels.zip, "top.txt"), "top");
    dialog->replace();
    ASSERT_TRUE(QTest::qWaitFor([&] { return entryData(panels.zip, "top.txt") == "new top"; }, 10000));
    EXPECT_EQ(entryData(panels.zip, "docs/a.txt"), "alpha");

    // Shift asks for a move, which an archive refuses with the hint to copy.
    const QStringList before = members(panels.zip);
    std::unique_ptr<QMimeData> moved(DropTest::fromAnotherFileManager({ panels.tree.path("other/new.txt") }));
    EXPECT_EQ(DropTest::dragAndDrop(viewport, DropTest::emptySpace(panels.left), moved.get(), Qt::ShiftModifier),
              std::make_pair(Qt::MoveAction, Qt::IgnoreAction));
    QMessageBox *box = panels.host.box("panelMessage");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "Items can't be moved into an archive.");
    Host::answer(box, "OK");

    // The archive file itself is not taken into itself; the parent row of its root is the folder that holds it.
    std::unique_ptr<QMimeData> itself(DropTest::fromAnotherFileManager({ panels.zip }));
    EXPECT_EQ(DropTest::dragAndDrop(viewport, DropTest::emptySpace(panels.left), itself.get()).second,
              Qt::IgnoreAction);
    EXPECT_EQ(members(panels.zip), before);
    // The parent row lies outside the archive, so the drop is an ordinary copy into "work".
    // Control asks for that copy, and the result is a file next to the zip.
    EXPECT_EQ(
        DropTest::dragAndDrop(viewport, DropTest::rowPoint(panels.left, ".."), fresh.get(), Qt::ControlModifier).second,
        Qt::CopyAction);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.tree.exists("work/new.txt"); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.host.queue.isEmpty(); }, 10000));
}

TEST(ArchiveDrop, EntriesOfAnotherArchiveAreAddedThroughCopiesThatAreRemovedAfterwards)
{
    ArchivePanels panels;
    panels.tree.file("src/c.zip/x.txt", "x");
    const QString other = makeArchive(panels.tree, "elsewhere/c.zip", { "x.txt" });
    panels.enter();
    // Made by hand for an archive that no panel shows. The folder given here would take files
    // extracted on request, and none must be requested.
    ArchiveMimeData entries({ { other, "x.txt" } }, panels.tree.path("unused"));
    EXPECT_EQ(DropTest::dragAndDrop(panels.left->tableView()->viewport(), DropTest::emptySpace(panels.left), &entries),
              std::make_pair(Qt::CopyAction, Qt::CopyAction));
    ASSERT_TRUE(QTest::qWaitFor([&] { return members(panels.zip).contains("x.txt"); }, 10000));
    EXPECT_EQ(entryData(panels.zip, "x.txt"), "x");
    EXPECT_FALSE(entries.wasExtracted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName("x.txt") >= 0; }, 10000));
    // The entries can't go from one archive into the other directly: they pass through copies in
    // this folder, which has to be empty again some time after the job.
    const QString copies = ArchiveExtraction::extractionFolder(panels.left);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QDir(copies).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty(); }, 10000));
}

TEST(ArchivePanel, F5CopiesEveryItemItMayAndNamesTheRefusedOnesWithWhy)
{
    TempTree tree;
    tree.file("src/mixed.tar/a.txt", "a");
    // The target is an absolute path, so the link leads out of any folder it is copied to. It
    // stands between two plain files, which shows that a refused entry doesn't stop those after
    // it.
    tree.symlink("src/mixed.tar/link.txt", "/etc/hostname");
    tree.file("src/mixed.tar/z.txt", "z");
    const QString mixed = makeArchive(tree, "work/mixed.tar", { "a.txt", "link.txt", "z.txt" });
    tree.folder("other");
    Host host;
    FilePanelTile &panel = *host.addPanel(tree.path("work"));
    host.addPanel(tree.path("other"));
    panel.focus();
    selectName(panel, "mixed.tar");
    press(panel, Qt::Key_Return);
    ASSERT_TRUE(waitForArchive(panel, mixed));
    // Entries are marked by their address, which is the archive's path followed by the name.
    QSet<QString> all;
    for (const char *name : { "a.txt", "link.txt", "z.txt" })
        all.insert(mixed + "/" + name);
    panel.model()->setMarked(all);
    press(panel, Qt::Key_F5);
    QMessageBox *alert = host.box("panelMessage");
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), "Not every item was copied out of the archive.");
    EXPECT_TRUE(alert->informativeText().contains("“link.txt”: it is a link that leads out of the folder it is copied to"))
        << alert->informativeText().toStdString();
    // Read without a wait: by the time the message is shown, the permitted files have been copied.
    EXPECT_EQ(tree.read("other/a.txt"), "a");
    EXPECT_EQ(tree.read("other/z.txt"), "z");
    EXPECT_FALSE(tree.exists("other/link.txt"));
    alert->close();
}
