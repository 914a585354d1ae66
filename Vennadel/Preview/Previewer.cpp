/*
 * Shows a preview of one path at a time in a stack of pages: placeholder, picture, PDF pages,
 * text, card or media controls. A target becomes a load on a worker thread. Its result is posted
 * back to the main thread, which picks the page by the kind found. A generation number and a
 * shared cancel flag tie results to the current load, so late ones are dropped. Long texts go in
 * piece by piece, and sound or film starts after a short delay. The path shown, the page kind and
 * the running delay together decide whether a player signal still concerns the current item.
 */
#include "Previewer.h"

#include "Base/Background.h"
#include "Base/BackgroundLane.h"
#include "Base/FileUrl.h"
#include "Base/NativePath.h"
#include "Config/SizeFormat.h"

#include <QApplication>
#include <QAudioOutput>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QMimeDatabase>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <algorithm>

namespace {

// A load that ends within this time replaces the old preview directly, so passing quickly over
// items does not flash an empty page between them.
constexpr int loadingDelayMs = 200;
// A sound or a film starts once the cursor has rested on it this long: handing a new source to the media
// framework can hold the main thread while its pipeline settles, which must not happen on every item passed.
constexpr int playDelayMs = 300;

// Shared by every previewer and never destroyed, so that a read stuck on a dead mount holds up nothing.
BackgroundLane &previewLane()
{
    static BackgroundLane *const lane = new BackgroundLane(2);
    return *lane;
}

// The last component of the path, made fit to display: "/a/b.txt" gives "b.txt". Without a slash,
// lastIndexOf gives -1 and the whole string is taken. A path that ends in a slash, such as "/",
// has an empty last component and is shown whole.
QString displayName(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    return NativePath::displayText(name.isEmpty() ? path : name);
}

// Lightness runs from 0 to 255, so a text background in the lower half counts as dark.
bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightness() < 128;
}

// `colour` at `alpha` over the background, as one solid colour.
QColor faded(const QPalette &palette, qreal alpha)
{
    // The mix is worked out per channel: black text on a white base at 0.55 gives 0 * 0.55 + 1 *
    // 0.45 = 0.45, a mid grey. The result has no transparency.
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    return QColor::fromRgbF(float(text.redF() * alpha + base.redF() * (1 - alpha)),
                            float(text.greenF() * alpha + base.greenF() * (1 - alpha)),
                            float(text.blueF() * alpha + base.blueF() * (1 - alpha)));
}

// Part seconds are dropped, and hours appear from 3600 seconds on: 65000 ms gives "1:05", 3725000
// ms gives "1:02:05". The leading part is not padded.
QString timeText(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg((seconds / 60) % 60, 2, 10, QChar(u'0'))
            .arg(seconds % 60, 2, 10, QChar(u'0'));
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

// Whether the media framework lists the type among the file formats it can decode. Asked on the main thread,
// where the framework lives, once per process. A player is never made without such a format: Qt 6.4's
// GStreamer player crashes on construction when GStreamer's base plugins are missing, and then it lists none.
bool isPlayable(const QString &mimeName)
{
    static const QStringList playable = [] {
        QStringList names;
        const QMimeDatabase types;
        for (QMediaFormat::FileFormat format : QMediaFormat().supportedFileFormats(QMediaFormat::Decode)) {
            // The framework's name goes through the MIME database, so that an alias becomes the
            // canonical name that the comparison below works with. Names the database does not
            // know are left out.
            const QMimeType type = types.mimeTypeForName(QMediaFormat(format).mimeType().name());
            if (type.isValid())
                names.append(type.name());
        }
        return names;
    }();
    if (playable.isEmpty() || mimeName.isEmpty())
        return false;
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeName);
    // A type also counts when it inherits from a listed one, so a specialised format is accepted
    // through its parent type.
    return std::any_of(playable.begin(), playable.end(),
                       [&](const QString &name) { return type.name() == name || type.inherits(name); });
}

// Tries the exact icon name, then the generic one, then the given icon: the inner lookup is the
// fallback of the outer one.
QIcon themeIcon(const QString &name, const QString &generic, const QIcon &fallback)
{
    return QIcon::fromTheme(name, QIcon::fromTheme(generic, fallback));
}

} // namespace

// The title over the preview, cut in the middle when it does not fit.
class Previewer::TitleLabel : public QWidget
{
public:
    explicit TitleLabel(QWidget *parent)
        : QWidget(parent)
    {
        QFont titleFont = font();
        titleFont.setWeight(QFont::DemiBold);
        // A font whose size was set in pixels reports a point size of -1; it keeps its size, since
        // scaling that value would be meaningless.
        if (titleFont.pointSizeF() > 0)
            titleFont.setPointSizeF(titleFont.pointSizeF() * 0.92);
        setFont(titleFont);
        // The ignored horizontal policy keeps a long title from widening the previewer; the text
        // is cut to whatever width the layout gives.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    void setText(const QString &text)
    {
        m_text = text;
        setAccessibleName(text);
        update();
    }
    QString text() const { return m_text; }
    QSize sizeHint() const override { return { 100, fontMetrics().height() }; }
    QSize minimumSizeHint() const override { return { 0, fontMetrics().height() }; }

protected:
    // The cut text is worked out at each paint from the current width, so a resize needs no
    // bookkeeping and text() still returns the whole title.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(m_text, Qt::ElideMiddle, width()));
    }

private:
    QString m_text;
};

