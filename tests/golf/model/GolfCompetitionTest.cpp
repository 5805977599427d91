/*
 * Checks a competition as a whole: its rounds, players and cards, and the rules that keep them in
 * step. Edits are made on a clone and committed with amend, which checks the name and validity
 * first and then renumbers cards and completed rounds to fit the changed rounds. Some settings do
 * not reach the cards by themselves: the handicap dates and the allowance need their own call
 * afterwards. Further tests cover playoffs, placings, closing and reopening, and the diary
 * entries. Players are matched as objects, so a namesake does not count as a competitor.
 */
#include "CompetitionFixtures.h"

#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCompetitionPlayoff.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapResetList.h"
#include "platform/JavaText.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace fixtures;
using golf::GolfCardList;
using golf::GolfCompetition;
using golf::GolfCompetitionList;

namespace {

// The round numbers in list order, so one comparison covers how many cards there are, their order
// and their numbering.
std::vector<int> roundsOf(const GolfCardList &cards)
{
    std::vector<int> rounds;
    for (const auto &card : cards.items())
        rounds.push_back(card->getRound());
    return rounds;
}

} // namespace

TEST(GolfCompetition, NewCompetitionDefaults)
{
    // Built as const, so the test also needs these getters to be callable on a competition that
    // must not change.
    const GolfCompetition comp;
    EXPECT_EQ(comp.getName(), "Practice");
    EXPECT_EQ(comp.getType(), GolfCompetition::STROKE_PLAY);
    EXPECT_EQ(comp.getNoRounds(), 0);
    EXPECT_EQ(comp.getCompCardsList()->size(), 0);
    EXPECT_EQ(comp.getCompPlayerList()->size(), 0);
    EXPECT_EQ(comp.getDisqualifiedPlayerList()->size(), 0);
    EXPECT_EQ(comp.getHcapMultiplier(), 1.0f);
    EXPECT_EQ(comp.getCompleteRounds(), 0);
    EXPECT_EQ(comp.getHandicapApplied(), GolfCompetition::HCAP_APP_NEVER);
    EXPECT_EQ(comp.getTieFirstPlaceResolution(), GolfCompetition::TIE_COUNT_BACK);
    EXPECT_EQ(comp.getTieSecondPlaceResolution(), GolfCompetition::TIE_COUNT_BACK);
    EXPECT_EQ(comp.getTieOtherPlaceResolution(), GolfCompetition::TIE_COUNT_BACK);
    EXPECT_EQ(comp.getLeagueCumulative(), GolfCompetition::CUMULATIVE);
    EXPECT_FALSE(comp.isClosed());
    EXPECT_FALSE(comp.getWinnerPlayoff());
    EXPECT_FALSE(comp.getSecondPlayoff());
    EXPECT_FALSE(comp.getTrophyPicture()->hasPhoto());
    EXPECT_FALSE(comp.getSponsor()->getSponsored());
    EXPECT_EQ(comp.getLeagueScoringSystem()->getPtsScored(12, 1), 10);
    EXPECT_EQ(comp.getTypeName(), "Stroke Play");
    EXPECT_EQ(comp.getLeague(), "");
}

TEST(GolfCompetition, TypeAndFormatNames)
{
    GolfCompetition comp;
    comp.setType(GolfCompetition::STABLEFORD);
    comp.setLeagueCumulative(GolfCompetition::LEAGUE);
    EXPECT_EQ(comp.getTypeName(), "Stableford");
    EXPECT_EQ(comp.getLeague(), "League");
}

TEST(GolfCompetition, EmptyNameIsRefusedWithACompetitionTitle)
{
    GolfCompetition comp;
    // A new competition passes because it already has the name "Practice"; clearing the name is
    // what makes it invalid.
    EXPECT_TRUE(comp.isValid());
    comp.setName("");
    EXPECT_FALSE(comp.isValid());
    EXPECT_EQ(comp.getError().getTitle(), "Competition name is not valid");
    EXPECT_EQ(comp.getError().getMessage(), "Please enter a Competition name");
}

