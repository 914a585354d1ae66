#pragma once

#include "Operations/Conflict.h"
#include "Operations/TransferJob.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The question of a name conflict: the existing and the incoming item side by side (name, size, date, kind, and
// "Newer"/"Bigger" hints), a proposed new name, and the answers Keep Both (the default button), Replace, Skip,
// Stop (Escape, and closing the dialog) and Rename, with "Apply to all". Each dialog answers exactly once.
class ConflictDialog : public QDialog
{
    Q_OBJECT

public:
    // `suggestedName` is the first free name for the incoming item in the existing item's folder (see
    // suggestedName(), which reads the folder and so runs off the main thread).
    ConflictDialog(const Conflict &conflict, const QString &suggestedName, QWidget *parent = nullptr);
    ~ConflictDialog() override;

    // The conflict question for TransferQueue::add of one job, asked on `window`: each conflict shows a dialog
    // window-modal on it and waits for the answer. An answer with "Apply to all" (other than Rename and Stop)
    // answers every later conflict of the same job without asking. The question ends with Stop, closing its
    // dialog, when the job is cancelled or the window is closed or gone. Make one per job.
    static TransferJob::ConflictQuestion asking(QWidget *window);
    // The first free name for the incoming item in the folder of the existing one (reads that folder).
    static QString suggestedName(const Conflict &conflict);

    void keepBoth();
    void replace();
    void skip();
    void stop();
    void rename();
    // Ends the question as Stop without the user (the job was cancelled, the window closed).
    void end();

    bool isAnswered() const { return m_answered; }
    QLineEdit *nameField() const { return m_nameField; }
    QCheckBox *applyToAllBox() const { return m_applyToAll; }
    QPushButton *keepBothButton() const { return m_keepBoth; }
    QPushButton *replaceButton() const { return m_replace; }
    QPushButton *skipButton() const { return m_skip; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *renameButton() const { return m_rename; }

signals:
    void answered(const ConflictResolution &resolution, bool applyToAll);

public:
    // Escape and the window's close button answer Stop.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *side(const Conflict::Item &item, const QString &title, const Conflict::Item &other);
    void finish(const ConflictResolution &resolution, bool applyToAll);

    Conflict m_conflict;
    QLineEdit *m_nameField;
    QCheckBox *m_applyToAll;
    QPushButton *m_rename;
    QPushButton *m_stop;
    QPushButton *m_skip;
    QPushButton *m_replace;
    QPushButton *m_keepBoth;
    bool m_answered = false;
    bool m_focused = false;
};
