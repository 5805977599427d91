#pragma once

#include "golf/model/Identicalable.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>

namespace golf {

// One hole of a score card: its layout (par, yards, stroke index), the gross
// score played on it and the handicap that applies, from which it keeps the
// shots received, net score and stableford points up to date.
//
// A hole that is disabled or excluded counts as not there: the getters of
// yards, par, score, net score, points and shots read 0 for it.
class GolfHole : public Identicalable
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    // The playing handicaps a hole takes: every figure the handicap engine
    // gives, from the lowest plus handicap up to the women's maximum.
    static constexpr int MinHandicap = -10;
    static constexpr int MaxHandicap = 36;

    GolfHole() = default;

    std::shared_ptr<GolfHole> clone() const;

    // Values outside 1..999 are ignored.
    void setYards(int n);
    // Throws std::out_of_range outside 0..99 (0 = no score); the hole stays as it was.
    void setScore(int n);
    // Values outside 1..18 are ignored.
    void setSI(int n);
    // Values outside 1..6 are ignored.
    void setPar(int n);
    void setName(const QString &name);
    // Sets both included and enabled; recomputes nothing.
    void setIncluded(bool b);
    void setHcapMultiplier(float f);
    // Throws std::out_of_range outside MinHandicap..MaxHandicap; the hole
    // stays as it was.
    void setHandicap(int n);
    // Recomputes nothing: the stored net score and points keep the values of
    // the old flags until the next recomputing setter.
    void setEnabled(bool b);

    bool isYardsValid() const;
    bool isStablefordScoreValid() const;
    bool isScoreValid() const;
    bool isParValid() const;
    // Compares the stored Par, Yards, SI, Score and enabled of another hole.
    bool isIdentical(const Identicalable &other) const override;

    int getYards() const;
    int getStableford() const;
    int getShotsRecd() const;
    int getScoreToParNet() const;
    int getScoreToPar() const;
    int getScore() const;
    int getSI() const { return SI; }
    int getPar() const;
    int getNetScore() const;
    const QString &getName() const { return Name; }
    bool getIncluded() const { return included; }
    bool getEnabled() const { return enabled; }

    // What getEnabled, getIncluded, getScore, getNetScore, getPar and
    // getStableford give, read in one call.
    struct Values
    {
        bool enabled;
        bool included;
        int score;
        int netScore;
        int par;
        int stableford;
    };
    Values getValues() const
    {
        const bool counted = counts();
        return { enabled, included, counted ? Score : 0, counted ? NetScore : 0, counted ? Par : 0,
            counted ? Stableford : 0 };
    }

private:
    bool counts() const { return enabled && included; }
    void setStableford();
    void setNetScore();

    QString Name;
    int Par = 0;
    int Yards = 0;
    int SI = 0;
    int Stableford = 0;
    int Score = 0;
    int NetScore = 0;
    int Handicap = 0;
    float Multiplier = 1.0f;
    bool SandEnabled = false;
    bool enabled = true;
    bool included = true;
};

using GolfHolePtr = std::shared_ptr<GolfHole>;

} // namespace golf
