#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QPointer>
#include <QWidget>

class TileContainer;

// One transparent layer above all tile containers of a tiling view that paints their look: rounded corners,
// dimming of inactive tiles, the glow and the border. It never takes a mouse event.
class TileOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit TileOverlay(QWidget *parent);

    void setContainers(const QList<TileContainer *> &containers);
    // Repaints the look of one container only: its frame and the glow around it (a focus change or its animation
    // redraws two tiles, not the whole window).
    void updateAround(TileContainer *container);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The frame of a container grown by the widest glow and border it may paint.
    static QRect reach(const TileContainer *container);

    QList<QPointer<TileContainer>> m_containers;
    QHash<const TileContainer *, QRect> m_reach; // where each container's look was last painted
};
