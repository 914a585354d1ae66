#pragma once

#include "Place.h"

#include <QList>
#include <QString>

// A titled section of the places list.
struct PlaceSection
{
    QString title;
    QList<Place> places;

    friend bool operator==(const PlaceSection &, const PlaceSection &) = default;
};
