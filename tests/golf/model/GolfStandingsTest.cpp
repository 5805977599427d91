/*
 * Turns sets of cards into standings and checks places, totals, table rows, HTML and XML. Each
 * test creates a competition, enters players, gives them cards by round and then asks for the
 * results, over the whole competition or for one round. Separate tie rules for the first, the
 * second and the other places decide whether level players share a place or are split, and they
 * are set before the results are asked for. Most comparisons go through places(), which keeps just
 * the surname, position and tied mark of each row.
 */
#include "CompetitionFixtures.h"

#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCompetitionPlayoff.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfPlayerResultList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fixtures;
using golf::GolfCompetition;
using golf::GolfPlayerResultList;

namespace {

// One row of the standings cut down to what the tie rules decide. The defaulted comparison lets
// the tests compare whole vectors of rows at once.
struct Place
{
    QString surname;
    int pos;
    bool tied;
    bool operator==(const Place &) const = default;
};

// GoogleTest finds this function through the namespace of Place, so the two must stay together. It
// makes a failure readable by printing, for example, "Bell 2=" for a shared second place.
void PrintTo(const Place &p, std::ostream *os)
{
    *os << p.surname.toStdString() << " " << p.pos << (p.tied ? "=" : "");
}

// Rows keep the order of the results, so a wrong sequence fails even where the positions are
// right.
std::vector<Place> places(const GolfPlayerResultList &results)
{
    std::vector<Place> out;
    for (const auto &row : results.items())
        out.push_back({ row->getPlayer()->getSurname(), row->getPos(), row->isTied() });
    return out;
}

} // namespace

TEST(GolfStandings, TwoRoundStrokePlayerBeatsOneRoundPlayer)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    const auto twice = addPlayer(*comp, "Adams");
    const auto once = addPlayer(*comp, "Brown");
    // Adams needs 90 + 90 = 180 strokes and Brown only 54, yet Adams leads: in stroke play the
    // number of rounds played counts before the total.
    addCard(*comp, twice, 1, every(5));
    addCard(*comp, twice, 2, every(5));
    addCard(*comp, once, 1, every(3));

    const auto results = comp->getResultsList();
    EXPECT_EQ(places(*results), (std::vector<Place> { { "Adams", 1, false }, { "Brown", 2, false } }));
    EXPECT_EQ(results->get(0)->getNetTotalScore(), 180);
    EXPECT_EQ(results->get(1)->getRoundsPlayed(), 1);
}

TEST(GolfStandings, EqualScoresSharePlacesOneTwoTwoFour)
{
    for (const GolfCompetition::TieResolution otherRule :
        { GolfCompetition::TIE_COUNT_BACK, GolfCompetition::TIE_ALLOW_TIES }) {
        auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
        comp->setTieOtherPlaceResolution(otherRule);
        // Amos has 72, Bell and Cole 73 each and Dale 75. Bell and Cole have identical cards, so
        // count-back cannot split them either and both rules give the same places. Dale is fourth
        // because three players stand ahead of him. The names are added in reverse, so the
        // expected order cannot come from the order of entry.
        addCard(*comp, addPlayer(*comp, "Dale"), 1, fours({ { 1, 5 }, { 2, 5 }, { 3, 5 } }));
        addCard(*comp, addPlayer(*comp, "Cole"), 1, fours({ { 1, 5 } }));
        addCard(*comp, addPlayer(*comp, "Bell"), 1, fours({ { 1, 5 } }));
        addCard(*comp, addPlayer(*comp, "Amos"), 1, allFours());

        EXPECT_EQ(places(*comp->getResultsList()),
            (std::vector<Place> {
                { "Amos", 1, false }, { "Bell", 2, true }, { "Cole", 2, true }, { "Dale", 4, false } }))
            << "other places rule " << otherRule;
    }
}

