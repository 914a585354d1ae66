#pragma once

#include "Config/VennadelConfig.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class WorkspaceWindowController;

// The application's spine: owns the workspace windows, the configuration last loaded, and the report of the
// configuration's problems. All members run on the main thread.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // Loads the configuration (creating "config.json" with its defaults when it is missing) and opens the
    // workspace: one window, then the configuration's problems when there are any.
    void finishLaunching();

    const VennadelConfig &config() const { return m_config; }
    const QList<WorkspaceWindowController *> &windowControllers() const { return m_windowControllers; }
    // The current window: the active one, else the first registered one.
    WorkspaceWindowController *windowController() const;
    // The open problems alert, if any (for tests and for not stacking alerts).
    QMessageBox *problemsAlert() const { return m_problemsAlert; }

private:
    void openWorkspace(const QStringList &problems);
    WorkspaceWindowController *openWindow();
    void reportConfigProblems(const QStringList &problems);

    VennadelConfig m_config;
    QList<WorkspaceWindowController *> m_windowControllers;
    QPointer<QMessageBox> m_problemsAlert;
};
