#pragma once

#include "Operations/FileIdentity.h"

#include <QHash>
#include <QString>

// Where one item was before an operation (`source`) and where it is afterwards (`target`: for a trashed item its
// place inside the trash, for a copy the copy). `targetIdentity` records which item the operation put at the
// target, when it knows; it takes no part in equality or hashing.
struct ItemPlacement
{
    QString source;
    QString target;
    FileIdentity targetIdentity = {};

    ItemPlacement() = default;
    ItemPlacement(QString source, QString target, FileIdentity identity = {})
        : source(std::move(source))
        , target(std::move(target))
        , targetIdentity(identity)
    {
    }

    bool operator==(const ItemPlacement &other) const { return source == other.source && target == other.target; }
};

size_t qHash(const ItemPlacement &placement, size_t seed = 0);
