/*
 * Builds an action whose submenu starts an e-mail with the given paths attached. The path of the
 * mail tool decides what the submenu offers: without one there is a single greyed line, otherwise
 * an entry that spawns the tool when chosen.
 */
#include "ShareMenu.h"

#include "ActionMenuItem.h"
#include "Desktop/ItemOpener.h"
#include "Support/Toast.h"

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>

#include <optional>

namespace {

// Empty means that no test answer is set. A set but empty string is an answer too: it makes the
// tool count as not installed.
std::optional<QString> &testTool()
{
    static std::optional<QString> tool;
    return tool;
}

} // namespace

void ShareMenu::setEmailToolForTesting(const QString *path)
{
    testTool() = path ? std::optional<QString>(*path) : std::nullopt;
}

QString ShareMenu::emailTool()
{
    if (testTool())
        return *testTool();
    return QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
}

// Two paths a and b give five elements: the tool, --attach, a, --attach, b.
QStringList ShareMenu::emailArguments(const QStringList &paths)
{
    QStringList arguments{ emailTool() };
    for (const QString &path : paths)
        arguments << QStringLiteral("--attach") << path;
    return arguments;
}

QAction *ShareMenu::make(const QStringList &paths, bool allFiles, QWidget *window, QObject *parent)
{
    auto *carrier = new QAction(QIcon::fromTheme(QStringLiteral("emblem-shared"),
                                                 QIcon::fromTheme(QStringLiteral("mail-send"))),
                                tr("Share"), parent);
    auto *menu = new QMenu;
    menu->setObjectName(QStringLiteral("shareMenu"));
    // An action doesn't own the menu set on it, and this menu has no parent, so it would leak
    // without this connection.
    QObject::connect(carrier, &QObject::destroyed, menu, &QObject::deleteLater);
    carrier->setMenu(menu);
    const QString tool = emailTool();
    if (tool.isEmpty()) {
        auto *none = menu->addAction(tr("Nothing on this computer can share items (xdg-email isn't installed)."));
        none->setEnabled(false);
        return carrier;
    }
    // The window may be gone by the time the entry is chosen; the pointer is then null and a
    // failed start shows no message.
    QPointer<QWidget> shown(window);
    auto *email = new ActionMenuItem(tr("Email"), std::nullopt,
                                     [paths, shown] {
                                         if (Result<pid_t> started = ItemOpener::spawn(emailArguments(paths)); !started && shown)
                                             Toast::show(tr("The e-mail couldn't be started."), started.error().text(), shown);
                                     },
                                     menu);
    email->setIcon(QIcon::fromTheme(QStringLiteral("mail-send")));
    menu->addAction(email);
    if (!allFiles) {
        email->setEnabled(false);
        auto *note = menu->addAction(tr("Only files can be sent, not folders."));
        note->setEnabled(false);
    }
    return carrier;
}
