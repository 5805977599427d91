/*
 * Records the result of one bracket match, takes it back, and describes how the match is stored.
 * Recording goes through setWinner(), which also marks the tie complete; resetTie() reuses it and
 * then undoes that mark.
 */
#include "golf/model/GolfMatchPlayTie.h"

#include "platform/objstream/ClassForm.h"

#include <utility>

namespace golf {

std::shared_ptr<GolfMatchPlayTie> GolfMatchPlayTie::clone() const
{
    return std::make_shared<GolfMatchPlayTie>(*this);
}

void GolfMatchPlayTie::setWinner(int w, int u, int h)
{
    // With players 4 and 7, a win for side 2 leaves 7 and 4 with winner 1. The feeders are swapped
    // too, so each side still points to the tie its player came from.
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
    // This overwrites both players, so it has to come before they are filled in.
    leaf = b;
    player1No = b ? BYE : NULL_;
    player2No = player1No;
}

void GolfMatchPlayTie::resetTie()
{
    setWinner(0, 0, 0);
    // Must follow setWinner(), which has just set the flag to true. Sides swapped by an earlier
    // result stay swapped.
    tieComp = false;
    if (!leaf) {
        player1No = NULL_;
        player2No = NULL_;
    }
}

const platform::objstream::ClassForm &GolfMatchPlayTie::storedForm()
{
    using platform::objstream::ClassForm;
    static const auto form = ClassForm::build<GolfMatchPlayTie>(QStringLiteral("golf.GolfMatchPlayTie"), 1300)
                                 .int32(QStringLiteral("player1No"), &GolfMatchPlayTie::player1No)
                                 .int32(QStringLiteral("player2No"), &GolfMatchPlayTie::player2No)
                                 .int32(QStringLiteral("winner"), &GolfMatchPlayTie::winner)
                                 .int32(QStringLiteral("upBy"), &GolfMatchPlayTie::upBy)
                                 .int32(QStringLiteral("holesToPlay"), &GolfMatchPlayTie::holesToPlay)
                                 .int32(QStringLiteral("parent1"), &GolfMatchPlayTie::parent1)
                                 .int32(QStringLiteral("parent2"), &GolfMatchPlayTie::parent2)
                                 .boolean(QStringLiteral("tieComp"), &GolfMatchPlayTie::tieComp)
                                 .boolean(QStringLiteral("leaf"), &GolfMatchPlayTie::leaf);
    return form;
}

} // namespace golf
