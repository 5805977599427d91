// The operations the player, card and tree screens call, over a society the
// JDK reference classes wrote.

#include "ShellTestSupport.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFile.h"

#include <gtest/gtest.h>

#include <vector>

using golf::GolfCardPtr;
using golf::GolfFile;
using golf::GolfPlayerPtr;

namespace {

// Gives each test its own copy of the society: the Java writer saves it to a file in a temporary
// installation, and the file is then loaded. Tests can change or delete records without affecting
// one another.
class SocietyOperations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = install.path(QStringLiteral("small.glf"));
        // Only success matters here; the writer's standard output is ignored. A fatal failure in
        // SetUp() keeps the test body from running on a file that was never loaded.
        ASSERT_TRUE(
            shelltest::runJava(QStringLiteral("golf.SocietyWriter"), { QStringLiteral("small"), path }));
        const golf::GolfFileOutcome opened = file.load(path);
        ASSERT_TRUE(opened) << opened.detail().toStdString();
    }

    // Every card of the file, practice and competition, in file order.
    std::vector<GolfCardPtr> allCards() const
    {
        // A vector of its own, so appending the competition cards leaves the file's practice list
        // as it is. The cards themselves are shared, so a handicap set through this vector changes
        // the file's card.
        std::vector<GolfCardPtr> cards = file.getCardList()->items();
        for (const auto &competition : file.getCompetitionList()->items()) {
            const auto &theirs = competition->getCompCardsList()->items();
            cards.insert(cards.end(), theirs.begin(), theirs.end());
        }
        return cards;
    }

    // Declared before the file, so the folder is created first and removed last.
    shelltest::Installation install;
    GolfFile file;
};

} // namespace

TEST_F(SocietyOperations, ResetHandicapsRewritesEveryCardOfThePlayerOnly)
{
    const GolfPlayerPtr archer = file.getPlayerList()->get(0);
    int competitionCards = 0;
    for (const auto &competition : file.getCompetitionList()->items()) {
        // Adds 1 for a card that refers to this very player object and 0 for any other.
        for (const auto &card : competition->getCompCardsList()->items())
            competitionCards += card->getPlayer() == archer;
    }
    ASSERT_GT(competitionCards, 0);
    // A figure no history of this society gives, on every card.
    for (const auto &card : allCards())
        card->setHandicap(40);

    archer->resetHandicaps(*file.getCardList(), *file.getHandicapResetList(), *file.getCompetitionList());

    // The expected figures come from a separate history over the same practice cards, resets and
    // competitions. Each card is then compared with the history at the card's own date and time.
    const golf::GolfHandicapList history(archer, *file.getCardList(), *file.getHandicapResetList(),
        file.getCompetitionList()->getCardSources());
    int rewritten = 0;
    for (const auto &card : allCards()) {
        if (card->getPlayer() == archer) {
            EXPECT_EQ(card->getHandicap(), history.getHandicap(card->getDateTime()))
                << card->getDate().toStdString();
            // Without this, a history that itself gave 40 would let an untouched card pass the
            // comparison above.
            EXPECT_NE(card->getHandicap(), 40);
            ++rewritten;
        } else {
            // Other players' cards must still hold the marker figure.
            EXPECT_EQ(card->getHandicap(), 40);
        }
    }
    // The player's competition cards alone would only reach equality. One more means that a
    // practice card was rewritten too: with 2 competition cards, at least 3 are needed.
    EXPECT_GT(rewritten, competitionCards);
}

TEST_F(SocietyOperations, AListFindsTheCompetitionWhoseCompetitorsItIs)
{
    const auto &competitions = *file.getCompetitionList();
    const auto &matchPlays = *file.getMatchPlayCompetitionList();
    for (const auto &competition : competitions.items()) {
        const auto &competitors = *competition->getCompPlayerList();
        // Each list is looked up among both kinds of competition: it must find its owner in one
        // and nothing in the other.
        EXPECT_EQ(competitors.getCompetition(competitions), competition);
        EXPECT_EQ(competitors.getMatchPlayCompetition(matchPlays), nullptr);
    }
    for (const auto &knockout : matchPlays.items()) {
        const auto &competitors = *knockout->getCompetitors();
        EXPECT_EQ(competitors.getMatchPlayCompetition(matchPlays), knockout);
        EXPECT_EQ(competitors.getCompetition(competitions), nullptr);
    }
    // The file's own players, and a list sharing a competition's players,
    // are no competition's competitor list.
    EXPECT_EQ(file.getPlayerList()->getCompetition(competitions), nullptr);
    EXPECT_EQ(file.getPlayerList()->getMatchPlayCompetition(matchPlays), nullptr);
    // Holds the same players as the first competition's list but is a separate list object, so a
    // lookup that compared contents would wrongly find that competition.
    const golf::GolfPlayerList sharing(
        golf::shareStorage, *competitions.items().front()->getCompPlayerList());
    EXPECT_EQ(sharing.getCompetition(competitions), nullptr);
    // The walk leaves the lists' cursors alone.
    EXPECT_EQ(competitions.getCursor(), -1);
}

TEST_F(SocietyOperations, DeletingTheLastCompetitionSucceedsUntilNoneIsLeft)
{
    auto &competitions = *file.getCompetitionList();
    ASSERT_EQ(competitions.size(), 4);
    // Deletes from the end, so four competitions take four passes, with the indexes 3, 2, 1 and 0.
    while (competitions.size() > 0) {
        const auto last = competitions.get(competitions.size() - 1);
        // deleteCurrent() takes no index, so the last competition has to be made current first.
        // This is needed in every pass, because nothing is current after a deletion.
        ASSERT_TRUE(competitions.getItem(competitions.size() - 1));
        EXPECT_TRUE(competitions.deleteCurrent());
        EXPECT_EQ(competitions.getCurrent(), nullptr);
        for (const auto &remaining : competitions.items())
            EXPECT_NE(remaining, last);
    }
    // With the list empty the call must report false rather than fail in some other way.
    EXPECT_FALSE(competitions.deleteCurrent());
}
