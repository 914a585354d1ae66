/*
 * Checks the way of windows between a running AppDelegate and the saved windows file, in both
 * directions. Most tests put records in the file, launch a delegate on them and compare its
 * controllers, or the file read back, with what was saved. The delegate's saves are written off
 * the main thread, so a test waits for the StoreSaver to be idle before it reads the file. The
 * MergingTabs tests need neither file nor windows: they hand records to a static function and
 * compare the workspaces that come out.
 */
#include "App/AppDelegate.h"
#include "Base/WorkerGroup.h"
#include "Config/StoreSaver.h"
#include "Config/SupportFiles.h"
#include "Sessions/WindowStore.h"
#include "Support/SupportFolderTest.h"
#include "Support/TempTree.h"
#include "Support/Toast.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>

namespace {

class WindowSaveTest : public VennadelTest::SupportFolderTest
{
protected:
    // Saves through the store directly and checks its result, so the file is complete before a
    // delegate launches on it. The return type has to be void because ASSERT_TRUE returns from the
    // function on failure.
    static void writeWindows(const QList<WindowSession> &windows)
    {
        ASSERT_TRUE(WindowStore::save(windows).ok());
    }

    // Whether the windows asked to be saved are written (off the main thread) by now, within a few seconds.
    static bool written()
    {
        // Idle means that no write is outstanding, not that the last one succeeded: the test of a
        // failed save relies on this too. A save the delegate has merely scheduled is waited for
        // separately, through saveIsScheduled().
        return QTest::qWaitFor([] { return StoreSaver::of(SupportFiles::windowsPath()).isIdle(); }, 10000);
    }

    // The saved windows, once what was asked to be saved is written.
    static QList<WindowSession> savedWindows()
    {
        // A timeout is recorded but the file is still read. A file that is missing or doesn't
        // parse gives an empty list, which the callers' comparisons with at least one window then
        // report.
        EXPECT_TRUE(written()) << "the windows were never written";
        const Result<QByteArray> bytes = SupportFiles::read(SupportFiles::windowsPath());
        if (!bytes)
            return {};
        return WindowStore::fromBytes(*bytes).value_or(QList<WindowSession>());
    }
};

// A session whose workspaces (number: the path of its one file panel) are given; `shown` is the shown one.
Session sessionWith(const QMap<int, QString> &workspaces, int shown)
{
    Session session;
    QMap<int, WorkspaceState> others;
    for (auto it = workspaces.cbegin(); it != workspaces.cend(); ++it) {
        QMap<TileID, TileState> tiles;
        // An empty path makes a workspace without tiles, which the merging tests use as a gap in
        // the numbering.
        if (!it->isEmpty())
            tiles.insert(TileID::make(), TileState::filePanel(*it));
        // The shown workspace lives in the session itself, the others in a map by number. For { 1:
        // "w1-1", 2: "w1-2" } with 2 shown, the panel on "w1-2" goes into session.tiles and "w1-1"
        // into otherWorkspaces under 1.
        if (it.key() == shown) {
            session.tiles = tiles;
            session.workspaceName = *it;
        } else {
            others.insert(it.key(), WorkspaceState{ *it, {}, tiles });
        }
    }
    session.workspace = shown;
    // With a single workspace the map stays unset, which does not compare equal to a map that is
    // set but empty.
    if (!others.isEmpty())
        session.otherWorkspaces = others;
    return session;
}

// Builds a window with one workspace named `name`. The name must not be empty: sessionWith would
// then make no tile, and firstKey() needs one.
WindowSession record(const QString &name, const QString &frame, bool isMain = false,
                     std::optional<int> tabGroup = {})
{
    WindowSession window;
    window.session = sessionWith({ { 1, name } }, 1);
    // A window that can be rebuilt as saved: its one file panel is in the layout and shows a folder that exists.
    const TileID id = window.session.tiles.firstKey();
    // Replaces the panel made from the name, which is no real folder, under the same id. Sort and
    // view are spelled out because the tests compare the whole session with the one a restored
    // window reports.
    window.session.tiles[id] = TileState::filePanel(QDir::tempPath(), FileSort(), PanelView::Automatic);
    window.session.layout.root = LayoutNode::tile(id);
    window.session.layout.focused = id;
    // Set but empty, unlike what sessionWith leaves, so that the record equals the session of a
    // restored window with one workspace.
    window.session.otherWorkspaces = QMap<int, WorkspaceState>();
    window.frame = frame;
    window.isMain = isMain;
    window.tabGroup = tabGroup;
    return window;
}

// The panel paths of a session's workspaces by number, and the shown number.
std::pair<QMap<int, QString>, int> workspaces(const Session &session)
{
    QMap<int, QString> result;
    // Looks at the first tile alone, which is enough for sessions from sessionWith, where a
    // workspace has one panel or none. A workspace without tiles shows as an empty path.
    const auto pathOf = [](const QMap<TileID, TileState> &tiles) {
        return tiles.isEmpty() ? QString() : tiles.first().path;
    };
    // A session without a workspace number counts as showing workspace 1, here and in the returned
    // number.
    result.insert(session.workspace.value_or(1), pathOf(session.tiles));
    for (auto it = session.otherWorkspaces.value_or(QMap<int, WorkspaceState>()).cbegin();
         it != session.otherWorkspaces.value_or(QMap<int, WorkspaceState>()).cend(); ++it)
        result.insert(it.key(), pathOf(it->tiles));
    return { result, session.workspace.value_or(1) };
}

} // namespace

