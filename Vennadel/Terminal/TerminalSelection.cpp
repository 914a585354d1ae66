/*
 * Keeps a selection as two global places, the anchor and the end, and reads its text from the
 * screen only on request. The end may lie before the anchor, so contains and text order copies of
 * them first.
 */
#include "TerminalSelection.h"

#include "TerminalScreen.h"

#include <QStringList>

void TerminalSelection::start(qint64 line, int column)
{
    m_anchor = Place(line, column);
    m_end.reset();
}

void TerminalSelection::extend(qint64 line, int column)
{
    m_end = Place(line, column);
}

void TerminalSelection::set(qint64 fromLine, int fromColumn, qint64 toLine, int toColumn)
{
    m_anchor = Place(fromLine, fromColumn);
    m_end = Place(toLine, toColumn);
}

bool TerminalSelection::clear()
{
    if (!m_anchor)
        return false;
    m_anchor.reset();
    m_end.reset();
    return true;
}

void TerminalSelection::dropUnfinished()
{
    if (!m_end)
        m_anchor.reset();
}

bool TerminalSelection::contains(qint64 line, int column) const
{
    if (!m_anchor || !m_end)
        return false;
    auto from = *m_anchor;
    auto to = *m_end;
    if (to < from)
        std::swap(from, to);
    const Place at{line, column};
    return from <= at && at <= to;
}

QString TerminalSelection::text(const TerminalScreen &screen) const
{
    if (!m_anchor || !m_end)
        return {};
    auto from = *m_anchor;
    auto to = *m_end;
    if (to < from)
        std::swap(from, to);
    const qint64 base = screen.globalLine(0);
    QStringList lines;
    // Lines dropped from the scroll-back are skipped; when the first selected line is among them,
    // the text begins at column 0 of the oldest kept line.
    for (qint64 global = qMax(from.first, screen.firstKeptLine()); global <= to.first; ++global) {
        const int line = int(global - base);
        const int first = global == from.first ? from.second : 0;
        const int last = global == to.first ? to.second : screen.columns() - 1;
        QString text;
        for (int column = first; column <= last && column < screen.columns();) {
            int width = 1;
            text += screen.cellText(line, column, &width);
            // Steps over the second half of a wide character.
            column += width;
        }
        while (text.endsWith(u' '))
            text.chop(1);
        lines.append(text);
    }
    return lines.join(u'\n');
}
