#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The viewer's find bar: the text to find, previous and next, "Match Case", a status line and a close button.
// Return finds the next match, Shift+Return the previous one, Escape closes; the tile does the searching.
class ViewerFindBar : public QWidget
{
    Q_OBJECT

public:
    explicit ViewerFindBar(QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    QCheckBox *matchCaseBox() const { return m_matchCase; }
    QToolButton *previousButton() const { return m_previous; }
    QToolButton *nextButton() const { return m_next; }
    QToolButton *closeButton() const { return m_close; }
    QString text() const;
    bool matchCase() const;
    QString status() const;
    void setStatus(const QString &status);

signals:
    // The text or the Match Case box changed.
    void edited();
    void findNext();
    void findPrevious();
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_field = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QLabel *m_status = nullptr;
    QToolButton *m_close = nullptr;
};
