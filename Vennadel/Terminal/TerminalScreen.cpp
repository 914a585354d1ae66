/*
 * Holds the cells, pen, cursor and scroll-back of a terminal on top of libvterm's state layer.
 * Program output enters through write, is filtered and parsed, and comes back within the same call
 * through the static callbacks, which find their screen in the user pointer and edit the current
 * buffer. Lines that leave the top of the main buffer are packed into the scroll-back and unpacked
 * when the screen grows. Readers go through fetch, where lines from 0 up are the screen and
 * negative ones the scroll-back. Keys, mouse reports and the library's replies all leave through
 * sendBytes.
 */
#include "TerminalScreen.h"

#include "Base/NativePath.h"

#include <algorithm>
#include <cstring>

namespace {

// A cell's characters fill all but its last slot, which holds the number of its hyperlink (0: none).
constexpr int linkSlot = VTERM_MAX_CHARS_PER_CELL - 1;
// The link's slot is also the number of slots left for characters: with 6 slots in a cell, 0 to 4
// hold characters and 5 the link.
constexpr int characterSlots = linkSlot;
constexpr size_t linkLimit = 65535; // links a terminal remembers; later ones are shown without their link
// Counted in bytes of the address before it is decoded; a longer one counts as no link.
constexpr qsizetype linkLengthLimit = 8192;

// Gives a plain RGB colour: the alpha is dropped, and the result is not marked as a default
// colour.
VTermColor vtermColor(const QColor &color)
{
    VTermColor result;
    vterm_color_rgb(&result, uint8_t(color.red()), uint8_t(color.green()), uint8_t(color.blue()));
    return result;
}

// Tells which cells pushLine may leave off the end of a line, since fetch and popLine fill missing
// columns with default blanks. A blank with a coloured background, reverse or underline is visible
// and has to be kept.
bool isBlankDefault(const VTermScreenCell &cell)
{
    return (cell.chars[0] == 0 || cell.chars[0] == ' ') && VTERM_COLOR_IS_DEFAULT_BG(&cell.bg)
        && !cell.attrs.reverse && !cell.attrs.underline;
}

} // namespace

// A scroll-back cell: the first character, the colours as the program gave them (so that a new palette recolours
// them too) and the attributes; characters that combine with it are kept in the line beside.
struct TerminalScreen::StoredCell
{
    // Can also be uint32_t(-1), the mark of a wide character's second half.
    uint32_t character = 0;
    VTermColor foreground;
    VTermColor background;
    VTermScreenCellAttrs attributes;
    int8_t width = 1;
    uint32_t link = 0;
};

struct TerminalScreen::StoredLine
{
    // May be shorter than the screen is wide: blank cells at the end are not stored.
    std::vector<StoredCell> cells;
    // Pairs of a column and the characters after its first one; a zero ends the list. Few cells
    // have any, so the others pay no room for them.
    std::vector<std::pair<int, std::array<uint32_t, characterSlots - 1>>> combining;
};

// The order matters: blanks take their colours from m_state, and the reset at the end already runs
// the callbacks, which need the buffers and the pen in place.
TerminalScreen::TerminalScreen(int rows, int columns)
    : m_rows(rows)
    , m_columns(columns)
{
    m_vterm = vterm_new(m_rows, m_columns);
    vterm_set_utf8(m_vterm, 1);
    vterm_output_set_callback(m_vterm, &TerminalScreen::onVTermOutput, this);
    m_state = vterm_obtain_state(m_vterm);
    // Read before apply can change the palette, so that the library's own 16 colours can be
    // brought back later.
    for (int index = 0; index < 16; ++index) {
        VTermColor color;
        vterm_state_get_palette_color(m_state, index, &color);
        vterm_state_convert_color_to_rgb(m_state, &color);
        m_defaultAnsi[size_t(index)] = QColor(color.rgb.red, color.rgb.green, color.rgb.blue);
    }
    m_main.rows.assign(size_t(m_rows), std::vector<VTermScreenCell>(size_t(m_columns), defaultBlank()));
    m_alt.rows = m_main.rows;
    m_pen = defaultBlank();
    // Static because the library keeps the pointer, not a copy of the table.
    static const VTermStateCallbacks callbacks = {
        &TerminalScreen::onPutGlyph,
        &TerminalScreen::onMoveCursor,
        &TerminalScreen::onScrollRect,
        &TerminalScreen::onMoveRect,
        &TerminalScreen::onErase,
        &TerminalScreen::onInitPen,
        &TerminalScreen::onSetPenAttr,
        &TerminalScreen::onTermProp,
        &TerminalScreen::onVTermBell,
        &TerminalScreen::onResize,
        nullptr,
    };
    vterm_state_set_callbacks(m_state, &callbacks, this);
    // Gets the OSC strings that the state layer does not handle itself.
    static const VTermParserCallbacks fallbacks = {nullptr, nullptr, nullptr, nullptr, &TerminalScreen::onOsc,
                                                   nullptr, nullptr};
    vterm_state_set_unrecognised_fallbacks(m_state, &fallbacks, this);
    vterm_state_reset(m_state, 1);
}

