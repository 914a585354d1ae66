#include "WorkspaceWindowController.h"

#include <QCloseEvent>
#include <QMainWindow>

WorkspaceWindowController::WorkspaceWindowController(const VennadelConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_window(std::make_unique<QMainWindow>())
{
    m_window->setWindowTitle(QStringLiteral("Vennadel"));
    m_window->setObjectName(QStringLiteral("ZalboMainWindow"));
    m_window->resize(1200, 800);
    m_window->installEventFilter(this);
}

WorkspaceWindowController::~WorkspaceWindowController() = default;

bool WorkspaceWindowController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window.get() && event->type() == QEvent::Close)
        Q_EMIT closed();
    return QObject::eventFilter(watched, event);
}
