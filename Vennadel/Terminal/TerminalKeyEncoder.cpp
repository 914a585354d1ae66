/*
 * Tries each key press against four cases in order: a key the terminal library has a name for,
 * Ctrl with a letter, Ctrl with Space or @, and last the text Qt made of the key. Named keys and
 * ordinary characters go through the screen to the library, which encodes them; control characters
 * go out as raw bytes. Both ways end in the screen's output callback, so an Escape sent first also
 * arrives first. No state is kept between presses.
 */
#include "TerminalKeyEncoder.h"

#include "TerminalScreen.h"

#include <QKeyEvent>

namespace {

// The terminal's key for a Qt key that types no character of its own (or is on the keypad).
VTermKey keyOf(int key, bool keypad)
{
    // A keypad key without an entry here falls through to the plain table: Key_Home with the
    // keypad flag still becomes VTERM_KEY_HOME.
    if (keypad) {
        switch (key) {
        case Qt::Key_0: return VTERM_KEY_KP_0;
        case Qt::Key_1: return VTERM_KEY_KP_1;
        case Qt::Key_2: return VTERM_KEY_KP_2;
        case Qt::Key_3: return VTERM_KEY_KP_3;
        case Qt::Key_4: return VTERM_KEY_KP_4;
        case Qt::Key_5: return VTERM_KEY_KP_5;
        case Qt::Key_6: return VTERM_KEY_KP_6;
        case Qt::Key_7: return VTERM_KEY_KP_7;
        case Qt::Key_8: return VTERM_KEY_KP_8;
        case Qt::Key_9: return VTERM_KEY_KP_9;
        case Qt::Key_Asterisk: return VTERM_KEY_KP_MULT;
        case Qt::Key_Plus: return VTERM_KEY_KP_PLUS;
        case Qt::Key_Comma: return VTERM_KEY_KP_COMMA;
        case Qt::Key_Minus: return VTERM_KEY_KP_MINUS;
        case Qt::Key_Period: return VTERM_KEY_KP_PERIOD;
        case Qt::Key_Slash: return VTERM_KEY_KP_DIVIDE;
        case Qt::Key_Enter: return VTERM_KEY_KP_ENTER;
        case Qt::Key_Equal: return VTERM_KEY_KP_EQUAL;
        default: break;
        }
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VTERM_KEY_ENTER;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VTERM_KEY_TAB;
    case Qt::Key_Backspace: return VTERM_KEY_BACKSPACE;
    case Qt::Key_Escape: return VTERM_KEY_ESCAPE;
    case Qt::Key_Up: return VTERM_KEY_UP;
    case Qt::Key_Down: return VTERM_KEY_DOWN;
    case Qt::Key_Left: return VTERM_KEY_LEFT;
    case Qt::Key_Right: return VTERM_KEY_RIGHT;
    case Qt::Key_Insert: return VTERM_KEY_INS;
    case Qt::Key_Delete: return VTERM_KEY_DEL;
    case Qt::Key_Home: return VTERM_KEY_HOME;
    case Qt::Key_End: return VTERM_KEY_END;
    case Qt::Key_PageUp: return VTERM_KEY_PAGEUP;
    case Qt::Key_PageDown: return VTERM_KEY_PAGEDOWN;
    default: break;
    }
    // Qt numbers its function keys without gaps, so F5 gives Key_F5 - Key_F1 + 1 = 5.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return VTermKey(VTERM_KEY_FUNCTION(key - Qt::Key_F1 + 1));
    return VTERM_KEY_NONE;
}

} // namespace

VTermModifier TerminalKeyEncoder::modifiers(Qt::KeyboardModifiers modifiers)
{
    int mod = VTERM_MOD_NONE;
    if (modifiers & Qt::ShiftModifier)
        mod |= VTERM_MOD_SHIFT;
    if (modifiers & Qt::AltModifier)
        mod |= VTERM_MOD_ALT;
    if (modifiers & Qt::ControlModifier)
        mod |= VTERM_MOD_CTRL;
    return VTermModifier(mod);
}

bool TerminalKeyEncoder::send(const QKeyEvent &event, TerminalScreen &screen)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    const bool control = held & Qt::ControlModifier;
    const int key = event.key();
    const bool keypad = held & Qt::KeypadModifier;
    VTermModifier mod = modifiers(held);
    // Looked up before the text, because Return, Tab, Backspace and Escape carry text in Qt too
    // and would otherwise reach the character branches below.
    const VTermKey special = keyOf(key, keypad);
    if (special != VTERM_KEY_NONE) {
        // Qt reports Shift+Tab as a key of its own; keyOf turns it into Tab, so Shift is put back
        // here to keep the two apart.
        if (key == Qt::Key_Backtab)
            mod = VTermModifier(mod | VTERM_MOD_SHIFT);
        screen.typeKey(special, mod);
        return true;
    }
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // The control character, as terminals send it (the library would send Ctrl+I, J and M as sequences that
        // programs reading a terminal do not know); Alt adds an Escape before it.
        if (mod & VTERM_MOD_ALT)
            screen.sendBytes("\x1b");
        // Ctrl+C gives 'C' - 'A' + 1 = 3. Shift is not looked at, so Ctrl+Shift+C sends the same
        // byte.
        const char character = char(key - Qt::Key_A + 1);
        screen.sendBytes(QByteArrayView(&character, 1));
        return true;
    }
    if (control && (key == Qt::Key_Space || key == Qt::Key_At)) {
        // The length is given because a zero byte would otherwise count as the end of an empty
        // string.
        screen.sendBytes(QByteArrayView("\0", 1));
        return true;
    }
    if (event.text().isEmpty())
        return false;
    const QString text = event.text();
    // Whole code points, so that a character that takes two units in a QString is typed once.
    const QList<uint> characters = text.toUcs4();
    const bool controlCharacters = characters.size() == 1 && (characters[0] < 0x20 || characters[0] == 0x7F);
    if (controlCharacters) {
        // Ctrl with [ \ ] ^ _ and the like: the character Qt made of it.
        if (mod & VTERM_MOD_ALT)
            screen.sendBytes("\x1b");
        screen.sendBytes(text.toUtf8());
    } else {
        // Shift is already in the character; Alt sends it after an Escape.
        const VTermModifier textMod = VTermModifier(mod & ~VTERM_MOD_SHIFT);
        for (uint character : characters)
            screen.typeCharacter(character, textMod);
    }
    return true;
}