TerminalScreen::~TerminalScreen()
{
    vterm_free(m_vterm);
}

void TerminalScreen::write(const char *bytes, qsizetype length)
{
    // The library reads only what the filter lets through (see TerminalInputFilter).
    m_filtered.resize(0);
    // The callbacks run inside vterm_input_write, so the cells are up to date when write returns,
    // and handlers such as onDamage or onTitleChanged are called before it does.
    m_filter.filter(bytes, length, m_filtered);
    if (!m_filtered.isEmpty())
        vterm_input_write(m_vterm, m_filtered.constData(), size_t(m_filtered.size()));
}

void TerminalScreen::resize(int rows, int columns)
{
    // The screen keeps a row and two columns (a wide character) however small its view becomes.
    rows = std::clamp(rows, 1, rowLimit);
    // Clamped before the library hears of it, so that both sides agree on the size: resize(0, 1)
    // gives one row and two columns.
    columns = std::clamp(columns, 2, columnLimit);
    vterm_set_size(m_vterm, rows, columns); // the cells follow in onResize
    m_rows = rows;
    m_columns = columns;
}

// Merges a new set of colours into the current one. Foreground and background are always replaced;
// a cursor, selection or ANSI table that the new set leaves out keeps its earlier value.
void TerminalScreen::apply(const TerminalColors &colors)
{
    // These three are worked out first, because the assignment to m_colors overwrites the values
    // they may fall back on.
    const std::optional<QColor> cursor = colors.cursor ? colors.cursor : m_colors.cursor;
    const std::optional<QColor> selection = colors.selection ? colors.selection : m_colors.selection;
    const std::optional<std::array<QColor, 16>> ansi = colors.ansi ? colors.ansi : m_colors.ansi;
    m_colors = colors;
    m_colors.cursor = cursor;
    m_colors.selection = selection;
    // defaultAnsi wins over both the new and the earlier table and leaves none set, which selects
    // m_defaultAnsi below.
    m_colors.ansi = colors.defaultAnsi ? std::nullopt : ansi;
    const std::array<QColor, 16> &table = m_colors.ansi ? *m_colors.ansi : m_defaultAnsi;
    // Written even when the table is the default one, as the library may still hold the colours of
    // an earlier table. Cells that store a palette index take on the new colours the next time
    // they are read.
    for (int index = 0; index < 16; ++index) {
        const VTermColor color = vtermColor(table[size_t(index)]);
        vterm_state_set_palette_color(m_state, index, &color);
    }
    const VTermColor foreground = vtermColor(m_colors.foreground);
    const VTermColor background = vtermColor(m_colors.background);
    vterm_state_set_default_colors(m_state, &foreground, &background);
}

// Input for the program.

void TerminalScreen::onVTermOutput(const char *bytes, size_t length, void *user)
{
    static_cast<TerminalScreen *>(user)->sendBytes(QByteArrayView(bytes, qsizetype(length)));
}

void TerminalScreen::sendBytes(QByteArrayView bytes)
{
    if (onOutput)
        onOutput(bytes);
}

// The bytes depend on modes the program has set, such as the one for cursor keys, which only the
// library knows; they reach onOutput before this returns.
void TerminalScreen::typeKey(VTermKey key, VTermModifier modifiers)
{
    vterm_keyboard_key(m_vterm, key, modifiers);
}

void TerminalScreen::typeCharacter(uint32_t character, VTermModifier modifiers)
{
    vterm_keyboard_unichar(m_vterm, character, modifiers);
}

// The library sends the paste marks only if the program has turned bracketed paste on; otherwise
// this and endPaste send nothing. The pasted text belongs between the two calls.
void TerminalScreen::startPaste()
{
    vterm_keyboard_start_paste(m_vterm);
}

void TerminalScreen::endPaste()
{
    vterm_keyboard_end_paste(m_vterm);
}

// The library remembers this position and uses it for mouseButton, which takes none, so a press at
// a new place needs a move first. Reports go out only in the mouse modes the program asked for.
void TerminalScreen::mouseMove(int row, int column, VTermModifier modifiers)
{
    vterm_mouse_move(m_vterm, row, column, modifiers);
}