TEST_F(WindowSaveTest, RestoresEachWindowsFrameAndSessionAndShowsPendingItemsInTheMainOne)
{
    // The pending folder goes to the front window: the one marked main, or the last one when none
    // is marked. So it is B (index 1) in the first round and C (index 2) in the second.
    for (const bool bMain : { true, false }) {
        SCOPED_TRACE(bMain ? "B is main" : "none is main");
        const QList<WindowSession> saved = { record("A", "{{10, 20}, {640, 480}}"),
                                             record("B", "{{30, 40}, {800, 600}}", bMain),
                                             record("C", "{{50, 60}, {700, 500}}") };
        writeWindows(saved);
        VennadelTest::TempTree tree;
        AppDelegate delegate;
        // Called before launching, when no window exists yet, so the delegate has to hold the
        // folder until the saved windows are back.
        delegate.show({ tree.root() });
        delegate.finishLaunching();

        ASSERT_EQ(delegate.windowControllers().size(), 3);
        for (int i = 0; i < 3; ++i) {
            const WorkspaceWindowController *controller = delegate.windowControllers()[i];
            EXPECT_EQ(QRectF(controller->window()->geometry()), *WindowSession::frameRect(*saved[i].frame));
            EXPECT_TRUE(controller->window()->isVisible());
            const bool front = i == (bMain ? 1 : 2);
            EXPECT_EQ(controller->shownFolders().size(), front ? 1 : 0) << "window " << i;
            if (front) {
                const Session &expected = saved[i].session;
                const Session restored = controller->session();
                EXPECT_EQ(restored.tiles.size(), 2) << "the shown folder opens beside the saved panel";
                EXPECT_EQ(restored.workspaceName, expected.workspaceName);
            } else {
                // Whole sessions are compared, so the ids of the tiles, the layout and the focus
                // have to come back as well as the folders.
                EXPECT_EQ(controller->session(), saved[i].session);
            }
        }
        // The front window already differs from its record by the added panel, so a save made
        // during the restore would show up in this comparison.
        EXPECT_EQ(savedWindows(), saved) << "restoring writes nothing";
    }
}

TEST_F(WindowSaveTest, QuitSavesEveryWindowInRegistryOrderWithTheMainOneMarked)
{
    const QList<WindowSession> records = { record("A", "{{10, 20}, {640, 480}}"),
                                           record("B", "{{30, 40}, {800, 600}}", true),
                                           record("C", "{{50, 60}, {700, 500}}") };
    writeWindows(records);
    AppDelegate delegate;
    delegate.finishLaunching();
    ASSERT_EQ(delegate.windowControllers().size(), 3);
    QList<WindowSession> expected;
    // The expectation comes from the live windows just before quitting, in the delegate's own
    // order, not from the records the file was filled with.
    for (WorkspaceWindowController *controller : delegate.windowControllers()) {
        WindowSession window;
        window.session = controller->session();
        window.frame = WindowSession::frameText(QRectF(controller->window()->geometry()));
        window.isMain = controller == delegate.windowController();
        expected.append(window);
    }
    // Without the old file, whatever is read at the end can only have been written after this
    // point.
    QFile::remove(SupportFiles::windowsPath());

    // Quitting closes the windows one by one; the file still lists all three.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // The quit is queued with a zero timer because it has to arrive once this loop is running;
    // quitting before exec() would have no effect.
    QApplication::exec();
    // The last window's close posted a quit of its own, which comes after the loop ended: it must not end the
    // event loops that run while this test waits for the save, or those of the tests after it.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);

    EXPECT_EQ(savedWindows(), expected);
    // Guards the comparison above: had no window been marked main, the two lists could still be
    // equal.
    EXPECT_EQ(std::count_if(expected.cbegin(), expected.cend(), [](const WindowSession &w) { return w.isMain; }), 1);
}

