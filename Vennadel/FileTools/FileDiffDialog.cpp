/*
 * Builds a sheet that diffs two files and lets the user step through the changes. The constructor
 * and each toggled checkbox call compareAgain(), which hands the diffing to a background task and
 * fills the listing when the result comes back. Text results are coloured span by span and bring
 * the change offsets that goToChange() jumps to; other results go through show(), which drops
 * those offsets. m_generation ties a result to the request it came from, and done() sets m_closed,
 * after which no comparison starts.
 */
#include "FileDiffDialog.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "Config/SizeFormat.h"
#include "Support/Localization.h"
#include "Support/SheetTitle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

QFont listingFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(12);
    return font;
}

// Shortens a path under the home folder: with home /home/me, /home/me/docs/a.txt is shown as
// ~/docs/a.txt. The slash in the prefix test keeps /home/me2/a.txt from matching. The test runs on
// the raw path; only what is shown goes through displayText().
QString shownPath(const QString &path)
{
    const QString home = QDir::homePath();
    QString text = NativePath::displayText(path);
    if (path == home || path.startsWith(home + u'/'))
        text = u'~' + NativePath::displayText(path.mid(home.size()));
    return text;
}

// The ignored width hint lets a long path be cut off instead of widening the sheet, and the
// tooltip still gives it without the ~ shortening. The plain text format keeps angle brackets in a
// file name from being read as markup.
QLabel *pathLabel(const QString &path, QWidget *parent)
{
    auto *label = new QLabel(shownPath(path), parent);
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(NativePath::displayText(path));
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

QLabel *sign(const QString &text, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// Without a slash lastIndexOf() gives -1, so mid(0) returns the whole path.
QString fileName(const QString &path)
{
    return NativePath::displayText(path.mid(path.lastIndexOf(u'/') + 1));
}

} // namespace

FileDiffDialog::FileDiffDialog(const QString &left, const QString &right, QWidget *parent)
    : QDialog(parent)
    , m_left(left)
    , m_right(right)
    , m_whitespace(new QCheckBox(tr("Ignore Whitespace"), this))
    , m_case(new QCheckBox(tr("Ignore Case"), this))
    , m_changesOnly(new QCheckBox(tr("Only Changes"), this))
    , m_listing(new QPlainTextEdit(this))
    , m_spinner(new QProgressBar(this))
    , m_summary(new QLabel(this))
    , m_previous(new QPushButton(tr("Previous Change"), this))
    , m_next(new QPushButton(tr("Next Change"), this))
{
    setObjectName(QStringLiteral("fileDiffDialog"));
    setWindowTitle(tr("Compare Files"));
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(true);
    setMinimumSize(900, 560);

    auto *title = SheetTitle::make(tr("Compare Files"), this);
    auto *files = new QGridLayout;
    files->setVerticalSpacing(4);
    files->setHorizontalSpacing(8);
    files->addWidget(sign(QStringLiteral("−"), Qt::red, this), 0, 0);
    files->addWidget(pathLabel(left, this), 0, 1);
    files->addWidget(sign(QStringLiteral("+"), QColor(0x2e, 0xa0, 0x43), this), 1, 0);
    files->addWidget(pathLabel(right, this), 1, 1);
    files->setColumnStretch(1, 1);

    // Checked before the connect() below, so setting this default doesn't start a comparison in
    // the half-built sheet.
    m_changesOnly->setChecked(true);
    m_changesOnly->setToolTip(tr("Shows the changes with three lines around them, the lines in between folded."));
    auto *options = new QHBoxLayout;
    options->setSpacing(14);
    for (QCheckBox *box : { m_whitespace, m_case, m_changesOnly }) {
        options->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &FileDiffDialog::compareAgain);
    }
    options->addStretch(1);

    m_listing->setReadOnly(true);
    m_listing->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_listing->setFont(listingFont());
    m_listing->setAccessibleName(tr("Differences"));
    m_listing->document()->setDocumentMargin(5);

    // An empty range turns the bar into a busy indicator, since the comparison reports no
    // progress.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setFixedWidth(60);
    m_spinner->hide();
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setForegroundRole(QPalette::PlaceholderText);
    m_summary->setAccessibleName(tr("Summary"));
    auto *close = new QPushButton(tr("Close"), this);
    // Push buttons in a dialog are auto-default unless told otherwise, and Return would then press
    // one of them.
    for (QPushButton *button : { m_previous, m_next, close })
        button->setAutoDefault(false);
    m_previous->setToolTip(QKeySequence(QKeySequence::FindPrevious).toString(QKeySequence::NativeText));
    m_next->setToolTip(QKeySequence(QKeySequence::FindNext).toString(QKeySequence::NativeText));
    connect(m_previous, &QPushButton::clicked, this, &FileDiffDialog::previousChange);
    connect(m_next, &QPushButton::clicked, this, &FileDiffDialog::nextChange);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_spinner);
    bottom->addWidget(m_summary, 1);
    bottom->addSpacing(12);
    bottom->addWidget(m_previous);
    bottom->addWidget(m_next);
    bottom->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addLayout(files);
    layout->addLayout(options);
    layout->addWidget(m_listing, 1);
    layout->addSpacing(4);
    layout->addLayout(bottom);
    m_previous->setEnabled(false);
    m_next->setEnabled(false);
    resize(960, 620);
    m_listing->setFocus(Qt::OtherFocusReason);
    // Has to come last: it reads the checkboxes and changes the spinner and summary set up above.
    compareAgain();
}