TEST(GolfCompetition, RenamingRewritesEveryCardsReference)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    const auto p = addPlayer(*comp, "Adams");
    addCard(*comp, p, 1, allFours());
    addCard(*comp, p, 2, allFours());
    comp->setName("Autumn Cup");
    // The name is stored again in the cards of the players and in the cards that describe the
    // rounds, so renaming has to rewrite both lists. The raw pointers stay valid because the
    // competition keeps its lists.
    for (const auto *list : { comp->getCompCardsList().get(), comp->getCompRoundList().get() }) {
        for (const auto &card : list->items())
            EXPECT_EQ(card->getCompetitionRef(), "Autumn Cup");
    }
}

TEST(GolfCompetition, DatesComeFromTheRounds)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 3 });
    EXPECT_EQ(comp->getStartDate(), startDate);
    // The rounds are a week apart, so the third is 14 days after the first. Three rounds of 18
    // holes make the 54 below.
    EXPECT_EQ(comp->getEndDate(), startDate + 14 * day);
    EXPECT_EQ(comp->getEndDateString(), platform::formatDate(startDate + 14 * day, "dd MMM yyyy"));
    EXPECT_EQ(comp->getTotalHolesPLayed(), 54);

    const GolfCompetition none;
    const GolfCompetition other;
    // Without rounds both dates are the time of the call, so the test can give just a lower limit
    // for them.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    EXPECT_GE(none.getStartDate(), before);
    EXPECT_GE(none.getEndDate(), before);
    // Two competitions without rounds compare as equal although their dates come from the clock at
    // different moments. Against a dated one, the one without rounds sorts first.
    EXPECT_EQ(none.compareTo(other), 0);
    EXPECT_LT(none.compareTo(*comp), 0);
    EXPECT_GT(comp->compareTo(none), 0);
}

TEST(GolfCompetition, RoundCardsAndMissingCards)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 3 });
    const auto zeta = addPlayer(*comp, "Zeta");
    const auto adams = addPlayer(*comp, "Adams");
    addCard(*comp, zeta, 1, allFours());
    addCard(*comp, adams, 1, allFours());
    addCard(*comp, zeta, 2, allFours());

    EXPECT_EQ(comp->getRoundCardList(1)->size(), 2);
    EXPECT_EQ(comp->getRoundCardList(2)->size(), 1);
    EXPECT_EQ(comp->getRoundCardList(3)->size(), 0);

    // Round 2 has a card from Zeta, so Adams alone is missing. The lookup goes by the round card
    // that is passed in.
    const auto missing2 = comp->getNoneCompletePlayers(*comp->getCompRoundList()->get(1));
    ASSERT_EQ(missing2->size(), 1);
    EXPECT_EQ(missing2->get(0), adams);
    const auto missing3 = comp->getNoneCompletePlayers(*comp->getCompRoundList()->get(2));
    ASSERT_EQ(missing3->size(), 2);
    // Zeta was added first, yet Adams leads the list: the players come in order of name, not of
    // entry.
    EXPECT_EQ(missing3->get(0), adams);
    EXPECT_EQ(missing3->getName(), "Players");

    // Round 1 is left out because both players have a card for it, although no round is marked as
    // completed yet.
    EXPECT_EQ(roundsOf(*comp->getNoneCompleteRounds()), (std::vector<int> { 2, 3 }));
    comp->setCompleteRounds(2);
    // Adams still has no card for round 2, but a round that counts as completed is no longer
    // reported.
    EXPECT_EQ(roundsOf(*comp->getNoneCompleteRounds()), (std::vector<int> { 3 }));
}