// A picture scaled to fit, never enlarged, centred.
class Previewer::ImageView : public QWidget
{
public:
    using QWidget::QWidget;

    void setImage(const QImage &image)
    {
        m_image = image;
        // paintEvent compares sizes alone, so without this reset a new picture that scales to the
        // same size would be drawn as the previous one.
        m_scaled = QPixmap();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_image.isNull())
            return;
        const qreal ratio = devicePixelRatioF();
        const QRectF area = QRectF(rect()).adjusted(8, 8, -8, -8);
        // Image pixels are taken as device pixels: at a ratio of 2, a picture 400 pixels wide
        // covers 200 logical units and stays sharp.
        QSizeF shown = QSizeF(m_image.size()) / ratio;
        if (shown.width() > area.width() || shown.height() > area.height())
            shown = shown.scaled(area.size(), Qt::KeepAspectRatio);
        // Rounding can bring a side down to 0: a 2048 x 1 picture in an area 500 wide would be
        // 0.24 high. A null pixmap would result, hence at least one pixel a side. This also covers
        // a widget smaller than its margins, where the area is negative.
        const QSize pixels = (shown * ratio).toSize().expandedTo(QSize(1, 1));
        // Smooth scaling is costly, so the scaled pixmap is kept and made again when the wanted
        // size in device pixels changes.
        if (m_scaled.size() != pixels) {
            m_scaled = QPixmap::fromImage(
                m_image.size() == pixels ? m_image
                                         : m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            m_scaled.setDevicePixelRatio(ratio);
        }
        QPainter painter(this);
        // The painter works in logical units while the pixmap's size is in device pixels, so the
        // size is divided by the ratio before centring.
        const QSizeF logical = QSizeF(m_scaled.size()) / ratio;
        painter.drawPixmap(QPointF(area.center().x() - logical.width() / 2, area.center().y() - logical.height() / 2),
                           m_scaled);
    }

private:
    QImage m_image;
    QPixmap m_scaled;
};

// The first pages of a document, one under the other at the strip's width.
class Previewer::PageStrip : public QWidget
{
public:
    using QWidget::QWidget;

    // `count` is the page count of the whole document and may be larger than the list; the strip
    // then ends with a line that says so.
    void setPages(const QList<QImage> &pages, int count)
    {
        m_pages = pages;
        m_count = count;
        m_scaled.clear();
        // The scroll area takes its scroll range from this minimum height, so it has to follow the
        // pages as well as the width.
        setMinimumHeight(heightFor(width()));
        update();
    }

    // The width in device pixels that pages are best rendered at for a strip `stripWidth` wide: drawn as they are.
    static int renderWidth(int stripWidth, qreal ratio)
    {
        // Must agree with the page width used in paintEvent, or pages would be scaled again there.
        // A strip 316 wide at a ratio of 2 gives (316 - 16) * 2 = 600.
        return qRound(std::max(1, stripWidth - 2 * margin) * ratio);
    }

protected:
    // Pages fill the width, so a narrower strip is also a shorter one.
    void resizeEvent(QResizeEvent *) override { setMinimumHeight(heightFor(width())); }

    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        const int pageWidth = std::max(1, width() - 2 * margin);
        // Each page is made ready to draw once per width, when it is first shown, and scaled only when it was
        // rendered for another width.
        const qreal ratio = devicePixelRatioF();
        if (m_scaledWidth != pageWidth || m_scaled.size() != m_pages.size()) {
            m_scaled = QList<QPixmap>(m_pages.size());
            m_scaledWidth = pageWidth;
        }
        int y = margin;
        for (qsizetype i = 0; i < m_pages.size(); ++i) {
            const QImage &page = m_pages.at(i);
            const int h = pageHeight(page, pageWidth);
            const QRect target(margin, y, pageWidth, h);
            // Moved on before the visibility test, so that a skipped page still takes its place in
            // the column.
            y += h + margin;
            // Pages outside the exposed part are not scaled; they are made ready when scrolled
            // into view.
            if (!target.intersects(event->rect()))
                continue;
            QPixmap &shown = m_scaled[i];
            if (shown.isNull()) {
                const QSize pixels = QSize(pageWidth, h) * ratio;
                shown = QPixmap::fromImage(page.size() == pixels
                                               ? page
                                               : page.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                shown.setDevicePixelRatio(ratio);
            }
            painter.drawPixmap(target.topLeft(), shown);
            painter.setPen(palette().color(QPalette::Mid));
            // A rectangle outlined with a one pixel pen extends one pixel past its right and
            // bottom, so it is shrunk to keep the frame on the page.
            painter.drawRect(target.adjusted(0, 0, -1, -1));
        }
        if (m_count > m_pages.size()) {
            painter.setPen(palette().color(QPalette::PlaceholderText));
            painter.drawText(QRect(margin, y, pageWidth, fontMetrics().height()), Qt::AlignCenter, moreText());
        }
    }

private:
    static constexpr int margin = 8;

