#pragma once

#include "Base/BackgroundTask.h"
#include "Tools/ChecksumTable.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class ChecksumTableModel;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

// The sheet that computes the checksums of files and compares them. In compute mode it is given the chosen items
// (a folder stands for the files below it) and the panel's folder: it lists their checksums, finds the file a
// pasted checksum belongs to, copies them and saves them as a checksum file. In verify mode it is given a
// checksum file and its lines, and checks every file the lines name inside the checksum file's folder. Files are
// collected and hashed off the main thread, one at a time; a change of algorithm starts again, and closing the
// sheet stops the work. Opened window-modal with `open()`.
class ChecksumDialog : public QDialog
{
    Q_OBJECT

public:
    ChecksumDialog(const QStringList &items, const QString &folder, QWidget *parent = nullptr);
    ChecksumDialog(const QString &checksumFile, Checksum::Algorithm algorithm, const QList<Checksum::Line> &lines,
                   QWidget *parent = nullptr);
    ~ChecksumDialog() override;

    // Called once when the sheet closes.
    std::function<void()> onClose;

    Checksum::Algorithm algorithm() const;
    void setAlgorithm(Checksum::Algorithm algorithm);
    bool isVerifying() const { return m_checksumFile.has_value(); }
    // True while files are collected or hashed.
    bool isWorking() const;

    QLineEdit *compareField() const { return m_compare; }
    QTableView *tableView() const { return m_table; }
    ChecksumTableModel *model() const { return m_model; }
    QLabel *statusLabel() const { return m_status; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *saveButton() const { return m_save; }
    QAbstractButton *algorithmButton(Checksum::Algorithm algorithm) const;

    void copyChecksums();
    // Writes the checksum file to `path` off the main thread (the save dialog's choice).
    void saveTo(const QString &path);

    void done(int result) override;

private:
    void build(const QString &title);
    void collectFiles();
    void computeAll();
    void stop();
    void typedChanged();
    void updateStatus();
    void saveChecksumFile();

    QString m_folder;
    std::optional<QString> m_checksumFile;
    QStringList m_sources;
    bool m_collecting = false;
    bool m_computing = false;
    bool m_closed = false;
    quint64 m_generation = 0;
    BackgroundTask m_task; // the collection or the hashing

    QButtonGroup *m_algorithms;
    QLabel *m_compareLabel;
    QLineEdit *m_compare;
    QTableView *m_table;
    ChecksumTableModel *m_model;
    QProgressBar *m_spinner;
    QLabel *m_status;
    QPushButton *m_copy;
    QPushButton *m_save;
};
