#pragma once

#include <QLabel>
#include <QWidget>

class PathLabel;

// A label whose preferred width never shrinks below the widest text it has shown since the last `reset()`, so
// that the footer's labels keep their places while the cursor moves.
class SteadyLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void reset();
    // Assigns the text only when it differs; hides the label while the text is empty when asked.
    void setSteadyText(const QString &text, bool hideWhenEmpty = false);

private:
    mutable int m_widest = 0;
};

// The footer row: what the cursor or the marks stand for, their size, the cursor item's date, the count of items
// and the free space.
class PanelFooter : public QWidget
{
    Q_OBJECT

public:
    explicit PanelFooter(QWidget *parent = nullptr);

    PathLabel *nameLabel;
    SteadyLabel *sizeLabel;
    SteadyLabel *dateLabel;
    SteadyLabel *countLabel;
    SteadyLabel *freeLabel;

    void resetWidths();
    void setColors(const QColor &text, const QColor &secondary);
};
