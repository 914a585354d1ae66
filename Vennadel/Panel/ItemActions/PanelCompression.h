#pragma once

#include "Base/Result.h"
#include "Files/FileItem.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class FilePanelTile;

// Compressing chosen items into a zip archive, off the main thread (names that are not UTF-8 are stored as their
// bytes, the others flagged as UTF-8). The archive is written under a
// hidden temporary name in the target folder and renamed to its free name only when complete, so that a failure
// leaves nothing behind and two compressions never write into one file; a name that is taken meanwhile moves on
// to the next free one.
class PanelCompression
{
    Q_DECLARE_TR_FUNCTIONS(PanelCompression)

public:
    // "<name>.zip" for one item, "Archive.zip" for several.
    static QString archiveName(const QStringList &names);
    // Writes the archive of `names` in `sourceFolder` into `targetFolder`; gives its path. Blocks.
    static Result<QString> compress(const QString &sourceFolder, const QStringList &names, const QString &targetFolder);

    // Compresses the items of `panel` into its folder, or into `target`'s folder when given; the footer says so
    // while it runs, the panel that gets the archive shows it under its cursor, and a failure shows a toast.
    static void start(FilePanelTile *panel, const FileItems &items, FilePanelTile *target = nullptr);
    // Into the other panel's folder; a toast when there is none.
    static void startInOtherPanel(FilePanelTile *panel, const FileItems &items);
};