void TerminalScreen::mouseButton(int button, bool pressed, VTermModifier modifiers)
{
    vterm_mouse_button(m_vterm, button, pressed, modifiers);
}

// Sends a report only if the program has asked for focus events; the same holds for focusOut.
void TerminalScreen::focusIn()
{
    vterm_state_focus_in(m_state);
}

void TerminalScreen::focusOut()
{
    vterm_state_focus_out(m_state);
}

// State callbacks.

void TerminalScreen::damage()
{
    if (onDamage)
        onDamage();
}

// An empty cell in the default colours. They keep the library's default mark, by which
// isBlankDefault and rgb recognise them.
VTermScreenCell TerminalScreen::defaultBlank() const
{
    VTermScreenCell cell;
    std::memset(&cell, 0, sizeof cell);
    cell.width = 1;
    vterm_state_get_default_colors(m_state, &cell.fg, &cell.bg);
    return cell;
}

// Erased cells take the pen's colours but none of its attributes: after a program sets a blue
// background, clearing a line leaves it blue, yet not underlined or reversed.
VTermScreenCell TerminalScreen::eraseBlank() const
{
    VTermScreenCell cell;
    std::memset(&cell, 0, sizeof cell);
    cell.width = 1;
    cell.fg = m_pen.fg;
    cell.bg = m_pen.bg;
    return cell;
}

// The rows form a ring that starts at top. With 24 rows and top at 3, row 22 is stored at (3 + 22)
// % 24 = 1. Index must not be negative, and a buffer has at least one row.
std::vector<VTermScreenCell> &TerminalScreen::row(int index)
{
    const int count = int(m_buffer->rows.size());
    return m_buffer->rows[size_t((m_buffer->top + index) % count)];
}

const std::vector<VTermScreenCell> &TerminalScreen::row(int index) const
{
    const int count = int(m_buffer->rows.size());
    return m_buffer->rows[size_t((m_buffer->top + index) % count)];
}

int TerminalScreen::onPutGlyph(VTermGlyphInfo *info, VTermPos pos, void *user)
{
    auto *screen = static_cast<TerminalScreen *>(user);
    if (pos.row < 0 || pos.row >= screen->m_rows || pos.col < 0 || pos.col >= screen->m_columns)
        return 1;
    std::vector<VTermScreenCell> &line = screen->row(pos.row);
    // Half of a wide character overwritten: the other half goes too.
    if (line[size_t(pos.col)].chars[0] == uint32_t(-1) && pos.col > 0)
        line[size_t(pos.col - 1)] = screen->eraseBlank();
    if (line[size_t(pos.col)].width == 2 && pos.col + 1 < screen->m_columns)
        line[size_t(pos.col + 1)] = screen->eraseBlank();
    VTermScreenCell &cell = line[size_t(pos.col)];
    // The whole pen is copied for its colours and attributes; the characters and the link are then
    // set anew.
    cell = screen->m_pen;
    std::memset(cell.chars, 0, sizeof cell.chars);
    // Combining characters beyond the last character slot are dropped, so they never run into the
    // link's slot.
    for (int index = 0; index < characterSlots && info->chars[index]; ++index)
        cell.chars[index] = info->chars[index];
    cell.chars[linkSlot] = screen->m_link;
    // At least 1, because readers step through a line by this width and would not advance on 0.
    cell.width = char(qMax(1, info->width));
    // The columns a wide character covers hold a mark instead of text. A glyph of width 2 at
    // column 10 leaves width 2 in cell 10 and uint32_t(-1) with width 1 in cell 11; both carry the
    // link, so a click on either half finds it.
    for (int extra = 1; extra < info->width && pos.col + extra < screen->m_columns; ++extra) {
        VTermScreenCell &rest = line[size_t(pos.col + extra)];
        rest = screen->m_pen;
        std::memset(rest.chars, 0, sizeof rest.chars);
        rest.chars[0] = uint32_t(-1);
        rest.chars[linkSlot] = screen->m_link;
        rest.width = 1;
    }
    screen->damage();
    return 1;
}

