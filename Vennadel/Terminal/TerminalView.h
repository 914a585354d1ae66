#pragma once

#include "Pty.h"
#include "TerminalColors.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QHash>
#include <QUrl>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <vterm.h>

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>


// A terminal: a child process on a pseudo-terminal, the screen state kept by libvterm, painted by this widget.
// Output is read in chunks and painted at most once per frame; the view keeps a scroll-back of the lines that
// leave the top of the screen, selects with the mouse, copies and pastes (bracketed when the program asked for
// it), reports the mouse to programs that ask, and tells its child its size.
class TerminalView : public QAbstractScrollArea
{
    Q_OBJECT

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

    explicit TerminalView(QWidget *parent = nullptr);
    ~TerminalView() override;

    // Starts the child on a terminal of the view's present size. False when no terminal could be made.
    bool start(Pty::Launch launch);
    Pty *pty() const { return m_pty.get(); }
    // Stops reading the child and hangs up its session (see Pty::terminate). No notice comes after it.
    void terminate();

    // Text reaching the child as if typed (the lossless path form stands for its bytes).
    void sendText(const QString &text);
    void sendBytes(QByteArrayView bytes);
    // Text pasted: line breaks become carriage returns, and the program gets it bracketed when it asked for that.
    void paste(const QString &text);
    // Runs `write` between the start and end marks of a bracketed paste (no marks when the program did not ask).
    void bracketed(const std::function<void()> &write);

    void apply(const TerminalColors &colors);
    const TerminalColors &colors() const { return m_colors; }

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    int scrollbackCount() const { return int(m_scrollback.size()); }
    // Lines are numbered from the top of the screen: 0 to rows() - 1 on the screen, -1 for the newest line of
    // the scroll-back, down to -scrollbackCount().
    Cell cell(int line, int column) const;
    QString lineText(int line) const;
    QPoint cursorPosition() const; // column, row
    bool isCursorVisible() const { return m_cursorVisible; }
    bool isAlternateScreen() const { return m_altScreen; }
    bool reportsMouse() const { return m_mouseMode != 0; }
    // How many lines the view is scrolled back from the bottom.
    int scrollOffset() const { return m_offset; }
    void scrollToOffset(int offset);
    // The selection, from one cell to another (inclusive, in screen order), in the numbering of `cell`.
    void select(QPoint fromCell, QPoint toCell);
    QString selectedText() const;
    void copy();
    // The cell size in pixels.
    QSizeF cellSize() const { return {m_cellWidth, qreal(m_cellHeight)}; }
    bool isBlinkRunning() const { return m_blinkTimer.isActive(); }
    // The title the program gave the terminal (OSC 0 or 2), else empty.
    QString title() const { return m_title; }
    // The hyperlink of a cell (numbering of `cell`), else empty.
    QString linkAt(int line, int column) const;
    // Whether a hyperlink may be opened from the terminal: file URLs of this machine and web addresses only.
    static bool isOpenableLink(const QUrl &url);

    QSize sizeHint() const override;

signals:
    // The text of a current-folder report (OSC 7), normally a file URL.
    void directoryReported(const QString &text);
    void outputArrived();
    void finished(int status);
    void bell();
    void titleChanged(const QString &title);
    // A hyperlink was Ctrl+clicked; only links that `isOpenableLink` accepts are reported.
    void linkActivated(const QUrl &url);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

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
    static int onBell(void *user);
    void pushLine(const VTermScreenCell *cells, int columns);
    bool popLine(std::vector<VTermScreenCell> &into);
    VTermScreenCell defaultBlank() const;
    VTermScreenCell eraseBlank() const;
    std::vector<VTermScreenCell> &row(int index);
    const std::vector<VTermScreenCell> &row(int index) const;
    static int onOsc(const char *command, size_t length, void *user);
    static void onOutput(const char *bytes, size_t length, void *user);

    void feed(const char *bytes, qsizetype length);
    void scheduleRepaint();
    void updateMetrics();
    void updateSize();
    void updateScrollBar();
    void activity();
    void restartBlink();
    bool fetch(int line, int column, VTermScreenCell &out) const;
    Cell shown(const VTermScreenCell &cell) const;
    QColor rgb(const VTermColor &color, bool foreground) const;
    QPoint cellAt(QPointF position) const; // column, line (screen numbering)
    qint64 globalLine(int line) const;
    bool isSelected(int line, int column) const;
    void clearSelection();
    void sendMouse(QMouseEvent *event, bool pressed);
    int modifiersOf(Qt::KeyboardModifiers modifiers) const;
    QString cellText(int line, int column, int *width) const;
    void setLink(QByteArrayView uri);

    VTerm *m_vterm = nullptr;
    Buffer m_main;
    Buffer m_alt;
    Buffer *m_buffer = &m_main;
    VTermScreenCell m_pen;
    VTermState *m_state = nullptr;
    std::unique_ptr<Pty> m_pty;
    int m_rows = 24;
    int m_columns = 80;
    qreal m_cellWidth = 8;
    int m_cellHeight = 16;
    int m_ascent = 12;
    std::array<QFont, 4> m_fonts; // regular, bold, italic, bold italic

    std::deque<std::unique_ptr<StoredLine>> m_scrollback;
    qint64 m_dropped = 0; // scroll-back lines dropped at the top since the start
    int m_offset = 0;

    TerminalColors m_colors;
    std::array<QColor, 16> m_defaultAnsi;
    QPoint m_cursor; // column, row
    bool m_cursorVisible = true;
    bool m_cursorBlinks = true;
    int m_cursorShape = 1;
    bool m_altScreen = false;
    bool m_reverse = false;
    int m_mouseMode = 0;
    bool m_blinkOn = true;
    QTimer m_frameTimer;
    QTimer m_blinkTimer;
    qint64 m_lastActivity = 0;

    std::optional<std::pair<qint64, int>> m_selectionAnchor; // global line, column
    std::optional<std::pair<qint64, int>> m_selectionEnd;
    bool m_selecting = false;
    bool m_mouseButtonsSent = false;
    bool m_scrollBarDirty = false;

    QString m_title;
    // Hyperlinks by number (1 up); a cell keeps the number of its link in its last character slot.
    std::vector<QString> m_links;
    QHash<QString, uint32_t> m_linkNumbers;
    uint32_t m_link = 0; // the link of the characters written now
};
