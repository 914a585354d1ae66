/*
 * Builds the display texts of the search window from criteria, dates, paths and sizes, without
 * keeping any state. detail() assembles the summary of a recent search from the smaller helpers,
 * leaving out conditions that are not set. Dates are shown in local time and in the short format
 * of the default locale.
 */
#include "SearchTexts.h"

#include "Base/NativePath.h"
#include "Config/SizeFormat.h"

#include <QDir>
#include <QLocale>
#include <QStringList>

QString SearchTexts::comparisonWord(SearchCriteria::SizeComparison comparison)
{
    switch (comparison) {
    case SearchCriteria::SizeComparison::AtLeast: return tr("At least");
    case SearchCriteria::SizeComparison::AtMost: return tr("At most");
    case SearchCriteria::SizeComparison::Exactly: return tr("Exactly");
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new one is not handled.
    return {};
}

QString SearchTexts::unitWord(DateFilter::Unit unit)
{
    switch (unit) {
    case DateFilter::Unit::Minutes: return tr("minutes");
    case DateFilter::Unit::Hours: return tr("hours");
    case DateFilter::Unit::Days: return tr("days");
    case DateFilter::Unit::Weeks: return tr("weeks");
    case DateFilter::Unit::Months: return tr("months");
    case DateFilter::Unit::Years: return tr("years");
    }
    return {};
}

// The condition is a variant tested in turn: WithinLast, then OnOrAfter, and whatever remains is
// read as OnOrBefore. A further alternative would need its own branch, because std::get throws on
// a mismatch.
QString SearchTexts::describe(const DateFilter &filter)
{
    const QString attribute = filter.attribute == DateFilter::Attribute::Modified ? tr("Modified") : tr("Created");
    const QLocale locale;
    if (const auto *within = std::get_if<DateFilter::WithinLast>(&filter.condition))
        return attribute + u' ' + tr("within the last") + u' ' + QString::number(within->amount) + u' '
            + unitWord(within->unit);
    const bool after = std::holds_alternative<DateFilter::OnOrAfter>(filter.condition);
    const QDateTime moment = after ? std::get<DateFilter::OnOrAfter>(filter.condition).moment
                                   : std::get<DateFilter::OnOrBefore>(filter.condition).moment;
    return attribute + u' ' + (after ? tr("on or after") : tr("on or before")) + u' '
        + locale.toString(moment.toLocalTime(), QLocale::ShortFormat);
}

// Text, kind, size and date are added in that order. A search for folders containing “abc” gives
// “containing “abc” · Folders”; with no such condition the result is empty.
QString SearchTexts::detail(const SearchHistory::Entry &entry)
{
    const SearchCriteria &criteria = entry.criteria;
    QStringList parts;
    if (!criteria.containingText.isEmpty())
        parts.append(tr("containing “%1”").arg(criteria.containingText));
    if (criteria.kind == SearchCriteria::Kind::Files)
        parts.append(tr("Files"));
    else if (criteria.kind == SearchCriteria::Kind::Folders)
        parts.append(tr("Folders"));
    if (criteria.size)
        parts.append(comparisonWord(criteria.size->comparison) + u' ' + byteCount(criteria.size->bytes));
    if (criteria.date)
        parts.append(describe(*criteria.date));
    return parts.join(QStringLiteral(" · "));
}

// The home folder must match as a whole path component, hence the added slash. With home /home/u,
// /home/u/docs becomes ~/docs, while /home/user stays as it is. The cut is made at the home path's
// length, which keeps the slash after the tilde.
QString SearchTexts::abbreviated(const QString &path)
{
    const QString home = QDir::homePath();
    QString text = path;
    if (path == home)
        text = QStringLiteral("~");
    else if (path.startsWith(home + u'/'))
        text = u'~' + path.mid(home.size());
    return NativePath::displayText(text);
}

QString SearchTexts::byteCount(qint64 bytes)
{
    return sizeFormatString(SizeFormat::Short, bytes, QLocale());
}
