/*
 * Applies amendment changes to the file's reset list and builds the engine that shows their
 * effect. Adding, amending and deleting each change the list or record first and recompute the
 * player's handicaps second, because the recomputation reads the list.
 */
#include "golf/screens/players/PlayerAmendHandicapRules.h"

#include "golf/shell/GolfFile.h"

namespace golf {

std::unique_ptr<GolfHandicapList> PlayerAmendHandicapRules::engineFor(
    const GolfFile &file, const GolfPlayerPtr &player)
{
    return std::make_unique<GolfHandicapList>(player, *file.getCardList(), *file.getHandicapResetList(),
        file.getCompetitionList()->getCardSources());
}

GolfHandicapResetPtr PlayerAmendHandicapRules::newReset(const GolfHandicapList &engine)
{
    auto reset = std::make_shared<GolfHandicapReset>();
    reset->setHandicapReset(0.0f);
    reset->setPlayer(engine.getPlayer());
    return reset;
}

void PlayerAmendHandicapRules::addReset(
    GolfFile &file, const GolfPlayerPtr &player, const GolfHandicapResetPtr &reset)
{
    file.getHandicapResetList()->add(reset);
    recompute(file, player);
}

void PlayerAmendHandicapRules::amendReset(
    GolfFile &file, const GolfPlayerPtr &player, GolfHandicapReset &stored, const GolfHandicapReset &edited)
{
    // The owner is set aside and put back, so the stored record keeps its own player object
    // whatever amend() copies from the edited one.
    const GolfPlayerPtr owner = stored.getPlayer();
    stored.amend(edited);
    stored.setPlayer(owner);
    recompute(file, player);
}

void PlayerAmendHandicapRules::deleteReset(
    GolfFile &file, const GolfPlayerPtr &player, const GolfHandicapReset &stored)
{
    GolfHandicapResetList &resets = *file.getHandicapResetList();
    resets.setFirst();
    while (resets.getNext()) {
        // Records are matched by identity, not by content, so another amendment with the same date
        // and figure is left alone. A copy of the record would match nothing.
        if (resets.getCurrent().get() == &stored) {
            resets.deleteCurrent();
            break;
        }
    }
    // The list carries its own cursor, which the search has moved; it is set back to the start
    // before the recomputation uses the list.
    resets.setFirst();
    recompute(file, player);
}

void PlayerAmendHandicapRules::recompute(GolfFile &file, const GolfPlayerPtr &player)
{
    // Without a player the change to the list stands, but no handicaps are recomputed.
    if (!player)
        return;
    player->resetHandicaps(*file.getCardList(), *file.getHandicapResetList(), *file.getCompetitionList());
}

} // namespace golf
