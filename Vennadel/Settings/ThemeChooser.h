#pragma once

#include "Config/VennadelConfig.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class ThemeSwatch;

// The row of theme swatches: the desktop's colours, then each built-in theme. The configured theme's swatch has
// the ring; choosing one calls `onChoose` with its name ("none" for the desktop's colours), and the ring moves
// when the configuration read back says so (update()).
class ThemeChooser : public QWidget
{
    Q_OBJECT

public:
    explicit ThemeChooser(const VennadelConfig &config, QWidget *parent = nullptr);

    std::function<void(const QString &name)> onChoose;
    void update(const VennadelConfig &config);

    // The name of the swatch a "theme" setting selects: a built-in theme's name (letter case ignored), else "none".
    static QString selectedName(const QString &setting);
    QList<ThemeSwatch *> swatches() const { return m_swatches; }

private:
    QHBoxLayout *m_row = nullptr;
    QList<ThemeSwatch *> m_swatches;
};
