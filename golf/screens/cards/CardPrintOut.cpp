/*
 * Turns cards into print jobs whose pages are view-mode panels. getPrint() makes one panel, and
 * the two job builders add it as a page, once for a single card or once per card in list order.
 * addKinds() ties each builder to the class it prints, so the table can find it by label.
 */
#include "golf/screens/cards/CardPrintOut.h"

#include "golf/model/GolfCardList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/screens/cards/CardDisplay.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/shell/GolfFile.h"

namespace golf {

std::unique_ptr<QWidget> CardPrintOut::getPrint(const GolfCard &card, const GolfFile &file)
{
    // Neither owner nor parent is given, so no Qt parent deletes the panel and the unique_ptr is
    // its one owner.
    std::unique_ptr<QWidget> panel(CardDisplay::viewPanel(nullptr, card, file, nullptr));
    GolfPrint::setComponentsToPrint(panel.get());
    return panel;
}

std::unique_ptr<GolfPrint> CardPrintOut::getPrintOut(const GolfCard &card, const GolfFile &file)
{
    auto job = std::make_unique<GolfPrint>(QStringLiteral("Fairvale"));
    job->addPage(getPrint(card, file), QStringLiteral("Score Card"));
    return job;
}

std::unique_ptr<GolfPrint> CardPrintOut::getPrintAllCards(const GolfCardList &list, const GolfFile &file)
{
    auto job = std::make_unique<GolfPrint>(QStringLiteral("Fairvale"));
    // An empty list leaves the job without pages.
    for (const GolfCardPtr &card : list.items())
        job->addPage(getPrint(*card, file), QStringLiteral("Card Details"));
    return job;
}

void CardPrintOut::addKinds(PrintKindTable &table)
{
    table.addKind<GolfCard>(QStringLiteral("GolfCard"), QStringLiteral("Print Card"),
        [](const std::shared_ptr<GolfCard> &card, GolfFile *file) -> std::unique_ptr<PrintDocument> {
            // The builders take the file by reference, so a null file has to end here as no job.
            // The card needs no test, as the table never calls this without one.
            return file ? getPrintOut(*card, *file) : nullptr;
        });
    table.addKind<GolfCardList>(QStringLiteral("GolfCardList"), QStringLiteral("Print All Cards"),
        [](const std::shared_ptr<GolfCardList> &list, GolfFile *file) -> std::unique_ptr<PrintDocument> {
            return file ? getPrintAllCards(*list, *file) : nullptr;
        });
}

} // namespace golf