TEST_F(WindowSaveTest, ClosingAWindowDropsItFromTheFileButTheLastOneStays)
{
    writeWindows({ record("A", "{{10, 20}, {640, 480}}"), record("B", "{{30, 40}, {800, 600}}", true) });
    AppDelegate delegate;
    delegate.finishLaunching();
    ASSERT_EQ(delegate.windowControllers().size(), 2);

    // The file is read right after the close without waiting for a scheduled save, so closing a
    // window has to ask for the write itself.
    delegate.windowControllers().first()->window()->close();
    QList<WindowSession> saved = savedWindows();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().session.workspaceName, "B");

    // Now B is the last window. It leaves the delegate's list but must stay in the file with its
    // name and frame, or the next start would have nothing to bring back.
    delegate.windowControllers().first()->window()->close();
    EXPECT_TRUE(delegate.windowControllers().isEmpty());
    saved = savedWindows();
    ASSERT_EQ(saved.size(), 1) << "the last window comes back at the next start";
    EXPECT_EQ(saved.first().session.workspaceName, "B");
    EXPECT_EQ(saved.first().frame, "{{30, 40}, {800, 600}}");
}

TEST_F(WindowSaveTest, ManyChangesWithinTheDelayShareOneSave)
{
    AppDelegate delegate;
    delegate.finishLaunching();
    WorkspaceWindowController *window = delegate.windowControllers().first();
    // Counted from here, so that saves made while launching don't matter.
    const int before = delegate.windowSaves();
    for (int i = 0; i < 10; ++i)
        Q_EMIT window->sessionChanged();
    EXPECT_TRUE(delegate.saveIsScheduled());
    EXPECT_EQ(delegate.windowSaves(), before) << "the save waits";
    // First the delay has to run out, which needs the event loop that qWaitFor runs. After that
    // savedWindows() waits for the write itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delegate.saveIsScheduled(); }, 10000));
    EXPECT_EQ(delegate.windowSaves(), before + 1);
    EXPECT_EQ(savedWindows().size(), 1);
}

TEST_F(WindowSaveTest, AFailedSaveIsLogged)
{
    AppDelegate delegate;
    delegate.finishLaunching();
    // Made after launching, so the start is not affected; a file cannot be put in place of a
    // folder, so the save fails.
    ASSERT_TRUE(QDir().mkpath(SupportFiles::windowsPath())); // a folder where the file goes

    // A message handler is a plain function pointer, so the lambda can't capture and needs a
    // static list. That list outlives the test, hence the clear() for a repeated run.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtWarningMsg)
            warnings.append(text);
    });
    delegate.saveWindows();
    // The handler stays installed until the write has ended, because the warning comes from that
    // write and not from the call above. The previous handler is put back before the checks.
    ASSERT_TRUE(written());
    qInstallMessageHandler(previous);

    ASSERT_EQ(warnings.size(), 1) << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(warnings.first().startsWith("Vennadel: " + SupportFiles::windowsPath() + ": ")) << warnings.first().toStdString();
}

