/*
 * Runs the add, amend and remove rules for practice cards on a sample society that each test loads
 * afresh, then looks at what the file holds. A valid card is built first and then edited or
 * spoiled. The rules either change the file or refuse and leave it as it was. For accepted
 * additions and amendments two checks work together: the engine comparison shows that the stored
 * handicaps are right, and the snapshots taken with handicapsOf show that they really moved.
 */
#include "golf/screens/cards/PracticeCardRules.h"
#include "CardsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using golf::ErrorMessage;
using golf::GolfCard;
using golf::GolfCardPtr;
using golf::PracticeCardRules;

namespace {

// A new practice card of the player on the file's first course card, one
// over par on every hole.
GolfCardPtr newCard(const golf::GolfFile &file, const golf::GolfPlayerPtr &player, qint64 date)
{
    // The card is returned without being added to the file, so a test can still spoil it first.
    auto card = std::make_shared<GolfCard>();
    const golf::GolfCourseCardPtr courseCard = file.getCourseCardList()->items().front();
    card->setPlayer(player);
    card->setCourse(*courseCard->getCourse());
    // Has to come before the scores are set, because the loop below works each score out from the
    // pars the card then has.
    card->setCard(*courseCard);
    card->setDateTime(date);
    card->setHandicapFrom(true);
    for (int h = 1; h <= 18; ++h)
        card->getHoles()->setHoleScore(h, card->getHoles()->getHolePar(h) + 1);
    return card;
}

// The handicaps of the player's cards, in the order of the file's lists.
std::vector<int> handicapsOf(const golf::GolfFile &file, const golf::GolfPlayerPtr &player)
{
    // Keeps one figure per card, repeats included, so two snapshots can be compared entry by entry
    // as long as the cards keep their order.
    std::vector<int> handicaps;
    for (const GolfCardPtr &card : file.getCardList()->items()) {
        if (card->getPlayer() == player)
            handicaps.push_back(card->getHandicap());
    }
    return handicaps;
}

} // namespace

TEST(PracticeCardRules, AddingAmendingAndDeletingRecomputeThePlayersCards)
{
    const std::unique_ptr<golf::GolfFile> file = cardstest::jdkSociety();
    ASSERT_TRUE(file);
    // Bob Baker plays without the three-card rule.
    const golf::GolfPlayerPtr player = file->getPlayerList()->items()[1];
    // The test depends on this property of the second player, so it stops here if the sample
    // society ever changes.
    ASSERT_FALSE(player->get3CardRule());
    const GolfCardPtr first = file->getCardList()->items().front();
    const std::vector<int> before = handicapsOf(*file, player);

    // Far over par, the day before the player's first card: it counts for
    // every later card.
    GolfCardPtr card = newCard(*file, player, first->getDateTime() - 86400000);
    for (int h = 1; h <= 18; ++h)
        card->getHoles()->setHoleScore(h, card->getHoles()->getHolePar(h) + 4);
    ErrorMessage error;
    ASSERT_TRUE(PracticeCardRules::add(*file, card, error)) << qPrintable(error.getMessage());
    EXPECT_EQ(card->getApplyHandicapDate(), card->getDateTime());
    EXPECT_EQ(cardstest::cardWithoutEngineHandicap(*file, player), QString());
    const std::vector<int> added = handicapsOf(*file, player);
    // Leaves out the first entry, where the new and earliest card is expected. Both vectors then
    // have the same length, so a difference means that a handicap changed and not merely that a
    // card was added.
    EXPECT_NE(std::vector<int>(added.begin() + 1, added.end()), before);

    // Amended to a round under par: every later card changes again.
    GolfCardPtr edited = card->clone();
    for (int h = 1; h <= 18; ++h)
        edited->getHoles()->setHoleScore(h, edited->getHoles()->getHolePar(h) - 1);
    ASSERT_TRUE(PracticeCardRules::amend(*file, card, *edited, error)) << qPrintable(error.getMessage());
    // The edit was made on a clone, so this shows that amend carries the scores over into the
    // stored card object. The same pointer therefore still names the card when it is removed
    // below.
    EXPECT_EQ(card->getHoles()->getHoleScore(1), card->getHoles()->getHolePar(1) - 1);
    EXPECT_EQ(cardstest::cardWithoutEngineHandicap(*file, player), QString());
    EXPECT_NE(handicapsOf(*file, player), added);

    PracticeCardRules::remove(*file, card);
    // Counts by pointer, so it looks for this very card and not for one with equal contents.
    EXPECT_EQ(std::count(file->getCardList()->items().begin(), file->getCardList()->items().end(), card), 0);
    EXPECT_EQ(cardstest::cardWithoutEngineHandicap(*file, player), QString());
}

