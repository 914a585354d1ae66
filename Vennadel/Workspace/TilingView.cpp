/*
 * Keeps a container for each tile it is given and brings them in line with a layout on apply(). A
 * container is either in use or parked, and only those in use are placed, styled and handed to the
 * overlay. Changes to the set end in restack(), which keeps the overlay above the containers and
 * the divider grips above the overlay. Clicks, drags and size changes go out through the
 * callbacks, and the owner answers with another apply().
 */
#include "TilingView.h"

#include "DividerHandle.h"
#include "TileContainer.h"
#include "TileControls.h"
#include "TileOverlay.h"

#include "Tiles/Tile.h"

#include <QPointer>

#include <cmath>

TilingView::TilingView(QWidget *parent)
    : QWidget(parent)
    , m_overlay(new TileOverlay(this))
{
    setObjectName(QStringLiteral("tilingView"));
    m_overlay->setGeometry(rect());
}

TilingView::~TilingView() = default;

QRect TilingView::pixelFrame(const QRectF &frame)
{
    // Edges are rounded, not sizes: 10.4 to 50.6 becomes 10 to 51, 41 wide, while rounding the
    // width of 40.2 would give 40 and shift the right edge.
    const int left = int(std::lround(frame.left()));
    const int top = int(std::lround(frame.top()));
    const int right = int(std::lround(frame.right()));
    const int bottom = int(std::lround(frame.bottom()));
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void TilingView::add(Tile *tile)
{
    const TileID id = tile->id();
    // A parked container is reused only if it still holds this very tile. It missed any setStyle()
    // call made while parked, so it catches up here, and it stays hidden until apply() shows it.
    if (TileContainer *parked = m_parked.take(id)) {
        if (parked->tile() == tile) {
            m_containers.insert(id, parked);
            if (parked->style() != m_style)
                parked->setStyle(m_style);
            restack();
            return;
        }
        // The previous tile is moved out to this view before its container is deleted.
        parked->takeTile(this);
        delete parked;
    }
    if (TileContainer *old = m_containers.take(id)) {
        old->takeTile(this);
        delete old;
    }
    auto *container = new TileContainer(tile, this);
    container->setStyle(m_style);
    // The handlers are looked up at the time of the click, so the owner may set them after adding
    // tiles. The guarded pointer makes a late call do nothing once the view is gone.
    QPointer<TilingView> view(this);
    container->controls()->onClose = [view, id] {
        if (view && view->onClose)
            view->onClose(id);
    };
    container->controls()->onToggleMaximize = [view, id] {
        if (view && view->onToggleMaximize)
            view->onToggleMaximize(id);
    };
    QPointer<TileContainer> changed(container);
    container->onChange = [view, changed] {
        if (view && changed)
            view->m_overlay->updateAround(changed);
    };
    m_containers.insert(id, container);
    container->show();
    restack();
}

Tile *TilingView::take(const TileID &id, QWidget *parent)
{
    // A parked tile can be taken too, without being shown first.
    TileContainer *container = m_containers.take(id);
    if (!container)
        container = m_parked.take(id);
    if (!container)
        return nullptr;
    Tile *tile = container->takeTile(parent);
    delete container;
    restack();
    return tile;
}

void TilingView::park(const TileID &id)
{
    TileContainer *container = m_containers.take(id);
    if (!container)
        return;
    // Ended before parking, because isAnimating() and finishAnimations() look only at the
    // containers in use.
    container->finishAnimations();
    container->hide();
    m_parked.insert(id, container);
    restack();
}

void TilingView::apply(const TileLayout &layout, bool animated)
{
    const QRectF bounds = rect();
    const QHash<TileID, QRectF> frames = layout.frames(bounds, m_gaps);
    const bool fullscreen = layout.showsFullscreen();
    for (auto it = m_containers.cbegin(); it != m_containers.cend(); ++it) {
        TileContainer *container = it.value();
        const bool focused = layout.focused == it.key();
        container->setMaximized(focused && fullscreen);
        // The layout gives no frame to a tile that is not to be seen, so its container is hidden
        // and changes state without animation.
        const auto frame = frames.constFind(it.key());
        if (frame == frames.cend()) {
            container->hide();
            container->setActive(focused, false);
            continue;
        }
        // Read before show(), which would clear the hidden state. A container coming back from
        // parking therefore goes straight to its place instead of sliding there.
        const bool onScreen = !container->isHidden() && !container->geometry().isEmpty();
        container->show();
        container->setActive(focused, onScreen && m_style.focusAnimation);
        container->place(pixelFrame(*frame), animated && onScreen);
    }

    m_dividers = layout.dividers(bounds, m_gaps);
    // Grips are reused by position and only the difference is deleted or created. An apply() that
    // keeps the number of dividers deletes none, even when it runs from a grip's own onResize.
    while (m_handles.size() > m_dividers.size())
        delete m_handles.takeLast();
    while (m_handles.size() < m_dividers.size()) {
        auto *handle = new DividerHandle(this);
        QPointer<TilingView> view(this);
        handle->onResize = [view](const QList<bool> &path, double ratio) {
            if (view && view->onResize)
                view->onResize(path, ratio);
        };
        handle->onResizeEnded = [view] {
            if (view && view->onResizeEnded)
                view->onResizeEnded();
        };
        m_handles.append(handle);
        handle->show();
    }
    for (qsizetype i = 0; i < m_dividers.size(); ++i)
        m_handles[i]->setDivider(m_dividers[i]);
    restack();
}

void TilingView::restack()
{
    m_overlay->raise();
    // The grip of an outer split lies above those of the splits inside it.
    for (qsizetype i = m_handles.size() - 1; i >= 0; --i)
        m_handles[i]->raise();
    QList<TileContainer *> containers;
    containers.reserve(m_containers.size());
    for (TileContainer *container : std::as_const(m_containers))
        containers.append(container);
    // The order is that of the hash, which stays the same while no container is added or removed,
    // so the overlay can recognise an unchanged list.
    m_overlay->setContainers(containers);
}

void TilingView::setStyle(const TileStyle &style)
{
    m_style = style;
    // Parked containers are left out; add() restyles them on their return.
    for (TileContainer *container : std::as_const(m_containers))
        container->setStyle(style);
    m_overlay->update();
}

QList<DividerHandle *> TilingView::dividerHandles() const
{
    return m_handles;
}

bool TilingView::isAnimating() const
{
    for (const TileContainer *container : m_containers)
        if (container->isAnimating())
            return true;
    return false;
}

void TilingView::finishAnimations()
{
    for (TileContainer *container : std::as_const(m_containers))
        container->finishAnimations();
}

void TilingView::resizeEvent(QResizeEvent *)
{
    // The overlay is resized first, so it already covers the new area when the owner applies the
    // layout.
    m_overlay->setGeometry(rect());
    if (onBoundsChanged)
        onBoundsChanged();
}