TEST_F(WindowSaveTest, RacingSavesNeverLeaveACutFile)
{
    QList<WindowSession> big;
    // 200 windows with names of 500 characters make at least 100,000 characters of text, against
    // one short record in the other version. A mixture of the two could hardly pass for either.
    for (int i = 0; i < 200; ++i)
        big.append(record(QString(500, QChar(u'a' + i % 26)), "{{1, 2}, {300, 400}}"));
    const QList<QList<WindowSession>> versions = { big, { record("small", "{{1, 2}, {3, 4}}", true) } };
    // The file has to exist before the race starts, because the reader counts a failed read as a
    // cut file.
    writeWindows(versions[1]);

    std::atomic<int> writersLeft = 2;
    std::atomic<int> cut = 0;
    // Workers 0 and 1 save one version each, 40 times over, while worker 2 reads until both have
    // finished. The shared counters are atomic because the threads touch them at the same time.
    WorkerGroup::run(3, [&](int index) {
        if (index < 2) {
            for (int i = 0; i < 40; ++i)
                EXPECT_TRUE(WindowStore::save(versions[index]).ok());
            --writersLeft;
            return;
        }
        while (writersLeft > 0) {
            const Result<QByteArray> bytes = SupportFiles::read(SupportFiles::windowsPath());
            const auto read = bytes ? WindowStore::fromBytes(*bytes) : std::nullopt;
            // A read that fails, text that doesn't parse and a list equal to neither version all
            // count as cut.
            if (!read || !versions.contains(*read))
                ++cut;
        }
    });
    EXPECT_EQ(cut, 0);
    // Either version may have been saved last, so both are accepted.
    EXPECT_TRUE(versions.contains(savedWindows()));
    // The trailing * also finds files whose names add something to windows.json, as a leftover
    // temporary file beside it would.
    const QStringList left = QDir(QFileInfo(SupportFiles::windowsPath()).path()).entryList({ "windows.json*" }, QDir::Files);
    EXPECT_EQ(left, QStringList{ "windows.json" }) << "no temporary file is left";
}

TEST(MergingTabs, WindowsOfOneTabGroupBecomeOneWindowWithTheirWorkspacesRenumbered)
{
    WindowSession w1;
    w1.session = sessionWith({ { 1, "w1-1" }, { 2, "w1-2" } }, 2);
    w1.frame = "{{1, 2}, {300, 400}}";
    w1.tabGroup = 7;
    w1.isMain = true;
    WindowSession w2;
    w2.session = sessionWith({ { 1, "w2-1" } }, 1);
    w2.frame = "{{5, 6}, {700, 800}}";
    w2.tabGroup = 7;
    const WindowSession alone = record("alone", "{{9, 9}, {99, 99}}");

    // The group's windows are not neighbours in the list: the merged one takes the place of w1,
    // and `alone` follows it unchanged.
    const QList<WindowSession> merged = AppDelegate::mergingTabs({ w1, alone, w2 });
    ASSERT_EQ(merged.size(), 2);
    // w1 keeps its numbers 1 and 2, and workspace 1 of w2 gets the next free one, 3. Workspace 2
    // stays shown, as it was in w1, the main window.
    EXPECT_EQ(workspaces(merged[0].session),
              std::make_pair(QMap<int, QString>{ { 1, "w1-1" }, { 2, "w1-2" }, { 3, "w2-1" } }, 2));
    EXPECT_EQ(merged[0].frame, w1.frame);
    EXPECT_TRUE(merged[0].isMain);
    EXPECT_FALSE(merged[0].tabGroup);
    EXPECT_EQ(merged[1], alone);
}

// Workspace 2 is empty and 4 is missing, so "three" moves from 3 to 2 and "five" from 5 to 3. The
// shown workspace 3 is followed to its new number 2 if the window is main; otherwise workspace 1
// is shown.
TEST(MergingTabs, AGroupOfOneClosesTheGapsAndShowsItsWorkspaceOnlyWhenMain)
{
    for (const bool isMain : { true, false }) {
        WindowSession window;
        window.session = sessionWith({ { 1, "one" }, { 2, "" }, { 3, "three" }, { 5, "five" } }, 3);
        window.tabGroup = 1;
        window.isMain = isMain;
        const QList<WindowSession> merged = AppDelegate::mergingTabs({ window });
        ASSERT_EQ(merged.size(), 1);
        EXPECT_EQ(workspaces(merged[0].session),
                  std::make_pair(QMap<int, QString>{ { 1, "one" }, { 2, "three" }, { 3, "five" } }, isMain ? 2 : 1));
    }
}