    // Keeps the page's proportions in whole numbers: 900 x 1273 at a width of 300 gives 1273 * 300
    // / 900 = 424. A null page gets height 0, which also avoids a division by zero.
    static int pageHeight(const QImage &page, int pageWidth)
    {
        return page.width() > 0 ? std::max(1, page.height() * pageWidth / page.width()) : 0;
    }
    QString moreText() const { return Previewer::tr("%1 of %2 pages shown").arg(m_pages.size()).arg(m_count); }
    // Adds up the same steps paintEvent walks through, so the two must change together. Two pages
    // of height 400 give 8 + 408 + 408 = 824; the closing line adds its own height and a margin.
    int heightFor(int w) const
    {
        const int pageWidth = std::max(1, w - 2 * margin);
        int h = margin;
        for (const QImage &page : m_pages)
            h += pageHeight(page, pageWidth) + margin;
        if (m_count > m_pages.size())
            h += fontMetrics().height() + margin;
        return h;
    }

    QList<QImage> m_pages;
    // Runs parallel to m_pages; an entry stays null until its page is first painted.
    QList<QPixmap> m_scaled;
    int m_scaledWidth = 0;
    int m_count = 0;
};

// Colours the tokens found off the main thread, line by line as the text view lays its blocks out. These are
// the token colours of the viewer's palette: fixed hues, one set for light and one for dark backgrounds.
class Previewer::TokenColours : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;
    using Kind = SyntaxHighlighter::Kind;

    // Does not colour by itself: the tokens must be in place before the text they belong to is
    // set, because setting the text is what runs highlightBlock.
    void setTokens(QList<QList<SyntaxHighlighter::Token>> tokens) { m_tokens = std::move(tokens); }

    // Fills the formats only. Text already laid out keeps its old colours until rehighlight() is
    // called.
    void setPalette(const QPalette &palette)
    {
        const bool dark = isDark(palette);
        const auto hue = [&](const char *light, const char *darkHue) { return QColor(dark ? darkHue : light); };
        const QColor secondary = faded(palette, 0.55);
        const QColor tertiary = faded(palette, 0.35);
        // A row for each of the ten slots of m_formats, which is indexed by the kind's number. A
        // kind added to the enumeration needs a row here and room in that array.
        const std::pair<Kind, QColor> colours[] = {
            { Kind::Keyword, hue("#d6246e", "#ff5a8a") },   { Kind::String, hue("#c41a16", "#ff6b5e") },
            { Kind::Number, hue("#8a3fc4", "#c980f5") },    { Kind::Comment, secondary },
            { Kind::Key, hue("#0b63c4", "#4aa3ff") },       { Kind::Error, hue("#c41a16", "#ff6b5e") },
            { Kind::Warning, hue("#b86200", "#ffad33") },   { Kind::Info, hue("#16818f", "#4fd0e3") },
            { Kind::Debug, tertiary },                      { Kind::Timestamp, secondary },
        };
        for (const auto &[kind, colour] : colours) {
            QTextCharFormat format;
            format.setForeground(colour);
            if (kind == Kind::Keyword || kind == Kind::Error)
                format.setFontWeight(QFont::DemiBold);
            m_formats[int(kind)] = format;
        }
    }

protected:
    void highlightBlock(const QString &) override
    {
        // A block is one line of the text, so its number picks the token list. This holds because
        // the text uses "\n" as its line break and shortening long lines does not change their
        // number.
        const int line = currentBlock().blockNumber();
        // Uncoloured texts and archive listings have no tokens, so their lines end here and stay
        // plain.
        if (line < 0 || line >= m_tokens.size())
            return;
        // Token positions refer to the unshortened line. setFormat ignores what lies past the end
        // of the block, so tokens in the part cut off do no harm.
        for (const SyntaxHighlighter::Token &token : m_tokens.at(line))
            setFormat(int(token.location), int(token.length), m_formats[int(token.kind)]);
    }

private:
    QList<QList<SyntaxHighlighter::Token>> m_tokens;
    QTextCharFormat m_formats[10];
};

