/*
 * Checks where a drop onto a panel leads and whether it moves, copies or is refused.
 * PanelDrop::decide is tested by itself on made-up paths, and the other drop tests send drag
 * events to a real table or grid, wait for the transfer to settle and look at the disk.
 * dragAndDrop() gives back two actions: the one the panel answered while the drag was over it, and
 * the one it reported after the drop. The mime data is made either by our own PanelClipboard or in
 * the form of other programs.
 */
#include "Support/App/DropTestSupport.h"

#include "Base/FileUrl.h"
#include "Base/NativePath.h"
#include "Panel/FileGridView.h"
#include "Panel/ItemActions/DirectSave.h"
#include "Panel/ItemActions/PanelClipboard.h"
#include "Panel/ItemActions/PanelDragData.h"
#include "Panel/ItemActions/PanelDrop.h"
#include "Transfers/ConflictDialog.h"

#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>

using namespace PanelTest;
using DropTest::dragAndDrop;
using DropTest::emptySpace;
using DropTest::fromAnotherFileManager;
using DropTest::listing;
using DropTest::rowPoint;
using DropTest::TwoPanels;

namespace {

using Op = PanelDrop::Operation;
using DropTest::all;

// Contents with local paths alone: no remote URLs, and no mark that they come from our own panel.
PanelDragData::Contents files(const QStringList &paths)
{
    PanelDragData::Contents contents;
    contents.paths = paths;
    return contents;
}

// "/a/..." and "/b/..." are two volumes.
QString volumeOf(const QString &path)
{
    // Field 0 is the empty text before the first slash, so field 1 is the volume: "/a/x/f" gives
    // "a".
    return path.section(u'/', 1, 1);
}

} // namespace

TEST(Drop, TheDecisionFollowsTheFolderTheVolumesTheKeysAndWhatTheSourceAllows)
{
    // One row of the decision: what is dragged, the folder under the pointer, the keys held, the
    // actions the source allows and the operation that must come out.
    struct Case
    {
        const char *name;
        QStringList paths;
        QString folder;
        Qt::KeyboardModifiers modifiers;
        Qt::DropActions possible;
        Op expected;
    };
    // Without keys a drop moves if everything is on the folder's volume, else it copies: "/b/x/g"
    // among the items makes all of "/a/y" a copy. Shift falls back to Copy if the source forbids
    // moving, but a default Copy never turns into a Move the user didn't ask for, so that gives
    // None. Items already in the folder count only if all are there. "/a/yz" is no subfolder of
    // "/a/y", so comparing the bare start of the path wouldn't do.
    const QList<Case> cases = {
        { "same volume moves", { "/a/x/f" }, "/a/y", Qt::NoModifier, all, Op::Move },
        { "other volume copies", { "/a/x/f" }, "/b/y", Qt::NoModifier, all, Op::Copy },
        { "one item on another volume copies all", { "/a/x/f", "/b/x/g" }, "/a/y", Qt::NoModifier, all, Op::Copy },
        { "Ctrl copies", { "/a/x/f" }, "/a/y", Qt::ControlModifier, all, Op::Copy },
        { "Shift moves", { "/a/x/f" }, "/b/y", Qt::ShiftModifier, all, Op::Move },
        { "Ctrl+Shift is no link: the default", { "/a/x/f" }, "/b/y", Qt::ControlModifier | Qt::ShiftModifier, all, Op::Copy },
        { "Shift without move allowed", { "/a/x/f" }, "/b/y", Qt::ShiftModifier, Qt::CopyAction, Op::Copy },
        { "copy only on one volume", { "/a/x/f" }, "/a/y", Qt::NoModifier, Qt::CopyAction, Op::Copy },
        { "move only across volumes", { "/a/x/f" }, "/b/y", Qt::NoModifier, Qt::MoveAction, Op::None },
        { "link only", { "/a/x/f" }, "/a/y", Qt::NoModifier, Qt::LinkAction, Op::None },
        { "all already there", { "/a/y/f", "/a/y/g" }, "/a/y", Qt::ControlModifier, all, Op::None },
        { "one of them elsewhere", { "/a/y/f", "/a/x/g" }, "/a/y", Qt::NoModifier, all, Op::Move },
        { "the folder onto itself", { "/a/y" }, "/a/y", Qt::NoModifier, all, Op::None },
        { "a folder into its own subfolder", { "/a/y" }, "/a/y/z", Qt::ControlModifier, all, Op::None },
        { "a sibling with a common prefix", { "/a/y" }, "/a/yz", Qt::NoModifier, all, Op::Move },
        { "nothing", {}, "/a/y", Qt::NoModifier, all, Op::None },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // The volume lookup is passed in, so none of these paths has to exist.
        EXPECT_EQ(PanelDrop::decide(files(test.paths), test.folder, test.modifiers, test.possible, volumeOf),
                  test.expected);
    }
    // Web addresses get Copy here although they can't be copied. The drop has to be accepted for
    // the panel to get a chance to say so.
    PanelDragData::Contents remote;
    remote.remote = { QUrl("https://example.org/f") };
    EXPECT_EQ(PanelDrop::decide(remote, "/a/y", Qt::NoModifier, all, volumeOf), Op::Copy);
}

