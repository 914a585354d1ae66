/*
 * Turns a date condition into time limits and converts it to and from JSON. The condition is a
 * variant of three kinds, and bounds and toJson each branch on the kind held; fromJson picks the
 * kind from the condition text. The name tables and key constants serve both reading and writing,
 * so the two directions stay in step. Moments are stored as seconds from a fixed reference date,
 * through the pair referenceSeconds and fromReferenceSeconds.
 */
#include "DateFilter.h"

#include "Base/EnumNames.h"
#include "Base/FileTime.h"

#include <QJsonValue>

#include <cmath>

namespace {

using FileTime::referenceEpochSeconds;

// These texts are written into the JSON and looked up again when reading; changing one makes
// filters already stored under the old text unreadable.
constexpr EnumName<DateFilter::Attribute> attributeNames[] = {
    { DateFilter::Attribute::Modified, "modified" },
    { DateFilter::Attribute::Created, "created" },
};

constexpr EnumName<DateFilter::Unit> unitNames[] = {
    { DateFilter::Unit::Minutes, "minutes" }, { DateFilter::Unit::Hours, "hours" },
    { DateFilter::Unit::Days, "days" },       { DateFilter::Unit::Weeks, "weeks" },
    { DateFilter::Unit::Months, "months" },   { DateFilter::Unit::Years, "years" },
};

const QString attributeKey = QStringLiteral("attribute");
const QString conditionKey = QStringLiteral("condition");
const QString amountKey = QStringLiteral("amount");
const QString unitKey = QStringLiteral("unit");
const QString dayKey = QStringLiteral("day");

// Cuts a moment down to its full minute on the clock of `zone`: 14:30:45 becomes 14:30:00. If no
// valid time results, the moment is returned unchanged.
QDateTime startOfMinute(const QDateTime &moment, const QTimeZone &zone)
{
    const QDateTime local = moment.toTimeZone(zone);
    const QTime time = local.time();
    QDateTime start(local.date(), QTime(time.hour(), time.minute()), zone);
    return start.isValid() ? start : moment;
}

} // namespace

QList<DateFilter::Unit> DateFilter::allUnits()
{
    return { Unit::Minutes, Unit::Hours, Unit::Days, Unit::Weeks, Unit::Months, Unit::Years };
}

QString DateFilter::attributeName(Attribute attribute)
{
    return enumName<Attribute>(attributeNames, attribute);
}

QString DateFilter::unitName(Unit unit)
{
    return enumName<Unit>(unitNames, unit);
}

std::optional<DateFilter::Attribute> DateFilter::attributeFromName(const QString &name)
{
    return enumFromName<Attribute>(attributeNames, name);
}

std::optional<DateFilter::Unit> DateFilter::unitFromName(const QString &name)
{
    return enumFromName<Unit>(unitNames, name);
}

// At most one of the two limits is set, and it is given in UTC. Both are empty when the date
// arithmetic leaves the valid range, which means no restriction at all.
std::pair<std::optional<QDateTime>, std::optional<QDateTime>> DateFilter::bounds(const QDateTime &now,
                                                                                 const QTimeZone &zone) const
{
    if (const auto *within = std::get_if<WithinLast>(&condition)) {
        // A negative amount counts as 0, which puts the lower limit at `now` itself. fromJson lets
        // negative amounts through, so they do arrive here.
        const int amount = std::max(0, within->amount);
        // The steps below must start from local time: a day back across a clock change is 23 or 25
        // hours, and only the zone's own calendar knows that.
        const QDateTime local = now.toTimeZone(zone);
        QDateTime from;
        switch (within->unit) {
        case Unit::Minutes:
            // The long long factor keeps the product out of int range trouble: 100 million minutes
            // are 6 billion seconds.
            from = local.addSecs(-60LL * amount);
            break;
        case Unit::Hours:
            from = local.addSecs(-3600LL * amount);
            break;
        case Unit::Days:
            from = local.addDays(-amount);
            break;
        case Unit::Weeks:
            from = local.addDays(-7LL * amount);
            break;
        case Unit::Months:
            // Qt moves to the last day of the month when the day doesn't exist there, so one month
            // before 31 March is 28 or 29 February.
            from = local.addMonths(-amount);
            break;
        case Unit::Years:
            from = local.addYears(-amount);
            break;
        }
        if (!from.isValid())
            return { std::nullopt, std::nullopt };
        return { from.toUTC(), std::nullopt };
    }
    if (const auto *after = std::get_if<OnOrAfter>(&condition))
        return { startOfMinute(after->moment, zone).toUTC(), std::nullopt };
    const auto &before = std::get<OnOrBefore>(condition);
    // The chosen minute belongs to the range as a whole. For 14:30:45 the limit is 14:31:00,
    // exclusive, so an item dated 14:30:59 still passes.
    const QDateTime end = startOfMinute(before.moment, zone).addSecs(60);
    if (!end.isValid())
        return { std::nullopt, std::nullopt };
    return { std::nullopt, end.toUTC() };
}

