#include "TerminalView.h"

#include "Base/NativePath.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSysInfo>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <cstring>

namespace {

constexpr int frameInterval = 16; // ms: at most about 60 paints a second
constexpr int blinkInterval = 530;
constexpr qint64 blinkIdle = 15000; // ms without input or output after which the cursor stops blinking
constexpr int wheelLines = 3;
// A cell's characters fill all but its last slot, which holds the number of its hyperlink (0: none).
constexpr int linkSlot = VTERM_MAX_CHARS_PER_CELL - 1;
constexpr int characterSlots = linkSlot;
constexpr size_t linkLimit = 65535; // links a terminal remembers; later ones are shown without their link
constexpr qsizetype linkLengthLimit = 8192;

VTermModifier toVTerm(Qt::KeyboardModifiers modifiers)
{
    int mod = VTERM_MOD_NONE;
    if (modifiers & Qt::ShiftModifier)
        mod |= VTERM_MOD_SHIFT;
    if (modifiers & Qt::AltModifier)
        mod |= VTERM_MOD_ALT;
    if (modifiers & Qt::ControlModifier)
        mod |= VTERM_MOD_CTRL;
    return VTermModifier(mod);
}

// The terminal's key for a Qt key that types no character of its own (or is on the keypad).
VTermKey keyOf(int key, bool keypad)
{
    if (keypad) {
        switch (key) {
        case Qt::Key_0: return VTERM_KEY_KP_0;
        case Qt::Key_1: return VTERM_KEY_KP_1;
        case Qt::Key_2: return VTERM_KEY_KP_2;
        case Qt::Key_3: return VTERM_KEY_KP_3;
        case Qt::Key_4: return VTERM_KEY_KP_4;
        case Qt::Key_5: return VTERM_KEY_KP_5;
        case Qt::Key_6: return VTERM_KEY_KP_6;
        case Qt::Key_7: return VTERM_KEY_KP_7;
        case Qt::Key_8: return VTERM_KEY_KP_8;
        case Qt::Key_9: return VTERM_KEY_KP_9;
        case Qt::Key_Asterisk: return VTERM_KEY_KP_MULT;
        case Qt::Key_Plus: return VTERM_KEY_KP_PLUS;
        case Qt::Key_Comma: return VTERM_KEY_KP_COMMA;
        case Qt::Key_Minus: return VTERM_KEY_KP_MINUS;
        case Qt::Key_Period: return VTERM_KEY_KP_PERIOD;
        case Qt::Key_Slash: return VTERM_KEY_KP_DIVIDE;
        case Qt::Key_Enter: return VTERM_KEY_KP_ENTER;
        case Qt::Key_Equal: return VTERM_KEY_KP_EQUAL;
        default: break;
        }
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VTERM_KEY_ENTER;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VTERM_KEY_TAB;
    case Qt::Key_Backspace: return VTERM_KEY_BACKSPACE;
    case Qt::Key_Escape: return VTERM_KEY_ESCAPE;
    case Qt::Key_Up: return VTERM_KEY_UP;
    case Qt::Key_Down: return VTERM_KEY_DOWN;
    case Qt::Key_Left: return VTERM_KEY_LEFT;
    case Qt::Key_Right: return VTERM_KEY_RIGHT;
    case Qt::Key_Insert: return VTERM_KEY_INS;
    case Qt::Key_Delete: return VTERM_KEY_DEL;
    case Qt::Key_Home: return VTERM_KEY_HOME;
    case Qt::Key_End: return VTERM_KEY_END;
    case Qt::Key_PageUp: return VTERM_KEY_PAGEUP;
    case Qt::Key_PageDown: return VTERM_KEY_PAGEDOWN;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return VTermKey(VTERM_KEY_FUNCTION(key - Qt::Key_F1 + 1));
    return VTERM_KEY_NONE;
}

VTermColor vtermColor(const QColor &color)
{
    VTermColor result;
    vterm_color_rgb(&result, uint8_t(color.red()), uint8_t(color.green()), uint8_t(color.blue()));
    return result;
}

bool isBlankDefault(const VTermScreenCell &cell)
{
    return (cell.chars[0] == 0 || cell.chars[0] == ' ') && VTERM_COLOR_IS_DEFAULT_BG(&cell.bg)
        && !cell.attrs.reverse && !cell.attrs.underline;
}

} // namespace

// A scroll-back cell: the first character, the colours as the program gave them (so that a new palette recolours
// them too) and the attributes; characters that combine with it are kept in the line beside.
struct TerminalView::StoredCell
{
    uint32_t character = 0;
    VTermColor foreground;
    VTermColor background;
    VTermScreenCellAttrs attributes;
    int8_t width = 1;
    uint32_t link = 0;
};

struct TerminalView::StoredLine
{
    std::vector<StoredCell> cells;
    std::vector<std::pair<int, std::array<uint32_t, characterSlots - 1>>> combining;
};

TerminalView::TerminalView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setMouseTracking(true);
    setAccessibleName(tr("Terminal"));

