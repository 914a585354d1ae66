/*
 * Ties three parts together: a Pty running the child, a TerminalScreen holding what it printed,
 * and a TerminalPainter drawing that. Child output goes through feed into m_screen, whose
 * callbacks start a frame timer that repaints the viewport; keys, mouse events and pastes go the
 * other way and end as bytes written to m_pty. m_offset, the number of lines scrolled back, is
 * shared by painting, hit testing, the scroll bar and mouse reporting: 0 means the live screen.
 * Mouse input goes to the program only when it asks for reports and the view is at offset 0;
 * otherwise the view uses it to select, paste or scroll.
 */
#include "TerminalView.h"

#include "Base/NativePath.h"
#include "TerminalKeyEncoder.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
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

#include <algorithm>
#include <cmath>

namespace {

constexpr int frameInterval = 16; // ms: at most about 60 paints a second
constexpr int blinkInterval = 530;
constexpr qint64 blinkIdle = 15000; // ms without input or output after which the cursor stops blinking
constexpr int wheelLines = 3;

} // namespace

TerminalView::TerminalView(QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_screen(24, 80)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt no longer clears the background before a paint, so m_painter has to cover the whole area
    // it is handed.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::IBeamCursor);
    // Without tracking, moves arrive only while a button is held; the pointing hand over links and
    // programs that ask for every motion need the others too.
    viewport()->setMouseTracking(true);
    setAccessibleName(tr("Terminal"));

    m_screen.onDamage = [this] { scheduleRepaint(); };
    m_screen.onScrollbackChanged = [this](bool grew) {
        // The offset counts from the bottom, so a line entering the scroll-back pushes the viewed
        // text one further away: with 100 lines at offset 10, a new line makes 101 and offset 11,
        // which shows the same text. At offset 0 the view keeps following the output.
        if (grew && m_offset > 0)
            ++m_offset; // the lines looked at stay in place
        // The scroll-back can also shrink; the offset must not point past its oldest line.
        m_offset = qMin(m_offset, m_screen.scrollbackCount());
        // The bar itself is updated by the frame timer, once per frame instead of once per
        // scrolled line.
        m_scrollBarDirty = true;
    };
    // A moving cursor is kept lit, so it does not vanish in the dark half of a blink while text is
    // being typed.
    m_screen.onCursorMoved = [this] { m_blinkOn = true; };
    m_screen.onCursorBlinkChanged = [this] { restartBlink(); };
    // The two screens show different text, so a selection or scroll position from one means
    // nothing on the other.
    m_screen.onAlternateScreenChanged = [this] {
        clearSelection();
        scrollToOffset(0);
    };
    m_screen.onTitleChanged = [this](const QString &title) {
        setAccessibleDescription(title);
        emit titleChanged(title);
    };
    m_screen.onDirectoryReported = [this](const QString &text) { emit directoryReported(text); };
    m_screen.onBell = [this] { emit bell(); };
    // Carries what the screen itself produces for the child, such as encoded keys and paste marks.
    // Before start there is no terminal and the bytes are dropped.
    m_screen.onOutput = [this](QByteArrayView bytes) {
        if (m_pty)
            m_pty->write(bytes);
    };

    m_frameTimer.setSingleShot(true);
    m_frameTimer.setInterval(frameInterval);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] {
        if (m_scrollBarDirty)
            updateScrollBar();
        viewport()->update();
    });
    m_blinkTimer.setInterval(blinkInterval);
    connect(&m_blinkTimer, &QTimer::timeout, this, [this] {
        // After the idle limit the timer stops with the cursor lit, so an unused terminal causes
        // no wake-ups; activity() starts it again.
        if (QDateTime::currentMSecsSinceEpoch() - m_lastActivity > blinkIdle) {
            m_blinkTimer.stop();
            m_blinkOn = true;
        } else {
            m_blinkOn = !m_blinkOn;
        }
        const QPoint at = cursorPosition();
        const qreal cellWidth = m_painter.cellWidth();
        const int cellHeight = m_painter.cellHeight();
        // Repaints just the cursor's surroundings: two cells wide to cover a double-width
        // character, with a pixel or so spare for fractional cell widths. Adding m_offset turns
        // the screen line into a viewport row.
        viewport()->update(QRect(int(at.x() * cellWidth) - 1, (at.y() + m_offset) * cellHeight,
                                 int(std::ceil(cellWidth * 2)) + 2, cellHeight));
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // The bar runs the opposite way to the offset: its maximum is the live screen. With 100
        // lines, value 70 means offset 30, and updateScrollBar does the reverse.
        const int offset = m_screen.scrollbackCount() - value;
        if (offset != m_offset) {
            m_offset = offset;
            viewport()->update();
        }
    });

    // Colours first, then metrics: updateMetrics sets the painter's font, and the cell size that
    // updateSize divides by depends on it.
    apply(TerminalColors::make(std::nullopt, palette()));
    updateMetrics();
}

