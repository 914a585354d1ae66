#pragma once

#include <QString>

#include <optional>

class QWidget;

// Asks for what a server's login needs (a user name or a password, typed hidden). The answer is handed to the
// mount tool and not kept.
namespace PasswordPrompt {

std::optional<QString> ask(QWidget *parent, const QString &server, const QString &question, bool secret);

} // namespace PasswordPrompt
