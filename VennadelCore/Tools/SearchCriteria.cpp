#include "SearchCriteria.h"

#include <QJsonValue>

#include <cmath>

namespace {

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
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return true;
    if (!value.isBool())
        return false;
    target = value.toBool();
    return true;
}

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
    switch (kind) {
    case Kind::FilesAndFolders:
        return QStringLiteral("filesAndFolders");
    case Kind::Files:
        return QStringLiteral("files");
    case Kind::Folders:
        return QStringLiteral("folders");
    }
    return QStringLiteral("filesAndFolders");
}

std::optional<SearchCriteria::Kind> SearchCriteria::kindFromName(const QString &name)
{
    for (Kind kind : { Kind::FilesAndFolders, Kind::Files, Kind::Folders }) {
        if (kindName(kind) == name)
            return kind;
    }
    return std::nullopt;
}

QString SearchCriteria::comparisonName(SizeComparison comparison)
{
    switch (comparison) {
    case SizeComparison::AtLeast:
        return QStringLiteral("atLeast");
    case SizeComparison::AtMost:
        return QStringLiteral("atMost");
    case SizeComparison::Exactly:
        return QStringLiteral("exactly");
    }
    return QStringLiteral("atLeast");
}

std::optional<SearchCriteria::SizeComparison> SearchCriteria::comparisonFromName(const QString &name)
{
    for (SizeComparison comparison : { SizeComparison::AtLeast, SizeComparison::AtMost, SizeComparison::Exactly }) {
        if (comparisonName(comparison) == name)
            return comparison;
    }
    return std::nullopt;
}

QJsonObject SearchCriteria::toJson() const
{
    QJsonObject object {
        { masksKey, masks },          { subfoldersKey, includeSubfolders }, { archivesKey, includeArchives },
        { hiddenKey, includeHidden }, { kindKey, kindName(kind) },          { textKey, containingText }
    };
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
    if (!readString(object, masksKey, criteria.masks) || !readBool(object, subfoldersKey, criteria.includeSubfolders)
        || !readBool(object, archivesKey, criteria.includeArchives)
        || !readBool(object, hiddenKey, criteria.includeHidden) || !readString(object, textKey, criteria.containingText)
        || !readBool(object, spotlightKey, criteria.useSpotlight))
        return std::nullopt;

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
        if (!bytesValue.isDouble() || number != std::floor(number) || std::abs(number) > 9.2e18)
            return std::nullopt;
        bytes = bytesValue.toInteger();
    }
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
