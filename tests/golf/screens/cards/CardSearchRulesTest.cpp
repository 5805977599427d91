/*
 * Checks the card search against a society written to a file and loaded back, with extra cards
 * added at chosen moments. The fixture gathers all cards into one list, and each search over that
 * list is compared with a plain filter written out in the test. Further tests cover the order of
 * the gathered list, the reading and showing of range texts, and the cell values of the card
 * table. The cards must be in the file before they are gathered, so a test that adds one gathers
 * again.
 */
#include "golf/screens/cards/CardSearchRules.h"
#include "CardsTestSupport.h"
#include "ShellTestSupport.h"
#include "golf/screens/cards/CardViewTableRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using golf::CardSearchRules;
using golf::GolfCard;
using golf::GolfCardPtr;
using golf::GolfFile;

namespace {

// The expected answer of a search, found without the search rules. It keeps the order of the given
// list, so comparing it with a result checks order as well as membership.
std::vector<GolfCardPtr> filtered(
    const golf::GolfCardList &all, const std::function<bool(const GolfCard &)> &keep)
{
    std::vector<GolfCardPtr> kept;
    for (const GolfCardPtr &card : all.items()) {
        if (keep(*card))
            kept.push_back(card);
    }
    return kept;
}

// A copy of a practice card of the file, at another moment, in the file.
GolfCardPtr addCardAt(GolfFile &file, qint64 moment)
{
    // Cloned so the society's own card keeps its moment; front() requires at least one practice
    // card.
    GolfCardPtr card = file.getCardList()->items().front()->clone();
    // Set before adding, since the list is sorted by moment and places the card as it is added.
    card->setDateTime(moment);
    file.getCardList()->add(card);
    return card;
}

// Builds a fresh society for each test, so tests may add cards to it freely.
class CardSearchRulesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        file = cardstest::jdkSociety();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use the
        // file without checking it.
        ASSERT_TRUE(file);
        // Cards on the edges of 3 to 5 March 2021 and just outside them.
        addCardAt(*file, cardstest::at(2021, 3, 2, 23, 59));
        addCardAt(*file, cardstest::at(2021, 3, 3, 0, 0));
        addCardAt(*file, cardstest::at(2021, 3, 5, 23, 59));
        addCardAt(*file, cardstest::at(2021, 3, 6, 0, 0));
        // A nine-hole card.
        GolfCardPtr nine = addCardAt(*file, cardstest::at(2021, 3, 4, 10, 0));
        // Switching off holes 10 to 18 leaves the nine that the "nine holes" search looks for. The
        // list holds this same card object, so changing it after adding still counts.
        for (int h = 10; h <= 18; ++h)
            nine->getHoles()->setHoleEnabled(h, false);
        // Gathered last, so that the six cards added above are included.
        all = CardSearchRules::allCards(*file);
    }

    // Dates are read and shown day first under this locale. As a member it is built before SetUp
    // runs.
    const shelltest::LocaleGuard locale { QLocale(QLocale::English, QLocale::UnitedKingdom) };
    std::unique_ptr<GolfFile> file;
    golf::GolfCardListPtr all;
};

} // namespace

TEST_F(CardSearchRulesTest, AllCardsAreThePracticeAndCompetitionCardsEarliestFirst)
{
    std::size_t competitionCards = 0;
    for (const auto &competition : file->getCompetitionList()->items())
        competitionCards += competition->getCompCardsList()->items().size();
    // Without competition cards the sum below would hold even if the search gathered practice
    // cards only.
    ASSERT_GT(competitionCards, 0u);
    EXPECT_EQ(all->items().size(), file->getCardList()->items().size() + competitionCards);
    // Compares neighbours, starting at the second card; equal moments are allowed.
    for (std::size_t i = 1; i < all->items().size(); ++i)
        EXPECT_LE(all->items()[i - 1]->getDateTime(), all->items()[i]->getDateTime());
}

// Gathered at once, the cards come in the order of adding each to a sorted
// list in turn: cards of the same moment, practice and competition, keep the
// order they were met in.
TEST_F(CardSearchRulesTest, AllCardsKeepTheOrderOfAddingEachInTurn)
{
    const golf::GolfCompetitionPtr competition = file->getCompetitionList()->items().front();
    const GolfCardPtr practice = file->getCardList()->items().back();
    GolfCardPtr twin = competition->getCompCardsList()->items().front()->clone();
    // The equal moment forces a tie between a practice and a competition card, which only the
    // order of gathering can settle.
    twin->setDateTime(practice->getDateTime());
    competition->getCompCardsList()->add(twin);
    // The list gathered in SetUp does not know the twin.
    all = CardSearchRules::allCards(*file);

    // The reference order: practice cards first, then each competition's cards in file order,
    // added one at a time.
    golf::GolfCardList eachInTurn;
    for (const GolfCardPtr &card : file->getCardList()->items())
        eachInTurn.add(card);
    for (const auto &held : file->getCompetitionList()->items()) {
        for (const GolfCardPtr &card : held->getCompCardsList()->items())
            eachInTurn.add(card);
    }
    ASSERT_EQ(all->items(), eachInTurn.items());
    const auto at = std::find(all->items().begin(), all->items().end(), practice);
    ASSERT_NE(at, all->items().end());
    // The search for the twin starts at the practice card, so a distance of 1 means it follows
    // directly.
    EXPECT_EQ(std::find(at, all->items().end(), twin) - at, 1)
        << "the practice card comes first, its twin next";
}

