#pragma once

#include "Config/VennadelConfig.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;


// One pane of the settings window: a two-column form of labels and controls. Each builder adds a row whose
// control hands the keys it changes to the write callback and registers a refresher that shows the control's
// value from a configuration. A control never changes what it shows by itself: its value comes back through the
// window's batch, the write of the settings file and update().
//
// An edit that builds on a value (a column turned on, one of the two gaps) starts from the value the form wrote
// last since the file was read back, so that two quick edits of one key both count.
class SettingsForm : public QObject
{
    Q_OBJECT

public:
    using Write = std::function<void(const QJsonObject &)>;
    template<typename T>
    using Getter = std::function<T(const VennadelConfig &)>;

    // What the form asks of the application: the settings file opened, and the folder handler switch.
    struct Services
    {
        std::function<void()> openConfiguration;
        std::function<bool()> canBeDefaultFileManager;
        std::function<bool()> isDefaultFileManager;
        // Switches, then calls back (on the main thread) when done, an error shown already.
        std::function<void(bool on, QWidget *parent, std::function<void()> done)> setDefaultFileManager;
    };

    SettingsForm(const VennadelConfig &config, Write write, Services services, QObject *parent = nullptr);
    ~SettingsForm() override;

    // The pane (owned by whoever shows it).
    QWidget *widget() const { return m_widget; }
    const VennadelConfig &config() const { return m_config; }
    // Shows `config`: every refresher runs with it.
    void update(const VennadelConfig &config);

    // The rows. Labels and titles come translated.
    void add(const QString &label, QWidget *control, Getter<void> refresh);
    void note(const QString &text);
    void problems();
    QCheckBox *checkbox(const QString &title, const QString &key, Getter<bool> value);
    QComboBox *popup(const QString &label, const QString &key, Getter<QString> value,
                     const QList<std::pair<QString, QString>> &choices);
    // A number field: shown values from `low` to `high`; the stored value is the shown one ÷ `divisor`;
    // `changes`, when given, makes the map written from the stored value.
    QDoubleSpinBox *number(const QString &label, const QString &key, Getter<double> value, double low, double high,
                           double step, const QString &unit, bool integer, double divisor = 1,
                           std::function<QJsonObject(double)> changes = {});
    QSlider *slider(const QString &label, const QString &key, Getter<double> value, double low, double high);
    QToolButton *color(const QString &label, const QString &key, Getter<QString> value);
    QPushButton *button(const QString &title, const QJsonObject &changes);
    QLineEdit *app(const QString &label, const QString &key, Getter<QString> value, const QString &placeholder);

    // The composite rows.
    void terminalFont();
    void defaultFileViewer();
    void fileButton();
    void gaps();
    void columns();

    // Hands an edit to the window's batch (for rows built outside the form).
    void write(const QJsonObject &values);
    // The value of `key` this form wrote last since the file was read back; else `configured`.
    QJsonValue latest(const QString &key, const QJsonValue &configured) const;
    // Whether a family can be a terminal font: one of the installed fixed-pitch families (letter case ignored).
    static bool isFixedPitchFamily(const QString &family);

private:
    QLabel *label(const QString &text) const;
    int addRow(QWidget *first, QWidget *control, int extraSpacing = 0);
    void chooseApplication(QLineEdit *field, QPushButton *button, const QString &key);

    VennadelConfig m_config;
    Write m_write;
    Services m_services;
    QPointer<QWidget> m_widget;
    QGridLayout *m_grid = nullptr;
    QList<Getter<void>> m_refreshers;
    QJsonObject m_written;
};
