#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>

class AppDelegate;

// Vennadel's own D-Bus interface, org.vennadel.Vennadel, on the application's object: the two actions other
// programs and scripts may run.
// - OpenItem(s item): shows a folder, or a file selected in its folder, in the current window (queued until the
//   first window opens) and brings it to the front.
// - CopyFiles(as items, s folder): copies the items into the folder through the current window's transfer queue,
//   a name that is taken keeping both; the reply comes when the copy has ended.
// Items are absolute paths or local file:// URIs. Errors: org.vennadel.Vennadel.Error.NotAFile ("Only files and
// folders on this computer can be used.") and org.vennadel.Vennadel.Error.CopyFailed ("The copy didn't finish: "
// and why). Only processes of the same user are served.
class VennadelIntents : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vennadel.Vennadel")

public:
    static constexpr const char *notAFileError = "org.vennadel.Vennadel.Error.NotAFile";
    static constexpr const char *copyFailedError = "org.vennadel.Vennadel.Error.CopyFailed";

    VennadelIntents(AppDelegate &delegate, const QDBusConnection &bus, QObject *parent);

    static QString notAFileText();
    static QString copyFailedText(const QString &why);

public Q_SLOTS:
    void OpenItem(const QString &item, const QDBusMessage &message);
    void CopyFiles(const QStringList &items, const QString &folder, const QDBusMessage &message);

private:
    bool fromThisUser(const QDBusMessage &message);

    AppDelegate &m_delegate;
    QDBusConnection m_bus;
};
