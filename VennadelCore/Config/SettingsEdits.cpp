/*
 * Turns what the settings controls show into the values to be stored: column lists, scaled
 * numbers, colour texts and gap pairs. The functions keep no state and return new values.
 */
#include "SettingsEdits.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

QList<PanelColumn> SettingsEdits::toggledColumns(QList<PanelColumn> current, PanelColumn column, bool on)
{
    if (!on) {
        current.removeAll(column);
        return current;
    }
    if (current.contains(column))
        return current;
    // Relies on the enum's declaration order: adding Created to Size, Tags puts it before Tags.
    // With no later column it goes to the end.
    const auto later = std::find_if(current.begin(), current.end(),
                                    [column](PanelColumn listed) { return int(listed) > int(column); });
    current.insert(later, column);
    return current;
}

QJsonValue SettingsEdits::columnsValue(const QList<PanelColumn> &columns)
{
    QJsonArray names;
    for (PanelColumn column : columns)
        names.append(rawValue(column));
    return names;
}

QJsonValue SettingsEdits::number(double shown, double low, double high, bool integer, double divisor)
{
    // The limits are in shown units, so clamping comes before the division: 1500 with limits 0 to
    // 1000 and divisor 1000 is stored as 1. A divisor of 0 means no scaling, and `low` must not
    // exceed `high`.
    const double clamped = std::clamp(shown, low, high);
    const double stored = divisor != 0 ? clamped / divisor : clamped;
    if (integer)
        return qint64(std::trunc(stored));
    return stored;
}

double SettingsEdits::sliderValue(double value)
{
    return std::round(value * 100) / 100;
}

QString SettingsEdits::colorText(double red, double green, double blue)
{
    const auto digits = [](double component) {
        // 0.5 gives 127.5, rounded to 128 and written “80”; small values are padded, so 5 becomes
        // “05”.
        const int value = int(std::round(std::clamp(component, 0.0, 1.0) * 255));
        return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
    };
    return QLatin1Char('#') + digits(red) + digits(green) + digits(blue);
}

QJsonObject SettingsEdits::gapsValue(double inner, double outer)
{
    return { { QStringLiteral("inner"), inner }, { QStringLiteral("outer"), outer } };
}