TEST(GolfStandings, PlayoffWinnerStandsAloneAtTheTop)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
    // Level on 72 and not separated by the natural order, so the three go
    // to a play-off; without a winner count-back puts Cole, then Amos, ahead.
    comp->setTieOtherPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    const auto amos = addPlayer(*comp, "Amos");
    const auto bell = addPlayer(*comp, "Bell");
    const auto cole = addPlayer(*comp, "Cole");
    // On the last nine holes Cole has 35 and the other two 37. Amos and Bell are also level over
    // the last six and the last three, until hole 18 gives Amos a four against Bell's five.
    addCard(*comp, amos, 1, fours({ { 1, 3 }, { 17, 5 } }));
    addCard(*comp, bell, 1, fours({ { 1, 3 }, { 18, 5 } }));
    addCard(*comp, cole, 1, fours({ { 1, 5 }, { 18, 3 } }));
    addCard(*comp, addPlayer(*comp, "Dale"), 1, every(5));

    // This call gathers the players level at the top, so it has to come before getWinnerPlayoff()
    // is used. Dale, on 90, is not among them.
    comp->setWinnerPlayoffList();
    ASSERT_TRUE(comp->getWinnerPlayoff());
    EXPECT_EQ(comp->getWinnerPlayoff()->getPlayoffPlayers()->size(), 3);
    EXPECT_EQ(places(*comp->getResultsList()),
        (std::vector<Place> {
            { "Cole", 1, false }, { "Amos", 2, false }, { "Bell", 3, false }, { "Dale", 4, false } }));

    for (const GolfCompetition::TieResolution rule :
        { GolfCompetition::TIE_COUNT_BACK, GolfCompetition::TIE_PLAY_OFF }) {
        comp->setTieFirstPlaceResolution(rule);
        // Bell is last of the three on count-back, so only the play-off can bring him to the top.
        // Cole and Amos keep their order behind him.
        comp->getWinnerPlayoff()->setWinner(bell);
        EXPECT_EQ(places(*comp->getResultsList()),
            (std::vector<Place> {
                { "Bell", 1, false }, { "Cole", 2, false }, { "Amos", 3, false }, { "Dale", 4, false } }))
            << "first place rule " << rule;
    }
}

TEST(GolfStandings, PlayoffWinnerWithOthersLevelAfterHim)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
    const auto amos = addPlayer(*comp, "Amos");
    const auto bell = addPlayer(*comp, "Bell");
    const auto cole = addPlayer(*comp, "Cole");
    // With identical cards nothing but the play-off separates the three. Once Cole is named the
    // winner, the other two remain level and share second place.
    for (const auto &p : { amos, bell, cole })
        addCard(*comp, p, 1, allFours());
    comp->setWinnerPlayoffList();
    comp->getWinnerPlayoff()->setWinner(cole);
    EXPECT_EQ(places(*comp->getResultsList()),
        (std::vector<Place> { { "Cole", 1, false }, { "Amos", 2, true }, { "Bell", 2, true } }));
}

TEST(GolfStandings, CountBackOverTheLastHoles)
{
    // Level totals; the first player listed would stay ahead if count-back
    // did not separate them.
    struct Case
    {
        const char *decidedBy;
        Strokes winner;
    };
    // Each card totals 72 and is level with eighteen fours until the stretch named. In the second
    // row, for example, the five on 10 and the three on 18 cancel out over the last nine, but the
    // last six holes take 23 strokes against 24. In the fourth row the last three are level at 12
    // and hole 18 decides, three against four.
    const Case cases[] = {
        { "last 9", fours({ { 1, 5 }, { 18, 3 } }) },
        { "last 6", fours({ { 10, 5 }, { 18, 3 } }) },
        { "last 3", fours({ { 13, 5 }, { 18, 3 } }) },
        { "last 1", fours({ { 17, 5 }, { 18, 3 } }) },
    };
    // Both kinds of scoring must agree. Off no handicap a three gains the point that a five loses,
    // so the Stableford totals are level at 36 as well.
    for (const int type : { GolfCompetition::STROKE_PLAY, GolfCompetition::STABLEFORD }) {
        for (const auto &c : cases) {
            auto comp = competition(type, { .rounds = 1 });
            addCard(*comp, addPlayer(*comp, "Adams"), 1, allFours());
            addCard(*comp, addPlayer(*comp, "Zeta"), 1, c.winner);
            const auto results = comp->getResultsList();
            EXPECT_EQ(places(*results), (std::vector<Place> { { "Zeta", 1, false }, { "Adams", 2, false } }))
                << c.decidedBy << ", type " << type;
        }
    }
}

