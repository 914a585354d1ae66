/*
 * Shows the tour's steps one page at a time in a window of fixed size. show() is the centre: it
 * clamps the index, has makePage() build a new page, swaps it for the old one and brings the dots,
 * the counter and the buttons into line. Paging, present() and reload() go through it, while a
 * page's own button goes through run() to the owner's callbacks. An application-wide event filter
 * brings the arrows and Escape to keyPressEvent() from the window's controls, and closeEvent()
 * records the tour in the user defaults.
 */
#include "TourWindowController.h"

#include "ThemeChooser.h"

#include "Config/SupportFiles.h"
#include "Support/Localization.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

namespace {

constexpr int fadeMs = 180;

// Sets the alpha outright, whatever alpha the palette's colour had.
QColor faded(const QPalette &palette, QPalette::ColorRole role, float alpha)
{
    QColor color = palette.color(role);
    color.setAlphaF(alpha);
    return color;
}

// A key cap: the caption in a rounded box.
QLabel *keycap(const QString &caption)
{
    auto *cap = new QLabel(caption);
    cap->setAlignment(Qt::AlignCenter);
    QFont font = cap->font();
    font.setWeight(QFont::Medium);
    cap->setFont(font);
    cap->setStyleSheet(QStringLiteral("QLabel { border: 1px solid palette(mid); border-bottom-width: 2px; "
                                      "border-radius: 5px; padding: 1px 7px; background: palette(base); }"));
    return cap;
}

} // namespace

TourWindowController::TourWindowController(const VennadelConfig &config, Actions actions, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_config(config)
    , m_actions(std::move(actions))
    , m_page(new QWidget)
    , m_pageLayout(new QVBoxLayout(m_page))
    , m_dots(new QHBoxLayout)
    , m_counter(new QLabel)
    , m_back(new QPushButton(tr("Back")))
    , m_next(new QPushButton(tr("Next")))
    , m_skip(new QPushButton(tr("Skip Tour")))
{
    setObjectName(QStringLiteral("tourWindow"));
    setWindowTitle(tr("Welcome Tour"));
    // Less the side margins of 44 and 20 set below, 536 pixels remain for the page, enough for the
    // 480 wide text and the 420 wide key card.
    setFixedSize(600, 470);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    m_next->setDefault(true);
    m_back->setAutoDefault(false);
    m_skip->setAutoDefault(false);
    m_skip->setFlat(true);
    connect(m_next, &QPushButton::clicked, this, &TourWindowController::goNext);
    connect(m_back, &QPushButton::clicked, this, &TourWindowController::goBack);
    connect(m_skip, &QPushButton::clicked, this, &QWidget::close);
    QFont small = m_counter->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_counter->setFont(small);
    m_counter->setAlignment(Qt::AlignCenter);
    QPalette counterColors = m_counter->palette();
    counterColors.setColor(QPalette::WindowText, faded(counterColors, QPalette::WindowText, 0.45f));
    m_counter->setPalette(counterColors);
    m_dots->setSpacing(7);

    auto *middle = new QVBoxLayout;
    middle->setSpacing(3);
    auto *dotsRow = new QHBoxLayout;
    dotsRow->addStretch(1);
    dotsRow->addLayout(m_dots);
    dotsRow->addStretch(1);
    middle->addLayout(dotsRow);
    middle->addWidget(m_counter);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_skip);
    bottom->addStretch(1);
    bottom->addLayout(middle);
    bottom->addStretch(1);
    bottom->addWidget(m_back);
    bottom->addWidget(m_next);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(44, 40, 20, 18);
    layout->addWidget(m_page, 1);
    layout->addSpacing(16);
    layout->addLayout(bottom);

    // The steps have to exist before show() indexes into them. Whether the servers page gets a
    // button depends on the openConnections callback being set.
    m_steps = TourSteps::make(m_config, bool(m_actions.openConnections));
    show(0, false);
    // Installed on the application because pages come and go: a new page's controls are covered
    // without a filter of their own. Qt drops the filter when this window is destroyed.
    qApp->installEventFilter(this);
}

void TourWindowController::reload(const VennadelConfig &config)
{
    // Stored first, since makePage() hands m_config to the theme chooser. The index is kept, so a
    // theme chosen in the tour shows its ring on the same page, without a fade.
    m_config = config;
    m_steps = TourSteps::make(m_config, bool(m_actions.openConnections));
    show(m_index, false);
}

