#pragma once

#include <QHash>
#include <QJsonValue>
#include <QUuid>

#include <optional>

// The identity of a tile: one UUID. Saved as its text form ("0f8fad5b-d9cb-469f-a165-70867728950e").
class TileID
{
public:
    TileID() = default;
    explicit TileID(const QUuid &raw)
        : m_raw(raw)
    {
    }

    // A new identity from a fresh random UUID.
    static TileID make() { return TileID(QUuid::createUuid()); }

    const QUuid &raw() const { return m_raw; }
    bool isNull() const { return m_raw.isNull(); }
    QString toString() const { return m_raw.toString(QUuid::WithoutBraces); }
    static std::optional<TileID> fromString(const QString &text);

    QJsonValue toJson() const { return toString(); }
    static std::optional<TileID> fromJson(const QJsonValue &value);

    friend bool operator==(const TileID &, const TileID &) = default;
    friend bool operator<(const TileID &a, const TileID &b) { return a.m_raw < b.m_raw; }

private:
    QUuid m_raw;
};

inline size_t qHash(const TileID &id, size_t seed = 0)
{
    return qHash(id.raw(), seed);
}
