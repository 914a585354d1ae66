/*
 * Decides what a key press in a file panel does, trying one meaning after another until one takes
 * it. Meanings that depend on the rows first call PanelListing::catchUpRows(), so that a pending
 * sort or filter is finished before the cursor or the marks are used. What no earlier step takes
 * ends in handleFilterKey(), and false from there tells the caller that the key was not used.
 */
#include "PanelKeys.h"

#include "Config/VennadelConfig.h"
#include "FileGridView.h"
#include "FilePanelTile.h"
#include "FileTableView.h"
#include "MarkSet.h"
#include "Panel/Archives/ArchiveExtraction.h"
#include "PanelFilter.h"
#include "PanelListing.h"
#include "PanelViews.h"
#include "Support/KeyEventBridge.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

const QHash<KeyStroke, Command> &defaultCommandKeymap()
{
    // Built on first use and kept for the life of the program, so the returned reference stays
    // valid.
    static const QHash<KeyStroke, Command> keymap = VennadelConfig().commandKeymap();
    return keymap;
}

} // namespace

PanelKeys::PanelKeys(FilePanelTile &panel, PanelViews &views, MarkSet &marks, PanelListing &listing)
    : m_panel(panel)
    , m_views(views)
    , m_marks(marks)
    , m_listing(listing)
{
}

bool PanelKeys::keepsShiftRun(Command command)
{
    switch (command) {
    case Command::MarkUp:
    case Command::MarkDown:
    case Command::SelectToFirstItem:
    case Command::SelectToLastItem:
    case Command::SelectPageUp:
    case Command::SelectPageDown:
        return true;
    default:
        return false;
    }
}

bool PanelKeys::takesPlainKeys() const
{
    const QWidget *active = QApplication::activeWindow();
    // The active window is null while another application has the focus, and then the answer is
    // false.
    return m_panel.filterText().isEmpty() && active && active == m_panel.window()
        && QApplication::focusWidget() == m_views.table();
}

bool PanelKeys::handle(QKeyEvent *event)
{
    const auto stroke = KeyEventBridge::keyStroke(*event);
    if (!stroke)
        return false;
    const bool plain = stroke->modifiers.isEmpty();
    // Escape stops an extraction of archive entries first.
    if (plain && stroke->key.kind() == Key::Escape && m_panel.archive() && ArchiveExtraction::of(&m_panel)->cancel())
        return true;
    // Comes before the command map, so that a command bound to plain Escape or Delete cannot take
    // the key while a filter is typed.
    if (!m_panel.filterText().isEmpty() && plain
        && (stroke->key.kind() == Key::Delete || stroke->key.kind() == Key::Escape)
        && handleFilterKey(*stroke, event->text()))
        return true;
    TileHost *host = m_panel.host();
    const QHash<KeyStroke, Command> &commands = host ? host->commandKeymap() : defaultCommandKeymap();
    // A binding of a shifted character ("cmd+option+*") matches from the main keyboard as well as the keypad.
    const std::optional<Command> command = KeyEventBridge::find(commands, *event);
    if (command) {
        if (!keepsShiftRun(*command))
            m_marks.endShiftRun();
        m_listing.catchUpRows();
        // Marking by plain Space also measures a folder; by any other key, a menu or a button it does not.
        if (*command == Command::ToggleMark && plain && stroke->key.kind() == Key::Space) {
            m_marks.toggleMarkAndMoveDown(true);
            return true;
        }
        // A command that perform() turns down is not the end: the key goes on to the user
        // commands, the arrows and the filter.
        if (m_panel.perform(*command))
            return true;
    } else {
        m_marks.endShiftRun();
    }
    if (host) {
        if (const std::optional<UserCommand> user = KeyEventBridge::find(host->userCommandKeymap(), *event)) {
            m_listing.catchUpRows();
            host->run(*user, &m_panel);
            return true;
        }
    }
    const Key::Kind kind = stroke->key.kind();
    if (plain && (kind == Key::Up || kind == Key::Down || kind == Key::Left || kind == Key::Right))
        m_listing.catchUpRows();
    // Read after catching up, because a filter applied there can change the number of rows.
    const int rows = m_views.rowCount();
    const FileGridView *grid = m_views.grid();
    // The check for rows also protects std::clamp, whose upper bound would be -1 in an empty list.
    if (plain && rows > 0 && (kind == Key::Up || kind == Key::Down)) {
        // With icons five to a line, Down from row 12 aims at row 17; if there are 15 rows, the
        // cursor stops at row 14.
        int step = m_views.gridShown() && grid->mode() == GridGeometry::Mode::Icons ? grid->geometry().itemsPerLine() : 1;
        if (kind == Key::Up)
            step = -step;
        const int row = std::clamp(m_views.cursorRow() + step, 0, rows - 1);
        m_views.setCursorRow(row);
        m_views.scrollInstantly(row);
        return true;
    }
    if (plain && rows > 0 && m_views.gridShown() && (kind == Key::Left || kind == Key::Right)) {
        // Outside icon mode the items run down the columns, so the steps swap: with 20 to a line,
        // Left goes from row 25 to row 5, and from row 5 to row 0.
        int step = grid->mode() == GridGeometry::Mode::Icons ? 1 : grid->geometry().itemsPerLine();
        if (kind == Key::Left)
            step = -step;
        const int row = std::clamp(m_views.cursorRow() + step, 0, rows - 1);
        m_views.setCursorRow(row);
        m_views.scrollInstantly(row);
        return true;
    }
    return handleFilterKey(*stroke, event->text());
}

bool PanelKeys::handleFilterKey(const KeyStroke &stroke, const QString &text)
{
    const QString filter = m_panel.filterText();
    // Asked before the modifiers are checked, so typedText() alone decides whether a stroke with
    // modifiers counts as typing.
    if (const auto typed = PanelFilter::typedText(stroke, text)) {
        m_panel.setFilter(filter + *typed);
        return true;
    }
    if (!stroke.modifiers.isEmpty() || filter.isEmpty())
        return false;
    if (stroke.key.kind() == Key::Escape) {
        m_panel.setFilter(QString());
        return true;
    }
    if (stroke.key.kind() == Key::Delete) {
        m_panel.setFilter(PanelFilter::withoutLastCharacter(filter));
        return true;
    }
    return false;
}
