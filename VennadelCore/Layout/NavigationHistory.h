#pragma once

#include <QList>
#include <QString>

#include <optional>

// A file panel's back and forward stacks (newest last). Not saved.
class NavigationHistory
{
public:
    static constexpr qsizetype limit = 100;

    struct Place
    {
        QString folder;
        // The name of the item that had the cursor when the place was left.
        std::optional<QString> selected;

        friend bool operator==(const Place &, const Place &) = default;
    };

    QList<Place> back;
    QList<Place> forward;

    bool canGoBack() const { return !back.isEmpty(); }
    bool canGoForward() const { return !forward.isEmpty(); }

    // Pushes the place being left (replacing the newest entry when it is the same folder), keeps the newest
    // `limit` entries and empties the forward stack.
    void leave(const Place &place);
    // Takes the newest entry of the back (forward) stack and pushes `current` onto the other; nothing and no
    // change when the stack is empty.
    std::optional<Place> goBack(const Place &current);
    std::optional<Place> goForward(const Place &current);

    friend bool operator==(const NavigationHistory &, const NavigationHistory &) = default;
};
