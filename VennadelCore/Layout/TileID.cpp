/*
 * Reads a tile identity from text or a JSON string; malformed text and the null UUID both give
 * nothing.
 */
#include "TileID.h"

std::optional<TileID> TileID::fromString(const QString &text)
{
    const QUuid uuid = QUuid::fromString(text.trimmed());
    if (uuid.isNull())
        return std::nullopt;
    return TileID(uuid);
}

std::optional<TileID> TileID::fromJson(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return fromString(value.toString());
}
