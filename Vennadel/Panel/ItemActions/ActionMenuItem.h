#pragma once

#include "Config/KeyStroke.h"

#include <QAction>

#include <functional>
#include <optional>

class QMenu;

// A menu entry that runs its handler when chosen. The key it shows is only text after the title (menus never
// own shortcuts: keys go through the window's own key path). An entry can stand in for the one before it while
// Alt is held (an alternate): `AlternateMenus` swaps them.
class ActionMenuItem : public QAction
{
    Q_OBJECT

public:
    // `title` is already translated; `key`, when given, is shown as its caption.
    ActionMenuItem(const QString &title, const std::optional<KeyStroke> &key, std::function<void()> handler,
                   QObject *parent);

    QString title() const { return m_title; }
    // The caption shown for the key; empty for none.
    QString keyText() const { return m_keyText; }
    // Whether this entry replaces the one before it while Alt is held.
    bool isAlternate() const { return m_alternate; }
    // Makes this entry the alternate of `primary`: hidden until Alt is held, showing `primary`'s key plus Alt.
    void makeAlternateOf(ActionMenuItem *primary);
    ActionMenuItem *primary() const { return m_primary; }

    // Shows the alternates of `menu` (and of its submenus) in place of their primaries, or the primaries again.
    static void showAlternates(QMenu *menu, bool shown);
    // Swaps the alternates of `menu` while Alt is held down in it (and shows them at once when Alt is down as the
    // menu opens).
    static void followAlt(QMenu *menu);

private:
    void run();

    QString m_title;
    std::optional<KeyStroke> m_key;
    QString m_keyText;
    std::function<void()> m_handler;
    bool m_alternate = false;
    ActionMenuItem *m_primary = nullptr;
};
