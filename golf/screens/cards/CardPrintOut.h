#pragma once

#include <memory>

class QWidget;

namespace golf {

class GolfCard;
class GolfCardList;
class GolfFile;
class GolfPrint;
class PrintKindTable;

// The printed score cards: GolfCard.getPrint and getPrintOut, and
// GolfCardList.getPrintAllCards.
class CardPrintOut
{
public:
    CardPrintOut() = delete;

    // A view-mode score-card panel of a clone of the card.
    static std::unique_ptr<QWidget> getPrint(const GolfCard &card, const GolfFile &file);
    // "Fairvale", one page "Score Card".
    static std::unique_ptr<GolfPrint> getPrintOut(const GolfCard &card, const GolfFile &file);
    // "Fairvale", one "Card Details" page per card.
    static std::unique_ptr<GolfPrint> getPrintAllCards(const GolfCardList &list, const GolfFile &file);

    // "Print Card" for a card and "Print All Cards" for a card list.
    static void addKinds(PrintKindTable &table);
};

} // namespace golf
