#pragma once

#include "TerminalColors.h"
#include "TerminalInputFilter.h"

#include <QByteArrayView>
#include <QColor>
#include <QHash>
#include <QPoint>
#include <QString>

#include <vterm.h>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

// The screen of a terminal: libvterm's state machine reads the program's output and keeps the modes, the cursor
// and the pen; this class keeps the cells (rows in a ring, so that scrolling a line costs the line, not the
// screen), a scroll-back of the lines that leave the top, the hyperlinks and the title. It holds no widget: the
// view paints it and hands it the keys and the mouse.
class TerminalScreen
{
public:
    // One cell as shown: its text (a character and what combines with it; empty for a blank), its colours after
    // the palette and reverse video, and its attributes.
    struct Cell
    {
        QString text;
        QColor foreground;
        QColor background;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        bool reverse = false;
        int width = 1;
        QString link; // the hyperlink the program put on the cell (OSC 8), else empty
    };

    static constexpr int scrollbackLimit = 10000;
    // The largest screen: a view larger still shows this many cells.
    static constexpr int rowLimit = 500;
    static constexpr int columnLimit = 1000;

    TerminalScreen(int rows, int columns);
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen &) = delete;
    TerminalScreen &operator=(const TerminalScreen &) = delete;

    // What the screen tells its owner; each is set once and may be left empty.
    std::function<void()> onDamage; // something shown changed
    // A line went into the scroll-back or came back out of it; `grew`: the scroll-back holds one line more.
    std::function<void(bool grew)> onScrollbackChanged;
    std::function<void()> onCursorMoved;
    std::function<void()> onCursorBlinkChanged;
    std::function<void()> onAlternateScreenChanged;
    std::function<void(const QString &title)> onTitleChanged;
    // The text of a current-folder report (OSC 7), normally a file URL.
    std::function<void(const QString &text)> onDirectoryReported;
    std::function<void()> onBell;
    // Bytes for the program: what the keys, the mouse and the terminal's answers to its questions give.
    std::function<void(QByteArrayView bytes)> onOutput;

    // The program's output.
    void write(const char *bytes, qsizetype length);
    // A new size, at least one row of two columns and at most rowLimit by columnLimit; the screen keeps the lines
    // next to the cursor in sight (see onResize).
    void resize(int rows, int columns);
    void apply(const TerminalColors &colors);
    const TerminalColors &colors() const { return m_colors; }

    // Input for the program, encoded as the terminal's modes ask.
    void typeKey(VTermKey key, VTermModifier modifiers);
    void typeCharacter(uint32_t character, VTermModifier modifiers);
    void sendBytes(QByteArrayView bytes);
    void startPaste();
    void endPaste();
    void mouseMove(int row, int column, VTermModifier modifiers);
    void mouseButton(int button, bool pressed, VTermModifier modifiers);
    void focusIn();
    void focusOut();

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    int scrollbackCount() const { return int(m_scrollback.size()); }
    // Lines are numbered from the top of the screen: 0 to rows() - 1 on the screen, -1 for the newest line of
    // the scroll-back, down to -scrollbackCount().
    Cell cell(int line, int column) const;
    // The raw cell, false outside the screen and the scroll-back.
    bool fetch(int line, int column, VTermScreenCell &out) const;
    Cell shown(const VTermScreenCell &cell) const;
    // The text of a cell (" " for a blank, empty for the second half of a wide character) and its width.
    QString cellText(int line, int column, int *width) const;
    QString lineText(int line) const;
    // A line's number counted from the first line the terminal ever had, which stays the same while lines
    // scroll; lines dropped from the top of a full scroll-back are the numbers below firstKeptLine().
    qint64 globalLine(int line) const { return m_dropped + qint64(m_scrollback.size()) + line; }
    qint64 firstKeptLine() const { return m_dropped; }

    QPoint cursorPosition() const; // column, row
    bool isCursorVisible() const { return m_cursorVisible; }
    bool cursorBlinks() const { return m_cursorBlinks; }
    int cursorShape() const { return m_cursorShape; }
    bool isAlternateScreen() const { return m_altScreen; }
    bool isReverse() const { return m_reverse; }
    int mouseMode() const { return m_mouseMode; }
    // The title the program gave the terminal (OSC 0 or 2), else empty.
    QString title() const { return m_title; }
    // The hyperlink of a cell, else empty.
    QString linkAt(int line, int column) const;

private:
    struct StoredCell;
    struct StoredLine;

    struct Buffer
    {
        std::vector<std::vector<VTermScreenCell>> rows; // a ring: screen row r is rows[(top + r) % size]
        int top = 0;
    };

    static int onPutGlyph(VTermGlyphInfo *info, VTermPos pos, void *user);
    static int onScrollRect(VTermRect rect, int downward, int rightward, void *user);
    static int onMoveRect(VTermRect dest, VTermRect src, void *user);
    static int onErase(VTermRect rect, int selective, void *user);
    static int onInitPen(void *user);
    static int onSetPenAttr(VTermAttr attr, VTermValue *value, void *user);
    static int onResize(int rows, int columns, VTermPos *delta, void *user);
    static int onMoveCursor(VTermPos pos, VTermPos old, int visible, void *user);
    static int onTermProp(VTermProp prop, VTermValue *value, void *user);
    static int onVTermBell(void *user);
    static int onOsc(const char *command, size_t length, void *user);
    static void onVTermOutput(const char *bytes, size_t length, void *user);

    void damage();
    void pushLine(const VTermScreenCell *cells, int columns);
    bool popLine(std::vector<VTermScreenCell> &into);
    VTermScreenCell defaultBlank() const;
    VTermScreenCell eraseBlank() const;
    std::vector<VTermScreenCell> &row(int index);
    const std::vector<VTermScreenCell> &row(int index) const;
    QColor rgb(const VTermColor &color, bool foreground) const;
    void setLink(QByteArrayView uri);

    TerminalInputFilter m_filter;
    QByteArray m_filtered;
    VTerm *m_vterm = nullptr;
    VTermState *m_state = nullptr;
    Buffer m_main;
    Buffer m_alt;
    Buffer *m_buffer = &m_main;
    VTermScreenCell m_pen;
    int m_rows;
    int m_columns;

    std::deque<std::unique_ptr<StoredLine>> m_scrollback;
    qint64 m_dropped = 0; // scroll-back lines dropped at the top since the start

    TerminalColors m_colors;
    std::array<QColor, 16> m_defaultAnsi;
    QPoint m_cursor; // column, row
    bool m_cursorVisible = true;
    bool m_cursorBlinks = true;
    int m_cursorShape = 1;
    bool m_altScreen = false;
    bool m_reverse = false;
    int m_mouseMode = 0;

    QString m_title;
    // Hyperlinks by number (1 up); a cell keeps the number of its link in its last character slot.
    std::vector<QString> m_links;
    QHash<QString, uint32_t> m_linkNumbers;
    uint32_t m_link = 0; // the link of the characters written now
};
