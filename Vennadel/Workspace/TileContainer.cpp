/*
 * Holds a tile and its hover buttons, and works out the look that is painted around them. Two
 * animations only move progress numbers from 0 to 1, and look() mixes the colours and sizes from
 * these on demand. A third animation moves the geometry itself. Changes of look or place end in
 * onChange, through which the owner learns that it must repaint.
 */
#include "TileContainer.h"

#include "TileControls.h"

#include "Tiles/Tile.h"

#include <QEvent>
#include <QPropertyAnimation>
#include <QVariantAnimation>

#include <cmath>

namespace {

// At t = 0 this is a, at t = 1 it is b: mix(2, 6, 0.25) is 3.
double mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(mix(a.redF(), b.redF(), t)), float(mix(a.greenF(), b.greenF(), t)),
                            float(mix(a.blueF(), b.blueF(), t)), float(mix(a.alphaF(), b.alphaF(), t)));
}

} // namespace

// The tile must not be null. Its id is copied, so id() still answers after the tile was taken or
// destroyed.
TileContainer::TileContainer(Tile *tile, QWidget *parent)
    : QWidget(parent)
    , m_tile(tile)
    , m_id(tile->id())
    , m_controls(new TileControls(this))
    , m_focus(new QVariantAnimation(this))
    , m_flash(new QVariantAnimation(this))
    , m_move(new QPropertyAnimation(this, "geometry", this))
{
    setObjectName(QStringLiteral("tileContainer"));
    tile->setParent(this);
    tile->show();
    // The tile became a child after the buttons and would lie above them without this.
    m_controls->raise();

    m_focus->setDuration(200);
    m_focus->setEasingCurve(QEasingCurve::OutQuad);
    m_focus->setStartValue(0.0);
    m_focus->setEndValue(1.0);
    connect(m_focus, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_focusProgress = value.toDouble();
        changed();
    });
    m_flash->setDuration(350);
    m_flash->setEasingCurve(QEasingCurve::OutQuad);
    m_flash->setStartValue(0.0);
    m_flash->setEndValue(1.0);
    connect(m_flash, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_flashProgress = value.toDouble();
        changed();
    });
    m_move->setDuration(150);
    m_move->setEasingCurve(QEasingCurve::OutCubic);

    m_from = steadyLook(false);
    setGeometry(QRect());
}

TileContainer::~TileContainer() = default;

void TileContainer::setStyle(const TileStyle &style)
{
    m_style = style;
    // At progress 1 look() no longer reads m_from, which may hold colours of the old style. The
    // content is laid out again because the inset depends on the style.
    m_focus->stop();
    m_flash->stop();
    m_focusProgress = 1;
    m_flashProgress = 1;
    layoutContent();
    changed();
}

void TileContainer::setActive(bool active, bool animated)
{
    if (active == m_active)
        return;
    // Must be taken before m_active changes, since look() mixes towards the steady look of
    // m_active. A fade that is interrupted thus goes on from what is on the screen.
    const Look before = look();
    m_active = active;
    m_focus->stop();
    m_flash->stop();
    if (!animated) {
        m_focusProgress = 1;
        m_flashProgress = 1;
        changed();
        return;
    }
    m_from = before;
    m_focusProgress = 0;
    m_focus->start();
    if (active) {
        m_flashProgress = 0;
        m_flash->start();
    }
    changed();
}

void TileContainer::setMaximized(bool maximized)
{
    // Only the flag and the button change here; the size is set through place().
    m_maximized = maximized;
    m_controls->setMaximized(maximized);
}

void TileContainer::place(const QRect &frame, bool animated)
{
    if (animated) {
        // Repeated requests for the same frame let the running move finish instead of starting it
        // anew each time.
        if (m_move->state() == QAbstractAnimation::Running && m_move->endValue().toRect() == frame)
            return;
        m_move->stop();
        if (geometry() == frame)
            return;
        // A stopped move leaves the container where it had got to, so the new one starts there
        // without a jump.
        m_move->setStartValue(geometry());
        m_move->setEndValue(frame);
        m_move->start();
        return;
    }
    // A move left running would overwrite the frame at its next step.
    m_move->stop();
    setGeometry(frame);
}

QRect TileContainer::targetGeometry() const
{
    return m_move->state() == QAbstractAnimation::Running ? m_move->endValue().toRect() : geometry();
}

