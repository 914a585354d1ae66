#include "AppDelegate.h"

#include "Config/Storage.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent)
{
}

AppDelegate::~AppDelegate()
{
    qDeleteAll(m_windowControllers);
}

void AppDelegate::finishLaunching()
{
    Storage::ConfigLoad loaded = Storage::loadConfig();
    m_config = std::move(loaded.config);
    openWorkspace(loaded.problems);
}

WorkspaceWindowController *AppDelegate::windowController() const
{
    for (WorkspaceWindowController *controller : m_windowControllers) {
        if (controller->window()->isActiveWindow())
            return controller;
    }
    return m_windowControllers.isEmpty() ? nullptr : m_windowControllers.first();
}

void AppDelegate::openWorkspace(const QStringList &problems)
{
    WorkspaceWindowController *front = openWindow();
    front->window()->raise();
    front->window()->activateWindow();
    if (!problems.isEmpty())
        reportConfigProblems(problems);
}

WorkspaceWindowController *AppDelegate::openWindow()
{
    auto *controller = new WorkspaceWindowController(m_config);
    m_windowControllers.append(controller);
    connect(controller, &WorkspaceWindowController::closed, this, [this, controller] {
        m_windowControllers.removeOne(controller);
        controller->deleteLater();
    });
    controller->window()->show();
    return controller;
}

void AppDelegate::reportConfigProblems(const QStringList &problems)
{
    if (m_problemsAlert)
        m_problemsAlert->close();
    auto *alert = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vennadel"),
                                  tr("Some settings in the configuration file were ignored."), QMessageBox::NoButton,
                                  windowController() ? windowController()->window() : nullptr);
    alert->setInformativeText(problems.join(u'\n'));
    alert->addButton(tr("OK"), QMessageBox::AcceptRole);
    QPushButton *open = alert->addButton(tr("Open Configuration"), QMessageBox::ActionRole);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::ApplicationModal);
    connect(alert, &QMessageBox::buttonClicked, this, [open](QAbstractButton *button) {
        if (button != open)
            return;
        Storage::loadConfig(); // makes sure the file exists and holds every setting
        QDesktopServices::openUrl(QUrl::fromLocalFile(SupportFiles::configPath()));
    });
    m_problemsAlert = alert;
    alert->open();
}
