#pragma once

#include "ListPopover.h"

#include "Layout/PlaceList.h"

#include <functional>

class QToolButton;

// The go-to popover: the places in their sections with their shortcuts, narrowed by the filter; "+" adds the
// panel's folder to our own favourites, Ctrl+Backspace (with an empty filter) or the context menu removes one of
// them again, and the context menu of a mounted server disconnects it. Choosing a place closes the popover and
// hands the place to `onChoose`.
class GoToPopover : public ListPopover
{
    Q_OBJECT

public:
    static constexpr int width = 320;

    GoToPopover(const PlaceList &places, const QString &currentFolder, QWidget *parent);

    std::function<void(const Place &place)> onChoose;
    std::function<void(const Place &place)> onDisconnect;
    // Loads the places again after a favourite was added or removed.
    std::function<PlaceList()> reload;

    const PlaceList &places() const { return m_places; }
    // The place of each row (none for a header).
    const QList<std::optional<Place>> &rows() const { return m_rows; }
    QToolButton *addButton() const { return m_add; }

    // The favourites are written off the main thread; the list follows once they are.
    void addCurrentFolder();
    // Removes the place when it is one of our own favourites; beeps otherwise.
    void removeFavorite(const Place &place);

protected:
    void rebuild() override;
    void activate(int row) override;
    bool takeShortcut(const PopoverList::Shortcut &shortcut) override;
    bool handleKey(QKeyEvent *event) override;

private:
    void choose(const Place &place);
    void favoritesChanged();
    void refill();

    PlaceList m_places;
    QString m_currentFolder;
    QList<std::optional<Place>> m_rows;
    QToolButton *m_add = nullptr;
};
