/*
 * Draws a document's lines as rows of equal height and turns mouse, wheel and key input into
 * scrolling and byte-range selection. A paint asks the document for the lines around the viewport
 * and draws those entry() can deliver; a line whose bytes are not there yet shows its number alone
 * until linesArrived brings another paint. entry() makes a laid-out line from the text and tokens
 * read and keeps it by line number. Selections are file offsets, which xOfOffset() turns into
 * pixels and offsetAt() gets back from a point. The vertical bar's value is the number of the top
 * line, so updateSize() has to follow a change of line count, viewport size or widest line.
 */
#include "TextViewerView.h"

#include "ViewerDocument.h"

#include "Base/NativePath.h"
#include "Support/KeyEventBridge.h"
#include "Tools/TextLine.h"
#include "Tools/TextToolsUtf8.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Checked before an insertion, with "more than", so the cache can hold 2001 entries before the
// next new line empties it.
constexpr qsizetype entryCacheLimit = 2000;
// Shared by all views and written by the constructor, so that the static rowsOnScreen() can answer
// without a view; 0 means none has been made yet.
int lastRowHeight = 0;

// Judges by the background the text stands on; lightness runs from 0 to 255, so 128 is the middle.
bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightness() < 128;
}

// Derived from the palette's text colour, so it suits light and dark palettes without a pair of
// hues.
QColor faded(const QPalette &palette, qreal alpha)
{
    QColor colour = palette.color(QPalette::Text);
    colour.setAlphaF(alpha);
    return colour;
}

// The token colours of the viewer, the same hues as the quick view's.
QTextCharFormat tokenFormat(SyntaxHighlighter::Kind kind, const QPalette &palette)
{
    using Kind = SyntaxHighlighter::Kind;
    const bool dark = isDark(palette);
    const auto hue = [&](const char *light, const char *darkHue) { return QColor(dark ? darkHue : light); };
    QColor colour;
    // Errors share the red of strings and are told apart by their heavier weight below. Comments,
    // timestamps and debug text are faded rather than hued.
    switch (kind) {
    case Kind::Keyword:
        colour = hue("#d6246e", "#ff5a8a");
        break;
    case Kind::String:
    case Kind::Error:
        colour = hue("#c41a16", "#ff6b5e");
        break;
    case Kind::Number:
        colour = hue("#8a3fc4", "#c980f5");
        break;
    case Kind::Comment:
    case Kind::Timestamp:
        colour = faded(palette, 0.55);
        break;
    case Kind::Key:
        colour = hue("#0b63c4", "#4aa3ff");
        break;
    case Kind::Warning:
        colour = hue("#b86200", "#ffad33");
        break;
    case Kind::Info:
        colour = hue("#16818f", "#4fd0e3");
        break;
    case Kind::Debug:
        colour = faded(palette, 0.35);
        break;
    }
    QTextCharFormat format;
    format.setForeground(colour);
    if (kind == Kind::Keyword || kind == Kind::Error)
        format.setFontWeight(QFont::DemiBold);
    return format;
}

// Works on single UTF-8 bytes. Bytes from 128 up all count as word bytes, so a multi-byte
// character is never cut in half; the price is that non-ASCII punctuation counts as part of a word
// too.
bool isWordByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c >= 128;
}

} // namespace

// The order matters: the fonts come first, since charAdvance() and the row metrics measure m_font,
// and updateSize() comes last, since it divides by m_rowHeight and measures m_numberFont.
TextViewerView::TextViewerView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Text"));
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(false);
    // Every paint fills what it paints, so the window paints nothing beneath.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Monospaced text needs no shaping where its script does not require it; laying out lines costs half.
    m_font.setStyleStrategy(QFont::PreferNoShaping);
    m_numberFont = m_font;
    // Line numbers are 85 % of the text size but at least 6 points: 10 becomes 8.5, while 7 would
    // give 5.95 and becomes 6.
    m_numberFont.setPointSizeF(std::max(6.0, m_font.pointSizeF() * 0.85));
    const QFontMetricsF metrics(m_font);
    m_ascent = metrics.ascent();
    // Rounded up to whole pixels so that rows fall on whole pixels, plus 3 for air: 11.6 + 3.2 + 0
    // gives 15 and a row of 18.
    m_rowHeight = int(std::ceil(metrics.ascent() + metrics.descent() + metrics.leading())) + 3;
    lastRowHeight = m_rowHeight;
    m_fonts = std::make_unique<ViewerLineLayout::Fonts>(m_font, 4 * charAdvance());
    m_numberFonts = std::make_unique<ViewerLineLayout::Fonts>(m_numberFont, 4 * charAdvance());
    // The bar counts rows, so a single step is one line.
    verticalScrollBar()->setSingleStep(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    updateSize();
}

