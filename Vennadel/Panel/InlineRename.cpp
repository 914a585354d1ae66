#include "InlineRename.h"

#include "Base/NativePath.h"

#include <QFocusEvent>
#include <QKeyEvent>

InlineRename::InlineRename(QWidget *viewport, const QRect &text, const QString &name, bool isFolder)
    : QLineEdit(viewport)
{
    setObjectName(QStringLiteral("inlineRename"));
    setAccessibleName(tr("Name"));
    setFont(viewport->font());
    const QString shown = NativePath::displayText(name);
    m_name = name;
    m_shown = shown;
    setText(shown);
    setFrame(true);
    place(text);
    setSelection(0, int(selectedLength(shown, isFolder)));
    show();
    setFocus(Qt::OtherFocusReason);
}

void InlineRename::place(const QRect &text)
{
    // The field's frame and margin stand before its text, so that the typed name starts where the shown one did.
    QRect frame = text.adjusted(-4, 0, 0, 0);
    frame.setHeight(std::max(text.height(), sizeHint().height()));
    frame.moveCenter(QPoint(frame.center().x(), text.center().y()));
    setGeometry(frame);
}

qsizetype InlineRename::selectedLength(const QString &shownName, bool isFolder)
{
    if (isFolder)
        return shownName.size();
    const qsizetype dot = shownName.lastIndexOf(u'.');
    return dot > 0 ? dot : shownName.size();
}

void InlineRename::finish(bool keeping)
{
    if (m_finished)
        return;
    m_finished = true;
    std::optional<QString> name;
    if (keeping)
        name = text() == m_shown ? m_name : NativePath::fromDisplayText(text());
    hide();
    deleteLater();
    if (onFinish)
        onFinish(name);
}

bool InlineRename::event(QEvent *event)
{
    // While the name is edited, every key is the field's: none is taken as a shortcut elsewhere.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void InlineRename::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        finish(false);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        finish(true);
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void InlineRename::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A switch to another window or a menu keeps the editing; anything else that takes the keyboard ends it.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        finish(true);
}
