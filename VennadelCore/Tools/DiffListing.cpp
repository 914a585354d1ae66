/*
 * Renders a file comparison as one string and records, as offsets into that string, which
 * stretches to colour and where changes begin. build makes one pass to find the widest line number
 * and a second to append the text; digits serves the first pass, and step moves through the
 * resulting list of changes.
 */
#include "DiffListing.h"

#include "Base/CoreText.h"

#include <algorithm>

int DiffListing::digits(int64_t number)
{
    int count = 1;
    while (number >= 10) {
        number /= 10;
        ++count;
    }
    return count;
}

int DiffListing::step(int current, int count, int step)
{
    if (count <= 0)
        return -1;
    // The sum is widened so it can't overflow, and count is added because % keeps the sign in C++:
    // from 0 by -1 among 3, -1 % 3 is -1, plus 3 gives 2.
    return int(((int64_t(current) + step) % count + count) % count);
}

DiffListing DiffListing::build(const FileDiff::Comparison &comparison, bool changesOnly)
{
    using Kind = FileDiff::Row::Kind;
    DiffListing listing;
    const FileDiff::Comparison shown = changesOnly ? FileDiff::folded(comparison, 3) : comparison;
    int64_t largest = 0;
    // Only the rows left after folding count towards the width. A side without a line number
    // counts as 0.
    for (const FileDiff::Row &row : shown.rows)
        largest = std::max({ largest, row.left.value_or(0), row.right.value_or(0) });
    listing.numberWidth = largest > 0 ? digits(largest) : 1;
    const int width = listing.numberWidth;
    auto number = [width](const std::optional<int64_t> &line) {
        return line ? QString::number(*line).rightJustified(width, u' ') : QString(width, u' ');
    };
    QString &text = listing.text;
    bool previousChanged = false;
    for (const FileDiff::Row &row : shown.rows) {
        const bool changed = row.kind == Kind::Removed || row.kind == Kind::Added;
        // Neighbouring removed and added rows form one change; an unchanged or folded row ends it.
        // The offset is taken before anything is appended, so it points at the start of the line,
        // before the numbers.
        if (changed && !previousChanged)
            listing.changeStarts.append(text.size());
        previousChanged = changed;
        if (row.kind == Kind::Skipped) {
            const qsizetype start = text.size();
            text += QStringLiteral("  ⋯ ")
                + CoreText::format(CoreText::tr("%lld lines the same"), { qlonglong(row.skipped) }) + u'\n';
            listing.spans.append({ Span::Kind::Fold, start, text.size() - start });
            continue;
        }
        const qsizetype gutter = text.size();
        // An absent number becomes blanks of the same width, so the text columns line up. With a
        // largest number of 120 the width is 3 and this part is 3 + 1 + 3 + 1 = 8 characters.
        text += number(row.left) + u' ' + number(row.right) + u' ';
        listing.spans.append({ Span::Kind::Gutter, gutter, text.size() - gutter });
        const qsizetype line = text.size();
        switch (row.kind) {
        case Kind::Removed:
            text += QStringLiteral("− ");
            break;
        case Kind::Added:
            text += QStringLiteral("+ ");
            break;
        default:
            text += QStringLiteral("  ");
            break;
        }
        text += row.text;
        text += u'\n';
        // The coloured stretch runs from the mark through the line break, and starts where the
        // gutter's ends, so the two don't overlap.
        if (changed)
            listing.spans.append({ row.kind == Kind::Removed ? Span::Kind::Removed : Span::Kind::Added, line,
                                   text.size() - line });
    }
    return listing;
}
