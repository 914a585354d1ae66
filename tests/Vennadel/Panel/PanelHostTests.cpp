/*
 * Drives file panels that hold a pointer to a FakeHost and checks what passes between the two. The
 * settings given to the host decide the panel's key bindings, columns, hidden items, mask
 * candidates and git reading, and the panel's requests come back as counters and lists on the
 * host. The tests create the folder tree first, then the host, then the panel, so the panel is
 * destroyed before the host it points to.
 */
#include "Support/App/FakeHost.h"
#include "Support/App/PanelTestSupport.h"

#include "Panel/FileGridView.h"
#include "Panel/MaskSelectionDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QHeaderView>
#include <QLabel>

using namespace PanelTest;
using VennadelTest::TempTree;

namespace {

// The waits use EXPECT, so a timeout marks the test as failed but still returns the panel. The
// host is passed as a plain pointer and must outlive what is returned.
std::unique_ptr<FilePanelTile> panelIn(FakeHost &host, const QString &folder)
{
    auto panel = std::make_unique<FilePanelTile>(TileID::make(), folder, std::nullopt, std::nullopt, &host);
    panel->resize(700, 500);
    panel->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isLoading(); }, 30000));
    return panel;
}

} // namespace

TEST(PanelWithHost, MarkingByASpaceBoundToToggleMarkMeasuresTheFolderAndByInsertDoesNot)
{
    TempTree tree;
    tree.file("byspace/a", "12345");
    tree.file("byinsert/b", "1234567");
    VennadelConfig config;
    config.bindingOverrides.insert(QStringLiteral("toggleMark"), { QStringLiteral("space"), QStringLiteral("insert") });
    // quickLook gets a key of its own, so no key in these overrides stands for two commands.
    config.bindingOverrides.insert(QStringLiteral("quickLook"), { QStringLiteral("cmd+y") });
    FakeHost host(config);
    auto panel = panelIn(host, tree.root());
    // The folder marked by Insert comes first: by the time the size of "byspace" is in, a
    // measurement of "byinsert" would have had its chance to show.
    selectName(*panel, "byinsert");
    key(*panel, Qt::Key_Insert);
    selectName(*panel, "byspace");
    key(*panel, Qt::Key_Space);
    EXPECT_EQ(markedNames(*panel), QStringList({ "byinsert", "byspace" }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->model()->folderSizes.contains(tree.path("byspace")); }, 10000));
    EXPECT_FALSE(panel->model()->folderSizes.contains(tree.path("byinsert")));
    EXPECT_FALSE(panel->model()->measuring.contains(tree.path("byinsert")));
}

TEST(PanelWithHost, TheWindowsSettingsChooseColumnsHiddenItemsAndMaskCandidates)
{
    TempTree tree;
    tree.file(".dot");
    tree.file("a.txt");
    tree.folder("folder.txt");
    VennadelConfig config;
    config.showHiddenFiles = true;
    config.ignoreFoldersWhenSelectingByMask = false;
    config.columns = { PanelColumn::Permissions, PanelColumn::Kind };
    FakeHost host(config);
    auto panel = panelIn(host, tree.root());
    EXPECT_GE(panel->model()->rowOfName(".dot"), 0);
    EXPECT_EQ(host.shown, 1);

    // The configured columns in their order, the others hidden.
    FileTableView *table = panel->tableView();
    QHeaderView *header = table->horizontalHeader();
    EXPECT_FALSE(table->isColumnHidden(FileListModel::Permissions));
    EXPECT_FALSE(table->isColumnHidden(FileListModel::Kind));
    EXPECT_TRUE(table->isColumnHidden(FileListModel::Size));
    EXPECT_TRUE(table->isColumnHidden(FileListModel::Modified));
    // visualIndex() gives the place on screen. The logical numbers of the columns stay the same
    // when a header is rearranged, so they would prove nothing about the order.
    EXPECT_LT(header->visualIndex(FileListModel::Permissions), header->visualIndex(FileListModel::Kind));

    // Details are read in the background for the rows drawn.
    const QModelIndex permissions = panel->model()->index(panel->model()->rowOfName("a.txt"), FileListModel::Permissions);
    // grab() paints the viewport there and then, which makes the row count as drawn; without a
    // paint nothing might ask for its permissions.
    table->viewport()->grab();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !permissions.data().toString().isEmpty(); }, 10000));
    // Three groups of three letters, with no leading letter for the type of file, so the text
    // starts with the owner's "rw".
    EXPECT_EQ(permissions.data().toString().size(), 9);
    EXPECT_TRUE(permissions.data().toString().startsWith("rw"));

    // With folders as candidates the sheet counts and marks the folder too.
    panel->showMaskSelection(true);
    // The call above returns while the dialog is still open, so it can be found among the window's
    // children and filled in from here.
    auto *dialog = panel->window()->findChild<MaskSelectionDialog *>();
    ASSERT_NE(dialog, nullptr);
    // Emptied first, so that "*.txt" is a change of text even if the field already held it.
    dialog->maskField()->setCurrentText(QString());
    dialog->maskField()->setCurrentText("*.txt");
    // The three candidates are ".dot", "a.txt" and "folder.txt"; the parent row is not counted.
    EXPECT_EQ(dialog->countLabel()->text(), "Matching: 2 of 3");
    dialog->accept();
    EXPECT_EQ(markedNames(*panel), QStringList({ "a.txt", "folder.txt" }));
}

