/*
 * Builds and animates the overlay message, and keeps at most one current. Toast::show() dismisses
 * the current toast, makes the next one as a child of the top-level window, fades it in and sets a
 * timer. The timer, a click and a newer toast all end in dismiss(), which runs once per toast and
 * deletes it when the fade out has finished. An old toast can therefore still be fading while the
 * new one appears.
 */
#include "Toast.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Becomes null by itself when the toast is destroyed together with its window.
QPointer<ToastView> g_current;

constexpr int fadeInMs = 150;
constexpr int fadeOutMs = 200;
constexpr qreal cornerRadius = 10;

QIcon warningIcon(const QWidget *widget)
{
    return QIcon::fromTheme(QStringLiteral("dialog-warning"),
                            widget->style()->standardIcon(QStyle::SP_MessageBoxWarning));
}

} // namespace

ToastView::ToastView(const QString &message, const QString &detail, QWidget *window, Toast::Kind kind)
    : QFrame(window)
{
    setObjectName(QStringLiteral("toast"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAccessibleName(message);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 16, 12);
    row->setSpacing(10);
    if (kind == Toast::Kind::Warning) {
        auto *icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("toastIcon"));
        icon->setPixmap(warningIcon(this).pixmap(20, 20));
        icon->setAlignment(Qt::AlignTop);
        row->addWidget(icon, 0, Qt::AlignTop);
    }

    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    row->addLayout(column);
    const QColor text(0xf5, 0xf5, 0xf5);
    auto addLabel = [&](const QString &content, const char *name, bool small) {
        auto *label = new QLabel(content, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        QFont font = label->font();
        if (small) {
            font.setPointSizeF(font.pointSizeF() * 0.85);
        } else {
            font.setWeight(QFont::DemiBold);
        }
        label->setFont(font);
        QPalette palette = label->palette();
        QColor color = text;
        if (small)
            color.setAlphaF(0.7);
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
        // As wide as the text, wrapping only beyond the maximum width.
        const QRect natural =
            label->fontMetrics().boundingRect(QRect(0, 0, maximumTextWidth, 100000), Qt::TextWordWrap, content);
        // The text's own width plus 2 px of slack, up to the limit: a 200 px text gets 202, a 419
        // px one 420.
        label->setFixedWidth(qMin(maximumTextWidth, natural.width() + 2));
        column->addWidget(label);
        return label;
    };
    addLabel(message, "toastMessage", false);
    if (!detail.isEmpty())
        addLabel(detail, "toastDetail", true);

    // Keeps the widget at the size its layout asks for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_opacity = new QGraphicsOpacityEffect(this);
    m_opacity->setOpacity(0);
    setGraphicsEffect(m_opacity);
    // The toast is no part of the window's layout, so it must watch for resizes to stay centred.
    window->installEventFilter(this);
    // Before place(), which centres by the current width: 300 px in a 1000 px window gives x =
    // 350.
    adjustSize();
    place();
}

void ToastView::place()
{
    if (QWidget *window = parentWidget())
        move((window->width() - width()) / 2, topOffset);
}

bool ToastView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QFrame::eventFilter(watched, event);
}

void ToastView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Half a pixel inwards, so that the outline, drawn centred on the path, is not cut off at the
    // widget's edge.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(path, QColor(30, 30, 34, 235));
    painter.setPen(QColor(255, 255, 255, 40));
    painter.drawPath(path);
}

void ToastView::mousePressEvent(QMouseEvent *event)
{
    // An accepted press does not travel on to the window under the toast.
    event->accept();
    dismiss();
}

void ToastView::fadeIn()
{
    QFrame::show();
    raise();
    auto *fade = new QPropertyAnimation(m_opacity, "opacity", this);
    fade->setDuration(fadeInMs);
    fade->setEndValue(1.0);
    // The animation deletes itself when it stops, and the QPointer then turns null.
    m_fade = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void ToastView::dismiss()
{
    if (m_dismissing)
        return;
    m_dismissing = true;
    // Only the current toast clears the pointer; one already replaced must not wipe its successor.
    if (g_current == this)
        g_current = nullptr;
    // Both fades drive the same opacity, so the first has to stop.
    if (m_fade)
        m_fade->stop();
    // Without a start value the fade begins at the present opacity, so a toast dismissed halfway
    // in does not flash to full.
    auto *fade = new QPropertyAnimation(m_opacity, "opacity", this);
    fade->setDuration(fadeOutMs);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, this, &QObject::deleteLater);
    m_fade = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

namespace Toast {

void show(const QString &message, const QString &detail, QWidget *window, double duration, Kind kind)
{
    if (!window)
        return;
    if (g_current)
        g_current->dismiss();
    auto *toast = new ToastView(message, detail, window->window(), kind);
    g_current = toast;
    toast->fadeIn();
    // With the toast as context the timer is dropped if it is deleted first; 5.0 seconds become
    // 5000 ms.
    QTimer::singleShot(int(duration * 1000), toast, [toast] { toast->dismiss(); });
}

QWidget *current()
{
    return g_current;
}

} // namespace Toast
