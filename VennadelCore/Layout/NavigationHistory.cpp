/*
 * Moves places between two stacks: leave records a departure, while goBack and goForward swap the
 * current place for a popped one, so the combined size stays the same and needs no trimming.
 */
#include "NavigationHistory.h"

#include <QDir>

void NavigationHistory::leave(const Place &place)
{
    // Cleaned paths make "/a/" and "/a" one entry; replacing it refreshes the remembered
    // selection.
    if (!back.isEmpty() && QDir::cleanPath(back.constLast().folder) == QDir::cleanPath(place.folder))
        back.last() = place;
    else
        back.append(place);
    while (back.size() > limit)
        back.removeFirst();
    forward.clear();
}

std::optional<NavigationHistory::Place> NavigationHistory::goBack(const Place &current)
{
    if (back.isEmpty())
        return std::nullopt;
    Place place = back.takeLast();
    forward.append(current);
    return place;
}

std::optional<NavigationHistory::Place> NavigationHistory::goForward(const Place &current)
{
    if (forward.isEmpty())
        return std::nullopt;
    Place place = forward.takeLast();
    back.append(current);
    return place;
}