TEST(PanelWithHost, KeysGoThroughTheWindowsMapsAndTabFocusesTheOtherPanel)
{
    TempTree tree;
    tree.file("a");
    VennadelConfig config;
    UserCommand pack;
    pack.name = "Pack";
    pack.command = "true";
    pack.key = "f9";
    config.userCommands = { pack };
    FakeHost host(config);
    auto panel = panelIn(host, tree.root());
    auto other = panelIn(host, tree.root());

    key(*panel, Qt::Key_F9);
    EXPECT_EQ(host.ran, QStringList({ "Pack" }));

    // No other panel: Tab is not the panel's.
    key(*panel, Qt::Key_Tab);
    EXPECT_TRUE(host.focused.isEmpty());
    host.other = other.get();
    key(*panel, Qt::Key_Tab);
    ASSERT_EQ(host.focused.size(), 1);
    EXPECT_EQ(host.focused.first(), other->id());

    key(*panel, Qt::Key_F1);
    EXPECT_EQ(host.goTo, 1);

    // The view and the sort are the tile's saved state: the window hears of their change.
    const int changes = host.changes;
    // The count is compared with the one taken just before, because showing two panels may already
    // have raised it. Each of the two calls has to add exactly one.
    panel->setView(PanelView::Brief);
    panel->apply(FileSort{ FileSort::Key::Modified, false });
    EXPECT_EQ(host.changes, changes + 2);
    EXPECT_TRUE(panel->gridView()->isVisible());
}

TEST(PanelWithHost, GitStatusOffReadsNothing)
{
    TempTree tree;
    tree.folder(".git");
    VennadelConfig config;
    config.showGitStatus = false;
    FakeHost host(config);
    auto panel = panelIn(host, tree.root());
    panel->refreshGit();
    // No signal tells that a read was left out, so the test allows 300 ms for a result to turn up.
    QTest::qWait(300);
    EXPECT_FALSE(panel->model()->git());
    EXPECT_TRUE(panel->tableView()->isColumnHidden(FileListModel::Git));
}

TEST(PanelWithHost, TheHeaderMenuSwitchesColumnsInTheSettingsAndViewModes)
{
    TempTree tree;
    FakeHost host;
    auto panel = panelIn(host, tree.root());
    QHeaderView *header = panel->tableView()->horizontalHeader();
    // Asks for the menu as a right click on the header would, then looks for a visible QMenu among
    // the top-level widgets. It returns null after five seconds without one, which is why callers
    // assert the result.
    auto menu = [&] {
        emit header->customContextMenuRequested(QPoint(5, 5));
        QMenu *shown = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *candidate = qobject_cast<QMenu *>(widget); candidate && candidate->isVisible())
                    shown = candidate;
            }
            return shown != nullptr;
        }, 5000));
        return shown;
    };
    // Triggering an action from code does not close its menu. It is closed here so that the next
    // menu() cannot pick up the old one.
    auto trigger = [&](QMenu *shown, const QString &title) {
        for (QAction *action : shown->actions()) {
            if (action->text() == title) {
                action->trigger();
                shown->close();
                return true;
            }
        }
        return false;
    };
    QMenu *shown = menu();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(trigger(shown, "Kind"));
    // The window writes the settings (and applies them to every panel).
    ASSERT_EQ(host.settingsChanges.size(), 1);
    // The whole list of columns is sent, not just the one switched on.
    EXPECT_EQ(host.settingsChanges.first(),
              QJsonObject({ { "columns", QJsonArray({ "kind", "size", "modified" }) } }));

    shown = menu();
    ASSERT_NE(shown, nullptr);
    // Unlike the columns, the view mode belongs to the panel, so the panel itself is asked and not
    // the host.
    ASSERT_TRUE(trigger(shown, "As Brief List"));
    EXPECT_EQ(panel->panelView(), PanelView::Brief);
}