TEST(Drop, ItemsFromOurOwnPanelMoveOnOneVolumeAndCopyWithCtrl)
{
    TwoPanels panels;
    // data() hands the object to the caller. It has to live until the drop has been handled, as
    // the events only point to it.
    std::unique_ptr<QMimeData> ours(
        PanelClipboard::data(panels.left, { *panels.left->model()->item(panels.left->model()->rowOfName("a")) }));
    // A drop on empty space goes into the folder the panel shows.
    auto [asked, done] = dragAndDrop(panels.right->tableView()->viewport(), emptySpace(panels.right), ours.get());
    // Both folders are in one tree and so on one volume, which makes Move the default.
    EXPECT_EQ(asked, Qt::MoveAction);
    EXPECT_EQ(done, Qt::MoveAction);
    ASSERT_TRUE(panels.settled());
    EXPECT_EQ(listing(panels.tree.path("right")), QStringList({ "a" }));
    EXPECT_FALSE(panels.tree.exists("left/a"));
    // The whole drop is one step to undo, and it is noted as a move.
    ASSERT_EQ(panels.host.undos.size(), 1);
    EXPECT_EQ(panels.host.undos.first().kind(), UndoableOperation::Kind::Move);

    // Now the data comes from outside. Ctrl must turn the move into a copy, even though the volume
    // is the same.
    std::unique_ptr<QMimeData> data(fromAnotherFileManager({ panels.tree.path("left/b") }));
    std::tie(asked, done) = dragAndDrop(panels.right->tableView()->viewport(), emptySpace(panels.right), data.get(),
                                        Qt::ControlModifier);
    EXPECT_EQ(done, Qt::CopyAction);
    ASSERT_TRUE(panels.settled());
    EXPECT_EQ(listing(panels.tree.path("right")), QStringList({ "a", "b" }));
    EXPECT_EQ(panels.tree.read("left/b"), "b");
}