    m_vterm = vterm_new(m_rows, m_columns);
    vterm_set_utf8(m_vterm, 1);
    vterm_output_set_callback(m_vterm, &TerminalView::onOutput, this);
    m_state = vterm_obtain_state(m_vterm);
    for (int index = 0; index < 16; ++index) {
        VTermColor color;
        vterm_state_get_palette_color(m_state, index, &color);
        vterm_state_convert_color_to_rgb(m_state, &color);
        m_defaultAnsi[size_t(index)] = QColor(color.rgb.red, color.rgb.green, color.rgb.blue);
    }
    // The screen is our own: rows in a ring, so that scrolling a line costs the line, not the screen.
    m_main.rows.assign(size_t(m_rows), std::vector<VTermScreenCell>(size_t(m_columns), defaultBlank()));
    m_alt.rows = m_main.rows;
    m_pen = defaultBlank();
    static const VTermStateCallbacks callbacks = {
        &TerminalView::onPutGlyph,
        &TerminalView::onMoveCursor,
        &TerminalView::onScrollRect,
        &TerminalView::onMoveRect,
        &TerminalView::onErase,
        &TerminalView::onInitPen,
        &TerminalView::onSetPenAttr,
        &TerminalView::onTermProp,
        &TerminalView::onBell,
        &TerminalView::onResize,
        nullptr,
    };
    vterm_state_set_callbacks(m_state, &callbacks, this);
    static const VTermParserCallbacks fallbacks = {nullptr, nullptr, nullptr, nullptr, &TerminalView::onOsc,
                                                   nullptr, nullptr};
    vterm_state_set_unrecognised_fallbacks(m_state, &fallbacks, this);
    vterm_state_reset(m_state, 1);

    m_frameTimer.setSingleShot(true);
    m_frameTimer.setInterval(frameInterval);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] {
        if (m_scrollBarDirty)
            updateScrollBar();
        viewport()->update();
    });
    m_blinkTimer.setInterval(blinkInterval);
    connect(&m_blinkTimer, &QTimer::timeout, this, [this] {
        if (QDateTime::currentMSecsSinceEpoch() - m_lastActivity > blinkIdle) {
            m_blinkTimer.stop();
            m_blinkOn = true;
        } else {
            m_blinkOn = !m_blinkOn;
        }
        const QPoint at = cursorPosition();
        viewport()->update(QRect(int(at.x() * m_cellWidth) - 1, (at.y() + m_offset) * m_cellHeight,
                                 int(std::ceil(m_cellWidth * 2)) + 2, m_cellHeight));
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        const int offset = int(m_scrollback.size()) - value;
        if (offset != m_offset) {
            m_offset = offset;
            viewport()->update();
        }
    });

    apply(TerminalColors::make(std::nullopt, palette()));
    updateMetrics();
}

TerminalView::~TerminalView()
{
    terminate();
    vterm_free(m_vterm);
}

bool TerminalView::start(Pty::Launch launch)
{
    if (m_pty)
        return false;
    updateSize();
    launch.rows = m_rows;
    launch.columns = m_columns;
    m_pty = std::make_unique<Pty>();
    m_pty->onOutput = [this](const char *bytes, qsizetype length) { feed(bytes, length); };
    m_pty->onFinished = [this](int status) { emit finished(status); };
    if (!m_pty->start(launch)) {
        m_pty.reset();
        return false;
    }
    activity();
    return true;
}

void TerminalView::terminate()
{
    if (m_pty)
        m_pty->terminate();
}

void TerminalView::feed(const char *bytes, qsizetype length)
{
    vterm_input_write(m_vterm, bytes, size_t(length));
    activity();
    emit outputArrived();
}

void TerminalView::onOutput(const char *bytes, size_t length, void *user)
{
    auto *view = static_cast<TerminalView *>(user);
    if (view->m_pty)
        view->m_pty->write(QByteArrayView(bytes, qsizetype(length)));
}

void TerminalView::sendBytes(QByteArrayView bytes)
{
    if (m_pty)
        m_pty->write(bytes);
}

void TerminalView::sendText(const QString &text)
{
    sendBytes(NativePath::encode(text));
}

void TerminalView::bracketed(const std::function<void()> &write)
{
    vterm_keyboard_start_paste(m_vterm);
    write();
    vterm_keyboard_end_paste(m_vterm);
}

void TerminalView::paste(const QString &text)
{
    if (text.isEmpty())
        return;
    QString clean = text;
    clean.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    clean.replace(u'\n', u'\r');
    // A pasted end mark would let the rest of the text run as typed keys.
    clean.remove(QStringLiteral("\x1b[201~"));
    bracketed([&] { sendBytes(clean.toUtf8()); });
    scrollToOffset(0);
}

void TerminalView::apply(const TerminalColors &colors)
{
    const std::optional<QColor> cursor = colors.cursor ? colors.cursor : m_colors.cursor;
    const std::optional<QColor> selection = colors.selection ? colors.selection : m_colors.selection;
    const std::optional<std::array<QColor, 16>> ansi = colors.ansi ? colors.ansi : m_colors.ansi;
    m_colors = colors;
    m_colors.cursor = cursor;
    m_colors.selection = selection;
    m_colors.ansi = colors.defaultAnsi ? std::nullopt : ansi;
    const std::array<QColor, 16> &table = m_colors.ansi ? *m_colors.ansi : m_defaultAnsi;
    for (int index = 0; index < 16; ++index) {
        const VTermColor color = vtermColor(table[size_t(index)]);
        vterm_state_set_palette_color(m_state, index, &color);
    }
    const VTermColor foreground = vtermColor(m_colors.foreground);
    const VTermColor background = vtermColor(m_colors.background);
    vterm_state_set_default_colors(m_state, &foreground, &background);
    viewport()->update();
}

// Screen callbacks.

VTermScreenCell TerminalView::defaultBlank() const
{
    VTermScreenCell cell;
    std::memset(&cell, 0, sizeof cell);
    cell.width = 1;
    vterm_state_get_default_colors(m_state, &cell.fg, &cell.bg);
    return cell;
}

VTermScreenCell TerminalView::eraseBlank() const
{
    VTermScreenCell cell;
    std::memset(&cell, 0, sizeof cell);
    cell.width = 1;
    cell.fg = m_pen.fg;
    cell.bg = m_pen.bg;
    return cell;
}

