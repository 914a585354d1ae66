#pragma once

#include "Config/VennadelConfig.h"

#include <QObject>

#include <memory>

class QMainWindow;

// One workspace window. For now it is the empty frame of the window: tiles, workspaces, tab bar and toolbar
// are built on it.
class WorkspaceWindowController : public QObject
{
    Q_OBJECT

public:
    explicit WorkspaceWindowController(const VennadelConfig &config, QObject *parent = nullptr);
    ~WorkspaceWindowController() override;

    QMainWindow *window() const { return m_window.get(); }
    const VennadelConfig &config() const { return m_config; }

Q_SIGNALS:
    // The window was closed by the user or the system.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    VennadelConfig m_config;
    std::unique_ptr<QMainWindow> m_window;
};
