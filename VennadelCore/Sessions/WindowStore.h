#pragma once

#include "Base/Result.h"
#include "Sessions/WindowSession.h"

#include <QByteArray>
#include <QList>

#include <optional>

// The saved windows of the support folder: "windows.json", and the older "session.json" of one window.
class WindowStore
{
public:
    // The saved windows; when "windows.json" is missing, unreadable or no JSON array, the one window of the older
    // "session.json" (as the main window, without frame or tab group); else nothing. Of each window what can be
    // read is kept (WindowSession::fromJson); a window record that cannot be read at all is left out alone. A
    // "windows.json" that holds something but no JSON array is kept aside as "windows.damaged-<UTC time>.json"
    // before anything is returned, so that the next save cannot overwrite what may still be saved by hand; a file
    // read only in part is kept the same way, as a copy (it stays in place until the next save). Never fails, and
    // never waits for a FIFO or a device in a file's place.
    static QList<WindowSession> load();
    // The file the last load() kept aside (a damaged file, or the copy of one read in part), if any.
    static QString lastKeptAside();
    // How many windows, workspaces, tiles and places the last load() left out because they could not be read.
    static int lastLeftOut();
    // Writes "windows.json" atomically.
    static Result<void> save(const QList<WindowSession> &windows);
    // The JSON bytes of saved windows, as save() writes them.
    static QByteArray toBytes(const QList<WindowSession> &windows);
    // The saved windows of such bytes; nothing when they are no JSON array. `leftOut`, when given, counts what of
    // them could not be read.
    static std::optional<QList<WindowSession>> fromBytes(const QByteArray &bytes, int *leftOut = nullptr);
};
