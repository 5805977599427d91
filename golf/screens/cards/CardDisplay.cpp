/*
 * Shows a card on a view-mode score-card panel, either loose, as printing needs it, or inside a
 * modal window. Both ways make the panel with emptyViewPanel() and fill it with showCard(). The
 * window creates its panel empty in the constructor, and the card reaches it later through
 * display().
 */
#include "golf/screens/cards/CardDisplay.h"

#include "golf/screens/cards/StandardCard.h"
#include "golf/shell/GolfFile.h"

#include <QFrame>

namespace golf {

namespace {

void showCard(StandardCard &panel, const GolfCard &card, const GolfFile &file)
{
    GolfCompetitionPtr competition;
    // A practice card skips the lookup and goes to the panel with a null competition.
    if (!card.isPractice())
        competition = file.getCompetitionList()->findCompetition(card.getCompetitionRef());
    panel.setCard(card, competition);
}

StandardCard *emptyViewPanel(QWidget *owner, const GolfFile &file, QWidget *parent)
{
    return new StandardCard(
        owner, DialogMode::View, file.getCompetitionList(), StandardCard::CardType::Competition, parent);
}

// The whole content area dark green, below the banner.
QPixmap darkGreen()
{
    QPixmap ground(1000, 700);
    ground.fill(QColor(0, 75, 0));
    return ground;
}

} // namespace

// With a null parent the caller must take ownership of the panel.
StandardCard *ReadOnlyCardDialog::viewPanel(
    QWidget *owner, const GolfCard &card, const GolfFile &file, QWidget *parent)
{
    StandardCard *panel = emptyViewPanel(owner, file, parent);
    showCard(*panel, card, file);
    return panel;
}

// The file is dereferenced for the panel, so it must not be null.
ReadOnlyCardDialog::ReadOnlyCardDialog(QWidget *owner, int x, int y, const GolfCardPtr &card,
    const GolfFilePtr &file, const QString &title, const QString &helpID)
    : RecordDialog(owner, title, Modality::Modal, QPoint(x + 40, y + 40), file, card,
        { .helpID = helpID, .commits = Commits::Nothing, .background = darkGreen() }, Printing::Shown)
    , cardPanel(emptyViewPanel(owner, *file, this))
{
    auto *ground = new QFrame(this);
    // A plain child widget does not paint its palette's window colour unless it fills its own
    // background.
    ground->setAutoFillBackground(true);
    QPalette green = ground->palette();
    green.setColor(QPalette::Window, QColor(0, 75, 0));
    ground->setPalette(green);
    ground->setFrameShape(QFrame::Box);
    // Two pixels more than the card each way, so the card placed at (1, 1) leaves the box line
    // visible on all four sides.
    ground->setGeometry(0, 0, StandardCard::WIDTH + 2, StandardCard::HEIGHT + 2);
    cardPanel->setParent(ground);
    cardPanel->setBounds(QRect(1, 1, StandardCard::WIDTH, StandardCard::HEIGHT));
}

GolfCard *ReadOnlyCardDialog::display(const GolfCardPtr &stored)
{
    showCard(*cardPanel, *stored, *getFile());
    return stored.get();
}

CardDisplay::CardDisplay(QWidget *owner, int x, int y, const GolfCardPtr &card, const GolfFilePtr &file)
    : ReadOnlyCardDialog(owner, x, y, card, file, QStringLiteral("Golf Card"), QStringLiteral("CardView"))
{
    // display() uses cardPanel, which is not yet set while the RecordDialog base is being built,
    // so the start waits until here.
    start(*this);
}

} // namespace golf

#include "moc_CardDisplay.cpp"