// Moves lines up for a positive downward and down for a negative one. Returning 0 makes the
// library do the same work through onMoveRect and onErase.
int TerminalScreen::onScrollRect(VTermRect rect, int downward, int rightward, void *user)
{
    auto *screen = static_cast<TerminalScreen *>(user);
    // Whole lines move by swapping rows; anything narrower is left to moverect and erase.
    if (rightward != 0 || rect.start_col != 0 || rect.end_col != screen->m_columns || downward == 0)
        return 0;
    const int height = rect.end_row - rect.start_row;
    // Scrolling by more than the region's height just clears it, so the distance is capped there
    // and the row indexes below stay inside the region.
    const int by = qMin(qAbs(downward), height);
    const bool fullScreen = rect.start_row == 0 && rect.end_row == screen->m_rows;
    if (downward > 0) {
        // Lines are saved before they are cleared, from the top one down, so the newest ends up
        // last in the scroll-back. The alternate screen saves none, nor does a region that starts
        // below the first row.
        if (rect.start_row == 0 && screen->m_buffer == &screen->m_main)
            for (int index = 0; index < by; ++index)
                screen->pushLine(screen->row(index).data(), screen->m_columns);
        // For the full screen only the ring's start moves. With 24 rows and top at 0, row 0 is
        // cleared and top becomes 1, which makes the cleared row number 23; no other row is
        // touched.
        if (fullScreen) {
            for (int index = 0; index < by; ++index) {
                std::fill(screen->row(0).begin(), screen->row(0).end(), screen->eraseBlank());
                screen->m_buffer->top = (screen->m_buffer->top + 1) % int(screen->m_buffer->rows.size());
            }
        } else {
            // Upwards from the first row. For rows 2 to 6 moved by 2, row 4 goes to 2, 5 to 3 and
            // 6 to 4; then rows 5 and 6, which now hold leftovers, are cleared.
            for (int target = rect.start_row; target + by < rect.end_row; ++target)
                std::swap(screen->row(target), screen->row(target + by));
            for (int target = rect.end_row - by; target < rect.end_row; ++target)
                std::fill(screen->row(target).begin(), screen->row(target).end(), screen->eraseBlank());
        }
    } else {
        // Downwards from the last row, so that each row is taken before it is replaced: for rows 2
        // to 6 by 2, 4 goes to 6, 3 to 5 and 2 to 4, and rows 2 and 3 are cleared.
        for (int target = rect.end_row - 1; target - by >= rect.start_row; --target)
            std::swap(screen->row(target), screen->row(target - by));
        for (int target = rect.start_row; target < rect.start_row + by; ++target)
            std::fill(screen->row(target).begin(), screen->row(target).end(), screen->eraseBlank());
    }
    screen->damage();
    return 1;
}

int TerminalScreen::onMoveRect(VTermRect dest, VTermRect src, void *user)
{
    auto *screen = static_cast<TerminalScreen *>(user);
    const int height = src.end_row - src.start_row;
    const int width = src.end_col - src.start_col;
    // The rectangles may overlap, so rows are copied in the order that reads each one before it is
    // overwritten: moving rows 5 to 7 down by one copies 7 first, then 6, then 5.
    const bool forward = dest.start_row < src.start_row || (dest.start_row == src.start_row && dest.start_col < src.start_col);
    for (int step = 0; step < height; ++step) {
        const int offset = forward ? step : height - 1 - step;
        // A copy, not a reference: source and destination can be the same row with overlapping
        // columns.
        const std::vector<VTermScreenCell> from = screen->row(src.start_row + offset);
        std::vector<VTermScreenCell> &to = screen->row(dest.start_row + offset);
        for (int column = 0; column < width; ++column)
            to[size_t(dest.start_col + column)] = from[size_t(src.start_col + column)];
    }
    screen->damage();
    return 1;
}

// The rectangle's end row and end column are exclusive, and it is cut to the screen before any
// cell is touched.
int TerminalScreen::onErase(VTermRect rect, int, void *user)
{
    auto *screen = static_cast<TerminalScreen *>(user);
    const VTermScreenCell blank = screen->eraseBlank();
    for (int line = qMax(0, rect.start_row); line < qMin(rect.end_row, screen->m_rows); ++line) {
        std::vector<VTermScreenCell> &cells = screen->row(line);
        for (int column = qMax(0, rect.start_col); column < qMin(rect.end_col, screen->m_columns); ++column)
            cells[size_t(column)] = blank;
    }
    screen->damage();
    return 1;
}

int TerminalScreen::onInitPen(void *user)
{
    auto *screen = static_cast<TerminalScreen *>(user);
    screen->m_pen = screen->defaultBlank();
    return 1;
}

