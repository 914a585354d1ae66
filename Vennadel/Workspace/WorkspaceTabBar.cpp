/*
 * Draws a row of workspace tabs and turns clicks, menu choices and accessibility actions into
 * callbacks. setTabs() makes one view per tab and gives it closures that carry the workspace
 * number, so a click travels from the view through the bar to onSelect. The bar holds the style
 * and passes it to its views, both new and existing. Sizing and painting in a view share the same
 * fonts and spacing, which must stay in step for titles to fit. An accessible factory, registered
 * by the first bar, describes bar and tabs to assistive tools.
 */
#include "WorkspaceTabBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <algorithm>

namespace {

// The padding applies to each side of a tab, the spacing between number and title. sizeHint(),
// shownTitle() and paintEvent() all calculate with both.
constexpr int tabPadding = 10;
constexpr int labelSpacing = 6;

// Replaces the colour's alpha and does not multiply it with the one it had.
QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// A tab is announced as a page tab that can be pressed; the current one is selected and checked.
class TabAccessible : public QAccessibleWidget
{
public:
    explicit TabAccessible(WorkspaceTabView *tab)
        : QAccessibleWidget(tab, QAccessible::PageTab)
    {
    }

    QAccessible::State state() const override
    {
        // Starts from the widget's own state, so that flags such as disabled or invisible survive.
        QAccessible::State state = QAccessibleWidget::state();
        const bool current = view()->tab().isCurrent;
        state.selectable = true;
        state.checkable = true;
        state.selected = current;
        state.checked = current;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // Runs the same callback as a mouse click, so both ways of choosing a tab behave alike.
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && view()->onClick)
            view()->onClick();
    }

private:
    WorkspaceTabView *view() const { return static_cast<WorkspaceTabView *>(widget()); }
};

// Returning nullptr leaves the object to other factories. The class name is compared before each
// cast, which is what makes the static_cast in TabAccessible::view() valid.
QAccessibleInterface *tabBarAccessibleFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("WorkspaceTabView"))
        return new TabAccessible(static_cast<WorkspaceTabView *>(object));
    if (className == QLatin1String("WorkspaceTabBar"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::PageTabList);
    return nullptr;
}

void installAccessibleFactory()
{
    // The initialiser of a function-local static runs once, however many bars are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(tabBarAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

WorkspaceTabBar::Style WorkspaceTabBar::defaultStyle()
{
    const QPalette palette = QApplication::palette();
    return Style{palette.color(QPalette::Highlight), palette.color(QPalette::Mid), 8};
}

qreal WorkspaceTabBar::tabRadius(qreal cornerRadius)
{
    return std::clamp(cornerRadius, 0.0, 7.0);
}

// Labels 100 wide give 120; labels 20 wide would give 40 and are raised to 44; labels 250 wide
// would give 270 and are cut to 220, where the title is shortened.
int WorkspaceTabBar::tabWidth(int contentWidth)
{
    return std::clamp(contentWidth + 2 * tabPadding, minimumTabWidth, maximumTabWidth);
}

WorkspaceTabBar::WorkspaceTabBar(QWidget *parent)
    : QWidget(parent)
    , m_style(defaultStyle())
{
    installAccessibleFactory();
    setFixedHeight(barHeight);
    setAccessibleName(tr("Workspaces"));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 0);
    row->setSpacing(6);
    // The tabs have a layout of their own inside the row, so views appended later still come
    // before the button. The stretch at the end keeps everything to the left.
    m_stack = new QHBoxLayout;
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setSpacing(4);
    row->addLayout(m_stack);

    m_newButton = new QToolButton(this);
    m_newButton->setAutoRaise(true);
    m_newButton->setFixedSize(22, 22);
    // Clicking the button must not take the keyboard focus away from the widget that has it.
    m_newButton->setFocusPolicy(Qt::NoFocus);
    // Not every icon theme has this icon, so a plain "+" stands in for it.
    const QIcon plus = QIcon::fromTheme(QStringLiteral("list-add"));
    if (plus.isNull())
        m_newButton->setText(QStringLiteral("+"));
    else
        m_newButton->setIcon(plus);
    m_newButton->setIconSize(QSize(14, 14));
    m_newButton->setToolTip(tr("New Workspace"));
    m_newButton->setAccessibleName(tr("New Workspace"));
    connect(m_newButton, &QToolButton::clicked, this, [this] {
        if (onNew)
            onNew();
    });
    row->addWidget(m_newButton, 0, Qt::AlignVCenter);
    row->addStretch(1);
}