std::vector<VTermScreenCell> &TerminalView::row(int index)
{
    const int count = int(m_buffer->rows.size());
    return m_buffer->rows[size_t((m_buffer->top + index) % count)];
}

const std::vector<VTermScreenCell> &TerminalView::row(int index) const
{
    const int count = int(m_buffer->rows.size());
    return m_buffer->rows[size_t((m_buffer->top + index) % count)];
}

int TerminalView::onPutGlyph(VTermGlyphInfo *info, VTermPos pos, void *user)
{
    auto *view = static_cast<TerminalView *>(user);
    if (pos.row < 0 || pos.row >= view->m_rows || pos.col < 0 || pos.col >= view->m_columns)
        return 1;
    std::vector<VTermScreenCell> &line = view->row(pos.row);
    // Half of a wide character overwritten: the other half goes too.
    if (line[size_t(pos.col)].chars[0] == uint32_t(-1) && pos.col > 0)
        line[size_t(pos.col - 1)] = view->eraseBlank();
    if (line[size_t(pos.col)].width == 2 && pos.col + 1 < view->m_columns)
        line[size_t(pos.col + 1)] = view->eraseBlank();
    VTermScreenCell &cell = line[size_t(pos.col)];
    cell = view->m_pen;
    std::memset(cell.chars, 0, sizeof cell.chars);
    for (int index = 0; index < characterSlots && info->chars[index]; ++index)
        cell.chars[index] = info->chars[index];
    cell.chars[linkSlot] = view->m_link;
    cell.width = char(qMax(1, info->width));
    for (int extra = 1; extra < info->width && pos.col + extra < view->m_columns; ++extra) {
        VTermScreenCell &rest = line[size_t(pos.col + extra)];
        rest = view->m_pen;
        std::memset(rest.chars, 0, sizeof rest.chars);
        rest.chars[0] = uint32_t(-1);
        rest.chars[linkSlot] = view->m_link;
        rest.width = 1;
    }
    view->scheduleRepaint();
    return 1;
}

int TerminalView::onScrollRect(VTermRect rect, int downward, int rightward, void *user)
{
    auto *view = static_cast<TerminalView *>(user);
    // Whole lines move by swapping rows; anything narrower is left to moverect and erase.
    if (rightward != 0 || rect.start_col != 0 || rect.end_col != view->m_columns || downward == 0)
        return 0;
    const int height = rect.end_row - rect.start_row;
    const int by = qMin(qAbs(downward), height);
    const bool fullScreen = rect.start_row == 0 && rect.end_row == view->m_rows;
    if (downward > 0) {
        if (rect.start_row == 0 && view->m_buffer == &view->m_main)
            for (int index = 0; index < by; ++index)
                view->pushLine(view->row(index).data(), view->m_columns);
        if (fullScreen) {
            for (int index = 0; index < by; ++index) {
                std::fill(view->row(0).begin(), view->row(0).end(), view->eraseBlank());
                view->m_buffer->top = (view->m_buffer->top + 1) % int(view->m_buffer->rows.size());
            }
        } else {
            for (int target = rect.start_row; target + by < rect.end_row; ++target)
                std::swap(view->row(target), view->row(target + by));
            for (int target = rect.end_row - by; target < rect.end_row; ++target)
                std::fill(view->row(target).begin(), view->row(target).end(), view->eraseBlank());
        }
    } else {
        for (int target = rect.end_row - 1; target - by >= rect.start_row; --target)
            std::swap(view->row(target), view->row(target - by));
        for (int target = rect.start_row; target < rect.start_row + by; ++target)
            std::fill(view->row(target).begin(), view->row(target).end(), view->eraseBlank());
    }
    view->scheduleRepaint();
    return 1;
}

int TerminalView::onMoveRect(VTermRect dest, VTermRect src, void *user)
{
    auto *view = static_cast<TerminalView *>(user);
    const int height = src.end_row - src.start_row;
    const int width = src.end_col - src.start_col;
    const bool forward = dest.start_row < src.start_row || (dest.start_row == src.start_row && dest.start_col < src.start_col);
    for (int step = 0; step < height; ++step) {
        const int offset = forward ? step : height - 1 - step;
        const std::vector<VTermScreenCell> from = view->row(src.start_row + offset);
        std::vector<VTermScreenCell> &to = view->row(dest.start_row + offset);
        for (int column = 0; column < width; ++column)
            to[size_t(dest.start_col + column)] = from[size_t(src.start_col + column)];
    }
    view->scheduleRepaint();
    return 1;
}

int TerminalView::onErase(VTermRect rect, int, void *user)
{
    auto *view = static_cast<TerminalView *>(user);
    const VTermScreenCell blank = view->eraseBlank();
    for (int line = qMax(0, rect.start_row); line < qMin(rect.end_row, view->m_rows); ++line) {
        std::vector<VTermScreenCell> &cells = view->row(line);
        for (int column = qMax(0, rect.start_col); column < qMin(rect.end_col, view->m_columns); ++column)
            cells[size_t(column)] = blank;
    }
    view->scheduleRepaint();
    return 1;
}

int TerminalView::onInitPen(void *user)
{
    auto *view = static_cast<TerminalView *>(user);
    view->m_pen = view->defaultBlank();
    return 1;
}

int TerminalView::onSetPenAttr(VTermAttr attr, VTermValue *value, void *user)
{
    VTermScreenCell &pen = static_cast<TerminalView *>(user)->m_pen;
    switch (attr) {
    case VTERM_ATTR_BOLD: pen.attrs.bold = value->boolean; break;
    case VTERM_ATTR_UNDERLINE: pen.attrs.underline = unsigned(value->number); break;
    case VTERM_ATTR_ITALIC: pen.attrs.italic = value->boolean; break;
    case VTERM_ATTR_BLINK: pen.attrs.blink = value->boolean; break;
    case VTERM_ATTR_REVERSE: pen.attrs.reverse = value->boolean; break;
    case VTERM_ATTR_STRIKE: pen.attrs.strike = value->boolean; break;
    case VTERM_ATTR_FONT: pen.attrs.font = unsigned(value->number); break;
    case VTERM_ATTR_FOREGROUND: pen.fg = value->color; break;
    case VTERM_ATTR_BACKGROUND: pen.bg = value->color; break;
    default: return 0;
    }
    return 1;
}

