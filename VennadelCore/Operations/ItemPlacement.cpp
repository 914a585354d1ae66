#include "Operations/ItemPlacement.h"

size_t qHash(const ItemPlacement &placement, size_t seed)
{
    // Source first, then target, so that swapping the two gives another hash.
    seed = qHash(placement.source, seed);
    return qHash(placement.target, seed);
}
