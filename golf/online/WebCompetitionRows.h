#pragma once

#include "golf/online/GolfNewsItem.h"
#include "golf/online/WebBatch.h"

#include <optional>
#include <vector>

namespace golf {

class GolfCard;
class GolfCompetition;
class GolfMatchPlayCompetition;
class GolfMatchPlayTie;
class GolfSponsor;
class WebPictures;

// The competition tables' rows of one competition, built from the file
// alone.
class WebCompetitionRows
{
public:
    WebCompetitionRows() = delete;

    // The WEBCOMPETITIONS row, then the WEBMATCHPLAYCOMPETITIONRESULTS batch
    // of the drawn rounds.
    static WebBatches matchPlay(const GolfMatchPlayCompetition &competition, WebPictures &pictures);
    // The WEBCOMPETITIONS row, then the seven batches in the order they are
    // sent; the rounds' news items are appended to `news`. `now` stands for
    // the dates of a competition without rounds.
    static WebBatches strokePlay(const GolfCompetition &competition, qint64 now, WebPictures &pictures,
        std::vector<GolfNewsItem> &news);

    // "vs", "beat (3 & 2)", "beat (2 UP)" or "beat (Bye)".
    static QString tieResult(const GolfMatchPlayTie &tie);
    // The news of round r: none unless the first two of the round's results
    // both have a card of the round.
    static std::optional<GolfNewsItem> roundNews(
        const GolfCompetition &competition, int round, const GolfCard &roundCard);

private:
    static void addSponsor(WebRow &row, const GolfSponsor *sponsor, WebPictures &pictures);
};

} // namespace golf