TEST(GolfStandings, CountBackStartsWithTheLastRound)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    const auto adams = addPlayer(*comp, "Adams");
    const auto zeta = addPlayer(*comp, "Zeta");
    // Both players total 144. Zeta has 71 against 73 in the second round and Adams the same lead
    // in the first, so the result shows which round is looked at first.
    addCard(*comp, adams, 1, fours({ { 18, 3 } }));
    addCard(*comp, adams, 2, fours({ { 18, 5 } }));
    addCard(*comp, zeta, 1, fours({ { 18, 5 } }));
    addCard(*comp, zeta, 2, fours({ { 18, 3 } }));
    EXPECT_EQ(places(*comp->getResultsList()),
        (std::vector<Place> { { "Zeta", 1, false }, { "Adams", 2, false } }));
}

TEST(GolfStandings, PlayerWhoMissedTheLastRoundLosesTheCountBack)
{
    auto comp = competition(GolfCompetition::STABLEFORD, { .rounds = 2 });
    const auto adams = addPlayer(*comp, "Adams");
    const auto zeta = addPlayer(*comp, "Zeta");
    // A two on a par four earns four points, so eighteen of them match the 36 + 36 of Zeta. Adams
    // has no card for the second round, which is where count-back begins.
    addCard(*comp, adams, 1, every(2)); // 72 points in one round
    addCard(*comp, zeta, 1, allFours());
    addCard(*comp, zeta, 2, allFours()); // 36 + 36
    const auto results = comp->getResultsList();
    EXPECT_EQ(results->get(0)->getStablefordTotalScore(), results->get(1)->getStablefordTotalScore());
    EXPECT_EQ(places(*results), (std::vector<Place> { { "Zeta", 1, false }, { "Adams", 2, false } }));
}

TEST(GolfStandings, AllowTiesKeepsLeadersTogetherDespiteCountBack)
{
    auto comp = competition(GolfCompetition::STABLEFORD, { .rounds = 1 });
    comp->setTieFirstPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    addCard(*comp, addPlayer(*comp, "Adams"), 1, allFours());
    // Zeta and Adams both have 36 points, but Zeta has 19 against 18 on the last nine. Count-back
    // still decides which row comes first, while the position is shared and Moss follows as third.
    addCard(*comp, addPlayer(*comp, "Zeta"), 1, fours({ { 1, 5 }, { 18, 3 } }));
    addCard(*comp, addPlayer(*comp, "Moss"), 1, every(5));
    EXPECT_EQ(places(*comp->getResultsList()),
        (std::vector<Place> { { "Zeta", 1, true }, { "Adams", 1, true }, { "Moss", 3, false } }));
}

TEST(GolfStandings, StablefordAllowTiesSkipsTheNextPosition)
{
    auto comp = competition(GolfCompetition::STABLEFORD, { .rounds = 1 });
    // Bell and Cole are level on 36 points behind Amos with 54. Cole has the better last nine, yet
    // with ties allowed here the two share second place with Bell listed first, and Dale gets
    // position 4.
    comp->setTieFirstPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    comp->setTieSecondPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    comp->setTieOtherPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    addCard(*comp, addPlayer(*comp, "Amos"), 1, every(3));
    addCard(*comp, addPlayer(*comp, "Bell"), 1, allFours());
    addCard(*comp, addPlayer(*comp, "Cole"), 1, fours({ { 1, 5 }, { 18, 3 } }));
    addCard(*comp, addPlayer(*comp, "Dale"), 1, every(5));
    EXPECT_EQ(places(*comp->getResultsList()),
        (std::vector<Place> {
            { "Amos", 1, false }, { "Bell", 2, true }, { "Cole", 2, true }, { "Dale", 4, false } }));
}

