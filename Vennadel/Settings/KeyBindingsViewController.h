#pragma once

#include "Config/VennadelConfig.h"

#include <QWidget>

#include <functional>
#include <optional>

class KeyBindingsModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The Keys pane of the settings window: every window action and command with its keys, a search, "Only
// Conflicts", and for the selected row: record a key that becomes its only key, add a key, unbind, or go back to
// the defaults. While a key is recorded every key pressed in the settings window is taken (Escape, Return and
// Tab included); a click in the window cancels. The pane never writes: each edit goes to `onBindingsChange`, and
// the table shows it after the settings window hands back the configuration read again (update()).
class KeyBindingsViewController : public QWidget
{
    Q_OBJECT

public:
    explicit KeyBindingsViewController(const VennadelConfig &config, QWidget *parent = nullptr);
    ~KeyBindingsViewController() override;

    std::function<void(const VennadelConfig::BindingChanges &)> onBindingsChange;

    void update(const VennadelConfig &config);
    bool isRecording() const { return m_recording.has_value(); }
    // Ends a recording without a change.
    void stopRecording();

    // For tests and the window: the search field, the table and the status line.
    QLineEdit *searchField() const { return m_search; }
    QTableView *tableView() const { return m_table; }
    QLabel *statusLabel() const { return m_status; }
    QCheckBox *conflictsBox() const { return m_conflictsBox; }
    KeyBindingsModel *model() const { return m_model; }

    void recordKey() { startRecording(true); }
    void addKey() { startRecording(false); }
    void unbindCommand();
    void useDefault();
    // Selects the row of a name (when it is shown).
    void select(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Recording
    {
        QString name;
        bool replacing = true;
    };

    void filter();
    void updateButtons();
    void showStatus();
    std::optional<QString> selectedName() const;
    void startRecording(bool replacing);
    void send(const QString &name, const std::optional<QStringList> &keys);

    VennadelConfig m_config;
    KeyBindingsModel *m_model = nullptr;
    QLineEdit *m_search = nullptr;
    QCheckBox *m_conflictsBox = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_recordButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_defaultButton = nullptr;
    std::optional<Recording> m_recording;
};