int TerminalView::onResize(int rows, int columns, VTermPos *delta, void *user)
{
    auto *view = static_cast<TerminalView *>(user);
    const VTermScreenCell blank = view->defaultBlank();
    const auto isBlank = [](const std::vector<VTermScreenCell> &cells) {
        for (const VTermScreenCell &cell : cells)
            if ((cell.chars[0] != 0 && cell.chars[0] != ' ') || !VTERM_COLOR_IS_DEFAULT_BG(&cell.bg))
                return false;
        return true;
    };
    for (Buffer *buffer : {&view->m_main, &view->m_alt}) {
        const bool current = buffer == view->m_buffer;
        const int oldRows = int(buffer->rows.size());
        std::deque<std::vector<VTermScreenCell>> lines;
        for (int index = 0; index < oldRows; ++index)
            lines.push_back(std::move(buffer->rows[size_t((buffer->top + index) % oldRows)]));
        const int cursorRow = current ? view->m_cursor.y() : oldRows - 1;
        // Fewer rows: blank lines below the cursor go first, then lines leave the top (into the scroll-back).
        while (int(lines.size()) > rows && int(lines.size()) - 1 > cursorRow && isBlank(lines.back()))
            lines.pop_back();
        while (int(lines.size()) > rows) {
            if (buffer == &view->m_main)
                view->pushLine(lines.front().data(), int(lines.front().size()));
            lines.pop_front();
            if (current)
                --delta->row;
        }
        // More rows: lines come back from the scroll-back.
        if (buffer == &view->m_main) {
            while (int(lines.size()) < rows && !view->m_scrollback.empty()) {
                std::vector<VTermScreenCell> back(size_t(columns), blank);
                view->popLine(back);
                lines.push_front(std::move(back));
                if (current)
                    ++delta->row;
            }
        }
        while (int(lines.size()) < rows)
            lines.emplace_back(size_t(columns), blank);
        buffer->rows.clear();
        for (std::vector<VTermScreenCell> &line : lines) {
            line.resize(size_t(columns), blank);
            buffer->rows.push_back(std::move(line));
        }
        buffer->top = 0;
    }
    view->m_rows = rows;
    view->m_columns = columns;
    view->scheduleRepaint();
    return 1;
}

int TerminalView::onMoveCursor(VTermPos pos, VTermPos, int visible, void *user)
{
    auto *view = static_cast<TerminalView *>(user);
    view->m_cursor = QPoint(pos.col, pos.row);
    view->m_cursorVisible = visible;
    view->m_blinkOn = true;
    view->scheduleRepaint();
    return 1;
}

int TerminalView::onTermProp(VTermProp prop, VTermValue *value, void *user)
{
    auto *view = static_cast<TerminalView *>(user);
    switch (prop) {
    case VTERM_PROP_CURSORVISIBLE:
        view->m_cursorVisible = value->boolean;
        break;
    case VTERM_PROP_CURSORBLINK:
        view->m_cursorBlinks = value->boolean;
        view->restartBlink();
        break;
    case VTERM_PROP_CURSORSHAPE:
        view->m_cursorShape = value->number;
        break;
    case VTERM_PROP_ALTSCREEN:
        view->m_altScreen = value->boolean;
        view->m_buffer = value->boolean ? &view->m_alt : &view->m_main;
        if (value->boolean)
            for (std::vector<VTermScreenCell> &line : view->m_alt.rows)
                std::fill(line.begin(), line.end(), view->defaultBlank());
        view->clearSelection();
        view->scrollToOffset(0);
        break;
    case VTERM_PROP_REVERSE:
        view->m_reverse = value->boolean;
        break;
    case VTERM_PROP_MOUSE:
        view->m_mouseMode = value->number;
        break;
    case VTERM_PROP_TITLE: {
        const QString title = QString::fromUtf8(value->string ? value->string : "").left(1024);
        if (title != view->m_title) {
            view->m_title = title;
            view->setAccessibleDescription(title);
            emit view->titleChanged(title);
        }
        return 1;
    }
    default:
        return 0; // the icon name is left as it is
    }
    view->scheduleRepaint();
    return 1;
}

int TerminalView::onBell(void *user)
{
    emit static_cast<TerminalView *>(user)->bell();
    return 1;
}

void TerminalView::pushLine(const VTermScreenCell *cells, int columns)
{
    TerminalView *view = this;
    // A full scroll-back gives its oldest line for the new one: a flood of output allocates nothing per line.
    std::unique_ptr<StoredLine> line;
    const bool full = int(view->m_scrollback.size()) >= scrollbackLimit;
    if (full) {
        line = std::move(view->m_scrollback.front());
        view->m_scrollback.pop_front();
        ++view->m_dropped;
        line->combining.clear();
    } else {
        line = std::make_unique<StoredLine>();
    }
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
        if (cell.chars[0] != 0 && cell.chars[0] != uint32_t(-1) && cell.chars[1] != 0) {
            std::array<uint32_t, characterSlots - 1> extra{};
            for (int index = 1; index < characterSlots && cell.chars[index]; ++index)
                extra[size_t(index - 1)] = cell.chars[index];
            line->combining.emplace_back(column, extra);
        }
    }
    view->m_scrollback.push_back(std::move(line));
    if (!full && view->m_offset > 0)
        ++view->m_offset; // the lines looked at stay in place
    view->m_scrollBarDirty = true;
    view->scheduleRepaint();
}

