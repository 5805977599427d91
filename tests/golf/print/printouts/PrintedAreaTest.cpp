// Every page of the larger print-outs, framed as the printer and the
// preview frame it: nothing it paints lies outside its frame's content
// area (beside the banner, above the footer, on the paper), and it prints
// no push button.

#include "CompetitionFixtures.h"

#include "golf/competitions/matchplay/MatchPlayPrintOut.h"
#include "golf/competitions/matchplay/MatchPlayRoundDraw.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/print/GolfCompetitionPrintObject.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PageRenderer.h"
#include "golf/print/PrintJob.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/print/options/GolfCompetitionPrintable.h"
#include "golf/screens/cards/CardPrintOut.h"
#include "golf/screens/courses/CoursePrintOut.h"
#include "golf/screens/players/PlayerPrintOut.h"
#include "golf/shell/GolfFile.h"
#include "tests/golf/print/PrintPageFrameChildren.h"

#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace golf;

// Where the content of a page paints outside its frame's content area: the
// content is drawn as the renderer draws it (turned for a landscape page),
// in page units, on a canvas reaching far beyond the area on every side and
// filled with a colour no print-out uses; the bounds of every pixel outside
// the area that is no longer that colour, or an empty rectangle.
QRect paintedOutside(PrintPageFrame &frame)
{
    constexpr int margin = 500;
    const QColor unused(255, 0, 255);
    const QRect area = platform::Children<PrintPageFrame>::mainPanel(frame)->rect();
    QImage canvas(area.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    canvas.fill(unused);
    QPainter painter(&canvas);
    PageRenderer::drawComponent(
        painter, platform::Children<PrintPageFrame>::mainPanel(frame), QPoint(margin, margin));
    painter.end();
    const QRect inside = area.translated(margin, margin);
    QRect outside;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (line[x] != unused.rgb() && !inside.contains(x, y))
                outside |= QRect(x - margin, y - margin, 1, 1);
        }
    }
    return outside;
}

QStringList printedButtons(const PrintPageFrame &frame)
{
    QStringList texts;
    for (const QPushButton *button : frame.findChildren<QPushButton *>()) {
        if (button->isVisibleTo(&frame))
            texts << button->text();
    }
    return texts;
}

void expectEveryPageInside(PrintDocument &job, const std::string &what)
{
    ASSERT_GT(job.pageCount(), 0) << what;
    for (int i = 0; i < job.pageCount(); ++i) {
        const auto frame = job.frame(i);
        ASSERT_NE(frame, nullptr) << what << " page " << i + 1;
        const QRect outside = paintedOutside(*frame);
        EXPECT_TRUE(outside.isEmpty())
            << what << " page " << i + 1 << " paints over " << outside.x() << "," << outside.y() << " "
            << outside.width() << "x" << outside.height() << " beyond its content area of "
            << platform::Children<PrintPageFrame>::mainPanel(*frame)->width() << "x"
            << platform::Children<PrintPageFrame>::mainPanel(*frame)->height();
        EXPECT_EQ(printedButtons(*frame).join(QStringLiteral(", ")).toStdString(), std::string())
            << what << " page " << i + 1;
    }
}

GolfPlayerPtr addPlayer(GolfFile &file, int n)
{
    auto player = golf::fixtures::player(n % 2 == 0 ? QStringLiteral("Ann") : QStringLiteral("Bob"),
        QStringLiteral("Player %1").arg(n, 2, 10, QLatin1Char('0')));
    file.getPlayerList()->add(player);
    return player;
}

// A knock-out of `competitors` players drawn by the engine, its first round
// played where the draw leaves two players to a tie.
GolfMatchPlayCompetitionPtr drawnKnockout(GolfFile &file, int competitors)
{
    auto competition = std::make_shared<GolfMatchPlayCompetition>();
    competition->setName(QStringLiteral("Ladies' Matchplay Trophy %1").arg(competitors));
    GolfPlayerList entrants;
    for (int i = 0; i < competitors; ++i)
        entrants.add(addPlayer(file, i));
    competition->setCompetitors(entrants);
    competition->setRandomSource([] { return 0.0; });
    file.getMatchPlayCompetitionList()->add(competition);
    MatchPlayRoundDraw::autoDraw(*competition, 0);
    return competition;
}

TEST(PrintedArea, MatchPlayDrawsStayOnTheTurnedPage)
{
    for (int competitors : { 2, 6, 17, 64 }) {
        auto file = std::make_shared<GolfFile>();
        const auto competition = drawnKnockout(*file, competitors);
        ASSERT_TRUE(competition->getCompetitionDrawn()) << competitors;
        const auto job = MatchPlayPrintOut::getPrintOut(competition, file);
        ASSERT_TRUE(job->isLandscape());
        expectEveryPageInside(*job, std::to_string(competitors) + " competitors");
    }
}

TEST(PrintedArea, StandingsOfSixtyPlayersStayOnTheirPages)
{
    GolfFile file;
    auto competition = fixtures::competition(
        GolfCompetition::STROKE_PLAY, { .name = QStringLiteral("Captain's Prize"), .rounds = 1 });
    for (int i = 0; i < 60; ++i) {
        const auto player = addPlayer(file, i);
        competition->getCompPlayerList()->add(player);
        fixtures::addCard(*competition, player, 1, fixtures::every(3 + i % 4));
    }
    competition->setCompleteRounds(1);
    file.getCompetitionList()->add(competition);
    const auto printable = std::make_shared<GolfCompetitionPrintable>(competition);
    // Standings and the round's table with banner and footer, then the
    // blank cards without.
    const auto job = printable->getPrintJob(
        PrintObject::of(GolfCompetitionPrintObject(true, { true }, { true })), &file);
    ASSERT_NE(job, nullptr);
    EXPECT_GT(job->pageCount(), 30);
    expectEveryPageInside(*job, "standings");
}

TEST(PrintedArea, ThePlayerCardAndCoursePagesStayOnTheirPages)
{
    GolfFile file;
    const auto player = addPlayer(file, 1);
    const auto tees = golf::fixtures::courseCard(golf::fixtures::course(QStringLiteral("Ashby Park")),
        QStringLiteral("White"), golf::fixtures::parFourHoles);
    file.getCourseList()->add(tees->getCourse());
    file.getCourseCardList()->add(tees);
    for (int i = 0; i < 6; ++i) {
        auto card = std::make_shared<GolfCard>();
        card->setPlayer(player);
        card->setCourse(*tees->getCourse());
        card->setCard(*tees);
        card->setDateTime(fixtures::startDate + i * 20 * fixtures::day);
        for (int hole = 1; hole <= 18; ++hole)
            card->getHoles()->setHoleScore(hole, 3 + (hole + i) % 4);
        file.getCardList()->add(card);
    }
    const auto playerJob = PlayerPrintOut::getPrintOut(player, file);
    expectEveryPageInside(*playerJob, "player page");
    const auto cardJob = CardPrintOut::getPrintOut(*file.getCardList()->get(0), file);
    expectEveryPageInside(*cardJob, "score card");

    // A web site makes the course panel's "View" button usable on screen.
    tees->getCourse()->setWebsite(QStringLiteral("https://www.ashbypark.example"));
    const auto courseJob = CoursePrintOut::getPrintOut(*tees->getCourse(), file);
    expectEveryPageInside(*courseJob, "course page");
}

} // namespace
