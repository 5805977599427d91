/*
 * Builds a printable page of blank cards, each made out for one competitor of a competition round.
 * For each index in the range, page() asks prepareCard() for a personal copy of the round's card
 * and hands it to a card widget placed on the page. A competitor or round out of range yields no
 * card and is skipped, so a page may hold fewer cards or none.
 */
#include "golf/screens/courses/BlankCardPages.h"

#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/print/PrintStyle.h"
#include "golf/screens/courses/StandardBlankCard.h"
#include "golf/shell/GolfFile.h"

namespace golf {

GolfCardPtr BlankCardPages::prepareCard(
    const GolfCompetition &competition, int round, int competitor, const GolfFile *file)
{
    const GolfCardList &rounds = *competition.getCompRoundList();
    const GolfPlayerList &players = *competition.getCompPlayerList();
    // Rounds count from 1 and competitors from 0, hence the different bounds and the round - 1
    // below.
    if (round < 1 || round > rounds.size() || competitor < 0 || competitor >= players.size())
        return nullptr;
    // Player, reference, multiplier and handicap are set on a clone, so that the competition's own
    // round card can serve the next competitor.
    GolfCardPtr card = rounds.items()[std::size_t(round - 1)]->clone();
    const GolfPlayerPtr player = players.items()[std::size_t(competitor)];
    card->setPlayer(player);
    card->setCompetitionRef(competition.getName());
    card->getHoles()->setMultiplier(competition.getHcapMultiplier());
    int handicap = 0;
    if (file) {
        const GolfHandicapList history(player, *file->getCardList(), *file->getHandicapResetList(),
            file->getCompetitionList()->getCardSources());
        // The handicap is looked up for the card's own date, not for the day of printing.
        handicap = history.getHandicap(card->getDateTime());
    }
    card->setHandicap(handicap);
    return card;
}

std::unique_ptr<QWidget> BlankCardPages::page(
    const GolfCompetition &competition, int round, int first, int last, const GolfFile *file)
{
    auto page = std::make_unique<QWidget>();
    page->setGeometry(0, 0, 644, 930);
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, PrintStyle::pageColour());
    page->setPalette(palette);
    int y = FirstCardY;
    for (int competitor = first; competitor <= last; ++competitor) {
        const GolfCardPtr card = prepareCard(competition, round, competitor, file);
        // Skipping before y changes leaves the upper place free for the next card.
        if (!card)
            continue;
        // The page is the parent and deletes the card widget with itself, so the caller owns just
        // the page.
        auto *blank = new StandardBlankCard(card, competition, page.get());
        blank->move(CardX, y);
        // Later cards all go to the second place, so a range of more than two competitors would
        // draw them over each other.
        y = SecondCardY;
    }
    return page;
}

} // namespace golf