bool TerminalView::popLine(std::vector<VTermScreenCell> &into)
{
    TerminalView *view = this;
    const int columns = int(into.size());
    VTermScreenCell *cells = into.data();
    if (view->m_scrollback.empty())
        return false;
    const std::unique_ptr<StoredLine> line = std::move(view->m_scrollback.back());
    view->m_scrollback.pop_back();
    VTermColor foreground, background;
    vterm_state_get_default_colors(view->m_state, &foreground, &background);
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
    for (const auto &[column, extra] : line->combining)
        if (column < columns)
            for (size_t index = 0; index < extra.size() && extra[index]; ++index)
                cells[column].chars[index + 1] = extra[index];
    view->m_offset = qMin(view->m_offset, int(view->m_scrollback.size()));
    view->m_scrollBarDirty = true;
    view->scheduleRepaint();
    return true;
}

int TerminalView::onOsc(const char *command, size_t length, void *user)
{
    auto *view = static_cast<TerminalView *>(user);
    const QByteArrayView text(command, qsizetype(length));
    if (text.startsWith("7;")) {
        emit view->directoryReported(NativePath::decode(text.sliced(2)));
        return 1;
    }
    // Programs may neither read nor set the clipboard.
    if (text.startsWith("52;"))
        return 1;
    // A hyperlink: "8;" parameters ";" the address; an empty address ends the link.
    if (text.startsWith("8;")) {
        const QByteArrayView rest = text.sliced(2);
        const qsizetype separator = rest.indexOf(';');
        view->setLink(separator < 0 ? QByteArrayView() : rest.sliced(separator + 1));
        return 1;
    }
    return 0;
}

void TerminalView::setLink(QByteArrayView uri)
{
    m_link = 0;
    if (uri.isEmpty() || uri.size() > linkLengthLimit)
        return;
    for (const char byte : uri)
        if (uchar(byte) < 0x20 || uchar(byte) == 0x7F)
            return;
    const QString address = QString::fromUtf8(uri);
    if (const auto known = m_linkNumbers.constFind(address); known != m_linkNumbers.cend()) {
        m_link = *known;
        return;
    }
    if (m_links.size() >= linkLimit)
        return;
    m_links.push_back(address);
    m_link = uint32_t(m_links.size());
    m_linkNumbers.insert(address, m_link);
}

QString TerminalView::linkAt(int line, int column) const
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

bool TerminalView::isOpenableLink(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https")
        return !url.host().isEmpty();
    if (scheme != u"file")
        return false;
    const QString host = url.host();
    return host.isEmpty() || host.compare(u"localhost", Qt::CaseInsensitive) == 0
        || host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

// Reading the screen.

bool TerminalView::fetch(int line, int column, VTermScreenCell &out) const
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

QColor TerminalView::rgb(const VTermColor &color, bool foreground) const
{
    if (foreground && VTERM_COLOR_IS_DEFAULT_FG(&color))
        return m_colors.foreground;
    if (!foreground && VTERM_COLOR_IS_DEFAULT_BG(&color))
        return m_colors.background;
    VTermColor converted = color;
    vterm_state_convert_color_to_rgb(m_state, &converted);
    return QColor(converted.rgb.red, converted.rgb.green, converted.rgb.blue);
}

TerminalView::Cell TerminalView::shown(const VTermScreenCell &cell) const
{
    Cell result;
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
    if (bool(cell.attrs.reverse) != m_reverse)
        std::swap(result.foreground, result.background);
    return result;
}

TerminalView::Cell TerminalView::cell(int line, int column) const
{
    VTermScreenCell raw;
    if (!fetch(line, column, raw))
        return {};
    return shown(raw);
}

QString TerminalView::cellText(int line, int column, int *width) const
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

QString TerminalView::lineText(int line) const
{
    QString text;
    for (int column = 0; column < m_columns;) {
        int width = 1;
        text += cellText(line, column, &width);
        column += width;
    }
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QPoint TerminalView::cursorPosition() const
{
    VTermPos pos;
    vterm_state_get_cursorpos(m_state, &pos);
    return QPoint(pos.col, pos.row);
}

// Painting.

void TerminalView::scheduleRepaint()
{
    if (!m_frameTimer.isActive())
        m_frameTimer.start();
}

void TerminalView::updateMetrics()
{
    QFont regular = font();
    regular.setKerning(false);
    regular.setStyleHint(QFont::Monospace);
    m_fonts[0] = regular;
    m_fonts[1] = regular;
    m_fonts[1].setBold(true);
    m_fonts[2] = regular;
    m_fonts[2].setItalic(true);
    m_fonts[3] = m_fonts[1];
    m_fonts[3].setItalic(true);
    const QFontMetricsF metrics(regular);
    m_cellWidth = qMax<qreal>(1, metrics.horizontalAdvance(u'M'));
    m_cellHeight = qMax(1, int(std::ceil(metrics.height())));
    m_ascent = int(std::ceil(metrics.ascent()));
    verticalScrollBar()->setSingleStep(1);
    updateSize();
    viewport()->update();
}

void TerminalView::updateSize()
{
    const int columns = qMax(2, int(viewport()->width() / m_cellWidth));
    const int rows = qMax(1, viewport()->height() / m_cellHeight);
    if (rows == m_rows && columns == m_columns)
        return;
    vterm_set_size(m_vterm, rows, columns); // the screen follows in onResize
    m_rows = rows;
    m_columns = columns;
    if (m_pty)
        m_pty->resize(rows, columns);
    updateScrollBar();
    viewport()->update();
}

void TerminalView::updateScrollBar()
{
    m_scrollBarDirty = false;
    QScrollBar *bar = verticalScrollBar();
    const int count = int(m_scrollback.size());
    m_offset = qBound(0, m_offset, count);
    const QSignalBlocker blocker(bar);
    bar->setRange(0, count);
    bar->setPageStep(m_rows);
    bar->setValue(count - m_offset);
}

void TerminalView::scrollToOffset(int offset)
{
    offset = qBound(0, offset, int(m_scrollback.size()));
    if (offset == m_offset)
        return;
    m_offset = offset;
    updateScrollBar();
    viewport()->update();
}

QSize TerminalView::sizeHint() const
{
    return QSize(400, 300);
}

void TerminalView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateSize();
}

void TerminalView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateMetrics();
}

