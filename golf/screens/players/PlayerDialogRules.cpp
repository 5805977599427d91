#include "golf/screens/players/PlayerDialogRules.h"

#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/shell/GolfFile.h"

namespace golf {

std::optional<ErrorMessage> PlayerDialogRules::addPlayer(GolfPlayerList &players, const GolfPlayerPtr &player)
{
    if (players.alreadyExists(*player))
        return ErrorMessage(
            QStringLiteral("Player Already Exists"), QStringLiteral("Please enter a new player name"));
    if (!player->isValid())
        return player->getError();
    players.add(player);
    return std::nullopt;
}

std::optional<ErrorMessage> PlayerDialogRules::amendPlayer(
    const GolfPlayerPtr &player, GolfPlayer &edited, GolfFile &file)
{
    // Resets find their player by name; those holding a copy of him (older
    // files have them) follow him to his new name.
    std::vector<GolfHandicapResetPtr> his;
    for (const GolfHandicapResetPtr &reset : file.getHandicapResetList()->items()) {
        const GolfPlayerPtr &owner = reset->getPlayer();
        if (owner && owner != player && owner->getSurname() == player->getSurname()
            && owner->getFirstName() == player->getFirstName())
            his.push_back(reset);
    }
    if (!player->amend(edited, *file.getPlayerList()))
        return player->getError();
    for (const GolfHandicapResetPtr &reset : his)
        reset->setPlayer(player);
    player->resetHandicaps(*file.getCardList(), *file.getHandicapResetList(), *file.getCompetitionList());
    return std::nullopt;
}

bool PlayerDialogRules::playsInCompetitions(const GolfPlayer &player, const GolfFile &file)
{
    // A competitor list that shares the file's own list loses the player
    // with it.
    const auto &own = file.getPlayerList()->getStorage();
    const auto listsHim = [&](const GolfPlayerListPtr &competitors) {
        return competitors && competitors->getStorage() != own && competitors->alreadyInList(player);
    };
    for (const auto &competition : file.getCompetitionList()->items()) {
        for (const GolfCardPtr &card : competition->getCompetitionCards()) {
            if (card && card->getPlayer().get() == &player)
                return true;
        }
        if (listsHim(competition->getCompPlayerList()))
            return true;
    }
    for (const auto &competition : file.getMatchPlayCompetitionList()->items()) {
        if (listsHim(competition->getCompetitors()))
            return true;
    }
    return false;
}

std::optional<ErrorMessage> PlayerDialogRules::deletePlayer(const GolfPlayerPtr &player, GolfFile &file)
{
    if (playsInCompetitions(*player, file))
        return ErrorMessage(QStringLiteral("Player Cannot Be Deleted"),
            QStringLiteral("This player plays in a competition, please remove him from it first"));
    player->deletePlayer(*file.getPlayerList(), *file.getCardList());
    GolfHandicapResetList &resets = *file.getHandicapResetList();
    resets.setFirst();
    while (resets.getNext()) {
        const GolfPlayerPtr &owner = resets.getCurrent()->getPlayer();
        if (owner && owner->getFirstName() == player->getFirstName()
            && owner->getSurname() == player->getSurname())
            resets.deleteCurrent();
    }
    resets.setFirst();
    return std::nullopt;
}

} // namespace golf
