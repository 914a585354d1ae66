#include "Toast.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {
QPointer<QLabel> g_current;
}

namespace Toast {

void show(const QString &message, const QString &detail, QWidget *window, double duration)
{
    if (!window)
        return;
    if (g_current)
        g_current->deleteLater();
    auto *label = new QLabel(detail.isEmpty() ? message : message + QLatin1Char('\n') + detail, window);
    label->setObjectName(QStringLiteral("toast"));
    label->adjustSize();
    label->move((window->width() - label->width()) / 2, 44);
    label->show();
    label->raise();
    g_current = label;
    QTimer::singleShot(int(duration * 1000), label, [label] { label->deleteLater(); });
}

QWidget *current()
{
    return g_current;
}

} // namespace Toast
