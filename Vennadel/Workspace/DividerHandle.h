#pragma once

#include "Layout/Divider.h"

#include <QWidget>

#include <functional>

// The invisible grip over the gap between the two halves of one split: dragging it reports the split's new
// ratio, a double-click reports 0.5. Its zone is the gap grown to at least 8 pixels across.
class DividerHandle : public QWidget
{
    Q_OBJECT

public:
    explicit DividerHandle(QWidget *parent);

    // The minimum thickness of the zone across the divider.
    static constexpr double minimumThickness = 8;
    // The zone in which a press grabs `divider`.
    static QRectF hitZone(const Divider &divider);

    const Divider &divider() const { return m_divider; }
    void setDivider(const Divider &divider);
    bool isDragging() const { return m_dragging; }

    // Set by the tiling view: a ratio for the divider's split (path, ratio), and the end of a resize.
    std::function<void(const QList<bool> &, double)> onResize;
    std::function<void()> onResizeEnded;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Divider m_divider;
    Divider m_dragged; // the copy taken when the drag began
    bool m_dragging = false;
};
