// "Amend Practice Card" as it opens: its first card already knows the
// player's handicap history.

#include "tests/golf/screens/cards/PracticeCardSelectionChildren.h"

#include "CardsTestSupport.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/screens/cards/PracticeCardAmend.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/cards/StandardCardListBox.h"
#include "golf/screens/courses/StandardCardTitleTextfield.h"
#include "tests/golf/screens/cards/StandardCardChildren.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace golf;

TEST(PracticeCardAmend, TheFirstCardShownRecomputesItsHandicapWhenItsDateMoves)
{
    const std::unique_ptr<GolfFile> loaded = cardstest::jdkSociety();
    ASSERT_TRUE(loaded);
    const GolfFilePtr file(loaded.get(), [](GolfFile *) {});

    // An amendment after every card of the player the dialog opens on.
    GolfCardPtr first;
    {
        PracticeCardAmend probe(nullptr, 0, 0, file);
        first = platform::Children<PracticeCardSelection>::cardSelection(probe)->getSelectedCard();
    }
    ASSERT_TRUE(first);
    const GolfPlayerPtr player = first->getPlayer();
    qint64 last = 0;
    for (const GolfCardPtr &card : file->getCardList()->items()) {
        if (card->getPlayer() == player)
            last = std::max(last, card->getDateTime());
    }
    constexpr qint64 day = 86400000;
    const qint64 amended = last + 10 * day;
    const int stored = first->getHandicap();
    // A figure the player's cards never give.
    const float figure = stored > 20 ? 4.0f : 30.0f;
    auto reset = std::make_shared<GolfHandicapReset>();
    reset->setPlayer(player);
    reset->setDate(amended);
    reset->setHandicapReset(figure);
    file->getHandicapResetList()->add(reset);

    PracticeCardAmend amend(nullptr, 0, 0, file);
    ASSERT_EQ(platform::Children<PracticeCardSelection>::cardSelection(amend)->getSelectedCard(), first);
    StandardCard &panel = *platform::Children<PracticeCardSelection>::cardPanel(amend);
    ASSERT_NE(panel.getHandicapList(), nullptr) << "the first card has no history";

    // The player's history as the dialog should hold it: his cards but the
    // one amended, and the amendment.
    GolfHandicapList reference(player, *file->getCardList(), *file->getHandicapResetList(),
        file->getCompetitionList()->getCardSources());
    reference.setCurrentlyAmending(first);
    const int before = reference.getHandicap(amended - day);
    ASSERT_NE(before, int(figure)) << "the amendment changes the handicap";

    const struct Case
    {
        qint64 date;
        int handicap;
    } cases[] = {
        { amended + day, int(figure) },
        { amended - day, before },
        { amended + 5 * day, int(figure) },
        { first->getDateTime(), reference.getHandicap(first->getDateTime()) },
    };
    for (const Case &c : cases) {
        panel.setDate(c.date);
        EXPECT_EQ(panel.getCard()->getHandicap(), c.handicap) << (c.date - amended) / day;
        EXPECT_EQ(children(panel).STDHandicap->text().toInt(), c.handicap) << (c.date - amended) / day;
    }
    // The card itself is not changed until Amend is pressed.
    EXPECT_EQ(first->getHandicap(), stored);
}