// Each case sets one criterion on fresh rules and states in plain code which cards should pass.
// Choices are positions in the entry lists: player 2 is the second player, as 0 is "All", and
// competition 2 is the first competition, after "All" and "Practice".
TEST_F(CardSearchRulesTest, EachCriterionFindsTheCardsThatPassIt)
{
    const golf::GolfPlayerPtr second = file->getPlayerList()->items()[1];
    const golf::GolfCoursePtr firstCourse = file->getCourseList()->items()[0];
    const QString firstCompetition = file->getCompetitionList()->items()[0]->getName();
    // The times of day are there to be ignored. The range runs from 15:30 on the 3rd to 09:00 on
    // the 5th, yet cards at 00:00 on the 3rd and 23:59 on the 5th must be found.
    const qint64 from = cardstest::at(2021, 3, 3, 15, 30);
    const qint64 to = cardstest::at(2021, 3, 5, 9, 0);
    // Both ends count, as in the ranges of the rules: 79 to 80 accepts 79 and 80.
    const auto between = [](int value, int low, int high) { return value >= low && value <= high; };
    const struct
    {
        const char *name;
        std::function<void(CardSearchRules &)> choose;
        std::function<bool(const GolfCard &)> keep;
    } cases[] = {
        { "every criterion Any", [](CardSearchRules &) {}, [](const GolfCard &) { return true; } },
        { "the second player", [](CardSearchRules &r) { r.player = 2; },
            [&](const GolfCard &c) {
                // Matches by surname and first name rather than by pointer.
                return c.getPlayer() && c.getPlayer()->getSurname() == second->getSurname()
                    && c.getPlayer()->getFirstName() == second->getFirstName();
            } },
        { "3 to 5 March, cards at 00:00 and 23:59 on the edges",
            [&](CardSearchRules &r) {
                // This flag switches the range on; the case after this one sets the dates without
                // it and must find every card.
                r.dateBetween = true;
                r.lowDate = from;
                r.highDate = to;
            },
            [](const GolfCard &c) {
                // Whole days: from the start of the 3rd up to, but not including, the start of the
                // 6th.
                return c.getDateTime() >= cardstest::at(2021, 3, 3, 0, 0)
                    && c.getDateTime() < cardstest::at(2021, 3, 6, 0, 0);
            } },
        { "a date range left at Any", [&](CardSearchRules &r) { r.lowDate = r.highDate = from; },
            [](const GolfCard &) { return true; } },
        { "nine holes",
            [](CardSearchRules &r) {
                // The switch, then the low and high ends; equal ends ask for exactly nine holes.
                r.holes = { true, 9, 9 };
            },
            [](const GolfCard &c) { return c.getHoles()->getEnabledHoles() == 9; } },
        { "gross 79 to 80",
            [](CardSearchRules &r) {
                r.gross = { true, 79, 80 };
            },
            [&](const GolfCard &c) { return between(c.getHoles()->getScore(), 79, 80); } },
        { "net 72 to 74",
            [](CardSearchRules &r) {
                r.net = { true, 72, 74 };
            },
            [&](const GolfCard &c) { return between(c.getHoles()->getNetScore(), 72, 74); } },
        { "stableford 30 to 32",
            [](CardSearchRules &r) {
                r.stableford = { true, 30, 32 };
            },
            [&](const GolfCard &c) { return between(c.getHoles()->getStableford(), 30, 32); } },
        { "the first course", [](CardSearchRules &r) { r.course = 1; },
            [&](const GolfCard &c) { return c.getCourse()->getName() == firstCourse->getName(); } },
        { "practice only", [](CardSearchRules &r) { r.competition = 1; },
            [](const GolfCard &c) { return c.isPractice(); } },
        { "the first competition", [](CardSearchRules &r) { r.competition = 2; },
            [&](const GolfCard &c) { return c.getCompetitionRef() == firstCompetition; } },
        { "low above high finds nothing",
            [](CardSearchRules &r) {
                // No score is at least 80 and at most 70, and the ends must not be swapped to make
                // a valid range.
                r.gross = { true, 80, 70 };
            },
            [](const GolfCard &) { return false; } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // New rules for each case, so a criterion set by one does not narrow the next.
        CardSearchRules rules(cardstest::at(2026, 12, 15, 12, 0));
        c.choose(rules);
        const std::vector<GolfCardPtr> expected = filtered(*all, c.keep);
        const golf::GolfCardListPtr found = rules.search(*file, *all);
        EXPECT_EQ(found->items(), expected);
        // Each criterion must mean something in this society.
        if (std::string(c.name) != "every criterion Any" && std::string(c.name) != "a date range left at Any"
            && std::string(c.name) != "low above high finds nothing") {
            // Guards against a case that passes for nothing: a criterion met by no card, or by
            // all, would not show that the search applies it. The three cases named above are
            // meant to give all or none.
            EXPECT_FALSE(expected.empty());
            EXPECT_LT(expected.size(), all->items().size());
        }
    }
}

TEST_F(CardSearchRulesTest, RangeTextsReadAsWholeNumbersAndDates)
{
    EXPECT_EQ(CardSearchRules::readWhole(QStringLiteral("72")), 72);
    EXPECT_EQ(CardSearchRules::readWhole(QStringLiteral("seventy")), std::nullopt);
    // A two-digit year is read as 2021, and the date stands for its midnight in UTC.
    EXPECT_EQ(CardSearchRules::readDate(QStringLiteral("03/03/21")), cardstest::at(2021, 3, 3, 0, 0));
    EXPECT_EQ(CardSearchRules::readDate(QStringLiteral("March")), std::nullopt);
    // The time of 18:00 is dropped and the year written in full.
    EXPECT_EQ(CardSearchRules::showDate(cardstest::at(2021, 3, 3, 18, 0)), QStringLiteral("03/03/2021"));
    EXPECT_EQ(CardSearchRules::playerEntries(*file).front(), QStringLiteral("All"));
    // These two leading entries are why competitions start at choice 2 in the search.
    EXPECT_EQ(CardSearchRules::competitionEntries(*file).mid(0, 2),
        (QStringList { QStringLiteral("All"), QStringLiteral("Practice") }));
    // One more than the players, for the "All" entry.
    EXPECT_EQ(
        CardSearchRules::playerEntries(*file).size(), qsizetype(file->getPlayerList()->items().size() + 1));
}

// Columns 4 and 5 are dashed for a stableford competition and column 6 for any other type.
// Comparing each cell's dash with a bool checks both directions, so a missing dash fails as well
// as a needless one.
TEST_F(CardSearchRulesTest, TheTableDashesWhatACompetitionDoesNotScore)
{
    int stablefordCards = 0;
    int strokeCards = 0;
    for (const auto &competition : file->getCompetitionList()->items()) {
        for (const GolfCardPtr &card : competition->getCompCardsList()->items()) {
            const bool stableford = competition->getType() == golf::GolfCompetition::STABLEFORD;
            (stableford ? stablefordCards : strokeCards) += 1;
            EXPECT_EQ(golf::CardViewTableRules::value(*card, *file, 4) == QStringLiteral("-"), stableford);
            EXPECT_EQ(golf::CardViewTableRules::value(*card, *file, 5) == QStringLiteral("-"), stableford);
            EXPECT_EQ(golf::CardViewTableRules::value(*card, *file, 6) == QStringLiteral("-"), !stableford);
            // Column 8 gives the round and then the name, so a round 2 card starts with "(R2)".
            EXPECT_EQ(golf::CardViewTableRules::value(*card, *file, 8),
                QStringLiteral("(R%1) %2").arg(card->getRound()).arg(competition->getName()));
        }
    }
    // Both kinds must occur, or one half of the dash rule would go untested.
    EXPECT_GT(stablefordCards, 0);
    EXPECT_GT(strokeCards, 0);
    const GolfCard &practice = *file->getCardList()->items().front();
    EXPECT_EQ(golf::CardViewTableRules::value(practice, *file, 8), QStringLiteral("Practice"));
    EXPECT_EQ(golf::CardViewTableRules::value(practice, *file, 0), practice.getPlayer()->getFullName(true));
    EXPECT_EQ(golf::CardViewTableRules::value(practice, *file, 4),
        QString::number(practice.getHoles()->getScore()));
    // Column 9 lies past the last column, and gives fixed words instead of failing.
    EXPECT_EQ(golf::CardViewTableRules::value(practice, *file, 9), QStringLiteral("error"));
    EXPECT_EQ(golf::CardViewTableRules::heading(9), QStringLiteral("invalid"));
    // A card whose competition is not in the file shows its numbers.
    GolfCardPtr orphan = practice.clone();
    // With no competition found under this name there is no scoring type to decide on a dash, so
    // column 6 shows the stableford points. The change is made on a clone, leaving the file's card
    // alone.
    orphan->setCompetitionRef(QStringLiteral("Gone Cup"));
    EXPECT_EQ(golf::CardViewTableRules::value(*orphan, *file, 6),
        QString::number(practice.getHoles()->getStableford()));
}
