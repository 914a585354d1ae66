#include "WindowStore.h"

#include "Config/SupportFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>

QByteArray WindowStore::toBytes(const QList<WindowSession> &windows)
{
    QJsonArray array;
    for (const WindowSession &window : windows)
        array.append(window.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<WindowSession>> WindowStore::fromBytes(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isArray())
        return std::nullopt;
    QList<WindowSession> windows;
    const QJsonArray array = document.array();
    windows.reserve(array.size());
    for (const QJsonValue &value : array) {
        if (auto window = WindowSession::fromJson(value))
            windows.append(std::move(*window));
    }
    return windows;
}

namespace {

QString g_keptAside;

// Renames a damaged "windows.json" to a name of its own beside it; empty when that fails.
QString keepAside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString folder = path.left(path.lastIndexOf(u'/') + 1);
    for (int n = 0; n < 100; ++n) {
        const QString aside = folder + QStringLiteral("windows.damaged-") + stamp
                              + (n ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".json");
        // renameat2 with RENAME_NOREPLACE: an earlier damaged file of the same second is never replaced.
        if (::renameat2(AT_FDCWD, QFile::encodeName(path).constData(), AT_FDCWD, QFile::encodeName(aside).constData(),
                        RENAME_NOREPLACE) == 0)
            return aside;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

} // namespace

QString WindowStore::lastKeptAside()
{
    return g_keptAside;
}

QList<WindowSession> WindowStore::load()
{
    g_keptAside.clear();
    if (const Result<QByteArray> bytes = SupportFiles::read(SupportFiles::windowsPath())) {
        if (auto windows = fromBytes(*bytes))
            return *windows;
        if (!bytes->trimmed().isEmpty())
            g_keptAside = keepAside(SupportFiles::windowsPath());
    }
    if (const Result<QByteArray> bytes = SupportFiles::read(SupportFiles::sessionPath())) {
        if (const auto session = Session::fromJson(QJsonDocument::fromJson(*bytes).object())) {
            WindowSession window;
            window.session = *session;
            window.isMain = true;
            return { window };
        }
    }
    return {};
}

Result<void> WindowStore::save(const QList<WindowSession> &windows)
{
    return SupportFiles::writeAtomically(SupportFiles::windowsPath(), toBytes(windows));
}
