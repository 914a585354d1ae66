/*
 * Builds a row of search controls and turns edits, clicks and key presses into signals, without
 * doing any searching itself. Text changes and the check box both end in edited(); the arrow
 * buttons, Return and Ctrl+G end in findNext() or findPrevious(). The owner reads text() and
 * matchCase() when a signal arrives and writes the outcome back through setStatus(). The keys are
 * caught by an event filter on the field, so they work while the field has the focus.
 */
#include "ViewerFindBar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// An icon button; without the theme's icon it shows `glyph`.
QToolButton *imageButton(QWidget *parent, const char *icon, const QString &glyph, const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    if (button->icon().isNull())
        button->setText(glyph);
    button->setToolTip(text);
    button->setAccessibleName(text);
    // With no focus by click or Tab, pressing the button leaves the keyboard in the text field, so
    // typing and Return go on working.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

ViewerFindBar::ViewerFindBar(QWidget *parent)
    : QWidget(parent)
{
    m_field = new QLineEdit(this);
    m_field->setPlaceholderText(tr("Find"));
    m_field->setAccessibleName(tr("Find"));
    m_field->setClearButtonEnabled(true);
    m_field->setMinimumWidth(160);
    m_field->installEventFilter(this);
    m_previous = imageButton(this, "go-up", QStringLiteral("\u25B2"), tr("Previous (Shift+Return, Shift+Ctrl+G)"));
    m_next = imageButton(this, "go-down", QStringLiteral("\u25BC"), tr("Next (Return, Ctrl+G)"));
    m_matchCase = new QCheckBox(tr("Match Case"), this);
    m_matchCase->setFocusPolicy(Qt::NoFocus);
    m_status = new QLabel(this);
    m_status->setForegroundRole(QPalette::PlaceholderText);
    m_status->setAccessibleName(tr("Find status"));
    m_close = imageButton(this, "window-close", QStringLiteral("\u2715"), tr("Close the search (Esc)"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(6);
    layout->addWidget(m_field);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addWidget(m_matchCase);
    // The stretch of 1 gives the spare width to the status, which keeps the close button at the
    // right end whatever the status says.
    layout->addWidget(m_status, 1);
    layout->addWidget(m_close);
    connect(m_field, &QLineEdit::textChanged, this, &ViewerFindBar::edited);
    connect(m_matchCase, &QCheckBox::toggled, this, &ViewerFindBar::edited);
    connect(m_previous, &QToolButton::clicked, this, &ViewerFindBar::findPrevious);
    connect(m_next, &QToolButton::clicked, this, &ViewerFindBar::findNext);
    connect(m_close, &QToolButton::clicked, this, &ViewerFindBar::closeRequested);
}

QString ViewerFindBar::text() const
{
    return m_field->text();
}

bool ViewerFindBar::matchCase() const
{
    return m_matchCase->isChecked();
}

QString ViewerFindBar::status() const
{
    return m_status->text();
}

void ViewerFindBar::setStatus(const QString &status)
{
    m_status->setText(status);
}

// Sees the field's key presses before QLineEdit does. Returning true ends the event there; other
// keys fall through and edit the text as usual.
bool ViewerFindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Only the Shift bit is tested, so Return with Ctrl and Shift also goes to the
            // previous match.
            if (key->modifiers() & Qt::ShiftModifier)
                emit findPrevious();
            else
                emit findNext();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            emit closeRequested();
            return true;
        }
        if (key->key() == Qt::Key_G && (key->modifiers() & Qt::ControlModifier)) {
            if (key->modifiers() & Qt::ShiftModifier)
                emit findPrevious();
            else
                emit findNext();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
