#include "Appearance.h"

QString rawValue(Appearance appearance)
{
    switch (appearance) {
    case Appearance::System:
        return QStringLiteral("system");
    case Appearance::Light:
        return QStringLiteral("light");
    case Appearance::Dark:
        return QStringLiteral("dark");
    }
    return QStringLiteral("system");
}

std::optional<Appearance> appearanceFromRawValue(const QString &text)
{
    for (Appearance appearance : { Appearance::System, Appearance::Light, Appearance::Dark }) {
        if (rawValue(appearance) == text)
            return appearance;
    }
    return std::nullopt;
}
