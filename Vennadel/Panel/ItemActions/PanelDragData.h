#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QMimeData;

// Files on the clipboard and in drags, in the forms the desktop's file managers and browsers read and write:
// "text/uri-list" (exact file URLs of the names' bytes), "x-special/gnome-copied-files" (copy or cut, GNOME and
// most others), "application/x-kde-cutselection" (cut, KDE), plain text (the paths, with bytes that are not UTF-8
// escaped) and a private type of ours that carries the paths losslessly.
class PanelDragData
{
public:
    static constexpr const char *itemsType = "application/x-vennadel-items";
    static constexpr const char *uriListType = "text/uri-list";
    static constexpr const char *gnomeType = "x-special/gnome-copied-files";
    static constexpr const char *kdeCutType = "application/x-kde-cutselection";
    // Entries of an archive shown by a panel of ours: their URI list is made by extracting them, so it is never
    // read here.
    static constexpr const char *archiveItemsType = "application/x-vennadel-archive-items";

    enum class Intent { Copy, Cut };

    // Writes `paths` (lossless form, absolute) into `data` in every form above.
    static void write(QMimeData *data, const QStringList &paths, Intent intent = Intent::Copy);
    // A new object holding `paths`; the caller owns it (a drag or the clipboard takes it).
    static QMimeData *make(const QStringList &paths, Intent intent = Intent::Copy);

    struct Contents
    {
        QStringList paths; // local files, lossless form, in the given order
        QList<QUrl> remote; // URLs of other machines or schemes, which cannot be read as files
        bool cut = false; // the sender asked for a move (cut in a file manager)
        bool fromUs = false; // written by this program
        bool archiveItems = false; // entries of an archive (archiveItemsType): nothing else was read
    };
    // What `data` holds, from the most exact form it carries: ours, then the desktop's copied files, then the URI
    // list, then plain text when every line of it is an absolute path or a file URL.
    static Contents read(const QMimeData *data);
    // Whether `data` names at least one local file.
    static bool hasFiles(const QMimeData *data);

    // The paths as text: one per line, joined by a line feed with none after the last, bytes that are not UTF-8
    // in their escaped form ("\xE9").
    static QString pathsText(const QStringList &paths);
    // The URI list of `paths` as it is sent: one encoded URL per line, each ended by CR LF.
    static QByteArray uriList(const QStringList &paths);
    // The URLs of a URI list (comments and blank lines left out).
    static QList<QUrl> parseUriList(const QByteArray &list);
};
