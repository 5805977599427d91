// Completing a competition over small fixtures: which play-off questions
// are asked, what an answer records and what an unanswered question leaves.

#include "golf/competitions/CompetitionCompletion.h"
#include "CompetitionFixtures.h"
#include "golf/competitions/StrokeplayStandingsRules.h"
#include "golf/model/GolfPlayerResult.h"
#include "golf/model/GolfPlayerResultList.h"

#include <gtest/gtest.h>

using namespace golf;

namespace completiontest {

// The questions asked, each with its offered players, answered with the
// offered player at `pick` or left unanswered when `pick` is negative.
struct Questions
{
    // Each entry reads "title: surname,surname", in the order the questions came, so one
    // comparison covers titles, players and order.
    QStringList asked;
    int pick = 0;

    // The returned callback holds `this` and a reference to the competition, so both must still
    // exist when `complete` calls it. `pick` is read at the moment of the question, not when the
    // callback is made.
    CompetitionCompletion::AskPlayoff asker(GolfCompetition &competition)
    {
        return [this, &competition](int place, const QString &title, const GolfPlayerListPtr &players) {
            QStringList names;
            for (const GolfPlayerPtr &p : players->items())
                names << p->getSurname();
            asked << title + QStringLiteral(": ") + names.join(QLatin1Char(','));
            // `pick` is an index into the offered players, not into the whole field, so it must be
            // smaller than their number. Without this call the question stays unanswered.
            if (pick >= 0)
                CompetitionCompletion::recordPlayoff(competition, place, players, players->get(pick));
        };
    }
};

// One round; Ash, Birch and Cole play every hole in the given scores.
GolfCompetitionPtr oneRound(int ash, int birch, int cole)
{
    GolfCompetitionPtr c = fixtures::competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
    // The order of adding fixes the order Ash, Birch, Cole that the expected questions below spell
    // out.
    fixtures::addCard(*c, fixtures::addPlayer(*c, "Ash"), 1, fixtures::every(ash));
    fixtures::addCard(*c, fixtures::addPlayer(*c, "Birch"), 1, fixtures::every(birch));
    fixtures::addCard(*c, fixtures::addPlayer(*c, "Cole"), 1, fixtures::every(cole));
    // The single round counts as complete before the competition itself is completed; the first
    // test expects the count to be still 1 afterwards.
    c->setCompleteRounds(1);
    return c;
}

} // namespace completiontest

