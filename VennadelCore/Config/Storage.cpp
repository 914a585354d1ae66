#include "Storage.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

QString Storage::supportDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vennadel");
}

QString Storage::path(const QString &name)
{
    return supportDirectory() + u'/' + name;
}

bool Storage::writeAtomically(const QString &filePath, const QByteArray &bytes, QString *error)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return false;
    }
    QSaveFile file(filePath);
    // QSaveFile::commit() does not notice a failure to flush its buffer (a full disk, a size limit) and would
    // then rename the cut-short file over the old one: flush first and give up when that fails.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

std::optional<QByteArray> Storage::read(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

namespace {

// The favourites as read from the file; nothing when the file exists but is no list of paths (it is then never
// overwritten).
std::optional<QStringList> readFavorites()
{
    const auto bytes = Storage::read(Storage::favoritesPath());
    if (!bytes)
        return QFileInfo::exists(Storage::favoritesPath()) ? std::nullopt : std::optional<QStringList>(QStringList());
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isArray())
        return std::nullopt;
    QStringList paths;
    for (const QJsonValue &value : document.array()) {
        if (!value.isString())
            return std::nullopt;
        paths.append(value.toString());
    }
    return paths;
}

void writeFavorites(const QStringList &paths)
{
    QString error;
    if (!Storage::writeAtomically(Storage::favoritesPath(),
                                  QJsonDocument(QJsonArray::fromStringList(paths)).toJson(QJsonDocument::Indented),
                                  &error))
        qWarning().noquote() << "Vennadel: failed to save the favorites:" << error;
}

} // namespace

QString Storage::configPath()
{
    return path(QStringLiteral("config.json"));
}

Storage::ConfigLoad Storage::loadConfig()
{
    const QString file = configPath();
    if (!QDir().mkpath(supportDirectory()))
        qWarning().noquote() << "Vennadel: cannot create the folder" << supportDirectory();
    if (!QFileInfo(file).exists()) {
        QString error;
        if (!writeConfig(VennadelConfig().toBytes(), &error))
            qWarning().noquote() << "Vennadel: failed to create the settings file:" << error;
    }

    const auto failed = [&](const QString &why) {
        ConfigLoad load;
        load.problems.append(file + QStringLiteral(": ") + why);
        load.problems.append(load.config.keymap().second);
        return load;
    };
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return failed(input.errorString());
    const QByteArray bytes = input.readAll();
    if (input.error() != QFileDevice::NoError)
        return failed(input.errorString());
    input.close();

    QString error;
    auto reading = VennadelConfig::read(bytes, &error);
    if (!reading)
        return failed(error);

    if (!reading->missingKeys.isEmpty()) {
        QJsonObject missing;
        for (const QString &key : reading->missingKeys)
            missing.insert(key, VennadelConfig::defaultValue(key));
        const auto completed = VennadelConfig::changing(missing, {}, bytes, &error);
        if (!completed || !writeConfig(*completed, &error))
            qWarning().noquote() << "Vennadel: failed to complete the settings file:" << error;
    }

    ConfigLoad load;
    load.config = reading->config;
    load.problems = reading->problems;
    load.problems.append(load.config.keymap().second);
    return load;
}

bool Storage::writeConfig(const QByteArray &bytes, QString *error)
{
    QString target = configPath();
    const QFileInfo info(target);
    if (info.isSymLink()) {
        const QString canonical = info.canonicalFilePath();
        target = canonical.isEmpty() ? info.symLinkTarget() : canonical;
    }
    return writeAtomically(target, bytes, error);
}

QString Storage::windowsPath()
{
    return path(QStringLiteral("windows.json"));
}

QByteArray Storage::windowsBytes(const QList<WindowSession> &windows)
{
    QJsonArray array;
    for (const WindowSession &window : windows)
        array.append(window.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<WindowSession>> Storage::windowsFromBytes(const QByteArray &bytes)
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

QList<WindowSession> Storage::loadWindows()
{
    if (const auto bytes = read(windowsPath())) {
        if (auto windows = windowsFromBytes(*bytes))
            return *windows;
    }
    if (const auto bytes = read(path(QStringLiteral("session.json")))) {
        if (const auto session = Session::fromJson(QJsonDocument::fromJson(*bytes).object())) {
            WindowSession window;
            window.session = *session;
            window.isMain = true;
            return { window };
        }
    }
    return {};
}

void Storage::save(const QList<WindowSession> &windows)
{
    QString error;
    if (!writeAtomically(windowsPath(), windowsBytes(windows), &error))
        qWarning().noquote() << "Vennadel: failed to save the windows:" << error;
}

QString Storage::favoritesPath()
{
    return path(QStringLiteral("favorites.json"));
}

QStringList Storage::loadFavorites()
{
    return readFavorites().value_or(QStringList());
}

void Storage::addFavorite(const QString &folder)
{
    auto paths = readFavorites();
    if (!paths) {
        qWarning().noquote() << "Vennadel: the favorites file can't be read and was left as it is:" << favoritesPath();
        return;
    }
    const QString cleaned = QDir::cleanPath(folder);
    for (const QString &path : *paths) {
        if (QDir::cleanPath(path) == cleaned)
            return;
    }
    paths->append(cleaned);
    writeFavorites(*paths);
}

void Storage::removeFavorite(const QString &folder)
{
    auto paths = readFavorites();
    if (!paths) {
        qWarning().noquote() << "Vennadel: the favorites file can't be read and was left as it is:" << favoritesPath();
        return;
    }
    const QString cleaned = QDir::cleanPath(folder);
    paths->removeIf([&](const QString &path) { return QDir::cleanPath(path) == cleaned; });
    writeFavorites(*paths);
}

QString Storage::connectionsPath()
{
    return path(QStringLiteral("connections.json"));
}

QString Storage::userDefaultsPath()
{
    return path(QStringLiteral("Vennadel.conf"));
}
