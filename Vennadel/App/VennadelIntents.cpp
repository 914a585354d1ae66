/*
 * Serves two requests from other programs of the same user: show one item, and copy items into a
 * folder through the window's transfer queue. Both first ask the bus who is calling, then have
 * `OutsideRequest` check the arguments off the main thread, and do the work in its callback.
 * Replies are sent by hand, since the automatic one is switched off.
 */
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

#include <unistd.h>

namespace {

void replyError(const QDBusConnection &bus, const QDBusMessage &message, const char *name, const QString &text)
{
    message.setDelayedReply(true);
    bus.send(message.createErrorReply(QString::fromLatin1(name), text));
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

// On false the AccessDenied reply has already gone out, so the calling method just returns.
bool VennadelIntents::fromThisUser(const QDBusMessage &message)
{
    // The bus reports the uid behind the sender's connection name; the message's own content plays
    // no part. A failed lookup counts as a different user.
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
    message.setDelayedReply(true);
    QDBusConnection bus = m_bus;
    // The lambda captures the delegate behind this reference, not the local, so it stays valid
    // after the method returns; the delegate must outlive this adaptor, whose end drops the
    // callback.
    AppDelegate &delegate = m_delegate;
    OutsideRequest::check({ item }, this, [bus, message, &delegate](const Result<QList<OutsideRequest::Checked>> &checked) {
        if (!checked)
            return replyError(bus, message, notAFileError, notAFileText() + u'\n' + checked.error().text());
        bus.send(message.createReply());
        // One item makes at most one folder, so the plan leaves none out and needs no
        // LimitsExceeded answer.
        delegate.show(OutsideRequest::plan(*checked, false));
    });
}

void VennadelIntents::CopyFiles(const QStringList &items, const QString &folder, const QDBusMessage &message)
{
    if (!fromThisUser(message))
        return;
    // Caught here because the folder is appended below: the check could pass on the folder alone
    // and queue a copy of nothing.
    if (items.isEmpty())
        return replyError(m_bus, message, notAFileError, notAFileText());
    message.setDelayedReply(true);
    QDBusConnection bus = m_bus;
    AppDelegate &delegate = m_delegate;
    // The items and the folder are checked together, off the main thread; the folder comes last.
    OutsideRequest::check(items + QStringList { folder }, this,
                          [bus, message, &delegate](const Result<QList<OutsideRequest::Checked>> &checked) {
        if (!checked)
            return replyError(bus, message, notAFileError, notAFileText() + u'\n' + checked.error().text());
        // Results keep the order of the arguments: /a/x and /a/y into /b come back as three
        // entries, `takeLast()` gives /b and two sources remain.
        QList<OutsideRequest::Checked> sources = *checked;
        const OutsideRequest::Checked destination = sources.takeLast();
        // A folder whose volume did not answer is left to the copy, which reports what it meets.
        if (destination.answer && !destination.answer->isFolder)
            return replyError(bus, message, copyFailedError,
                              copyFailedText(QCoreApplication::translate("VennadelIntents", "“%1” is not a folder.")
                                                 .arg(NativePath::displayText(destination.path))));
        // Looked up only now, since the window can open or close while the check runs.
        WorkspaceWindowController *window = delegate.windowController();
        TransferQueue *queue = window ? window->transfers() : nullptr;
        if (!queue)
            return replyError(bus, message, copyFailedError,
                              copyFailedText(QCoreApplication::translate("VennadelIntents", "no Vennadel window is open")));
        QStringList paths;
        for (const OutsideRequest::Checked &source : std::as_const(sources))
            paths.append(source.path);
        auto job = std::make_shared<TransferJob>(TransferJob::Kind::Copy, paths, destination.path);
        // Conflicts are answered with `keepBoth()` without asking anyone. The reply goes out when
        // the job ends, so a caller's timeout has to cover the whole copy.
        queue->add(
            job, [](const Conflict &) { return ConflictResolution::keepBoth(); },
            [bus, message](const std::shared_ptr<TransferJob> &, const Result<void> &outcome) {
                if (outcome)
                    bus.send(message.createReply());
                else
                    bus.send(message.createErrorReply(QString::fromLatin1(copyFailedError),
                                                      copyFailedText(outcome.error().text())));
            });
    });
}
