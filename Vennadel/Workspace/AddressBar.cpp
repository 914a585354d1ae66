/*
 * Runs an address line whose text is resolved or completed in the background and opened through a
 * callback. The field keeps the whole address apart from the possibly shortened text on display,
 * and reports keys and focus changes to the bar. The bar remembers the location last shown, which
 * a revert brings back, and the folder where relative text starts. Going, completing, reverting
 * and typing each raise m_generation, and a background result that carries an older number is
 * dropped. The frame's look follows an amount from 0 to 1 that is animated on focus changes.
 */
#include "AddressBar.h"

#include "AddressCompletion.h"
#include "Base/Background.h"
#include "Base/NativePath.h"
#include "Support/Toast.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolButton>
#include <QVariantAnimation>

#include <algorithm>

namespace {

constexpr int glowRoom = 2; // around the frame, for the glow
constexpr int frameHeight = 28;
constexpr int buttonLeading = 8;
constexpr int buttonWidth = 18;
constexpr int buttonToField = 6;
constexpr int fieldTrailing = 10;
// Everything beside the field: 2 * 2 + 8 + 18 + 6 + 10 = 46 pixels.
constexpr int chromeWidth = 2 * glowRoom + buttonLeading + buttonWidth + buttonToField + fieldTrailing;

// Blends each channel, alpha included: amount 0 gives `from`, 1 gives `to`, and a channel going
// from 0.2 to 0.6 is 0.4 at amount 0.5.
QColor mix(const QColor &from, const QColor &to, qreal amount)
{
    const auto blend = [amount](float a, float b) { return a + (b - a) * float(amount); };
    return QColor::fromRgbF(blend(from.redF(), to.redF()), blend(from.greenF(), to.greenF()),
                            blend(from.blueF(), to.blueF()), blend(from.alphaF(), to.alphaF()));
}

// The icon in one colour, as the symbolic icons of the desktop are drawn.
QIcon tinted(const QIcon &icon, const QColor &color, QSize size)
{
    // Asked for at twice the density, so a 12 by 12 icon can have 24 by 24 pixels.
    QPixmap pixmap = icon.pixmap(size, 2.0);
    QPainter painter(&pixmap);
    // SourceIn keeps the icon's alpha and replaces its colour, so the fill takes the icon's shape.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    painter.end();
    return QIcon(pixmap);
}

QString userHome()
{
    return NativePath::decode(qgetenv("HOME"));
}

} // namespace

AddressField::AddressField(QWidget *parent)
    : QLineEdit(parent)
{
    setPlaceholderText(tr("Address"));
    setAccessibleName(tr("Address"));
    setFrame(false);
    QPalette clear = palette();
    // Lets the rounded background painted by the bar show through.
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
    setMinimumWidth(AddressBar::minimumFieldWidth);
    setMaximumWidth(AddressBar::maximumFieldWidth);
}

QString AddressField::address() const
{
    // While editing, the line's own text is the current one; otherwise it may be shortened and
    // only m_address is whole.
    return m_editing ? text() : m_address;
}

void AddressField::setAddress(const QString &text)
{
    // Stored in both states, so address() is right whether or not the field is being edited.
    m_address = text;
    if (m_editing)
        setText(text);
    else
        showShortened();
}

void AddressField::showShortened()
{
    // Shortening during editing would replace what the user types with an ellipsis text.
    if (m_editing)
        return;
    const QMargins margins = textMargins();
    // The width left for text, less 4 pixels of slack. It can fall below zero in a very narrow
    // field, hence the clamp below.
    const int room = contentsRect().width() - margins.left() - margins.right() - 4;
    setText(fontMetrics().elidedText(m_address, Qt::ElideLeft, std::max(0, room)));
    setCursorPosition(0);
}

bool AddressField::event(QEvent *event)
{
    // Tab completes here instead of moving the focus.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Handled in event() because QWidget uses Tab for focus changes before keyPressEvent() is
        // reached. Shift+Tab arrives as Key_Backtab and keeps its usual effect.
        if (key->key() == Qt::Key_Tab && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (onTab)
                onTab();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void AddressField::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter carries KeypadModifier, which is masked out so that it counts as a plain
    // key. With Shift, Ctrl or Alt held, the keys below go to QLineEdit.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    std::function<void()> *handler = nullptr;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier)
        handler = &onReturn;
    else if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier)
        handler = &onEscape;
    else if (event->key() == Qt::Key_Down && modifiers == Qt::NoModifier)
        handler = &onDown;
    if (!handler) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Accepted even when no callback is set, so the key does not travel on to the parent.
    event->accept();
    if (*handler)
        (*handler)();
}

