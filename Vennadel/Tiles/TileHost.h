#pragma once

#include "Base/Result.h"
#include "Config/Command.h"
#include "Config/KeyStroke.h"
#include "Config/TileAction.h"
#include "Config/UserCommand.h"
#include "Config/VennadelConfig.h"
#include "Config/ViewerPlacement.h"
#include "Layout/TileID.h"
#include "Operations/UndoableOperation.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class FilePanelTile;
class TransferQueue;
class QWidget;

// What a tile may ask of its window. The workspace window controller is the only implementation; a tile holds
// its host weakly (`WeakTileHost`) and every request is skipped once the window is gone.
class TileHost
{
public:
    virtual ~TileHost() = default;

    // The object whose lifetime is the host's (the window controller).
    virtual QObject *hostObject() = 0;

    virtual const VennadelConfig &config() const = 0;
    virtual const QHash<KeyStroke, Command> &commandKeymap() const = 0;
    virtual const QHash<KeyStroke, UserCommand> &userCommandKeymap() const = 0;
    // The window's transfer queue: the panels add their copy, move, extract and delete jobs to it.
    virtual TransferQueue *transfers() = 0;

    // Expands and runs a user command for a panel.
    virtual void run(const UserCommand &command, FilePanelTile *panel) = 0;
    // Performs a window action as if its key had been pressed.
    virtual void perform(TileAction action) = 0;
    // The other panel: the most recently focused file panel but `tile`, else the first other one in layout order.
    virtual FilePanelTile *previousFilePanel(const TileID &tile) = 0;
    // Opens a file in a viewer tile or window (none: the configured placement), showing `displayPath` instead of
    // the path when given.
    virtual void openViewer(const QString &path, std::optional<ViewerPlacement> placement = {},
                            const QString &displayPath = {}) = 0;
    // Pushes an operation on the window's undo stack.
    virtual void registerUndo(const UndoableOperation &operation) = 0;
    // Shows the go-to list for the target panel, anchored to `sender` when given.
    virtual void showGoTo(QWidget *sender = nullptr) = 0;
    // A panel finished showing a listing.
    virtual void tileDidShowLocation(const TileID &tile) = 0;
    // A panel's cursor moved (no session notice).
    virtual void cursorDidMove(FilePanelTile *panel) = 0;
    // A tile's folder, view, sort or follow mode changed.
    virtual void tileDidChange(const TileID &tile) = 0;
    // Removes and closes a tile (a terminal whose shell ended, a viewer closed with Escape). The id is a copy: the
    // caller's own may belong to what the removal frees.
    virtual void closeTile(TileID tile) = 0;
    // Focuses a tile and gives it the keyboard.
    virtual void focusTile(const TileID &tile) = 0;
    // Writes `changes` (keys of the settings file and their new values: a column shown or hidden) into the
    // settings file off the main thread, every other key kept as it stands; once written, the settings are read
    // again and applied to every window. `done` gets the outcome on the main thread.
    virtual void changeSettings(const QJsonObject &changes, std::function<void(const Result<void> &)> done) = 0;
};

// A weak reference to a tile's host: empty once the host object is destroyed.
class WeakTileHost
{
public:
    WeakTileHost() = default;
    WeakTileHost(TileHost *host)
        : m_object(host ? host->hostObject() : nullptr)
        , m_host(host)
    {
    }

    TileHost *get() const { return m_object ? m_host : nullptr; }
    TileHost *operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    QPointer<QObject> m_object;
    TileHost *m_host = nullptr;
};