void TourWindowController::present(QWidget *over)
{
    show(0, false);
    if (over) {
        const QRect frame = over->frameGeometry();
        // Centres this window on the other one. Over a frame of 1000 by 800 at the origin, whose
        // centre is (499, 399), it goes to (199, 164).
        move(frame.center() - QPoint(width() / 2, height() / 2));
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    // Qualified, because show() in this class turns the page.
    QWidget::show();
    raise();
    activateWindow();
    m_next->setFocus();
}

void TourWindowController::show(int step, bool animated)
{
    // The ten steps of make() give a range of 0 to 9. The list must not be empty, as clamp() needs
    // its upper bound to be no lower than the first.
    m_index = std::clamp(step, 0, int(m_steps.size()) - 1);
    QWidget *page = makePage(m_steps[m_index]);
    // The call may come from a button or swatch on the old page, through a callback that ends in
    // reload(). deleteLater() keeps that control alive until its handler has returned.
    if (m_current)
        m_current->deleteLater();
    m_current = page;
    m_pageLayout->addWidget(page);
    // The desktop's "no animations" (Qt's general UI effects turned off) shows the page at once.
    if (animated && QApplication::isEffectEnabled(Qt::UI_General)) {
        // The effect and the animation belong to the page, so paging on during a fade removes them
        // with it. Opacity starts at 0 here so the page is not seen in full before the first step
        // of the animation.
        auto *effect = new QGraphicsOpacityEffect(page);
        effect->setOpacity(0);
        page->setGraphicsEffect(effect);
        auto *fade = new QPropertyAnimation(effect, "opacity", page);
        fade->setDuration(fadeMs);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        QPointer<QWidget> target = page;
        connect(fade, &QPropertyAnimation::finished, page, [target] {
            if (target)
                target->setGraphicsEffect(nullptr);
        });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }

    // takeAt() hands over the layout item, and the item does not own its widget, so both are
    // deleted.
    while (QLayoutItem *item = m_dots->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < m_steps.size(); ++i) {
        auto *dot = new QFrame;
        dot->setFixedSize(7, 7);
        const QColor color = i == m_index ? palette().color(QPalette::Highlight)
                                          : faded(palette(), QPalette::WindowText, 0.25f);
        // HexArgb keeps the alpha of the faded dots, which the default colour name would leave
        // out.
        dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;").arg(color.name(QColor::HexArgb)));
        m_dots->addWidget(dot);
    }
    // The index counts from zero and the text from one: index 8 of ten steps reads "9 of 10", in
    // the digits of the locale.
    m_counter->setText(tr("%1 of %2")
                           .arg(Localization::locale().toString(m_index + 1),
                                Localization::locale().toString(int(m_steps.size()))));
    const bool last = m_index == m_steps.size() - 1;
    m_back->setVisible(m_index > 0);
    m_next->setText(last ? tr("Start Using Vennadel") : tr("Next"));
    m_skip->setVisible(!last);
}

QWidget *TourWindowController::makePage(const TourSteps::Step &step)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *icon = new QLabel;
    icon->setPixmap(QIcon::fromTheme(step.symbol).pixmap(40, 40));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    column->addSpacing(4);
    auto *title = new QLabel(step.title);
    QFont heading = title->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.6);
    heading.setWeight(QFont::DemiBold);
    title->setFont(heading);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto *text = new QLabel(step.text);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    // A fixed width settles where the lines wrap, and with that the height the label needs.
    text->setFixedWidth(480);
    QPalette textColors = text->palette();
    textColors.setColor(QPalette::WindowText, faded(textColors, QPalette::WindowText, 0.7f));
    text->setPalette(textColors);
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addSpacing(14);
    if (!step.keys.isEmpty()) {
        column->addWidget(keysCard(step.keys), 0, Qt::AlignHCenter);
        column->addSpacing(10);
    }
    // This pointer and m_tryButton below describe the page being built. They are cleared first so
    // that a page without a chooser or button does not leave them pointing into the old page.
    m_chooser = nullptr;
    if (step.showsThemes) {
        m_chooser = new ThemeChooser(m_config);
        QPointer<TourWindowController> self(this);
        // The ring does not move here; it moves when reload() brings a configuration with the new
        // theme.
        m_chooser->onChoose = [self](const QString &name) {
            if (self && self->m_actions.chooseTheme)
                self->m_actions.chooseTheme(name);
        };
        column->addWidget(m_chooser, 0, Qt::AlignHCenter);
        column->addSpacing(10);
    }
    m_tryButton = nullptr;
    if (step.tryIt != TourSteps::TryIt::None) {
        m_tryButton = new QPushButton(step.tryTitle);
        m_tryButton->setAutoDefault(false);
        const TourSteps::TryIt tryIt = step.tryIt;
        QPointer<TourWindowController> self(this);
        connect(m_tryButton, &QPushButton::clicked, this, [self, tryIt] {
            if (self)
                self->run(tryIt);
        });
        column->addWidget(m_tryButton, 0, Qt::AlignHCenter);
    }
    return page;
}

