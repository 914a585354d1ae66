#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QMenu;
class QToolButton;
class WorkspaceTabView;

// The strip above a window's tiles: one small numbered tab per workspace handed in, followed by the
// new-workspace button. It keeps no workspace state: the window computes the tabs and reports the user's
// choices back through the callbacks, which carry the workspace number.
class WorkspaceTabBar : public QWidget
{
    Q_OBJECT

public:
    struct Tab
    {
        int number = 0; // 1 to 9
        QString title; // the workspace's name, or the name of a folder in it
        bool isCurrent = false;
        friend bool operator==(const Tab &, const Tab &) = default;
    };

    // The colours and corner radius of the tabs (the window's tile style).
    struct Style
    {
        QColor activeColor;
        QColor inactiveColor;
        qreal cornerRadius = 8;
        friend bool operator==(const Style &, const Style &) = default;
    };
    // The look before a configuration is applied: the palette's highlight and mid colours, radius 8.
    static Style defaultStyle();

    static constexpr int barHeight = 30;
    static constexpr int tabHeight = 24;
    static constexpr int minimumTabWidth = 44;
    static constexpr int maximumTabWidth = 220;
    // The corner radius a tab is drawn with for a configured one: at most 7, never below 0.
    static qreal tabRadius(qreal cornerRadius);
    // A tab's width for the width its labels want (padding included).
    static int tabWidth(int contentWidth);

    explicit WorkspaceTabBar(QWidget *parent = nullptr);
    ~WorkspaceTabBar() override;

    std::function<void(int)> onSelect;
    std::function<void()> onNew;
    std::function<void(int)> onRename;
    std::function<void(int)> onMoveToWindow;
    std::function<void(int)> onClose;

    // Shows `tabs` in the order given and enables the new-workspace button exactly when `canAddWorkspace`. The
    // tab views are rebuilt only when the list differs from the one shown.
    void setTabs(const QList<Tab> &tabs, bool canAddWorkspace);
    const QList<Tab> &tabs() const { return m_tabs; }
    QList<WorkspaceTabView *> tabViews() const { return m_tabViews; }
    QToolButton *newButton() const { return m_newButton; }

    const Style &tabStyle() const { return m_style; }
    void setTabStyle(const Style &style);

    // The context menu of workspace `number` (the caller owns it): rename, move to a new window, close.
    QMenu *contextMenu(int number, QWidget *parent = nullptr);

private:
    QHBoxLayout *m_stack = nullptr;
    QToolButton *m_newButton = nullptr;
    Style m_style;
    QList<Tab> m_tabs;
    QList<WorkspaceTabView *> m_tabViews;
};

// One tab: the number and the title, drawn on a rounded background that shows the current and hovered states.
class WorkspaceTabView : public QWidget
{
    Q_OBJECT

public:
    WorkspaceTabView(const WorkspaceTabBar::Tab &tab, const WorkspaceTabBar::Style &style, QWidget *parent = nullptr);

    std::function<void()> onClick;
    std::function<void(const QPoint &globalPosition)> onContextMenu;

    const WorkspaceTabBar::Tab &tab() const { return m_tab; }
    void setTabStyle(const WorkspaceTabBar::Style &style);
    bool isHovered() const { return m_hovered; }
    // The title as drawn in `width` (shortened in the middle when it does not fit).
    QString shownTitle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont numberFont() const;
    QFont titleFont() const;
    QColor numberColor() const;
    QColor titleColor() const;

    WorkspaceTabBar::Tab m_tab;
    WorkspaceTabBar::Style m_style;
    bool m_hovered = false;
    bool m_pressed = false;
};