// The subtraction is done in whole milliseconds and divided only at the end, so the fraction keeps
// the milliseconds: 1500 ms after the reference gives 1.5. Earlier moments come out negative.
double DateFilter::referenceSeconds(const QDateTime &moment)
{
    return double(moment.toMSecsSinceEpoch() - referenceEpochSeconds * 1000) / 1000.0;
}

QDateTime DateFilter::fromReferenceSeconds(double seconds)
{
    // Rounding matters because a decimal fraction times 1000 can land just below the whole number,
    // and cutting it off would lose a millisecond on the way back.
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0) + referenceEpochSeconds * 1000, Qt::UTC);
}

QJsonObject DateFilter::toJson() const
{
    // The attribute is written for every kind; the other keys depend on the condition, with amount
    // and unit for one kind and day for the other two.
    QJsonObject object { { attributeKey, attributeName(attribute) } };
    if (const auto *within = std::get_if<WithinLast>(&condition)) {
        object.insert(conditionKey, QStringLiteral("withinLast"));
        object.insert(amountKey, within->amount);
        object.insert(unitKey, unitName(within->unit));
    } else if (const auto *after = std::get_if<OnOrAfter>(&condition)) {
        object.insert(conditionKey, QStringLiteral("onOrAfter"));
        object.insert(dayKey, referenceSeconds(after->moment));
    } else {
        // This last branch takes whatever is left, and std::get throws if it is not OnOrBefore. A
        // fourth kind of condition needs its own branch here and in bounds.
        object.insert(conditionKey, QStringLiteral("onOrBefore"));
        object.insert(dayKey, referenceSeconds(std::get<OnOrBefore>(condition).moment));
    }
    return object;
}

std::optional<DateFilter> DateFilter::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue attributeValue = object.value(attributeKey);
    const QJsonValue conditionValue = object.value(conditionKey);
    // The types are checked before conversion because toString on a value of another type quietly
    // gives an empty string.
    if (!attributeValue.isString() || !conditionValue.isString())
        return std::nullopt;
    const auto attribute = attributeFromName(attributeValue.toString());
    if (!attribute)
        return std::nullopt;
    const QString conditionName = conditionValue.toString();
    if (conditionName == QLatin1String("onOrAfter") || conditionName == QLatin1String("onOrBefore")) {
        const QJsonValue day = object.value(dayKey);
        if (!day.isDouble())
            return std::nullopt;
        const QDateTime moment = fromReferenceSeconds(day.toDouble());
        if (conditionName == QLatin1String("onOrAfter"))
            return DateFilter(*attribute, OnOrAfter { moment });
        return DateFilter(*attribute, OnOrBefore { moment });
    }
    // Every other condition text reads as "within the last".
    const QJsonValue amount = object.value(amountKey);
    const QJsonValue unitValue = object.value(unitKey);
    if (!amount.isDouble() || !unitValue.isString())
        return std::nullopt;
    const double number = amount.toDouble();
    // JSON numbers are doubles, so 2.5 is rejected, and so is anything beyond 2147483647 either
    // way, since converting a double that doesn't fit an int is undefined.
    if (number != std::floor(number) || std::abs(number) > 2147483647.0)
        return std::nullopt;
    const auto unit = unitFromName(unitValue.toString());
    if (!unit)
        return std::nullopt;
    return DateFilter(*attribute, WithinLast { int(number), *unit });
}
