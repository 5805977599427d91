#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfHole.h"
#include "golf/model/Identicalable.h"
#include "platform/objstream/Storable.h"

#include <array>
#include <memory>
#include <vector>

namespace golf {

// The 18 holes of a course card or played card with the card's playing
// handicap and allowance. Holes are addressed by number 1..18; the sums read
// the holes' getters, so disabled and excluded holes add nothing.
class GolfCardHoles : public Identicalable
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    static constexpr int HoleCount = 18;

    GolfCardHoles();
    // For the reader, which sets every stored field next.
    explicit GolfCardHoles(platform::objstream::FilledByStream);

    // A copy with clones of the 18 holes and an empty error.
    std::shared_ptr<GolfCardHoles> clone() const;

    void setMultiplier(float f);
    void setHoleYards(int hole, int n);
    // A score outside 0..99 leaves the hole as it was and is not reported.
    void setHoleScore(int hole, int n);
    void setHoleSI(int hole, int n);
    void setHolePar(int hole, int n);
    void setHoleIncluded(int hole, bool b);
    void setHoleEnabled(int hole, bool b);
    // Stored as given; holes refuse a handicap outside
    // GolfHole::MinHandicap..MaxHandicap and keep theirs.
    void setHandicap(int n);
    void resetHolesHcapMultiplier(float f);
    void resetHolesHandicap(int n);

    bool isYardsValid() const;
    bool isStrokeScoreValid() const;
    bool isStablefordScoreValid() const;
    bool isSIValid() const;
    bool isParValid(int hole) const;
    bool isParValid() const;
    // Compares the holes one by one; handicap and allowance do not count.
    bool isIdentical(const Identicalable &other) const override;
    // These leave an ErrorMessage in errorMsg when they fail.
    bool isCourseCardValid();
    bool isCardStrokeScoreValid();
    bool isCardStablefordScoreValid();

    int getYards() const;
    int getStablefordPlayedHoles() const;
    int getStablefordOut() const;
    int getStablefordIn() const;
    int getStableford() const;
    int getShotsReceived() const;
    int getScore() const;
    int getPlayedHoles() const;
    int getPar() const;
    int getOutYards() const;
    int getOutScore() const;
    int getOutPar() const;
    int getOutNetScore() const;
    int getNetScore() const;
    // The net score off another playing handicap, worked out on copies of the
    // holes; the holes keep theirs.
    int getNetScoreAt(int handicap) const;
    int getNetPar() const;
    int getInYards() const;
    int getInScore() const;
    int getInPar() const;
    int getInNetScore() const;
    int getHoleYards(int hole) const;
    int getHoleStableford(int hole) const;
    int getHoleScoreToParNet(int hole) const;
    int getHoleScoreToPar(int hole) const;
    int getHoleScore(int hole) const;
    int getHoleSI(int hole) const;
    int getHolePar(int hole) const;
    int getHoleNetScore(int hole) const;
    int getHoleShotsRecd(int hole) const;
    const QString &getHoleName(int hole) const;
    bool getHoleIncluded(int hole) const;
    bool getHoleEnabled(int hole) const;
    // GolfHole::getValues of every hole, hole 1 first, in one call (for
    // passes over many cards).
    std::array<GolfHole::Values, HoleCount> getHoleValues() const;
    int getHandicap() const { return Handicap; }
    int getEnabledHoles() const;
    // Count-back: the sum over the last n included holes, walking from 18 down.
    int getBackStablefordScore(int n) const;
    int getBackNetScore(int n) const;
    // Sum over the holes of min(score - par, 2).
    int get3CardHandicap() const;
    // Throws std::out_of_range for a hole number outside 1..18.
    void checkHole(int hole) const;

    const ErrorMessage &getErrorMsg() const { return errorMsg; }

private:
    const GolfHole &at(int hole) const;
    GolfHole &at(int hole);
    template <typename Value> int sum(int first, int last, Value value) const;
    template <typename Value> int countBack(int n, Value value) const;

    int Handicap = 0;
    float HandicapMult = 0.0f;
    std::vector<GolfHolePtr> Holes;
    ErrorMessage errorMsg;
};

using GolfCardHolesPtr = std::shared_ptr<GolfCardHoles>;

} // namespace golf