TEST(Drop, AFolderRowTakesTheDropAFileRowAndTheParentRowLeadElsewhere)
{
    TwoPanels panels;
    panels.tree.folder("right/inner");
    panels.tree.file("right/note", "n");
    panels.right->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.right->model()->rowOfName("note") >= 0; }, 10000));

    // A drop on a folder's row goes into that folder.
    std::unique_ptr<QMimeData> one(fromAnotherFileManager({ panels.tree.path("left/a") }));
    EXPECT_EQ(dragAndDrop(panels.right->tableView()->viewport(), rowPoint(panels.right, "inner"), one.get(),
                          Qt::ControlModifier).second, Qt::CopyAction);
    // A file's row can't take anything in, so the drop goes to the folder the panel shows, as if
    // it were made on empty space.
    std::unique_ptr<QMimeData> two(fromAnotherFileManager({ panels.tree.path("left/b") }));
    EXPECT_EQ(dragAndDrop(panels.right->tableView()->viewport(), rowPoint(panels.right, "note"), two.get(),
                          Qt::ControlModifier).second, Qt::CopyAction);
    ASSERT_TRUE(panels.settled());
    EXPECT_EQ(panels.tree.read("right/inner/a"), "a");
    EXPECT_EQ(panels.tree.read("right/b"), "b");

    // The parent row of "left/sub" is "left": a drop of "a" there changes nothing, and is refused.
    panels.left->navigate(panels.tree.path("left/sub"));
    // navigate() returns before the new folder is there, and a drop on ".." made too early would
    // still refer to the old one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panels.left->isLoading() && panels.left->directory().endsWith("/sub"); }, 10000));
    std::unique_ptr<QMimeData> back(fromAnotherFileManager({ panels.tree.path("left/a") }));
    EXPECT_EQ(dragAndDrop(panels.left->tableView()->viewport(), rowPoint(panels.left, ".."), back.get()).second,
              Qt::IgnoreAction);
    // The same row does take a file that comes from elsewhere, so the refusal above was due to the
    // item and not to the row.
    std::unique_ptr<QMimeData> up(fromAnotherFileManager({ panels.tree.path("right/note") }));
    EXPECT_EQ(dragAndDrop(panels.left->tableView()->viewport(), rowPoint(panels.left, ".."), up.get(),
                          Qt::ControlModifier).second, Qt::CopyAction);
    ASSERT_TRUE(panels.settled());
    EXPECT_EQ(panels.tree.read("left/note"), "n");
}

TEST(Drop, ADropOntoItsOwnFolderDoesNothingAndATakenNameIsAskedAbout)
{
    TwoPanels panels;
    std::unique_ptr<QMimeData> same(fromAnotherFileManager({ panels.tree.path("left/a"), panels.tree.path("left/b") }));
    // Nothing would change, so the drag is refused while it is still over the panel, not just at
    // the drop.
    EXPECT_EQ(dragAndDrop(panels.left->tableView()->viewport(), emptySpace(panels.left), same.get()),
              std::make_pair(Qt::IgnoreAction, Qt::IgnoreAction));
    std::unique_ptr<QMimeData> itself(fromAnotherFileManager({ panels.tree.path("left/sub") }));
    EXPECT_EQ(dragAndDrop(panels.left->tableView()->viewport(), rowPoint(panels.left, "sub"), itself.get()).second,
              Qt::IgnoreAction);
    // None of the refused drops may have started a transfer.
    EXPECT_TRUE(panels.host.queue.isEmpty());

    panels.tree.file("right/a", "theirs");
    panels.right->load();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The viewport also needs its height, or there would be no empty space below the rows to
        // drop on.
        return panels.right->model()->rowOfName("a") >= 0 && panels.right->tableView()->viewport()->height() > 100;
    }, 10000));
    std::unique_ptr<QMimeData> taken(fromAnotherFileManager({ panels.tree.path("left/a") }));
    // The drop reports Move at once, before the question about the taken name has been asked, let
    // alone answered.
    EXPECT_EQ(dragAndDrop(panels.right->tableView()->viewport(), emptySpace(panels.right), taken.get()).second,
              Qt::MoveAction);
    ConflictDialog *question = nullptr;
    // The assignment is meant: the pointer is kept for the key press below and its value ends the
    // wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (question = panels.host.window.findChild<ConflictDialog *>()); }, 10000));
    EXPECT_EQ(panels.tree.read("right/a"), "theirs");
    // Escape gives up the transfer. The file in the way stays as it was, and the source must not
    // be removed although Move was reported.
    QTest::keyClick(question, Qt::Key_Escape);
    ASSERT_TRUE(panels.settled());
    EXPECT_EQ(panels.tree.read("right/a"), "theirs");
    EXPECT_EQ(panels.tree.read("left/a"), "a");
}

