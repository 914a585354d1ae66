#pragma once

#include <QString>

#include <optional>

class QKeyEvent;
class QWidget;

// What the two list popovers share: the place-style shortcuts ("1" ... "9", "0", "-", "=", alone, with Alt or
// with Meta) and the rule that keeps a popover's height on the screen.
namespace PopoverList {

struct Shortcut
{
    QString text; // as the rows show it: "1", "Alt+1", "Meta+1"
    bool plain = false; // no modifier held
    friend bool operator==(const Shortcut &, const Shortcut &) = default;
};

// The shortcut a key press stands for; none for other keys and other modifiers (Shift, Ctrl, two at once).
std::optional<Shortcut> shortcut(const QKeyEvent &event);
std::optional<Shortcut> shortcut(const QString &unshiftedText, int modifiers);

// The preferred height: list plus chrome, at most the screen's available height less 80 (the screen of `view`,
// else the primary screen), or 720 without a screen.
int height(int list, int chrome, const QWidget *view);
int height(int list, int chrome, std::optional<int> screenHeight);

} // namespace PopoverList