TEST(GolfCompetition, AmendRefusesATakenNameAndAnInvalidCopy)
{
    GolfCompetitionList list;
    auto spring = competition(GolfCompetition::STROKE_PLAY, { .name = "Spring Cup", .rounds = 1 });
    auto autumn = competition(GolfCompetition::STROKE_PLAY, { .name = "Autumn Cup", .rounds = 1 });
    list.add(spring);
    list.add(autumn);

    auto copy = spring->clone();
    copy->setName("Autumn Cup");
    EXPECT_FALSE(spring->amend(*copy, list));
    // The message is found on the competition being amended, not on the copy that caused it.
    EXPECT_EQ(spring->getError().getTitle(), "Competition Already Exists");
    EXPECT_EQ(
        spring->getError().getMessage(), "This competition name is already taken, please choose another");
    EXPECT_EQ(spring->getName(), "Spring Cup");

    // An empty name is not taken by another competition, so this refusal comes from the validity
    // check and has a different title.
    copy->setName("");
    EXPECT_FALSE(spring->amend(*copy, list));
    EXPECT_EQ(spring->getError().getTitle(), "Competition name is not valid");

    // "autumn cup" is free because names are compared with case. Going back to "Spring Cup" shows
    // that the old name was released by the first amend.
    for (const QString name : { "autumn cup", "Spring Cup" }) {
        copy->setName(name);
        EXPECT_TRUE(spring->amend(*copy, list)) << name.toStdString();
        EXPECT_EQ(spring->getName(), name);
    }
}

TEST(GolfCompetition, CancelledEditsOfACopyLeaveTheCompetition)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    const auto adams = addPlayer(*comp, "Adams");
    addCard(*comp, adams, 1, allFours());
    const qint64 round2Date = comp->getCompRoundList()->get(1)->getDateTime();

    auto copy = comp->clone();
    copy->setName("Renamed");
    copy->getCompRoundList()->get(1)->setDateTime(round2Date + day);
    // Setting the number on a round card of the copy shows that the round cards are cloned too,
    // and not just the list around them.
    copy->getCompRoundList()->get(0)->setRound(7);
    copy->getCompCardsList()->get(0)->getHoles()->setHoleScore(1, 9);
    copy->getLeagueScoringSystem()->clearTable();
    // deleteCurrent needs a current player, so the cursor is first put before the start and then
    // moved to the single player.
    copy->getCompPlayerList()->setFirst();
    copy->getCompPlayerList()->getNext();
    copy->getCompPlayerList()->deleteCurrent();
    copy->getSponsor()->setName("Acme");

    EXPECT_EQ(comp->getName(), "Spring Cup");
    // Renaming the copy rewrote the references of its cards. The original's card still has the old
    // name, so the cards are not shared.
    EXPECT_EQ(comp->getCompCardsList()->get(0)->getCompetitionRef(), "Spring Cup");
    EXPECT_EQ(comp->getCompRoundList()->get(0)->getRound(), 1);
    EXPECT_EQ(comp->getCompRoundList()->get(1)->getDateTime(), round2Date);
    // Hole 1 was set to 9 on the copy. The original still totals 18 x 4 = 72.
    EXPECT_EQ(comp->getCompCardsList()->get(0)->getHoles()->getScore(), 72);
    EXPECT_EQ(comp->getLeagueScoringSystem()->getPtsScored(12, 1), 10);
    EXPECT_EQ(comp->getCompPlayerList()->size(), 1);
    EXPECT_FALSE(comp->getSponsor()->getSponsored());
    // The copy shares the players.
    EXPECT_EQ(comp->clone()->getCompCardsList()->get(0)->getPlayer(), adams);
}

