#pragma once

#include "Operations/ItemPlacement.h"
#include "Tools/BatchRename.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <optional>

// What the batch rename sheet decides without a screen: how its fields are read, how its settings are kept
// ("BatchRenameSettings", a map of twelve plain values), the preview of a batch with its problems and what may be
// renamed, and the placements handed back. The preview touches the file system (to see which names are taken),
// so it runs off the main thread.
class BatchRenameForm
{
public:
    // An optional "+" or "-" and decimal digits, nothing else, fitting 64 bits; none otherwise.
    static std::optional<int64_t> wholeNumber(const QString &text);
    // The counter's start and step: the number typed, else 1.
    static int64_t counterValue(const QString &text);
    // The counter's digits: the number typed, at least 1.
    static int64_t digitsValue(const QString &text);

    // The settings kept from the last rename: each missing or mistyped entry takes its default.
    static BatchRename settings(const QVariant &saved);
    static QVariantMap settingsMap(const BatchRename &rename);

    // One row of the preview.
    struct Item
    {
        QString path;
        std::optional<QDateTime> modified;
        QString name() const;
        QString folder() const;
    };

    struct Preview
    {
        QList<std::optional<QString>> names; // per item; none with a pattern error
        QHash<int, BatchRename::Problem> problems; // by row
        std::optional<QString> patternError;
        int changed = 0; // items whose name changes (one without a new name counts)
        int total = 0;
        // Rename is possible: no pattern error, no problem, and at least one name changes.
        bool canRename() const { return !patternError && problems.isEmpty() && changed > 0; }
    };

    // The preview of `items` under `rename`. `batch` is made once per sheet from the items' paths (with the
    // folders listed); blocking, any thread.
    static Preview preview(const BatchRename &rename, const QList<Item> &items, const BatchRename::Batch &batch);

    // The renames to carry out: every item whose new name differs from its name, in row order.
    static QList<ItemPlacement> placements(const QList<Item> &items, const Preview &preview);

    // The text of a problem, shown as the row's tool tip.
    static QString problemText(BatchRename::Problem problem);
};
