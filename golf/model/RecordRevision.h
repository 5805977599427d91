#pragma once

#include <QtGlobal>

namespace golf {

// The numbers by which a cache of what the record lists hold tells whether
// they have changed since it read them. next() never gives the same number
// twice in a run, so a list whose revision (RecordList::getRevision) is the
// one a cache saw is that very list, unchanged; cardOwners() moves on
// whenever a card is given another player.
class RecordRevision
{
public:
    static quint64 next();
    static quint64 cardOwners();
    static void cardOwnerChanged();
};

} // namespace golf