TEST(GolfCompetition, AmendCommitsTheEditedCopy)
{
    GolfCompetitionList list;
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    list.add(comp);
    const auto adams = addPlayer(*comp, "Adams");
    addCard(*comp, adams, 2, allFours());

    auto copy = comp->clone();
    copy->setName("Renamed");
    copy->setHcapMultiplier(0.75f);
    // Under this rule a card's handicap date is the date of its round, so the date expected at the
    // end moves with the round.
    copy->setHandicapApplied(GolfCompetition::HCAP_APP_AFTER_ROUND);
    // Round 2 moved before round 1.
    copy->getCompRoundList()->get(1)->setDateTime(startDate - day);
    // The date was changed on the round card itself, so the list is put in order here before the
    // copy is committed.
    copy->getCompRoundList()->sort();
    ASSERT_TRUE(comp->amend(*copy, list));

    EXPECT_EQ(comp->getName(), "Renamed");
    EXPECT_EQ(comp->getHcapMultiplier(), 0.75f);
    const auto card = comp->getCompCardsList()->get(0);
    EXPECT_EQ(card->getCompetitionRef(), "Renamed");
    // The card was played in round 2, which is now the earlier one and so becomes round 1. The
    // card follows its round in number, date and handicap date.
    EXPECT_EQ(card->getRound(), 1);
    EXPECT_EQ(card->getDateTime(), startDate - day);
    EXPECT_EQ(card->getApplyHandicapDate(), std::optional<qint64>(startDate - day));
    EXPECT_EQ(comp->getCompRoundList()->get(0)->getDateTime(), startDate - day);
}

TEST(GolfCompetition, RemovingAMiddleRoundRenumbersCardsAndCapsCompletedRounds)
{
    struct Case
    {
        int completeBefore;
        int completeAfter;
    };
    // Round 2 is removed. With 3 rounds complete the other two remain, with 2 just round 1 does,
    // and with 1 or 0 the removed round was not complete, so the number stays.
    const Case cases[] = { { 3, 2 }, { 1, 1 }, { 2, 1 }, { 0, 0 } };
    for (const auto &c : cases) {
        GolfCompetitionList list;
        auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 3 });
        list.add(comp);
        const auto adams = addPlayer(*comp, "Adams");
        addCard(*comp, adams, 1, allFours());
        // The three cards have different totals, 72, 90 and 71, so the score shows which card
        // ended up in which round.
        addCard(*comp, adams, 2, every(5));
        addCard(*comp, adams, 3, fours({ { 1, 3 } }));
        // Round 3 is played on other tees.
        auto tees = golf::fixtures::courseCard(
            golf::fixtures::course("Birch"), "Yellow", golf::fixtures::parFourHoles);
        tees->getHoles()->setHolePar(1, 5);
        // The tees are changed after the card of round 3 was added, so it is the amend that has to
        // bring that card onto them.
        comp->getCompRoundList()->get(2)->setCard(*tees);
        comp->setCompleteRounds(c.completeBefore);

        auto copy = comp->clone();
        // The index counts from 0, so this makes round 2 current for the deletion that follows.
        copy->getCompRoundList()->getItem(1);
        copy->getCompRoundList()->deleteCurrent();
        ASSERT_TRUE(comp->amend(*copy, list));

        EXPECT_EQ(comp->getNoRounds(), 2);
        EXPECT_EQ(comp->getCompleteRounds(), c.completeAfter) << "complete before " << c.completeBefore;
        ASSERT_EQ(comp->getCompCardsList()->size(), 2);
        EXPECT_EQ(roundsOf(*comp->getCompCardsList()), (std::vector<int> { 1, 2 }));
        const auto moved = comp->getCompCardsList()->get(1);
        // This is the card from the old round 3: 17 x 4 + 3 = 71. Its scores survive the change to
        // tees with a par of 17 x 4 + 5 = 73.
        EXPECT_EQ(moved->getHoles()->getScore(), 71);
        EXPECT_EQ(moved->getHoles()->getPar(), 73);
        EXPECT_EQ(moved->getCourseCard()->getName(), "Yellow");
        // The round is now number 2 but keeps the date it had as round 3, two weeks after the
        // first.
        EXPECT_EQ(moved->getDateTime(), startDate + 14 * day);
    }
}