QWidget *TourWindowController::keysCard(const QList<TourSteps::Key> &keys) const
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("keysCard"));
    card->setFixedWidth(420);
    // The selector names the card because QLabel is a QFrame too: a plain QFrame rule would put
    // the border and background on the labels inside as well.
    card->setStyleSheet(QStringLiteral("QFrame#keysCard { border: 1px solid %1; border-radius: 10px; background: %2; }")
                            .arg(faded(palette(), QPalette::WindowText, 0.15f).name(QColor::HexArgb),
                                 faded(palette(), QPalette::WindowText, 0.05f).name(QColor::HexArgb)));
    auto *rows = new QVBoxLayout(card);
    rows->setContentsMargins(14, 3, 14, 3);
    rows->setSpacing(0);
    // Separators go between rows, not before the first. Five keys take 5 * 34 + 4 * 1 = 174
    // pixels, 180 with the top and bottom margins.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (i > 0) {
            auto *line = new QFrame;
            line->setFixedHeight(1);
            line->setStyleSheet(QStringLiteral("background: %1;")
                                    .arg(faded(palette(), QPalette::WindowText, 0.12f).name(QColor::HexArgb)));
            rows->addWidget(line);
        }
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        auto *text = new QLabel(keys[i].text);
        text->setStyleSheet(QStringLiteral("background: transparent;"));
        row->addWidget(text, 1);
        row->addWidget(keycap(keys[i].stroke));
        auto *holder = new QWidget;
        holder->setFixedHeight(34);
        holder->setLayout(row);
        rows->addWidget(holder);
    }
    return card;
}

// Each callback is optional, and a button whose callback is not set does nothing. The tour stays
// open and on its page unless the callback changes that.
void TourWindowController::run(TourSteps::TryIt tryIt)
{
    switch (tryIt) {
    case TourSteps::TryIt::SecondPanel:
        if (m_actions.perform)
            m_actions.perform(TileAction::NewPanel);
        return;
    case TourSteps::TryIt::CommandPalette:
        if (m_actions.perform)
            m_actions.perform(TileAction::CommandPalette);
        return;
    case TourSteps::TryIt::CommandLineTool:
        if (m_actions.installCommandLineTool)
            m_actions.installCommandLineTool();
        return;
    case TourSteps::TryIt::Connections:
        if (m_actions.openConnections)
            m_actions.openConnections();
        return;
    case TourSteps::TryIt::Settings:
        if (m_actions.openSettings)
            m_actions.openSettings();
        return;
    case TourSteps::TryIt::None: return;
    }
}

void TourWindowController::goNext()
{
    // On the last page this closes the window, and the Right key does the same, since it comes
    // here too.
    if (m_index >= m_steps.size() - 1)
        close();
    else
        show(m_index + 1, true);
}

void TourWindowController::goBack()
{
    // On the first page nothing happens; the button is hidden there, but the Left key still
    // arrives.
    if (m_index > 0)
        show(m_index - 1, true);
}

bool TourWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // The arrows page before a focused button takes them to move the focus.
    auto *widget = qobject_cast<QWidget *>(watched);
    // The filter sees the events of the whole application, so keys for other windows are let
    // through by the window() test. Keys sent to this window itself are left out because they
    // reach keyPressEvent() without help.
    if (event->type() == QEvent::KeyPress && widget && widget != this && widget->window() == this) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Escape) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            // Returning true keeps the key from the focused control, so one press turns one page.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Called by Qt for keys that reach the window and by eventFilter() for those aimed at its
// controls, so both follow the same rules.
void TourWindowController::keyPressEvent(QKeyEvent *event)
{
    // By the key alone: an arrow held with a modifier pages like the plain arrow.
    switch (event->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Right: goNext(); return;
    case Qt::Key_Left: goBack(); return;
    default: QWidget::keyPressEvent(event);
    }
}

void TourWindowController::closeEvent(QCloseEvent *event)
{
    // The skip button, Escape and the finishing button all call close() and so arrive here:
    // leaving the tour early is recorded the same way as reading it to the end.
    QSettings defaults(SupportFiles::userDefaultsPath(), QSettings::IniFormat);
    defaults.setValue(QLatin1String(seenKey()), 2);
    QWidget::closeEvent(event);
}
