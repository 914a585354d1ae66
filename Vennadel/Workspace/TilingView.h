#pragma once

#include "TileStyle.h"

#include "Config/Gaps.h"
#include "Layout/TileLayout.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>

class DividerHandle;
class Tile;
class TileContainer;
class TileOverlay;

// Shows the tiles of a window's shown workspace: one container per tile, placed at the frames of the layout it
// is handed (it keeps no layout of its own), the focused one active, only the focused one while fullscreen, and
// grips over the gaps between tiles to resize the splits. Tile borders and glow are painted by one overlay above
// the containers.
class TilingView : public QWidget
{
    Q_OBJECT

public:
    explicit TilingView(QWidget *parent = nullptr);
    ~TilingView() override;

    // Wraps the tile in a new container (replacing one of the same identity). It gets its place at the next
    // apply().
    void add(Tile *tile);
    // Takes a tile's container away and hands the tile to `parent`; none when the view has no such tile.
    Tile *take(const TileID &id, QWidget *parent);
    // Hides a tile's container with the tile in it, for a workspace that is not shown: add() shows it again
    // without building it anew. It leaves `containers`.
    void park(const TileID &id);

    // Shows, hides, places and activates every container to match `layout`, and rebuilds the divider grips.
    // Only containers already on screen move with animation, and only when `animated`.
    void apply(const TileLayout &layout, bool animated);

    const Gaps &gaps() const { return m_gaps; }
    void setGaps(const Gaps &gaps) { m_gaps = gaps; }
    const TileStyle &style() const { return m_style; }
    // Restyles every container at once.
    void setStyle(const TileStyle &style);

    // The pixel rectangle a frame of the layout is shown at: its edges rounded, so that neighbouring tiles keep
    // exactly the gap between them.
    static QRect pixelFrame(const QRectF &frame);

    const QHash<TileID, TileContainer *> &containers() const { return m_containers; }
    TileContainer *container(const TileID &id) const { return m_containers.value(id); }
    QList<DividerHandle *> dividerHandles() const;
    TileOverlay *overlay() const { return m_overlay; }
    bool isAnimating() const;
    // Ends every running frame and focus animation at its end state.
    void finishAnimations();

    // A tile's close button was clicked. The id is passed as a copy: closing frees the button and what it holds.
    std::function<void(TileID)> onClose;
    std::function<void(const TileID &)> onToggleMaximize;
    std::function<void(const QList<bool> &, double)> onResize;
    std::function<void()> onResizeEnded;
    // The view's size changed: its owner applies the layout again.
    std::function<void()> onBoundsChanged;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void restack();

    QHash<TileID, TileContainer *> m_containers;
    QHash<TileID, TileContainer *> m_parked;
    QList<DividerHandle *> m_handles;
    QList<Divider> m_dividers;
    Gaps m_gaps;
    TileStyle m_style;
    TileOverlay *m_overlay = nullptr;
};
