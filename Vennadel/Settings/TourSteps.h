#pragma once

#include "Config/VennadelConfig.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The ten pages of the welcome tour, built from the configuration: every text translated, every key caption from
// the bindings in force (so a key the user bound anew shows in the tour).
class TourSteps
{
    Q_DECLARE_TR_FUNCTIONS(TourSteps)

public:
    // What a page's button does.
    enum class TryIt { None, SecondPanel, CommandLineTool, CommandPalette, Connections, Settings };

    struct Key
    {
        QString stroke; // the caption in the key cap
        QString text; // what the key does
    };

    struct Step
    {
        QString symbol; // a freedesktop icon name
        QString title;
        QString text;
        QList<Key> keys;
        TryIt tryIt = TryIt::None;
        QString tryTitle;
        bool showsThemes = false;
    };

    // The ten pages. Without `connections` (no window to connect to servers) page 9 has no button.
    static QList<Step> make(const VennadelConfig &config, bool connections = true);

    // The caption of the first binding of an action or a command that reads ("Alt+Return"); "—" when none does.
    static QString caption(const KeyBindings &keys, TileAction action);
    static QString caption(const KeyBindings &keys, Command command);
};