// Changes the pen only. Cells copy it when a glyph is put, so text already on the screen keeps its
// look.
int TerminalScreen::onSetPenAttr(VTermAttr attr, VTermValue *value, void *user)
{
    VTermScreenCell &pen = static_cast<TerminalScreen *>(user)->m_pen;
    switch (attr) {
    case VTERM_ATTR_BOLD: pen.attrs.bold = value->boolean; break;
    case VTERM_ATTR_UNDERLINE: pen.attrs.underline = unsigned(value->number); break;
    case VTERM_ATTR_ITALIC: pen.attrs.italic = value->boolean; break;
    case VTERM_ATTR_BLINK: pen.attrs.blink = value->boolean; break;
    case VTERM_ATTR_REVERSE: pen.attrs.reverse = value->boolean; break;
    case VTERM_ATTR_STRIKE: pen.attrs.strike = value->boolean; break;
    case VTERM_ATTR_FONT: pen.attrs.font = unsigned(value->number); break;
    // Kept as the library gives it, as an index, an RGB value or a default; rgb resolves it when
    // the cell is shown.
    case VTERM_ATTR_FOREGROUND: pen.fg = value->color; break;
    case VTERM_ATTR_BACKGROUND: pen.bg = value->color; break;
    default: return 0;
    }
    return 1;
}

// Rebuilds both buffers for the new size without wrapping lines anew. The library moves its cursor
// by delta after this returns, so cursorPosition still gives the old place here, and delta has to
// count each line that leaves or enters at the top.
int TerminalScreen::onResize(int rows, int columns, VTermPos *delta, void *user)
{
    auto *screen = static_cast<TerminalScreen *>(user);
    const VTermScreenCell blank = screen->defaultBlank();
    const auto isBlank = [](const std::vector<VTermScreenCell> &cells) {
        for (const VTermScreenCell &cell : cells)
            if ((cell.chars[0] != 0 && cell.chars[0] != ' ') || !VTERM_COLOR_IS_DEFAULT_BG(&cell.bg))
                return false;
        return true;
    };
    for (Buffer *buffer : {&screen->m_main, &screen->m_alt}) {
        const bool current = buffer == screen->m_buffer;
        const int oldRows = int(buffer->rows.size());
        std::deque<std::vector<VTermScreenCell>> lines;
        // Unrolls the ring into plain order from the top row down; the lines are moved, not
        // copied.
        for (int index = 0; index < oldRows; ++index)
            lines.push_back(std::move(buffer->rows[size_t((buffer->top + index) % oldRows)]));
        // The buffer not in use has no cursor to go by, so its last row stands in: no blank lines
        // are dropped from its end, and lines leave from the top.
        const int cursorRow = current ? qBound(0, screen->cursorPosition().y(), oldRows - 1) : oldRows - 1;
        // Fewer rows: blank lines below the cursor go first, then lines leave the top (into the scroll-back) as
        // long as the cursor's line stays on the screen, then the lines below the cursor.
        while (int(lines.size()) > rows && int(lines.size()) - 1 > cursorRow && isBlank(lines.back()))
            lines.pop_back();
        int leftTop = 0;
        // From 24 rows to 20 with the cursor on row 23, four lines leave the top and delta becomes
        // -4, which puts the cursor on row 19. With the cursor on row 10 and blank lines below it,
        // the loop above has already removed four and nothing leaves here.
        while (int(lines.size()) > rows && leftTop < cursorRow) {
            if (buffer == &screen->m_main)
                screen->pushLine(lines.front().data(), int(lines.front().size()));
            lines.pop_front();
            ++leftTop;
            if (current)
                --delta->row;
        }
        // Reached when the cursor is too near the top for enough lines to leave there; the lines
        // dropped here are not saved.
        while (int(lines.size()) > rows)
            lines.pop_back();
        // More rows: lines come back from the scroll-back.
        if (buffer == &screen->m_main) {
            // The newest stored line comes back first and goes on top, so the order is kept. The
            // cursor moves down with the text. The alternate screen has no scroll-back and only
            // gets blank lines below.
            while (int(lines.size()) < rows && !screen->m_scrollback.empty()) {
                std::vector<VTermScreenCell> back(size_t(columns), blank);
                screen->popLine(back);
                lines.push_front(std::move(back));
                if (current)
                    ++delta->row;
            }
        }
        while (int(lines.size()) < rows)
            lines.emplace_back(size_t(columns), blank);
        buffer->rows.clear();
        for (std::vector<VTermScreenCell> &line : lines) {
            // Lines are cut or filled up on the right; what is cut from a line on the screen is
            // not kept.
            line.resize(size_t(columns), blank);
            buffer->rows.push_back(std::move(line));
        }
        // The rows are now stored in plain order, so the ring starts at 0 again.
        buffer->top = 0;
    }
    screen->m_rows = rows;
    screen->m_columns = columns;
    screen->damage();
    return 1;
}

