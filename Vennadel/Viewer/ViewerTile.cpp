/*
 * Puts a header, a find bar made on demand and a text view over one ViewerDocument, and passes
 * events between them. The document's signals refresh the header's summary and, in follow mode,
 * scroll the view to the end. Searches go from the find bar or the view's callbacks through run()
 * to the document, and their result comes back through found(), which selects the match and writes
 * the status. What concerns the whole tile goes to the host or to a callback set by the owner. The
 * document is made before the widgets and is stopped by close() or stopWatching().
 */
#include "ViewerTile.h"

#include "TextViewerView.h"
#include "ViewerDocument.h"
#include "ViewerFindBar.h"

#include "Base/NativePath.h"
#include "Config/SizeFormat.h"
#include "Support/Localization.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// In milliseconds, as QTimer::singleShot() takes it.
constexpr int firstScreenWait = 40;

QToolButton *headerButton(QWidget *parent, const char *icon, const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Only the style is chosen here. The caller sets the text itself, which shows when the theme
    // has no such icon.
    if (button->icon().isNull())
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setToolTip(text);
    button->setAccessibleName(text);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // Both a file directly under the root and a path without a slash give "/": "/a.txt" has its
    // slash at 0, "a.txt" at -1. "/var/log/a.txt" gives "/var/log".
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

ViewerTile::ViewerTile(const TileID &id, const QString &path, bool follow, const QString &displayPath, TileHost *host,
                       QWidget *parent)
    : Tile(parent)
    , m_id(id)
    , m_path(QDir::cleanPath(path))
    , m_displayPath(displayPath)
    , m_host(host)
    , m_follows(follow)
{
    // The file is opened first, so that its first lines (as many as the tallest screen shows) are read while the
    // widgets are made.
    m_document = new ViewerDocument(m_path, TextViewerView::rowsOnScreen(), this);
    setAccessibleName(tr("Viewer"));
    setFocusPolicy(Qt::NoFocus);
    m_pathLabel = new QLabel(this);
    m_pathLabel->setTextFormat(Qt::PlainText);
    QFont pathFont = m_pathLabel->font();
    pathFont.setPointSizeF(pathFont.pointSizeF() * 0.9);
    pathFont.setWeight(QFont::DemiBold);
    m_pathLabel->setFont(pathFont);
    m_pathLabel->setForegroundRole(QPalette::WindowText);
    // With its width hint ignored, a long path is cut off in the label instead of forcing the tile
    // to be as wide as the path.
    m_pathLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_infoLabel = new QLabel(this);
    m_infoLabel->setTextFormat(Qt::PlainText);
    QFont infoFont = m_infoLabel->font();
    infoFont.setPointSizeF(infoFont.pointSizeF() * 0.9);
    m_infoLabel->setFont(infoFont);
    m_infoLabel->setForegroundRole(QPalette::PlaceholderText);
    m_infoLabel->setAccessibleName(tr("File summary"));
    m_findButton = headerButton(this, "edit-find", tr("Find in the file. Keys: Ctrl+F or /"));
    m_findButton->setText(tr("Find"));
    m_followButton =
        headerButton(this, "go-bottom", tr("Keep the end of the file in view while it grows, like tail -f. Key: F"));
    m_followButton->setText(tr("Follow"));
    // Overrides the icon-only style from headerButton(), so the word stays visible beside the
    // icon.
    m_followButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_followButton->setCheckable(true);
    m_followButton->setChecked(follow);
    m_placementButton = headerButton(this, "window-new", tr("Open in Window"));

    auto *headerRow = new QWidget(this);
    m_header = new QHBoxLayout(headerRow);
    m_header->setSpacing(8);
    m_header->addWidget(m_pathLabel, 1);
    m_header->addWidget(m_infoLabel);
    m_header->addWidget(m_findButton);
    m_header->addWidget(m_followButton);
    m_header->addWidget(m_placementButton);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    m_textView = new TextViewerView(this);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(headerRow);
    m_layout->addSpacing(2);
    m_layout->addWidget(separator);
    m_layout->addWidget(m_textView, 1);
    // Focus given to the tile goes on to the text view, which handles the keys.
    setFocusProxy(m_textView);

    // The callback is looked up at each click, so the owner can set it after construction or leave
    // it empty.
    connect(m_placementButton, &QToolButton::clicked, this, [this] {
        if (onTogglePlacement)
            onTogglePlacement();
    });
    // clicked() is used rather than toggled() because setFollows() calls setChecked(), which emits
    // toggled() but not clicked(); the slot therefore doesn't set itself off again.
    connect(m_followButton, &QToolButton::clicked, this, [this](bool on) { setFollows(on); });
    connect(m_findButton, &QToolButton::clicked, this, &ViewerTile::showFind);

    m_textView->onEscape = [this] { escape(); };
    m_textView->onToggleFollow = [this] { setFollows(!m_follows); };
    m_textView->onShowFind = [this] { showFind(); };
    m_textView->onFind = [this](bool backward) { find(backward); };
    // Only the wheel turns follow mode on or off by scrolling: away from the end off, back to it on.
    m_textView->onWheel = [this](bool atEnd) {
        // The flag and the button are set here without setFollows(), so the view isn't scrolled
        // again under the wheel and the host gets no tileDidChange().
        if (atEnd != m_follows) {
            m_follows = atEnd;
            m_followButton->setChecked(atEnd);
        }
    };

    connect(m_document, &ViewerDocument::stateChanged, this, &ViewerTile::updateInfo);
    connect(m_document, &ViewerDocument::indexGrew, this, &ViewerTile::indexGrew);
    connect(m_document, &ViewerDocument::indexReset, this, &ViewerTile::updateInfo);
    connect(m_document, &ViewerDocument::findFinished, this, &ViewerTile::found);
    m_textView->setDocument(m_document);
    showPath();
    updatePlacementButton();
    // Comes after setDocument() because the summary of an open file takes its line count from the
    // text view.
    updateInfo();

    // The first screen waits for the file's first lines, which are read while the widgets are made and come
    // within a few ms, rather than being painted empty just before; a file slow to open is painted empty after
    // `firstScreenWait`.
    if (m_document->state() == ViewerDocument::State::Opening) {
        setUpdatesEnabled(false);
        connect(m_document, &ViewerDocument::stateChanged, this, &ViewerTile::allowPainting);
        QTimer::singleShot(firstScreenWait, this, &ViewerTile::allowPainting);
    }
}

// Reached from the timer and from each change of the document's state, whichever comes first. The
// test makes the later calls do nothing.
void ViewerTile::allowPainting()
{
    if (!updatesEnabled())
        setUpdatesEnabled(true);
}

// Makes the bar on first use and returns the same one afterwards. Code that must not create it,
// such as hideFind() and escape(), tests m_findBar instead.
ViewerFindBar *ViewerTile::findBar()
{
    if (!m_findBar) {
        m_findBar = new ViewerFindBar(this);
        // Hidden from the start, so a caller that only sets the status doesn't bring the bar up;
        // showFind() is what shows it.
        m_findBar->hide();
        // Index 1 is the place right below the header row, above the separator.
        m_layout->insertWidget(1, m_findBar);
        connect(m_findBar, &ViewerFindBar::closeRequested, this, &ViewerTile::hideFind);
        connect(m_findBar, &ViewerFindBar::findNext, this, [this] { find(false); });
        connect(m_findBar, &ViewerFindBar::findPrevious, this, [this] { find(true); });
        connect(m_findBar, &ViewerFindBar::edited, this, &ViewerTile::findAgainFromAnchor);
    }
    return m_findBar;
}

ViewerTile::~ViewerTile() = default;

QString ViewerTile::directory() const
{
    return parentOf(m_path);
}

TileState ViewerTile::state() const
{
    return TileState::viewer(m_path, m_follows);
}

void ViewerTile::focus()
{
    m_textView->setFocus(Qt::OtherFocusReason);
}

// Stops the document once; further calls return at the flag.
void ViewerTile::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_document->stop();
}