TEST(CompetitionCompletion, AskedQuestionsFollowTheTiesAndTheirRules)
{
    struct Case
    {
        const char *name;
        int ash, birch, cole;
        GolfCompetition::TieResolution first, second;
        // Written in the form that `Questions::asked` collects; empty when no question may come.
        QStringList asked;
    };
    const GolfCompetition::TieResolution countBack = GolfCompetition::TIE_COUNT_BACK;
    const GolfCompetition::TieResolution playOff = GolfCompetition::TIE_PLAY_OFF;
    const GolfCompetition::TieResolution allow = GolfCompetition::TIE_ALLOW_TIES;
    // With 4, 4, 5 Ash and Birch share first and Cole stands alone behind them, so the rule for
    // first place decides and the one for second has no tie to settle. With 3, 4, 4 Ash leads
    // alone and only the rule for second place can bring a question. Count-back still asks here
    // because the tied cards are the same on every hole.
    const Case cases[] = {
        { "single leader and runner-up", 3, 4, 5, playOff, playOff, {} },
        { "tie for first, play-off", 4, 4, 5, playOff, allow, { "First Place Playoff: Ash,Birch" } },
        { "tie for first, count-back", 4, 4, 5, countBack, allow, { "First Place Playoff: Ash,Birch" } },
        { "tie for first allowed", 4, 4, 5, allow, playOff, {} },
        { "tie for first allowed, second shared", 3, 4, 4, allow, playOff,
            { "Second Place Playoff: Birch,Cole" } },
        { "tie for second allowed", 3, 4, 4, playOff, allow, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since completing closes the competition.
        const GolfCompetitionPtr competition = completiontest::oneRound(c.ash, c.birch, c.cole);
        competition->setTieFirstPlaceResolution(c.first);
        competition->setTieSecondPlaceResolution(c.second);
        completiontest::Questions questions;
        // `pick` stays 0, so the first offered player wins each question; the cases without a
        // question must complete as well.
        EXPECT_EQ(CompetitionCompletion::complete(*competition, questions.asker(*competition)),
            CompetitionCompletion::Outcome::Completed);
        EXPECT_EQ(questions.asked, c.asked);
        EXPECT_TRUE(competition->isClosed());
        EXPECT_EQ(competition->getCompleteRounds(), 1);
    }
}

TEST(CompetitionCompletion, TheChosenWinnerStandsFirst)
{
    const GolfCompetitionPtr competition = completiontest::oneRound(4, 4, 5);
    competition->setTieFirstPlaceResolution(GolfCompetition::TIE_PLAY_OFF);
    competition->setTieSecondPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    completiontest::Questions questions;
    // The offered players are Ash and Birch, so index 1 is Birch, who was added after Ash.
    questions.pick = 1;
    ASSERT_EQ(CompetitionCompletion::complete(*competition, questions.asker(*competition)),
        CompetitionCompletion::Outcome::Completed);
    // A fatal check, because the next lines go through this pointer.
    ASSERT_NE(competition->getWinnerPlayoff(), nullptr);
    EXPECT_EQ(competition->getWinnerPlayoff()->getWinner()->getSurname(), QStringLiteral("Birch"));
    // Only the two tied players belong to the play-off; Cole, a stroke a hole behind, is left out.
    EXPECT_EQ(competition->getWinnerPlayoff()->getPlayoffPlayers()->size(), 2);
    // Ash and Birch have equal scores, so strokes alone cannot put Birch ahead; the recorded
    // winner has to count in the results.
    EXPECT_EQ(competition->getResultsList()->get(0)->getPlayer()->getSurname(), QStringLiteral("Birch"));
}

TEST(CompetitionCompletion, AnUnansweredQuestionLeavesItOpenWithoutPlayoffs)
{
    // Three level in first: the play-off's winner first, the other two
    // level in second. First place answered, second left: both play-offs go.
    const GolfCompetitionPtr competition
        = fixtures::competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
    // Only the first entry names the pair type. The element type of the list is deduced from it,
    // which lets the others be bare braces.
    for (const auto &[name, score] : { std::pair { "Ash", 3 }, { "Birch", 3 }, { "Cole", 3 }, { "Dale", 4 } })
        fixtures::addCard(*competition, fixtures::addPlayer(*competition, name), 1, fixtures::every(score));
    competition->setCompleteRounds(1);
    competition->setTieFirstPlaceResolution(GolfCompetition::TIE_PLAY_OFF);
    competition->setTieSecondPlaceResolution(GolfCompetition::TIE_PLAY_OFF);
    // Kept to compare with the buttons after the abandoned attempt.
    const auto before = StrokeplayStandingsRules::buttons(competition.get());
    int answered = 0;
    // Only the first call records a winner, Ash at index 0. The second returns without recording,
    // which is how a question goes unanswered.
    const auto ask = [&](int place, const QString &, const GolfPlayerListPtr &players) {
        if (answered++ == 0)
            CompetitionCompletion::recordPlayoff(*competition, place, players, players->get(0));
    };
    EXPECT_EQ(CompetitionCompletion::complete(*competition, ask), CompetitionCompletion::Outcome::Abandoned);
    EXPECT_EQ(answered, 2);
    EXPECT_FALSE(competition->isClosed());
    // The first answer did record this play-off, so a null here shows that abandoning takes back
    // answers already given.
    EXPECT_EQ(competition->getWinnerPlayoff(), nullptr);
    EXPECT_EQ(competition->getSecondPlayoff(), nullptr);
    EXPECT_EQ(StrokeplayStandingsRules::buttons(competition.get()), before);
}

TEST(CompetitionCompletion, ALeagueAsksForTheTwoPlayersLevelInSecondPlace)
{
    // Ash wins both rounds; Birch and Cole take second once each.
    const GolfCompetitionPtr league = fixtures::competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    league->setLeagueCumulative(GolfCompetition::LEAGUE);
    // No rule is set for first place, as Ash wins both rounds and has nobody level with him.
    league->setTieSecondPlaceResolution(GolfCompetition::TIE_PLAY_OFF);
    const GolfPlayerPtr ash = fixtures::addPlayer(*league, "Ash");
    const GolfPlayerPtr birch = fixtures::addPlayer(*league, "Birch");
    const GolfPlayerPtr cole = fixtures::addPlayer(*league, "Cole");
    fixtures::addCard(*league, ash, 1, fixtures::every(3));
    // Birch plays 4 then 5 and Cole 5 then 4, so each has one second and one third place and the
    // two finish level.
    fixtures::addCard(*league, birch, 1, fixtures::every(4));
    fixtures::addCard(*league, cole, 1, fixtures::every(5));
    fixtures::addCard(*league, ash, 2, fixtures::every(3));
    fixtures::addCard(*league, birch, 2, fixtures::every(5));
    fixtures::addCard(*league, cole, 2, fixtures::every(4));
    league->setCompleteRounds(2);
    completiontest::Questions questions;
    EXPECT_EQ(CompetitionCompletion::complete(*league, questions.asker(*league)),
        CompetitionCompletion::Outcome::Completed);
    // Ash must not be among the offered players, and first place must bring no question.
    EXPECT_EQ(questions.asked, QStringList { QStringLiteral("Second Place Playoff: Birch,Cole") });
    ASSERT_NE(league->getSecondPlayoff(), nullptr);
    // `pick` is 0, the first of "Birch,Cole".
    EXPECT_EQ(league->getSecondPlayoff()->getWinner(), birch);
}

TEST(StrokeplayStandingsRules, OnlyACompetitorsCardOfAnOpenCompetitionIsChangeable)
{
    const GolfCompetitionPtr competition = completiontest::oneRound(4, 4, 5);
    const GolfCardPtr card = competition->getCompCardsList()->get(0);
    // Taken from the list of rounds, so it stands for the round itself and not for a competitor's
    // score.
    const GolfCardPtr roundCard = competition->getCompRoundList()->get(0);
    GolfCard withoutPlayer;
    EXPECT_TRUE(StrokeplayStandingsRules::cardChangeable(competition.get(), card.get()));
    EXPECT_FALSE(StrokeplayStandingsRules::cardChangeable(competition.get(), roundCard.get()));
    EXPECT_FALSE(StrokeplayStandingsRules::cardChangeable(competition.get(), &withoutPlayer));
    // A missing competition must give false rather than be dereferenced.
    EXPECT_FALSE(StrokeplayStandingsRules::cardChangeable(nullptr, card.get()));
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(StrokeplayStandingsRules::popupEntries(competition.get(), card.get()),
        (QStringList { "View", "Amend", "Delete" }));
    EXPECT_EQ(StrokeplayStandingsRules::popupEntries(competition.get(), &withoutPlayer), QStringList());
    // The same card was changeable above, so closing is the one thing that turns the answer;
    // viewing must remain possible.
    competition->setClosed(true);
    EXPECT_FALSE(StrokeplayStandingsRules::cardChangeable(competition.get(), card.get()));
    EXPECT_EQ(StrokeplayStandingsRules::popupEntries(competition.get(), card.get()), QStringList { "View" });
}
