#pragma once

#include "Base/BackgroundTask.h"
#include "Tools/DiffListing.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <stop_token>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The sheet that compares two files line by line: one listing with both files' line numbers, removed lines on
// red, added lines on green and long unchanged stretches folded; binary, identical and unreadable files get a
// one-line verdict. Blanks and case can be ignored; Next and Previous Change (F3, Shift+F3, Ctrl+G, Ctrl+Shift+G)
// go from change to change, wrapping around. The comparison runs off the main thread and is stopped by a new one
// and by closing. Opened window-modal with `open()`.
class FileDiffDialog : public QDialog
{
    Q_OBJECT

public:
    FileDiffDialog(const QString &left, const QString &right, QWidget *parent = nullptr);
    ~FileDiffDialog() override;

    // Called once when the sheet closes.
    std::function<void()> onClose;

    bool isComparing() const { return m_comparing; }
    QCheckBox *whitespaceBox() const { return m_whitespace; }
    QCheckBox *caseBox() const { return m_case; }
    QCheckBox *changesOnlyBox() const { return m_changesOnly; }
    QPlainTextEdit *listing() const { return m_listing; }
    QLabel *summaryLabel() const { return m_summary; }
    QPushButton *previousButton() const { return m_previous; }
    QPushButton *nextButton() const { return m_next; }
    int currentChange() const { return m_current; }
    int changeCount() const { return int(m_changeStarts.size()); }

    void nextChange();
    void previousChange();
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void compareAgain();
    void show(const FileDiff::Comparison &comparison, bool changesOnly);
    void showVerdict(const QString &text, bool secondary);
    void goToChange(int index);
    void stop();

    QString m_left;
    QString m_right;
    quint64 m_generation = 0;
    BackgroundTask m_task;
    bool m_comparing = false;
    QList<qsizetype> m_changeStarts;
    int m_current = -1;
    bool m_closed = false;

    QCheckBox *m_whitespace;
    QCheckBox *m_case;
    QCheckBox *m_changesOnly;
    QPlainTextEdit *m_listing;
    QProgressBar *m_spinner;
    QLabel *m_summary;
    QPushButton *m_previous;
    QPushButton *m_next;
};
