#pragma once

#include "Tools/SearchCriteria.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The rules of the search form that need no window: the size units, turning an amount and a unit into a byte
// count (refused when it does not fit a signed 64-bit count, never wrapped), and the unit a stored byte count is
// shown in.
class SearchForm
{
public:
    struct Unit
    {
        QString name; // shown as it stands
        qint64 multiplier;
    };

    // "b", "KB", "MB", "GB": decimal multipliers 1, 1000, 10^6, 10^9.
    static const QList<Unit> &units();
    static constexpr int defaultUnit = 2; // MB

    // `amount` times the unit's multiplier (a unit index out of range counts as 0, a negative amount as 0);
    // none when the product does not fit.
    static std::optional<qint64> bytes(qint64 amount, int unit);
    // The largest amount that still fits with the unit.
    static qint64 largestAmount(int unit);
    // The unit and amount a byte count is shown with: the largest of GB, MB and KB that divides it exactly and is
    // not greater than it, else "b".
    static std::pair<int, qint64> unitAndAmount(qint64 bytes);
    // The amount of a "within the last" condition: values below 1 count as 1.
    static int withinLastAmount(int amount) { return amount < 1 ? 1 : amount; }
    // The title of a recent search in its menu: the masks without blanks at either end, "*" when none are left.
    static QString menuTitle(const SearchCriteria &criteria);
};