TerminalView::~TerminalView()
{
    terminate();
}

bool TerminalView::start(Pty::Launch launch)
{
    // One child per view: m_pty stays set after the child ends or terminate() is called, so a
    // second start is refused.
    if (m_pty)
        return false;
    // Brings the screen to the viewport's present size before the child is launched, so that the
    // child's first look at its terminal gives the right rows and columns.
    updateSize();
    launch.rows = rows();
    launch.columns = columns();
    m_pty = std::make_unique<Pty>();
    // The callbacks are set before start so that no early output or notice is missed.
    m_pty->onOutput = [this](const char *bytes, qsizetype length) { feed(bytes, length); };
    m_pty->onFinished = [this](int status) { emit finished(status); };
    m_pty->onStarted = [this] { emit started(); };
    m_pty->onDirectoryFailed = [this](int error, bool inHome) { emit directoryFailed(error, inHome); };
    if (!m_pty->start(launch)) {
        // Dropping the failed Pty lets start be tried again and keeps the null checks elsewhere
        // truthful.
        m_pty.reset();
        return false;
    }
    // A focus gained before the child ran left the blink timer stopped, since restartBlink wants a
    // running child; this gives it another chance.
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
    // The screen is updated before the signal, so a receiver of outputArrived reads the new
    // contents.
    m_screen.write(bytes, length);
    activity();
    emit outputArrived();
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
    // The marks leave through m_screen.onOutput and the text through sendBytes, but both end in
    // m_pty->write, so they keep their order as long as `write` sends its bytes before it returns.
    m_screen.startPaste();
    write();
    m_screen.endPaste();
}

void TerminalView::paste(const QString &text)
{
    if (text.isEmpty())
        return;
    QString clean = text;
    // Pairs go first: if single line feeds were replaced before them, "a\r\nb" would become
    // "a\r\rb" and the shell would see Enter twice.
    clean.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    clean.replace(u'\n', u'\r');
    // A pasted end mark would let the rest of the text run as typed keys.
    clean.remove(QStringLiteral("\x1b[201~"));
    bracketed([&] { sendBytes(clean.toUtf8()); });
    scrollToOffset(0);
}

void TerminalView::apply(const TerminalColors &colors)
{
    m_screen.apply(colors);
    viewport()->update();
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
    // A file URL may name the machine it belongs to; one naming another machine would otherwise be
    // opened as a local path of the same name.
    const QString host = url.host();
    return host.isEmpty() || host.compare(u"localhost", Qt::CaseInsensitive) == 0
        || host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

// Painting.

void TerminalView::scheduleRepaint()
{
    // A running timer is left alone. Restarting it on each damage would let steady output put off
    // the repaint for as long as it lasted.
    if (!m_frameTimer.isActive())
        m_frameTimer.start();
}

void TerminalView::updateMetrics()
{
    m_painter.setFont(font());
    verticalScrollBar()->setSingleStep(1);
    updateSize();
    viewport()->update();
}

void TerminalView::updateSize()
{
    // Partial cells are cut off: a viewport 805 pixels wide with cells of 8.4 gives 95 columns.
    // The lower bounds keep a collapsed or not yet laid out widget from producing an empty screen.
    const int columns = std::clamp(int(viewport()->width() / m_painter.cellWidth()), 2, TerminalScreen::columnLimit);
    const int rows = std::clamp(viewport()->height() / m_painter.cellHeight(), 1, TerminalScreen::rowLimit);
    if (rows == m_screen.rows() && columns == m_screen.columns())
        return;
    // The screen takes the new size before the child hears of it, so what the program redraws in
    // answer lands on a grid that already fits.
    m_screen.resize(rows, columns);
    if (m_pty)
        m_pty->resize(rows, columns);
    updateScrollBar();
    viewport()->update();
}

void TerminalView::updateScrollBar()
{
    m_scrollBarDirty = false;
    QScrollBar *bar = verticalScrollBar();
    const int count = m_screen.scrollbackCount();
    m_offset = qBound(0, m_offset, count);
    // Without the blocker, setRange could clamp the old value and emit valueChanged, whose handler
    // would overwrite m_offset before setValue uses it.
    const QSignalBlocker blocker(bar);
    bar->setRange(0, count);
    bar->setPageStep(rows());
    bar->setValue(count - m_offset);
}

void TerminalView::scrollToOffset(int offset)
{
    offset = qBound(0, offset, m_screen.scrollbackCount());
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
    TerminalPainter::Frame frame;
    frame.area = event->rect();
    frame.offset = m_offset;
    frame.selection = &m_selection;
    // The Active group is used even without focus, so the fallback selection colour stays the same
    // when the window loses it.
    frame.selectionColor = colors().selection.value_or(palette().color(QPalette::Active, QPalette::Highlight));
    frame.focused = hasFocus();
    frame.blinkOn = m_blinkOn;
    m_painter.paint(painter, m_screen, frame);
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
    // Blinking needs the focus, a program that wants it and a running child; in any other case the
    // cursor stays steadily lit.
    if (hasFocus() && m_screen.cursorBlinks() && m_pty && m_pty->isRunning())
        m_blinkTimer.start();
    else
        m_blinkTimer.stop();
}

void TerminalView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    m_screen.focusIn();
    // Refreshed before the timer starts; otherwise, after a long absence, the first tick would
    // find the idle limit passed and stop the blink at once.
    m_lastActivity = QDateTime::currentMSecsSinceEpoch();
    restartBlink();
    viewport()->update();
}