// A round moved by its date past rounds of others: the rounds that were
// complete and come after the first round not complete are to be completed
// again, and the amend keeps the rounds before that one complete.
TEST(GolfCompetition, ARoundMovedPastAnOpenRoundIsNoLongerComplete)
{
    struct Case
    {
        int completeBefore;
        int moved; // the round moved, from 1
        qint64 to; // its new date
        // Round numbers in the new order, not the old one: a former round 1 that now stands third
        // appears here as 3.
        std::vector<int> again;
        int completeAfter;
    };
    // Rounds on startDate, +7 and +14 days.
    const Case cases[] = {
        { 2, 1, startDate + 20 * day, { 3 }, 1 },
        { 2, 1, startDate + 10 * day, {}, 2 },
        { 3, 1, startDate + 20 * day, {}, 3 },
        { 1, 2, startDate + 20 * day, {}, 1 },
        { 2, 2, startDate + 20 * day, { 3 }, 1 },
        { 0, 1, startDate + 20 * day, {}, 0 },
    };
    for (const auto &c : cases) {
        // Names the case in a failure message, since the loop runs the same checks for each row.
        SCOPED_TRACE(
            testing::Message() << "complete " << c.completeBefore << ", round " << c.moved << " moved");
        GolfCompetitionList list;
        auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 3 });
        list.add(comp);
        comp->setCompleteRounds(c.completeBefore);
        auto copy = comp->clone();
        copy->getCompRoundList()->get(c.moved - 1)->setDateTime(c.to);
        copy->getCompRoundList()->sort();
        // Has to be asked before the amend, since it compares the rounds of the competition with
        // those of the copy, and the amend makes them the same.
        EXPECT_EQ(comp->roundsNoLongerComplete(*copy), c.again);
        ASSERT_TRUE(comp->amend(*copy, list));
        EXPECT_EQ(comp->getCompleteRounds(), c.completeAfter);
    }
}

TEST(GolfCompetition, NewFirstRoundLeavesNoRoundComplete)
{
    GolfCompetitionList list;
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    list.add(comp);
    addCard(*comp, addPlayer(*comp, "Adams"), 1, allFours());
    comp->setCompleteRounds(2);

    auto copy = comp->clone();
    // The new round is a week before the first one and becomes round 1. It is open, and the
    // completed rounds behind it no longer count, so the number falls from 2 to 0.
    addRound(*copy, startDate - 7 * day);
    ASSERT_TRUE(comp->amend(*copy, list));
    EXPECT_EQ(comp->getCompleteRounds(), 0);
    EXPECT_EQ(comp->getNoRounds(), 3);
    // The card was entered for round 1 and follows its round to number 2.
    EXPECT_EQ(comp->getCompCardsList()->get(0)->getRound(), 2);
}

TEST(GolfCompetition, CardsOfPlayersNoLongerCompetingAreDropped)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
    const auto adams = addPlayer(*comp, "Adams");
    const auto zeta = addPlayer(*comp, "Zeta");
    addCard(*comp, adams, 1, allFours());
    addCard(*comp, zeta, 1, allFours());
    // A namesake who is not the competitor.
    addCard(*comp, golf::fixtures::player("Ann", "Adams"), 1, allFours());
    // The players are in order of surname, so index 1 is Zeta.
    comp->getCompPlayerList()->getItem(1);
    comp->getCompPlayerList()->deleteCurrent();
    // Two cards go: Zeta's, and that of the namesake. The second has the same names as Adams but
    // another player object, and the match is by object.
    comp->removeUnwantedCards();
    ASSERT_EQ(comp->getCompCardsList()->size(), 1);
    EXPECT_EQ(comp->getCompCardsList()->get(0)->getPlayer(), adams);
}

