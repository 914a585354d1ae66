#include "TileOverlay.h"

#include "TileContainer.h"
#include "TileControls.h"

#include <QPainter>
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
    m_containers.clear();
    for (TileContainer *container : containers)
        m_containers.append(container);
    update();
}

void TileOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor background = palette().color(QPalette::Window);
    // A glow spreads into the gaps only, never over another tile.
    QPainterPath gaps;
    gaps.addRect(rect());
    for (const QPointer<TileContainer> &container : std::as_const(m_containers)) {
        if (!container || container->isHidden() || container->geometry().isEmpty())
            continue;
        const QRectF frame = container->geometry();
        const double radius = std::min(container->style().cornerRadius, std::min(frame.width(), frame.height()) / 2);
        QPainterPath outline;
        outline.addRoundedRect(frame, radius, radius);
        gaps = gaps.subtracted(outline);
    }

    for (const QPointer<TileContainer> &container : std::as_const(m_containers)) {
        if (!container || container->isHidden() || container->geometry().isEmpty())
            continue;
        const TileContainer::Look look = container->look();
        const TileStyle &style = container->style();
        const QRectF frame = container->geometry();
        const double radius = std::min(style.cornerRadius, std::min(frame.width(), frame.height()) / 2);
        QPainterPath outline;
        outline.addRoundedRect(frame, radius, radius);

        // The corners outside the rounded outline show the background, so the content looks rounded.
        QPainterPath square;
        square.addRect(frame);
        painter.fillPath(square.subtracted(outline), background);

        if (look.dimming > 0) {
            QColor dim = background;
            dim.setAlphaF(float(std::clamp(look.dimming, 0.0, 1.0)));
            QPainterPath dimmed = outline;
            const TileControls *controls = container->controls();
            if (controls->isVisible() && controls->opacity() > 0) {
                QPainterPath buttons;
                buttons.addRect(QRectF(controls->geometry()).translated(frame.topLeft()));
                dimmed = dimmed.subtracted(buttons);
            }
            painter.fillPath(dimmed, dim);
        }

        if (look.glowOpacity > 0.001) {
            painter.save();
            painter.setClipPath(gaps);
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
