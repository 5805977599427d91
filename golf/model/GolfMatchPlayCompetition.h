#pragma once

#include "golf/model/Diarisable.h"
#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfMatchPlayTie.h"
#include "golf/model/GolfPicture.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/model/GolfSponsor.h"
#include "platform/JavaVector.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace golf {

class GolfMatchPlayCompetitionList;

class GolfMatchPlayCompetition;
using GolfMatchPlayCompetitionPtr = std::shared_ptr<GolfMatchPlayCompetition>;

// A match-play knock-out: its competitors and the bracket of ties.
//
// Rounds are numbered from the final outward: round 1 is the final and round
// `rounds` the first round played; round r holds 2^(r-1) ties. The ties are
// kept in one list, the final at index 0 and each round after the one inside
// it, so the tie numbers (list index + 1) of round r run from 2^(r-1) to
// 2^r - 1. A tie is fed by the ties at its parent1 and parent2 indexes.
class GolfMatchPlayCompetition : public platform::objstream::Storable, public Diarisable
{
public:
    static const platform::objstream::ClassForm &storedForm();

    static constexpr int ROUNDBYROUND = 0;
    static constexpr int ONCEATSTART = 1;

    using TieList = std::vector<GolfMatchPlayTiePtr>;
    using TieStorage = platform::JavaVectorPtr<GolfMatchPlayTiePtr>;

    // A uniform number from 0 (included) to 1 (excluded); the draw's only
    // source of chance, so that tests can make it repeatable.
    using RandomSource = std::function<double()>;

    // Redraws of a later round that tries to keep byes apart, before the
    // last draw is mended by hand (see doRandomDraw).
    static constexpr int MaxRedraws = 100;

    // Named "New Competition", dated now, no ties, multiplier 1.0, drawn
    // round by round, byes may not meet; chance from the system generator.
    GolfMatchPlayCompetition();

    QString toString() const { return CompName; }

    // A copy with a clone of the competitor list (the same players), of the
    // picture and the sponsor, and its own copy of every tie, so that an edit
    // of the copy that is then dropped leaves this draw as it was.
    GolfMatchPlayCompetitionPtr clone() const;

    void setRandomSource(RandomSource source);

    // --- Bracket arithmetic ---------------------------------------------

    // 2^(r-1); 1 for r of 1 or less. std::out_of_range beyond 31.
    static int getRoundTies(int round);
    // 2^n - 1; 0 for n of 0 or less.
    static int getTotalTies(int n);
    static int getRoundFirstTieNo(int round) { return getTotalTies(round - 1) + 1; }
    static int getRoundLastTieNo(int round) { return getTotalTies(round); }
    // "Final", "Semi-Finals", "Quarter-Finals", "Last 16" ... up to the
    // bracket's first round; the empty text for any other round.
    QString getRoundName(int round) const;
    // The bracket's round count, the one the screens, print-outs and web
    // tables use: the rounds setTies builds for the current competitors, the
    // smallest r from 1 with 2^r at least their number (1, the final alone,
    // for two or fewer).
    int getBracketRounds() const;
    // The rounds of the bracket as last built (the stored `rounds`); 0
    // before a draw and after resetCompetition.
    int getRoundsBuilt() const { return rounds; }

    // --- Walking the bracket ----------------------------------------------

    // The ties of a round in walking order: the final, then for each tie of
    // the round inside, the tie at its parent1 and then at its parent2.
    // Empty for a round outside 1 to getRoundsBuilt().
    TieList getRound(int round) const;
    // The first round whose walk holds this very tie; 0 when none does.
    int getRound(const GolfMatchPlayTiePtr &tie) const;
    bool tieInRound(int round, const GolfMatchPlayTiePtr &tie) const;
    // The tie the given one feeds; none for the final or a tie not listed.
    GolfMatchPlayTiePtr getTieChild(const GolfMatchPlayTiePtr &tie) const;
    // The ties the given ties feed, in order, each once.
    TieList getTiesChildren(const TieList &list) const;

    // --- Names --------------------------------------------------------------

    // Side 1 (any other side reads side 2): the competitor surname first,
    // "Bye", or for an open side the label of the tie feeding it.
    QString getTiePlayerName(const GolfMatchPlayTie &tie, int side) const;
    // The winner's label: the winner of a decided tie, else "(a or b)" over
    // the two players of a first-round tie or, nested, the feeding ties.
    QString getTieName(const GolfMatchPlayTie &tie) const;

    // --- Draw and results ---------------------------------------------------

    // What a draw did: drew the round; drew it, but byes may not meet and
    // some tie of the round holds a bye on both sides because no draw can
    // avoid it (the draw stands, settled); or drew nothing.
    enum class DrawOutcome { Drawn, ByesMeet, NotDrawn };

