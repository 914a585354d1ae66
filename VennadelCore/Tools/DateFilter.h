#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QTimeZone>

#include <optional>
#include <utility>
#include <variant>

// The date condition of a search: which date of an item is tested and how. A filter is relative to the moment a
// search starts; `bounds` turns it into fixed limits once, in the user's time zone.
//
// JSON: {"attribute": "modified"|"created", "condition": "withinLast"|"onOrAfter"|"onOrBefore",
//        "amount": n, "unit": "days" (withinLast only), "day": seconds since 2001-01-01 UTC (the other two)}.
class DateFilter
{
public:
    enum class Attribute { Modified, Created };
    enum class Unit { Minutes, Hours, Days, Weeks, Months, Years };

    struct WithinLast
    {
        int amount = 0;
        Unit unit = Unit::Days;
        friend bool operator==(const WithinLast &, const WithinLast &) = default;
    };
    struct OnOrAfter
    {
        QDateTime moment;
        friend bool operator==(const OnOrAfter &, const OnOrAfter &) = default;
    };
    struct OnOrBefore
    {
        QDateTime moment;
        friend bool operator==(const OnOrBefore &, const OnOrBefore &) = default;
    };
    using Condition = std::variant<WithinLast, OnOrAfter, OnOrBefore>;

    Attribute attribute = Attribute::Modified;
    Condition condition = WithinLast {};

    DateFilter() = default;
    DateFilter(Attribute attribute, Condition condition)
        : attribute(attribute)
        , condition(std::move(condition))
    {
    }

    static QList<Attribute> allAttributes() { return { Attribute::Modified, Attribute::Created }; }
    static QList<Unit> allUnits();
    static QString attributeName(Attribute attribute);
    static QString unitName(Unit unit);
    static std::optional<Attribute> attributeFromName(const QString &name);
    static std::optional<Unit> unitFromName(const QString &name);

    // The limits at `now` in `zone`: `first` is the inclusive lower bound, `second` the exclusive upper bound.
    // Months and years move by calendar months and years, days and weeks keep the wall-clock time.
    std::pair<std::optional<QDateTime>, std::optional<QDateTime>>
    bounds(const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone()) const;

    QJsonObject toJson() const;
    // Strict: a missing required key or a value of the wrong type gives nothing.
    static std::optional<DateFilter> fromJson(const QJsonValue &value);

    // Dates in the stored files are seconds since 1 January 2001 UTC.
    static double referenceSeconds(const QDateTime &moment);
    static QDateTime fromReferenceSeconds(double seconds);

    friend bool operator==(const DateFilter &, const DateFilter &) = default;
};
