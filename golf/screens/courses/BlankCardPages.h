#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"

#include <QWidget>

#include <memory>

namespace golf {

class GolfFile;

// The blank score card pages of a competition's print-out: two cards a
// page, one per competitor, each the round's card prepared for him.
class BlankCardPages
{
public:
    BlankCardPages() = delete;

    // Where the two cards of a page sit.
    static constexpr int FirstCardY = 10;
    static constexpr int SecondCardY = 475;
    static constexpr int CardX = 22;

    // The round's card (1-based) made out for the competitor: his player,
    // the competition's allowance and his playing handicap at the round's
    // date from the file's records (0 without a file). None outside the
    // competition's rounds or competitors.
    static GolfCardPtr prepareCard(
        const GolfCompetition &competition, int round, int competitor, const GolfFile *file);

    // The page of the competitors first..last (0-based); the competition's
    // print-out builds its blank-card pages with it.
    static std::unique_ptr<QWidget> page(
        const GolfCompetition &competition, int round, int first, int last, const GolfFile *file);
};

} // namespace golf