TextViewerView::~TextViewerView() = default;

int TextViewerView::rowsOnScreen()
{
    int height = 0;
    for (const QScreen *screen : QGuiApplication::screens())
        height = std::max(height, screen->geometry().height());
    if (lastRowHeight <= 0 || height <= 0)
        return ViewerDocument::defaultFirstLines;
    // Rounded down, plus one for the row cut off at the bottom: 1080 pixels at 18 a row give 61.
    return height / lastRowHeight + 1;
}

void TextViewerView::setDocument(ViewerDocument *document)
{
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    // Taken once per document; without a language entry() ignores tokens and the text stays plain.
    m_language = document ? document->language() : std::nullopt;
    m_selection.reset();
    m_isMatch = false;
    m_dragAnchor.reset();
    m_widestLine = 0;
    clearCache();
    if (document) {
        connect(document, &ViewerDocument::indexGrew, this, &TextViewerView::indexGrew);
        // After a reset the old offsets and line numbers may mean other text, so all that was
        // derived from them goes: the selection, the widest line and the cached entries.
        connect(document, &ViewerDocument::indexReset, this, [this] {
            m_selection.reset();
            m_isMatch = false;
            m_widestLine = 0;
            clearCache();
            updateSize();
            viewport()->update();
        });
        connect(document, &ViewerDocument::linesArrived, viewport(), qOverload<>(&QWidget::update));
        // While the file opens the fonts are made ready for its first lines.
        if (document->state() == ViewerDocument::State::Opening)
            QMetaObject::invokeMethod(this, &TextViewerView::prepareFonts, Qt::QueuedConnection);
    }
    updateSize();
    viewport()->update();
}

// The weights besides the normal one that token formats use, found by asking tokenFormat() for
// each kind, so a kind given a new weight there is prepared and warmed up without a change here.
QList<int> TextViewerView::tokenWeights() const
{
    QList<int> weights;
    for (const auto &[kind, name] : SyntaxHighlighter::kindNames) {
        const int weight = tokenFormat(kind, palette()).fontWeight();
        if (weight != QFont::Normal && !weights.contains(weight))
            weights.append(weight);
    }
    return weights;
}

// setDocument() queues this for a document that is still opening, so it runs from the event loop
// after that call has returned.
void TextViewerView::prepareFonts()
{
    // Printable ASCII, from the space (0x20) to the tilde (0x7e).
    QString printable;
    for (char16_t c = u' '; c < 0x7f; ++c)
        printable.append(QChar(c));
    m_fonts->prepare(QFont::Normal, printable);
    m_numberFonts->prepare(QFont::Normal, u"0123456789");
    if (m_language)
        for (int weight : tokenWeights())
            m_fonts->prepare(weight, {});
}

void TextViewerView::warmUpGlyphs()
{
    // Once a process: after the first lines were drawn, the fonts' printable ASCII is rasterised in idle time, a
    // weight and a quarter of a pixel at a time, so that the first screen of the next file draws only.
    static bool warmed = false;
    // The flag is set before the work starts, so later paints, of this view or another, return
    // here at once.
    if (warmed)
        return;
    warmed = true;
    auto steps = std::make_shared<std::vector<std::function<void()>>>();
    QList<int> weights = tokenWeights();
    // tokenWeights() leaves out the normal weight, so adding it in front makes no duplicate. With
    // one further weight the list comes to 4 x (2 + 1) = 12 steps.
    weights.prepend(QFont::Normal);
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int weight : weights)
            steps->push_back([this, weight, quarter] { m_fonts->rasterise(weight, quarter); });
        steps->push_back([this, quarter] { m_numberFonts->rasterise(QFont::Normal, quarter); });
    }
    // A child of the view, because the steps use its fonts through a bare pointer: when the view
    // goes, the timer goes and no step runs after it.
    auto *timer = new QTimer(this);
    // A zero interval fires when the event loop has nothing else to do, and one step per turn
    // keeps input responsive.
    timer->setInterval(0);
    connect(timer, &QTimer::timeout, this, [timer, steps, next = size_t(0)]() mutable {
        (*steps)[next++]();
        if (next == steps->size())
            timer->deleteLater();
    });
    timer->start();
}