// Builds the pages of the stack once; later calls only fill and switch them. The media player is
// left to ensurePlayer, so a previewer that meets no sound or film does not pay for one.
Previewer::Previewer(QWidget *parent)
    : QWidget(parent)
{
    // The child controls refuse focus in the same way, so clicking play or dragging the slider
    // leaves keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_title = new TitleLabel(this);
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(8, 5, 8, 4);
    titleRow->addWidget(m_title);
    layout->addLayout(titleRow);
    m_separator = new QFrame(this);
    m_separator->setFrameShape(QFrame::HLine);
    m_separator->setFrameShadow(QFrame::Plain);
    layout->addWidget(m_separator);

    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack, 1);

    m_placeholder = new QLabel(m_stack);
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setWordWrap(true);
    m_placeholder->setMargin(16);
    m_stack->addWidget(m_placeholder);

    m_image = new ImageView(m_stack);
    m_image->setAccessibleName(tr("Picture"));
    m_stack->addWidget(m_image);

    m_pdfScroll = new QScrollArea(m_stack);
    m_pdfScroll->setFrameShape(QFrame::NoFrame);
    // Makes the strip follow the viewport's width, which in turn sets the height of its pages.
    m_pdfScroll->setWidgetResizable(true);
    m_pdfScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pdfScroll->setFocusPolicy(Qt::NoFocus);
    // Created without a parent, since setWidget below hands it over to the scroll area.
    m_pages = new PageStrip;
    m_pages->setAccessibleName(tr("Document pages"));
    m_pdfScroll->setWidget(m_pages);
    m_stack->addWidget(m_pdfScroll);

    m_text = new QPlainTextEdit(m_stack);
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setFocusPolicy(Qt::NoFocus);
    // Latin and other simple scripts are drawn from the font's glyphs as they stand, without shaping: a monospaced
    // preview has no use for it, and it is a large part of the cost of the first screen. Scripts that need shaping
    // keep it.
    QFont textFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    textFont.setStyleStrategy(QFont::PreferNoShaping);
    m_text->setFont(textFont);
    m_text->document()->setDocumentMargin(6);
    m_text->setAccessibleName(tr("Text"));
    // Attached to the document and owned by it, so it colours whatever text is put into the view.
    m_colours = new TokenColours(m_text->document());
    m_colours->setPalette(palette());
    m_stack->addWidget(m_text);

    m_card = new QWidget(m_stack);
    auto *cardLayout = new QVBoxLayout(m_card);
    cardLayout->setContentsMargins(16, 16, 16, 16);
    cardLayout->setSpacing(6);
    cardLayout->addStretch(1);
    m_cardIcon = new QLabel(m_card);
    m_cardIcon->setAlignment(Qt::AlignCenter);
    m_cardName = new QLabel(m_card);
    m_cardName->setAlignment(Qt::AlignCenter);
    m_cardName->setWordWrap(true);
    // File names may contain markup: a file called "<b>a</b>" has to appear with those characters,
    // not in bold.
    m_cardName->setTextFormat(Qt::PlainText);
    QFont nameFont = m_cardName->font();
    nameFont.setWeight(QFont::DemiBold);
    m_cardName->setFont(nameFont);
    m_cardDetails = new QLabel(m_card);
    m_cardDetails->setAlignment(Qt::AlignCenter);
    m_cardDetails->setTextFormat(Qt::PlainText);
    m_cardHint = new QLabel(m_card);
    m_cardHint->setAlignment(Qt::AlignCenter);
    m_cardHint->setTextFormat(Qt::PlainText);
    for (QLabel *label : { m_cardIcon, m_cardName, m_cardDetails, m_cardHint })
        cardLayout->addWidget(label);
    cardLayout->addStretch(1);
    m_stack->addWidget(m_card);

    m_media = new QWidget(m_stack);
    auto *mediaLayout = new QVBoxLayout(m_media);
    mediaLayout->setContentsMargins(0, 0, 0, 0);
    mediaLayout->setSpacing(0);
    // Holds the sound icon now and the video widget once ensurePlayer has added it; play() shows
    // one of the two.
    m_mediaArea = new QWidget(m_media);
    auto *areaLayout = new QVBoxLayout(m_mediaArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    m_audioIcon = new QLabel(m_mediaArea);
    m_audioIcon->setAlignment(Qt::AlignCenter);
    areaLayout->addWidget(m_audioIcon);
    mediaLayout->addWidget(m_mediaArea, 1);
    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(8, 4, 8, 6);
    m_playButton = new QToolButton(m_media);
    m_playButton->setFocusPolicy(Qt::NoFocus);
    m_playButton->setAutoRaise(true);
    m_position = new QSlider(Qt::Horizontal, m_media);
    m_position->setFocusPolicy(Qt::NoFocus);
    m_position->setAccessibleName(tr("Position"));
    m_time = new QLabel(m_media);
    m_time->setAccessibleName(tr("Time"));
    controls->addWidget(m_playButton);
    controls->addWidget(m_position, 1);
    controls->addWidget(m_time);
    mediaLayout->addLayout(controls);
    m_stack->addWidget(m_media);
    connect(m_playButton, &QToolButton::clicked, this, [this] {
        if (!m_player)
            return;
        // A click during the delay means play now. The player may still hold the previous item's
        // source, so it must not simply be resumed.
        if (m_playDelay->isActive()) {
            startPlaying();
            return;
        }
        if (m_player->playbackState() == QMediaPlayer::PlayingState)
            m_player->pause();
        else
            m_player->play();
    });
    // sliderMoved comes from dragging and not from setValue, so position updates cannot turn into
    // seeks. The slider counts tenths of a second: 125 becomes 12500 ms.
    connect(m_position, &QSlider::sliderMoved, this, [this](int value) {
        if (m_player && !m_playDelay->isActive())
            m_player->setPosition(qint64(value) * 100);
    });

    m_playDelay = new QTimer(this);
    m_playDelay->setSingleShot(true);
    m_playDelay->setInterval(playDelayMs);
    connect(m_playDelay, &QTimer::timeout, this, &Previewer::startPlaying);

    m_loadingDelay = new QTimer(this);
    m_loadingDelay->setSingleShot(true);
    m_loadingDelay->setInterval(loadingDelayMs);
    // Reached when a load takes longer than the delay: the old preview gives way to an empty
    // placeholder, so that it does not stand under the new title.
    connect(m_loadingDelay, &QTimer::timeout, this, [this] {
        stopPlayer();
        showPlaceholder(QString(), Shows::Loading);
    });

    // Needs the placeholder, the card labels and the separator, so it comes after they are made.
    applyTitleColours();
    m_title->setText(tr("Quick View"));
    m_titleText = m_title->text();
    showPlaceholder(QString(), Shows::Nothing);
}

