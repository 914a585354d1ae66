#pragma once

#include "Operations/ItemPlacement.h"
#include "Tools/AttributeChange.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class FilePanelTile;
struct ItemFailure;

// The file tools of a file panel: the sheets it opens on its chosen items (batch rename, checksums, ...) and what
// it does with what they report back. Installed on a panel by its maker, after the panel's item actions; the
// panel reaches them only through its installed commands.
class PanelTools
{
    Q_DECLARE_TR_FUNCTIONS(PanelTools)

public:
    // Installs the tools' commands on `panel` (before those installed already) and gives the panel back.
    static FilePanelTile *install(FilePanelTile *panel);

    // Opens the batch rename sheet on the chosen items; refused in an archive, a beep with nothing chosen.
    static void showBatchRename(FilePanelTile *panel);
    // Renames in the background, then registers one undo step, marks the renamed items under their new names,
    // reloads with the cursor on the first and says how many were renamed; failures are listed in an alert.
    static void batchRename(FilePanelTile *panel, const QList<ItemPlacement> &placements);

    // Opens the space map on the folder under the cursor, else on the panel's folder; refused in an archive. The
    // item it hands back is shown: its folder with the item under the cursor ("/" itself for "/").
    static void showSpaceMap(FilePanelTile *panel);

    // Opens the checksum sheet: on a single checksum file that reads as one, to verify it; else to compute the
    // checksums of the chosen items. The file is looked at off the main thread.
    static void showChecksums(FilePanelTile *panel);

    // Opens the attributes sheet on the chosen items, their attributes and the system's accounts read off the main
    // thread; an item whose attributes can't be read is reported and no sheet opens.
    static void showAttributes(FilePanelTile *panel);
    // Applies a change in the background with the footer saying so, then reloads; failures are listed.
    static void applyAttributes(FilePanelTile *panel, const AttributeChange &change, const QStringList &paths,
                                bool recursive);

    // Compares two files: the two marked files of the panel, or its one chosen file with the file under the
    // other panel's cursor; otherwise it says how to choose them.
    static void compareFiles(FilePanelTile *panel);

    // The detail lines of a failure alert: the first eight failures as "name: message", and "…" when more
    // failed and `markMore` is on.
    static QString failureLines(const QList<ItemFailure> &failures, bool markMore);
};