TEST(PracticeCardRules, AnInvalidCardIsNeitherAddedNorAmended)
{
    const std::unique_ptr<golf::GolfFile> file = cardstest::jdkSociety();
    ASSERT_TRUE(file);
    const golf::GolfPlayerPtr player = file->getPlayerList()->items()[0];
    const std::size_t count = file->getCardList()->items().size();
    GolfCardPtr card = newCard(*file, player, cardstest::at(2021, 6, 1, 10, 0));
    // One hole without a score is enough to have the whole card refused.
    card->getHoles()->setHoleScore(5, 0);
    ErrorMessage error;
    EXPECT_FALSE(PracticeCardRules::add(*file, card, error));
    EXPECT_EQ(error.getTitle(), QStringLiteral("Score is not valid"));
    EXPECT_EQ(file->getCardList()->items().size(), count);

    const GolfCardPtr stored = file->getCardList()->items().front();
    // Read before the clone is edited, so the check after the refused amendment would also catch a
    // clone that shared its holes with the stored card.
    const int scoreBefore = stored->getHoles()->getHoleScore(5);
    GolfCardPtr edited = stored->clone();
    edited->getHoles()->setHoleScore(5, 0);
    EXPECT_FALSE(PracticeCardRules::amend(*file, stored, *edited, error));
    EXPECT_EQ(stored->getHoles()->getHoleScore(5), scoreBefore);
    // No card chosen: the empty panel card fails, and nothing is touched.
    GolfCard empty;
    EXPECT_FALSE(PracticeCardRules::amend(*file, nullptr, empty, error));
    PracticeCardRules::remove(*file, nullptr);
    EXPECT_EQ(file->getCardList()->items().size(), count);
}

TEST(PracticeCardRules, AMissingPlayerCourseOrCourseCardIsNamed)
{
    const std::unique_ptr<golf::GolfFile> file = cardstest::jdkSociety();
    ASSERT_TRUE(file);
    const golf::GolfPlayerPtr player = file->getPlayerList()->items()[0];
    const GolfCardPtr complete = newCard(*file, player, cardstest::at(2021, 6, 1, 10, 0));
    EXPECT_EQ(PracticeCardRules::missingChoice(*complete, true), std::nullopt);
    // The card does hold a player, yet the player is reported. A false second argument is enough
    // to fail that check whatever the card contains.
    EXPECT_EQ(PracticeCardRules::missingChoice(*complete, false)->getTitle(),
        QStringLiteral("Player is not valid"));
    // Lacks both the course and the course card, and the course is the one named: the checks run
    // in the order player, course, course card.
    GolfCard noCourse;
    noCourse.setPlayer(player);
    EXPECT_EQ(
        PracticeCardRules::missingChoice(noCourse, true)->getTitle(), QStringLiteral("Course is not valid"));
    GolfCard noCourseCard;
    noCourseCard.setPlayer(player);
    noCourseCard.setCourse(*complete->getCourse());
    EXPECT_EQ(PracticeCardRules::missingChoice(noCourseCard, true)->getTitle(),
        QStringLiteral("Course card is not valid"));

    // Tees of another course, or of none, are not the card's course's.
    const auto &courseCards = file->getCourseCardList()->items();
    // Tees without a course are passed over before the names are compared, as there would be no
    // course to read a name from.
    const auto other = std::find_if(courseCards.begin(), courseCards.end(), [&](const auto &tees) {
        return tees->getCourse() && tees->getCourse()->getName() != complete->getCourse()->getName();
    });
    ASSERT_NE(other, courseCards.end());
    golf::GolfCourseCard loose;
    loose.setName(QStringLiteral("White"));
    for (const golf::GolfCourseCard *tees : { other->get(), &loose }) {
        SCOPED_TRACE(tees->getName().toStdString());
        // Each pass starts from a new copy of the complete card, so the tees are the only thing
        // wrong with it.
        GolfCard wrongTees(*complete);
        wrongTees.setCard(*tees);
        const auto missing = PracticeCardRules::missingChoice(wrongTees, true);
        ASSERT_TRUE(missing.has_value());
        EXPECT_EQ(missing->getTitle(), QStringLiteral("Course card is not valid"));
    }
}