TEST(GolfStandings, SecondPlaceIsDecidedOnlyWhenFirstIsNotShared)
{
    struct Case
    {
        bool twoLeaders;
        std::vector<Place> expected;
    };
    // With two leaders nobody is second: Bell and Cole come under the rule for the other places
    // and share third. With one leader they are playing for second place, whose rule is left as
    // the fixture set it, and count-back splits them.
    const Case cases[] = {
        { true, { { "Abel", 1, true }, { "Amos", 1, true }, { "Bell", 3, true }, { "Cole", 3, true } } },
        { false, { { "Amos", 1, false }, { "Bell", 2, false }, { "Cole", 3, false } } },
    };
    for (const auto &c : cases) {
        auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
        comp->setTieFirstPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
        comp->setTieOtherPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
        if (c.twoLeaders)
            addCard(*comp, addPlayer(*comp, "Abel"), 1, fours({ { 1, 3 }, { 2, 3 } }));
        addCard(*comp, addPlayer(*comp, "Amos"), 1, fours({ { 1, 3 }, { 2, 3 } }));
        // Level on 72; count-back puts Bell ahead.
        addCard(*comp, addPlayer(*comp, "Bell"), 1, fours({ { 1, 5 }, { 18, 3 } }));
        addCard(*comp, addPlayer(*comp, "Cole"), 1, fours({ { 1, 3 }, { 18, 5 } }));
        EXPECT_EQ(places(*comp->getResultsList()), c.expected) << "two leaders " << c.twoLeaders;
    }
}

TEST(GolfStandings, LeagueRoundsUseTheNaturalOrderOnly)
{
    for (const GolfCompetition::LeagueCumulative format :
        { GolfCompetition::LEAGUE, GolfCompetition::CUMULATIVE }) {
        auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
        comp->setLeagueCumulative(format);
        comp->setTieOtherPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
        const auto adams = addPlayer(*comp, "Adams");
        const auto zeta = addPlayer(*comp, "Zeta");
        // Both players go round in 71, Adams with his three on the last hole and Zeta with hers on
        // the first. In the league format they share first place all the same, while in the
        // cumulative format they get places 1 and 2.
        addCard(*comp, adams, 1, fours({ { 18, 3 } }));
        addCard(*comp, zeta, 1, fours({ { 1, 3 } }));
        const auto expected = format == GolfCompetition::LEAGUE
            ? std::vector<Place> { { "Adams", 1, true }, { "Zeta", 1, true } }
            : std::vector<Place> { { "Adams", 1, false }, { "Zeta", 2, false } };
        EXPECT_EQ(places(*comp->getRoundResultsList(1)), expected) << "format " << format;
    }
}

TEST(GolfStandings, RoundStandingsListCompetitorsWithoutACardLast)
{
    for (const int type : { GolfCompetition::STROKE_PLAY, GolfCompetition::STABLEFORD }) {
        auto comp = competition(type, { .rounds = 2 });
        const auto adams = addPlayer(*comp, "Adams");
        const auto zeta = addPlayer(*comp, "Zeta");
        // Adams plays only the first round and Zeta only the second, so in the standings for round
        // 2 Adams has no card.
        addCard(*comp, adams, 1, allFours());
        addCard(*comp, zeta, 2, every(5));
        const auto round2 = comp->getRoundResultsList(2);
        ASSERT_EQ(round2->size(), 2);
        EXPECT_EQ(round2->get(0)->getPlayer(), zeta);
        // His row is present with zeros. In stroke play a net total of 0 would beat Zeta's 90, so
        // a missing card has to be ranked behind a played one before the scores are compared.
        EXPECT_EQ(round2->get(1)->getPlayer(), adams);
        EXPECT_EQ(round2->get(1)->getRoundsPlayed(), 0);
        EXPECT_EQ(round2->get(1)->getNetTotalScore(), 0);
        EXPECT_EQ(round2->get(1)->getStablefordTotalScore(), 0);
    }
}

