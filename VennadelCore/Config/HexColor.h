#pragma once

#include <QString>

#include <optional>

// A colour written as text: "#" (optional) and six or eight hexadecimal digits, RRGGBB or RRGGBBAA.
// Components are 0 ... 1.
class HexColor
{
public:
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // Blanks around the text are ignored; anything but exactly 6 or 8 hexadecimal digits after the optional
    // "#" gives nothing. Six digits give alpha 1.
    static std::optional<HexColor> parse(const QString &text);

    // "#rrggbb", or "#rrggbbaa" when alpha is below 1; lower case.
    QString name() const;

    friend bool operator==(const HexColor &, const HexColor &) = default;
};
