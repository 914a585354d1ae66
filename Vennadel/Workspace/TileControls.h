#pragma once

#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QToolButton;
class QVariantAnimation;

// The small pair of buttons in a tile's top-right corner while the pointer is over the tile: maximise (or
// restore) and close. Hidden, it lets every click through to the tile.
class TileControls : public QWidget
{
    Q_OBJECT

public:
    explicit TileControls(QWidget *parent = nullptr);

    std::function<void()> onClose;
    std::function<void()> onToggleMaximize;

    bool isMaximized() const { return m_maximized; }
    void setMaximized(bool maximized);

    // Fades the buttons in or out (0.12 s); a fade in progress is retargeted.
    void setShown(bool shown);
    double opacity() const { return m_opacity; }

    QToolButton *maximizeButton() const { return m_maximize; }
    QToolButton *closeButton() const { return m_close; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setOpacity(double opacity);
    void updateMaximizeButton();

    QToolButton *m_maximize = nullptr;
    QToolButton *m_close = nullptr;
    QGraphicsOpacityEffect *m_effect = nullptr;
    QVariantAnimation *m_fade = nullptr;
    bool m_maximized = false;
    double m_opacity = 0;
};