void AddressField::beginEditing()
{
    // focusAddress() and focusInEvent() may both call this; the second call must not overwrite
    // text already typed.
    if (m_editing)
        return;
    m_editing = true;
    // setText() drops the selection and the undo history, so it is skipped when the text is
    // already whole.
    if (text() != m_address)
        setText(m_address);
}

void AddressField::focusInEvent(QFocusEvent *event)
{
    // Before the base class, which may select everything on focus; the selection must cover the
    // whole address, not the shortened one.
    beginEditing();
    QLineEdit::focusInEvent(event);
    if (onFocus)
        onFocus();
}

void AddressField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A menu of the field's own (completions, recent addresses) keeps the editing going.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    // The order matters: the typed text is stored and editing ended before the callback, which may
    // read or replace the address. Shortening comes last, as it does nothing while m_editing is
    // set and should work on the callback's result.
    m_address = text();
    m_editing = false;
    if (onFocusLost)
        onFocusLost(event->reason());
    showShortened();
}

void AddressField::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // How much of the address fits depends on the width, so it is shortened again from the whole
    // text.
    showShortened();
}

AddressBar::Style AddressBar::defaultStyle()
{
    const QPalette palette = QApplication::palette();
    return Style { palette.color(QPalette::Highlight), palette.color(QPalette::Mid) };
}

AddressBar::AddressBar(QWidget *parent)
    : QWidget(parent)
    , m_style(defaultStyle())
    , m_home(userHome())
{
    setFixedHeight(frameHeight + 2 * glowRoom);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(tr("Address"));

    m_historyButton = new QToolButton(this);
    m_historyButton->setAutoRaise(true);
    // A click on the button leaves the keyboard in the field, so editing goes on.
    m_historyButton->setFocusPolicy(Qt::NoFocus);
    m_historyButton->setFixedSize(buttonWidth, buttonWidth);
    m_historyButton->setIconSize(QSize(12, 12));
    // A one-colour icon takes the frame's tint; a coloured one is shown as it is.
    m_clock = QIcon::fromTheme(QStringLiteral("document-open-recent-symbolic"));
    m_tintable = !m_clock.isNull();
    if (m_clock.isNull())
        m_clock = QIcon::fromTheme(QStringLiteral("document-open-recent"));
    if (m_clock.isNull()) {
        m_clock = style()->standardIcon(QStyle::SP_ArrowDown);
        m_tintable = true;
    }
    updateTint();
    m_historyButton->setAccessibleName(tr("Recent Addresses"));
    m_historyButton->setToolTip(tr("Recent addresses: click here or press ↓."));
    connect(m_historyButton, &QToolButton::clicked, this, &AddressBar::showHistory);

    m_field = new AddressField(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(glowRoom + buttonLeading, glowRoom, glowRoom + fieldTrailing, glowRoom);
    row->setSpacing(buttonToField);
    row->addWidget(m_historyButton, 0, Qt::AlignVCenter);
    row->addWidget(m_field, 1, Qt::AlignVCenter);

    // The callbacks hold a guarded pointer, so a call that comes after the bar is gone does
    // nothing.
    const QPointer<AddressBar> self(this);
    m_field->onReturn = [self] {
        if (self)
            self->go();
    };
    m_field->onEscape = [self] {
        if (self)
            self->revert();
    };
    m_field->onTab = [self] {
        if (self)
            self->complete();
    };
    m_field->onDown = [self] {
        if (self)
            self->showHistory();
    };
    m_field->onFocus = [self] {
        if (self)
            self->setActive(true);
    };
    m_field->onFocusLost = [self](Qt::FocusReason reason) {
        if (self)
            self->fieldLostFocus(reason);
    };
    // textEdited comes from the user's changes only, not from setText(). Typing thus makes a
    // running lookup stale, while the bar's own updates do not.
    connect(m_field, &QLineEdit::textEdited, this, [this] { ++m_generation; });

    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(150);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_activeAmount = value.toReal();
        update();
    });
}

AddressBar::~AddressBar() = default;

bool AddressBar::isEditing() const
{
    return m_field->isEditing();
}

void AddressBar::showAddress(const QString &text, const QString &folder)
{
    // Both are updated during editing too, so Escape returns to the newest location and relative
    // text starts from the newest folder.
    m_folder = folder;
    m_shownText = text;
    if (!isEditing())
        m_field->setAddress(text);
}

void AddressBar::focusAddress()
{
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->beginEditing(); // also while the window waits to be activated
    setActive(true);
    // Last, because beginEditing() may replace the text, which would clear the selection.
    m_field->selectAll();
}

