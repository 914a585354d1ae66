/*
 * Keeps the full text apart from the shown one: a new text and a new width both end in `elide`,
 * while the size hints take their width from the full text or zero.
 */
#include "PathLabel.h"

#include <QFontMetrics>

PathLabel::PathLabel(Qt::TextElideMode mode, QWidget *parent)
    : QLabel(parent)
    , m_mode(mode)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A name that looks like HTML is shown as it is written.
    setTextFormat(Qt::PlainText);
}

void PathLabel::setFullText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setToolTip(text);
    elide();
    updateGeometry();
}

QSize PathLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

QSize PathLabel::sizeHint() const
{
    // Measured from the full text, since the cut one would keep a label narrow once it had shrunk.
    return QSize(fontMetrics().horizontalAdvance(m_text) + 4, QLabel::sizeHint().height());
}

void PathLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void PathLabel::elide()
{
    const QString shown = fontMetrics().elidedText(m_text, m_mode, std::max(0, width()));
    if (shown != text())
        setText(shown);
}