void TerminalView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, m_reverse ? m_colors.foreground : m_colors.background);
    const QColor selection = m_colors.selection.value_or(palette().color(QPalette::Active, QPalette::Highlight));
    const int firstRow = qMax(0, area.top() / m_cellHeight);
    const int lastRow = qMin(m_rows - 1, area.bottom() / m_cellHeight);

    // Runs of cells that look alike and hold one ASCII character each are drawn as one text; any other character
    // is drawn in its own cell, so that a glyph of another width never shifts the grid.
    QString run;
    qreal runX = 0;
    Cell runStyle;
    int y = 0;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        painter.setFont(m_fonts[size_t((runStyle.bold ? 1 : 0) + (runStyle.italic ? 2 : 0))]);
        painter.setPen(runStyle.foreground);
        painter.drawText(QPointF(runX, y + m_ascent), run);
        const qreal width = run.size() * m_cellWidth;
        if (runStyle.underline)
            painter.fillRect(QRectF(runX, y + m_ascent + 1, width, 1), runStyle.foreground);
        if (runStyle.strike)
            painter.fillRect(QRectF(runX, y + m_ascent - m_ascent / 3.0, width, 1), runStyle.foreground);
        run.clear();
    };
    const auto sameLook = [](const Cell &a, const Cell &b) {
        return a.foreground == b.foreground && a.bold == b.bold && a.italic == b.italic
            && a.underline == b.underline && a.strike == b.strike;
    };

    for (int row = firstRow; row <= lastRow; ++row) {
        const int line = row - m_offset;
        y = row * m_cellHeight;
        for (int column = 0; column < m_columns;) {
            VTermScreenCell raw;
            if (!fetch(line, column, raw))
                break;
            Cell shownCell = shown(raw);
            if (!shownCell.link.isEmpty())
                shownCell.underline = true;
            const int width = shownCell.width;
            const qreal x = column * m_cellWidth;
            const QRectF box(x, y, width * m_cellWidth, m_cellHeight);
            if (isSelected(line, column))
                shownCell.background = selection;
            if (shownCell.background != (m_reverse ? m_colors.foreground : m_colors.background))
                painter.fillRect(box, shownCell.background);
            const QString &text = shownCell.text;
            const bool simple = width == 1 && text.size() == 1 && text[0].unicode() > 0x20 && text[0].unicode() < 0x7F;
            if (simple) {
                if (!run.isEmpty() && !sameLook(runStyle, shownCell))
                    flush();
                if (run.isEmpty()) {
                    runX = x;
                    runStyle = shownCell;
                }
                run += text;
            } else {
                flush();
                if (!text.isEmpty() && text != u" ") {
                    painter.setFont(m_fonts[size_t((shownCell.bold ? 1 : 0) + (shownCell.italic ? 2 : 0))]);
                    painter.setPen(shownCell.foreground);
                    painter.drawText(QPointF(x, y + m_ascent), text);
                }
                if (shownCell.underline)
                    painter.fillRect(QRectF(x, y + m_ascent + 1, box.width(), 1), shownCell.foreground);
                if (shownCell.strike)
                    painter.fillRect(QRectF(x, y + m_ascent - m_ascent / 3.0, box.width(), 1), shownCell.foreground);
            }
            column += width;
        }
        flush();
    }

    // The cursor: a block while the view has the keyboard (blinking when the program asks), an outline without it.
    const QPoint at = cursorPosition();
    const int cursorRow = at.y() + m_offset;
    if (m_cursorVisible && cursorRow >= 0 && cursorRow < m_rows && (m_blinkOn || !hasFocus())) {
        const Cell under = cell(at.y(), at.x());
        const QRectF box(at.x() * m_cellWidth, cursorRow * m_cellHeight, under.width * m_cellWidth, m_cellHeight);
        const QColor color = m_colors.cursor.value_or(m_colors.foreground);
        if (!hasFocus()) {
            painter.setPen(color);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        } else if (m_cursorShape == VTERM_PROP_CURSORSHAPE_UNDERLINE) {
            painter.fillRect(QRectF(box.left(), box.bottom() - 2, box.width(), 2), color);
        } else if (m_cursorShape == VTERM_PROP_CURSORSHAPE_BAR_LEFT) {
            painter.fillRect(QRectF(box.left(), box.top(), 2, box.height()), color);
        } else {
            painter.fillRect(box, color);
            if (!under.text.isEmpty() && under.text != u" ") {
                painter.setFont(m_fonts[size_t((under.bold ? 1 : 0) + (under.italic ? 2 : 0))]);
                painter.setPen(under.background);
                painter.drawText(QPointF(box.left(), box.top() + m_ascent), under.text);
            }
        }
    }
}

// The cursor's blink.

void TerminalView::activity()
{
    m_lastActivity = QDateTime::currentMSecsSinceEpoch();
    if (!m_blinkTimer.isActive())
        restartBlink();
}

