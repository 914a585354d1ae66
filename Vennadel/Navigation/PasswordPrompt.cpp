/*
 * Shows a window-modal input dialog and returns the typed text, or nothing when it was cancelled
 * or destroyed.
 */
#include "PasswordPrompt.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>

std::optional<QString> PasswordPrompt::ask(QWidget *parent, const QString &server, const QString &question, bool secret)
{
    // exec() runs an event loop in which the parent may be destroyed and take the dialog with it;
    // the guarded pointer is then null.
    QPointer<QInputDialog> dialog = new QInputDialog(parent);
    dialog->setWindowTitle(QCoreApplication::translate("PasswordPrompt", "Connect to %1").arg(server));
    dialog->setLabelText(question);
    dialog->setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    dialog->setInputMethodHints(secret ? Qt::ImhSensitiveData | Qt::ImhNoPredictiveText : Qt::ImhNone);
    dialog->setWindowModality(Qt::WindowModal);
    const int result = dialog->exec();
    if (!dialog)
        return std::nullopt;
    // An accepted empty field gives an empty string, which differs from the nullopt of a cancelled
    // dialog.
    std::optional<QString> answer;
    if (result == QDialog::Accepted)
        answer = dialog->textValue();
    dialog->setTextValue(QString());
    delete dialog;
    return answer;
}