Previewer::~Previewer()
{
    // The worker lane outlives the previewer, so a running read is told to give up at its next
    // check. The task shares ownership of the flag and can still look at it afterwards.
    if (m_cancel)
        m_cancel->store(true);
}

BackgroundLane &Previewer::workers()
{
    return previewLane();
}

QString Previewer::title() const
{
    return m_titleText;
}

// Empty both when another page is in front and while an item loads, since the loading placeholder
// has no text.
QString Previewer::placeholder() const
{
    return m_stack->currentWidget() == m_placeholder ? m_placeholder->text() : QString();
}

void Previewer::applyTitleColours()
{
    QPalette faint = m_placeholder->palette();
    faint.setColor(QPalette::WindowText, faded(palette(), 0.45));
    m_placeholder->setPalette(faint);
    m_cardHint->setPalette(faint);
    QPalette secondary = m_cardDetails->palette();
    secondary.setColor(QPalette::WindowText, palette().color(QPalette::PlaceholderText));
    m_cardDetails->setPalette(secondary);
    QPalette line = m_separator->palette();
    // A plain frame line is drawn in the WindowText colour.
    line.setColor(QPalette::WindowText, faded(palette(), 0.18));
    m_separator->setPalette(line);
}

// A note takes precedence over the path: with one given, nothing is loaded even if a path is set.
// The title is updated in every case, also when the preview itself stays.
void Previewer::setTarget(const std::optional<QString> &path, const std::optional<QString> &title,
                          const std::optional<QString> &note)
{
    m_titleText = title ? *title : path ? displayName(*path) : tr("Quick View");
    m_title->setText(m_titleText);
    if (note || !path) {
        // Forgetting the path makes the same item load again when it returns after a note or an
        // empty target.
        m_shown.reset();
        halt();
        if (note)
            showPlaceholder(*note, Shows::Note);
        else
            showPlaceholder(tr("Nothing under the cursor"), Shows::Nothing);
        return;
    }
    // The item is already shown or loading, so repeated calls for it neither restart the load nor
    // interrupt playback.
    if (m_shown == path)
        return;
    m_shown = path;
    // Sound of the previous item pauses at once, although its page may stay up until the new
    // content or the loading delay arrives.
    stopPlayer();
    // The old placeholder text, such as a note, must not stand under the new title, so it is
    // blanked without waiting for the delay.
    if (m_stack->currentWidget() == m_placeholder)
        showPlaceholder(QString(), Shows::Loading);
    load(*path);
}

// Goes further than halt(): the player's source is dropped too, and with it the hold on the media
// file.
void Previewer::stop()
{
    halt();
    releasePlayer();
}

void Previewer::halt()
{
    // A load cut short leaves nothing finished on screen, and a stopped player nothing to play: the same item is
    // loaded again when it comes back.
    if (m_loading || m_shows == Shows::Media || m_pendingAt < m_pendingText.size())
        m_shown.reset();
    m_pendingText.clear();
    m_pendingAt = 0;
    m_loading = false;
    // Raising the number discards results already queued for the main thread, while the cancel
    // flag reaches the worker that is still reading. Neither covers the other's case.
    ++m_generation;
    if (m_cancel)
        m_cancel->store(true);
    m_cancel.reset();
    m_loadingDelay->stop();
    stopPlayer();
}

void Previewer::showPlaceholder(const QString &text, Shows shows)
{
    m_placeholder->setText(text);
    m_stack->setCurrentWidget(m_placeholder);
    // Kept in step with the visible page, because playback, errors and folder counts check it
    // before they act.
    m_shows = shows;
}