TEST(GolfStandings, RoundCellsShowTheScoreOfThatRound)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 3 });
    const auto adams = addPlayer(*comp, "Adams", "Jo");
    addCard(*comp, adams, 2, fours({ { 1, 6 } }));
    addCard(*comp, adams, 3, fours({ { 1, 3 } }));
    // The first card is the one for round 2: 74 strokes less a handicap of 4 make 70 net. The
    // other card stays at 71 with no handicap.
    comp->getCompCardsList()->get(0)->getHoles()->setHandicap(4);

    // After the position, the tied mark and the name come the round cells, then net total, gross
    // total and handicap. Round 1 has no card and shows a dash; 70 + 71 is 141 net, and 74 + 71 is
    // 145 gross.
    EXPECT_EQ(comp->getCompetitionResultTable(),
        (QList<QStringList> { { "1", "false", "Adams, Jo", "  -  70  71", "141", "145", "4" } }));

    // The same cards are now scored in points, 38 + 37 = 75, and the row loses its gross and
    // handicap columns.
    comp->setType(GolfCompetition::STABLEFORD);
    EXPECT_EQ(comp->getCompetitionResultTable(),
        (QList<QStringList> { { "1", "false", "Adams, Jo", "  -  38  37", "75" } }));
}

// A round's own table holds one card per row, read by the web tables from
// the first round cell on.
TEST(GolfStandings, RoundTableGivesTheRoundsScoreFirst)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 3 });
    const auto adams = addPlayer(*comp, "Adams", "Jo");
    const auto bell = addPlayer(*comp, "Bell", "Al");
    addCard(*comp, adams, 2, fours({ { 1, 6 } }));
    addCard(*comp, adams, 3, fours({ { 1, 3 } }));

    // The 74 of round 2 moves into the first round cell, and the cells for the other rounds show
    // dashes, even though Adams also has a card for round 3. Bell has no card at all and comes
    // last with dashes and zeros.
    EXPECT_EQ(comp->getRoundResultTable(2),
        (QList<QStringList> { { "1", "false", "Adams, Jo", "  74  -  -", "74", "74", "0" },
            { "2", "false", "Bell, Al", "  -  -  -", "0", "0", "0" } }));
    comp->setType(GolfCompetition::STABLEFORD);
    EXPECT_EQ(comp->getRoundResultTable(3).first(),
        (QStringList { "1", "false", "Adams, Jo", "  37  -  -", "37" }));
}

