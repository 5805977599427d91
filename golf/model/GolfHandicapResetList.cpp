/*
 * Keeps handicap resets behind a cursor, picks out those of one player, and describes the list for
 * storage. A filtered list has its own vector but shares the reset objects, so deleting from it
 * leaves the source list whole, while amending a reset through it shows in both.
 */
#include "golf/model/GolfHandicapResetList.h"

#include "platform/objstream/ClassForm.h"

namespace golf {

GolfHandicapResetList::GolfHandicapResetList()
    : HandicapResetList(std::make_shared<platform::JavaVector<GolfHandicapResetPtr>>())
    , CurrentHandicapReset(std::make_shared<GolfHandicapReset>())
{
}

GolfHandicapResetList::GolfHandicapResetList(const GolfPlayer &player, const GolfHandicapResetList &list)
    : GolfHandicapResetList()
{
    for (const GolfHandicapResetPtr &reset : list.items()) {
        // A reset without a player (an edit that was cancelled) is nobody's.
        const GolfPlayerPtr &owner = reset->getPlayer();
        if (owner && owner->getFirstName() == player.getFirstName()
            && owner->getSurname() == player.getSurname())
            append(reset);
    }
}

bool GolfHandicapResetList::deleteCurrent()
{
    if (!removeAtCursor())
        return false;
    // With the cursor at 2, reset 3 has just moved into place 2; stepping back to 1 makes the next
    // advance land on it instead of skipping it. Deleting at 0 gives -1, the position before the
    // first reset.
    --ItemCount;
    return true;
}

namespace {

// Every walk of the list reads each reset.
QString listProblem(const GolfHandicapResetList &list)
{
    // The filtering constructor dereferences each reset unchecked, so it relies on no entry being
    // null.
    return missingRecord(list.getStorage(), QStringLiteral("a handicap reset list"), QStringLiteral("reset"));
}

} // namespace

const platform::objstream::ClassForm &GolfHandicapResetList::storedForm()
{
    using platform::objstream::ClassForm;
    static const auto form
        = ClassForm::build<GolfHandicapResetList>(QStringLiteral("golf.GolfHandicapResetList"), 8100)
              .int32(QStringLiteral("Items"), &GolfHandicapResetList::Items)
              .vector(QStringLiteral("HandicapResetList"), &GolfHandicapResetList::HandicapResetList)
              .int32(QStringLiteral("ItemCount"), &GolfHandicapResetList::ItemCount)
              .record(QStringLiteral("CurrentHandicapReset"), &GolfHandicapResetList::CurrentHandicapReset)
              .check(&listProblem);
    return form;
}

} // namespace golf
