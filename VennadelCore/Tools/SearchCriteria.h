#pragma once

#include "Tools/DateFilter.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// What a file search looks for: names (masks), where (subfolders, archives, hidden items), what kind of item,
// which content, size and date, and whether the system's file index is asked instead of walking the folders.
//
// JSON (every key optional on reading): "masks" ("*"), "includeSubfolders" (true), "includeArchives" (false),
// "includeHidden" (false), "kind" ("filesAndFolders"), "containingText" (""), "sizeComparison" + "sizeBytes"
// (both or no size test), "date" (a date-filter object), "useSpotlight" (written only when true).
class SearchCriteria
{
public:
    enum class Kind { FilesAndFolders, Files, Folders };
    enum class SizeComparison { AtLeast, AtMost, Exactly };

    struct Size
    {
        SizeComparison comparison = SizeComparison::AtLeast;
        qint64 bytes = 0;
        friend bool operator==(const Size &, const Size &) = default;
    };

    QString masks = QStringLiteral("*");
    bool includeSubfolders = true;
    bool includeArchives = false;
    bool includeHidden = false;
    Kind kind = Kind::FilesAndFolders;
    QString containingText;
    std::optional<Size> size;
    std::optional<DateFilter> date;
    bool useSpotlight = false;

    SearchCriteria() = default;
    SearchCriteria(QString masks, bool includeSubfolders, bool includeArchives, bool includeHidden, Kind kind,
                   QString containingText, std::optional<Size> size = std::nullopt,
                   std::optional<DateFilter> date = std::nullopt, bool useSpotlight = false);

    static QString kindName(Kind kind);
    static std::optional<Kind> kindFromName(const QString &name);
    static QString comparisonName(SizeComparison comparison);
    static std::optional<SizeComparison> comparisonFromName(const QString &name);

    QJsonObject toJson() const;
    // Strict by type: a present key of the wrong type or an unknown enumeration text gives nothing.
    static std::optional<SearchCriteria> fromJson(const QJsonValue &value);

    friend bool operator==(const SearchCriteria &, const SearchCriteria &) = default;
};