void TerminalView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    m_screen.focusOut();
    // hasFocus() is false by now, so this stops the timer and leaves the cursor in its lit state.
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
    if (shift && !control && (key == Qt::Key_PageUp || key == Qt::Key_PageDown) && !isAlternateScreen()) {
        // A page is one line less than the screen, so a line of context remains: 23 lines on a
        // 24-row screen. A one-row screen still moves by one.
        scrollToOffset(m_offset + (key == Qt::Key_PageUp ? 1 : -1) * qMax(1, rows() - 1));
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
        // Takes the mouse selection, as the middle button does, whereas Ctrl+Shift+V takes the
        // ordinary clipboard.
        paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    if (!TerminalKeyEncoder::send(*event, m_screen)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    // Reached only when the key was sent to the child: the view returns to the live screen so that
    // its effect can be seen.
    clearSelection();
    scrollToOffset(0);
    activity();
}

void TerminalView::inputMethodEvent(QInputMethodEvent *event)
{
    // Only committed text is sent; text still being composed does not reach the child.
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
        // The input method places its candidate window by this rectangle, so it has to follow the
        // cursor's row as shown, scroll offset included.
        const QPoint at = cursorPosition();
        const qreal cellWidth = m_painter.cellWidth();
        const int cellHeight = m_painter.cellHeight();
        return QRect(int(at.x() * cellWidth), (at.y() + m_offset) * cellHeight, int(cellWidth), cellHeight);
    }
    if (query == Qt::ImFont)
        return font();
    return QAbstractScrollArea::inputMethodQuery(query);
}

// The mouse: selection, and reports to programs that ask for them.

QPoint TerminalView::cellAt(QPointF position) const
{
    // Positions outside the viewport, as in a drag past its edge, are clamped to the nearest cell.
    // The line is in screen numbering: viewport row 2 at offset 5 is line -3, in the scroll-back.
    const int column = qBound(0, int(position.x() / m_painter.cellWidth()), columns() - 1);
    const int row = qBound(0, int(position.y() / m_painter.cellHeight()), rows() - 1);
    return QPoint(column, row - m_offset);
}

void TerminalView::select(QPoint fromCell, QPoint toCell)
{
    // Lines pass through globalLine here, in mousePressEvent and in mouseMoveEvent, so m_selection
    // holds one numbering whichever of them set it.
    m_selection.set(m_screen.globalLine(fromCell.y()), fromCell.x(), m_screen.globalLine(toCell.y()), toCell.x());
    viewport()->update();
}

void TerminalView::clearSelection()
{
    if (m_selection.clear())
        viewport()->update();
}

