#pragma once

#include "golf/model/CompetitionCardSource.h"
#include "golf/model/Diarisable.h"
#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetitionPlayoff.h"
#include "golf/model/GolfLeagueScoringSystem.h"
#include "golf/model/GolfPicture.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/model/GolfSponsor.h"
#include "platform/objstream/Storable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace golf {

class GolfCompetitionList;
class GolfHandicapResetList;
class GolfPlayerResultList;
using GolfPlayerResultListPtr = std::shared_ptr<GolfPlayerResultList>;

class GolfCompetition;
using GolfCompetitionPtr = std::shared_ptr<GolfCompetition>;

// A stroke-play or stableford competition, accumulative or league: its
// rounds (one round card each), competitors, their cards, tie rules,
// handicap allowance and rule, league points table, play-offs, trophy and
// sponsor. Standings are computed from it on demand.
class GolfCompetition : public platform::objstream::Storable, public Diarisable, public CompetitionCardSource
{
public:
    static const platform::objstream::ClassForm &storedForm();

    // The scoring types, STROKE_PLAY and STABLEFORD, are CompType's, named
    // here through CompetitionCardSource.
    // When the competition's cards count for handicap.
    enum HandicapApplied : qint32 { HCAP_APP_NEVER = 0, HCAP_APP_AFTER_ROUND = 1, HCAP_APP_AFTER_COMP = 2 };
    // Tie rules.
    enum TieResolution : qint32 { TIE_COUNT_BACK = 0, TIE_PLAY_OFF = 1, TIE_ALLOW_TIES = 2 };
    // Formats.
    enum LeagueCumulative : qint32 { LEAGUE = 0, CUMULATIVE = 1 };
    // Trophy and sponsor picture limits, in pixels.
    static constexpr int MAX_PHOTOWIDTH = 150;
    static constexpr int MAX_PHOTOHEIGHT = 205;
    static constexpr int MAX_SPONSORPHOTOWIDTH = 200;
    static constexpr int MAX_SPONSORPHOTOHEIGHT = 100;

    // "Practice", stroke play, accumulative, no rounds, full allowance,
    // cards never count for handicap, count-back for every place.
    GolfCompetition();
    // For the reader, which sets every stored field next.
    explicit GolfCompetition(platform::objstream::FilledByStream);

    // The stored fields are plain qint32, as the data file holds them.
    void setType(golf::CompType type) { CompType = type; }
    golf::CompType getType() const override { return golf::CompType(CompType); }
    void setTieFirstPlaceResolution(TieResolution rule) { firstPlaceTie = rule; }
    TieResolution getTieFirstPlaceResolution() const { return TieResolution(firstPlaceTie); }
    void setTieSecondPlaceResolution(TieResolution rule) { secondPlaceTie = rule; }
    TieResolution getTieSecondPlaceResolution() const { return TieResolution(secondPlaceTie); }
    void setTieOtherPlaceResolution(TieResolution rule) { otherPlaceTie = rule; }
    TieResolution getTieOtherPlaceResolution() const { return TieResolution(otherPlaceTie); }
    void setLeagueCumulative(LeagueCumulative format) { leagueCumulative = format; }
    LeagueCumulative getLeagueCumulative() const { return LeagueCumulative(leagueCumulative); }
    // Reaches the cards only through setAllCardsMultiplier.
    void setHcapMultiplier(float multiplier) { HcapMultiplier = multiplier; }
    float getHcapMultiplier() const { return HcapMultiplier; }
    void setHandicapApplied(HandicapApplied rule) { handicapApplied = rule; }
    HandicapApplied getHandicapApplied() const { return HandicapApplied(handicapApplied); }
    void setCompleteRounds(int rounds) { completeRounds = rounds; }
    int getCompleteRounds() const { return completeRounds; }
    void setClosed(bool isClosed) { closed = isClosed; }
    bool isClosed() const { return closed; }

    const QString &getName() const { return CompName; }
    QString toString() const { return CompName; }
    const ErrorMessage &getError() const { return errorMsg; }
    const ErrorMessage &getErrorMsg() const { return errorMsg; }

    // Also writes the name into every competition card and round card.
    void setName(const QString &name);
    // "Stroke Play" or "Stableford".
    QString getTypeName() const;
    // "League" for the league format, else empty.
    QString getLeague() const;
    int getNoRounds() const;
    // The competition cards of round n, in date order.
    GolfCardListPtr getRoundCardList(int round) const;
    // The earliest / latest round date; now when there are no rounds.
    qint64 getStartDate() const;
    qint64 getEndDate() const;
    // "dd MMM yyyy".
    QString getStartDateString() const;
    QString getEndDateString() const;
    // The enabled holes of all round cards.
    int getTotalHolesPLayed() const;
    // The competitors without a card for the round card's round, in name order.
    GolfPlayerListPtr getNoneCompletePlayers(const GolfCard &roundCard) const;
    // The rounds beyond the completed ones that still lack a card of some
    // competitor, in date order.
    GolfCardListPtr getNoneCompleteRounds() const;