// Covers a sheet that is destroyed without done() having run, for example together with its
// parent.
FileDiffDialog::~FileDiffDialog()
{
    stop();
}

// Cancelling asks the task to end, and raising the generation makes any result that still arrives
// count as outdated. Both are needed, as a task may already have finished when it is cancelled.
void FileDiffDialog::stop()
{
    m_task.cancel();
    m_comparing = false;
    ++m_generation;
}

// Starts over with the current checkbox states. The old listing and its change offsets stay until
// the new result replaces them, so stepping goes on working on the text that is on screen.
void FileDiffDialog::compareAgain()
{
    if (m_closed)
        return;
    stop();
    const FileDiff::Options options{ m_whitespace->isChecked(), m_case->isChecked() };
    const bool changesOnly = m_changesOnly->isChecked();
    m_spinner->show();
    m_summary->setText(tr("Comparing…"));
    // Read after stop(), which has just raised it. The first comparison runs as generation 1; a
    // checkbox toggled meanwhile starts generation 2, and a late result of 1 is dropped.
    const quint64 generation = m_generation;
    m_comparing = true;
    // The work gets copies of the paths and checkbox states, because widgets may only be touched
    // on the GUI thread. The listing is built there too, but only for a text result, the one kind
    // that has lines to show.
    m_task = Background::run(
        this,
        [left = m_left, right = m_right, options, changesOnly](std::stop_token stop) {
            std::pair<FileDiff::Comparison, DiffListing> result;
            result.first = FileDiff::compare(left, right, options, stop);
            if (result.first.kind == FileDiff::Comparison::Kind::Text)
                result.second = DiffListing::build(result.first, changesOnly);
            return result;
        },
        [this, generation, changesOnly](std::pair<FileDiff::Comparison, DiffListing> result) {
            // An outdated result must not touch the spinner or m_comparing, which by now belong to
            // a newer comparison.
            if (generation != m_generation)
                return;
            m_comparing = false;
            m_spinner->hide();
            if (result.first.kind == FileDiff::Comparison::Kind::Text) {
                const DiffListing &listing = result.second;
                // The offsets are positions in listing.text, so they have to be replaced together
                // with the text set below.
                m_changeStarts = listing.changeStarts;
                m_current = -1;
                // Stays visible only when there are no change offsets; otherwise goToChange(0)
                // replaces it with the position.
                m_summary->setText(
                    tr("%1 changes").arg(Localization::locale().toString(qlonglong(result.first.changes))));
                QTextDocument *document = m_listing->document();
                // Holds back repainting until the text and all its colours are in place.
                m_listing->setUpdatesEnabled(false);
                m_listing->setPlainText(listing.text);
                const QPalette palette = m_listing->palette();
                QTextCharFormat gutter;
                gutter.setForeground(palette.color(QPalette::PlaceholderText));
                QTextCharFormat removed;
                // The alpha of 41 out of 255, about 16 %, tints the line while the text on it
                // stays legible.
                removed.setBackground(QColor(255, 59, 48, 41));
                QTextCharFormat added;
                added.setBackground(QColor(52, 199, 89, 41));
                QTextCharFormat fold;
                fold.setForeground(palette.color(QPalette::PlaceholderText));
                QTextCursor cursor(document);
                // Groups the many format changes into one edit, so the document is laid out once
                // and not for each span.
                cursor.beginEditBlock();
                for (const DiffListing::Span &span : listing.spans) {
                    // The first call moves cursor and anchor together, the second only the cursor,
                    // which selects the span: start 10 and length 4 select positions 10 to 14.
                    // Merging then sets just the properties that the format carries, so a span's
                    // colour leaves other formatting alone.
                    cursor.setPosition(int(span.start));
                    cursor.setPosition(int(span.start + span.length), QTextCursor::KeepAnchor);
                    switch (span.kind) {
                    case DiffListing::Span::Kind::Gutter:
                        cursor.mergeCharFormat(gutter);
                        break;
                    case DiffListing::Span::Kind::Removed:
                        cursor.mergeCharFormat(removed);
                        break;
                    case DiffListing::Span::Kind::Added:
                        cursor.mergeCharFormat(added);
                        break;
                    case DiffListing::Span::Kind::Fold:
                        cursor.mergeCharFormat(fold);
                        break;
                    }
                }
                cursor.endEditBlock();
                m_listing->setUpdatesEnabled(true);
                // The starting point for a listing without changes; with changes, goToChange(0)
                // moves on from here.
                m_listing->moveCursor(QTextCursor::Start);
                m_listing->horizontalScrollBar()->setValue(0);
                m_previous->setEnabled(!m_changeStarts.isEmpty());
                m_next->setEnabled(!m_changeStarts.isEmpty());
                if (!m_changeStarts.isEmpty())
                    goToChange(0);
                return;
            }
            show(result.first, changesOnly);
        });
}

