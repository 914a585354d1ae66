/*
 * Translates between the keys pressed in a terminal and the bindings they stand for, using the two
 * keymaps passed in. key() checks its answer by running it back through binding(), so the two
 * directions cannot disagree.
 */
#include "TerminalKeys.h"

bool TerminalKeys::isReachable(const KeyStroke &stroke, const QHash<KeyStroke, TileAction> &keymap,
                               const QHash<KeyStroke, Command> &commandKeymap)
{
    // A window action is enough, even when a panel command holds the same stroke.
    if (keymap.contains(stroke))
        return true;
    const auto command = commandKeymap.constFind(stroke);
    return command != commandKeymap.cend() && !command->isPanelCommand();
}

std::optional<KeyStroke> TerminalKeys::binding(const KeyStroke &pressed, const QHash<KeyStroke, TileAction> &keymap,
                                               const QHash<KeyStroke, Command> &commandKeymap)
{
    if (!pressed.modifiers.contains(Modifiers::Command))
        return pressed;
    if (!pressed.modifiers.contains(Modifiers::Shift))
        return std::nullopt;
    if (isReachable(pressed, keymap, commandKeymap))
        return pressed;
    // With only cmd+f bound, cmd+shift+f gives cmd+f. The result is not checked, so it may be
    // bound to nothing.
    return KeyStroke(Modifiers::fromRawValue(pressed.modifiers.rawValue() & ~int(Modifiers::Shift)), pressed.key);
}

std::optional<KeyStroke> TerminalKeys::key(const KeyStroke &bound, const QHash<KeyStroke, TileAction> &keymap,
                                           const QHash<KeyStroke, Command> &commandKeymap)
{
    if (!isReachable(bound, keymap, commandKeymap))
        return std::nullopt;
    KeyStroke pressed = bound;
    if (bound.modifiers.contains(Modifiers::Command))
        pressed.modifiers |= Modifiers::Shift;
    // If cmd+l and cmd+shift+l are both bound, cmd+shift+l stands for itself, which leaves cmd+l
    // without a key.
    if (binding(pressed, keymap, commandKeymap) != bound)
        return std::nullopt;
    return pressed;
}