// A lady off 32 receives two shots on SI 1 to 14 and one on the rest: sixes
// everywhere give her 32 points and first place. Off 28 she would have 28
// and come second to a man off 18 on 30.
TEST(GolfStandings, LadyOffThirtyTwoScoresOffHerOwnHandicap)
{
    auto comp = competition(GolfCompetition::STABLEFORD, { .rounds = 1 });
    const auto lee = addPlayer(*comp, "Lee", "Ann");
    lee->setSex(GolfPlayer::FEMALE);
    lee->set3CardRule(false);
    const auto moss = addPlayer(*comp, "Moss", "Tom");
    moss->setInitialHandicap(18.0f);
    moss->set3CardRule(false);
    // On a par four a six with two shots is a net four worth two points, and with one shot a net
    // five worth one. Fourteen holes of the first kind and four of the second make 28 + 4 = 32.
    const auto ladyCard = addCard(*comp, lee, 1, every(6));
    // Off 18 Moss gets one shot on every hole. His twelve fives earn two points each and his six
    // sixes, on holes 7 to 12, one each, which makes 30.
    addCard(*comp, moss, 1,
        fours({ { 1, 5 }, { 2, 5 }, { 3, 5 }, { 4, 5 }, { 5, 5 }, { 6, 5 }, { 7, 6 }, { 8, 6 }, { 9, 6 },
            { 10, 6 }, { 11, 6 }, { 12, 6 }, { 13, 5 }, { 14, 5 }, { 15, 5 }, { 16, 5 }, { 17, 5 },
            { 18, 5 } }));

    golf::GolfCardList practiceCards;
    golf::GolfHandicapResetList resets;
    auto reset = std::make_shared<golf::GolfHandicapReset>();
    reset->setPlayer(lee);
    // The reset is dated the day before startDate, so it is already in force when the
    // competition's handicaps are worked out.
    reset->setDate(startDate - day);
    reset->setHandicapReset(32.0f);
    resets.add(reset);
    golf::GolfCompetitionList competitions;
    competitions.add(comp);
    // This has to run before the results are read, because it puts the new handicap on cards that
    // were added earlier. The checks on ladyCard confirm that the 32 reached both the card and its
    // holes.
    comp->resetHandicaps(practiceCards, resets, competitions);

    EXPECT_EQ(ladyCard->getHandicap(), 32);
    EXPECT_EQ(ladyCard->getHoles()->getShotsReceived(), 32);
    EXPECT_EQ(ladyCard->getHoles()->getStableford(), 32);
    const auto results = comp->getResultsList();
    EXPECT_EQ(places(*results), (std::vector<Place> { { "Lee", 1, false }, { "Moss", 2, false } }));
    EXPECT_EQ(results->get(0)->getStablefordTotalScore(), 32);
    EXPECT_EQ(results->get(1)->getStablefordTotalScore(), 30);
}

TEST(GolfStandings, TiedRowsAreMarkedInTheTableRows)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
    comp->setTieFirstPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    addCard(*comp, addPlayer(*comp, "Amos"), 1, allFours());
    addCard(*comp, addPlayer(*comp, "Bell"), 1, allFours());
    const auto table = comp->getRoundResultTable(1);
    ASSERT_EQ(table.size(), 2);
    // Only the first three cells matter here: the shared position, the tied mark as text, and the
    // name. The first name Ann comes from the fixture, as none is passed to addPlayer.
    EXPECT_EQ(table[0].mid(0, 3), (QStringList { "1", "true", "Amos, Ann" }));
    EXPECT_EQ(table[1].mid(0, 3), (QStringList { "1", "true", "Bell, Ann" }));
}

TEST(GolfStandings, TiedPlacesShareTheirLeaguePoints)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
    comp->setLeagueCumulative(GolfCompetition::LEAGUE);
    comp->setTieOtherPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    addCard(*comp, addPlayer(*comp, "Amos"), 1, every(3));
    addCard(*comp, addPlayer(*comp, "Bell"), 1, allFours());
    addCard(*comp, addPlayer(*comp, "Cole"), 1, allFours());
    addCard(*comp, addPlayer(*comp, "Dale"), 1, every(5));
    const auto results = comp->getRoundResultsList(1);
    // Amos has 54, Bell and Cole 72 each and Dale 90. The two in shared second place must get
    // equal points, 7 each, and Dale receives the 5 for position 4. The points are asked for row
    // by row from the same list that ranked the players.
    const std::vector<float> expected = { 10.0f, 7.0f, 7.0f, 5.0f };
    for (int i = 0; i < results->size(); ++i)
        EXPECT_EQ(results->getPoints(*results->get(i)), expected[std::size_t(i)]) << "row " << i;
}

