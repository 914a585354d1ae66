/*
 * Holds the arithmetic between a size as typed (an amount and a unit index) and a byte count, plus
 * the title of a stored search. The conversions all take their multipliers from one table, whose
 * order from smallest to largest matters to the search for a display unit.
 */
#include "Tools/SearchForm.h"

#include <limits>

const QList<SearchForm::Unit> &SearchForm::units()
{
    static const QList<Unit> table{
        { QStringLiteral("b"), 1 },
        { QStringLiteral("KB"), 1000 },
        { QStringLiteral("MB"), 1000000 },
        { QStringLiteral("GB"), 1000000000 },
    };
    return table;
}

namespace {

qint64 multiplierOf(int unit)
{
    const QList<SearchForm::Unit> &table = SearchForm::units();
    return table.at(unit >= 0 && unit < table.size() ? unit : 0).multiplier;
}

} // namespace

std::optional<qint64> SearchForm::bytes(qint64 amount, int unit)
{
    if (amount < 0)
        amount = 0;
    qint64 product = 0;
    // The builtin reports overflow instead of wrapping: 5 with unit 2 gives 5000000, while
    // 10000000000 with unit 3 exceeds the 64-bit range and gives none.
    if (__builtin_mul_overflow(amount, multiplierOf(unit), &product))
        return std::nullopt;
    return product;
}

qint64 SearchForm::largestAmount(int unit)
{
    return std::numeric_limits<qint64>::max() / multiplierOf(unit);
}

std::pair<int, qint64> SearchForm::unitAndAmount(qint64 bytes)
{
    const QList<Unit> &table = units();
    // Goes from the largest unit down and stops before index 0, the fallback. For 1500000, GB is
    // too large and MB leaves a remainder, so KB gives { 1, 1500 }. Zero and negative counts are
    // below every multiplier and stay in "b".
    for (int unit = int(table.size()) - 1; unit > 0; --unit) {
        const qint64 multiplier = table.at(unit).multiplier;
        if (bytes >= multiplier && bytes % multiplier == 0)
            return { unit, bytes / multiplier };
    }
    return { 0, bytes };
}

QString SearchForm::menuTitle(const SearchCriteria &criteria)
{
    const QString trimmed = criteria.masks.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("*") : trimmed;
}
