#pragma once

#include <QLabel>

// A one-line label that cuts its text where asked (the path line at its head, the footer's name in the middle)
// instead of growing. The cut text is measured when the text or the width changes, not on every paint.
class PathLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PathLabel(Qt::TextElideMode mode, QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_text; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    Qt::TextElideMode m_mode;
    QString m_text;
};
