#include "WindowStore.h"

#include "Config/SupportFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

QList<WindowSession> WindowStore::load()
{
    if (const Result<QByteArray> bytes = SupportFiles::read(SupportFiles::windowsPath())) {
        if (auto windows = fromBytes(*bytes))
            return *windows;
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
