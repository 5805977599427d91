#include "golf/competitions/matchplay/StandardTieWinnerLabel.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

StandardTieWinnerLabel::StandardTieWinnerLabel(bool winner, QWidget *parent)
    : StandardLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWinner(winner);
}

void StandardTieWinnerLabel::setWinner(bool w)
{
    winner = w;
    // The winner's green read as disabled text: a winner takes the skin's
    // text colour in the label's bold font, a loser the loser's grey.
    if (w)
        setHighlighted(false);
    else
        setColor(StandardApplicationSkin::LABELLOSER);
    update();
}

} // namespace golf

#include "moc_StandardTieWinnerLabel.cpp"
