#pragma once

#include "SettingsForm.h"

#include "Config/SettingsBatch.h"
#include "Config/VennadelConfig.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class KeyBindingsViewController;
class QTabWidget;

// The settings window: the panes General, Appearance, Tiles, Panels and Keys. It never writes the settings file:
// the edits of its panes are batched until 0.15 s after the last one and handed to `onChange`, whose owner writes
// only those keys, reads the file back and calls update(), which makes every control show the file's state.
class SettingsWindowController : public QWidget
{
    Q_OBJECT

public:
    using OnChange = std::function<void(const QJsonObject &values, const VennadelConfig::BindingChanges &bindings)>;

    SettingsWindowController(const VennadelConfig &config, OnChange onChange, SettingsForm::Services services,
                             QWidget *parent = nullptr);
    ~SettingsWindowController() override;

    void update(const VennadelConfig &config);
    // Hands the batch over now (also when the application quits within the interval).
    void write();
    void showPane(int index);

    const VennadelConfig &config() const { return m_config; }
    QTabWidget *tabs() const { return m_tabs; }
    const QList<SettingsForm *> &forms() const { return m_forms; }
    KeyBindingsViewController *keys() const { return m_keys; }
    bool hasPendingChanges() const { return !m_pending.isEmpty(); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void change(const QJsonObject &values, const VennadelConfig::BindingChanges &bindings);

    VennadelConfig m_config;
    OnChange m_onChange;
    QTabWidget *m_tabs = nullptr;
    QList<SettingsForm *> m_forms;
    KeyBindingsViewController *m_keys = nullptr;
    SettingsBatch m_pending;
    QTimer m_writeTimer;
};
