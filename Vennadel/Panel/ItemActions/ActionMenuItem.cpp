/*
 * Makes menu entries that show their key as plain text, and swaps alternates with their primaries
 * while Alt is held. `makeAlternateOf` links a pair and hides the alternate; `followAlt` puts an
 * event filter on the menu, which calls `showAlternates` when Alt goes down or up and when the
 * menu opens.
 */
#include "ActionMenuItem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

QString shownText(const QString &title, const QString &key)
{
    QString text = title;
    // A "&" in a name is a letter, not a mnemonic.
    text.replace(u'&', QLatin1String("&&"));
    // A menu draws what follows the tab in its shortcut column, without any shortcut being
    // registered.
    return key.isEmpty() ? text : text + u'\t' + key;
}

// A child of the menu it filters, so it is deleted with it and `m_menu` stays valid.
class AltFollower : public QObject
{
public:
    explicit AltFollower(QMenu *menu)
        : QObject(menu)
        , m_menu(menu)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Alt) {
                ActionMenuItem::showAlternates(m_menu, event->type() == QEvent::KeyPress);
                // The Alt key stops here and doesn't reach the menu's own key handling.
                return true;
            }
        } else if (event->type() == QEvent::Show && watched == m_menu) {
            // If Alt was down before the menu opened, no key press arrives, so the state of the
            // keyboard is asked for.
            ActionMenuItem::showAlternates(m_menu, QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenu *m_menu;
};

} // namespace

ActionMenuItem::ActionMenuItem(const QString &title, const std::optional<KeyStroke> &key,
                               std::function<void()> handler, QObject *parent)
    : QAction(parent)
    , m_title(title)
    , m_key(key)
    , m_keyText(key ? key->caption() : QString())
    , m_handler(std::move(handler))
{
    setText(shownText(m_title, m_keyText));
    connect(this, &QAction::triggered, this, &ActionMenuItem::run);
}

void ActionMenuItem::run()
{
    if (m_handler)
        m_handler();
}

void ActionMenuItem::makeAlternateOf(ActionMenuItem *primary)
{
    m_alternate = true;
    m_primary = primary;
    m_key = std::nullopt;
    m_keyText.clear();
    // The alternate's own key is replaced, even by none when the primary has no key; only the
    // caption changes, not what the handler does.
    if (primary && primary->m_key) {
        KeyStroke key = *primary->m_key;
        key.modifiers |= Modifiers::Option;
        m_key = key;
        m_keyText = key.caption();
    }
    setText(shownText(m_title, m_keyText));
    setVisible(false);
}

void ActionMenuItem::showAlternates(QMenu *menu, bool shown)
{
    for (QAction *action : menu->actions()) {
        // The two get opposite visibility, so just one of a pair shows at a time.
        if (auto *item = qobject_cast<ActionMenuItem *>(action); item && item->isAlternate() && item->primary()) {
            item->setVisible(shown);
            item->primary()->setVisible(!shown);
        }
        if (QMenu *sub = action->menu())
            showAlternates(sub, shown);
    }
}

void ActionMenuItem::followAlt(QMenu *menu)
{
    menu->installEventFilter(new AltFollower(menu));
}
