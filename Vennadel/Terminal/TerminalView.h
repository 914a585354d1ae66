#pragma once

#include "Pty.h"
#include "TerminalColors.h"
#include "TerminalPainter.h"
#include "TerminalScreen.h"
#include "TerminalSelection.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>


// A terminal: a child process on a pseudo-terminal, the screen state kept by a TerminalScreen, painted by this
// widget. Output is read in chunks and painted at most once per frame; the view keeps a scroll-back of the lines
// that leave the top of the screen, selects with the mouse, copies and pastes (bracketed when the program asked
// for it), reports the mouse to programs that ask, and tells its child its size.
class TerminalView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    using Cell = TerminalScreen::Cell;

    static constexpr int scrollbackLimit = TerminalScreen::scrollbackLimit;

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
    const TerminalColors &colors() const { return m_screen.colors(); }

    int rows() const { return m_screen.rows(); }
    int columns() const { return m_screen.columns(); }
    int scrollbackCount() const { return m_screen.scrollbackCount(); }
    // Lines are numbered from the top of the screen: 0 to rows() - 1 on the screen, -1 for the newest line of
    // the scroll-back, down to -scrollbackCount().
    Cell cell(int line, int column) const { return m_screen.cell(line, column); }
    QString lineText(int line) const { return m_screen.lineText(line); }
    QPoint cursorPosition() const { return m_screen.cursorPosition(); } // column, row
    bool isCursorVisible() const { return m_screen.isCursorVisible(); }
    bool isAlternateScreen() const { return m_screen.isAlternateScreen(); }
    bool reportsMouse() const { return m_screen.mouseMode() != 0; }
    // How many lines the view is scrolled back from the bottom.
    int scrollOffset() const { return m_offset; }
    void scrollToOffset(int offset);
    // The selection, from one cell to another (inclusive, in screen order), in the numbering of `cell`.
    void select(QPoint fromCell, QPoint toCell);
    QString selectedText() const { return m_selection.text(m_screen); }
    void copy();
    // The cell size in pixels.
    QSizeF cellSize() const { return {m_painter.cellWidth(), qreal(m_painter.cellHeight())}; }
    bool isBlinkRunning() const { return m_blinkTimer.isActive(); }
    // The title the program gave the terminal (OSC 0 or 2), else empty.
    QString title() const { return m_screen.title(); }
    // The hyperlink of a cell (numbering of `cell`), else empty.
    QString linkAt(int line, int column) const { return m_screen.linkAt(line, column); }
    // Whether a hyperlink may be opened from the terminal: file URLs of this machine and web addresses only.
    static bool isOpenableLink(const QUrl &url);

    QSize sizeHint() const override;

signals:
    // The text of a current-folder report (OSC 7), normally a file URL.
    void directoryReported(const QString &text);
    void outputArrived();
    // The child got past its folder to its program (see Pty::onStarted).
    void started();
    // Right after started(): the child could not enter its folder (an errno value) and started in the home
    // folder, else in "/".
    void directoryFailed(int error, bool inHome);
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
    void feed(const char *bytes, qsizetype length);
    void scheduleRepaint();
    void updateMetrics();
    void updateSize();
    void updateScrollBar();
    void activity();
    void restartBlink();
    QPoint cellAt(QPointF position) const; // column, line (screen numbering)
    void clearSelection();
    void sendMouse(QMouseEvent *event, bool pressed);

    TerminalScreen m_screen;
    TerminalPainter m_painter;
    TerminalSelection m_selection;
    std::unique_ptr<Pty> m_pty;
    int m_offset = 0;

    bool m_blinkOn = true;
    QTimer m_frameTimer;
    QTimer m_blinkTimer;
    qint64 m_lastActivity = 0;

    bool m_selecting = false;
    bool m_mouseButtonsSent = false;
    bool m_scrollBarDirty = false;
};