TEST(GolfCompetition, HandicapDatesFollowTheRule)
{
    struct Case
    {
        GolfCompetition::HandicapApplied rule;
        std::optional<qint64> round1, round2;
    };
    // The second and last round is a week after the first, so its date is also the end of the
    // competition.
    const qint64 end = startDate + 7 * day;
    // Never leaves both cards without a date, after each round gives every card its own round's
    // date, and after the competition gives both the end date. A card without a date does not
    // change the handicap.
    const Case cases[] = {
        { GolfCompetition::HCAP_APP_NEVER, std::nullopt, std::nullopt },
        { GolfCompetition::HCAP_APP_AFTER_ROUND, startDate, end },
        { GolfCompetition::HCAP_APP_AFTER_COMP, end, end },
    };
    for (const auto &c : cases) {
        auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
        const auto p = addPlayer(*comp, "Adams");
        addCard(*comp, p, 1, allFours());
        addCard(*comp, p, 2, allFours());
        comp->setHandicapApplied(c.rule);
        // Setting the rule does not touch the cards; this call writes the dates to them.
        comp->setHandicapAppliedDates();
        EXPECT_EQ(comp->getCompCardsList()->get(0)->getApplyHandicapDate(), c.round1) << c.rule;
        EXPECT_EQ(comp->getCompCardsList()->get(1)->getApplyHandicapDate(), c.round2) << c.rule;
    }

    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
    const auto card = addCard(*comp, addPlayer(*comp, "Adams"), 1, allFours());
    card->setApplyHandicapDate(123);
    // A value outside the known rules, as bad data might hold. The date already on the card must
    // then stay as it is instead of being cleared.
    comp->setHandicapApplied(GolfCompetition::HandicapApplied(7));
    comp->setHandicapAppliedDates();
    EXPECT_EQ(card->getApplyHandicapDate(), std::optional<qint64>(123));
}

TEST(GolfCompetition, AllowanceReachesEveryCard)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
    const auto card = addCard(*comp, addPlayer(*comp, "Adams"), 1, allFours());
    card->setHandicap(20);
    // 72 less 20 shots.
    EXPECT_EQ(card->getHoles()->getNetScore(), 52);
    comp->setHcapMultiplier(0.75f);
    // Still 52: the new multiplier is stored in the competition and reaches the cards with
    // setAllCardsMultiplier.
    EXPECT_EQ(card->getHoles()->getNetScore(), 52);
    comp->setAllCardsMultiplier();
    EXPECT_EQ(card->getHoles()->getNetScore(), 57); // floor(15 + 0.5) = 15 shots
}

TEST(GolfCompetition, CompetitionCardsEnterTheHandicapHistory)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    const auto adams = addPlayer(*comp, "Adams");
    adams->set3CardRule(false);
    adams->setInitialHandicap(20.0f);
    // Net 69 off 20 against SSS 72: three strokes under, 20.0 -> 19.1.
    addCard(*comp, adams, 1,
        fours({ { 1, 5 }, { 2, 5 }, { 3, 5 }, { 4, 5 }, { 5, 5 }, { 6, 5 }, { 7, 5 }, { 8, 5 }, { 9, 5 },
            { 10, 5 }, { 11, 5 }, { 12, 5 }, { 13, 5 }, { 14, 5 }, { 15, 5 }, { 16, 5 }, { 17, 5 } }));
    const auto second = addCard(*comp, adams, 2, allFours());
    GolfCompetitionList competitions;
    competitions.add(comp);
    GolfCardList practice;
    const golf::GolfHandicapResetList resets;

    struct Case
    {
        GolfCompetition::HandicapApplied rule;
        // The handicap that the card of round 2 ends up with. It shows whether the good score of
        // round 1 was counted before it.
        int secondCardHandicap;
    };
    // The order of the rows matters too: after 19 in the first pass the second must come back to
    // 20, so the handicaps are worked out anew and not carried on.
    const Case cases[] = {
        { GolfCompetition::HCAP_APP_AFTER_ROUND, 19 },
        { GolfCompetition::HCAP_APP_NEVER, 20 },
    };
    for (const auto &c : cases) {
        comp->setHandicapApplied(c.rule);
        // The dates have to be written before resetHandicaps, which goes by them; with the old
        // dates a change of rule would have no effect.
        comp->setHandicapAppliedDates();
        comp->resetHandicaps(practice, resets, competitions);
        // The first card is played off the initial 20 under either rule, since its own result
        // counts from the next card on.
        EXPECT_EQ(comp->getCompCardsList()->get(0)->getHandicap(), 20) << c.rule;
        EXPECT_EQ(second->getHandicap(), c.secondCardHandicap) << c.rule;
    }

    // Stableford cards never change the handicap.
    comp->setType(GolfCompetition::STABLEFORD);
    // The rule is set back from never to after each round, so the unchanged 20 below is due to the
    // type and not to missing dates.
    comp->setHandicapApplied(GolfCompetition::HCAP_APP_AFTER_ROUND);
    comp->setHandicapAppliedDates();
    comp->resetHandicaps(practice, resets, competitions);
    EXPECT_EQ(second->getHandicap(), 20);
}

