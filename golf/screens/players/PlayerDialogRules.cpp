/*
 * Adds, amends and deletes players of a golf file, returning a message when a change is refused.
 * Deletion hinges on openCompetitionsOf, which collects the unfinished competitions with the help
 * of holds and listsHim. Amending and deleting also see to the handicap resets, which are matched
 * by name, whereas competition cards are matched by player object.
 */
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
    // Collected before the amendment, because afterwards the stored player bears the new name and
    // copies under the old one would no longer match. Resets that already point at this very
    // player need no change.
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
    // Comes after the resets have been handed over: a reset still holding a copy under the old
    // name would not be found for him.
    player->resetHandicaps(*file.getCardList(), *file.getHandicapResetList(), *file.getCompetitionList());
    return std::nullopt;
}

namespace {

// A competitor list that shares the file's own list loses the player with
// it, so it never holds him back.
bool listsHim(const GolfPlayerListPtr &competitors, const GolfPlayer &player, const GolfFile &file)
{
    // A competition without a competitor list holds nobody.
    return competitors && competitors->getStorage() != file.getPlayerList()->getStorage()
        && competitors->alreadyInList(player);
}

bool holds(const GolfCompetition &competition, const GolfPlayer &player, const GolfFile &file)
{
    // Needed besides the list check: when the competition shares the file's own list, listsHim is
    // false and only a card can hold the player. The comparison is by address, so callers must
    // pass the stored player, not a copy.
    for (const GolfCardPtr &card : competition.getCompetitionCards()) {
        if (card && card->getPlayer().get() == &player)
            return true;
    }
    return listsHim(competition.getCompPlayerList(), player, file);
}

} // namespace

QStringList PlayerDialogRules::openCompetitionsOf(const GolfPlayer &player, const GolfFile &file)
{
    QStringList open;
    for (const auto &competition : file.getCompetitionList()->items()) {
        if (!competition->isClosed() && holds(*competition, player, file))
            open.append(QStringLiteral("\"%1\" (Competitions > Amend, its \"Competitors\" tab)")
                            .arg(competition->getName()));
    }
    for (const auto &competition : file.getMatchPlayCompetitionList()->items()) {
        if (competition->getCompetitionComplete() || !listsHim(competition->getCompetitors(), player, file))
            continue;
        // A drawn competition's competitors stay as drawn until it is reset.
        const QString how = competition->getCompetitionDrawn()
            ? QStringLiteral("\"Reset Competition\", then its \"Competitors\" tab")
            : QStringLiteral("its \"Competitors\" tab");
        // Name and instruction go in through one arg call, so a competition called "Cup %2" keeps
        // its name; chained calls would fill in its %2.
        open.append(QStringLiteral("\"%1\" (Competitions > Amend, %2)").arg(competition->getName(), how));
    }
    return open;
}

bool PlayerDialogRules::playsInCompetitions(const GolfPlayer &player, const GolfFile &file)
{
    return !openCompetitionsOf(player, file).isEmpty();
}

std::optional<ErrorMessage> PlayerDialogRules::deletePlayer(const GolfPlayerPtr &player, GolfFile &file)
{
    // Checked before anything is removed, so a refusal leaves the file as it was.
    const QStringList open = openCompetitionsOf(*player, file);
    if (!open.isEmpty())
        return ErrorMessage(QStringLiteral("Player Cannot Be Deleted"),
            QStringLiteral("This player plays in competitions not yet complete; take him off each, or "
                           "complete it, first:\n")
                + open.join(QLatin1Char('\n')));
    player->deletePlayer(*file.getPlayerList(), *file.getCardList());
    GolfHandicapResetList &resets = *file.getHandicapResetList();
    resets.setFirst();
    while (resets.getNext()) {
        // Resets without a player are passed over. Comparing names also catches those that hold a
        // copy of him.
        const GolfPlayerPtr &owner = resets.getCurrent()->getPlayer();
        if (owner && owner->getFirstName() == player->getFirstName()
            && owner->getSurname() == player->getSurname())
            resets.deleteCurrent();
    }
    // The position belongs to the list and not to this loop, so it is put back for the next walk.
    resets.setFirst();
    return std::nullopt;
}

} // namespace golf
