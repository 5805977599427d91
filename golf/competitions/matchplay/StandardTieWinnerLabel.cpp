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
    setColor(w ? StandardApplicationSkin::LABELWINNER : StandardApplicationSkin::LABELLOSER);
    update();
}

} // namespace golf
