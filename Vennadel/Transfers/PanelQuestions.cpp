/*
 * Builds message boxes for a panel and opens them without waiting for an answer. The alert and
 * both confirmations start from one factory, makeBox, then add their own buttons and call open(),
 * which returns at once. A confirmation compares the clicked button with its affirmative one and
 * runs the callback only on a match, so work that depends on the answer belongs in the callback,
 * not after the call.
 */
#include "PanelQuestions.h"

#include "Base/NativePath.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace {

// WA_DeleteOnClose frees the box, so callers keep no pointer to it. With a panel, the box is a
// child of the panel's window and is destroyed along with it. Plain text keeps a name such as
// “<b>x</b>” in the message from being read as markup.
QMessageBox *makeBox(QWidget *panel, QMessageBox::Icon icon, const QString &message, const QString &info,
                     const char *objectName)
{
    QWidget *window = panel ? panel->window() : nullptr;
    auto *box = new QMessageBox(icon, QString(), message, QMessageBox::NoButton, window);
    box->setObjectName(QLatin1String(objectName));
    box->setInformativeText(info);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    return box;
}

QString quoted(const QString &name)
{
    return NativePath::displayText(name);
}

} // namespace

void PanelQuestions::showMessage(QWidget *panel, const QString &message, const QString &info)
{
    QMessageBox *box = makeBox(panel, QMessageBox::Warning, message, info, "panelMessage");
    box->addButton(QMessageBox::Ok);
    box->open();
}

void PanelQuestions::showError(QWidget *panel, const Error &error)
{
    showMessage(panel, tr("The operation couldn't be completed."), error.text());
}

// A count of 1 names the item; with 3, tr() replaces %n by the number and uses it to choose the
// plural form.
QString PanelQuestions::deletionTitle(const Deletion &deletion)
{
    if (deletion.count == 1)
        return tr("Delete “%1” immediately?").arg(quoted(deletion.name));
    return tr("Delete %n items immediately?", nullptr, deletion.count);
}

// For example, a count of 2 with becauseOfNoTrash set and no volume name gives "This volume has no
// Trash, so they can't be put back."
QString PanelQuestions::deletionInfo(const Deletion &deletion)
{
    const bool one = deletion.count == 1;
    if (!deletion.becauseOfNoTrash)
        return one ? tr("It won't go to the Trash. You can't undo this action.")
                   : tr("They won't go to the Trash. You can't undo this action.");
    if (deletion.volume.isEmpty())
        return one ? tr("This volume has no Trash, so it can't be put back. You can't undo this action.")
                   : tr("This volume has no Trash, so they can't be put back. You can't undo this action.");
    return one ? tr("“%1” has no Trash, so it can't be put back. You can't undo this action.").arg(quoted(deletion.volume))
               : tr("“%1” has no Trash, so they can't be put back. You can't undo this action.").arg(quoted(deletion.volume));
}

void PanelQuestions::confirmDeletion(QWidget *panel, const Deletion &deletion, std::function<void()> onDelete)
{
    QMessageBox *box = makeBox(panel, QMessageBox::Warning, deletionTitle(deletion), deletionInfo(deletion),
                               "deletionQuestion");
    QPushButton *remove = box->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box->addButton(QMessageBox::Cancel);
    // Escape, and Return while the focus has not been moved, both choose Cancel, so deleting takes
    // a deliberate step.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    // The box is also the connection's context, so the callback held by the lambda goes when the
    // box is destroyed.
    QObject::connect(box, &QMessageBox::buttonClicked, box, [remove, onDelete = std::move(onDelete)](QAbstractButton *button) {
        if (button == remove)
            onDelete();
    });
    box->open();
}

void PanelQuestions::confirmRun(QWidget *panel, const QString &name, std::function<void()> onRun)
{
    QMessageBox *box = makeBox(panel, QMessageBox::Question, tr("Do you want to run “%1”?").arg(quoted(name)),
                               tr("It is a program. Run it only if you trust where it came from."), "runQuestion");
    QPushButton *run = box->addButton(tr("Run"), QMessageBox::AcceptRole);
    QPushButton *cancel = box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    // Cancel arrives through this signal as well, hence the comparison with `run`.
    QObject::connect(box, &QMessageBox::buttonClicked, box, [run, onRun = std::move(onRun)](QAbstractButton *button) {
        if (button == run)
            onRun();
    });
    box->open();
}
