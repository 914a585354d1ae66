#include "TileLayout.h"

#include <QJsonObject>

QJsonValue TileLayout::toJson() const
{
    QJsonObject object;
    if (root)
        object.insert(QStringLiteral("root"), root->toJson());
    if (focused)
        object.insert(QStringLiteral("focused"), focused->toJson());
    object.insert(QStringLiteral("isFullscreen"), isFullscreen);
    return object;
}

std::optional<TileLayout> TileLayout::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    TileLayout layout;
    if (const QJsonValue root = object.value(QLatin1String("root")); !root.isUndefined() && !root.isNull()) {
        layout.root = LayoutNode::fromJson(root);
        if (!layout.root)
            return std::nullopt;
    }
    if (const QJsonValue focused = object.value(QLatin1String("focused")); focused.isString())
        layout.focused = TileID::fromJson(focused);
    layout.isFullscreen = object.value(QLatin1String("isFullscreen")).toBool(false);
    return layout;
}
