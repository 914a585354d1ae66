/*
 * Converts a set of search criteria to a JSON object and back, and maps its two enumerations to
 * and from their stored texts. Both directions share the same key constants and name tables, so
 * what one writes the other recognises. Reading starts from a default-constructed object and
 * overwrites only the keys that are present, so an absent key keeps its default. One unacceptable
 * value rejects the whole object, and no partly read result leaves the function.
 */
#include "SearchCriteria.h"

#include "Base/EnumNames.h"

#include <QJsonValue>

#include <cmath>

namespace {

// These texts are the stored form, used for writing and for reading. Changing one makes data saved
// with the old text unreadable, because an unknown text is refused, not replaced by a default.
constexpr EnumName<SearchCriteria::Kind> kindNames[] = {
    { SearchCriteria::Kind::FilesAndFolders, "filesAndFolders" },
    { SearchCriteria::Kind::Files, "files" },
    { SearchCriteria::Kind::Folders, "folders" },
};

constexpr EnumName<SearchCriteria::SizeComparison> comparisonNames[] = {
    { SearchCriteria::SizeComparison::AtLeast, "atLeast" },
    { SearchCriteria::SizeComparison::AtMost, "atMost" },
    { SearchCriteria::SizeComparison::Exactly, "exactly" },
};

const QString masksKey = QStringLiteral("masks");
const QString subfoldersKey = QStringLiteral("includeSubfolders");
const QString archivesKey = QStringLiteral("includeArchives");
const QString hiddenKey = QStringLiteral("includeHidden");
const QString kindKey = QStringLiteral("kind");
const QString textKey = QStringLiteral("containingText");
const QString comparisonKey = QStringLiteral("sizeComparison");
const QString bytesKey = QStringLiteral("sizeBytes");
const QString dateKey = QStringLiteral("date");
const QString spotlightKey = QStringLiteral("useSpotlight");

// Reads an optional Boolean: true when it was absent or read, false when present with the wrong type.
bool readBool(const QJsonObject &object, const QString &key, bool &target)
{
    // An absent key gives Undefined, which differs from a JSON null: a key that is present with
    // the value null falls through to the type test and is refused.
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return true;
    if (!value.isBool())
        return false;
    target = value.toBool();
    return true;
}

// Follows the same rule as the Boolean reader: an absent key leaves `target` as it was and
// succeeds, so the caller's initial value acts as the default.
bool readString(const QJsonObject &object, const QString &key, QString &target)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return true;
    if (!value.isString())
        return false;
    target = value.toString();
    return true;
}

} // namespace

SearchCriteria::SearchCriteria(QString masks, bool includeSubfolders, bool includeArchives, bool includeHidden,
                               Kind kind, QString containingText, std::optional<Size> size,
                               std::optional<DateFilter> date, bool useSpotlight)
    : masks(std::move(masks))
    , includeSubfolders(includeSubfolders)
    , includeArchives(includeArchives)
    , includeHidden(includeHidden)
    , kind(kind)
    , containingText(std::move(containingText))
    , size(size)
    , date(std::move(date))
    , useSpotlight(useSpotlight)
{
}

QString SearchCriteria::kindName(Kind kind)
{
    return enumName<Kind>(kindNames, kind);
}

std::optional<SearchCriteria::Kind> SearchCriteria::kindFromName(const QString &name)
{
    return enumFromName<Kind>(kindNames, name);
}

QString SearchCriteria::comparisonName(SizeComparison comparison)
{
    return enumName<SizeComparison>(comparisonNames, comparison);
}

std::optional<SearchCriteria::SizeComparison> SearchCriteria::comparisonFromName(const QString &name)
{
    return enumFromName<SizeComparison>(comparisonNames, name);
}

QJsonObject SearchCriteria::toJson() const
{
    QJsonObject object {
        { masksKey, masks },          { subfoldersKey, includeSubfolders }, { archivesKey, includeArchives },
        { hiddenKey, includeHidden }, { kindKey, kindName(kind) },          { textKey, containingText }
    };
    // Both size keys are written together or not at all, since the reader builds a size test only
    // from the pair.
    if (size) {
        object.insert(comparisonKey, comparisonName(size->comparison));
        object.insert(bytesKey, QJsonValue(qint64(size->bytes)));
    }
    if (date)
        object.insert(dateKey, date->toJson());
    if (useSpotlight)
        object.insert(spotlightKey, true);
    return object;
}

std::optional<SearchCriteria> SearchCriteria::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    SearchCriteria criteria;
    // Each call writes straight into `criteria`, so a failure halfway leaves it half filled; that
    // does no harm because the local object is dropped on return.
    if (!readString(object, masksKey, criteria.masks) || !readBool(object, subfoldersKey, criteria.includeSubfolders)
        || !readBool(object, archivesKey, criteria.includeArchives)
        || !readBool(object, hiddenKey, criteria.includeHidden) || !readString(object, textKey, criteria.containingText)
        || !readBool(object, spotlightKey, criteria.useSpotlight))
        return std::nullopt;

    // Starting from the default kind's own text lets an absent key take the same path as a present
    // one: it parses back to the default, and only an unknown text fails.
    QString kind = kindName(criteria.kind);
    if (!readString(object, kindKey, kind))
        return std::nullopt;
    const auto parsedKind = kindFromName(kind);
    if (!parsedKind)
        return std::nullopt;
    criteria.kind = *parsedKind;

    const QJsonValue comparisonValue = object.value(comparisonKey);
    const QJsonValue bytesValue = object.value(bytesKey);
    std::optional<SizeComparison> comparison;
    if (!comparisonValue.isUndefined()) {
        if (!comparisonValue.isString())
            return std::nullopt;
        comparison = comparisonFromName(comparisonValue.toString());
        if (!comparison)
            return std::nullopt;
    }
    std::optional<qint64> bytes;
    if (!bytesValue.isUndefined()) {
        const double number = bytesValue.toDouble();
        // The bound lies just below 2^63 (about 9.223e18), so an accepted number fits a signed
        // 64-bit integer. A fraction such as 1.5 is refused because its floor is 1. A text value
        // reads as 0 and would pass both numeric tests, which is why the type is tested too.
        if (!bytesValue.isDouble() || number != std::floor(number) || std::abs(number) > 9.2e18)
            return std::nullopt;
        bytes = bytesValue.toInteger();
    }
    // One key without the other is not an error: the lone value is checked like any other and then
    // dropped, leaving no size test.
    if (comparison && bytes)
        criteria.size = Size { *comparison, *bytes };

    const QJsonValue dateValue = object.value(dateKey);
    if (!dateValue.isUndefined()) {
        criteria.date = DateFilter::fromJson(dateValue);
        if (!criteria.date)
            return std::nullopt;
    }
    return criteria;
}
