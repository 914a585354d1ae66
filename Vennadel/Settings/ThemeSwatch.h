#pragma once

#include "Config/Theme.h"

#include <QWidget>

#include <functional>
#include <optional>

// One choice of the theme chooser: a small picture of a listing in the theme's colours (three lines, the middle
// one marked and highlighted, an accent bar along the bottom) with the title under it; the configured theme has
// a ring. A click, Space or Return calls `onClick`; the swatch itself changes nothing.
class ThemeSwatch : public QWidget
{
    Q_OBJECT

public:
    // No theme: the desktop's colours.
    ThemeSwatch(const std::optional<Theme> &theme, const QString &title, bool isSelected, QWidget *parent = nullptr);

    std::function<void()> onClick;
    bool isSelected() const { return m_selected; }
    const QString &title() const { return m_title; }

    QSize sizeHint() const override { return { 84, 85 }; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::optional<Theme> m_theme;
    QString m_title;
    bool m_selected = false;
};