TEST(Drop, RemoteUrlsFromABrowserAreRefusedWithAMessage)
{
    TwoPanels panels;
    auto data = std::make_unique<QMimeData>();
    data->setData("text/uri-list", "https://example.org/picture.png\r\n");
    data->setData("text/x-moz-url", "whatever");
    const auto [asked, done] = dragAndDrop(panels.right->tableView()->viewport(), emptySpace(panels.right), data.get());
    // The drag is answered with Copy so that the drop arrives and can be explained. Afterwards the
    // drop itself reports that nothing was taken.
    EXPECT_EQ(asked, Qt::CopyAction);
    EXPECT_EQ(done, Qt::IgnoreAction);
    QMessageBox *box = panels.host.box("panelMessage");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "These items can't be copied here.");
    CommanderTest::Host::answer(box, "OK");
    EXPECT_TRUE(panels.host.queue.isEmpty());
    EXPECT_EQ(listing(panels.tree.path("right")), QStringList());
}

TEST(Drop, ARefusedUrlIsNamedWithItsHiddenCharactersShown)
{
    struct Case
    {
        const char *url;
        const char *shown;
    };
    const Case cases[] = {
        { "https://example.org/invoice%E2%80%AEtxt.exe", "invoice\\u{202E}txt.exe" },
        { "https://example.org/zero%E2%80%8Bwidth", "zero\\u{200B}width" },
        { "https://example.org/new%0Aline", "new%0Aline" },
    };
    for (const Case &c : cases) {
        TwoPanels panels;
        auto data = std::make_unique<QMimeData>();
        data->setData("text/uri-list", QByteArray(c.url) + "\r\n");
        dragAndDrop(panels.right->tableView()->viewport(), emptySpace(panels.right), data.get());
        QMessageBox *box = panels.host.box("panelMessage");
        ASSERT_TRUE(box) << c.url;
        EXPECT_TRUE(box->informativeText().contains(QString::fromUtf8(c.shown)))
            << c.url << ": " << box->informativeText().toStdString();
        // None of the three may be in the message as a real character, whichever URL was dropped.
        // That also keeps the message on one line.
        for (const QChar hidden : { QChar(0x202E), QChar(0x200B), QChar(u'\n') })
            EXPECT_FALSE(box->informativeText().contains(hidden)) << c.url;
        // The box is answered before the panels it belongs to go out of scope.
        CommanderTest::Host::answer(box, "OK");
    }
}

TEST(Drop, TheGridTakesDropsOnItsFolderCellsAndDragsCarryTheMarkedItems)
{
    // In the Brief view the panel shows its grid and not the table, so the events below go to the
    // grid's viewport.
    TwoPanels panels(PanelView::Brief);
    FileGridView *grid = panels.left->gridView();
    ASSERT_TRUE(grid->isVisible());
    std::unique_ptr<QMimeData> data(fromAnotherFileManager({ panels.tree.path("left/a") }));
    const int subRow = panels.left->model()->rowOfName("sub");
    // Taken now, as the rows may shift once "a" has been moved away.
    const QPoint sub = grid->viewportRectOfRow(subRow).center();
    // While the drag is over the folder's cell, that cell is outlined; a file's cell is not.
    QDragEnterEvent enter(sub, all, data.get(), Qt::LeftButton, Qt::NoModifier);
    // The events are sent one by one because the state in between, with the drag still going on,
    // is what is checked.
    QCoreApplication::sendEvent(grid->viewport(), &enter);
    EXPECT_EQ(grid->dropRow(), subRow);
    QDragMoveEvent overFile(grid->viewportRectOfRow(panels.left->model()->rowOfName("b")).center(), all, data.get(),
                            Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &overFile);
    // -1 means that no cell is outlined.
    EXPECT_EQ(grid->dropRow(), -1);
    // Ends this drag by hand, since dragAndDrop() begins one of its own.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(grid->viewport(), &leave);
    EXPECT_EQ(dragAndDrop(grid->viewport(), sub, data.get()).second, Qt::MoveAction);
    // The outline must also go after a drop, which no leave event follows.
    EXPECT_EQ(grid->dropRow(), -1);
    ASSERT_TRUE(panels.settled());
    EXPECT_EQ(panels.tree.read("left/sub/a"), "a");

    // What a drag of the marked items carries: exactly them, in every form.
    panels.left->model()->setMarked({ panels.tree.path("left/b"), panels.tree.path("left/sub") });
    std::unique_ptr<QMimeData> dragged(PanelClipboard::data(panels.left, panels.left->selectedItems()));
    ASSERT_TRUE(dragged);
    const PanelDragData::Contents contents = PanelDragData::read(dragged.get());
    EXPECT_TRUE(contents.fromUs);
    // The marks were set as "b", "sub" but come out as "sub", "b": the order isn't that of the
    // marking.
    EXPECT_EQ(contents.paths, QStringList({ panels.tree.path("left/sub"), panels.tree.path("left/b") }));
    EXPECT_EQ(PanelDragData::parseUriList(dragged->data("text/uri-list")).size(), 2);
    EXPECT_TRUE(dragged->hasFormat("x-special/gnome-copied-files"));
    // Without items there is nothing to drag, and the caller gets null instead of empty mime data.
    EXPECT_EQ(PanelClipboard::data(panels.left, {}), nullptr);
}

