/*
 * Builds a tabbed settings window and collects the edits made in it. Four SettingsForm panes and
 * the key bindings pane report edits through callbacks into change(), which adds them to one
 * pending batch and restarts a single-shot timer. write() takes the batch and passes it to the
 * owner's callback, whether the timer, the application's end or the destructor calls it. Fresh
 * state comes back through update(), which replaces the configuration held here and passes it on
 * to the panes.
 */
#include "SettingsWindowController.h"

#include "KeyBindingsViewController.h"
#include "SettingsPanes.h"

#include "Config/SupportFiles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int batchMs = 150;
const char *const frameKey = "Settings";

} // namespace

SettingsWindowController::SettingsWindowController(const VennadelConfig &config, OnChange onChange,
                                                   SettingsForm::Services services, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_config(config)
    , m_onChange(std::move(onChange))
    , m_tabs(new QTabWidget)
{
    setObjectName(QStringLiteral("settingsWindow"));
    setWindowTitle(tr("Settings"));
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(batchMs);
    connect(&m_writeTimer, &QTimer::timeout, this, &SettingsWindowController::write);
    // A batch still waiting when the application ends is written all the same.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &SettingsWindowController::write);

    // The panes hold their callbacks as plain functions without a Qt context object, so this guard
    // makes a late call do nothing once the window is gone.
    QPointer<SettingsWindowController> self(this);
    const SettingsForm::Write write = [self](const QJsonObject &values) {
        if (self)
            self->change(values, {});
    };
    // The order here is the order of the tabs and fixes the indexes showPane() takes: 0 for
    // General up to 3 for Panels, then 4 for the Keys pane added after the loop.
    const struct
    {
        QString title;
        const char *icon;
        void (*build)(SettingsForm &);
    } panes[] = {
        { tr("General"), "preferences-system", &SettingsPanes::general },
        { tr("Appearance"), "preferences-desktop-theme", &SettingsPanes::appearance },
        { tr("Tiles"), "view-split-left-right", &SettingsPanes::tiles },
        { tr("Panels"), "view-list-details", &SettingsPanes::panels },
    };
    for (const auto &pane : panes) {
        auto *form = new SettingsForm(m_config, write, services, this);
        pane.build(*form);
        m_forms.append(form);
        auto *scroll = new QScrollArea;
        scroll->setWidget(form->widget());
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // Otherwise the scroll area would itself be a Tab stop beside its controls.
        scroll->setFocusPolicy(Qt::NoFocus);
        m_tabs->addTab(scroll, QIcon::fromTheme(QString::fromLatin1(pane.icon)), pane.title);
    }
    m_keys = new KeyBindingsViewController(m_config);
    m_keys->onBindingsChange = [self](const VennadelConfig::BindingChanges &bindings) {
        if (self)
            self->change({}, bindings);
    };
    m_tabs->addTab(m_keys, QIcon::fromTheme(QStringLiteral("input-keyboard")), tr("Keys"));

    // A pane chosen from the keyboard takes the keyboard to its first control.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // Connected after the tabs were added, so filling the tab widget moves no focus. The page
        // is null for index -1, when no tab is left.
        QWidget *page = m_tabs->widget(index);
        if (!page)
            return;
        for (QWidget *child : page->findChildren<QWidget *>()) {
            // isVisibleTo() asks whether the child shows once its page does, so the test holds
            // even while the page is still hidden. A child with a focus proxy is passed over, as
            // it would hand the focus on.
            if ((child->focusPolicy() & Qt::TabFocus) && child->isVisibleTo(page) && child->isEnabled()
                && !child->focusProxy()) {
                child->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    });

    // Ctrl+Tab and Ctrl+Shift+Tab (and Ctrl+PgDown, Ctrl+PgUp) go through the panes from any control. A key being
    // recorded in the Keys pane is taken before these.
    const auto step = [this](int by) {
        // Adding the count keeps the sum from going below zero: from tab 0 of 5, a step of -1
        // gives (0 - 1 + 5) % 5 = 4, the last tab.
        m_tabs->setCurrentIndex((m_tabs->currentIndex() + by + m_tabs->count()) % m_tabs->count());
    };
    for (const QKeySequence &keys : { QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown) })
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [step] { step(1); });
    for (const QKeySequence &keys :
         { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
           QKeySequence(Qt::CTRL | Qt::Key_PageUp) })
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [step] { step(-1); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    // This size stands when no geometry was saved, as restoreGeometry() refuses an empty array.
    resize(820, 560);
    QSettings defaults(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    restoreGeometry(defaults.value(QLatin1String(frameKey)).toByteArray());
}

SettingsWindowController::~SettingsWindowController()
{
    // Runs while the callback and the batch still exist, so edits made within the last interval
    // still go out.
    write();
}

void SettingsWindowController::change(const QJsonObject &values, const VennadelConfig::BindingChanges &bindings)
{
    m_pending.add(values, bindings);
    // Edits at 0, 100 and 200 ms thus end in one write at 350 ms.
    m_writeTimer.start(); // restarted by every edit
}

void SettingsWindowController::write()
{
    m_writeTimer.stop();
    if (m_pending.isEmpty())
        return;
    const auto [values, bindings] = m_pending.take();
    if (m_onChange)
        m_onChange(values, bindings);
}

void SettingsWindowController::update(const VennadelConfig &config)
{
    // The pending batch is left alone: edits not yet handed over still go out later.
    m_config = config;
    for (SettingsForm *form : std::as_const(m_forms))
        form->update(config);
    m_keys->update(config);
}

void SettingsWindowController::showPane(int index)
{
    m_tabs->setCurrentIndex(index);
}

void SettingsWindowController::closeEvent(QCloseEvent *event)
{
    QSettings defaults(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    defaults.setValue(QLatin1String(frameKey), saveGeometry());
    QWidget::closeEvent(event);
}

void SettingsWindowController::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window; Ctrl+Tab and Ctrl+Shift+Tab go through the panes (the tab widget's own keys).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