void ViewerTile::setDisplayPath(const QString &displayPath)
{
    m_displayPath = displayPath;
    showPath();
}

void ViewerTile::setPlacement(ViewerPlacement placement)
{
    m_placement = placement;
    updatePlacementButton();
}

// A display path given by the owner is shown as it stands. Otherwise the file's own path is shown,
// with the home directory shortened to "~" in the label, while the tooltip keeps it in full.
void ViewerTile::showPath()
{
    QString text = m_displayPath;
    if (text.isEmpty()) {
        text = NativePath::displayText(m_path);
        const QString home = QDir::homePath();
        // The slash in the second test keeps a directory that merely begins like the home
        // directory from being shortened: with home "/home/u", "/home/u/a.txt" becomes "~/a.txt"
        // and "/home/user/a.txt" stays.
        if (text == home)
            text = QStringLiteral("~");
        else if (text.startsWith(home + u'/'))
            text = u'~' + text.mid(home.size());
    }
    m_pathLabel->setText(text);
    m_pathLabel->setToolTip(m_displayPath.isEmpty() ? NativePath::displayText(m_path) : m_displayPath);
}

void ViewerTile::updatePlacementButton()
{
    const bool tile = m_placement == ViewerPlacement::Tile;
    // In a tile the right end of the header stays free for the tile's own buttons.
    m_header->setContentsMargins(8, 4, tile ? 60 : 6, 2);
    const QString text = tile ? tr("Open in Window") : tr("Show as Tile");
    const char *icon = tile ? "window-new" : "view-split-left-right";
    m_placementButton->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    // The text is shown where the theme has no icon for the placement; it always says the current one.
    m_placementButton->setText(text);
    m_placementButton->setToolButtonStyle(m_placementButton->icon().isNull() ? Qt::ToolButtonTextOnly
                                                                             : Qt::ToolButtonIconOnly);
    m_placementButton->setToolTip(text);
    m_placementButton->setAccessibleName(text);
}