void AddressBar::go()
{
    const QString typed = m_field->address();
    // The number this lookup must still match when it returns. If one Return takes 5 and the next
    // takes 6, the result carrying 5 is ignored. The worker gets copies of the text, folder and
    // home, so it does not touch the bar's fields.
    const quint64 generation = ++m_generation;
    if (typed.trimmed().isEmpty()) {
        revert();
        return;
    }
    // Off the main thread: it may read a folder on a mount that does not answer.
    Background::run(
        this, [typed, folder = m_folder, home = m_home] { return Address::resolve(typed, folder, home); },
        [this, typed, generation](const std::optional<QString> &path) {
            if (generation != m_generation)
                return;
            // No path came out of the text, so this ends like Escape, without a message.
            if (!path) {
                revert();
                return;
            }
            // Only an address that the panel could open enters the history.
            if (onOpen && onOpen(*path)) {
                AddressHistory history = AddressHistoryStore::history();
                history.record(*path);
                AddressHistoryStore::save(history);
                // showAddress() leaves the text alone during editing, so the typed text is
                // replaced here with the location now shown.
                m_field->setAddress(m_shownText);
                return;
            }
            // The typed text stays in the field, so it can be corrected.
            QApplication::beep();
            Toast::show(Address::doesNotExistMessage(typed, m_home), QString(), window(), 5.0);
        });
}

void AddressBar::complete()
{
    const QString typed = m_field->address();
    const QString text = AddressCompletion::textToComplete(typed, m_shownText);
    const quint64 generation = ++m_generation;
    // Off the main thread: it may read a folder on a mount that does not answer.
    Background::run(
        this, [text, folder = m_folder, home = m_home] { return Address::complete(text, folder, false, home); },
        [this, typed, generation](const Address::Completion &completion) {
            // The text is compared as well, because setAddress() can change it without raising the
            // generation.
            if (generation != m_generation || m_field->address() != typed)
                return;
            // A menu is offered only when several names match and completion added nothing. If
            // "~/Do" matches Documents and Downloads and comes back unchanged, both are listed; if
            // the text comes back longer, it is put into the field first.
            if (completion.names.size() >= 2 && completion.text == typed) {
                auto *menu = new QMenu(this);
                for (const AddressCompletion::MenuEntry &entry :
                     AddressCompletion::menuEntries(typed, completion.names)) {
                    const QString chosen = entry.text;
                    connect(menu->addAction(entry.title), &QAction::triggered, this, [this, chosen] {
                        m_field->setAddress(chosen);
                        m_field->setCursorPosition(int(chosen.size()));
                        // Completes again from the chosen text, so the user can go down folder by
                        // folder.
                        complete();
                    });
                }
                popUp(menu, m_field->mapToGlobal(QPoint(0, m_field->height() + 4)));
            } else if (!completion.names.isEmpty()) {
                m_field->setAddress(completion.text);
                m_field->setCursorPosition(int(completion.text.size()));
            } else {
                QApplication::beep();
            }
        });
}

void AddressBar::revert()
{
    // A lookup still running can then no longer open a path or change the text after the revert.
    ++m_generation;
    m_field->setAddress(m_shownText);
    setActive(false);
    // After the text is restored, so the focus-out that follows stores the restored address and
    // not the abandoned one.
    if (onFocusActiveTile)
        onFocusActiveTile();
}

QMenu *AddressBar::historyMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const AddressHistory &history = AddressHistoryStore::history();
    // An empty history gives a single disabled entry, without the command to clear it.
    if (history.paths.isEmpty()) {
        menu->addAction(tr("No addresses yet"))->setEnabled(false);
        return menu;
    }
    menu->addAction(tr("Recent Addresses"))->setEnabled(false);
    const QPointer<AddressBar> self(this);
    for (const QString &path : history.paths) {
        // The title is shortened for reading; the action carries the full path, which is the one
        // opened.
        QAction *item = menu->addAction(NativePath::displayText(Address::abbreviated(path, m_home)));
        item->setData(path);
        // The menu is the connection's context, so the connection ends with the menu even if the
        // bar lives longer.
        connect(item, &QAction::triggered, menu, [self, path] {
            if (self)
                self->chooseHistory(path);
        });
    }
    menu->addSeparator();
    connect(menu->addAction(tr("Clear Recent Addresses")), &QAction::triggered, menu,
            [] { AddressHistoryStore::save(AddressHistory()); });
    return menu;
}

void AddressBar::showHistory()
{
    popUp(historyMenu(this), mapToGlobal(QPoint(0, height() + 4)));
}

void AddressBar::chooseHistory(const QString &path)
{
    // Goes through the same steps as a typed address, so a folder that is gone gives the same
    // message and a successful one is recorded again.
    m_field->setAddress(NativePath::displayText(path));
    go();
}

void AddressBar::popUp(QMenu *menu, QPoint at)
{
    // One menu at a time: the former one is closed before m_menu is pointed at the new one.
    if (m_menu)
        m_menu->close();
    // The menu deletes itself once closed, and the guarded m_menu then becomes null. popup()
    // returns at once, so the menu must outlive this call.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menu = menu;
    menu->popup(at);
}