// Two windows with five workspaces each would make ten in one window, so they stay separate with
// their sessions untouched. A session without workspaces comes through unchanged too. All three
// still lose their group number.
TEST(MergingTabs, AGroupWithTooManyOrNoWorkspacesStaysApart)
{
    QMap<int, QString> five;
    for (int i = 1; i <= 5; ++i)
        five.insert(i, QString::number(i));
    WindowSession a;
    a.session = sessionWith(five, 1);
    a.tabGroup = 3;
    WindowSession b = a;
    WindowSession empty;
    empty.tabGroup = 4;

    const QList<WindowSession> merged = AppDelegate::mergingTabs({ a, b, empty });
    ASSERT_EQ(merged.size(), 3);
    for (const WindowSession &window : merged)
        EXPECT_FALSE(window.tabGroup);
    EXPECT_EQ(merged[0].session, a.session);
    EXPECT_EQ(merged[1].session, b.session);
    EXPECT_EQ(merged[2].session, empty.session);
}

TEST_F(WindowSaveTest, AWindowWithATileThatCannotBeReadComesBackWithItsOtherTilesAndTheUserIsTold)
{
    // The second window holds a panel beside a viewer saved without an id of its own (as a former version did).
    const QList<WindowSession> records = { record("A", "{{10, 20}, {640, 480}}"),
                                           record("B", "{{30, 40}, {800, 600}}", true) };
    // Edited as JSON because the broken state can't be had from record(). Qt's JSON values are
    // copies, so each changed level is put back into the one around it: tiles into session,
    // session into the window, the window into the array.
    QJsonArray array = QJsonDocument::fromJson(WindowStore::toBytes(records)).array();
    QJsonObject b = array[1].toObject();
    QJsonObject session = b["session"].toObject();
    const QString panel = records[1].session.tiles.firstKey().toString();
    const QString noId = QStringLiteral("00000000-0000-0000-0000-000000000000");
    // The damaged tile is one half of the split and has the focus. Leaving it out therefore also
    // means replacing the split by the remaining panel and moving the focus there.
    session["layout"] = QJsonObject { { "root",
                                        QJsonObject { { "split",
                                                        QJsonObject { { "axis", "horizontal" },
                                                                      { "ratio", 0.5 },
                                                                      { "first", QJsonObject { { "tile", panel } } },
                                                                      { "second", QJsonObject { { "tile", noId } } } } } } },
                                      { "focused", noId } };
    QJsonObject tiles = session["tiles"].toObject();
    tiles.insert(noId, TileState::viewer(QDir::tempPath() + QStringLiteral("/gone.txt"), false).toJson());
    session["tiles"] = tiles;
    b["session"] = session;
    array[1] = b;
    // These exact bytes are written past WindowStore and kept, to be compared at the end with the
    // copy set aside.
    const QByteArray stored = QJsonDocument(array).toJson();
    ASSERT_TRUE(SupportFiles::writeAtomically(SupportFiles::windowsPath(), stored).ok());

    AppDelegate delegate;
    delegate.finishLaunching();
    ASSERT_EQ(delegate.windowControllers().size(), 2) << "no window is dropped for one tile";
    const WorkspaceWindowController *restored = delegate.windowControllers()[1];
    // The original record has a lone panel as its layout root and as its focus, so equality shows
    // that no trace of the split is left.
    EXPECT_EQ(restored->session(), records[1].session) << "its panel, on the folder it showed";
    EXPECT_EQ(delegate.windowControllers()[0]->session(), records[0].session);

    // Said in the front window, and the file as it was is kept beside the new one.
    ASSERT_TRUE(Toast::current());
    // B is the window marked main, so the message belongs there and not in the first window of the
    // list.
    EXPECT_EQ(Toast::current()->window(), restored->window());
    EXPECT_EQ(Toast::current()->findChild<QLabel *>("toastMessage")->text(), u"Some saved tiles couldn't be restored.");
    const QString aside = WindowStore::lastKeptAside();
    ASSERT_FALSE(aside.isEmpty());
    EXPECT_TRUE(Toast::current()->findChild<QLabel *>("toastDetail")->text().contains(aside));
    delete Toast::current();
    // A new save is asked for before the kept copy is read: the copy must still hold the old
    // content, byte for byte.
    delegate.saveWindows();
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), stored);
}
