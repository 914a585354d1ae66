/*
 * Draws the rows of a FileListModel as cells and turns mouse, wheel and drag events into callbacks
 * for its host. GridGeometry places the cells in content coordinates, and offset(), taken from the
 * scroll bars, converts between those and the viewport. The brief mode scrolls sideways, the icon
 * mode up and down. The view stores neither cursor nor focus: paintEvent() asks the host for both,
 * collects the files that have no thumbnail yet and hands them over once painting is done.
 * relayout() must follow each change of row count or viewport size, since painting and hit tests
 * rely on its result.
 */
#include "FileGridView.h"

#include "FileListModel.h"
#include "ItemIcons.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextOption>

namespace {

// The midpoint of each channel, always opaque: a red of 200 blended with white gives about 228.
QColor blended(const QColor &a, const QColor &b)
{
    return QColor::fromRgbF((a.redF() + b.redF()) / 2, (a.greenF() + b.greenF()) / 2, (a.blueF() + b.blueF()) / 2);
}

} // namespace

FileGridView::FileGridView(const FileListModel *model, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_model(model)
{
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setAccessibleName(tr("Items"));
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    m_dragScroll.setInterval(60);
    // Scrolls a third of a cell per tick while a drag rests near an edge, even if the pointer does
    // not move. The timer stops itself once the pointer is back in the middle.
    connect(&m_dragScroll, &QTimer::timeout, this, [this] {
        const int step = dragScrollStep();
        if (step == 0) {
            m_dragScroll.stop();
            return;
        }
        const bool sideways = m_geometry.mode() == GridGeometry::Mode::Brief;
        QScrollBar *bar = sideways ? horizontalScrollBar() : verticalScrollBar();
        bar->setValue(bar->value() + step * (sideways ? m_geometry.cellSize().width() / 3 : m_geometry.cellSize().height() / 3));
    });
    setMode(GridGeometry::Mode::Brief);
    auto relayoutSoon = [this] { relayout(); };
    connect(model, &QAbstractItemModel::modelReset, this, relayoutSoon);
    connect(model, &QAbstractItemModel::rowsInserted, this, relayoutSoon);
    connect(model, &QAbstractItemModel::rowsRemoved, this, relayoutSoon);
    connect(model, &QAbstractItemModel::layoutChanged, this, relayoutSoon);
    connect(model, &QAbstractItemModel::dataChanged, viewport(), qOverload<>(&QWidget::update));
}

void FileGridView::setColors(const PanelColors &colors)
{
    m_colors = colors;
    viewport()->update();
}

void FileGridView::setMode(GridGeometry::Mode mode)
{
    const bool brief = mode == GridGeometry::Mode::Brief;
    setHorizontalScrollBarPolicy(brief ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(brief ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // The new mode has to be in the geometry before relayout(), which lays out again with whatever
    // mode is stored there. The scroll positions restart at 0 because the two modes scroll along
    // different axes.
    m_geometry.layout(mode, viewport()->size(), m_model->rowCount());
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    relayout();
}

void FileGridView::relayout()
{
    m_geometry.layout(m_geometry.mode(), viewport()->size(), m_model->rowCount());
    const QSize content = m_geometry.contentSize();
    const QSize visible = viewport()->size();
    // The range is the part that does not fit: content 1000 wide in a viewport of 400 gives 0 to
    // 600, and content that fits gives 0. QScrollBar pulls a position beyond the new range back
    // into it.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - visible.width()));
    horizontalScrollBar()->setPageStep(visible.width());
    horizontalScrollBar()->setSingleStep(m_geometry.cellSize().width() / 3);
    verticalScrollBar()->setRange(0, std::max(0, content.height() - visible.height()));
    verticalScrollBar()->setPageStep(visible.height());
    verticalScrollBar()->setSingleStep(20);
    viewport()->update();
}

QPoint FileGridView::offset() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void FileGridView::scrollToRow(int row)
{
    if (row < 0)
        return;
    if (m_geometry.mode() == GridGeometry::Mode::Icons)
        verticalScrollBar()->setValue(m_geometry.scrollOffset(row, verticalScrollBar()->value()));
    else
        horizontalScrollBar()->setValue(m_geometry.scrollOffset(row, horizontalScrollBar()->value()));
}

int FileGridView::rowAtViewport(QPoint point) const
{
    // With the vertical bar at 200, viewport point (10, 15) is content point (10, 215).
    // viewportRectOfRow() goes the other way.
    return m_geometry.rowAt(point + offset());
}

QRect FileGridView::viewportRectOfRow(int row) const
{
    return m_geometry.rectOfRow(row).translated(-offset());
}

void FileGridView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void FileGridView::scrollContentsBy(int, int)
{
    // Cells are painted from offset() and are not child widgets, so a repaint is all that
    // scrolling needs.
    viewport()->update();
}

std::pair<int, int> FileGridView::visibleRows() const
{
    // A last row before the first means no rows, a form that ColumnUpdater::wantedRows() also
    // takes as none.
    if (m_geometry.rows() == 0)
        return { 0, -1 };
    return m_geometry.rowsIn(viewport()->rect().translated(offset()));
}

void FileGridView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    painter.fillRect(dirty, m_colors.background.value_or(palette().color(QPalette::Base)));
    if (m_geometry.rows() == 0)
        return;
    const QRect area = dirty.translated(offset());
    const auto [first, last] = m_geometry.rowsIn(area);
    const int cursor = cursorRow ? cursorRow() : -1;
    const bool focused = isFocused && isFocused();
    QList<const FileItem *> wanted;
    for (int row = first; row <= last; ++row) {
        const QRect cell = m_geometry.rectOfRow(row);
        // The rows from first to last may include cells outside the area to repaint; those are
        // skipped, and so are not put on the list of wanted thumbnails either.
        if (!cell.intersects(area))
            continue;
        paintCell(painter, row, cell.translated(-offset()), row == cursor, focused, wanted);
    }
    // Ended by hand because the drop outline is painted on the viewport next, and a widget can
    // have only one active painter.
    painter.end();
    paintDropRow();
    if (!wanted.isEmpty() && wantThumbnails)
        wantThumbnails(wanted);
}

void FileGridView::paintCell(QPainter &painter, int row, QRect cell, bool cursor, bool focused,
                             QList<const FileItem *> &wanted)
{
    // A row without an item still gets a cell: it counts as unmarked, not ignored and not hidden,
    // and no thumbnail is asked for.
    const FileItem *item = m_model->item(row);
    const bool marked = item && m_model->isMarked(*item);
    const bool ignored = item && m_model->isIgnored(*item);
    // Ignored wins over hidden when an item is both.
    QColor color = ignored ? m_colors.tertiary : (item && item->isHidden ? m_colors.secondary : m_colors.text);
    const QString name = m_model->data(m_model->index(row, FileListModel::Name), Qt::DisplayRole).toString();
    QColor markTint = m_colors.marked;
    markTint.setAlphaF(0.28f);
    const QColor selection = m_colors.selection.value_or(
        palette().color(focused ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
    // The palette's highlighted text colour is used only on the palette's own highlight. With a
    // selection colour set in m_colors, the text keeps the colour chosen above.
    if (cursor && !m_colors.selection && focused)
        color = palette().color(QPalette::Active, QPalette::HighlightedText);
    // Font, pen, opacity and clip are changed below; without save and restore they would carry
    // over into the next cell.
    painter.save();
    if (m_geometry.mode() == GridGeometry::Mode::Brief) {
        if (marked)
            painter.fillRect(cell, markTint);
        if (cursor) {
            // The selection covers the mark's tint, so a marked row under the cursor shows its
            // mark as a strip over the lowest three pixel rows.
            painter.fillRect(cell, selection);
            if (marked)
                painter.fillRect(QRect(cell.left(), cell.bottom() - 2, cell.width(), 3), blended(m_colors.marked, Qt::white));
        }
        painter.setOpacity(ignored ? 0.45 : 1.0);
        ItemIcons::icon(item).paint(&painter, QRect(cell.left() + 6, cell.center().y() - 7, 16, 16));
        painter.setOpacity(1.0);
        QFont font = painter.font();
        if (marked)
            font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(color);
        // The text starts after a 6 pixel margin, the 16 pixel icon and a 5 pixel gap, and leaves
        // 6 pixels free on the right: a cell 200 wide has 167 for the name.
        const QRect text(cell.left() + 27, cell.top(), cell.width() - 33, cell.height());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(font).elidedText(name, Qt::ElideMiddle, text.width()));
    } else {
        const QRect icon(cell.center().x() - 40, cell.top() + 8, 80, 80);
        if (marked) {
            QPainterPath path;
            path.addRoundedRect(cell.adjusted(3, 2, -3, -2), 8, 8);
            painter.fillPath(path, markTint);
        }
        if (cursor) {
            QPainterPath halo;
            halo.addRoundedRect(icon.adjusted(-5, -5, 5, 5), 6, 6);
            painter.fillPath(halo, palette().color(QPalette::Inactive, QPalette::Highlight));
        }
        painter.setOpacity(ignored ? 0.45 : 1.0);
        // Only files are asked for a thumbnail. While there is none, the icon stands in and the
        // file joins the wanted list.
        const QImage image = item && !item->isDirectory && thumbnail ? thumbnail(*item) : QImage();
        if (!image.isNull()) {
            // Fits the image into the 80 pixel square without distorting it: 160 by 120 becomes 80
            // by 60. Smaller images are enlarged.
            QSizeF size = image.deviceIndependentSize();
            size.scale(icon.size(), Qt::KeepAspectRatio);
            const QRectF target(icon.center().x() - size.width() / 2 + 0.5, icon.center().y() - size.height() / 2 + 0.5,
                                size.width(), size.height());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, image);
        } else {
            ItemIcons::icon(item).paint(&painter, icon);
            if (item && !item->isDirectory)
                wanted.append(item);
        }
        painter.setOpacity(1.0);
        QFont font = painter.font();
        font.setPointSizeF(font.pointSizeF() * 0.9);
        if (marked)
            font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        const QRect area(cell.left() + 6, icon.bottom() + 9, cell.width() - 12, cell.bottom() - 4 - icon.bottom() - 9);
        const QFontMetrics metrics(font);
        // The wrapped name can be taller than its area. The background is therefore limited to the
        // area's height, and the clip below cuts off the remaining lines: bounds 51 high in an
        // area of 39 give a background of 41.
        const QRect bounds = metrics.boundingRect(area, Qt::AlignHCenter | Qt::TextWordWrap, name);
        if (cursor) {
            QPainterPath back;
            back.addRoundedRect(QRect(bounds.left() - 4, area.top() - 1, bounds.width() + 8,
                                      std::min(bounds.height(), area.height()) + 2), 4, 4);
            painter.fillPath(back, selection);
            if (marked)
                painter.fillRect(QRect(bounds.left(), area.top() + std::min(bounds.height(), area.height()) + 2,
                                       bounds.width(), 2), blended(m_colors.marked, Qt::white));
        }
        painter.setPen(color);
        painter.setClipRect(area);
        painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, name);
    }
    painter.restore();
}

void FileGridView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_pressPoint = event->position().toPoint();
    // Negative when the press hits no cell. onPress is told of that as well, but mouseMoveEvent()
    // then starts no drag.
    m_pressRow = rowAtViewport(m_pressPoint);
    if (onPress)
        onPress(m_pressRow, event->modifiers());
}

