/*
 * Loads and saves the settings file and the list of favourite folders. No contents are held
 * between calls: adding or removing a favourite reads the whole list, changes it and writes it
 * back, and a failed read ends the call before the write. loadConfig instead turns its failures
 * into problem lines or logged warnings and returns a usable configuration in every case.
 */
#include "Storage.h"

#include "Base/CoreText.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>

namespace {

// The favourites as read from the file; an error when the file exists but is no list of paths (it is then never
// overwritten).
Result<QStringList> readFavorites()
{
    const QString file = SupportFiles::favoritesPath();
    const Result<QByteArray> bytes = SupportFiles::read(file);
    if (!bytes) {
        // A missing file is an empty list, which lets the first addFavorite create it. Other read
        // errors are passed on.
        if (bytes.error().code() == ENOENT)
            return QStringList();
        return bytes.error();
    }
    const auto unreadable = [&] {
        return Error(Error::Unreadable, file,
                     CoreText::format(CoreText::tr("The favorites file “%@” can't be read and was left as it is."),
                                      { file }));
    };
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isArray())
        return unreadable();
    QStringList paths;
    for (const QJsonValue &value : document.array()) {
        // One entry that is no string rejects the whole list: skipping it would lose it from the
        // file at the next write.
        if (!value.isString())
            return unreadable();
        paths.append(value.toString());
    }
    return paths;
}

Result<void> writeFavorites(const QStringList &paths)
{
    return SupportFiles::writeAtomically(SupportFiles::favoritesPath(),
                                         QJsonDocument(QJsonArray::fromStringList(paths)).toJson(QJsonDocument::Indented));
}

} // namespace

Storage::ConfigLoad Storage::loadConfig()
{
    const QString file = SupportFiles::configPath();
    // A failure here is only logged. The read further down then decides whether the defaults are
    // used.
    if (!QDir().mkpath(SupportFiles::directory()))
        qWarning().noquote() << "Vennadel: cannot create the folder" << SupportFiles::directory();
    if (!QFileInfo(file).exists()) {
        // The defaults go to disk and are then read back below like any other contents, so a first
        // start takes the same path as later ones.
        if (const Result<void> written = writeConfig(VennadelConfig().toBytes()); !written)
            qWarning().noquote() << "Vennadel: failed to create the settings file:" << written.error().text();
    }

    // `load.config` is still default-constructed here, and the problems of its key maps are added
    // just as after a successful read.
    const auto failed = [&](const QString &line) {
        ConfigLoad load;
        load.problems.append(line);
        load.problems.append(load.config.keymap().second);
        return load;
    };
    const Result<QByteArray> bytes = SupportFiles::read(file);
    if (!bytes)
        return failed(SupportFiles::problemLine(bytes.error()));

    const Result<VennadelConfig::Reading> reading = VennadelConfig::read(*bytes);
    if (!reading)
        return failed(file + QStringLiteral(": ") + reading.error().text());

    if (!reading->missingKeys.isEmpty()) {
        QJsonObject missing;
        for (const QString &key : reading->missingKeys)
            missing.insert(key, VennadelConfig::defaultValue(key));
        // Starts from the bytes of the file and not from the decoded settings, so the rest of its
        // contents survives. The configuration returned comes from `reading`, so a failed write
        // costs no more than a warning.
        const Result<QByteArray> completed = VennadelConfig::changing(missing, {}, *bytes);
        const Result<void> written = completed ? writeConfig(*completed) : Result<void>(completed.error());
        if (!written)
            qWarning().noquote() << "Vennadel: failed to complete the settings file:" << written.error().text();
    }

    ConfigLoad load;
    load.config = reading->config;
    load.problems = reading->problems;
    load.problems.append(load.config.keymap().second);
    return load;
}

Result<void> Storage::writeConfig(const QByteArray &bytes)
{
    // Through a symbolic link (a dotfiles checkout) the file it points to is replaced and the link stays.
    return SupportFiles::writeAtomically(SupportFiles::configPath(), bytes);
}

// Drops the error that addFavorite and removeFavorite return, so an unreadable file looks like an
// empty list here.
QStringList Storage::loadFavorites()
{
    return readFavorites().valueOr(QStringList());
}

Result<void> Storage::addFavorite(const QString &folder)
{
    Result<QStringList> paths = readFavorites();
    if (!paths)
        return paths.error();
    const QString cleaned = QDir::cleanPath(folder);
    // Both sides are cleaned, since entries in the file may be written differently: /home/a/
    // matches /home/a. cleanPath works on the text alone and resolves no symbolic links. A folder
    // already listed counts as success and nothing is written.
    for (const QString &path : *paths) {
        if (QDir::cleanPath(path) == cleaned)
            return {};
    }
    paths->append(cleaned);
    return writeFavorites(*paths);
}

Result<void> Storage::removeFavorite(const QString &folder)
{
    Result<QStringList> paths = readFavorites();
    if (!paths)
        return paths.error();
    const QString cleaned = QDir::cleanPath(folder);
    // Duplicates go together. The list is written back even when nothing matched.
    paths->removeIf([&](const QString &path) { return QDir::cleanPath(path) == cleaned; });
    return writeFavorites(*paths);
}
