#include "VennadelIntents.h"

#include "AppDelegate.h"
#include "Base/NativePath.h"
#include "Operations/ConflictResolution.h"
#include "Operations/TransferJob.h"
#include "Operations/TransferQueue.h"
#include "OutsideRequest.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QPointer>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void replyError(const QDBusConnection &bus, const QDBusMessage &message, const char *name, const QString &text)
{
    message.setDelayedReply(true);
    bus.send(message.createErrorReply(QString::fromLatin1(name), text));
}

bool isFolder(const QString &path)
{
    struct stat status
    {
    };
    return ::stat(NativePath::encode(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

VennadelIntents::VennadelIntents(AppDelegate &delegate, const QDBusConnection &bus, QObject *parent)
    : QDBusAbstractAdaptor(parent)
    , m_delegate(delegate)
    , m_bus(bus)
{
}

QString VennadelIntents::notAFileText()
{
    return QCoreApplication::translate("VennadelIntents", "Only files and folders on this computer can be used.");
}

QString VennadelIntents::copyFailedText(const QString &why)
{
    return QCoreApplication::translate("VennadelIntents", "The copy didn't finish: %1").arg(why);
}

bool VennadelIntents::fromThisUser(const QDBusMessage &message)
{
    const QDBusReply<uint> uid = m_bus.interface()->serviceUid(message.service());
    if (uid.isValid() && uid.value() == ::getuid())
        return true;
    replyError(m_bus, message, "org.freedesktop.DBus.Error.AccessDenied",
               QCoreApplication::translate("VennadelIntents", "Only programs of the same user may ask this."));
    return false;
}

void VennadelIntents::OpenItem(const QString &item, const QDBusMessage &message)
{
    if (!fromThisUser(message))
        return;
    const Result<QString> path = OutsideRequest::path(item);
    if (!path)
        return replyError(m_bus, message, notAFileError, notAFileText() + u'\n' + path.error().text());
    m_delegate.show({ *path });
}

void VennadelIntents::CopyFiles(const QStringList &items, const QString &folder, const QDBusMessage &message)
{
    if (!fromThisUser(message))
        return;
    const Result<QStringList> paths = OutsideRequest::paths(items);
    if (!paths || paths->isEmpty())
        return replyError(m_bus, message, notAFileError,
                          paths ? notAFileText() : notAFileText() + u'\n' + paths.error().text());
    const Result<QString> destination = OutsideRequest::path(folder);
    if (!destination)
        return replyError(m_bus, message, notAFileError, notAFileText() + u'\n' + destination.error().text());
    if (!isFolder(*destination))
        return replyError(m_bus, message, copyFailedError,
                          copyFailedText(QCoreApplication::translate("VennadelIntents", "“%1” is not a folder.")
                                             .arg(NativePath::displayText(*destination))));
    WorkspaceWindowController *window = m_delegate.windowController();
    TransferQueue *queue = window ? window->transfers() : nullptr;
    if (!queue)
        return replyError(m_bus, message, copyFailedError,
                          copyFailedText(QCoreApplication::translate("VennadelIntents", "no Vennadel window is open")));

    message.setDelayedReply(true);
    auto job = std::make_shared<TransferJob>(TransferJob::Kind::Copy, *paths, *destination);
    const QDBusMessage request = message;
    QDBusConnection bus = m_bus;
    queue->add(
        job, [](const Conflict &) { return ConflictResolution::keepBoth(); },
        [bus, request](const std::shared_ptr<TransferJob> &, const Result<void> &outcome) {
            if (outcome)
                bus.send(request.createReply());
            else
                bus.send(request.createErrorReply(QString::fromLatin1(copyFailedError),
                                                  copyFailedText(outcome.error().text())));
        });
}
