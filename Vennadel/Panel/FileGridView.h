#pragma once

#include "RowDropTarget.h"

#include "GridGeometry.h"
#include "PanelColors.h"

#include <QAbstractScrollArea>
#include <QTimer>

#include <functional>

class FileListModel;
struct FileItem;

// The panel's grid over the same rows as its table: the brief list and the icons. It owns no data and no cursor
// (the panel's table keeps both and the keyboard); it lays the rows out (GridGeometry), paints only the cells in
// the damaged area, and turns presses into the panel's actions.
class FileGridView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    FileGridView(const FileListModel *model, QWidget *parent = nullptr);

    void setMode(GridGeometry::Mode mode);
    GridGeometry::Mode mode() const { return m_geometry.mode(); }
    const GridGeometry &geometry() const { return m_geometry; }
    void setColors(const PanelColors &colors);

    std::function<int()> cursorRow;
    std::function<bool()> isFocused;
    // A plain press on a row (-1: outside every cell), with the keyboard modifiers.
    std::function<void(int row, Qt::KeyboardModifiers modifiers)> onPress;
    std::function<void(int row)> onOpen;
    // Drags, drops and menus, as the panel's table has them (FileTableView).
    std::function<void(int row)> onStartDrag;
    RowDropTarget::Answer onDrop;
    std::function<void(int row, QPoint global, bool keyboard)> onContextMenu;
    // Whether a drop onto the row lands in the row's own folder (the row is then outlined while a drag is over it).
    RowDropTarget::LandsInRow isDropRow;
    // The outlined row, -1 for none.
    int dropRow() const { return m_drop.row(); }
    // The thumbnail to draw for an item in the icons mode (a null image: its icon), and the items drawn
    // without one, asked for after each paint.
    std::function<QImage(const FileItem &)> thumbnail;
    std::function<void(const QList<const FileItem *> &)> wantThumbnails;

    // Lays the rows out again for the present size and row count.
    void relayout();
    // Scrolls the least needed to show the row's cell.
    void scrollToRow(int row);
    // The row under a point of the viewport; -1 for none.
    int rowAtViewport(QPoint point) const;
    QRect viewportRectOfRow(int row) const;
    int itemsPerPage() const { return m_geometry.itemsPerPage(); }
    // The first and last row whose cell is in view (first > last for none).
    std::pair<int, int> visibleRows() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QPoint offset() const;
    void paintCell(QPainter &painter, int row, QRect cell, bool cursor, bool focused,
                   QList<const FileItem *> &wanted);

    void answerDrag(QDropEvent *event, bool dropping);
    void clearDropRow();
    void paintDropRow();
    // -1 or 1 while a drag hovers at an edge in the direction the rows scroll, else 0.
    int dragScrollStep() const;

    const FileListModel *m_model;
    int m_pressRow = -1;
    RowDropTarget m_drop;
    QPoint m_dragPoint { -1, -1 };
    QTimer m_dragScroll;
    QPoint m_pressPoint;
    GridGeometry m_geometry;
    PanelColors m_colors;
};