void TextViewerView::indexGrew()
{
    // The last line may have grown: its entry is checked against its range when drawn.
    updateSize();
    // The first lines of a file just opened are drawn at once rather than a turn of the event loop later.
    if (m_paintedLines.isEmpty() && viewport()->isVisible() && m_document && m_document->readLine(firstVisibleLine()))
        viewport()->repaint();
    else
        viewport()->update();
}

// Drops all that depends on the palette or the layout way as well as on the document. The invalid
// gutter colour tells the next paint to blend it anew.
void TextViewerView::clearCache()
{
    m_cache.clear();
    m_tokenFormats.clear();
    m_gutterColour = QColor();
}

// Cached lines were laid out the old way, so they have to go before the repaint.
void TextViewerView::setLayoutWay(ViewerLineLayout::Way way)
{
    m_way = way;
    clearCache();
    viewport()->update();
}

int64_t TextViewerView::lineCount() const
{
    // One line without a document, so an empty view still shows row 1.
    return m_document ? m_document->lineCount() : 1;
}

int TextViewerView::visibleRows() const
{
    return std::max(1, viewport()->height() / m_rowHeight);
}

int64_t TextViewerView::firstVisibleLine() const
{
    // The bar can be ahead of a line count that has just shrunk, until updateSize() corrects its
    // range.
    return std::min<int64_t>(verticalScrollBar()->value(), lineCount() - 1);
}

int64_t TextViewerView::firstVisibleOffset() const
{
    return m_document ? m_document->lineRange(firstVisibleLine()).begin : 0;
}

int TextViewerView::gutterWidth() const
{
    // At least three digits, so the text does not shift while a short file grows from 9 to 10 or
    // from 99 to 100 lines. With a digit 7.2 wide, 1000 lines give 8 x 4 + 16 = 48.
    const int digits = std::max<int>(3, int(QString::number(lineCount()).size()));
    const qreal digit = QFontMetricsF(m_numberFont).horizontalAdvance(u'0');
    return int(std::ceil(digit)) * digits + 16;
}

qreal TextViewerView::charAdvance() const
{
    // The font is the system's fixed one, so the width of one letter serves for all steps counted
    // in characters.
    return QFontMetricsF(m_font).horizontalAdvance(u'x');
}

void TextViewerView::updateSize()
{
    const int64_t lines = lineCount();
    const int rows = visibleRows();
    // The last value puts the last line at the bottom of the view: 100 lines with 30 rows give 0
    // to 70. Fewer lines than rows give 0, and the upper clamp keeps a huge file within the bar's
    // int.
    const int64_t maximum = std::clamp<int64_t>(lines - rows, 0, std::numeric_limits<int>::max());
    verticalScrollBar()->setRange(0, int(maximum));
    verticalScrollBar()->setPageStep(rows);
    // The 24 pixels leave room after the widest line seen so far. With the text starting at 56 and
    // a widest line of 1200.4 this is 1281, so a viewport of 800 scrolls up to 481.
    const int width = int(std::ceil(textStart() + m_widestLine + 24));
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(int(std::ceil(charAdvance())));
}

bool TextViewerView::isAtEnd() const
{
    // One row short of the end still counts as the end: with a maximum of 70, both 69 and 70 do.
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum() - 1;
}

