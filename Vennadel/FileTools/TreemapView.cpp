/*
 * Turns a folder node into a list of cells and handles painting, pointer and keys on that list.
 * setNode() and resizing rebuild the list through layoutCells(); the chosen cell is an index into
 * it, so it has to be found again after a rebuild. Pointer and arrow keys both choose through
 * setHovered(), which repaints and reports the change. A click may replace the node from inside
 * its callback, and the release handler is written to stand that.
 */
#include "TreemapView.h"

#include "Config/SizeFormat.h"
#include "Support/Localization.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Grey marks grouped items; other cells take their hue from the layout. Nested folders are lighter
// than first-level ones, for example value 0.62 against 0.5 on a dark background, so they stand
// out from the folder around them.
QColor fill(const TreemapLayout::Cell &cell, bool dark)
{
    if (!cell.node)
        return QColor::fromRgbF(dark ? 0.32f : 0.78f, dark ? 0.32f : 0.78f, dark ? 0.32f : 0.78f);
    double saturation = 0.22;
    double value = 0;
    if (cell.node->isDirectory) {
        saturation = cell.depth == 0 ? 0.5 : 0.42;
        value = cell.depth == 0 ? (dark ? 0.5 : 0.72) : (dark ? 0.62 : 0.84);
    } else {
        value = dark ? (cell.depth == 0 ? 0.45 : 0.55) : 0.9;
    }
    return QColor::fromHsvF(float(cell.hue), float(saturation), float(value));
}

} // namespace

TreemapView::TreemapView(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would not
    // work.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Space map"));
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The old choice and cells are dropped before the layout, so that layoutCells() doesn't carry a
// choice over from another folder. onHover isn't called; the caller updates its own text.
void TreemapView::setNode(const SpaceNode *node)
{
    m_node = node;
    m_hovered.reset();
    m_cells.clear();
    layoutCells();
}

std::optional<TreemapLayout::Cell> TreemapView::hovered() const
{
    if (!m_hovered || *m_hovered >= m_cells.size())
        return std::nullopt;
    return m_cells[*m_hovered];
}

void TreemapView::setHovered(std::optional<int> index)
{
    // Pointer moves within one cell end here, without a repaint or a report.
    if (index == m_hovered)
        return;
    m_hovered = index;
    update();
    if (onHover)
        onHover(hovered());
}

void TreemapView::layoutCells()
{
    // The chosen cell stays chosen across a new size: the same item, or nothing when it has no cell any more.
    const std::optional<TreemapLayout::Cell> was = hovered();
    m_cells = TreemapLayout::layout(m_node, QRectF(rect()));
    m_hovered.reset();
    if (was) {
        for (qsizetype i = 0; i < m_cells.size(); ++i) {
            // Grouped cells have a null node in common, so depth and title are compared as well.
            if (m_cells[i].node == was->node && m_cells[i].depth == was->depth && m_cells[i].title == was->title) {
                m_hovered = int(i);
                break;
            }
        }
    }
    update();
}

void TreemapView::keyPressEvent(QKeyEvent *event)
{
    std::optional<TreemapLayout::Direction> direction;
    // Arrows with Ctrl or Alt are left to the parent widget, which may use them itself.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Left:
            direction = TreemapLayout::Direction::Left;
            break;
        case Qt::Key_Right:
            direction = TreemapLayout::Direction::Right;
            break;
        case Qt::Key_Up:
            direction = TreemapLayout::Direction::Up;
            break;
        case Qt::Key_Down:
            direction = TreemapLayout::Direction::Down;
            break;
        case Qt::Key_Space:
            if (const auto cell = hovered()) {
                // Space beeps when there is no handler or the handler made no use of the cell.
                if (!(onClick && onClick(*cell)))
                    QApplication::beep();
            } else {
                QApplication::beep();
            }
            return;
        default:
            break;
        }
    }
    if (!direction) {
        QWidget::keyPressEvent(event);
        return;
    }
    // From a second-level cell the keys move among the first level, starting at its folder.
    std::optional<int> from = m_hovered;
    // Walks back to the nearest first-level cell, relying on a folder being listed before its
    // nested cells. With depths 0, 1, 1, 0 and index 2 chosen, it passes 1 and stops at 0.
    while (from && *from > 0 && m_cells[*from].depth != 0)
        from = *from - 1;
    setHovered(TreemapLayout::neighbour(m_cells, from, *direction));
}

void TreemapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCells();
}

void TreemapView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Window);
    painter.fillRect(rect(), background);
    if (m_cells.isEmpty()) {
        // No node means there is nothing to show yet, so the area stays blank; a node without
        // cells is an empty folder.
        if (m_node) {
            painter.setPen(palette().color(QPalette::PlaceholderText));
            painter.drawText(rect(), Qt::AlignCenter, tr("The folder is empty."));
        }
        return;
    }
    const bool dark = background.lightnessF() < 0.5;
    painter.setRenderHint(QPainter::Antialiasing);
    QFont bold = font();
    bold.setPixelSize(11);
    bold.setWeight(QFont::DemiBold);
    QFont regular = bold;
    regular.setWeight(QFont::Normal);
    QColor gap = background;
    gap.setAlphaF(0.8f);
    const QLocale locale = Localization::locale();
    const QColor text = dark ? QColor(Qt::white) : QColor(Qt::black);
    // Cells are painted in list order, so a nested cell listed after its folder lies on top of it.
    for (const TreemapLayout::Cell &cell : std::as_const(m_cells)) {
        if (!cell.rect.intersects(QRectF(event->rect())))
            continue;
        QPainterPath path;
        // Half a pixel inwards keeps the one-pixel outline inside the cell.
        path.addRoundedRect(cell.rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter.fillPath(path, fill(cell, dark));
        painter.setPen(QPen(gap, 1));
        painter.drawPath(path);
        if (!TreemapLayout::showsTitle(cell))
            continue;
        painter.setPen(text);
        painter.setFont(cell.depth == 0 ? bold : regular);
        const QFontMetrics metrics(painter.font());
        const QString size = sizeFormatString(SizeFormat::Short, cell.size, locale);
        // A header has room for a single line, so title and size share it.
        if (TreemapLayout::isHeader(cell)) {
            const QRectF line(cell.rect.x() + 5, cell.rect.y() + 1, cell.rect.width() - 10, 14);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(cell.title + QStringLiteral("  ") + size, Qt::ElideMiddle,
                                                int(line.width())));
            continue;
        }
        const QRectF inset = cell.rect.adjusted(5, 4, -5, -4);
        double y = inset.y();
        for (const QString &part : { cell.title, size }) {
            // A line is drawn if it fits whole. A cell 30 high leaves 22 inside the margins: the
            // title ends at 14, the size would end at 28 and is left out.
            if (y + 14 > inset.bottom())
                break;
            painter.drawText(QRectF(inset.x(), y, inset.width(), 14), Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(part, Qt::ElideMiddle, int(inset.width())));
            y += 14;
        }
    }
    // Outlined after all cells, so that no neighbour paints over it.
    if (const auto cell = hovered()) {
        QPainterPath path;
        path.addRoundedRect(cell->rect.adjusted(1, 1, -1, -1), 3, 3);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawPath(path);
    }
}

void TreemapView::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(TreemapLayout::cellAt(m_cells, event->position()));
}

void TreemapView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(std::nullopt);
}

void TreemapView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The release after this is the second click of a double click.
    m_doubleClicked = true;
    event->accept();
}

void TreemapView::mouseReleaseEvent(QMouseEvent *event)
{
    // Reset before the button is checked, so that a double click with another button doesn't mark
    // a later left click as a second one.
    const bool second = std::exchange(m_doubleClicked, false);
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<int> found = TreemapLayout::cellAt(m_cells, event->position());
    if (!found)
        return;
    // A copy, because onClick may call setNode(), which clears m_cells while the cell is still in
    // use.
    const TreemapLayout::Cell cell = m_cells[*found];
    if (second) {
        // If the first click already changed the map, the second lands on a cell the user didn't
        // aim at, so it is dropped.
        if (!m_clickChangedMap && onDoubleClick)
            onDoubleClick(cell);
        return;
    }
    m_clickChangedMap = onClick ? onClick(cell) : false;
}
