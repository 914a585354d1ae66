/*
 * Makes one process on the session bus the one that answers, and passes later starts on to it.
 * `start()` tries `claim()`, which exports the objects, asks for the name and, when another
 * process has it, sends that process the paths. In the owning process the adaptors receive such
 * calls; those that show items go through `showRequested()`, which checks, plans, answers and then
 * shows. A reply may leave after the slot has returned, so the callbacks hold their own copies of
 * the bus and the message.
 */
#include "SessionBus.h"

#include "AppDelegate.h"
#include "Base/FileUrl.h"
#include "OutsideRequest.h"
#include "VennadelIntents.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDebug>

namespace {

// Ten seconds for the running instance to answer; it replies to `Open` only after its check of the
// items is done.
constexpr int handOverTimeoutMs = 10000;

// The D-Bus error of a refused request; the caller's reply says why.
const QString refusedError = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");

void replyError(const QDBusConnection &bus, const QDBusMessage &message, const QString &name, const QString &text)
{
    // Without this flag QtDBus sends an empty success reply of its own when the slot returns, and
    // the caller would get that first.
    message.setDelayedReply(true);
    bus.send(message.createErrorReply(name, text));
}

// Answers a request to show items once they are checked off the main thread: at once with the refusals, else
// with success or, when the request named more folders than one request shows, with the folders left out (which
// the window's toast names too). The window shows the folders after the answer went out.
void showRequested(AppDelegate &delegate, const QDBusConnection &bus, const QStringList &uris,
                   const QDBusMessage &message, bool itemsInTheirFolders, QObject *context)
{
    message.setDelayedReply(true);
    OutsideRequest::check(uris, context,
                          [&delegate, bus, message, itemsInTheirFolders](const Result<QList<OutsideRequest::Checked>> &checked) {
                              if (!checked) {
                                  bus.send(message.createErrorReply(refusedError, checked.error().text()));
                                  return;
                              }
                              // With `maximumFolders` at 4, a request for six different folders
                              // puts four in `shown` and two in `leftOut`: the caller gets
                              // LimitsExceeded, and the window still shows the four.
                              const OutsideRequest::Plan plan = OutsideRequest::plan(*checked, itemsInTheirFolders);
                              if (plan.leftOut.isEmpty())
                                  bus.send(message.createReply());
                              else
                                  bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded"),
                                                                    OutsideRequest::leftOutText(plan)));
                              delegate.show(plan);
                          });
}

} // namespace

