// Where the tree's card entries and its double click lead, by the kind of
// card and whether its competition is still in the file.

#include "golf/window/CardPopupRouting.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "tests/golf/model/CompetitionFixtures.h"

#include <gtest/gtest.h>

using namespace golf;

TEST(CardPopupRouting, EachCardKindGoesToItsOwnDialogs)
{
    using Dialog = CardPopupRouting::Dialog;
    GolfFile file;
    const GolfCompetitionPtr cup
        = fixtures::competition(GolfCompetition::STROKE_PLAY, { .name = "Spring Cup", .rounds = 1 });
    file.getCompetitionList()->add(cup);
    const GolfPlayerPtr ashe = fixtures::addPlayer(*cup, QStringLiteral("Ashe"));
    const GolfCardPtr competitionCard = fixtures::addCard(*cup, ashe, 1, fixtures::allFours());
    const GolfCardPtr roundCard = cup->getCompRoundList()->get(0);
    // Given a player so that the route to no dialog comes from its being a round's own card; a
    // missing player would lead to none as well.
    roundCard->setPlayer(std::make_shared<GolfPlayer>());
    // Cloned, so that clearing the reference leaves the competition card as it is. An empty
    // reference is what makes a practice card.
    auto practice = competitionCard->clone();
    practice->setCompetitionRef(QString());
    file.getCardList()->add(practice);
    // A card of a competition the file no longer holds.
    auto orphan = competitionCard->clone();
    orphan->setCompetitionRef(QStringLiteral("Gone Cup"));
    auto noPlayer = competitionCard->clone();
    noPlayer->setPlayer(nullptr);

    struct Case
    {
        const char *what;
        GolfCardPtr card;
        const char *entry;
        Dialog dialog;
        GolfCompetitionPtr competition;
    };
    // Viewing leads to one dialog for both kinds of card; amending and deleting go by the card's
    // competition reference. An orphan still goes to the competition dialogs but with a null
    // competition, which whoever opens them has to allow for. An entry that is not about cards
    // leads nowhere, even with a good card.
    const Case cases[] = {
        { "practice view", practice, "View Card", Dialog::CardView, nullptr },
        { "practice double click", practice, "View Competition Card", Dialog::CardView, nullptr },
        { "practice amend", practice, "Amend Card", Dialog::PracticeAmend, nullptr },
        { "practice delete", practice, "Delete Card", Dialog::PracticeDelete, nullptr },
        { "competition view", competitionCard, "View Card", Dialog::CardView, cup },
        { "competition double click", competitionCard, "View Competition Card", Dialog::CardView, cup },
        { "competition amend", competitionCard, "Amend Card", Dialog::CompetitionAmend, cup },
        { "competition delete", competitionCard, "Delete Card", Dialog::CompetitionDelete, cup },
        { "orphan view", orphan, "View Card", Dialog::CardView, nullptr },
        { "orphan amend", orphan, "Amend Card", Dialog::CompetitionAmend, nullptr },
        { "orphan delete", orphan, "Delete Card", Dialog::CompetitionDelete, nullptr },
        { "round card", roundCard, "View Card", Dialog::None, nullptr },
        { "round card amend", roundCard, "Amend Card", Dialog::None, nullptr },
        { "card without player", noPlayer, "Delete Card", Dialog::None, nullptr },
        { "no card", nullptr, "View Card", Dialog::None, nullptr },
        { "another entry", competitionCard, "View Player", Dialog::None, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const CardPopupRouting::Route route
            = CardPopupRouting::route(QString::fromLatin1(c.entry), c.card, file);
        EXPECT_EQ(route.dialog, c.dialog);
        // For the competition card this must be the very object held in the file, and null for the
        // rest.
        EXPECT_EQ(route.competition, c.competition);
    }
    // Looking up the orphan's "Gone Cup" must not add an entry, so Spring Cup is still the only
    // one.
    EXPECT_EQ(file.getCompetitionList()->size(), 1) << "the lookup changes no list";
}
