/*
 * Turns key presses into the shortcut labels that the rows show, and limits a popover's height. In
 * both overload pairs the one taking a Qt object extracts plain values and hands them to the
 * other, which holds the rule.
 */
#include "PopoverList.h"

#include "Layout/PlaceList.h"
#include "Support/KeyEventBridge.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

std::optional<PopoverList::Shortcut> PopoverList::shortcut(const QString &text, int modifiers)
{
    if (!PlaceList::shortcutKeys().contains(text))
        return std::nullopt;
    // Other flags, such as the keypad's, are masked out and don't stop a key from counting as
    // plain.
    const int held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == 0)
        return Shortcut { text, true };
    if (held == Qt::AltModifier)
        return Shortcut { PlaceList::sectionModifiers().at(1) + text, false };
    if (held == Qt::MetaModifier)
        return Shortcut { PlaceList::sectionModifiers().at(2) + text, false };
    return std::nullopt;
}

std::optional<PopoverList::Shortcut> PopoverList::shortcut(const QKeyEvent &event)
{
    if (event.type() != QEvent::KeyPress)
        return std::nullopt;
    return shortcut(KeyEventBridge::unshiftedText(event), int(event.modifiers()));
}

int PopoverList::height(int list, int chrome, std::optional<int> screenHeight)
{
    const int total = list + chrome;
    // A list of 900 with chrome of 60 gets 920 on a screen of 1000, and 720 without one.
    return screenHeight ? std::min(total, *screenHeight - 80) : std::min(total, 720);
}

int PopoverList::height(int list, int chrome, const QWidget *view)
{
    const QScreen *screen = view && view->screen() ? view->screen() : QGuiApplication::primaryScreen();
    return height(list, chrome, screen ? std::optional<int>(screen->availableGeometry().height()) : std::nullopt);
}
