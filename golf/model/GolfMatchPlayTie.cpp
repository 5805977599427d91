#include "golf/model/GolfMatchPlayTie.h"

#include <utility>

namespace golf {

std::shared_ptr<GolfMatchPlayTie> GolfMatchPlayTie::clone() const
{
    return std::make_shared<GolfMatchPlayTie>(*this);
}

void GolfMatchPlayTie::setWinner(int w, int u, int h)
{
    if (w == PLAYER2) {
        std::swap(player1No, player2No);
        std::swap(parent1, parent2);
        winner = PLAYER1;
    } else {
        winner = w;
    }
    upBy = u;
    holesToPlay = h;
    tieComp = true;
}

void GolfMatchPlayTie::setLeaf(bool b)
{
    leaf = b;
    player1No = b ? BYE : NULL_;
    player2No = player1No;
}

void GolfMatchPlayTie::resetTie()
{
    setWinner(0, 0, 0);
    tieComp = false;
    if (!leaf) {
        player1No = NULL_;
        player2No = NULL_;
    }
}

} // namespace golf