void ViewerTile::stopWatching()
{
    // Leaves m_closed alone, so a later close() still runs and calls stop() a second time.
    m_document->stop();
}

// Serves both the button and the view's key. The key doesn't touch the button, so its checked
// state is set here as well.
void ViewerTile::setFollows(bool follows)
{
    // Set before the host is told, so a host that asks for state() in tileDidChange() gets the new
    // value.
    m_follows = follows;
    m_followButton->setChecked(follows);
    if (follows)
        m_textView->scrollToEnd();
    if (TileHost *host = m_host.get())
        host->tileDidChange(m_id);
}

// In follow mode each growth of the index scrolls to the new end, which is what keeps the tail of
// the file in view.
void ViewerTile::indexGrew()
{
    if (m_follows)
        m_textView->scrollToEnd();
    updateInfo();
}

// Writes the summary for the document's state. Only an open file goes past the switch to the line
// count and size, with a percentage added while indexing is under way.
void ViewerTile::updateInfo()
{
    switch (m_document->state()) {
    case ViewerDocument::State::Opening:
        m_infoLabel->setText(QString());
        return;
    case ViewerDocument::State::Unreadable:
        m_infoLabel->setText(tr("The file can't be read."));
        return;
    case ViewerDocument::State::Deleted:
        m_infoLabel->setText(tr("Deleted"));
        return;
    case ViewerDocument::State::Open:
        break;
    }
    const QLocale locale = Localization::locale();
    const bool one = m_textView->lineCount() == 1;
    const QString lines = locale.toString(qlonglong(m_textView->lineCount()));
    const QString size = sizeFormatString(SizeFormat::Short, m_document->indexedEnd(), locale);
    if (m_document->isIndexing()) {
        // At least 1, so an empty target doesn't divide by zero. 300 bytes of 1200 give 25, and
        // fractions are cut off: 2 of 3 give 66.
        const int64_t target = std::max<int64_t>(m_document->indexTarget(), 1);
        const QString percent = locale.toString(int(m_document->indexedEnd() * 100 / target));
        m_infoLabel->setText(one ? tr("1 line · %1 · indexed %2%").arg(size, percent)
                                 : tr("%1 lines · %2 · indexed %3%").arg(lines, size, percent));
    } else {
        m_infoLabel->setText(one ? tr("1 line · %1").arg(size) : tr("%1 lines · %2").arg(lines, size));
    }
}