int TerminalScreen::onMoveCursor(VTermPos pos, VTermPos, int visible, void *user)
{
    auto *screen = static_cast<TerminalScreen *>(user);
    // The cursor as last reported; cursorPosition asks the library instead.
    screen->m_cursor = QPoint(pos.col, pos.row);
    screen->m_cursorVisible = visible;
    if (screen->onCursorMoved)
        screen->onCursorMoved();
    screen->damage();
    return 1;
}

int TerminalScreen::onTermProp(VTermProp prop, VTermValue *value, void *user)
{
    auto *screen = static_cast<TerminalScreen *>(user);
    switch (prop) {
    case VTERM_PROP_CURSORVISIBLE:
        screen->m_cursorVisible = value->boolean;
        break;
    case VTERM_PROP_CURSORBLINK:
        screen->m_cursorBlinks = value->boolean;
        if (screen->onCursorBlinkChanged)
            screen->onCursorBlinkChanged();
        break;
    case VTERM_PROP_CURSORSHAPE:
        screen->m_cursorShape = value->number;
        break;
    case VTERM_PROP_ALTSCREEN:
        screen->m_altScreen = value->boolean;
        // Switching is a change of pointer: callbacks and readers then work on the other buffer.
        // The main one stays as it was and shows again when the program leaves the alternate
        // screen, which is cleared each time it is entered.
        screen->m_buffer = value->boolean ? &screen->m_alt : &screen->m_main;
        if (value->boolean)
            for (std::vector<VTermScreenCell> &line : screen->m_alt.rows)
                std::fill(line.begin(), line.end(), screen->defaultBlank());
        if (screen->onAlternateScreenChanged)
            screen->onAlternateScreenChanged();
        break;
    case VTERM_PROP_REVERSE:
        screen->m_reverse = value->boolean;
        break;
    case VTERM_PROP_MOUSE:
        screen->m_mouseMode = value->number;
        break;
    case VTERM_PROP_TITLE: {
        // Decoded before it is cut, so the limit counts UTF-16 units and does not split a byte
        // sequence. A null string gives an empty title.
        const QString title = QString::fromUtf8(value->string ? value->string : "").left(1024);
        if (title != screen->m_title) {
            screen->m_title = title;
            if (screen->onTitleChanged)
                screen->onTitleChanged(title);
        }
        // A title changes no cell, so this returns without asking for a repaint.
        return 1;
    }
    default:
        return 0; // the icon name is left as it is
    }
    screen->damage();
    return 1;
}

int TerminalScreen::onVTermBell(void *user)
{
    auto *screen = static_cast<TerminalScreen *>(user);
    if (screen->onBell)
        screen->onBell();
    return 1;
}

// The scroll-back.

void TerminalScreen::pushLine(const VTermScreenCell *cells, int columns)
{
    // A full scroll-back gives its oldest line for the new one: a flood of output allocates nothing per line.
    std::unique_ptr<StoredLine> line;
    const bool full = int(m_scrollback.size()) >= scrollbackLimit;
    if (full) {
        line = std::move(m_scrollback.front());
        m_scrollback.pop_front();
        ++m_dropped;
        // A reused line still has the combining characters of its old text. Its cells need no
        // clearing, as every field is written below.
        line->combining.clear();
    } else {
        line = std::make_unique<StoredLine>();
    }
    // Only blanks at the end are left off: a line of 80 columns that holds "ls" is stored as 2
    // cells.
    int used = columns;
    while (used > 0 && isBlankDefault(cells[used - 1]))
        --used;
    line->cells.resize(size_t(used));
    for (int column = 0; column < used; ++column) {
        const VTermScreenCell &cell = cells[column];
        StoredCell &stored = line->cells[size_t(column)];
        stored.character = cell.chars[0];
        stored.foreground = cell.fg;
        stored.background = cell.bg;
        stored.attributes = cell.attrs;
        stored.width = int8_t(cell.width);
        stored.link = cell.chars[linkSlot];
        // Only a cell with a real first character and a second one gets an entry: an e with a
        // combining acute accent stores the e in the cell and the accent in the list, followed by
        // zeros.
        if (cell.chars[0] != 0 && cell.chars[0] != uint32_t(-1) && cell.chars[1] != 0) {
            std::array<uint32_t, characterSlots - 1> extra{};
            for (int index = 1; index < characterSlots && cell.chars[index]; ++index)
                extra[size_t(index - 1)] = cell.chars[index];
            line->combining.emplace_back(column, extra);
        }
    }
    m_scrollback.push_back(std::move(line));
    // True if the scroll-back grew by a line, false if the new line replaced the oldest and the
    // count stayed the same.
    if (onScrollbackChanged)
        onScrollbackChanged(!full);
    damage();
}