void TerminalView::restartBlink()
{
    m_blinkOn = true;
    if (hasFocus() && m_cursorBlinks && m_pty && m_pty->isRunning())
        m_blinkTimer.start();
    else
        m_blinkTimer.stop();
}

void TerminalView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    vterm_state_focus_in(m_state);
    m_lastActivity = QDateTime::currentMSecsSinceEpoch();
    restartBlink();
    viewport()->update();
}

void TerminalView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    vterm_state_focus_out(m_state);
    restartBlink();
    viewport()->update();
}

bool TerminalView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QPoint at = cellAt(help->pos());
        const QString link = linkAt(at.y(), at.x());
        if (link.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tr("%1\nCtrl+click to open the link").arg(link), viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

bool TerminalView::focusNextPrevChild(bool)
{
    return false; // Tab belongs to the shell
}

bool TerminalView::event(QEvent *event)
{
    // Tab and Backtab reach keyPressEvent instead of moving the focus; shortcuts do not take keys from the shell.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

// Keys.

void TerminalView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::ControlModifier;
    const int key = event->key();
    // Keys of the view itself: scrolling back, copy and paste.
    if (shift && !control && (key == Qt::Key_PageUp || key == Qt::Key_PageDown) && !m_altScreen) {
        scrollToOffset(m_offset + (key == Qt::Key_PageUp ? 1 : -1) * qMax(1, m_rows - 1));
        return;
    }
    if (shift && control && key == Qt::Key_C) {
        copy();
        return;
    }
    if (shift && control && key == Qt::Key_V) {
        paste(QGuiApplication::clipboard()->text());
        return;
    }
    if (shift && !control && key == Qt::Key_Insert) {
        paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }

    const bool keypad = modifiers & Qt::KeypadModifier;
    VTermModifier mod = toVTerm(modifiers);
    const VTermKey special = keyOf(key, keypad);
    bool sent = false;
    if (special != VTERM_KEY_NONE) {
        if (key == Qt::Key_Backtab)
            mod = VTermModifier(mod | VTERM_MOD_SHIFT);
        vterm_keyboard_key(m_vterm, special, mod);
        sent = true;
    } else if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
        vterm_keyboard_unichar(m_vterm, uint32_t('a' + (key - Qt::Key_A)), VTermModifier(mod & ~VTERM_MOD_SHIFT));
        sent = true;
    } else if (control && (key == Qt::Key_Space || key == Qt::Key_At)) {
        sendBytes(QByteArrayView("\0", 1));
        sent = true;
    } else if (!event->text().isEmpty()) {
        const QString text = event->text();
        const QList<uint> characters = text.toUcs4();
        const bool controlCharacters = characters.size() == 1 && (characters[0] < 0x20 || characters[0] == 0x7F);
        if (controlCharacters) {
            // Ctrl with [ \ ] ^ _ and the like: the character Qt made of it.
            if (mod & VTERM_MOD_ALT)
                sendBytes("\x1b");
            sendBytes(text.toUtf8());
        } else {
            // Shift is already in the character; Alt sends it after an Escape.
            const VTermModifier textMod = VTermModifier(mod & ~VTERM_MOD_SHIFT);
            for (uint character : characters)
                vterm_keyboard_unichar(m_vterm, character, textMod);
        }
        sent = true;
    }
    if (!sent) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    clearSelection();
    scrollToOffset(0);
    activity();
}

void TerminalView::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty()) {
        sendBytes(event->commitString().toUtf8());
        scrollToOffset(0);
        activity();
    }
    event->accept();
}

QVariant TerminalView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle) {
        const QPoint at = cursorPosition();
        return QRect(int(at.x() * m_cellWidth), (at.y() + m_offset) * m_cellHeight, int(m_cellWidth), m_cellHeight);
    }
    if (query == Qt::ImFont)
        return font();
    return QAbstractScrollArea::inputMethodQuery(query);
}

// The mouse: selection, and reports to programs that ask for them.

QPoint TerminalView::cellAt(QPointF position) const
{
    const int column = qBound(0, int(position.x() / m_cellWidth), m_columns - 1);
    const int row = qBound(0, int(position.y() / m_cellHeight), m_rows - 1);
    return QPoint(column, row - m_offset);
}

qint64 TerminalView::globalLine(int line) const
{
    return m_dropped + qint64(m_scrollback.size()) + line;
}

void TerminalView::select(QPoint fromCell, QPoint toCell)
{
    m_selectionAnchor = std::make_pair(globalLine(fromCell.y()), fromCell.x());
    m_selectionEnd = std::make_pair(globalLine(toCell.y()), toCell.x());
    viewport()->update();
}

void TerminalView::clearSelection()
{
    if (!m_selectionAnchor)
        return;
    m_selectionAnchor.reset();
    m_selectionEnd.reset();
    viewport()->update();
}

bool TerminalView::isSelected(int line, int column) const
{
    if (!m_selectionAnchor || !m_selectionEnd)
        return false;
    auto from = *m_selectionAnchor;
    auto to = *m_selectionEnd;
    if (to < from)
        std::swap(from, to);
    const std::pair<qint64, int> at{globalLine(line), column};
    return from <= at && at <= to;
}

QString TerminalView::selectedText() const
{
    if (!m_selectionAnchor || !m_selectionEnd)
        return {};
    auto from = *m_selectionAnchor;
    auto to = *m_selectionEnd;
    if (to < from)
        std::swap(from, to);
    const qint64 base = m_dropped + qint64(m_scrollback.size());
    QStringList lines;
    for (qint64 global = qMax(from.first, m_dropped); global <= to.first; ++global) {
        const int line = int(global - base);
        const int first = global == from.first ? from.second : 0;
        const int last = global == to.first ? to.second : m_columns - 1;
        QString text;
        for (int column = first; column <= last && column < m_columns;) {
            int width = 1;
            text += cellText(line, column, &width);
            column += width;
        }
        while (text.endsWith(u' '))
            text.chop(1);
        lines.append(text);
    }
    return lines.join(u'\n');
}

