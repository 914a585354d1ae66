/*
 * The list of files and an index decide what is on screen: `setFiles` and `setCurrentIndex` change
 * them and end in `showCurrent`, which brings the stepper, the previewer and the window title into
 * step. `setTarget` reduces the list to one item or none and goes to the previewer itself, since
 * it carries a title and a note. A key press passes through `event`, then `keyPressEvent`, where
 * the handler is asked between Escape and Space. When the program hides the window, its size is
 * saved and the previewer stopped.
 */
#include "QuickLookPanel.h"

#include "Config/SupportFiles.h"
#include "Previewer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QSize defaultSize(560, 480);

QSize rememberedSize()
{
    if (!SupportFiles::checkReadable(SupportFiles::userDefaultsPath()))
        return defaultSize;
    const QSettings defaults(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    const QSize size = defaults.value(QuickLookPanel::sizeKey()).toSize();
    // A missing value reads as an invalid size. The bounds equal the minimum size set in the
    // constructor, and a size failing either one is dropped whole: 190 by 600 gives 560 by 480,
    // not 200 by 600.
    return size.isValid() && size.width() >= 200 && size.height() >= 150 ? size : defaultSize;
}

} // namespace

QuickLookPanel::QuickLookPanel(QWidget *parent)
    : QWidget(parent, Qt::Tool)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(tr("Preview"));
    setMinimumSize(200, 150);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_previewer = new Previewer(this);
    layout->addWidget(m_previewer, 1);

    m_stepper = new QWidget(this);
    auto *stepper = new QHBoxLayout(m_stepper);
    stepper->setContentsMargins(8, 2, 8, 4);
    m_previous = new QToolButton(m_stepper);
    m_previous->setIcon(QIcon::fromTheme(QStringLiteral("go-previous"), style()->standardIcon(QStyle::SP_ArrowLeft)));
    m_previous->setAccessibleName(tr("Previous File"));
    m_next = new QToolButton(m_stepper);
    m_next->setIcon(QIcon::fromTheme(QStringLiteral("go-next"), style()->standardIcon(QStyle::SP_ArrowRight)));
    m_next->setAccessibleName(tr("Next File"));
    m_counter = new QLabel(m_stepper);
    for (QToolButton *button : { m_previous, m_next }) {
        button->setAutoRaise(true);
        // A click on a button leaves the focus where it was, so Space keeps its meaning for the
        // panel instead of pressing the button.
        button->setFocusPolicy(Qt::NoFocus);
    }
    stepper->addStretch(1);
    stepper->addWidget(m_previous);
    stepper->addWidget(m_counter);
    stepper->addWidget(m_next);
    stepper->addStretch(1);
    layout->addWidget(m_stepper);
    m_stepper->hide();
    // The index may step outside the list here; `setCurrentIndex` clamps it.
    connect(m_previous, &QToolButton::clicked, this, [this] { setCurrentIndex(m_index - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { setCurrentIndex(m_index + 1); });

    resize(rememberedSize());
    setWindowTitle(m_previewer->title());
}

QuickLookPanel::~QuickLookPanel() = default;

QString QuickLookPanel::sizeKey()
{
    return QStringLiteral("QuickLookPanelSize");
}

void QuickLookPanel::setFiles(const QStringList &paths)
{
    // With an empty list the index is 0 and the test fails, leaving a null string that matches no
    // file below. Showing b of a, b, c and given x, a, b, the index becomes 2; given x, y it falls
    // back to 0.
    const QString current = m_index < m_files.size() ? m_files.at(m_index) : QString();
    m_files = paths;
    // Stay on the file shown when it is still among them.
    const qsizetype kept = current.isNull() ? -1 : m_files.indexOf(current);
    m_index = kept >= 0 ? int(kept) : 0;
    showCurrent();
}

void QuickLookPanel::setCurrentIndex(int index)
{
    // With no files the upper bound of the clamp would be -1, below the lower one, which
    // `std::clamp` does not allow.
    if (m_files.isEmpty())
        return;
    m_index = std::clamp(index, 0, int(m_files.size()) - 1);
    showCurrent();
}

void QuickLookPanel::setTarget(const std::optional<QString> &path, const std::optional<QString> &title,
                               const std::optional<QString> &note)
{
    // The item is kept as a list of one, so a later `setFiles` holding the same path stays on it.
    m_files = path ? QStringList { *path } : QStringList();
    m_index = 0;
    m_stepper->hide();
    m_previewer->setTarget(path, title, note);
    setWindowTitle(m_previewer->title());
}

void QuickLookPanel::showCurrent()
{
    const bool several = m_files.size() > 1;
    m_stepper->setVisible(several);
    if (several) {
        m_counter->setText(tr("%1 of %2").arg(m_index + 1).arg(m_files.size()));
        m_previous->setEnabled(m_index > 0);
        m_next->setEnabled(m_index + 1 < m_files.size());
    }
    // This comes before the title is read, because the previewer's title follows from its target.
    m_previewer->setTarget(m_files.isEmpty() ? std::nullopt : std::optional<QString>(m_files.at(m_index)));
    setWindowTitle(m_previewer->title());
}

void QuickLookPanel::open()
{
    // Only the first opening places the window; later ones leave it where the user moved it.
    // Without a parent there is nothing to centre on.
    if (!m_placed && parentWidget()) {
        // First shown beside the middle of the window it belongs to.
        const QRect window = parentWidget()->window()->frameGeometry();
        move(window.center() - QPoint(width() / 2, height() / 2));
        m_placed = true;
    }
    show();
    raise();
}

bool QuickLookPanel::event(QEvent *event)
{
    // Tab belongs to the panel's key map, not to moving the focus inside this window.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void QuickLookPanel::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is ignored, but Shift, Ctrl and the like make the comparisons below fail.
    // The handler still gets the event with its full modifiers.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        close();
        return;
    }
    // Asked after Escape, which the handler therefore cannot take over, and before Space, which it
    // can.
    if (m_keyHandler && m_keyHandler(event)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && modifiers == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void QuickLookPanel::saveSize() const
{
    // The same check as on reading: a defaults file that fails it is not written to either.
    if (!SupportFiles::checkReadable(SupportFiles::userDefaultsPath()))
        return;
    QSettings defaults(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    defaults.setValue(sizeKey(), size());
}

void QuickLookPanel::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}

void QuickLookPanel::hideEvent(QHideEvent *event)
{
    // A spontaneous hide comes from the window system, as when the window is minimised; it neither
    // saves the size nor stops the previewer here.
    if (!event->spontaneous()) {
        saveSize();
        m_previewer->stop();
    }
    QWidget::hideEvent(event);
}
