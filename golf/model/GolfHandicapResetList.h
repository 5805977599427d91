#pragma once

#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/RecordList.h"
#include "platform/objstream/Storable.h"

#include <memory>

namespace golf {

class GolfHandicapResetList;
using GolfHandicapResetListPtr = std::shared_ptr<GolfHandicapResetList>;

// The handicap amendments of a data file, in the order they were entered.
class GolfHandicapResetList : public platform::objstream::Storable,
                              public RecordList<GolfHandicapResetList, GolfHandicapReset>
{
public:
    static const platform::objstream::ClassForm &storedForm();

    // Empty, with a new empty current reset.
    GolfHandicapResetList();
    // A new list of the given list's resets (not copies), in its order, whose
    // player has the given player's first name and surname (case-sensitive).
    GolfHandicapResetList(const GolfPlayer &player, const GolfHandicapResetList &list);

    // Removes the reset at the cursor and steps the cursor back, so that the
    // next getNext gives the reset that moved into its place. False when the
    // cursor is on no reset.
    bool deleteCurrent();

    qint32 getItems() const { return Items; }

private:
    friend RecordList<GolfHandicapResetList, GolfHandicapReset>;

    bool keepsSorted() const { return false; }

    // Stored, not maintained by the list operations.
    qint32 Items = 0;
    platform::JavaVectorPtr<GolfHandicapResetPtr> HandicapResetList;
    qint32 ItemCount = -1;
    GolfHandicapResetPtr CurrentHandicapReset;

    static constexpr auto listField = &GolfHandicapResetList::HandicapResetList;
    static constexpr auto cursorField = &GolfHandicapResetList::ItemCount;
    static constexpr auto currentField = &GolfHandicapResetList::CurrentHandicapReset;
};

} // namespace golf
