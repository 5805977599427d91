#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfPlayer.h"

#include <QStringList>

#include <optional>

namespace golf {

class GolfFile;
class GolfPlayerList;

// What the add, amend and delete player dialogs check and write when the
// user confirms. Each returns the message to show, or none when the change
// was made.
class PlayerDialogRules
{
public:
    PlayerDialogRules() = delete;

    // A name already listed, then an invalid player, are refused; otherwise
    // this very player object joins the list in name order.
    static std::optional<ErrorMessage> addPlayer(GolfPlayerList &players, const GolfPlayerPtr &player);

    // The stored player takes over the edited copy's values (refused for a
    // name another player has, or an invalid copy); resets holding a copy
    // of him follow him to a new name, and the handicaps of his cards are
    // worked out again, since his sex sets his handicap limits.
    static std::optional<ErrorMessage> amendPlayer(
        const GolfPlayerPtr &player, GolfPlayer &edited, GolfFile &file);

    // A player who plays in a competition not yet complete (a competitor,
    // or a card in one) is kept, and the message names each such
    // competition with how to take him out of it. Otherwise the player, all
    // his practice cards and his handicap resets go: resets find their
    // player by name, so left behind they would pass to a later player of
    // his name. The complete competitions keep him among their competitors
    // and keep his cards, so that his results stand under his name.
    static std::optional<ErrorMessage> deletePlayer(const GolfPlayerPtr &player, GolfFile &file);
    static bool playsInCompetitions(const GolfPlayer &player, const GolfFile &file);
    // The competitions not yet complete that hold the player, each as its
    // name and how to take him out, in list order (stroke play first).
    static QStringList openCompetitionsOf(const GolfPlayer &player, const GolfFile &file);
};

} // namespace golf