TEST(Drop, ASourceThatSavesItselfMayNameOnlyOnePlainFile)
{
    // The name comes from the other program and is joined to the folder of the drop, so a plain
    // name comes back unchanged and anything that could point elsewhere is refused.
    EXPECT_EQ(DirectSave::checkedName("notes.txt"), "notes.txt");
    EXPECT_EQ(DirectSave::checkedName("caf\xE9"), NativePath::decode("caf\xE9"));
    // "." and ".." name folders, and a slash leads out of the folder or below it. The last name
    // needs its length given: otherwise it would end at the zero byte and be a perfectly good "a".
    for (const QByteArray &bad : { QByteArray(), QByteArray("."), QByteArray(".."), QByteArray("../x"),
                                   QByteArray("/etc/passwd"), QByteArray("a/b"), QByteArray("a\0b", 3) })
        EXPECT_FALSE(DirectSave::checkedName(bad)) << bad.constData();

    // Without X11 nothing is offered, and a drag that carries nothing else is refused.
    TwoPanels panels;
    // The mime data offers the direct-save format and nothing else, so there is no file list to
    // fall back on.
    auto data = std::make_unique<QMimeData>();
    data->setData(DirectSave::format, "");
    EXPECT_EQ(dragAndDrop(panels.right->tableView()->viewport(), emptySpace(panels.right), data.get()),
              std::make_pair(Qt::IgnoreAction, Qt::IgnoreAction));
}

TEST(Drop, ADragHeldAtAnEdgeScrollsTheListAndTheBriefGrid)
{
    TwoPanels panels;
    // 200 files are far more than fit, so there is something to scroll in both views.
    makeEmptyFiles(panels.tree.path("right"), "many", 200);
    panels.right->load();
    // More than 200 because the parent row comes on top of the files.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.right->model()->rowCount() > 200; }, 10000));
    QScrollBar *bar = panels.right->tableView()->verticalScrollBar();
    QWidget *viewport = panels.right->tableView()->viewport();
    // The table has its size and its rows' length before the drag comes to its edge.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewport->height() > 100 && bar->maximum() > 0; }, 5000))
        << viewport->height() << " " << bar->maximum();
    // Starting at the top means that any value above 0 was caused by the drag.
    bar->setValue(0);
    std::unique_ptr<QMimeData> data(fromAnotherFileManager({ panels.tree.path("left/a") }));
    // Three pixels above the lower edge, well inside the strip where a held drag scrolls.
    const QPoint edge(40, viewport->height() - 3);
    QDragEnterEvent enter(edge, all, data.get(), Qt::LeftButton, Qt::NoModifier);
    // Qt expects a drag to enter a widget before it moves there, so the two events are sent in
    // this order.
    QCoreApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(edge, all, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    // No further event is sent while waiting: the list has to go on scrolling by itself as long as
    // the drag is held still.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() > 0; }, 5000));
    // Ends the drag over the table before the view is changed.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(viewport, &leave);

    // The brief list scrolls sideways at its right edge.
    panels.right->setView(PanelView::Brief);
    FileGridView *grid = panels.right->gridView();
    // The grid needs to be laid out first. Until its scroll bar has a range, there is nowhere to
    // scroll to.
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->isVisible() && grid->horizontalScrollBar()->maximum() > 0; }, 5000));
    grid->horizontalScrollBar()->setValue(0);
    // Three pixels from the right edge and not near the lower one, because this view runs on
    // sideways.
    const QPoint side(grid->viewport()->width() - 3, 40);
    QDragEnterEvent gridEnter(side, all, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &gridEnter);
    QDragMoveEvent gridMove(side, all, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &gridMove);
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->horizontalScrollBar()->value() > 0; }, 5000));
    QDragLeaveEvent gridLeave;
    QCoreApplication::sendEvent(grid->viewport(), &gridLeave);
}

