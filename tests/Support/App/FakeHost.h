/*
 * Lets a panel run without a window or a transfer queue around it. Requests from the panel end up
 * in public counters and lists that the test compares afterwards, while viewer, undo, close and
 * tile action requests are dropped. Configuration and both key maps are taken once, at
 * construction.
 */
#pragma once

#include "Tiles/TileHost.h"

#include <QObject>

// A window stand-in for panel tests: settings and key maps of its own, and a record of what the panel asked.
class FakeHost : public QObject, public TileHost
{
public:
    // The key maps are built from m_config, as the parameter has been moved from by then. This
    // relies on m_config being declared before both maps, since members are initialized in order
    // of declaration.
    explicit FakeHost(VennadelConfig config = {})
        : m_config(std::move(config))
        , m_commands(m_config.commandKeymap())
        , m_users(m_config.userCommandKeymap())
    {
    }

    QObject *hostObject() override { return this; }
    const VennadelConfig &config() const override { return m_config; }
    const QHash<KeyStroke, Command> &commandKeymap() const override { return m_commands; }
    const QHash<KeyStroke, UserCommand> &userCommandKeymap() const override { return m_users; }
    TransferQueue *transfers() override { return nullptr; }
    void run(const UserCommand &command, FilePanelTile *) override { ran.append(command.name); }
    void perform(TileAction) override {}
    // The tile asked about plays no part: the answer is whatever the test put in other, null until
    // then. The pointer is not owned.
    FilePanelTile *previousFilePanel(const TileID &) override { return other; }
    void openViewer(const QString &, std::optional<ViewerPlacement>, const QString &) override {}
    void registerUndo(const UndoableOperation &) override {}
    void showGoTo(QWidget *) override { ++goTo; }
    void tileDidShowLocation(const TileID &) override { ++shown; }
    void cursorDidMove(FilePanelTile *) override { ++cursorMoves; }
    void tileDidChange(const TileID &) override { ++changes; }
    void closeTile(TileID) override {}
    void focusTile(const TileID &tile) override { focused.append(tile); }
    void changeSettings(const QJsonObject &changes, std::function<void(const Result<void> &)> done) override
    {
        // The changes are only recorded; config() and the key maps keep answering with the old
        // values. The callback, if there is one, runs before this returns.
        settingsChanges.append(changes);
        if (done)
            done({});
    }

    QStringList ran;
    FilePanelTile *other = nullptr;
    int goTo = 0;
    int shown = 0;
    int cursorMoves = 0;
    int changes = 0;
    QList<TileID> focused;
    QList<QJsonObject> settingsChanges;

private:
    VennadelConfig m_config;
    QHash<KeyStroke, Command> m_commands;
    QHash<KeyStroke, UserCommand> m_users;
};
