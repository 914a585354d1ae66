#pragma once

#include <QString>

#include <optional>
#include <utility>

class TerminalScreen;

// The text selected in a terminal: from an anchor cell to an end cell, inclusive, in screen order. Cells are named
// by the screen's global line numbers (TerminalScreen::globalLine), so that a selection stays on its text while
// lines scroll.
class TerminalSelection
{
public:
    // Starts a selection at a cell; it selects nothing until it has an end.
    void start(qint64 line, int column);
    void extend(qint64 line, int column);
    void set(qint64 fromLine, int fromColumn, qint64 toLine, int toColumn);
    // False when there was nothing to clear.
    bool clear();
    // Drops a selection that was started but never extended.
    void dropUnfinished();

    bool isStarted() const { return m_anchor.has_value(); }
    bool hasEnd() const { return m_end.has_value(); }
    bool contains(qint64 line, int column) const;
    // The selected text, lines joined by line breaks, each without its trailing blanks.
    QString text(const TerminalScreen &screen) const;

private:
    using Place = std::pair<qint64, int>; // global line, column

    std::optional<Place> m_anchor;
    std::optional<Place> m_end;
};