void TextViewerView::scrollToTop()
{
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void TextViewerView::scrollToEnd()
{
    // Takes in lines indexed since the last update first, or the bar would stop at the old end.
    updateSize();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TextViewerView::scrollByLines(int64_t count)
{
    // Added and clamped in 64 bits, so a large count cannot overflow the bar's int.
    const int64_t value = std::clamp<int64_t>(verticalScrollBar()->value() + count, 0, verticalScrollBar()->maximum());
    verticalScrollBar()->setValue(int(value));
}

void TextViewerView::scrollHorizontally(int characters)
{
    const int value = horizontalScrollBar()->value() + int(std::lround(characters * charAdvance()));
    horizontalScrollBar()->setValue(std::clamp(value, 0, horizontalScrollBar()->maximum()));
}

// Gives the laid-out line, or null when the line is out of range or its bytes have not been read.
// The pointer leads into m_cache, so use it before the next call: a later insertion or clearing
// may invalidate it.
const TextViewerView::Entry *TextViewerView::entry(int64_t line)
{
    if (!m_document || line < 0 || line >= lineCount())
        return nullptr;
    // The range is asked for anew each time and compared with the cached one, which is how a last
    // line that has grown gets made again.
    const ByteRange range = m_document->lineRange(line);
    if (const auto it = m_cache.constFind(line); it != m_cache.cend() && it->range == range)
        return &*it;
    const ViewerDocument::ReadLine *read = m_document->readLine(line);
    if (!read)
        return nullptr;
    if (m_cache.size() > entryCacheLimit)
        m_cache.clear();
    Entry made;
    made.range = range;
    made.bytes = read->bytes;
    made.text = read->text;
    QList<QTextLayout::FormatRange> formats;
    if (m_language) {
        for (const SyntaxHighlighter::Token &token : read->tokens) {
            // One format is made per kind and then reused, until clearCache() drops them with the
            // palette.
            auto format = m_tokenFormats.find(int(token.kind));
            if (format == m_tokenFormats.end())
                format = m_tokenFormats.insert(int(token.kind), tokenFormat(token.kind, palette()));
            formats.append({ int(token.location), int(token.length), *format });
        }
    }
    made.line = std::make_shared<const ViewerLineLayout>(made.text, formats, *m_fonts, m_way);
    return &*m_cache.insert(line, std::move(made));
}

qreal TextViewerView::xOfOffset(const Entry &entry, int64_t offset) const
{
    // Offsets outside the line are clamped to its ends, so a selection over many lines can be
    // measured on each. In a line starting at 100, offset 103 is byte 3, which is then turned into
    // a UTF-16 index, as a character may take several bytes.
    const qsizetype inLine = qsizetype(std::clamp<int64_t>(offset - entry.range.begin, 0, entry.bytes.size()));
    const qsizetype index = std::min(TextLine::utf16Offset(inLine, entry.bytes), entry.text.size());
    return entry.line->cursorToX(index);
}

std::optional<QString> TextViewerView::lineText(int64_t line)
{
    if (const Entry *found = entry(line))
        return found->text;
    return std::nullopt;
}

void TextViewerView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QPalette &colours = palette();
    const QRect dirty = event->rect();
    painter.fillRect(dirty, colours.color(QPalette::Base));
    const int shift = horizontalScrollBar()->value();
    const int gutter = gutterWidth();
    const int text = gutter + 8;
    if (!m_gutterColour.isValid()) {
        // The window colour at 60 % over the background, blended once rather than at every paint.
        QImage pixel(1, 1, QImage::Format_RGB32);
        pixel.fill(colours.color(QPalette::Base));
        QPainter blend(&pixel);
        QColor window = colours.color(QPalette::Window);
        window.setAlphaF(0.6);
        blend.fillRect(pixel.rect(), window);
        blend.end();
        m_gutterColour = pixel.pixelColor(0, 0);
    }
    painter.fillRect(QRect(-shift, dirty.top(), gutter, dirty.height()), m_gutterColour);
    m_paintedLines.clear();
    const int64_t lines = lineCount();
    const int64_t first = verticalScrollBar()->value();
    // One more than the whole rows, to cover the row cut off at the bottom.
    const int rows = viewport()->height() / m_rowHeight + 1;
    const int64_t last = std::min<int64_t>(lines - 1, first + rows);
    // Asks for a further screen below as well, so that scrolling down tends to find its lines
    // already read.
    if (m_document)
        m_document->requestLines(first, last + rows);
    QColor numberColour = colours.color(QPalette::Text);
    numberColour.setAlphaF(0.35);
    const QFontMetricsF numberMetrics(m_numberFont);
    const QColor selectionColour = m_isMatch
        ? QColor(255, 214, 0, 170)
        : colours.color(hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
    qreal widest = m_widestLine;
    for (int64_t line = first; line <= last; ++line) {
        const int top = int((line - first) * m_rowHeight);
        if (top > dirty.bottom())
            break;
        if (top + m_rowHeight < dirty.top())
            continue;
        // Drawn before the entry is looked up, so the numbers stand even where the text is still
        // to come.
        const ViewerLineLayout number(QString::number(line + 1), {}, *m_numberFonts, m_way);
        painter.setPen(numberColour);
        number.draw(painter,
                    QPointF(gutter - 8 - number.cursorToX(number.size()) - shift,
                            top + (m_rowHeight - numberMetrics.height()) / 2 + numberMetrics.ascent()));
        const Entry *found = entry(line);
        if (!found)
            continue;
        // Rows outside the dirty area were skipped above, so after a partial paint the list holds
        // just the lines redrawn.
        m_paintedLines.append(line);
        if (m_selection) {
            const int64_t begin = std::max(m_selection->begin, found->range.begin);
            const int64_t end = std::min(m_selection->end, found->range.end);
            if (begin < end) {
                qreal from = xOfOffset(*found, begin);
                qreal to = xOfOffset(*found, end);
                // When the selection takes in bytes past the line's text, such as its line break,
                // the bar is one character longer to show it. For "hello" plus a break at 100 to
                // 106, selecting 102 to 106 gives 4 > 5 - 2, so it is extended; 102 to 105 does
                // not reach the range's end and is not.
                if (end == found->range.end && end - begin > found->text.toUtf8().size() - (begin - found->range.begin))
                    to += charAdvance();
                // At least 2 pixels wide, so a selection of something without width can still be
                // seen.
                painter.fillRect(QRectF(text + from - shift, top, std::max<qreal>(2, to - from), m_rowHeight),
                                 selectionColour);
            }
        }
        painter.setPen(colours.color(QPalette::Text));
        found->line->draw(painter, QPointF(text - shift, top + 1.5 + m_ascent));
        widest = std::max(widest, found->line->naturalWidth());
    }
    // A new scroll range may show or hide the bar and resize the viewport, which must not happen
    // in the middle of a paint, so it waits for the event loop. m_widening keeps it to one pending
    // timer, and growth of a pixel or less is ignored.
    if (widest > m_widestLine + 1 && !m_widening) {
        m_widestLine = widest;
        m_widening = true;
        QTimer::singleShot(0, this, [this] {
            m_widening = false;
            updateSize();
        });
    }
    if (!m_paintedLines.isEmpty())
        warmUpGlyphs();
    emit painted();
}

void TextViewerView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateSize();
}

void TextViewerView::setSelection(std::optional<ByteRange> range)
{
    m_selection = range;
    // A selection is an ordinary one unless select() marks it afterwards.
    m_isMatch = false;
    viewport()->update();
}

void TextViewerView::select(ByteRange range)
{
    setSelection(range);
    // Has to follow setSelection(), which clears the flag; paintEvent() picks the match colour by
    // it.
    m_isMatch = true;
    if (!m_document)
        return;
    const int64_t line = m_document->lineContaining(range.begin);
    const int rows = visibleRows();
    const int64_t first = verticalScrollBar()->value();
    if (line < first || line >= first + rows)
        verticalScrollBar()->setValue(int(std::clamp<int64_t>(line - rows / 3, 0, verticalScrollBar()->maximum())));
    // The sideways position can be worked out only for a line that has been read; otherwise it
    // stays as it is.
    if (const Entry *found = entry(line)) {
        const qreal x = xOfOffset(*found, range.begin);
        const int shift = horizontalScrollBar()->value();
        const int width = viewport()->width();
        if (x < shift || textStart() + x > shift + width - 40) {
            // This line may never have been painted, so its width is taken into the range first;
            // the bar would otherwise cut the new value off at its old maximum.
            m_widestLine = std::max(m_widestLine, found->line->naturalWidth());
            updateSize();
            horizontalScrollBar()->setValue(std::max(0, int(x - width / 3.0)));
        }
    }
    viewport()->update();
}

void TextViewerView::selectAll()
{
    // Reaches as far as the index does at this moment; lines found later are not added.
    setSelection(ByteRange { 0, m_document ? m_document->indexedEnd() : 0 });
}

void TextViewerView::copy()
{
    // An empty range, as a drag leaves while it is back at its start, counts as no selection.
    if (!m_document || !m_selection || m_selection->begin >= m_selection->end) {
        QApplication::beep();
        return;
    }
    m_document->read(m_selection->begin, m_selection->end, this,
                     [](QByteArray bytes) { QGuiApplication::clipboard()->setText(TextToolsUtf8::decode(bytes)); });
}

int64_t TextViewerView::offsetAt(QPoint point)
{
    if (!m_document)
        return 0;
    // Points above the viewport count as its first row, and points below the last line as that
    // line.
    const int64_t line =
        std::clamp<int64_t>(verticalScrollBar()->value() + std::max(0, point.y()) / m_rowHeight, 0, lineCount() - 1);
    const ByteRange range = m_document->lineRange(line);
    const Entry *found = entry(line);
    const qreal x = point.x() + horizontalScrollBar()->value() - textStart();
    // The gutter and the space left of the text give the line's start, as does a line that has not
    // been read.
    if (!found || x <= 0)
        return range.begin;
    const qsizetype index = found->line->xToCursor(x);
    return std::min(range.end, range.begin + int64_t(TextLine::byteOffset(index, found->text)));
}

std::optional<TextViewerView::ByteRange> TextViewerView::wordAt(int64_t offset)
{
    if (!m_document)
        return std::nullopt;
    const Entry *found = entry(m_document->lineContaining(offset));
    if (!found)
        return std::nullopt;
    // The search stays within the bytes of one line. In "a_b = 1" an offset on the underscore
    // gives bytes 0 to 3, and one on a space gives none.
    const QByteArray &bytes = found->bytes;
    const qsizetype at = qsizetype(offset - found->range.begin);
    if (at < 0 || at >= bytes.size() || !isWordByte(uchar(bytes[at])))
        return std::nullopt;
    qsizetype begin = at, end = at + 1;
    while (begin > 0 && isWordByte(uchar(bytes[begin - 1])))
        --begin;
    while (end < bytes.size() && isWordByte(uchar(bytes[end])))
        ++end;
    return ByteRange { found->range.begin + begin, found->range.begin + end };
}

void TextViewerView::press(QMouseEvent *event, int clicks)
{
    setFocus(Qt::MouseFocusReason);
    const int64_t offset = offsetAt(event->position().toPoint());
    // Further quick clicks keep the whole line selected. The anchor is dropped here and for a
    // word, so a small movement before the release does not replace the selection.
    if (clicks >= 3 && m_document) {
        m_dragAnchor.reset();
        setSelection(m_document->lineRange(m_document->lineContaining(offset)));
    } else if (clicks == 2) {
        m_dragAnchor.reset();
        setSelection(wordAt(offset));
    } else if ((event->modifiers() & Qt::ShiftModifier) && m_selection) {
        // The end of the selection that stays put becomes the anchor. With 10 to 20 selected, a
        // click at 5 gives 5 to 20, and one at 30 gives 10 to 30.
        const int64_t anchor = offset < m_selection->begin ? m_selection->end : m_selection->begin;
        m_dragAnchor = anchor;
        setSelection(ByteRange { std::min(anchor, offset), std::max(anchor, offset) });
    } else {
        m_dragAnchor = offset;
        setSelection(std::nullopt);
    }
}

void TextViewerView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QPoint point = event->position().toPoint();
    // Each click is measured against the one before it, not the first, in both time and distance,
    // so a run goes on as long as every gap is short enough.
    if (now - m_lastClickTime <= QGuiApplication::styleHints()->mouseDoubleClickInterval()
        && (point - m_lastClickPoint).manhattanLength() <= QGuiApplication::styleHints()->startDragDistance())
        ++m_clicks;
    else
        m_clicks = 1;
    m_lastClickTime = now;
    m_lastClickPoint = point;
    press(event, m_clicks);
}

