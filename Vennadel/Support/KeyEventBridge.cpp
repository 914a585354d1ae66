#include "KeyEventBridge.h"

#include <QKeyEvent>

#include "XkbKeymap.h"

namespace KeyEventBridge {

namespace {

bool isPrintableAscii(int qtKey)
{
    return qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde;
}

} // namespace

QString keysymText(quint32 keysym)
{
    if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff))
        return QString(QChar(char16_t(keysym)));
    if (keysym >= 0x1000100 && keysym <= 0x110ffff) {
        const char32_t ucs = char32_t(keysym - 0x1000000);
        return QString::fromUcs4(&ucs, 1);
    }
    switch (keysym) {
    case 0xffaa:
        return QStringLiteral("*");
    case 0xffab:
        return QStringLiteral("+");
    case 0xffac:
        return QStringLiteral(",");
    case 0xffad:
        return QStringLiteral("-");
    case 0xffae:
        return QStringLiteral(".");
    case 0xffaf:
        return QStringLiteral("/");
    case 0xffbd:
        return QStringLiteral("=");
    default:
        break;
    }
    if (keysym >= 0xffb0 && keysym <= 0xffb9)
        return QString(QChar(char16_t(u'0' + (keysym - 0xffb0))));
    return {};
}

QString usUnshifted(int qtKey, bool shifted)
{
    if (!isPrintableAscii(qtKey))
        return {};
    const char16_t c = char16_t(qtKey);
    if (c >= u'A' && c <= u'Z')
        return QString(QChar(char16_t(c - u'A' + u'a')));
    if (shifted) {
        static constexpr char16_t upper[] = u"!@#$%^&*()_+{}|:\"<>?~";
        static constexpr char16_t lower[] = u"1234567890-=[]\\;',./`";
        for (int i = 0; upper[i]; ++i) {
            if (upper[i] == c)
                return QString(QChar(lower[i]));
        }
    }
    return QString(QChar(c));
}

QString unshiftedText(const QKeyEvent &event)
{
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // A keypad key is its own character: its level 0 without Num Lock is a movement key.
    if (!keypad) {
        const QString native = keysymText(XkbKeymap::levelZeroKeysym(event.nativeScanCode()));
        if (!native.isEmpty())
            return native.toLower();
    }
    const bool shifted = event.modifiers().testFlag(Qt::ShiftModifier) && !keypad;
    if (isPrintableAscii(event.key()))
        return usUnshifted(event.key(), shifted);
    // A character outside ASCII that the native map did not give: the event's own text when it is one printable
    // character (modifiers other than Shift replace it with control characters, which no key takes).
    return event.text().toLower();
}

std::optional<KeyStroke> keyStroke(const QKeyEvent &event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride)
        return std::nullopt;
    return KeyStroke::fromQt(event.key(), event.modifiers(), unshiftedText(event));
}

QList<KeyStroke> keyStrokes(const QKeyEvent &event)
{
    QList<KeyStroke> strokes;
    const std::optional<KeyStroke> stroke = keyStroke(event);
    if (!stroke)
        return strokes;
    strokes.append(*stroke);
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (stroke->key.kind() != Key::Character || !modifiers.testFlag(Qt::ShiftModifier)
        || modifiers.testFlag(Qt::KeypadModifier))
        return strokes;
    // The character Shift gives: the Qt key of a printable ASCII symbol is that symbol; the text otherwise.
    QString shifted;
    if (isPrintableAscii(event.key()))
        shifted = QString(QChar(char16_t(event.key())));
    else if (event.text().size() == 1 && event.text().at(0).isPrint())
        shifted = event.text();
    const std::optional<Key> key = Key::fromCharacter(shifted);
    if (!key || *key == stroke->key)
        return strokes;
    Modifiers withoutShift = Modifiers::fromRawValue(stroke->modifiers.rawValue() & ~int(Modifiers::Shift));
    strokes.append(KeyStroke(withoutShift, *key));
    return strokes;
}

} // namespace KeyEventBridge