bool TileContainer::isAnimating() const
{
    return m_move->state() == QAbstractAnimation::Running || m_focus->state() == QAbstractAnimation::Running
        || m_flash->state() == QAbstractAnimation::Running;
}

void TileContainer::finishAnimations()
{
    if (m_move->state() == QAbstractAnimation::Running) {
        // stop() does not jump to the end, so the end geometry here and the progress values below
        // are set by hand.
        const QRect end = m_move->endValue().toRect();
        m_move->stop();
        setGeometry(end);
    }
    m_focus->stop();
    m_flash->stop();
    m_focusProgress = 1;
    m_flashProgress = 1;
    changed();
}

// The look at rest for one state. Glow needs both an active tile and a style that allows it;
// dimming applies to inactive tiles only.
TileContainer::Look TileContainer::steadyLook(bool active) const
{
    Look look;
    look.borderColor = active ? m_style.resolvedActiveColor(palette()) : m_style.resolvedInactiveColor(palette());
    look.borderWidth = active ? m_style.activeBorderWidth : m_style.borderWidth;
    look.glowOpacity = active && m_style.glow ? 0.7 : 0;
    look.glowRadius = 8;
    look.dimming = active ? 0 : m_style.dimming;
    return look;
}

TileContainer::Look TileContainer::look() const
{
    const Look target = steadyLook(m_active);
    Look look = target;
    if (m_focusProgress < 1) {
        look.borderColor = mix(m_from.borderColor, target.borderColor, m_focusProgress);
        look.borderWidth = mix(m_from.borderWidth, target.borderWidth, m_focusProgress);
        look.glowOpacity = mix(m_from.glowOpacity, target.glowOpacity, m_focusProgress);
        look.dimming = mix(m_from.dimming, target.dimming, m_focusProgress);
    }
    // Comes after the cross-fade and replaces its border width and glow opacity; colour and
    // dimming keep fading. With a steady width of 2 and the glow on, the flash starts at width 5,
    // radius 20 and opacity 1, and is halfway at 3.5, 14 and 0.85.
    if (m_flashProgress < 1) {
        // A brief glow that fades to the steady one, also when the glow is off.
        look.borderWidth = mix(target.borderWidth + 3, target.borderWidth, m_flashProgress);
        look.glowRadius = mix(target.glowRadius * 2.5, target.glowRadius, m_flashProgress);
        look.glowOpacity = mix(1.0, target.glowOpacity, m_flashProgress);
    }
    return look;
}

Tile *TileContainer::takeTile(QWidget *parent)
{
    // Returns null when the tile was already destroyed. Once it has another parent, deleting the
    // container no longer deletes the tile. It is handed over hidden, so its next holder must show
    // it.
    Tile *tile = m_tile;
    if (tile) {
        tile->hide();
        tile->setParent(parent);
    }
    m_tile = nullptr;
    return tile;
}

void TileContainer::layoutContent()
{
    // Rounded up, so that a fractional inset of 1.5 leaves 2 whole pixels for the border.
    const int inset = int(std::ceil(m_style.contentInset()));
    if (m_tile)
        m_tile->setGeometry(rect().adjusted(inset, inset, -inset, -inset));
    const QSize size = m_controls->sizeHint();
    // With width 400, inset 2 and buttons 46 wide, x is 348: 4 pixels remain between the buttons
    // and the inset.
    m_controls->setGeometry(width() - inset - size.width() - 4, inset + 4, size.width(), size.height());
}

void TileContainer::changed()
{
    if (onChange)
        onChange();
}

void TileContainer::resizeEvent(QResizeEvent *)
{
    layoutContent();
    changed();
}

void TileContainer::moveEvent(QMoveEvent *)
{
    changed();
}

void TileContainer::enterEvent(QEnterEvent *)
{
    m_controls->setShown(true);
}

void TileContainer::leaveEvent(QEvent *)
{
    // Moving onto a child, such as the tile or a button, sends no leave event here, so the buttons
    // stay while the pointer is inside.
    m_controls->setShown(false);
}

void TileContainer::changeEvent(QEvent *event)
{
    // Colours are resolved from the palette each time look() is called, so a repaint is enough to
    // pick up new ones.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        changed();
    QWidget::changeEvent(event);
}