WorkspaceTabBar::~WorkspaceTabBar() = default;

void WorkspaceTabBar::setTabs(const QList<Tab> &tabs, bool canAddWorkspace)
{
    // Set before the comparison, because whether a workspace can be added may change while the
    // list stays the same.
    m_newButton->setEnabled(canAddWorkspace);
    if (tabs == m_tabs)
        return;
    m_tabs = tabs;
    // Deleting a view also takes it out of the layout, so m_stack needs no clean-up of its own.
    for (WorkspaceTabView *view : std::as_const(m_tabViews))
        delete view;
    m_tabViews.clear();

    // The closures hold a guarded pointer and a copy of the number; they must not capture the
    // loop's `tab`, which refers to the caller's list.
    const QPointer<WorkspaceTabBar> bar(this);
    for (const Tab &tab : tabs) {
        auto *view = new WorkspaceTabView(tab, m_style, this);
        const int number = tab.number;
        view->onClick = [bar, number] {
            if (bar && bar->onSelect)
                bar->onSelect(number);
        };
        view->onContextMenu = [bar, number](const QPoint &at) {
            if (!bar)
                return;
            QMenu *menu = bar->contextMenu(number, bar);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            // popup() returns at once, so the menu deletes itself when it closes.
            menu->popup(at);
        };
        m_stack->addWidget(view, 0, Qt::AlignVCenter);
        m_tabViews.append(view);
    }
}

// The style is also kept in the bar, because tabs built later by setTabs() start with it.
void WorkspaceTabBar::setTabStyle(const Style &style)
{
    m_style = style;
    for (WorkspaceTabView *view : std::as_const(m_tabViews))
        view->setTabStyle(style);
}

QMenu *WorkspaceTabBar::contextMenu(int number, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const QPointer<WorkspaceTabBar> bar(this);
    // Takes a pointer to the callback member, not its present value, so the handler is looked up
    // when the item is chosen. One assigned after the menu was built still runs, and an empty one
    // is skipped.
    const auto item = [&](const QString &title, std::function<void(int)> WorkspaceTabBar::*callback) {
        QAction *action = menu->addAction(title);
        connect(action, &QAction::triggered, menu, [bar, callback, number] {
            if (bar && (bar.data()->*callback))
                (bar.data()->*callback)(number);
        });
    };
    item(tr("Rename Workspace…"), &WorkspaceTabBar::onRename);
    item(tr("Move Workspace to New Window"), &WorkspaceTabBar::onMoveToWindow);
    menu->addSeparator();
    item(tr("Close Workspace…"), &WorkspaceTabBar::onClose);
    return menu;
}