TEST(GolfStandings, HtmlTableReadsExactlyAndEscapesNames)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    // The names contain markup characters on purpose: in the table < and > must come out as &lt;
    // and &gt; and & as &amp;, so that a browser shows them as text.
    const auto ann = addPlayer(*comp, "<b>Ann", "Jo & Co");
    addCard(*comp, ann, 1, allFours());
    addCard(*comp, ann, 2, fours({ { 1, 5 } }));

    // The whole table is compared as one string, so attribute order, capitals and spaces all
    // count, including the two spaces after TR. Every round score is padded to four characters,
    // which gives "  72  73", and the total is 145.
    EXPECT_EQ(comp->getResultsList()->resultHtmlTable().toStdString(),
        std::string("<table border=\"1\" width=\"330\" bgcolor=\"#004b00\">"
                    "<TR  height=\"1\">"
                    "<TD width=\"31\" height=\"1\"><font face=\"Arial\" size=\"3\" "
                    "color=\"#FFFFFF\"><strong>Pos</strong></font></TD>"
                    "<TD width=\"132\" height=\"1\"><font face=\"Arial\" size=\"3\" "
                    "color=\"#FFFFFF\"><strong>Player</strong></font></TD>"
                    "<TD width=\"94\" height=\"1\"><font face=\"Arial\" size=\"3\" "
                    "color=\"#FFFFFF\"><strong>Rounds</strong></font></TD>"
                    "<TD width=\"49\" height=\"1\"><font face=\"Arial\" size=\"3\" "
                    "color=\"#FFFFFF\"><strong>Score</strong></font></TD>"
                    "</TR>"
                    "<TR  height=\"1\">"
                    "<TD width=\"31\"><font face=\"Arial\" size=\"3\" color=\"#FFFFFF\">1</font></TD>"
                    "<TD width=\"132\"><font face=\"Arial\" size=\"3\" color=\"#FFFFFF\">&lt;b&gt;Ann, Jo "
                    "&amp; Co</font></TD>"
                    "<TD width=\"94\"><font face=\"Arial\" size=\"3\" color=\"#FFFFFF\">  72  73</font></TD>"
                    "<TD width=\"49\"><font face=\"Arial\" size=\"3\" color=\"#FFFFFF\">145</font></TD>"
                    "</TR></table>"));
}

TEST(GolfStandings, XmlCountsRowsAndEscapesNames)
{
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
    // Both share position 1; POS counts the rows.
    comp->setTieFirstPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    comp->setTieOtherPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    addCard(*comp, addPlayer(*comp, "Amos"), 1, allFours());
    auto card = addCard(*comp, addPlayer(*comp, "O'Neil<"), 1, allFours());
    // With a six on the first hole the gross score is 74, and the handicap of 2 brings it back to
    // 72 net, level with Amos. Both values are set on the holes after the card was added, so the
    // results must be worked out from the card as it stands when they are asked for.
    card->getHoles()->setHandicap(2);
    card->getHoles()->setHoleScore(1, 6);

    // The round cell and TOTAL carry the net score, while GROSSTOTAL and HANDICAP show how it came
    // about. In the name the apostrophe becomes &#39; and the < becomes &lt;.
    EXPECT_EQ(comp->getRoundResultXml(1).toStdString(),
        std::string("<PLAYERRESULT><POS>1</POS><NAME>Amos, Ann</NAME><ROUNDS>  72</ROUNDS>"
                    "<TOTAL>72</TOTAL><GROSSTOTAL>72</GROSSTOTAL><HANDICAP>0</HANDICAP></PLAYERRESULT>"
                    "<PLAYERRESULT><POS>2</POS><NAME>O&#39;Neil&lt;, Ann</NAME><ROUNDS>  72</ROUNDS>"
                    "<TOTAL>72</TOTAL><GROSSTOTAL>74</GROSSTOTAL><HANDICAP>2</HANDICAP></PLAYERRESULT>"));

    comp->setType(GolfCompetition::STABLEFORD);
    const QString stableford = comp->getRoundResultXml(1);
    EXPECT_TRUE(stableford.startsWith("<PLAYERRESULT><POS>1</POS><NAME>"));
    // In Stableford the record ends after TOTAL, with neither a gross score nor a handicap.
    EXPECT_FALSE(stableford.contains("GROSSTOTAL"));
    EXPECT_TRUE(stableford.contains("<ROUNDS>  36</ROUNDS><TOTAL>36</TOTAL></PLAYERRESULT>"));
}
