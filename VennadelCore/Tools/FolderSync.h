#pragma once

#include "Operations/Conflict.h"
#include "Operations/ConflictResolution.h"
#include "Tools/FolderComparison.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <mutex>

// What the folder comparison sheet decides without a screen: which rows take part, the summary, and the answer
// to a name conflict while synchronising. A conflict is answered with replace (the item there goes to the trash)
// only when the item there is still what the comparison saw: same size and no newer modification time. An item
// that changed or appeared since is left alone and counted, so nothing is lost without a word.
class FolderSync
{
public:
    using Entry = FolderComparison::Entry;
    using Direction = FolderComparison::Direction;

    static bool isIncluded(const Entry &entry, Direction direction, const QSet<QString> &excluded);
    static QList<Entry> shown(const QList<Entry> &entries, bool showIdentical);

    struct Summary
    {
        int leftOnly = 0;
        int rightOnly = 0;
        int leftNewer = 0;
        int rightNewer = 0;
        int different = 0;
        int included = 0;
        bool allSame = false; // entries exist and all are the same
        bool empty = false; // no entries at all
        friend bool operator==(const Summary &, const Summary &) = default;
    };
    static Summary summary(const QList<Entry> &entries, Direction direction, const QSet<QString> &excluded);

    // What the synchronisation expects to find at each target it may replace, from the compared entries.
    class Expectations
    {
    public:
        Expectations(const QList<Entry> &included, Direction direction, const QString &left, const QString &right);
        // The answer to a conflict at `conflict.existing`; thread-safe.
        ConflictResolution answer(const Conflict &conflict);
        // The items left alone because they changed or appeared after the comparison.
        QStringList skipped() const;

    private:
        QHash<QString, std::optional<FolderComparison::Side>> m_expected; // by target path
        mutable std::mutex m_mutex;
        QStringList m_skipped;
    };
};