TEST(GolfCompetition, FirstPlacePlayoffOfTheLeaders)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
    const auto zeta = addPlayer(*comp, "Zeta");
    const auto moss = addPlayer(*comp, "Moss");
    const auto adams = addPlayer(*comp, "Adams");
    const auto last = addPlayer(*comp, "Last");
    for (const auto &p : { zeta, moss, adams })
        addCard(*comp, p, 1, allFours());
    // 90 against 72 for the others, so this player is not among the leaders and must stay out of
    // the playoff.
    addCard(*comp, last, 1, every(5));

    comp->setWinnerPlayoffList();
    ASSERT_TRUE(comp->getWinnerPlayoff());
    const auto tied = comp->getWinnerPlayoff()->getPlayoffPlayers();
    ASSERT_EQ(tied->size(), 3);
    // Sorted by surname as Adams, Moss, Zeta, although Zeta was entered first.
    EXPECT_EQ(tied->get(0), adams);
    EXPECT_EQ(tied->get(2), zeta);
    EXPECT_EQ(tied->getName(), "Players");
    // A playoff starts without a winner; making the list of tied players does not choose one.
    EXPECT_FALSE(comp->getWinnerPlayoff()->getWinner());
    EXPECT_TRUE(comp->getWinnerPlayoff()->isIncluded(*moss));
    EXPECT_FALSE(comp->getWinnerPlayoff()->isIncluded(*last));
    // Same names as a tied player but a different object, so not included. The winner is tested in
    // the same way below.
    EXPECT_FALSE(comp->getWinnerPlayoff()->isIncluded(*golf::fixtures::player("Ann", "Moss")));
    comp->getWinnerPlayoff()->setWinner(moss);
    EXPECT_TRUE(comp->getWinnerPlayoff()->isWinner(*moss));
    EXPECT_FALSE(comp->getWinnerPlayoff()->isWinner(*golf::fixtures::player("Ann", "Moss")));

    // One of the leaders improves to 71 and leads alone. Working the playoff out again has to
    // remove the old one, together with the winner already chosen.
    comp->getCompCardsList()->get(0)->getHoles()->setHoleScore(1, 3);
    comp->setWinnerPlayoffList();
    EXPECT_FALSE(comp->getWinnerPlayoff());
}

