#pragma once

#include "PanelDragData.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

class FilePanelTile;
class QMimeData;

// Drops onto a file panel: where a drop lands (a folder row, the parent row, or the panel's own folder, each either
// a folder of the file system or a folder inside the archive the panel shows), what it does (copy or move, never
// link), and carrying it out: files through the window's transfer queue, archive entries by an extraction job, and
// into an archive by rewriting it; the conflict question guards every name that is taken. Main thread only;
// nothing here touches the file system.
class PanelDrop
{
    Q_DECLARE_TR_FUNCTIONS(PanelDrop)

public:
    enum class Operation { None, Copy, Move };

    // The mount point that holds a path (by its position in the mount table); two paths with the same one are on
    // one volume.
    using VolumeOf = std::function<QString(const QString &path)>;

    // The decision for dropped `contents` onto `folder`:
    // - nothing for nothing, for a drop of the folder itself or of a folder that holds it, and for items that all
    //   lie in the folder already;
    // - only remote URLs: copy (the drop is then refused with a message);
    // - Ctrl held: copy; Shift held: move (each when the source allows it);
    // - otherwise move when every item lies on the folder's volume and the source allows moving, else copy when it
    //   allows copying.
    static Operation decide(const PanelDragData::Contents &contents, const QString &folder,
                            Qt::KeyboardModifiers modifiers, Qt::DropActions possible, const VolumeOf &volumeOf);

    // Where a drop lands: a folder of the file system, or (`inArchive`) a folder of the archive the panel shows,
    // by its path inside it ("" for the root).
    struct Target
    {
        QString folder;
        bool inArchive = false;
        friend bool operator==(const Target &, const Target &) = default;
    };

    // The folder a drop onto `row` lands in: a folder row's folder, the parent row's parent folder (at the root of
    // an archive, the folder that holds it; none at the root of an archive inside another); none for a file row
    // or outside the rows.
    static std::optional<Target> rowTarget(const FilePanelTile *panel, int row);
    // The folder a drop onto the panel lands in: its own, or the archive folder it shows.
    static std::optional<Target> panelTarget(const FilePanelTile *panel);
    // The row's target, else the panel's.
    static std::optional<Target> target(const FilePanelTile *panel, int row);

    // What a drop of `data` onto `row` (-1: the empty space) would do, as the drag's answer.
    // Into an archive folder: nothing for an archive that cannot be rewritten (or one inside another archive), for
    // entries of that same archive and for the archive file itself; otherwise copy (Shift forces a move, which the
    // drop refuses with a message). Onto a plain folder archive entries are copied (extracted).
    static Qt::DropAction validate(const FilePanelTile *panel, const QMimeData *data, int row,
                                   Qt::KeyboardModifiers modifiers, Qt::DropActions possible);
    // Carries the drop out: queues the copy or move (the panel reloads when it ends), the extraction of archive
    // entries, or the addition into the archive shown. Gives the action done, or IgnoreAction when nothing was
    // started (nothing to do, only remote URLs or a move into an archive, which are refused with a message, or no
    // window).
    static Qt::DropAction accept(FilePanelTile *panel, const QMimeData *data, int row,
                                 Qt::KeyboardModifiers modifiers, Qt::DropActions possible);

    // A file that the drag's source writes itself (XdndDirectSave): into a private folder, then moved into
    // `folder` through the queue. False when nothing was received (a failure says why).
    static bool receiveDirectSave(FilePanelTile *panel, const QMimeData *data, const QString &folder);
    // The message for items that are not files of this computer.
    static void refuseRemote(QWidget *panel, const QList<QUrl> &urls);

    // Sets the table's and the grid's drag and drop callbacks: drags out of the panel, drops onto it.
    static void install(FilePanelTile *panel);
    // Drags the marked items when `row` is marked, else the row's item; the parent row is not dragged.
    static void startDrag(FilePanelTile *panel, int row, QWidget *source);
};
