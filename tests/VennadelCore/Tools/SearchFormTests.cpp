/*
 * Checks the conversions between a search form's fields and the criteria: byte counts to and from
 * an amount with a unit, the smallest period, and the title of a menu entry.
 */
#include "Tools/SearchForm.h"

#include <gtest/gtest.h>

#include <limits>

// Units are decimal. 1500000 is no whole number of MB, so it shows as 1500 KB; zero stays in bytes
// although every unit divides it.
TEST(SearchForm, ShowsAByteCountInTheLargestUnitThatDividesIt)
{
    const struct
    {
        qint64 bytes;
        const char *unit;
        qint64 amount;
    } cases[] = {
        { 3000000, "MB", 3 },       { 1500000, "KB", 1500 },   { 1500, "b", 1500 }, { 0, "b", 0 },
        { 1000000000, "GB", 1 },    { 1500000000, "MB", 1500 }, { 1001, "b", 1001 },
        { std::numeric_limits<qint64>::max(), "b", std::numeric_limits<qint64>::max() },
    };
    for (const auto &c : cases) {
        const auto [unit, amount] = SearchForm::unitAndAmount(c.bytes);
        EXPECT_EQ(SearchForm::units().at(unit).name, QLatin1String(c.unit)) << c.bytes;
        EXPECT_EQ(amount, c.amount) << c.bytes;
        EXPECT_EQ(SearchForm::bytes(amount, unit), c.bytes) << "showing and reading agree";
    }
}

TEST(SearchForm, ReadsAnAmountTimesItsUnitAndRefusesOneThatDoesNotFit)
{
    EXPECT_EQ(SearchForm::bytes(1, 1), 1000);
    EXPECT_EQ(SearchForm::bytes(7, 3), 7000000000);
    EXPECT_EQ(SearchForm::bytes(-5, 2), 0);
    EXPECT_EQ(SearchForm::bytes(3, 9), 3) << "an unknown unit counts as bytes";
    // The largest 64-bit count, 9223372036854775807, divided by 1000000000 and rounded down. One
    // more would overflow, so the result is empty.
    const qint64 largest = SearchForm::largestAmount(3);
    EXPECT_EQ(largest, 9223372036);
    EXPECT_EQ(SearchForm::bytes(largest, 3), 9223372036000000000);
    EXPECT_EQ(SearchForm::bytes(largest + 1, 3), std::nullopt) << "never a wrapped, negative count";
    EXPECT_EQ(SearchForm::bytes(std::numeric_limits<qint64>::max(), 1), std::nullopt);
    EXPECT_EQ(SearchForm::bytes(std::numeric_limits<qint64>::max(), 0), std::numeric_limits<qint64>::max());
}

TEST(SearchForm, AmountsAndMenuTitles)
{
    EXPECT_EQ(SearchForm::withinLastAmount(0), 1);
    EXPECT_EQ(SearchForm::withinLastAmount(-3), 1);
    EXPECT_EQ(SearchForm::withinLastAmount(7), 7);
    SearchCriteria criteria;
    // Masks of nothing but white space get the title "*"; otherwise only the outer spaces go.
    criteria.masks = QStringLiteral("  \t ");
    EXPECT_EQ(SearchForm::menuTitle(criteria), QStringLiteral("*"));
    criteria.masks = QStringLiteral(" *.txt; report ");
    EXPECT_EQ(SearchForm::menuTitle(criteria), QStringLiteral("*.txt; report"));
}
