#include "KeyEventBridge.h"

#include <QKeyEvent>

namespace KeyEventBridge {

std::optional<KeyStroke> keyStroke(const QKeyEvent &event)
{
    QString text = event.text();
    if (event.key() >= Qt::Key_Space && event.key() <= Qt::Key_AsciiTilde)
        text = QString(QChar(event.key())).toLower();
    return KeyStroke::fromQt(event.key(), event.modifiers(), text);
}

} // namespace KeyEventBridge
