/*
 * Paints a small theme preview with its title and turns a left click or a key press into a call of
 * onClick. Colours come from the theme through colorOf(), which falls back to the widget's palette
 * where there is no theme or its text cannot be parsed. The theme and the selected state are set
 * at construction, so showing another state takes a new swatch.
 */
#include "ThemeSwatch.h"

#include "Config/HexColor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The alpha given here multiplies the colour's own: a half transparent theme colour at 0.85 comes
// out at 0.425.
QColor colorOf(const std::optional<Theme> &theme, QString Theme::*field, const QColor &fallback, double alpha = 1)
{
    QColor color = fallback;
    if (theme) {
        if (const std::optional<HexColor> hex = HexColor::parse((*theme).*field))
            color = QColor::fromRgbF(float(hex->red), float(hex->green), float(hex->blue), float(hex->alpha));
    }
    color.setAlphaF(color.alphaF() * alpha);
    return color;
}

} // namespace

ThemeSwatch::ThemeSwatch(const std::optional<Theme> &theme, const QString &title, bool isSelected, QWidget *parent)
    : QWidget(parent)
    , m_theme(theme)
    , m_title(title)
    , m_selected(isSelected)
{
    setFixedSize(84, 85);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    setAccessibleDescription(isSelected ? tr("Selected") : QString());
    setToolTip(title);
}

void ThemeSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colors = palette();
    const QRectF preview(4, 0, 76, 50);
    QPainterPath clip;
    clip.addRoundedRect(preview, 7, 7);
    painter.save();
    // The clip rounds the corners of the background and the accent bar, which are filled as plain
    // rectangles.
    painter.setClipPath(clip);
    painter.fillRect(preview, colorOf(m_theme, &Theme::background, colors.color(QPalette::Base)));
    // Frames measured from the preview's top-left corner (the listing's lines from the top down).
    const auto bar = [&](double x, double y, double w, double h, const QColor &color) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(preview.left() + x, preview.top() + y, w, h), 2, 2);
    };
    const QColor text = colors.color(QPalette::Text);
    // The y values are the preview's height less the distance from the bottom less the bar's
    // height: 50 - 34 - 4 puts this line at 12. The highlight runs from 20 to 30 and the middle
    // line from 23 to 27, so that line has to be drawn after the highlight.
    bar(9, 50 - 34 - 4, 34, 4, colorOf(m_theme, &Theme::foreground, text, 0.85));
    bar(4, 50 - 20 - 10, 68, 10, colorOf(m_theme, &Theme::selection, colors.color(QPalette::Highlight)));
    bar(9, 50 - 23 - 4, 46, 4, colorOf(m_theme, &Theme::marked, text, 0.85));
    bar(9, 50 - 12 - 4, 28, 4, colorOf(m_theme, &Theme::foreground, text, 0.85));
    painter.fillRect(QRectF(preview.left(), preview.bottom() - 4, 76, 4),
                     colorOf(m_theme, &Theme::accent, colors.color(QPalette::Highlight)));
    // Drops the clip, which would cut off the outer part of the ring.
    painter.restore();
    QColor separator = colors.color(QPalette::WindowText);
    separator.setAlphaF(0.12f);
    const bool ring = m_selected || hasFocus();
    // Selection wins over focus for the colour; a swatch that has just the focus gets a lighter
    // ring of the same width.
    painter.setPen(QPen(m_selected ? colors.color(QPalette::Highlight) : (hasFocus() ? colors.color(QPalette::Highlight).lighter(130) : separator),
                        ring ? 2.5 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(preview.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);

    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    font.setWeight(m_selected ? QFont::DemiBold : QFont::Normal);
    painter.setFont(font);
    QColor titleColor = colors.color(QPalette::WindowText);
    if (!m_selected)
        titleColor.setAlphaF(0.6f);
    painter.setPen(titleColor);
    painter.drawText(QRectF(0, 55, 84, 30), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_title);
}

void ThemeSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the swatch calls the click off.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
        onClick();
    QWidget::mouseReleaseEvent(event);
}

void ThemeSwatch::keyPressEvent(QKeyEvent *event)
{
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (press && event->modifiers() == Qt::NoModifier) {
        if (onClick)
            onClick();
        return;
    }
    QWidget::keyPressEvent(event);
}