// The tab data is copied and stays fixed for the life of the view; a new title or current state
// reaches the screen through a new view from setTabs().
WorkspaceTabView::WorkspaceTabView(const WorkspaceTabBar::Tab &tab, const WorkspaceTabBar::Style &style,
                                   QWidget *parent)
    : QWidget(parent)
    , m_tab(tab)
    , m_style(style)
{
    setAttribute(Qt::WA_Hover);
    setFixedHeight(WorkspaceTabBar::tabHeight);
    setMinimumWidth(WorkspaceTabBar::minimumTabWidth);
    setMaximumWidth(WorkspaceTabBar::maximumTabWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const QString number = QString::number(tab.number);
    setToolTip(tr("Workspace %1").arg(number));
    setAccessibleName(tr("Workspace %1").arg(number + QStringLiteral(" \u00B7 ") + tab.title));
}

void WorkspaceTabView::setTabStyle(const WorkspaceTabBar::Style &style)
{
    m_style = style;
    // Repainting is enough, since colours and radius have no part in the size hint.
    update();
}

QFont WorkspaceTabView::numberFont() const
{
    QFont font = this->font();
    // One point below the widget's font, with a floor of 1 because a point size must be above
    // zero.
    font.setPointSizeF(std::max(1.0, font.pointSizeF() - 1));
    font.setWeight(QFont::DemiBold);
    font.setStyleHint(QFont::Monospace);
    return font;
}

// The weight depends on the current state and changes the text width, so measuring and drawing
// must both use this font.
QFont WorkspaceTabView::titleFont() const
{
    QFont font = this->font();
    font.setWeight(m_tab.isCurrent ? QFont::Medium : QFont::Normal);
    return font;
}

QColor WorkspaceTabView::numberColor() const
{
    if (m_tab.isCurrent)
        return m_style.activeColor;
    return withAlpha(palette().color(QPalette::WindowText), 0.35);
}

QColor WorkspaceTabView::titleColor() const
{
    const QColor text = palette().color(QPalette::WindowText);
    return m_tab.isCurrent ? text : withAlpha(text, 0.6);
}

QSize WorkspaceTabView::sizeHint() const
{
    const int number = QFontMetrics(numberFont()).horizontalAdvance(QString::number(m_tab.number));
    const int title = QFontMetrics(titleFont()).horizontalAdvance(m_tab.title);
    // A pixel to spare, so that rounding never shortens a title that fits.
    const int content = number + (m_tab.title.isEmpty() ? 0 : labelSpacing + title + 1);
    return {WorkspaceTabBar::tabWidth(content), WorkspaceTabBar::tabHeight};
}

QSize WorkspaceTabView::minimumSizeHint() const
{
    // Lets the layout squeeze a tab below its size hint; shownTitle() then shortens the text.
    return {WorkspaceTabBar::minimumTabWidth, WorkspaceTabBar::tabHeight};
}

QString WorkspaceTabView::shownTitle() const
{
    const int number = QFontMetrics(numberFont()).horizontalAdvance(QString::number(m_tab.number));
    // For the tab of 95 above, 95 - 20 - 8 - 6 leaves 61, enough for the title of 60. A narrow tab
    // can bring this below zero, hence the floor of 0 when shortening.
    const int room = width() - 2 * tabPadding - number - labelSpacing;
    if (QFontMetrics(titleFont()).horizontalAdvance(m_tab.title) <= room)
        return m_tab.title;
    return QFontMetrics(titleFont()).elidedText(m_tab.title, Qt::ElideMiddle, std::max(0, room));
}

void WorkspaceTabView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = WorkspaceTabBar::tabRadius(m_style.cornerRadius);
    QPainterPath outline;
    // A line is drawn centred on its path, so the inset of half a pixel keeps the hover outline of
    // width 1 inside the widget.
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // The current state wins over hovering, and a tab with neither gets no background.
    if (m_tab.isCurrent) {
        painter.fillPath(outline, withAlpha(m_style.activeColor, 0.16));
        painter.strokePath(outline, QPen(m_style.activeColor, 1.5));
    } else if (m_hovered) {
        painter.fillPath(outline, withAlpha(palette().color(QPalette::WindowText), 0.06));
        painter.strokePath(outline, QPen(m_style.inactiveColor, 1));
    }

    const QString number = QString::number(m_tab.number);
    const QFontMetrics numberMetrics(numberFont());
    const int numberWidth = numberMetrics.horizontalAdvance(number);
    const QString title = shownTitle();
    const int titleWidth = QFontMetrics(titleFont()).horizontalAdvance(title);
    const int content = numberWidth + (title.isEmpty() ? 0 : labelSpacing + titleWidth);
    // Centres number and title as one block but never starts left of the padding. At width 95 with
    // 74 of content, x is 10 and the title begins at 10 + 8 + 6 = 24.
    int x = std::max(tabPadding, (width() - content) / 2);
    painter.setFont(numberFont());
    painter.setPen(numberColor());
    painter.drawText(QRect(x, 0, numberWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, number);
    x += numberWidth + labelSpacing;
    painter.setFont(titleFont());
    painter.setPen(titleColor());
    painter.drawText(QRect(x, 0, width() - x - tabPadding + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, title);
}

void WorkspaceTabView::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void WorkspaceTabView::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void WorkspaceTabView::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held clears the flag, so that gesture no
    // longer ends as a click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void WorkspaceTabView::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press on this tab and a left release within it; dragging off before
    // letting go cancels it.
    const bool clicked = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (clicked && onClick)
        onClick();
}

void WorkspaceTabView::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    // The position is passed in screen coordinates, as QMenu::popup() expects them.
    if (onContextMenu)
        onContextMenu(event->globalPos());
}

void WorkspaceTabView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}