void TextViewerView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The window system sends it after the second press, which was counted already; alone it is a double click.
    if (event->button() != Qt::LeftButton || m_clicks >= 2)
        return;
    m_clicks = 2;
    m_lastClickTime = QDateTime::currentMSecsSinceEpoch();
    m_lastClickPoint = event->position().toPoint();
    press(event, 2);
}

void TextViewerView::mouseMoveEvent(QMouseEvent *event)
{
    // No anchor means that the press was a double or triple click, or that there is no drag.
    if (!m_dragAnchor || !(event->buttons() & Qt::LeftButton))
        return;
    // Each move event outside the viewport scrolls one line. This comes before offsetAt(), which
    // reads the bar, so the selection reaches the line just uncovered.
    QPoint point = event->position().toPoint();
    if (point.y() < 0)
        scrollByLines(-1);
    else if (point.y() > viewport()->height())
        scrollByLines(1);
    point.setY(std::clamp(point.y(), 0, viewport()->height() - 1));
    const int64_t offset = offsetAt(point);
    // The pointer may be on either side of the anchor, while a range needs its smaller offset
    // first.
    setSelection(ByteRange { std::min(*m_dragAnchor, offset), std::max(*m_dragAnchor, offset) });
}

void TextViewerView::mouseReleaseEvent(QMouseEvent *)
{
    m_dragAnchor.reset();
    // A plain click or a drag back to its start ends with no selection rather than an empty range.
    if (m_selection && m_selection->begin >= m_selection->end)
        setSelection(std::nullopt);
}

