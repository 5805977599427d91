#pragma once

#include "golf/model/GolfLeagueScoringTableLine.h"
#include "platform/JavaVector.h"
#include "platform/objstream/Storable.h"

#include <memory>

namespace golf {

class GolfLeagueScoringSystem;
using GolfLeagueScoringSystemPtr = std::shared_ptr<GolfLeagueScoringSystem>;

// The league points table of a competition: points per finishing place in a
// round, from a table of place ranges or one point per place beaten.
class GolfLeagueScoringSystem : public platform::objstream::Storable
{
public:
    static const platform::objstream::ClassForm &storedForm();

    static constexpr int STANDARD = 0;
    static constexpr int POINT_PER_PLACE = 1;
    static constexpr int NON_STANDARD = 2;

    // The standard type and table.
    GolfLeagueScoringSystem();

    // 1st 10, 2nd 8, 3rd 6, 4th 5, 5th 4, 6th 3, 7th to 10th 2; no card 0,
    // any other place 1.
    void setStandardTable();
    void clearTable();

    void setScoringType(int type);
    int getScoringType() const { return ScoringType; }

    // The new line wins: lines inside its range go, lines overlapping it are
    // cut or split around it; the table stays in order of first place.
    void insertTableLine(const GolfLeagueScoringTableLinePtr &line);

    // Points for finishing at place in a field of players competitors.
    int getPtsScored(int players, int place) const;

    int getNoCardScore() const { return noCardScore; }
    void setNoCardScore(int score) { noCardScore = score; }
    int getOtherScore() const { return otherScore; }
    void setOtherScore(int score) { otherScore = score; }

    const platform::JavaVector<GolfLeagueScoringTableLinePtr> &getSystemTable() const { return *systemTable; }

    // Its own list holding the same (unchanging) line objects.
    GolfLeagueScoringSystemPtr clone() const;

private:
    void sortTable();

    int ScoringType = STANDARD;
    platform::JavaVectorPtr<GolfLeagueScoringTableLinePtr> systemTable;
    int noCardScore = 0;
    int otherScore = 1;
};

} // namespace golf
