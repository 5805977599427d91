#include "golf/screens/cards/CardDisplay.h"

#include "golf/screens/cards/StandardCard.h"
#include "golf/shell/GolfFile.h"

#include <QFrame>

namespace golf {

StandardCard *CardDisplay::viewPanel(
    QWidget *owner, const GolfCard &card, const GolfFile &file, QWidget *parent)
{
    auto *panel = new StandardCard(
        owner, DialogMode::View, file.getCompetitionList(), StandardCard::CardType::Competition, parent);
    GolfCompetitionPtr competition;
    if (!card.isPractice())
        competition = file.getCompetitionList()->findCompetition(card.getCompetitionRef());
    panel->setCard(card, competition);
    return panel;
}

CardDisplay::CardDisplay(QWidget *owner, int x, int y, const GolfCardPtr &card, const GolfFilePtr &file,
    const QString &title, const QString &helpID)
    : StandardDialog(owner, title, Modality::Modal, file, PrintObject(card), helpID)
    , cardPanel(viewPanel(owner, *card, *file, this))
{
    auto *ground = new QFrame(this);
    ground->setAutoFillBackground(true);
    QPalette green = ground->palette();
    green.setColor(QPalette::Window, QColor(0, 75, 0));
    ground->setPalette(green);
    ground->setFrameShape(QFrame::Box);
    ground->setGeometry(0, 0, StandardCard::WIDTH + 2, StandardCard::HEIGHT + 2);
    cardPanel->setParent(ground);
    cardPanel->setBounds(QRect(1, 1, StandardCard::WIDTH, StandardCard::HEIGHT));
    // The whole content area dark green, below the banner.
    QPixmap darkGreen(1000, 700);
    darkGreen.fill(QColor(0, 75, 0));
    setBackgroundImage(darkGreen);
    setBounds(x + 40, y + 40, 0, 0);
}

} // namespace golf

#include "moc_CardDisplay.cpp"