void Previewer::load(const QString &path)
{
    if (m_cancel)
        m_cancel->store(true);
    // A fresh flag for this load: resetting the old one would bring the cancelled task back to
    // life.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    const quint64 generation = ++m_generation;
    m_loading = true;
    m_loadingDelay->start();
    // Until the strip is wider than 100 pixels, as before a first layout, the default page width
    // of 900 stays.
    PreviewContent::Limits limits;
    // Pages rendered for the width they are shown at need no scaling on this thread.
    if (const int strip = m_pdfScroll->viewport()->width(); strip > 100)
        limits.pdfWidth = PageStrip::renderWidth(strip, devicePixelRatioF());
    // What is found goes to this previewer while it exists; `this` is used on the main thread only.
    Background::run(previewLane(), this, [this, path, generation, limits, cancel = m_cancel](const BackgroundTask &task) {
        if (cancel->load())
            return;
        PreviewContent content = PreviewContent::inspect(path, limits);
        if (cancel->load())
            return;
        // Noted now because `content` is moved into the posted call below.
        const bool folder = content.kind == PreviewContent::Kind::Folder;
        task.post([this, generation, path, content = std::move(content)] {
            if (m_generation == generation)
                apply(path, content);
        });
        if (!folder)
            return;
        // Counting can take long in a big folder, so the card is posted first and the count
        // follows as a second result. A count of -1 stands for a folder that could not be read.
        const std::optional<qint64> count = PreviewContent::countItems(path, cancel.get());
        if (cancel->load())
            return;
        task.post([this, generation, count = count.value_or(-1)] {
            if (m_generation == generation)
                applyCount(count);
        });
    });
}

void Previewer::apply(const QString &path, PreviewContent content)
{
    // Without this the timer could still fire and cover the finished preview with the empty
    // placeholder.
    m_loadingDelay->stop();
    using Kind = PreviewContent::Kind;
    // A folder is complete with its item count.
    m_loading = content.kind == Kind::Folder;
    switch (content.kind) {
    case Kind::Image:
        stopPlayer();
        m_image->setImage(content.image);
        m_stack->setCurrentWidget(m_image);
        m_shows = Shows::Image;
        break;
    case Kind::Pdf:
        stopPlayer();
        m_pages->setPages(content.pages, content.pageCount);
        // The scroll area is reused, so it would otherwise open at the position left from the
        // previous document.
        m_pdfScroll->verticalScrollBar()->setValue(0);
        m_stack->setCurrentWidget(m_pdfScroll);
        m_shows = Shows::Pdf;
        break;
    case Kind::Text:
        stopPlayer();
        showText(content);
        break;
    case Kind::Archive:
        stopPlayer();
        showArchive(content);
        break;
    case Kind::Audio:
    case Kind::Video:
        // Stored before play(), which takes the icon's type from it; the error handler later
        // builds the card from it too.
        m_content = content;
        if (isPlayable(content.mimeType)) {
            play(path, content.kind == Kind::Video);
        } else {
            stopPlayer();
            showCard(path, content, false);
        }
        break;
    case Kind::Folder:
        stopPlayer();
        // applyCount rewrites the details later and takes the modification time from here.
        m_content = content;
        showCard(path, content, true);
        break;
    case Kind::Missing:
    case Kind::Other:
        stopPlayer();
        showCard(path, content, false);
        break;
    }
    // A folder emits this twice, here and again with its count; so does a media file that turns
    // out not to play.
    emit loaded();
}

void Previewer::applyCount(qint64 count)
{
    m_loading = false;
    if (m_shows != Shows::Folder)
        return;
    QStringList lines;
    // A negative count leaves the line out, so the "Counting items…" text goes away and the date
    // alone remains.
    if (count >= 0)
        lines.append(count == 1 ? tr("1 item") : tr("%1 items").arg(QLocale().toString(count)));
    if (m_content.modified.isValid())
        lines.append(QLocale().toString(m_content.modified.toLocalTime(), QLocale::ShortFormat));
    m_cardDetails->setText(lines.join(u'\n'));
    emit loaded();
}