// Takes the newest stored line out and unpacks it into a row whose size sets the width. Columns
// that were not stored become default blanks; stored ones beyond the width are lost with the line.
// An empty scroll-back gives false and leaves the row as it was.
bool TerminalScreen::popLine(std::vector<VTermScreenCell> &into)
{
    const int columns = int(into.size());
    VTermScreenCell *cells = into.data();
    if (m_scrollback.empty())
        return false;
    const std::unique_ptr<StoredLine> line = std::move(m_scrollback.back());
    m_scrollback.pop_back();
    VTermColor foreground, background;
    vterm_state_get_default_colors(m_state, &foreground, &background);
    for (int column = 0; column < columns; ++column) {
        VTermScreenCell &cell = cells[column];
        std::memset(&cell, 0, sizeof cell);
        cell.width = 1;
        cell.fg = foreground;
        cell.bg = background;
        if (column < int(line->cells.size())) {
            const StoredCell &stored = line->cells[size_t(column)];
            cell.chars[0] = stored.character;
            cell.fg = stored.foreground;
            cell.bg = stored.background;
            cell.attrs = stored.attributes;
            cell.width = stored.width;
            cell.chars[linkSlot] = stored.link;
        }
    }
    // The width is checked here too, as the list may name columns beyond a narrower row.
    for (const auto &[column, extra] : line->combining)
        if (column < columns)
            for (size_t index = 0; index < extra.size() && extra[index]; ++index)
                cells[column].chars[index + 1] = extra[index];
    if (onScrollbackChanged)
        onScrollbackChanged(false);
    damage();
    return true;
}

// Strings the state machine leaves to us: the current folder, the clipboard and hyperlinks.

int TerminalScreen::onOsc(const char *command, size_t length, void *user)
{
    auto *screen = static_cast<TerminalScreen *>(user);
    const QByteArrayView text(command, qsizetype(length));
    if (text.startsWith("7;")) {
        if (screen->onDirectoryReported)
            screen->onDirectoryReported(NativePath::decode(text.sliced(2)));
        return 1;
    }
    // Programs may neither read nor set the clipboard.
    if (text.startsWith("52;"))
        return 1;
    // A hyperlink: "8;" parameters ";" the address; an empty address ends the link.
    if (text.startsWith("8;")) {
        // For "8;id=1;address" the rest is "id=1;address" and the first separator is at 4, so the
        // address follows from 5 on. Later semicolons stay part of it; without a separator the
        // link ends.
        const QByteArrayView rest = text.sliced(2);
        const qsizetype separator = rest.indexOf(';');
        screen->setLink(separator < 0 ? QByteArrayView() : rest.sliced(separator + 1));
        return 1;
    }
    // Tells the library that nobody handled the string.
    return 0;
}

void TerminalScreen::setLink(QByteArrayView uri)
{
    // Cleared first, so that each early return below leaves the text that follows without a link
    // rather than with the previous one.
    m_link = 0;
    if (uri.isEmpty() || uri.size() > linkLengthLimit)
        return;
    for (const char byte : uri)
        if (uchar(byte) < 0x20 || uchar(byte) == 0x7F)
            return;
    const QString address = QString::fromUtf8(uri);
    // One address keeps one number however often it is used, so repeated links do not use up the
    // limit.
    if (const auto known = m_linkNumbers.constFind(address); known != m_linkNumbers.cend()) {
        m_link = *known;
        return;
    }
    if (m_links.size() >= linkLimit)
        return;
    m_links.push_back(address);
    // Taken after the append, so numbers start at 1 and 0 stays free for no link: the first
    // address is number 1 and is stored at index 0.
    m_link = uint32_t(m_links.size());
    m_linkNumbers.insert(address, m_link);
}

QString TerminalScreen::linkAt(int line, int column) const
{
    VTermScreenCell raw;
    if (!fetch(line, column, raw))
        return {};
    // The second half of a wide character belongs to the first.
    if (raw.chars[0] == uint32_t(-1) && column > 0 && !fetch(line, column - 1, raw))
        return {};
    const uint32_t link = raw.chars[linkSlot];
    return link > 0 && link <= m_links.size() ? m_links[link - 1] : QString();
}

// Reading the screen.