// Puts the same sentence in the summary and the listing, so the large area isn't left blank. A
// secondary verdict is drawn in the paler placeholder colour.
void FileDiffDialog::showVerdict(const QString &text, bool secondary)
{
    m_summary->setText(text);
    m_listing->setPlainText(text);
    QPalette palette = m_listing->palette();
    palette.setColor(QPalette::Text, secondary ? QApplication::palette().color(QPalette::PlaceholderText)
                                               : QApplication::palette().color(QPalette::Text));
    m_listing->setPalette(palette);
}

// Handles the results that have no listing. Text results are dealt with in compareAgain() and
// don't get here.
void FileDiffDialog::show(const FileDiff::Comparison &comparison, bool)
{
    // Offsets of an earlier listing would point into the wrong text. Once the list is empty, the
    // Find Next and Find Previous keys only beep.
    m_changeStarts.clear();
    m_current = -1;
    m_previous->setEnabled(false);
    m_next->setEnabled(false);
    m_listing->setPalette(QApplication::palette());
    const QLocale locale = Localization::locale();
    using Kind = FileDiff::Comparison::Kind;
    switch (comparison.kind) {
    case Kind::Binary: {
        const QString sizes = comparison.leftSize == comparison.rightSize
            ? tr("Both have %1.").arg(sizeFormatString(SizeFormat::Short, comparison.leftSize, locale))
            : tr("The left one has %1, the right one %2.")
                  .arg(sizeFormatString(SizeFormat::Short, comparison.leftSize, locale),
                       sizeFormatString(SizeFormat::Short, comparison.rightSize, locale));
        showVerdict(tr("The files differ from byte %1 on.").arg(locale.toString(qlonglong(comparison.firstDifference)))
                        + u' ' + sizes,
                    false);
        break;
    }
    case Kind::Identical:
        // The boxes still match this result's options, since toggling one raises the generation
        // and discards the result. With either box ticked, equality is only claimed apart from
        // what was ignored.
        showVerdict(m_whitespace->isChecked() || m_case->isChecked()
                        ? tr("The files are the same, apart from what's ignored.")
                        : tr("The files are identical."),
                    true);
        break;
    case Kind::Unreadable:
        // Nothing could be compared, so the listing is emptied and the summary alone names the
        // file.
        m_listing->clear();
        m_summary->setText(tr("“%1” can't be read.").arg(fileName(comparison.unreadable)));
        break;
    default:
        break;
    }
}

// Index counts from 0 and the summary from 1: index 0 of 5 reads “Change 1 of 5”. An index out of
// range changes nothing. The cursor has to be set before centerCursor(), which scrolls to wherever
// it is.
void FileDiffDialog::goToChange(int index)
{
    if (index < 0 || index >= m_changeStarts.size())
        return;
    m_current = index;
    QTextCursor cursor = m_listing->textCursor();
    cursor.setPosition(int(m_changeStarts[index]));
    m_listing->setTextCursor(cursor);
    m_listing->centerCursor();
    m_summary->setText(tr("Change %1 of %2")
                           .arg(Localization::locale().toString(index + 1),
                                Localization::locale().toString(qsizetype(m_changeStarts.size()))));
}

void FileDiffDialog::nextChange()
{
    if (m_changeStarts.isEmpty()) {
        QApplication::beep();
        return;
    }
    goToChange(DiffListing::step(m_current, int(m_changeStarts.size()), 1));
}

// A current change of -1, meaning none is chosen yet, counts as the first one before stepping
// back.
void FileDiffDialog::previousChange()
{
    if (m_changeStarts.isEmpty()) {
        QApplication::beep();
        return;
    }
    goToChange(DiffListing::step(m_current < 0 ? 0 : m_current, int(m_changeStarts.size()), -1));
}

// Gets the keys that the focused child doesn't accept. Those not handled here go on to QDialog,
// which closes the sheet on Escape.
void FileDiffDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::FindNext)) {
        nextChange();
        return;
    }
    if (event->matches(QKeySequence::FindPrevious)) {
        previousChange();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FileDiffDialog::done(int result)
{
    // The flag lets onClose run once even if done() is called again. It is set before onClose
    // runs, so nothing the callback does can start another comparison.
    if (!m_closed) {
        m_closed = true;
        stop();
        if (onClose)
            onClose();
    }
    QDialog::done(result);
}
