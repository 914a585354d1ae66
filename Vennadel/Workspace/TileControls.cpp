/*
 * Paints a small rounded panel with two buttons and fades it as a whole. One opacity value drives
 * the effect, the visibility and whether clicks are taken, so changes to it go through
 * setOpacity(). A click only calls the owner's callback; the maximised state changes when the
 * owner calls setMaximized(), which then swaps the icon and texts.
 */
#include "TileControls.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVariantAnimation>

namespace {

enum class Glyph { Close, Maximize, Restore };

// A drawn glyph for desktops whose icon theme lacks the named icon.
QIcon drawnIcon(Glyph glyph, const QColor &color)
{
    // Drawn larger than the 12-pixel icon size of the buttons and scaled down: the 3.2 pen ends up
    // about 1.2 pixels wide.
    QPixmap pixmap(QSize(32, 32));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (glyph) {
    case Glyph::Close:
        painter.drawLine(QPointF(9, 9), QPointF(23, 23));
        painter.drawLine(QPointF(23, 9), QPointF(9, 23));
        break;
    case Glyph::Maximize:
        // The corners of both arrows lie on the outside, at (8, 8) and (24, 24), so they point
        // outwards.
        painter.drawLine(QPointF(8, 8), QPointF(14, 14));
        painter.drawPolyline(QList<QPointF>{ { 8, 14 }, { 8, 8 }, { 14, 8 } });
        painter.drawLine(QPointF(24, 24), QPointF(18, 18));
        painter.drawPolyline(QList<QPointF>{ { 18, 24 }, { 24, 24 }, { 24, 18 } });
        break;
    case Glyph::Restore:
        // Same shafts as for Maximize, but the corners lie at the inner ends, (14, 14) and (18,
        // 18), so the arrows point inwards.
        painter.drawLine(QPointF(8, 8), QPointF(14, 14));
        painter.drawPolyline(QList<QPointF>{ { 8, 14 }, { 14, 14 }, { 14, 8 } });
        painter.drawLine(QPointF(24, 24), QPointF(18, 18));
        painter.drawPolyline(QList<QPointF>{ { 18, 24 }, { 18, 18 }, { 24, 18 } });
        break;
    }
    return QIcon(pixmap);
}

// Every tile has these buttons: their icons are looked up once per glyph and tint.
QIcon themedIcon(const char *name, Glyph glyph, const QColor &color)
{
    // The icon name is not part of the key, so a glyph must go with one name only; a second name
    // for it would get the first one's icon.
    static QHash<std::pair<int, QRgb>, QIcon> cache;
    const std::pair<int, QRgb> key(int(glyph), color.rgba());
    const auto cached = cache.constFind(key);
    if (cached != cache.cend())
        return *cached;
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    if (icon.isNull())
        icon = drawnIcon(glyph, color);
    cache.insert(key, icon);
    return icon;
}

QToolButton *makeButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFixedSize(20, 20);
    button->setIconSize(QSize(12, 12));
    // A click on a button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TileControls::TileControls(QWidget *parent)
    : QWidget(parent)
    , m_maximize(makeButton(this))
    , m_close(makeButton(this))
    , m_effect(new QGraphicsOpacityEffect(this))
    , m_fade(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("tileControls"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 2);
    layout->setSpacing(0);
    layout->addWidget(m_maximize);
    layout->addWidget(m_close);

    const QColor tint = palette().color(QPalette::WindowText);
    m_close->setIcon(themedIcon("window-close", Glyph::Close, tint));
    m_close->setToolTip(tr("Close Tile"));
    m_close->setAccessibleName(tr("Close Tile"));
    connect(m_close, &QToolButton::clicked, this, [this] {
        if (onClose)
            onClose();
    });
    connect(m_maximize, &QToolButton::clicked, this, [this] {
        if (onToggleMaximize)
            onToggleMaximize();
    });
    // Needed once here: setMaximized(false) returns early on a new object, and the button would
    // stay without icon and texts.
    updateMaximizeButton();

    m_fade->setDuration(120);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { setOpacity(value.toDouble()); });
    // The effect covers the child buttons too, so they fade together with the panel. The widget
    // takes ownership of it.
    setGraphicsEffect(m_effect);
    // Starts hidden and click-through, matching a fade that has fully ended.
    setOpacity(0);
    resize(sizeHint());
}

QSize TileControls::sizeHint() const
{
    // Two buttons of 20 plus side margins of 3 make 46; 20 plus 2 above and below make 24. Button
    // size, margins and these numbers must change together.
    return { 46, 24 };
}

void TileControls::setMaximized(bool maximized)
{
    if (maximized == m_maximized)
        return;
    m_maximized = maximized;
    updateMaximizeButton();
}

void TileControls::updateMaximizeButton()
{
    const QString text = m_maximized ? tr("Restore Tile") : tr("Maximize Tile");
    const QColor tint = palette().color(QPalette::WindowText);
    m_maximize->setIcon(m_maximized ? themedIcon("view-restore", Glyph::Restore, tint)
                                    : themedIcon("view-fullscreen", Glyph::Maximize, tint));
    m_maximize->setToolTip(text);
    m_maximize->setAccessibleName(text);
}

void TileControls::setShown(bool shown)
{
    const double target = shown ? 1.0 : 0.0;
    // Also ends a fade in the other direction, even when there is nothing left to fade.
    m_fade->stop();
    if (m_opacity == target)
        return;
    // Starts from the present opacity: a fade-out caught at 0.4 turns back from 0.4 to 1 without a
    // jump.
    m_fade->setStartValue(m_opacity);
    m_fade->setEndValue(target);
    m_fade->start();
}

void TileControls::setOpacity(double opacity)
{
    m_opacity = opacity;
    m_effect->setOpacity(opacity);
    // Only buttons that can be seen take clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents, opacity <= 0.5);
    // At 0.3 the panel is visible but lets clicks through, at 0.8 it takes them, and at 0 it is
    // hidden altogether. The first value above 0 shows it again.
    setVisible(opacity > 0);
}

void TileControls::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor background = palette().color(QPalette::Window);
    background.setAlphaF(0.92f);
    QPainterPath path;
    // The half-pixel inset puts the 1-pixel outline on pixel centres, which keeps it sharp and
    // inside the widget. The fill comes first so that it does not cover the outline.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(path, background);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawPath(path);
}