void ViewerTile::showFind()
{
    const std::optional<TextFile::ByteRange> selection = m_textView->selection();
    // The anchor is where searches start while the user types: the start of the selection, or the
    // top of the screen if nothing is selected. It is set again each time the bar is asked for.
    m_findAnchor = selection ? selection->begin : m_textView->firstVisibleOffset();
    ViewerFindBar *bar = findBar();
    bar->show();
    bar->field()->setFocus(Qt::ShortcutFocusReason);
    // Selecting the old text lets the user type a new search over it or repeat the old one with
    // Return.
    bar->field()->selectAll();
}

// Cancels a search still under way, clears the status so that it doesn't greet the next search,
// and gives the keyboard back to the text. The search text stays in the bar, so find() can go on
// using it while the bar is hidden.
void ViewerTile::hideFind()
{
    m_document->cancelFind();
    if (m_findBar) {
        m_findBar->hide();
        m_findBar->setStatus(QString());
    }
    m_textView->setFocus(Qt::OtherFocusReason);
}

void ViewerTile::find(bool backward)
{
    const QString text = m_findBar ? m_findBar->text() : QString();
    // With nothing to search for, whether the bar is missing or its field is empty, the request
    // opens the bar instead.
    if (text.isEmpty()) {
        showFind();
        return;
    }
    const std::optional<TextFile::ByteRange> selection = m_textView->selection();
    // Starts from the side of the selection that lies in the direction of the search, so repeated
    // calls move on from the current match. With 100 to 105 selected, forward starts at 105 and
    // backward at 100.
    const int64_t from = selection ? (backward ? selection->begin : selection->end) : m_textView->firstVisibleOffset();
    run(text, from, backward, true);
}

// Starts at the anchor and not at the last match, so typing "ab" after "a" can still match at the
// same place, and shortening the text brings back the earlier match.
void ViewerTile::findAgainFromAnchor()
{
    const QString text = findBar()->text();
    if (text.isEmpty()) {
        m_document->cancelFind();
        findBar()->setStatus(QString());
        return;
    }
    run(text, m_findAnchor, false, true);
}

void ViewerTile::run(const QString &text, int64_t from, bool backward, bool wraps)
{
    // Only an open or deleted file is searched; in the other states the request is dropped and the
    // status stays as it was.
    if (m_document->state() != ViewerDocument::State::Open && m_document->state() != ViewerDocument::State::Deleted)
        return;
    // Written before the search starts, so that a result, however soon it comes, is not
    // overwritten by this text.
    findBar()->setStatus(tr("Searching…"));
    m_document->find(text, from, backward, findBar()->matchCase(), wraps);
}

void ViewerTile::found(std::optional<TextFile::ByteRange> match, bool fromOtherEnd)
{
    // A match in bytes not indexed yet counts as not found.
    if (!match || match->end > m_document->indexedEnd()) {
        findBar()->setStatus(tr("Not found"));
        QApplication::beep();
        return;
    }
    m_textView->select(*match);
    const QString line = Localization::locale().toString(qlonglong(m_document->lineContaining(match->begin) + 1));
    findBar()->setStatus(fromOtherEnd ? tr("Line %1, from the other end").arg(line) : tr("Line %1").arg(line));
}

// Works in two steps: the first Escape closes an open find bar, the next one closes the tile. The
// host does that if there is one, else the owner's callback.
void ViewerTile::escape()
{
    // isHidden() tells whether the bar itself was hidden, even when a parent isn't on screen,
    // which isVisible() would mix up.
    if (m_findBar && !m_findBar->isHidden()) {
        hideFind();
        return;
    }
    if (TileHost *host = m_host.get())
        host->closeTile(m_id);
    else if (onRequestClose)
        onRequestClose();
}
