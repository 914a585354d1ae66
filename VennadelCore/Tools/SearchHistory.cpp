/*
 * Keeps the list of recent searches and moves it between memory and its file. Loading reads the
 * bytes and decodes them strictly, so one bad entry rejects the whole list; saving encodes the
 * list and replaces the file through an atomic write. Recording changes memory only, so a caller
 * that wants the change kept must save afterwards.
 */
#include "SearchHistory.h"

#include "Config/SupportFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>

void SearchHistory::record(const SearchCriteria &criteria, const QString &folder, const QDateTime &date)
{
    // Equality covers the criteria alone, so repeating a search in another folder replaces the
    // older entry. Removing first also keeps the new entry from being deleted with its duplicates.
    remove(criteria);
    entries.prepend(Entry { criteria, QDir::cleanPath(folder), date });
    // A loop and not a single removal, because decoding sets no limit on the number of entries and
    // a loaded list may exceed the capacity by more than one.
    while (entries.size() > capacity)
        entries.removeLast();
}

void SearchHistory::remove(const SearchCriteria &criteria)
{
    entries.removeIf([&](const Entry &entry) { return entry.criteria == criteria; });
}

QByteArray SearchHistory::toJson() const
{
    QJsonArray array;
    for (const Entry &entry : entries) {
        array.append(QJsonObject { { QStringLiteral("criteria"), entry.criteria.toJson() },
                                   { QStringLiteral("folder"), entry.folder },
                                   { QStringLiteral("date"), DateFilter::referenceSeconds(entry.date) } });
    }
    return QJsonDocument(QJsonObject { { QStringLiteral("entries"), array } }).toJson(QJsonDocument::Compact);
}

std::optional<SearchHistory> SearchHistory::fromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue entriesValue = document.object().value(QStringLiteral("entries"));
    if (!entriesValue.isArray())
        return std::nullopt;
    SearchHistory history;
    for (const QJsonValue &value : entriesValue.toArray()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        const auto criteria = SearchCriteria::fromJson(object.value(QStringLiteral("criteria")));
        const QJsonValue folder = object.value(QStringLiteral("folder"));
        const QJsonValue date = object.value(QStringLiteral("date"));
        if (!criteria || !folder.isString() || !date.isDouble())
            return std::nullopt;
        history.entries.append(
            Entry { *criteria, folder.toString(), DateFilter::fromReferenceSeconds(date.toDouble()) });
    }
    return history;
}

SearchHistory SearchHistory::load()
{
    const QString path = SupportFiles::path(fileName());
    const auto bytes = SupportFiles::read(path);
    // A file that cannot be read is left in place; only one that was read but not decoded is moved
    // aside below.
    if (!bytes)
        return {};
    if (auto history = fromJson(*bytes))
        return *history;
    const QString aside = path + QStringLiteral(".bad");
    // QFile::rename does not overwrite an existing file, so an earlier ".bad" copy has to go
    // first. Only the latest rejected file is therefore kept.
    QFile::remove(aside);
    QFile::rename(path, aside);
    return {};
}

Result<void> SearchHistory::save() const
{
    return SupportFiles::writeAtomically(SupportFiles::path(fileName()), toJson());
}
