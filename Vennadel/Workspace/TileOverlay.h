#pragma once

#include <QList>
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QPointer<TileContainer>> m_containers;
};
