#pragma once

#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/shell/GolfFileFwd.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace golf {

class GolfPrint;
class PrintKindTable;

// The printed draw of a knock-out: landscape pages, each with the
// competition's details and, once drawn, up to five rounds of the bracket
// joined by lines, with letters where the pages of a large draw meet.
class MatchPlayPrintOut
{
public:
    // As large as the turned page's content area holds (1419 x 983): a page
    // of 1500 x 1000 would reach over the footer and off the paper.
    static constexpr int PAGEWIDTH = int(PrintPageFrame::MAINHEIGHT / LandscapePanel::ContentScale);
    static constexpr int PAGEHEIGHT = int(PrintPageFrame::MAINWIDTH / LandscapePanel::ContentScale);
    // From one column of ties to the next.
    static constexpr int COLUMNSTEP = 255;

    // One page: the rounds from `outerRound` in to `innerRound`, starting from
    // the outer round's ties at positions first to last of its walk.
    static std::unique_ptr<QWidget> getPrint(const GolfMatchPlayCompetitionPtr &competition,
        const GolfFilePtr &file, int outerRound, int innerRound, int firstPosition, int lastPosition,
        const QStringList &leftLetters, const QStringList &rightLetters);
    // The whole draw, by the page plan; no pages beyond ten rounds.
    static std::unique_ptr<GolfPrint> getPrintOut(
        const GolfMatchPlayCompetitionPtr &competition, const GolfFilePtr &file);

    // "Print Competition" for a knock-out's View and Administer.
    static void addKinds(PrintKindTable &table);
};

} // namespace golf
