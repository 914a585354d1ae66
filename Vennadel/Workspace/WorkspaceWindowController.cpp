#include "WorkspaceWindowController.h"

#include "Base/NativePath.h"

#include <QCloseEvent>
#include <QMainWindow>

#include <sys/stat.h>

namespace {

QString parentFolder(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

WorkspaceWindowController::WorkspaceWindowController(const VennadelConfig &config, const Session &session,
                                                     QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_session(session)
    , m_window(std::make_unique<QMainWindow>())
{
    m_window->setWindowTitle(QStringLiteral("Vennadel"));
    m_window->setObjectName(QStringLiteral("ZalboMainWindow"));
    m_window->resize(1200, 800);
    m_window->installEventFilter(this);
}

WorkspaceWindowController::~WorkspaceWindowController() = default;

void WorkspaceWindowController::show(const QString &path)
{
    struct stat st;
    if (::stat(NativePath::encode(path).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        m_shownFolders.append({ path, {} });
    else
        showItem(path);
}

void WorkspaceWindowController::showItem(const QString &path)
{
    if (path == u"/")
        m_shownFolders.append({ path, {} });
    else
        m_shownFolders.append({ parentFolder(path), path });
}

bool WorkspaceWindowController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window.get() && event->type() == QEvent::Close)
        Q_EMIT closed();
    return QObject::eventFilter(watched, event);
}

void WorkspaceWindowController::perform(TileAction) {}
bool WorkspaceWindowController::validate(TileAction) const { return false; }
bool WorkspaceWindowController::performCommand(Command) { return false; }
bool WorkspaceWindowController::validate(Command) const { return false; }
FilePanelTile *WorkspaceWindowController::focusedFilePanel() const { return nullptr; }
FilePanelTile *WorkspaceWindowController::targetPanel() const { return nullptr; }
void WorkspaceWindowController::applyConfig(const VennadelConfig &config) { m_config = config; }
TransferQueue *WorkspaceWindowController::transfers() const { return nullptr; }