void TextViewerView::wheelEvent(QWheelEvent *event)
{
    const int before = verticalScrollBar()->value();
    QAbstractScrollArea::wheelEvent(event);
    // A vertical turn is reported even when the bar could not move, as at the end of the file.
    // isAtEnd() is asked after the base class has scrolled.
    if (verticalScrollBar()->value() != before || event->angleDelta().y() != 0)
        if (onWheel)
            onWheel(isAtEnd());
}

void TextViewerView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The selection is drawn in the active or inactive highlight depending on focus, so a change
    // of focus needs a repaint.
    viewport()->update();
}

void TextViewerView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void TextViewerView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // Cached lines carry token colours taken from the old palette, so a repaint alone would keep
    // showing them.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        clearCache();
        viewport()->update();
    }
}

void TextViewerView::keyPressEvent(QKeyEvent *event)
{
    // Copy and select all go by the platform's own shortcuts and come before the stroke table.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    const std::optional<KeyStroke> stroke = KeyEventBridge::keyStroke(*event);
    if (!stroke) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const Modifiers none;
    const Modifiers shift = Modifiers::Shift;
    const Modifiers command = Modifiers::Command;
    const Modifiers shiftCommand = Modifiers(Modifiers::Shift) | Modifiers::Command;
    // Modifiers must match exactly, so "g" alone, with Shift and with Command are three different
    // strokes and the order of the tests below does not decide between them.
    const auto is = [&](Modifiers modifiers, const Key &key) {
        return stroke->modifiers == modifiers && stroke->key == key;
    };
    const auto character = [](const char *text) { return Key::character(QString::fromLatin1(text)); };
    // One row less than fits, so the last line read stays in sight: 30 rows move by 29, and a view
    // of a single row still moves by 1.
    const int64_t page = std::max(1, visibleRows() - 1);
    const auto call = [](const std::function<void()> &function) {
        if (function)
            function();
    };
    if (is(none, Key::Down))
        scrollByLines(1);
    else if (is(none, Key::Up))
        scrollByLines(-1);
    else if (is(none, Key::PageDown) || is(none, Key::Space))
        scrollByLines(page);
    else if (is(none, Key::PageUp) || is(shift, Key::Space))
        scrollByLines(-page);
    else if (is(none, Key::Home) || is(command, Key::Home) || is(command, Key::Up) || is(none, character("g")))
        scrollToTop();
    else if (is(none, Key::End) || is(command, Key::End) || is(command, Key::Down) || is(shift, character("g")))
        scrollToEnd();
    else if (is(none, Key::Right))
        scrollHorizontally(8);
    else if (is(none, Key::Left))
        scrollHorizontally(-8);
    else if (is(none, Key::Escape))
        call(onEscape);
    else if (is(none, character("f")))
        call(onToggleFollow);
    else if (is(none, character("/")) || is(command, character("f")))
        call(onShowFind);
    else if (is(command, character("g")) || is(none, Key::function(3)) || is(none, character("n"))) {
        if (onFind)
            onFind(false);
    } else if (is(shiftCommand, character("g")) || is(shift, Key::function(3)) || is(shift, character("n"))) {
        if (onFind)
            onFind(true);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Reached by every stroke in the table, even when its callback is unset, so such a key does
    // not go on to the parent widget.
    event->accept();
}