SessionBus::SessionBus(AppDelegate &delegate, QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_delegate(delegate)
    , m_bus(std::move(bus))
{
}

SessionBus::~SessionBus()
{
    // Set only in the process that got the name. The object leaves the bus first, then the name;
    // the adaptors are destroyed afterwards with the members.
    if (m_application) {
        m_bus.unregisterObject(QString::fromLatin1(objectPath));
        m_bus.interface()->unregisterService(QString::fromLatin1(serviceName));
    }
    if (m_fileManager) {
        m_bus.unregisterObject(QString::fromLatin1(fileManagerPath));
        m_bus.interface()->unregisterService(QString::fromLatin1(fileManagerName));
    }
}

Result<SessionBus::Role> SessionBus::start(const QStringList &paths)
{
    if (!m_bus.isConnected() || !m_bus.interface())
        return Role::Alone;
    // An instance that ends while it is being handed the items gives up the name: claim it again, once.
    Result<Role> role = claim(paths);
    if (!role && role.error().code() == Error::Changed)
        role = claim(paths);
    // Changed is a code between `claim()` and this method; after two lost owners the caller sees
    // Refused with the same text.
    if (!role && role.error().code() == Error::Changed)
        return Error(Error::Refused, {}, role.error().text());
    return role;
}

Result<SessionBus::Role> SessionBus::claim(const QStringList &paths)
{
    // The objects first, so that a request never meets the name without them.
    auto application = std::make_unique<QObject>();
    new ApplicationAdaptor(m_delegate, m_bus, application.get());
    new VennadelIntents(m_delegate, m_bus, application.get());
    if (!m_bus.registerObject(QString::fromLatin1(objectPath), application.get(), QDBusConnection::ExportAdaptors))
        return Role::Alone;
    // No queueing: a second instance must learn at once that the name is taken, so that it can
    // hand over its paths. No replacement: the owner keeps the name until it ends or releases it.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> owned = m_bus.interface()->registerService(
        QString::fromLatin1(serviceName), QDBusConnectionInterface::DontQueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    if (owned.isValid() && owned.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_application = std::move(application);
        // Exported before its name is asked for, like the application's object. If that fails the
        // role is still Primary, but `m_fileManager` stays null, which `takeFileManagerName()` and
        // `ownsFileManagerName()` answer with false.
        auto fileManager = std::make_unique<QObject>();
        new FileManagerAdaptor(m_delegate, m_bus, fileManager.get());
        if (m_bus.registerObject(QString::fromLatin1(fileManagerPath), fileManager.get(),
                                 QDBusConnection::ExportAdaptors)) {
            // Another file manager that owns the name keeps it; the name comes here when it lets it go.
            m_bus.interface()->registerService(QString::fromLatin1(fileManagerName),
                                               QDBusConnectionInterface::QueueService,
                                               QDBusConnectionInterface::AllowReplacement);
            m_fileManager = std::move(fileManager);
        }
        return Role::Primary;
    }
    // The adaptors die with `application` at each return below, so their object comes off the bus
    // here.
    m_bus.unregisterObject(QString::fromLatin1(objectPath));
    if (!owned.isValid()) {
        qWarning().noquote() << "Vennadel: cannot own the name on the session bus:" << owned.error().message();
        return Role::Alone;
    }

    // To the owner's own connection, so that the items never reach a process that took the name meanwhile.
    const QString owner = m_bus.interface()->serviceOwner(QString::fromLatin1(serviceName)).value();
    // The owner can vanish between the failed claim and this lookup; on the first attempt that
    // makes `start()` try again.
    if (owner.isEmpty())
        return Error(Error::Changed, {}, tr("The running Vennadel ended before it took the folders."));
    QDBusMessage call = QDBusMessage::createMethodCall(owner, QString::fromLatin1(objectPath),
                                                       QStringLiteral("org.freedesktop.Application"),
                                                       paths.isEmpty() ? QStringLiteral("Activate")
                                                                       : QStringLiteral("Open"));
    // `Open` takes the URIs and then the platform data, `Activate` the platform data alone, so the
    // list is added only when there are paths.
    if (!paths.isEmpty()) {
        QStringList uris;
        for (const QString &path : paths)
            uris.append(QString::fromLatin1(FileUrl::fromPath(path).toEncoded()));
        call << uris;
    }
    call << QVariantMap();
    // A local event loop, so that an instance answering on another connection of this process is served too.
    const QDBusMessage reply = m_bus.call(call, QDBus::BlockWithGui, handOverTimeoutMs);
    if (reply.type() != QDBusMessage::ErrorMessage)
        return Role::HandedOver;
    // `owner` is a unique connection name, so this asks whether that very connection is still
    // there. Gone means Changed and perhaps another try; still there, as with an owner that stayed
    // silent for 10 s, means Refused.
    if (!m_bus.interface()->isServiceRegistered(owner).value())
        return Error(Error::Changed, {}, reply.errorMessage());
    return Error(Error::Refused, {}, reply.errorMessage());
}

bool SessionBus::takeFileManagerName(bool take)
{
    if (!m_fileManager || !m_bus.interface())
        return false;
    const QString name = QString::fromLatin1(fileManagerName);
    // Releasing also gives up a place in the queue, so asking again goes to its end. When nobody
    // else owns or awaits the name, it comes straight back here.
    if (!take) {
        // Behind whoever else waits for the name.
        m_bus.interface()->unregisterService(name);
        m_bus.interface()->registerService(name, QDBusConnectionInterface::QueueService,
                                           QDBusConnectionInterface::AllowReplacement);
        return true;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = m_bus.interface()->registerService(
        name, QDBusConnectionInterface::ReplaceExistingService, QDBusConnectionInterface::AllowReplacement);
    return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

bool SessionBus::ownsFileManagerName() const
{
    if (!m_fileManager || !m_bus.interface())
        return false;
    // Both sides are unique connection names. A place in the queue is not ownership, and a name
    // without an owner gives an empty string, which matches no connection.
    return m_bus.interface()->serviceOwner(QString::fromLatin1(fileManagerName)).value() == m_bus.baseService();
}

ApplicationAdaptor::ApplicationAdaptor(AppDelegate &delegate, const QDBusConnection &bus, QObject *parent)
    : QDBusAbstractAdaptor(parent)
    , m_delegate(delegate)
    , m_bus(bus)
{
}

void ApplicationAdaptor::Activate(const QVariantMap &)
{
    m_delegate.activate();
}

void ApplicationAdaptor::Open(const QStringList &uris, const QVariantMap &, const QDBusMessage &message)
{
    showRequested(m_delegate, m_bus, uris, message, false, this);
}

// The window and quit actions return with QtDBus's automatic empty reply, default-file-manager
// answers from its callback, and a name that matches none gets an error.
void ApplicationAdaptor::ActivateAction(const QString &actionName, const QVariantList &parameter, const QVariantMap &,
                                        const QDBusMessage &message)
{
    if (actionName == u"new-window")
        return m_delegate.newWindow();
    if (actionName == u"quit")
        return m_delegate.requestQuit();
    if (actionName == u"restart") {
        m_delegate.setRelaunchesOnQuit(true);
        return m_delegate.requestQuit();
    }
    if (actionName == u"default-file-manager") {
        // No parameter means on. Elements of a D-Bus variant list arrive wrapped, so a wrapped
        // false is taken out before `toBool()` reads it.
        QVariant value = parameter.isEmpty() ? QVariant(true) : parameter.first();
        if (value.canConvert<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        const bool on = value.toBool();
        // Answered once the switch is done.
        message.setDelayedReply(true);
        m_delegate.makeDefaultFileManager(on, [bus = m_bus, message](const Result<void> &done) {
            if (done)
                bus.send(message.createReply());
            else
                replyError(bus, message, QStringLiteral("org.freedesktop.DBus.Error.Failed"), done.error().text());
        });
        return;
    }
    replyError(m_bus, message, QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
               QCoreApplication::translate("OutsideRequest", "Vennadel has no action “%1”.").arg(actionName));
}

FileManagerAdaptor::FileManagerAdaptor(AppDelegate &delegate, const QDBusConnection &bus, QObject *parent)
    : QDBusAbstractAdaptor(parent)
    , m_delegate(delegate)
    , m_bus(bus)
{
}

void FileManagerAdaptor::ShowFolders(const QStringList &uris, const QString &, const QDBusMessage &message)
{
    showRequested(m_delegate, m_bus, uris, message, false, this);
}

// `true` keeps folders in their parent: /srv/docs shows /srv with docs under the cursor, where
// `ShowFolders` shows the inside of /srv/docs.
void FileManagerAdaptor::ShowItems(const QStringList &uris, const QString &, const QDBusMessage &message)
{
    showRequested(m_delegate, m_bus, uris, message, true, this);
}

void FileManagerAdaptor::ShowItemProperties(const QStringList &uris, const QString &, const QDBusMessage &message)
{
    showRequested(m_delegate, m_bus, uris, message, true, this);
}