void Previewer::showCard(const QString &path, const PreviewContent &content, bool folder)
{
    const QMimeDatabase types;
    // An unknown type gives an invalid QMimeType, for which the style's plain file icon is used.
    const QMimeType type = content.mimeType.isEmpty() ? QMimeType() : types.mimeTypeForName(content.mimeType);
    const QIcon fallback = style()->standardIcon(folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
    const QIcon icon = folder ? QIcon::fromTheme(QStringLiteral("folder"), fallback)
                       : type.isValid() ? themeIcon(type.iconName(), type.genericIconName(), fallback)
                                        : fallback;
    m_cardIcon->setPixmap(icon.pixmap(64, 64));
    m_cardName->setText(displayName(path));

    QStringList lines;
    if (folder) {
        lines.append(tr("Counting items…"));
        if (content.modified.isValid())
            lines.append(QLocale().toString(content.modified.toLocalTime(), QLocale::ShortFormat));
        m_cardHint->clear();
        m_shows = Shows::Folder;
    } else {
        // The default type, application/octet-stream, says nothing useful about a file, so its
        // description is left out.
        if (type.isValid() && !type.isDefault())
            lines.append(type.comment());
        if (content.size >= 0)
            lines.append(sizeFormatString(SizeFormat::Short, content.size));
        if (content.modified.isValid())
            lines.append(QLocale().toString(content.modified.toLocalTime(), QLocale::ShortFormat));
        m_cardHint->setText(content.kind == PreviewContent::Kind::Missing ? tr("Cannot be read") : tr("No preview"));
        m_shows = Shows::Card;
    }
    m_cardDetails->setText(lines.join(u'\n'));
    m_stack->setCurrentWidget(m_card);
}

void Previewer::showText(const PreviewContent &content)
{
    // The text goes in in pieces, one a turn of the event loop: the first screen at once, and a long text never
    // holds the main thread for its whole layout and colouring.
    m_colours->setTokens(content.tokens);
    // Lines are shortened but not added or removed, so the token lists still match them by number.
    m_pendingText = withShortLines(content.text);
    m_pendingAt = 0;
    // Replaces the previous text; with m_pendingAt at 0, the piece is the smaller first one.
    m_text->setPlainText(nextTextPiece());
    m_text->moveCursor(QTextCursor::Start);
    m_text->horizontalScrollBar()->setValue(0);
    m_stack->setCurrentWidget(m_text);
    m_shows = Shows::Text;
    // The rest is tied to the current generation, so the next load or a halt ends the appending.
    if (m_pendingAt < m_pendingText.size())
        appendTextPieces(m_generation);
    else
        m_pendingText.clear();
}

void Previewer::showArchive(const PreviewContent &content)
{
    // One line an entry: its size (folders have none) and its path, folders with a "/".
    QStringList lines;
    lines.reserve(content.entries.size() + 1);
    for (const ArchiveEntry &entry : content.entries) {
        // Sizes are padded on the left to 10 characters, so the paths line up in the fixed font:
        // one of 4 characters gets 6 spaces. A longer one is not cut.
        const QString size = entry.isDirectory ? QString() : sizeFormatString(SizeFormat::Short, entry.size);
        lines.append(size.rightJustified(10) + QStringLiteral("  ") + NativePath::displayText(entry.path)
                     + (entry.isDirectory ? QStringLiteral("/") : QString()));
    }
    if (content.entryCount > content.entries.size())
        lines.append(tr("%1 of %2 entries shown")
                         .arg(QLocale().toString(content.entries.size()), QLocale().toString(content.entryCount)));
    // Carries text without tokens, which clears the colours left over from an earlier source file.
    PreviewContent listing;
    listing.text = lines.join(u'\n');
    showText(listing);
    // Set last, since showText has just marked the page as ordinary text.
    m_shows = Shows::Archive;
}

QString Previewer::withShortLines(const QString &text)
{
    // A preview shows the start of a very long line (minified code, a one-line JSON document): laying out all of
    // it would take the main thread for a long time and show nothing more on screen.
    constexpr qsizetype longLine = 1000;
    QString result;
    // Everything before this position has been taken over or dropped. It moves only when a line is
    // cut, so runs of short lines are copied in one go.
    qsizetype copied = 0;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        if (end - start > longLine) {
            // Takes the short lines since the last cut and the first 1000 characters of this one.
            // With a line of 5 and then one of 1500, start is 6 and end 1506: 1006 characters are
            // copied and copying resumes at 1506.
            result += QStringView(text).sliced(copied, start + longLine - copied);
            result += u'…';
            // Stops at the line break rather than after it, so the break is copied with what
            // follows and the line count stays the same.
            copied = end;
        }
        start = end + 1;
    }
    // No line was over the limit, so the text is returned without building a copy. A cut would
    // have left a value above 1000.
    if (copied == 0)
        return text;
    result += QStringView(text).sliced(copied);
    return result;
}

QString Previewer::nextTextPiece()
{
    // The first piece is about a screen, so that the first paint colours and lays out little more than it shows;
    // the others are a little more, each a few milliseconds of colouring.
    constexpr qsizetype firstPieceLength = 3000;
    constexpr qsizetype pieceLength = 4000;
    qsizetype end = std::min(m_pendingText.size(), m_pendingAt + (m_pendingAt == 0 ? firstPieceLength : pieceLength));
    if (end < m_pendingText.size()) {
        // After a line break when there is one in the piece, so that a line is laid out once.
        const qsizetype lineBreak = m_pendingText.lastIndexOf(u'\n', end - 1);
        // The piece stops just before the break and the next one starts with it: a break at 2950
        // gives characters 0 to 2949 first. A break at m_pendingAt itself must not count, or the
        // piece would be empty and the appending would not advance.
        if (lineBreak > m_pendingAt)
            end = lineBreak;
    }
    const QString piece = m_pendingText.mid(m_pendingAt, end - m_pendingAt);
    m_pendingAt = end;
    return piece;
}

void Previewer::appendTextPieces(quint64 generation)
{
    // A zero timer runs once control is back in the event loop, so painting and input get their
    // turn between pieces. With `this` as context it does not fire after the previewer is gone.
    QTimer::singleShot(0, this, [this, generation] {
        if (generation != m_generation || m_pendingAt >= m_pendingText.size())
            return;
        // A cursor of its own inserts at the end, so the view stays where the user has scrolled
        // to.
        QTextCursor end(m_text->document());
        end.movePosition(QTextCursor::End);
        end.insertText(nextTextPiece());
        if (m_pendingAt < m_pendingText.size())
            appendTextPieces(generation);
        else
            m_pendingText.clear();
    });
}

