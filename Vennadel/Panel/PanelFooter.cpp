/*
 * Lays out the footer row of a panel and keeps its labels from shifting. A SteadyLabel remembers
 * the widest hint it has given, so it does not ask for less room until resetWidths() starts it
 * over, which PanelListing does when it finishes a new listing rather than a reload. The name
 * label has no such memory and takes the spare width instead.
 */
#include "PanelFooter.h"

#include "PathLabel.h"

#include <QFrame>
#include <QHBoxLayout>

QSize SteadyLabel::sizeHint() const
{
    // The maximum is updated whenever the layout asks: texts 80, 120 and 90 pixels wide give hints
    // of 80, 120 and 120.
    QSize size = QLabel::sizeHint();
    m_widest = std::max(m_widest, size.width());
    size.setWidth(m_widest);
    return size;
}

QSize SteadyLabel::minimumSizeHint() const
{
    return sizeHint();
}

void SteadyLabel::reset()
{
    m_widest = 0;
    // Without this the layout would go on using the hint it has cached.
    updateGeometry();
}

void SteadyLabel::setSteadyText(const QString &value, bool hideWhenEmpty)
{
    if (value != text())
        setText(value);
    // Without the flag visibility is left alone, so a label hidden earlier stays hidden.
    if (hideWhenEmpty)
        setVisible(!value.isEmpty());
}

PanelFooter::PanelFooter(QWidget *parent)
    : QWidget(parent)
    , nameLabel(new PathLabel(Qt::ElideMiddle, this))
    , sizeLabel(new SteadyLabel(this))
    , dateLabel(new SteadyLabel(this))
    , countLabel(new SteadyLabel(this))
    , freeLabel(new SteadyLabel(this))
{
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    for (QLabel *label : { static_cast<QLabel *>(nameLabel), static_cast<QLabel *>(sizeLabel),
                           static_cast<QLabel *>(dateLabel), static_cast<QLabel *>(countLabel),
                           static_cast<QLabel *>(freeLabel) }) {
        label->setFont(small);
        // QLabel guesses the format by default; plain text shows a file name with angle brackets
        // as it is written.
        label->setTextFormat(Qt::PlainText);
    }
    sizeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nameLabel->setAccessibleName(tr("Cursor item"));
    sizeLabel->setAccessibleName(tr("Size"));
    dateLabel->setAccessibleName(tr("Modified"));
    countLabel->setAccessibleName(tr("Item count"));
    freeLabel->setAccessibleName(tr("Free space"));
    auto separator = [this] {
        auto *line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setFixedHeight(12);
        return line;
    };
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 3, 8, 4);
    layout->setSpacing(10);
    layout->addWidget(nameLabel, 1);
    layout->addWidget(sizeLabel);
    layout->addWidget(dateLabel);
    layout->addWidget(separator());
    layout->addWidget(countLabel);
    layout->addWidget(separator());
    layout->addWidget(freeLabel);
}

void PanelFooter::resetWidths()
{
    for (SteadyLabel *label : { sizeLabel, dateLabel, countLabel, freeLabel })
        label->reset();
}

void PanelFooter::setColors(const QColor &text, const QColor &secondary)
{
    auto paint = [](QWidget *label, const QColor &color) {
        // Works on a copy of the label's own palette, so its other color roles are kept.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    };
    paint(nameLabel, text);
    for (SteadyLabel *label : { sizeLabel, dateLabel, countLabel, freeLabel })
        paint(label, secondary);
}
