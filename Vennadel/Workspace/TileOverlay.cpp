#include "TileOverlay.h"

#include "TileContainer.h"
#include "TileControls.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <QPainterPath>

TileOverlay::TileOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tileOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TileOverlay::setContainers(const QList<TileContainer *> &containers)
{
    // The same containers again (every layout pass restacks): what changed in them repaints itself.
    if (containers.size() == m_containers.size()
        && std::equal(containers.cbegin(), containers.cend(), m_containers.cbegin(),
                      [](TileContainer *a, const QPointer<TileContainer> &b) { return a == b.data(); }))
        return;
    m_containers.clear();
    m_reach.clear();
    for (TileContainer *container : containers) {
        m_containers.append(container);
        m_reach.insert(container, container->isHidden() ? QRect() : reach(container));
    }
    update();
}

QRect TileOverlay::reach(const TileContainer *container)
{
    const TileContainer::Look look = container->look();
    const int margin = int(std::ceil(std::max(look.glowRadius, 0.0) + std::max(look.borderWidth, 0.0))) + 2;
    return container->geometry().adjusted(-margin, -margin, margin, margin);
}

void TileOverlay::updateAround(TileContainer *container)
{
    if (!container)
        return;
    // Where its look was painted before as well (a moved or resized tile leaves no glow behind).
    const QRect now = container->isHidden() ? QRect() : reach(container);
    QRect &before = m_reach[container];
    update(QRegion(before) + QRegion(now));
    before = now;
}

void TileOverlay::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor background = palette().color(QPalette::Window);
    const QRect dirty = event->rect();
    // A glow spreads into the gaps only, never over another tile (the region between the tiles' frames).
    QRegion gaps(rect());
    for (const QPointer<TileContainer> &container : std::as_const(m_containers)) {
        if (container && !container->isHidden() && !container->geometry().isEmpty())
            gaps -= QRegion(container->geometry());
    }

    for (const QPointer<TileContainer> &container : std::as_const(m_containers)) {
        if (!container || container->isHidden() || container->geometry().isEmpty()
            || !reach(container).intersects(dirty))
            continue;
        const TileContainer::Look look = container->look();
        const TileStyle &style = container->style();
        const QRectF frame = container->geometry();
        const double radius = std::min(style.cornerRadius, std::min(frame.width(), frame.height()) / 2);
        QPainterPath outline;
        outline.addRoundedRect(frame, radius, radius);

        // The corners outside the rounded outline show the background, so the content looks rounded (the frame
        // and the outline together under the odd-even rule are just the four corners).
        if (radius > 0) {
            QPainterPath corners;
            corners.setFillRule(Qt::OddEvenFill);
            corners.addRect(frame);
            corners.addRoundedRect(frame, radius, radius);
            painter.fillPath(corners, background);
        }

        if (look.dimming > 0) {
            QColor dim = background;
            dim.setAlphaF(float(std::clamp(look.dimming, 0.0, 1.0)));
            QPainterPath dimmed = outline;
            const TileControls *controls = container->controls();
            if (controls->isVisible() && controls->opacity() > 0) {
                // The buttons lie inside the outline: under the odd-even rule they are left out.
                dimmed.setFillRule(Qt::OddEvenFill);
                dimmed.addRect(QRectF(controls->geometry()).translated(frame.topLeft()));
            }
            painter.fillPath(dimmed, dim);
        }

        if (look.glowOpacity > 0.001) {
            painter.save();
            painter.setClipRegion(gaps);
            const int rings = 8;
            for (int ring = rings; ring >= 1; --ring) {
                const double spread = look.glowRadius * ring / rings;
                QColor color = look.borderColor;
                color.setAlphaF(float(look.glowOpacity * 0.28 * (1.0 - double(ring - 1) / rings)));
                painter.setPen(QPen(color, spread * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(outline);
            }
            painter.restore();
        }

        if (look.borderWidth > 0) {
            const double half = look.borderWidth / 2;
            const QRectF inner = frame.adjusted(half, half, -half, -half);
            const double innerRadius = std::max(0.0, radius - half);
            painter.setPen(QPen(look.borderColor, look.borderWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(inner, innerRadius, innerRadius);
        }
    }
}