void TerminalView::copy()
{
    const QString text = selectedText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

int TerminalView::modifiersOf(Qt::KeyboardModifiers modifiers) const
{
    return int(toVTerm(modifiers));
}

void TerminalView::sendMouse(QMouseEvent *event, bool pressed)
{
    const QPoint at = cellAt(event->position());
    const VTermModifier mod = VTermModifier(modifiersOf(event->modifiers()));
    vterm_mouse_move(m_vterm, at.y() + m_offset, at.x(), mod);
    int button = 0;
    switch (event->button()) {
    case Qt::LeftButton: button = 1; break;
    case Qt::MiddleButton: button = 2; break;
    case Qt::RightButton: button = 3; break;
    default: break;
    }
    if (button)
        vterm_mouse_button(m_vterm, button, pressed, mod);
}

void TerminalView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    // Ctrl+click opens a hyperlink, also while the program takes the mouse.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        const QPoint at = cellAt(event->position());
        if (const QString link = linkAt(at.y(), at.x()); !link.isEmpty()) {
            const QUrl url(link, QUrl::StrictMode);
            if (isOpenableLink(url))
                emit linkActivated(url);
            else
                QApplication::beep();
            return;
        }
    }
    // Shift selects even while the program takes the mouse.
    if (m_mouseMode != 0 && m_offset == 0 && !(event->modifiers() & Qt::ShiftModifier)) {
        sendMouse(event, true);
        m_mouseButtonsSent = true;
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = cellAt(event->position());
    clearSelection();
    m_selectionAnchor = std::make_pair(globalLine(at.y()), at.x());
    m_selecting = true;
}

void TerminalView::mouseMoveEvent(QMouseEvent *event)
{
    {
        const QPoint at = cellAt(event->position());
        const bool overLink = (event->modifiers() & Qt::ControlModifier) && !linkAt(at.y(), at.x()).isEmpty();
        const Qt::CursorShape shape = overLink ? Qt::PointingHandCursor : Qt::IBeamCursor;
        if (viewport()->cursor().shape() != shape)
            viewport()->setCursor(shape);
    }
    if (m_mouseButtonsSent || (m_mouseMode >= VTERM_PROP_MOUSE_MOVE && !m_selecting)) {
        if (m_mouseMode != 0 && m_offset == 0) {
            const QPoint at = cellAt(event->position());
            vterm_mouse_move(m_vterm, at.y(), at.x(), VTermModifier(modifiersOf(event->modifiers())));
        }
        return;
    }
    if (!m_selecting || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = cellAt(event->position());
    m_selectionEnd = std::make_pair(globalLine(at.y()), at.x());
    viewport()->update();
}

void TerminalView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_mouseButtonsSent) {
        sendMouse(event, false);
        m_mouseButtonsSent = event->buttons() != Qt::NoButton;
        return;
    }
    if (!m_selecting)
        return;
    m_selecting = false;
    if (!m_selectionEnd) {
        m_selectionAnchor.reset();
        return;
    }
    const QString text = selectedText();
    if (!text.isEmpty() && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
}

void TerminalView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_mouseMode != 0 && m_offset == 0 && !(event->modifiers() & Qt::ShiftModifier)) {
        sendMouse(event, true);
        m_mouseButtonsSent = true;
        return;
    }
    // A word: the run of cells around the one clicked that are neither blank nor separators.
    const QPoint at = cellAt(event->position());
    const auto isWord = [&](int column) {
        int width = 1;
        const QString text = cellText(at.y(), column, &width);
        return !text.isEmpty() && text != u" " && !QStringLiteral("\"'`()[]{}<>|;,").contains(text);
    };
    if (!isWord(at.x()))
        return;
    int first = at.x();
    int last = at.x();
    while (first > 0 && isWord(first - 1))
        --first;
    while (last + 1 < m_columns && isWord(last + 1))
        ++last;
    select(QPoint(first, at.y()), QPoint(last, at.y()));
    m_selecting = false;
    const QString text = selectedText();
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
}

void TerminalView::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return;
    if (m_mouseMode != 0 && m_offset == 0) {
        const QPoint at = cellAt(event->position());
        const VTermModifier mod = VTermModifier(modifiersOf(event->modifiers()));
        vterm_mouse_move(m_vterm, at.y(), at.x(), mod);
        for (int step = 0; step < qAbs(steps); ++step)
            vterm_mouse_button(m_vterm, steps > 0 ? 4 : 5, true, mod);
        return;
    }
    if (m_altScreen) {
        // A full-screen program without mouse reports scrolls with the arrow keys.
        for (int step = 0; step < qAbs(steps) * wheelLines; ++step)
            vterm_keyboard_key(m_vterm, steps > 0 ? VTERM_KEY_UP : VTERM_KEY_DOWN, VTERM_MOD_NONE);
        return;
    }
    scrollToOffset(m_offset + steps * wheelLines);
}

void TerminalView::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_mouseMode != 0 && m_offset == 0 && !(event->modifiers() & Qt::ShiftModifier))
        return;
    QMenu menu(this);
    QAction *copyAction = menu.addAction(tr("Copy"));
    copyAction->setEnabled(!selectedText().isEmpty());
    QAction *pasteAction = menu.addAction(tr("Paste"));
    pasteAction->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    QAction *chosen = menu.exec(event->globalPos());
    if (chosen == copyAction)
        copy();
    else if (chosen == pasteAction)
        paste(QGuiApplication::clipboard()->text());
}