void AddressBar::fieldLostFocus(Qt::FocusReason reason)
{
    // The field has already left editing here, so address() returns the text stored on focus-out.
    // For some focus reasons that text is kept, for others the shown location comes back.
    setActive(false);
    if (AddressCompletion::lostFocusReverts(reason) && m_field->address() != m_shownText)
        m_field->setAddress(m_shownText);
}

void AddressBar::setFrameStyle(const Style &style)
{
    m_style = style;
    updateTint();
    update();
}

void AddressBar::updateTint()
{
    // A coloured icon keeps its own colours, whatever the active state.
    if (!m_tintable) {
        m_historyButton->setIcon(m_clock);
        return;
    }
    QColor secondary = palette().color(QPalette::WindowText);
    secondary.setAlphaF(0.55f);
    m_historyButton->setIcon(tinted(m_clock, m_active ? m_style.activeColor : secondary, m_historyButton->iconSize()));
}

void AddressBar::setActive(bool active)
{
    // Focus handling and focusAddress() can both ask for the same state; a repeat must not restart
    // the animation.
    if (active == m_active)
        return;
    m_active = active;
    updateTint();
    const qreal target = active ? 1 : 0;
    // A running animation would otherwise go on overwriting m_activeAmount.
    m_animation->stop();
    if (m_style.focusAnimation && isVisible()) {
        // Starts from the current amount, so leaving the field at 0.4 fades from 0.4 to 0 without
        // a jump.
        m_animation->setStartValue(m_activeAmount);
        m_animation->setEndValue(target);
        m_animation->start();
    } else {
        // Without animation, or while hidden, the final look is taken at once.
        m_activeAmount = target;
        update();
    }
}

void AddressBar::setPreferredFieldWidth(int width)
{
    // 50 becomes 120 and 2000 becomes 900. An unchanged result returns early and spares a new
    // layout.
    const int clamped = std::clamp(width, minimumFieldWidth, maximumFieldWidth);
    if (clamped == m_preferredFieldWidth)
        return;
    m_preferredFieldWidth = clamped;
    // Makes the parent layout ask for sizeHint() again.
    updateGeometry();
}

QSize AddressBar::sizeHint() const
{
    // With the default width of 900 this is 946 by 32.
    return { m_preferredFieldWidth + chromeWidth, frameHeight + 2 * glowRoom };
}

QSize AddressBar::minimumSizeHint() const
{
    return { minimumFieldWidth + chromeWidth, frameHeight + 2 * glowRoom };
}

void AddressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal amount = m_activeAmount;
    const QRectF frame = QRectF(rect()).adjusted(glowRoom, glowRoom, -glowRoom, -glowRoom);
    const qreal radius = std::clamp(m_style.cornerRadius, 0.0, 8.0);

    if (m_style.glow && amount > 0) {
        // Rings 1 and 2 lie outside the frame, within the margin kept by glowRoom. At full amount
        // their opacities are 0.6 / 2 = 0.3 and 0.6 / 3 = 0.2.
        for (int ring = 1; ring <= glowRoom; ++ring) {
            QColor glow = m_style.activeColor;
            glow.setAlphaF(float(0.6 * amount / (ring + 1)));
            QPainterPath path;
            path.addRoundedRect(frame.adjusted(-ring, -ring, ring, ring), radius + ring, radius + ring);
            painter.strokePath(path, QPen(glow, 1));
        }
    }

    // With borders of 2 and 3, amount 0.5 gives a width of 2.5; it is not drawn thinner than 1.
    const qreal width = std::max(1.0, m_style.borderWidth + (m_style.activeBorderWidth - m_style.borderWidth) * amount);
    // A pen is centred on its path, so moving the path in by half the width keeps the border
    // inside the frame. The radius shrinks by the same half.
    const QRectF inner = frame.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    QPainterPath outline;
    outline.addRoundedRect(inner, std::max(0.0, radius - width / 2), std::max(0.0, radius - width / 2));
    QColor background = palette().color(QPalette::Base);
    // The background goes from 55% opaque when inactive to 90% when active.
    background.setAlphaF(float(0.55 + 0.35 * amount));
    painter.fillPath(outline, background);
    painter.strokePath(outline, QPen(mix(m_style.inactiveColor, m_style.activeColor, amount), width));
}

void AddressBar::mousePressEvent(QMouseEvent *event)
{
    // A click on the frame around the field starts editing too.
    m_field->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void AddressBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        // The tinted icon is a finished pixmap, so a new palette shows only after it is made
        // again.
        updateTint();
        update();
    }
    QWidget::changeEvent(event);
}
