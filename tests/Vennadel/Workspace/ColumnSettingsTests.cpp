/*
 * Switches on a column from one panel's header menu and follows the change to the settings file
 * and to a second panel of the same window. The settings directory is shared with other tests, so
 * it is deleted before and after. Both effects may come later than the menu choice and are polled
 * for.
 */
#include "WindowFixture.h"

#include "Config/SupportFiles.h"
#include "Panel/FileListModel.h"
#include "Panel/FileTableView.h"

#include <QDir>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>

using namespace WindowTest;
using VennadelTest::TempTree;

namespace {

// A file that is missing or is not valid JSON gives an empty array, so this can be polled before
// the settings are first written.
QJsonArray configuredColumns()
{
    const QByteArray bytes = SupportFiles::read(SupportFiles::configPath()).valueOr({});
    return QJsonDocument::fromJson(bytes).object().value("columns").toArray();
}

// Opens the header's menu of `panel` and chooses the entry `title`.
bool chooseInHeaderMenu(FilePanelTile *panel, const QString &title)
{
    QHeaderView *header = panel->tableView()->horizontalHeader();
    // Emitting the signal stands in for a right click on the header.
    emit header->customContextMenuRequested(QPoint(5, 5));
    QMenu *shown = nullptr;
    (void)QTest::qWaitFor([&] {
        // The menu is not handed back by the header, so it is looked for among the visible
        // top-level widgets.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *candidate = qobject_cast<QMenu *>(widget); candidate && candidate->isVisible())
                shown = candidate;
        }
        return shown != nullptr;
    }, 5000);
    // The result of the wait is ignored above because a null `shown` already tells that it timed
    // out.
    if (!shown)
        return false;
    for (QAction *action : shown->actions()) {
        if (action->text() == title) {
            action->trigger();
            shown->close();
            return true;
        }
    }
    // Closed even when the title is not found, so that no open popup takes the input of later
    // steps.
    shown->close();
    return false;
}

} // namespace

TEST(ColumnSettings, AColumnSwitchedInAPanelsHeaderReachesTheSettingsFileAndEveryPanel)
{
    QDir(SupportFiles::directory()).removeRecursively();
    TempTree tree;
    const TileID id = TileID::make();
    Session session;
    session.layout.root = LayoutNode::tile(id);
    session.layout.focused = id;
    // One panel is restored from the session; the second is added by NewPanel below.
    session.tiles = { { id, TileState::filePanel(tree.folder("left"), FileSort(), PanelView::Detailed) } };
    auto window = openWindow({}, session);
    window->perform(TileAction::NewPanel);
    FilePanelTile *first = panel(*window, 0);
    FilePanelTile *second = panel(*window, 1);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first->isLoading() && !second->isLoading(); }, 10000));
    // The column has to be hidden at first, or choosing its entry would switch it off.
    EXPECT_TRUE(first->tableView()->isColumnHidden(FileListModel::Kind));

    ASSERT_TRUE(chooseInHeaderMenu(first, "Kind"));
    // Kind comes first in the saved list although it was switched on last.
    EXPECT_TRUE(QTest::qWaitFor([&] { return configuredColumns() == QJsonArray({ "kind", "size", "modified" }); },
                                10000))
        << QJsonDocument(configuredColumns()).toJson().toStdString();
    // The second panel's header was never touched, so its column can appear only through the
    // shared settings.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !first->tableView()->isColumnHidden(FileListModel::Kind)
            && !second->tableView()->isColumnHidden(FileListModel::Kind);
    }, 10000)) << "every panel of the window shows the column";
    QDir(SupportFiles::directory()).removeRecursively();
}
