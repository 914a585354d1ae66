#pragma once

#include "Config/PanelColumn.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

// What the controls of the settings window write: the values they hand over, worked out without a screen.
class SettingsEdits
{
public:
    // The column list after column `column` was turned on or off, starting from `current` (the list as last
    // written, or as configured): turned on, it goes before the first listed column that follows it in the fixed
    // order (else at the end), unless it is listed already; turned off, every occurrence goes. The user's own
    // order of the other columns stays.
    static QList<PanelColumn> toggledColumns(QList<PanelColumn> current, PanelColumn column, bool on);
    // The raw names of a column list, as "columns" holds them.
    static QJsonValue columnsValue(const QList<PanelColumn> &columns);
    // A number committed in a field: clamped into [low, high], divided by `divisor` (a percentage shown for a
    // fraction), then an integer (truncated toward zero) when `integer`, else a floating-point number.
    static QJsonValue number(double shown, double low, double high, bool integer, double divisor = 1);
    // A slider's value rounded to two decimals, half away from zero (0.333 gives 0.33, 0.125 gives 0.13).
    static double sliderValue(double value);
    // A colour as "#" and six lower-case hexadecimal digits; each component from 0 to 1, the alpha dropped.
    static QString colorText(double red, double green, double blue);
    // The "gaps" object of two sizes, both floating-point numbers.
    static QJsonObject gapsValue(double inner, double outer);
};
