#pragma once

#include "CommanderTestHost.h"
#include "PanelTestSupport.h"

#include "Panel/FileTableView.h"
#include "Panel/ItemActions/PanelDragData.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>

namespace DropTest {

constexpr Qt::DropActions all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// A drag over `widget`'s viewport at `point`, then its drop: the answers of both.
inline std::pair<Qt::DropAction, Qt::DropAction> dragAndDrop(QWidget *viewport, QPoint point, QMimeData *data,
                                                             Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                                                             Qt::DropActions actions = all)
{
    // Qt delivers moves and the drop only to a widget that took the drag's entering.
    QDragEnterEvent enter(point, actions, data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(point, actions, data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(viewport, &move);
    const Qt::DropAction asked = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    QDropEvent drop(point, actions, data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(viewport, &drop);
    return { asked, drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction };
}

inline QPoint rowPoint(FilePanelTile *panel, const QString &name)
{
    const int row = name == ".." ? 0 : panel->model()->rowOfName(name);
    EXPECT_GE(row, 0) << name.toStdString();
    return panel->tableView()->visualRect(panel->model()->index(row, 0)).center();
}

// Below the last row: the panel itself.
inline QPoint emptySpace(FilePanelTile *panel)
{
    return QPoint(20, panel->tableView()->viewport()->height() - 4);
}

inline QMimeData *fromAnotherFileManager(const QStringList &paths)
{
    auto *data = new QMimeData;
    data->setData("text/uri-list", PanelDragData::uriList(paths));
    return data;
}

// Two panels of one window: "left" with the files a, b and the folder sub, "right" empty.
struct TwoPanels
{
    VennadelTest::TempTree tree;
    CommanderTest::Host host;
    FilePanelTile *left = nullptr;
    FilePanelTile *right = nullptr;

    explicit TwoPanels(std::optional<PanelView> view = {})
    {
        tree.file("left/a", "a");
        tree.file("left/b", "b");
        tree.folder("left/sub");
        tree.folder("right");
        left = host.addPanel(tree.path("left"), view);
        right = host.addPanel(tree.path("right"), view);
        left->focus();
    }

    bool settled()
    {
        return QTest::qWaitFor([&] { return host.queue.isEmpty() && !left->isLoading() && !right->isLoading(); },
                               30000);
    }
};

inline QStringList listing(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

} // namespace DropTest
