#pragma once

#include "Tools/TreemapLayout.h"

#include <QWidget>

#include <functional>
#include <optional>

// Draws one folder node of a space scan as a treemap, outlines the cell under the pointer (or the one the arrow
// keys chose) and reports hovering, clicks and double clicks; the second click of a double click that changed the
// map does not act again. Space enters the chosen cell as a click does.
class TreemapView : public QWidget
{
    Q_OBJECT

public:
    explicit TreemapView(QWidget *parent = nullptr);

    // The node shown (it must outlive the view's use of it), laid out at once, with no cell chosen.
    void setNode(const SpaceNode *node);
    const SpaceNode *node() const { return m_node; }
    const QList<TreemapLayout::Cell> &cells() const { return m_cells; }
    std::optional<TreemapLayout::Cell> hovered() const;

    std::function<void(const std::optional<TreemapLayout::Cell> &)> onHover;
    std::function<bool(const TreemapLayout::Cell &)> onClick;
    std::function<void(const TreemapLayout::Cell &)> onDoubleClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void layoutCells();
    void setHovered(std::optional<int> index);

    const SpaceNode *m_node = nullptr;
    QList<TreemapLayout::Cell> m_cells;
    std::optional<int> m_hovered;
    bool m_clickChangedMap = false;
    bool m_doubleClicked = false;
};