void FileGridView::mouseMoveEvent(QMouseEvent *event)
{
    // The distance is the sum of both directions: with a start distance of 10, a move of 6 across
    // and 4 down is enough.
    if (m_pressRow >= 0 && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        const int row = m_pressRow;
        // Cleared before the callback, so that one press starts one drag even if the callback runs
        // an event loop and more moves arrive during it.
        m_pressRow = -1;
        if (onStartDrag)
            onStartDrag(row);
        return;
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void FileGridView::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressRow = -1;
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void FileGridView::answerDrag(QDropEvent *event, bool dropping)
{
    if (m_drop.answer(event, rowAtViewport(event->position().toPoint()), dropping, onDrop, isDropRow))
        viewport()->update();
}

void FileGridView::clearDropRow()
{
    if (m_drop.clear())
        viewport()->update();
}

void FileGridView::paintDropRow()
{
    if (m_drop.row() >= 0)
        RowDropTarget::paintOutline(viewport(), viewportRectOfRow(m_drop.row()));
}

void FileGridView::dragEnterEvent(QDragEnterEvent *event)
{
    answerDrag(event, false);
    // Accepted even where nothing can be dropped, because Qt sends no move events to a widget that
    // refused the enter event, and the pointer may still reach a cell that takes the drop.
    event->accept();
}

void FileGridView::dragMoveEvent(QDragMoveEvent *event)
{
    answerDrag(event, false);
    // Near the edges the rows scroll (sideways in the brief list), so that any cell can be reached.
    m_dragPoint = event->position().toPoint();
    // Starting a running timer begins its interval anew, so steady small moves could hold off the
    // scrolling without this check.
    if (dragScrollStep() != 0 && !m_dragScroll.isActive())
        m_dragScroll.start();
}

int FileGridView::dragScrollStep() const
{
    // The point (-1, -1), set when a drag leaves or drops, means that no drag is over the view.
    if (m_dragPoint.x() < 0)
        return 0;
    const bool sideways = m_geometry.mode() == GridGeometry::Mode::Brief;
    const int at = sideways ? m_dragPoint.x() : m_dragPoint.y();
    const int length = sideways ? viewport()->width() : viewport()->height();
    const int margin = 20;
    // In a viewport 400 long, position 15 gives -1, 390 gives 1, and everything from 20 to 380
    // gives 0.
    return at < margin ? -1 : at > length - margin ? 1 : 0;
}

void FileGridView::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_dragScroll.stop();
    m_dragPoint = QPoint(-1, -1);
    clearDropRow();
    event->accept();
}

void FileGridView::dropEvent(QDropEvent *event)
{
    // Stopped before the drop is answered, so that the rows cannot scroll on under the pointer
    // while onDrop runs.
    m_dragScroll.stop();
    m_dragPoint = QPoint(-1, -1);
    answerDrag(event, true);
    clearDropRow();
}

void FileGridView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!onContextMenu) {
        // An ignored event goes on to the parent widget, which can show a menu of its own.
        event->ignore();
        return;
    }
    onContextMenu(rowAtViewport(viewport()->mapFromGlobal(event->globalPos())), event->globalPos(),
                  event->reason() == QContextMenuEvent::Keyboard);
    event->accept();
}

void FileGridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click here instead of to mousePressEvent(), so
    // onPress is called for the first press only.
    const int row = rowAtViewport(event->position().toPoint());
    if (row >= 0 && event->button() == Qt::LeftButton && onOpen)
        onOpen(row);
}

void FileGridView::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    if (m_geometry.mode() == GridGeometry::Mode::Brief && std::abs(delta.y()) > std::abs(delta.x())) {
        // A wheel notch is 120 units and moves a third of a cell: 80 pixels when cells are 240
        // wide. Devices that report pixels move by exactly those. Turning the wheel up gives a
        // positive step, which scrolls to the left.
        const int step = event->pixelDelta().isNull() ? delta.y() / 120 * (m_geometry.cellSize().width() / 3)
                                                      : event->pixelDelta().y();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - step);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}