TEST(GolfCompetition, CompletingAndReopening)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    // With no completed round, reopening does nothing instead of going below 0.
    comp->reopenRound();
    EXPECT_EQ(comp->getCompleteRounds(), 0);
    comp->completeRound();
    comp->completeRound();
    // The third call goes past the two rounds there are, and the number stays at 2.
    comp->completeRound();
    EXPECT_EQ(comp->getCompleteRounds(), 2);
    comp->reopenRound();
    EXPECT_EQ(comp->getCompleteRounds(), 1);

    comp->setWinnerPlayoff(std::make_shared<golf::GolfCompetitionPlayoff>());
    comp->setSecondPlayoff(std::make_shared<golf::GolfCompetitionPlayoff>());
    comp->completeCompetition();
    EXPECT_TRUE(comp->isClosed());
    EXPECT_EQ(comp->getCompleteRounds(), 2);
    // Reopening discards both playoffs, since the results they settled may change, but leaves the
    // rounds complete. Those have to be reopened one by one with reopenRound.
    comp->reopenCompetition();
    EXPECT_FALSE(comp->isClosed());
    EXPECT_FALSE(comp->getWinnerPlayoff());
    EXPECT_FALSE(comp->getSecondPlayoff());
    EXPECT_EQ(comp->getCompleteRounds(), 2);
}

TEST(GolfCompetition, PlayersPlacedFirst)
{
    // Both ways of scoring have to place the players alike here, so the same checks run for each.
    for (const GolfCompetition::LeagueCumulative format :
        { GolfCompetition::CUMULATIVE, GolfCompetition::LEAGUE }) {
        auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
        comp->setLeagueCumulative(format);
        // Ties must be allowed explicitly: the default is count-back, which is there to separate
        // equal totals, while this test needs two players in first place.
        comp->setTieOtherPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
        comp->setTieFirstPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
        addCard(*comp, addPlayer(*comp, "Zeta"), 1, allFours());
        addCard(*comp, addPlayer(*comp, "Adams"), 1, allFours());
        addCard(*comp, addPlayer(*comp, "Moss"), 1, every(5));
        const auto first = comp->getPlayersPlaced(1);
        ASSERT_EQ(first->size(), 2) << format;
        EXPECT_EQ(first->get(0)->getSurname(), "Adams");
        // Two players share first place with 72, so the next place is third, not second, and Moss
        // with 90 holds it.
        EXPECT_EQ(comp->getPlayersPlaced(3)->size(), 1);
    }
}

TEST(GolfCompetition, DiaryEntriesPerRound)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .name = "Cup", .rounds = 2 });
    // Names, links and dates are parallel lists with one entry for each round, so the same index
    // in the three means the same round.
    EXPECT_EQ(comp->getDiaryNames(), (QStringList { "Cup - R1", "Cup - R2" }));
    EXPECT_EQ(comp->getDiaryLinks(),
        (QStringList {
            "competitionround.php?COMPNAME=Cup&ROUND=1", "competitionround.php?COMPNAME=Cup&ROUND=2" }));
    EXPECT_EQ(comp->getDiaryDates(), (QList<qint64> { startDate, startDate + 7 * day }));
}

TEST(GolfCompetition, DiarySkipsAMissingRoundCardAndKeepsTheOthersRounds)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .name = "Cup", .rounds = 2 });
    // A gap where round 2 was, as a damaged list would hold it; added to the
    // storage, since the list's own add would sort it.
    comp->getCompRoundList()->getStorage()->insert(1, nullptr);
    // The gap counts as a round here, so the number of rounds can be greater than the number of
    // diary entries.
    ASSERT_EQ(comp->getNoRounds(), 3);

    // The round that was second now stands third in the list and is shown as R3: the number
    // follows the position, gap included. Its date a week after the start is unchanged.
    EXPECT_EQ(comp->getDiaryNames(), (QStringList { "Cup - R1", "Cup - R3" }));
    EXPECT_EQ(comp->getDiaryLinks(),
        (QStringList {
            "competitionround.php?COMPNAME=Cup&ROUND=1", "competitionround.php?COMPNAME=Cup&ROUND=3" }));
    EXPECT_EQ(comp->getDiaryDates(), (QList<qint64> { startDate, startDate + 7 * day }));
}
