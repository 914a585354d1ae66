#pragma once

#include <QString>

// How a name conflict is answered.
struct ConflictResolution
{
    enum class Kind {
        Rename, // place the incoming item under `name` (numbered when that is taken too)
        Replace, // move the existing item to the trash, then place the incoming item
        Skip, // leave this item and go on
        KeepBoth, // place the incoming item under the first free numbered name
        Stop, // end the whole operation
    };

    Kind kind = Kind::Skip;
    QString name;

    static ConflictResolution rename(const QString &name) { return { Kind::Rename, name }; }
    static ConflictResolution replace() { return { Kind::Replace, {} }; }
    static ConflictResolution skip() { return { Kind::Skip, {} }; }
    static ConflictResolution keepBoth() { return { Kind::KeepBoth, {} }; }
    static ConflictResolution stop() { return { Kind::Stop, {} }; }

    bool operator==(const ConflictResolution &other) const
    {
        return kind == other.kind && (kind != Kind::Rename || name == other.name);
    }
};