    // Builds the bracket for the current competitors and draws its first
    // round; the outcome is doRandomDraw's.
    DrawOutcome setTies();
    // Draws a round at random after clearing it and every round inside it.
    // NotDrawn, with nothing changed, for a round outside the bracket or when
    // the competitors no longer fit it (more than two per first-round tie).
    DrawOutcome doRandomDraw(int round);
    // Settles byes and carries each decided tie's winner into the tie it
    // feeds, round by round from the first, until nothing more changes; the
    // competition is complete exactly when its final then has a result.
    void completeResults();
    // resetTie on every tie of the rounds from `to` down to `from`.
    void resetTies(int from, int to);
    // Takes back the tie's result and that of every tie after it on the way
    // to the final.
    void resetTie(const GolfMatchPlayTiePtr &tie);
    // Back to the state before setTies; competitors, names, dates, picture
    // and sponsor stay.
    void resetCompetition();
    // A new empty player list: what a round's winners should be is open.
    GolfPlayerListPtr getRoundWinners(int round) const;

    // --- Record -------------------------------------------------------------

    bool isValid();
    // Takes over the edited copy's values unless another competition of the
    // list already has its name or it is not valid; the list is re-sorted.
    bool amend(GolfMatchPlayCompetition &other, GolfMatchPlayCompetitionList &list);
    // Takes over the edited values (the tie and competitor list objects
    // themselves); the drawn, complete and drawn-round state stays.
    void AmendCompetition(const GolfMatchPlayCompetition &other);
    // Reverse name order: negative when this comes first in a sorted list.
    int compareTo(const GolfMatchPlayCompetition &other) const;

    QList<qint64> getDiaryDates() const override;
    QStringList getDiaryNames() const override;
    QStringList getDiaryLinks() const override;

    // Shares the given list's players: adding to or removing from either
    // list shows in both.
    void setCompetitors(const GolfPlayerList &playerList);
    void setName(const QString &name) { CompName = name; }
    void setHcapMultiplier(float multiplier) { HcapMultiplier = multiplier; }
    void setAllowByeVBye(bool allow) { allowByeVBye = allow; }

    const QString &getName() const { return CompName; }
    float getHcapMultiplier() const { return HcapMultiplier; }
    bool getAllowByeVBye() const { return allowByeVBye; }
    qint64 getStartDate() const { return startDate; }
    qint64 getEndDate() const { return endDate; }
    // "dd MMM yyyy" in the default locale.
    QString getStartDateString() const;
    QString getEndDateString() const;
    const ErrorMessage &getError() const { return errorMsg; }
    const ErrorMessage &getErrorMsg() const { return errorMsg; }

    const TieStorage &getTies() const { return ties; }
    const GolfPlayerListPtr &getCompetitors() const { return competitors; }
    const GolfPicturePtr &getTrophyPicture() const { return trophyPicture; }
    void setTrophyPicture(const GolfPicturePtr &picture) { trophyPicture = picture; }
    const GolfSponsorPtr &getSponsor() const { return sponsor; }
    void setSponsor(const GolfSponsorPtr &s) { sponsor = s; }

    // State the screens keep.
    int getCurrentRound() const { return currentRound; }
    void setCurrentRound(int round) { currentRound = round; }
    int getWhenDrawn() const { return whenDrawn; }
    void setWhenDrawn(int when) { whenDrawn = when; }
    // The innermost round drawn so far; 0 when none is recorded.
    int getRoundDrawn() const { return roundDrawn; }
    void setRoundDrawn(int round) { roundDrawn = round; }
    void setStartDate(qint64 ms) { startDate = ms; }
    void setEndDate(qint64 ms) { endDate = ms; }
    bool getCompetitionStarted() const { return competitionStarted; }
    void setCompetitionStarted(bool started) { competitionStarted = started; }
    bool getCompetitionDrawn() const { return competitionDrawn; }
    void setCompetitionDrawn(bool drawn) { competitionDrawn = drawn; }
    // The final has a result (as last settled by completeResults).
    bool getCompetitionComplete() const { return competitionComplete; }

    // A side's number that stands for one of the competitors.
    bool isCompetitorIndex(int n) const;
    // The competitor's full name; "Bye" for any other number.
    QString competitorName(int n, bool surnameFirst) const;

private:
    GolfMatchPlayTiePtr tieAt(int index) const;
    int indexOf(const GolfMatchPlayTie *tie) const;
    QString tieName(const GolfMatchPlayTie &tie, int depthLeft) const;
    // The side a tie's winner brings to the tie it feeds: a competitor, BYE,
    // or NULL_ while undecided or when both lost.
    int passedOn(int feederIndex) const;
    bool roundInList(int round) const;
    bool hasByeVBye(int round) const;
    int randomIndex(int n) const;
    bool completeResultsPass();
    void drawFirstRound(int round);
    DrawOutcome drawLaterRound(int round);
    bool finalDecided() const;

    QString CompName;
    TieStorage ties;
    GolfPlayerListPtr competitors;
    int rounds = 0;
    int currentRound = 0;
    int whenDrawn = ROUNDBYROUND;
    float HcapMultiplier = 1.0f;
    int roundDrawn = 0;
    ErrorMessage errorMsg;
    qint64 endDate = 0;
    qint64 startDate = 0;
    GolfPicturePtr trophyPicture;
    GolfSponsorPtr sponsor;
    bool competitionStarted = false;
    bool competitionDrawn = false;
    bool competitionComplete = false;
    bool allowByeVBye = false;

    RandomSource random;
};

} // namespace golf
