#pragma once

#include "Base/BackgroundTask.h"
#include "Tools/FolderSync.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class CompareFoldersModel;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

// The sheet that compares two folders, lists every difference, lets the user choose a direction and untick rows,
// and on Synchronize hands back the copies to make, with what the comparison saw at each target. It copies
// nothing itself. The comparison runs off the main thread; a new one and closing stop the running one, and
// Synchronize waits until the rows shown are those of the options shown. Opened window-modal with `open()`.
class CompareFoldersDialog : public QDialog
{
    Q_OBJECT

public:
    struct Sync
    {
        QList<FolderComparison::CopyBatch> batches;
        std::shared_ptr<FolderSync::Expectations> expectations;
    };

    CompareFoldersDialog(const QString &left, const QString &right, QWidget *parent = nullptr);
    ~CompareFoldersDialog() override;

    // Called once: with the copies on Synchronize, with none on Close.
    std::function<void(const std::optional<Sync> &)> onFinish;

    bool isComparing() const { return m_comparing; }
    FolderComparison::Direction direction() const;
    QAbstractButton *directionButton(FolderComparison::Direction direction) const;
    QCheckBox *subfoldersBox() const { return m_subfolders; }
    QCheckBox *contentsBox() const { return m_contents; }
    QCheckBox *hiddenBox() const { return m_hidden; }
    QCheckBox *identicalBox() const { return m_identical; }
    QTableView *tableView() const { return m_table; }
    CompareFoldersModel *model() const { return m_model; }
    QLabel *summaryLabel() const { return m_summary; }
    QPushButton *syncButton() const { return m_sync; }

    void synchronize();
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void compareAgain();
    void filterChanged();
    void updateSummary();
    void stop();

    QString m_left;
    QString m_right;
    QList<FolderComparison::Entry> m_entries;
    quint64 m_generation = 0;
    BackgroundTask m_task;
    bool m_comparing = false;
    bool m_closed = false;

    QCheckBox *m_subfolders;
    QCheckBox *m_contents;
    QCheckBox *m_hidden;
    QCheckBox *m_identical;
    QButtonGroup *m_directions;
    QTableView *m_table;
    CompareFoldersModel *m_model;
    QProgressBar *m_spinner;
    QLabel *m_summary;
    QPushButton *m_sync;
};