void TerminalView::copy()
{
    const QString text = selectedText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TerminalView::sendMouse(QMouseEvent *event, bool pressed)
{
    const QPoint at = cellAt(event->position());
    const VTermModifier mod = TerminalKeyEncoder::modifiers(event->modifiers());
    // The position goes first because mouseButton carries none. Adding m_offset undoes the
    // subtraction in cellAt: a release can come after the view was scrolled back with the
    // keyboard, and the program knows only screen rows.
    m_screen.mouseMove(at.y() + m_offset, at.x(), mod);
    int button = 0;
    switch (event->button()) {
    case Qt::LeftButton: button = 1; break;
    case Qt::MiddleButton: button = 2; break;
    case Qt::RightButton: button = 3; break;
    default: break;
    }
    if (button)
        m_screen.mouseButton(button, pressed, mod);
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
            // The click is used up whether or not the link was opened, so it neither starts a
            // selection nor reaches the program.
            return;
        }
    }
    // Shift selects even while the program takes the mouse.
    if (reportsMouse() && m_offset == 0 && !(event->modifiers() & Qt::ShiftModifier)) {
        sendMouse(event, true);
        // Remembers that the program saw the press, so that mouseReleaseEvent sends it the
        // matching release whatever Shift, the offset or the mouse mode are by then.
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
    // Only the starting cell is set; the selection gets an end when the mouse moves, which is how
    // mouseReleaseEvent tells a drag from a plain click.
    m_selection.start(m_screen.globalLine(at.y()), at.x());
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
    // Motion belongs to the program after a press it was sent, or when it asked for every move. A
    // selection begun with Shift is exempt, so it can be dragged to its end even then.
    if (m_mouseButtonsSent || (m_screen.mouseMode() >= VTERM_PROP_MOUSE_MOVE && !m_selecting)) {
        if (reportsMouse() && m_offset == 0) {
            const QPoint at = cellAt(event->position());
            m_screen.mouseMove(at.y(), at.x(), TerminalKeyEncoder::modifiers(event->modifiers()));
        }
        return;
    }
    if (!m_selecting || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = cellAt(event->position());
    m_selection.extend(m_screen.globalLine(at.y()), at.x());
    viewport()->update();
}

void TerminalView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_mouseButtonsSent) {
        sendMouse(event, false);
        // With two buttons down, releasing one leaves the flag set, so the release of the other is
        // reported as well.
        m_mouseButtonsSent = event->buttons() != Qt::NoButton;
        return;
    }
    if (!m_selecting)
        return;
    m_selecting = false;
    if (!m_selection.hasEnd()) {
        m_selection.dropUnfinished();
        return;
    }
    const QString text = selectedText();
    if (!text.isEmpty() && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
}

void TerminalView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click as this event, so it is forwarded as a press;
    // otherwise the program would get a release without one.
    if (reportsMouse() && m_offset == 0 && !(event->modifiers() & Qt::ShiftModifier)) {
        sendMouse(event, true);
        m_mouseButtonsSent = true;
        return;
    }
    // A word: the run of cells around the one clicked that are neither blank nor separators.
    const QPoint at = cellAt(event->position());
    const auto isWord = [&](int column) {
        int width = 1;
        const QString text = m_screen.cellText(at.y(), column, &width);
        return !text.isEmpty() && text != u" " && !QStringLiteral("\"'`()[]{}<>|;,").contains(text);
    };
    if (!isWord(at.x()))
        return;
    // Grows both ways from the clicked cell within its row: in "ls (foo)", a double click on
    // column 5 stops at the parentheses and selects columns 4 to 6.
    int first = at.x();
    int last = at.x();
    while (first > 0 && isWord(first - 1))
        --first;
    while (last + 1 < columns() && isWord(last + 1))
        ++last;
    select(QPoint(first, at.y()), QPoint(last, at.y()));
    m_selecting = false;
    const QString text = selectedText();
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
}

void TerminalView::wheelEvent(QWheelEvent *event)
{
    // One wheel notch is 120 units, so a delta of 240 gives 2 steps; positive is away from the
    // user, towards older lines.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return;
    if (reportsMouse() && m_offset == 0) {
        const QPoint at = cellAt(event->position());
        const VTermModifier mod = TerminalKeyEncoder::modifiers(event->modifiers());
        m_screen.mouseMove(at.y(), at.x(), mod);
        // Buttons 4 and 5 stand for wheel up and down. Each step is a press alone, with no
        // release.
        for (int step = 0; step < qAbs(steps); ++step)
            m_screen.mouseButton(steps > 0 ? 4 : 5, true, mod);
        return;
    }
    if (isAlternateScreen()) {
        // A full-screen program without mouse reports scrolls with the arrow keys.
        for (int step = 0; step < qAbs(steps) * wheelLines; ++step)
            m_screen.typeKey(steps > 0 ? VTERM_KEY_UP : VTERM_KEY_DOWN, VTERM_MOD_NONE);
        return;
    }
    // Two notches up move six lines back; scrollToOffset stops at either end of the scroll-back.
    scrollToOffset(m_offset + steps * wheelLines);
}

void TerminalView::contextMenuEvent(QContextMenuEvent *event)
{
    // The program has already been sent this right click as a mouse report, so no menu opens over
    // it; Shift brings the menu up anyway.
    if (reportsMouse() && m_offset == 0 && !(event->modifiers() & Qt::ShiftModifier))
        return;
    QMenu menu(this);
    QAction *copyAction = menu.addAction(tr("Copy"));
    copyAction->setEnabled(!selectedText().isEmpty());
    QAction *pasteAction = menu.addAction(tr("Paste"));
    pasteAction->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    // exec returns null when the menu is dismissed, which matches neither action. Output can
    // arrive while it is open, so copy() and paste() read the selection and clipboard afresh.
    QAction *chosen = menu.exec(event->globalPos());
    if (chosen == copyAction)
        copy();
    else if (chosen == pasteAction)
        paste(QGuiApplication::clipboard()->text());
}