// Makes the player on first use and keeps it for later items. Its one caller, play(), is reached
// after isPlayable has accepted the type, and that order has to stay.
void Previewer::ensurePlayer()
{
    if (m_player)
        return;
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_player->setAudioOutput(m_audio);
    m_video = new QVideoWidget(m_mediaArea);
    m_video->setAspectRatioMode(Qt::KeepAspectRatio);
    m_video->setFocusPolicy(Qt::NoFocus);
    m_mediaArea->layout()->addWidget(m_video);
    m_player->setVideoOutput(m_video);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &Previewer::updatePlayControls);
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        // While the delay runs the player still holds the previous item, whose duration must not
        // set the new item's slider.
        if (m_playDelay->isActive())
            return;
        m_position->setRange(0, int(duration / 100));
        updatePlayControls();
    });
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        if (m_playDelay->isActive())
            return;
        // While the user drags, playback must not pull the handle away.
        if (!m_position->isSliderDown())
            m_position->setValue(int(position / 100));
        updatePlayControls();
    });
    // What the player cannot play gets the card, as any file without a preview.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        // An error counts only for the item on screen: one from an earlier source, or after moving
        // on to another kind of page, must not replace the current preview.
        if (error == QMediaPlayer::NoError || m_shows != Shows::Media || !m_shown || m_playDelay->isActive())
            return;
        const QString path = *m_shown;
        stopPlayer();
        showCard(path, m_content, false);
        emit loaded();
    });
}

// Prepares the media page and starts the delay; the source is handed over in startPlaying.
void Previewer::play(const QString &path, bool video)
{
    ensurePlayer();
    m_video->setVisible(video);
    m_audioIcon->setVisible(!video);
    if (!video) {
        const QMimeType type = QMimeDatabase().mimeTypeForName(m_content.mimeType);
        m_audioIcon->setPixmap(
            themeIcon(type.iconName(), QStringLiteral("audio-x-generic"), style()->standardIcon(QStyle::SP_MediaVolume))
                .pixmap(96, 96));
    }
    // Remembered apart from m_shown, so that startPlaying can tell whether the target has changed
    // in the meantime.
    m_playPath = path;
    m_position->setRange(0, 0);
    m_stack->setCurrentWidget(m_media);
    m_shows = Shows::Media;
    m_playDelay->start();
    // Comes after the delay is started, as the running timer is what makes the time read "0:00 /
    // 0:00" instead of the previous item's.
    updatePlayControls();
}

void Previewer::startPlaying()
{
    // A click can arrive with the timer still running. It has to be stopped before the source is
    // set, because the player's signals are ignored while it is active.
    m_playDelay->stop();
    // A new target changes m_shown at once while the media page can stay up until its load ends,
    // so the page kind alone would not be enough.
    if (!m_player || m_shows != Shows::Media || m_shown != m_playPath)
        return;
    m_player->setSource(FileUrl::fromPath(m_playPath));
    m_player->play();
    updatePlayControls();
}

void Previewer::stopPlayer()
{
    // Moving on pauses: tearing the media framework's pipeline down can hold the main thread for up to a
    // second. The pipeline is replaced when the next sound or film plays, and released when the previewer stops.
    m_playDelay->stop();
    // A player that is already paused or stopped is left as it is, with its source and position.
    if (m_player && m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
}

void Previewer::releasePlayer()
{
    // Does nothing without a source. The player itself is kept, so the next item needs no new one.
    if (!m_player || m_player->source().isEmpty())
        return;
    m_player->stop();
    m_player->setSource(QUrl());
}

void Previewer::updatePlayControls()
{
    const bool playing = m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
    m_playButton->setIcon(playing ? QIcon::fromTheme(QStringLiteral("media-playback-pause"),
                                                     style()->standardIcon(QStyle::SP_MediaPause))
                                  : QIcon::fromTheme(QStringLiteral("media-playback-start"),
                                                     style()->standardIcon(QStyle::SP_MediaPlay)));
    m_playButton->setAccessibleName(playing ? tr("Pause") : tr("Play"));
    // Until the shown item's source is set the player still holds the previous one.
    const bool current = m_player && !m_playDelay->isActive();
    // Unlike the play icon, which follows the player's real state, the times read 0 until the
    // player holds the shown item.
    const qint64 position = current ? m_player->position() : 0;
    const qint64 duration = current ? m_player->duration() : 0;
    m_time->setText(timeText(position) + QStringLiteral(" / ") + timeText(duration));
}

void Previewer::hideEvent(QHideEvent *event)
{
    // Stopping the timer as well keeps a sound from starting after the previewer was hidden.
    // Unlike a pause, the stop below also returns playback to the beginning.
    m_playDelay->stop();
    if (m_player)
        m_player->stop();
    QWidget::hideEvent(event);
}

void Previewer::changeEvent(QEvent *event)
{
    // The label palettes and token formats hold colours worked out from the old palette, so they
    // are made anew. The title and page strip read the palette while painting.
    if (event->type() == QEvent::PaletteChange) {
        applyTitleColours();
        m_colours->setPalette(palette());
        m_colours->rehighlight();
    }
    QWidget::changeEvent(event);
}
