#pragma once

#include "platform/objstream/Storable.h"

#include <memory>

namespace golf {

// One match of a knock-out bracket. Each side holds an index into the
// competition's competitors, or one of the codes NULL_ (not known yet: the
// winner of the feeding tie) and BYE. A decided tie keeps its winner on
// side 1, unless both lost.
class GolfMatchPlayTie : public platform::objstream::Storable
{
public:
    static const platform::objstream::ClassForm &storedForm();

    // NULL would clash with the C macro of that name.
    static constexpr int NULL_ = -1;
    static constexpr int BYE = -2;
    static constexpr int PLAYER1 = 1;
    static constexpr int PLAYER2 = 2;
    static constexpr int BOTHLOST = 3;

    GolfMatchPlayTie() = default;

    std::shared_ptr<GolfMatchPlayTie> clone() const;

    // A win on side 2 swaps the sides (players and feeders) and is recorded
    // as a win on side 1.
    void setWinner(int w, int u, int h);
    void setPlayer2No(int n) { player2No = n; }
    void setPlayer1No(int n) { player1No = n; }
    void setParent2(int index) { parent2 = index; }
    void setParent1(int index) { parent1 = index; }
    // A first-round tie starts with a bye on both sides; any other tie with
    // both sides open.
    void setLeaf(bool b);
    // Takes the result back; a first-round tie keeps its players.
    void resetTie();

    int getWinner() const { return winner; }
    int getUpBy() const { return upBy; }
    bool getTieComplete() const { return tieComp; }
    int getPlayer2No() const { return player2No; }
    int getPlayer1No() const { return player1No; }
    int getParent2() const { return parent2; }
    int getParent1() const { return parent1; }
    int getHolesToPlay() const { return holesToPlay; }
    bool getLeaf() const { return leaf; }

private:
    int player1No = NULL_;
    int player2No = NULL_;
    int winner = 0;
    int upBy = 0;
    int holesToPlay = 0;
    int parent1 = -1;
    int parent2 = -1;
    bool tieComp = false;
    bool leaf = false;
};

using GolfMatchPlayTiePtr = std::shared_ptr<GolfMatchPlayTie>;

} // namespace golf