bool TerminalScreen::fetch(int line, int column, VTermScreenCell &out) const
{
    if (line >= 0) {
        if (line >= m_rows || column < 0 || column >= m_columns)
            return false;
        out = row(line)[size_t(column)];
        return true;
    }
    const qsizetype index = qsizetype(m_scrollback.size()) + line;
    if (index < 0 || column < 0 || column >= m_columns)
        return false;
    const StoredLine &stored = *m_scrollback[size_t(index)];
    std::memset(&out, 0, sizeof out);
    out.width = 1;
    // Past the stored cells lie the blanks that pushLine left off, so they read as default blanks
    // and not as a failure.
    if (column >= int(stored.cells.size())) {
        vterm_state_get_default_colors(m_state, &out.fg, &out.bg);
        return true;
    }
    const StoredCell &cell = stored.cells[size_t(column)];
    out.chars[0] = cell.character;
    out.fg = cell.foreground;
    out.bg = cell.background;
    out.attrs = cell.attributes;
    out.width = cell.width;
    out.chars[linkSlot] = cell.link;
    for (const auto &[at, extra] : stored.combining)
        if (at == column)
            for (size_t index = 0; index < extra.size() && extra[index]; ++index)
                out.chars[index + 1] = extra[index];
    return true;
}

// Defaults are answered from m_colors before any conversion, because the RGB value in such a
// colour dates from when the cell was written. Old text thus follows a new scheme.
QColor TerminalScreen::rgb(const VTermColor &color, bool foreground) const
{
    if (foreground && VTERM_COLOR_IS_DEFAULT_FG(&color))
        return m_colors.foreground;
    if (!foreground && VTERM_COLOR_IS_DEFAULT_BG(&color))
        return m_colors.background;
    // The library converts in place, so it works on a copy.
    VTermColor converted = color;
    vterm_state_convert_color_to_rgb(m_state, &converted);
    return QColor(converted.rgb.red, converted.rgb.green, converted.rgb.blue);
}

TerminalScreen::Cell TerminalScreen::shown(const VTermScreenCell &cell) const
{
    Cell result;
    // The mark in a wide character's second half ends the loop at once, so that cell has colours
    // but no text.
    for (int index = 0; index < characterSlots && cell.chars[index]; ++index) {
        if (cell.chars[index] == uint32_t(-1))
            break;
        const char32_t character = cell.chars[index];
        result.text += QString::fromUcs4(&character, 1);
    }
    result.foreground = rgb(cell.fg, true);
    result.background = rgb(cell.bg, false);
    result.bold = cell.attrs.bold;
    result.italic = cell.attrs.italic;
    result.underline = cell.attrs.underline != VTERM_UNDERLINE_OFF;
    result.strike = cell.attrs.strike;
    result.reverse = cell.attrs.reverse;
    result.width = qMax(1, int(cell.width));
    if (const uint32_t link = cell.chars[linkSlot]; link > 0 && link <= m_links.size())
        result.link = m_links[link - 1];
    // A reversed cell on a reversed screen looks normal again, so the colours are swapped only if
    // exactly one of the two is set.
    if (bool(cell.attrs.reverse) != m_reverse)
        std::swap(result.foreground, result.background);
    return result;
}

TerminalScreen::Cell TerminalScreen::cell(int line, int column) const
{
    VTermScreenCell raw;
    if (!fetch(line, column, raw))
        return {};
    return shown(raw);
}

// Tells blanks from second halves: an empty cell gives a space, the second half of a wide
// character an empty string. Width must not be null and is at least 1 even when the cell cannot be
// read, so that lineText moves on.
QString TerminalScreen::cellText(int line, int column, int *width) const
{
    VTermScreenCell raw;
    *width = 1;
    if (!fetch(line, column, raw))
        return {};
    *width = qMax(1, int(raw.width));
    if (raw.chars[0] == uint32_t(-1))
        return {};
    QString text;
    for (int index = 0; index < characterSlots && raw.chars[index]; ++index) {
        const char32_t character = raw.chars[index];
        text += QString::fromUcs4(&character, 1);
    }
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

QString TerminalScreen::lineText(int line) const
{
    QString text;
    for (int column = 0; column < m_columns;) {
        int width = 1;
        text += cellText(line, column, &width);
        // Stepping by the width passes over the second half of a wide character, which would add
        // nothing.
        column += width;
    }
    // The blanks that fill the row are cut off, and with them any spaces the program wrote at the
    // end.
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// The column is x and the row is y, counted on the screen itself; a view that is scrolled back has
// to add its own offset.
QPoint TerminalScreen::cursorPosition() const
{
    VTermPos pos;
    vterm_state_get_cursorpos(m_state, &pos);
    return QPoint(pos.col, pos.row);
}