    // Refuses an empty name.
    bool isValid();
    // Commits an edited copy: refused when another competition of the list
    // has its name or the copy is not valid; otherwise takes it over and
    // re-sorts the list.
    bool amend(GolfCompetition &newCompetition, GolfCompetitionList &competitionList);
    // Takes over the edited copy's settings, rounds, competitors and cards:
    // cards follow their round to its new number and take its tees and date,
    // cards of removed rounds and of players no longer competing go.
    void AmendCompetition(GolfCompetition &newCompetition);
    // The rounds of an edited copy, by their new numbers from 1, that are
    // complete here but would no longer be once the copy is taken over: a
    // round moved past one not yet complete is to be completed again.
    std::vector<int> roundsNoLongerComplete(const GolfCompetition &newCompetition) const;
    // How many of this competition's cards go with one of its round cards:
    // in a copy, those of the round it was copied from, none for a round
    // added to the copy.
    int getCardCount(const GolfCardPtr &roundCard) const;
    // A copy to edit: its own round, card and competitor lists, with copies
    // of the round and competition cards (so that edits to them reach this
    // competition only through amend), the same players, copies of the
    // league table, trophy picture and sponsor; play-offs and the
    // disqualified list are shared.
    GolfCompetitionPtr clone() const;
    // The latest end date first: negative when this sorts before other.
    int compareTo(const GolfCompetition &other) const;

    // Sets each card's handicap date from the handicap rule.
    void setHandicapAppliedDates();
    // Gives every card the competition's allowance.
    void setAllCardsMultiplier();
    // Drops the cards of players who are no longer competitors.
    void removeUnwantedCards();
    // Recomputes the playing handicap on every card of every competitor.
    void resetHandicaps(GolfCardList &cardList, const GolfHandicapResetList &resetList,
        const GolfCompetitionList &competitionList);
    // A first-place play-off of the players level with the leader, or none
    // for a single leader.
    void setWinnerPlayoffList();

    // Running the competition: a round more or less completed (within 0 and
    // the number of rounds), closing with every round complete, and
    // reopening, which clears the play-offs.
    void completeRound();
    void reopenRound();
    void completeCompetition();
    void reopenCompetition();
    // The players at the given position of the overall standings, or of the
    // league table for the league format, in name order.
    GolfPlayerListPtr getPlayersPlaced(int position) const;

    // Standings.
    GolfPlayerResultListPtr getResultsList() const;
    GolfPlayerResultListPtr getRoundResultsList(int round) const;
    QList<QStringList> getRoundResultTable(int round) const;
    QString getRoundResultHTMLTable(int round) const;
    QString getRoundResultXml(int round) const;
    // The overall standings, or the league table for the league format.
    QList<QStringList> getCompetitionResultTable() const;

    // One entry per round.
    QList<qint64> getDiaryDates() const override;
    QStringList getDiaryNames() const override;
    QStringList getDiaryLinks() const override;

    const std::vector<GolfCardPtr> &getCompetitionCards() const override;

    const GolfCardListPtr &getCompRoundList() const { return CompRoundList; }
    const GolfCardListPtr &getCompCardsList() const { return CompCardsList; }
    const GolfPlayerListPtr &getCompPlayerList() const { return CompPlayerList; }
    const GolfPlayerListPtr &getDisqualifiedPlayerList() const { return disqualifiedPlayerList; }
    const GolfLeagueScoringSystemPtr &getLeagueScoringSystem() const { return leagueScoringSystem; }
    // None when no play-off is recorded.
    const GolfCompetitionPlayoffPtr &getWinnerPlayoff() const { return WinnerPlayoff; }
    void setWinnerPlayoff(GolfCompetitionPlayoffPtr playoff) { WinnerPlayoff = std::move(playoff); }
    const GolfCompetitionPlayoffPtr &getSecondPlayoff() const { return SecondPlayoff; }
    void setSecondPlayoff(GolfCompetitionPlayoffPtr playoff) { SecondPlayoff = std::move(playoff); }
    const GolfPicturePtr &getTrophyPicture() const { return trophyPicture; }
    void setTrophyPicture(GolfPicturePtr picture) { trophyPicture = std::move(picture); }
    const GolfSponsorPtr &getSponsor() const { return sponsor; }
    void setSponsor(GolfSponsorPtr value) { sponsor = std::move(value); }

private:
    // The latest round date, or now (taken once by the caller) without rounds.
    qint64 endDateOr(qint64 now) const;
    // The round card of this competition that a round card of a copy stands
    // for: the one it was copied from, or the card itself when shared.
    GolfCardPtr originOf(const GolfCardPtr &roundCard) const;
    // For each round here its 1-based position among the copy's rounds, and
    // for each of the copy's its position here; 0 for a removed or new one.
    std::pair<std::vector<int>, std::vector<int>> roundPositions(const GolfCompetition &newCompetition) const;
    // How many rounds stay complete once the copy with these positions is
    // taken over.
    int completeRoundsKept(const GolfCompetition &newCompetition, const std::vector<int> &newToOld) const;

    ErrorMessage errorMsg;
    QString CompName;
    qint32 CompType = STROKE_PLAY;
    GolfCardListPtr CompRoundList;
    GolfCardListPtr CompCardsList;
    GolfPlayerListPtr CompPlayerList;
    GolfPlayerListPtr disqualifiedPlayerList;
    GolfLeagueScoringSystemPtr leagueScoringSystem;
    GolfCompetitionPlayoffPtr WinnerPlayoff;
    GolfCompetitionPlayoffPtr SecondPlayoff;
    float HcapMultiplier = 1.0f;
    qint32 completeRounds = 0;
    qint32 handicapApplied = HCAP_APP_NEVER;
    qint32 firstPlaceTie = TIE_COUNT_BACK;
    qint32 secondPlaceTie = TIE_COUNT_BACK;
    qint32 otherPlaceTie = TIE_COUNT_BACK;
    qint32 leagueCumulative = CUMULATIVE;
    qint32 roundTie = 0;
    GolfPicturePtr trophyPicture;
    GolfSponsorPtr sponsor;
    bool closed = false;

    // Not stored: in a copy made by clone, each copied round card with the
    // round card of the original it was copied from.
    std::vector<std::pair<GolfCardPtr, std::weak_ptr<GolfCard>>> roundOrigins;
};

} // namespace golf
