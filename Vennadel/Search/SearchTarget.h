#pragma once

#include "Config/Command.h"
#include "Config/KeyStroke.h"
#include "Tools/SearchCriteria.h"
#include "Tools/SearchResult.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What the search window may ask of the file panel that opened it, given by whoever opens the window. Each
// callback does nothing once that panel is gone.
struct SearchTarget
{
    // Shows the hit in its folder (or in its archive's folder) with the hit under the cursor.
    std::function<void(const SearchResult &)> goTo;
    // Lists all the hits in the panel.
    std::function<void(const QList<SearchResult> &, const SearchCriteria &, const QString &folder)> showResults;
    // Opens the hit in the viewer or the editor.
    std::function<void(const SearchResult &)> view;
    std::function<void(const SearchResult &)> edit;
    // The key bound to a panel command in the panel's window; none when the panel or its window is gone.
    std::function<std::optional<KeyStroke>(Command)> keyStroke;
};
