/*
 * Checks how a competition's rounds are numbered and captioned, and what a round must have before
 * it is accepted. The first test runs renumber() over a whole list and compares the captions it
 * returns with the cards it changed. The others build single cards and ask missingChoice(), which
 * returns nothing for an acceptable round and otherwise an error whose title names the missing
 * choice.
 */
#include "golf/competitions/StandardRoundsRules.h"
#include "CompetitionFixtures.h"
#include "golf/model/GolfCardHoles.h"

#include <gtest/gtest.h>

using namespace golf;

TEST(StandardRoundsRules, RoundsAreNumberedByTheirPlaceAndCaptionedWithTheirHoles)
{
    const GolfCompetitionPtr c = fixtures::competition(GolfCompetition::STROKE_PLAY, { .rounds = 3 });
    GolfCardList &rounds = *c->getCompRoundList();
    // A round dated before the others, and one with nine holes counted.
    const GolfCardPtr early = fixtures::addRound(*c, fixtures::startDate - fixtures::day);
    // Holes 10 to 18 are switched off on the last round, which leaves nine counted and gives the
    // "(9 Holes)" ending expected below.
    for (int hole = 10; hole <= 18; ++hole)
        rounds.items().back()->getHoles()->setHoleEnabled(hole, false);
    // Clearing the number means the 1 expected later can only come from renumber().
    early->setRound(0);
    // Read before renumber() walks the list, so that a moved cursor would show.
    const int cursor = rounds.getCursor();
    const QStringList captions = StandardRoundsRules::renumber(rounds);
    ASSERT_EQ(captions.size(), 4);
    EXPECT_EQ(early->getRound(), 1);
    for (int i = 0; i < 4; ++i) {
        const GolfCard &card = *rounds.items().at(std::size_t(i));
        EXPECT_EQ(card.getRound(), i + 1);
        // The returned caption must match one made from the card afterwards, so the new number has
        // to be set before the text is built.
        EXPECT_EQ(captions.at(i), StandardRoundsRules::caption(card));
        EXPECT_TRUE(
            captions.at(i).startsWith(card.getDate() + QStringLiteral(" - Round %1 - Ashby (").arg(i + 1)));
    }
    EXPECT_TRUE(captions.at(1).endsWith(QStringLiteral(" (18 Holes)")));
    EXPECT_TRUE(captions.at(3).endsWith(QStringLiteral(" (9 Holes)")));
    EXPECT_EQ(rounds.getCursor(), cursor) << "the list's cursor stays where it was";
}

TEST(StandardRoundsRules, ARoundNeedsACourseAndACourseCardButNoPlayer)
{
    // With neither choice made, the course is reported first; the card is reported once a course
    // is there.
    GolfCard blank;
    ASSERT_TRUE(StandardRoundsRules::missingChoice(blank).has_value());
    EXPECT_EQ(StandardRoundsRules::missingChoice(blank)->getTitle(), QStringLiteral("Course is not valid"));

    const auto tees = golf::fixtures::parFours();
    GolfCard onCourse;
    onCourse.setCourse(*tees->getCourse());
    ASSERT_TRUE(StandardRoundsRules::missingChoice(onCourse).has_value());
    EXPECT_EQ(
        StandardRoundsRules::missingChoice(onCourse)->getTitle(), QStringLiteral("Course card is not valid"));

    GolfCard complete = onCourse;
    complete.setCard(*tees);
    EXPECT_FALSE(StandardRoundsRules::missingChoice(complete).has_value());
    complete.setPlayer(nullptr);
    EXPECT_FALSE(StandardRoundsRules::missingChoice(complete).has_value()) << "an older file's round card";
}

TEST(StandardRoundsRules, ARoundsTeesMustBeItsOwnCoursesTees)
{
    // The tees' course name and card name vary from case to case, while the round itself is at
    // Ashby throughout.
    struct Case
    {
        const char *teesCourse;
        const char *cardName;
        bool accepted;
    };
    const Case cases[] = {
        { "Ashby", "White", true },
        // Another course's tees, as a course chosen after them would leave.
        { "Brook", "White", false },
        { "ashby", "White", false },
        { "Ashby", "", false },
    };
    const GolfCoursePtr ashby = golf::fixtures::parFours()->getCourse();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.teesCourse) + " " + c.cardName);
        GolfCard round;
        round.setCourse(*ashby);
        // Set after the course, so the round holds both and a refusal can only come from how the
        // two fit together. The "ashby" case shows that the names are compared with regard to
        // capitals.
        round.setCard(*golf::fixtures::courseCard(golf::fixtures::course(QString::fromLatin1(c.teesCourse)),
            QString::fromLatin1(c.cardName), golf::fixtures::parFourHoles));
        const auto missing = StandardRoundsRules::missingChoice(round);
        EXPECT_EQ(missing.has_value(), !c.accepted);
        if (missing) {
            EXPECT_EQ(missing->getTitle(), QStringLiteral("Course card is not valid"));
        }
    }
    // Tees that carry a proper name but were never given a course are refused too, since nothing
    // ties them to Ashby.
    GolfCard noCourseOnTees;
    noCourseOnTees.setCourse(*ashby);
    GolfCourseCard loose;
    loose.setName(QStringLiteral("White"));
    noCourseOnTees.setCard(loose);
    ASSERT_TRUE(StandardRoundsRules::missingChoice(noCourseOnTees).has_value());
    EXPECT_EQ(StandardRoundsRules::missingChoice(noCourseOnTees)->getTitle(),
        QStringLiteral("Course card is not valid"));
}
