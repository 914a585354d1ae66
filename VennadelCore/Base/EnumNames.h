#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The one table form for enums that are saved or read by name: an array of {value, name} pairs kept beside the
// enum, and two lookups over it.
//
//     constexpr EnumName<PanelView> panelViewNames[] = { { PanelView::Automatic, "automatic" }, ... };
//     QString rawValue(PanelView v) { return enumName(std::span(panelViewNames), v); }
template <typename E>
struct EnumName
{
    E value;
    const char *name;
};

// The name of `value`, or an empty text when the table lacks it.
template <typename E>
QString enumName(std::span<const EnumName<E>> table, E value)
{
    for (const EnumName<E> &entry : table) {
        if (entry.value == value)
            return QString::fromLatin1(entry.name);
    }
    return {};
}

// The value named `name` exactly, or nothing.
template <typename E>
std::optional<E> enumFromName(std::span<const EnumName<E>> table, QStringView name)
{
    for (const EnumName<E> &entry : table) {
        if (name == QLatin1StringView(entry.name))
            return entry.value;
    }
    return std::nullopt;
}
