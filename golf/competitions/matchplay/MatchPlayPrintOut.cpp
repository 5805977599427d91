/*
 * Builds the printed draw as widgets, one per page. getPrintOut() takes the page plan and calls
 * getPrint() for each page, which places the details panel and then walks the bracket inward
 * column by column, from a slice of the outer round to the ties it feeds. Column positions come
 * from MatchPlayPrintPlan, so the tie size and column step here must fit its tops and pitches.
 */
#include "golf/competitions/matchplay/MatchPlayPrintOut.h"

#include "golf/competitions/matchplay/MatchPlayPrintPlan.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionBasic.h"
#include "golf/competitions/matchplay/StandardMatchPlayTie.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/StandardMatchplayPrintLinesPanel.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/PlainLabel.h"

#include <QLabel>

namespace golf {

namespace {

using Skin = StandardApplicationSkin;

// Five columns end at 30 + 4 * 255 + 227 = 1277, and sixteen ties at pitch 60 end at 22 + 15 * 60
// + 57 = 979, inside the page's 1419 x 983.
constexpr int firstColumnX = 30;
constexpr int printTieWidth = 227;
constexpr int printTieHeight = 57;

QLabel *letterBox(QWidget *page, const QString &letter, int x, int y)
{
    auto *box = plainLabel(letter, page);
    box->setGeometry(x, y, 20, 20);
    box->setAlignment(Qt::AlignCenter);
    // A label paints its Window colour only when told to fill its background; without this the
    // white letter would have no green behind it.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Skin::STANDARDGREEN);
    palette.setColor(QPalette::WindowText, Qt::white);
    box->setPalette(palette);
    box->setFont(Skin::LABELFONT());
    return box;
}

} // namespace

std::unique_ptr<QWidget> MatchPlayPrintOut::getPrint(const GolfMatchPlayCompetitionPtr &competition,
    const GolfFilePtr &file, int outerRound, int innerRound, int firstPosition, int lastPosition,
    const QStringList &leftLetters, const QStringList &rightLetters)
{
    auto page = std::make_unique<QWidget>();
    page->resize(PAGEWIDTH, PAGEHEIGHT);
    auto *details = new StandardMatchPlayCompetitionBasic(
        nullptr, StandardMatchPlayCompetitionBasic::Layout::Wide, DialogMode::View, page.get());
    details->setCompetition(competition);
    details->move(PAGEWIDTH - StandardMatchPlayCompetitionBasic::WWIDTH - 20, 0);
    // Without a draw the page carries the details panel alone.
    if (!competition || !competition->getCompetitionDrawn())
        return page;

    const GolfMatchPlayCompetition::TieList outer = competition->getRound(outerRound);
    GolfMatchPlayCompetition::TieList column;
    // The slice is cut at the round's end, and a negative position takes nothing.
    for (int p = firstPosition; p <= lastPosition && p >= 0 && p < int(outer.size()); ++p)
        column.push_back(outer[std::size_t(p)]);

    int c = 0;
    for (int round = outerRound; round >= innerRound && round >= 1 && !column.empty() && c < 5;
         --round, ++c) {
        const int x = firstColumnX + c * COLUMNSTEP;
        const int top = MatchPlayPrintPlan::columnTop(c);
        const int pitch = MatchPlayPrintPlan::columnPitch(c);
        auto *title = plainLabel(competition->getRoundName(round), page.get());
        title->setGeometry(x, top - 20, printTieWidth, 20);
        title->setFont(Skin::LABELFONT());
        title->setAlignment(Qt::AlignCenter);
        // Lines are drawn only towards a column that follows on this page, and only when there are
        // ties to pair.
        const bool joined = round > innerRound && c < 4 && column.size() > 1;
        for (std::size_t i = 0; i < column.size(); ++i) {
            const int y = top + int(i) * pitch;
            auto *tie = new StandardMatchPlayTie(page.get());
            tie->setGeometry(x, y, StandardMatchPlayTie::WIDTH, StandardMatchPlayTie::HEIGHT);
            tie->setTie(column[i], competition, file);
            tie->setPrint();
            tie->move(x, y);
            if (joined) {
                // Neighbours 0 and 1 are joined, then 2 and 3: the even tie's line hangs down from
                // its middle and the odd tie's rises from its own.
                const bool upper = i % 2 == 0;
                auto *lines = new StandardMatchplayPrintLinesPanel(c + 1, upper, page.get());
                const QSize size = lines->sizeHint();
                const int mid = y + printTieHeight / 2;
                lines->setGeometry(
                    x + printTieWidth, upper ? mid : mid - size.height(), size.width(), size.height());
            }
            if (c == 0) {
                for (int side = 0; side < 2; ++side) {
                    // Two letters a tie, one a side: tie 3 takes letters 6 and 7, so sixteen ties
                    // use all 32.
                    const int letter = int(i) * 2 + side;
                    if (letter < leftLetters.size())
                        letterBox(page.get(), leftLetters.at(letter), x - 25, y + 5 + side * 27);
                }
            }
        }
        // Right-hand letters mark the last column drawn, one a tie; 18 down centres the 20-high
        // box on a 57-high tie (18 + 10 = 28).
        if (round == innerRound || c == 4 || round == 1) {
            for (std::size_t i = 0; i < column.size() && int(i) < rightLetters.size(); ++i)
                letterBox(
                    page.get(), rightLetters.at(int(i)), x + printTieWidth + 5, top + int(i) * pitch + 18);
        }
        column = competition->getTiesChildren(column);
    }
    return page;
}

std::unique_ptr<GolfPrint> MatchPlayPrintOut::getPrintOut(
    const GolfMatchPlayCompetitionPtr &competition, const GolfFilePtr &file)
{
    auto job = std::make_unique<GolfPrint>(QStringLiteral("Fairvale"));
    job->setLandscape(true);
    if (!competition)
        return job;
    for (const MatchPlayPrintPlan::Page &p : MatchPlayPrintPlan::plan(*competition)) {
        job->addPage(getPrint(competition, file, p.outerRound, p.innerRound, p.firstPosition, p.lastPosition,
                         p.leftLetters, p.rightLetters),
            QStringLiteral("Match Play Competition Details"));
    }
    return job;
}

void MatchPlayPrintOut::addKinds(PrintKindTable &table)
{
    table.addKind<GolfMatchPlayCompetition>(QStringLiteral("GolfMatchPlayCompetition"),
        QStringLiteral("Print Competition"),
        [](const GolfMatchPlayCompetitionPtr &competition, GolfFile *file) {
            // The tie panels read handicaps through a shared file.
            GolfFilePtr shared(file, [](GolfFile *) {});
            // The empty deleter leaves the file with its owner, so the pointer is good only while
            // that owner keeps the file.
            return getPrintOut(competition, file ? shared : nullptr);
        });
}

} // namespace golf