TEST(Drop, EverySourceAndKeyLandsOnDiskAsItSays)
{
    // A kind of program a drag can come from. The function makes the mime data as that program
    // would, and the caller owns the result.
    struct Source
    {
        const char *name;
        std::function<QMimeData *(TwoPanels &, const QString &path)> make;
    };
    const QList<Source> sources = {
        { "our panel", [](TwoPanels &panels, const QString &path) {
              // The model is asked by name, so the part after the last slash is used: "…/left/a"
              // gives "a".
              return PanelClipboard::data(panels.left, { *panels.left->model()->item(panels.left->model()->rowOfName(
                  path.mid(path.lastIndexOf('/') + 1))) });
          } },
        { "a GNOME file manager", [](TwoPanels &, const QString &path) {
              auto *data = new QMimeData;
              data->setData("text/uri-list", PanelDragData::uriList({ path }));
              // An extra type that the panel has no use for must not get in the way of the URI
              // list.
              data->setData("x-special/gnome-icon-list", "whatever");
              return data;
          } },
        { "a KDE file manager", [](TwoPanels &, const QString &path) {
              auto *data = new QMimeData;
              // The same file is listed under two types, and it must still arrive just once.
              data->setData("application/x-kde4-urilist", PanelDragData::uriList({ path }));
              data->setData("text/uri-list", PanelDragData::uriList({ path }));
              return data;
          } },
        { "copied files only", [](TwoPanels &, const QString &path) {
              // There is no URI list here, so this form has to be enough. Its word "copy" doesn't
              // decide what happens: without keys the drop moves, as from the other sources.
              auto *data = new QMimeData;
              data->setData("x-special/gnome-copied-files", "copy\n" + FileUrl::fromPath(path).toEncoded());
              return data;
          } },
    };
    // The flag says whether the file is moved. Without keys it is, because both panels show
    // folders of one tree on the same volume.
    const QList<std::pair<Qt::KeyboardModifiers, bool>> keys = {
        { Qt::NoModifier, true }, { Qt::ControlModifier, false }, { Qt::ShiftModifier, true } };
    for (const Source &source : sources) {
        for (const auto &[modifiers, moves] : keys) {
            SCOPED_TRACE(std::string(source.name) + " with modifiers " + std::to_string(int(modifiers)));
            // New panels for each of the twelve pairs, as a move takes "left/a" away from the next
            // one.
            TwoPanels panels;
            std::unique_ptr<QMimeData> data(source.make(panels, panels.tree.path("left/a")));
            // The reported action has to match the disk: a source that is told Move may believe
            // that its file is gone.
            EXPECT_EQ(dragAndDrop(panels.right->tableView()->viewport(), emptySpace(panels.right), data.get(),
                                  modifiers).second,
                      moves ? Qt::MoveAction : Qt::CopyAction);
            ASSERT_TRUE(panels.settled());
            EXPECT_EQ(panels.tree.read("right/a"), "a");
            EXPECT_EQ(panels.tree.exists("left/a"), !moves);
        }
    }
}
