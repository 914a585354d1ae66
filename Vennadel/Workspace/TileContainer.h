#pragma once

#include "TileStyle.h"

#include "Layout/TileID.h"
#include "Tiles/Tile.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPropertyAnimation;
class QVariantAnimation;
class TileControls;

// The frame around one tile: it holds the tile inset by the larger border width and the hover buttons in its
// top-right corner, and keeps the look of its border, glow and dimming, animated on focus changes. The tiling
// view's overlay paints that look above every container.
class TileContainer : public QWidget
{
    Q_OBJECT

public:
    // What the overlay paints for a container at this moment.
    struct Look
    {
        QColor borderColor;
        double borderWidth = 0;
        double glowOpacity = 0; // 0 ... 1
        double glowRadius = 8;
        double dimming = 0; // 0 ... 1, the window colour laid over the content
    };

    TileContainer(Tile *tile, QWidget *parent);
    ~TileContainer() override;

    Tile *tile() const { return m_tile; }
    TileID id() const { return m_id; }
    TileControls *controls() const { return m_controls; }

    const TileStyle &style() const { return m_style; }
    // Takes a style and shows it at once (no animation).
    void setStyle(const TileStyle &style);

    bool isActive() const { return m_active; }
    // With animation: the border, glow and dimming cross-fade over 0.2 s, and a tile becoming active flashes
    // (0.35 s). Nothing happens when the state is unchanged.
    void setActive(bool active, bool animated);

    bool isMaximized() const { return m_maximized; }
    void setMaximized(bool maximized);

    // Moves the container to `frame`, animated over 0.15 s when asked (a running move is retargeted).
    void place(const QRect &frame, bool animated);
    // Where the container is or is moving to.
    QRect targetGeometry() const;
    bool isAnimating() const;
    // Ends every running animation at its end state.
    void finishAnimations();

    Look look() const;

    // Hands the tile to `parent` and leaves the container empty; the container is then deleted by its caller.
    Tile *takeTile(QWidget *parent);

    // Called whenever the look or the place changes (the overlay repaints).
    std::function<void()> onChange;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Look steadyLook(bool active) const;
    void layoutContent();
    void changed();

    QPointer<Tile> m_tile;
    TileID m_id;
    TileControls *m_controls = nullptr;
    TileStyle m_style;
    bool m_active = false;
    bool m_maximized = false;
    Look m_from;
    double m_focusProgress = 1; // from m_from to the steady look of m_active
    double m_flashProgress = 1; // 1: no flash
    QVariantAnimation *m_focus = nullptr;
    QVariantAnimation *m_flash = nullptr;
    QPropertyAnimation *m_move = nullptr;
};
