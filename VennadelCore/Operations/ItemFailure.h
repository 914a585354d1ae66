#pragma once

#include <QString>

// One item of a batch that could not be handled, with the translated text of what went wrong.
struct ItemFailure
{
    QString url;
    QString message;

    bool operator==(const ItemFailure &other) const = default;
};
