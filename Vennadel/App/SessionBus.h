#pragma once

#include "Base/Result.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class AppDelegate;

// The application on the session bus: its own name (one instance per user session) with
// org.freedesktop.Application, and org.freedesktop.FileManager1, queued behind another file manager that owns it.
class SessionBus : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *serviceName = "org.vennadel.Vennadel";
    static constexpr const char *objectPath = "/org/vennadel/Vennadel";
    static constexpr const char *fileManagerName = "org.freedesktop.FileManager1";
    static constexpr const char *fileManagerPath = "/org/freedesktop/FileManager1";

    enum class Role {
        Primary, // this process owns the name and answers the requests
        HandedOver, // another process owns it and has been given the items
        Alone, // no session bus: this process runs without one
    };

    SessionBus(AppDelegate &delegate, QDBusConnection bus, QObject *parent = nullptr);
    ~SessionBus() override;

    // Claims the application's name; when another process owns it, hands it `paths` (absolute, checked) through
    // org.freedesktop.Application (Open, or Activate when there are none). The error is the running instance's
    // refusal or that it did not answer.
    Result<Role> start(const QStringList &paths);

    // Takes org.freedesktop.FileManager1 from the file manager that owns it (true), or lines up behind the others
    // that wait for it (false). False when the name was not taken (its owner does not let it go, or no bus).
    bool takeFileManagerName(bool take);
    bool ownsFileManagerName() const;

private:
    // One attempt; Error::Changed when the owner went away during the hand-over.
    Result<Role> claim(const QStringList &paths);

    AppDelegate &m_delegate;
    QDBusConnection m_bus;
    std::unique_ptr<QObject> m_application;
    std::unique_ptr<QObject> m_fileManager;
};

// org.freedesktop.Application on the application's object.
class ApplicationAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    ApplicationAdaptor(AppDelegate &delegate, const QDBusConnection &bus, QObject *parent);

public Q_SLOTS:
    void Activate(const QVariantMap &platformData);
    void Open(const QStringList &uris, const QVariantMap &platformData, const QDBusMessage &message);
    void ActivateAction(const QString &actionName, const QVariantList &parameter, const QVariantMap &platformData,
                        const QDBusMessage &message);

private:
    AppDelegate &m_delegate;
    QDBusConnection m_bus;
};

// org.freedesktop.FileManager1: the desktop's requests to show folders and items.
class FileManagerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    FileManagerAdaptor(AppDelegate &delegate, const QDBusConnection &bus, QObject *parent);

public Q_SLOTS:
    void ShowFolders(const QStringList &uris, const QString &startupId, const QDBusMessage &message);
    void ShowItems(const QStringList &uris, const QString &startupId, const QDBusMessage &message);
    // Shows the items selected in their folders until the properties window exists.
    void ShowItemProperties(const QStringList &uris, const QString &startupId, const QDBusMessage &message);

private:
    AppDelegate &m_delegate;
    QDBusConnection m_bus;
};
