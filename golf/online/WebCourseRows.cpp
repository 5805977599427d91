/*
 * Turns a course, its cards and the players' score cards into rows for the web tables. The course
 * and course card builders return finished batches, each naming its table and the record it
 * belongs to, while the score card builders return bare rows that the caller has to put into
 * batches. Nothing is sent or kept here. The rows carry values without column names, so the order
 * of the values within a row matters as much as the values.
 */
#include "golf/online/WebCourseRows.h"

#include "golf/model/Address.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCarts.h"
#include "golf/model/GolfCourseClubHouse.h"
#include "golf/model/GolfCoursePracticeGreen.h"
#include "golf/model/GolfCoursePracticeGround.h"
#include "golf/model/GolfCoursePro.h"
#include "golf/model/GolfCourseRange.h"
#include "golf/model/GolfCourseShop.h"
#include "golf/model/GolfPlayer.h"

namespace golf {

namespace {

using T = WebValues;

// The course name becomes the batch's item, the text an error line shows in brackets after the
// table name.
WebBatch webCourseRow(const QString &table, const QString &name, WebRow row)
{
    return WebBatch { table, name, { std::move(row) } };
}

} // namespace

WebBatches WebCourseRows::course(const GolfCourse &course)
{
    const QString &name = course.getName();
    // A course without an address reads from this blank one, so its address, email and telephone
    // rows are still written.
    const Address empty;
    const Address &address = course.getCourseAddress() ? *course.getCourseAddress() : empty;
    WebBatches batches;
    batches.push_back(webCourseRow(QStringLiteral("WEBCOURSE"), name, { name }));
    batches.push_back(webCourseRow(QStringLiteral("WEBCOURSEADDRESS"), name,
        { name, address.getAddress(1), address.getAddress(2), address.getAddress(3), address.getAddress(4),
            address.getPC() }));
    batches.push_back(webCourseRow(QStringLiteral("WEBCOURSEEMAIL"), name, { name, address.getEmail() }));
    // A null text would reach the server as NULL.
    const QString website = course.getWebsite().isNull() ? QStringLiteral("") : course.getWebsite();
    batches.push_back(webCourseRow(QStringLiteral("WEBCOURSEWEBSITE"), name, { name, website }));
    batches.push_back(
        webCourseRow(QStringLiteral("WEBCOURSETELEPHONENO"), name, { name, address.getTelephone() }));
    batches.push_back(
        webCourseRow(QStringLiteral("WEBCOURSECONTACTNO"), name, { name, address.getContactTelephone() }));
    // From here on the presence of a row is the information: a facility the course lacks gets no
    // batch, so the result holds between six and thirteen batches.
    if (course.getRange())
        batches.push_back(webCourseRow(QStringLiteral("WEBCOURSERANGE"), name, { name, 0 }));
    if (course.getPracticeGround())
        batches.push_back(webCourseRow(QStringLiteral("WEBCOURSEPRACTICE"), name, { name }));
    // The only facility whose own details are read; the others send the name, and the range a
    // fixed 0 with it.
    if (const auto &club = course.getClubHouse()) {
        batches.push_back(webCourseRow(QStringLiteral("WEBCOURSECLUB"), name,
            { name, T::yesNo(club->getBar()), T::yesNo(club->getFood()), T::yesNo(club->getChanging()) }));
    }
    if (course.getShop())
        batches.push_back(webCourseRow(QStringLiteral("WEBCOURSESHOP"), name, { name }));
    if (course.getCarts())
        batches.push_back(webCourseRow(QStringLiteral("WEBCOURSECART"), name, { name }));
    if (course.getPracticeGreen())
        batches.push_back(webCourseRow(QStringLiteral("WEBCOURSEGREEN"), name, { name }));
    if (course.getPro())
        batches.push_back(webCourseRow(QStringLiteral("WEBCOURSEPRO"), name, { name }));
    return batches;
}

// The card must have its holes, which are read without a check. Its course may be missing, and
// then the course name is a null text in every row.
WebBatches WebCourseRows::courseCard(const GolfCourseCard &card)
{
    const QString courseName = card.getCourse() ? card.getCourse()->getName() : QString();
    // A card "White" of the course "Links" is reported as "Links White"; both batches share this
    // item.
    const QString item = courseName + QLatin1Char(' ') + card.getName();
    const GolfCardHoles &h = *card.getHoles();
    WebRow row { courseName, card.getName(), T::intText(h.getEnabledHoles()), T::intText(h.getOutYards()),
        T::intText(h.getOutPar()), T::intText(h.getInYards()), T::intText(h.getInPar()),
        T::intText(h.getYards()), T::intText(h.getPar()), T::intText(card.getSSS()), QString() };
    WebBatch holes { QStringLiteral("WEBCARDHOLES"), item, {} };
    // Holes count from 1, and a hole that is not included still gets its row, with the included
    // value telling it apart.
    for (int hole = 1; hole <= GolfCardHoles::HoleCount; ++hole) {
        holes.rows.push_back(WebRow { courseName, card.getName(), T::intText(hole),
            T::included(h.getHoleIncluded(hole)), T::intText(h.getHoleSI(hole)),
            T::intText(h.getHoleYards(hole)), T::intText(h.getHolePar(hole)) });
    }
    return { WebBatch { QStringLiteral("WEBCOURSECARDS"), item, { std::move(row) } }, std::move(holes) };
}

// Needs the card's holes and its course card; a missing player or course leaves a null text in its
// place. The row comes to 27 values: nine here, sixteen from the loop and two at the end.
WebRow WebCourseRows::playerCard(const GolfCard &card, int cardNumber)
{
    const GolfCardHoles &h = *card.getHoles();
    const QString player = card.getPlayer() ? card.getPlayer()->getFullName(true) : QString();
    const QString course = card.getCourse() ? card.getCourse()->getName() : QString();
    WebRow row { T::timestamp(card.getDateTime()), player, h.getHandicap(), h.getShotsReceived(), course,
        card.getCourseCard()->getName(), card.getCompetitionRef(), card.getRound(), h.getEnabledHoles() };
    // The order changes on the way: yards and par come in pairs for out, in and total, while
    // score, net score and Stableford each run out, in, total.
    for (const int value : { h.getOutYards(), h.getOutPar(), h.getInYards(), h.getInPar(), h.getYards(),
             h.getPar(), card.getCourseCard()->getSSS(), h.getOutScore(), h.getInScore(), h.getScore(),
             h.getOutNetScore(), h.getInNetScore(), h.getNetScore(), h.getStablefordOut(),
             h.getStablefordIn(), h.getStableford() })
        row << T::intText(value);
    // The card number ends this row and starts each row of playerCardHoles(), which has nothing
    // else to tie it to the card, so both calls need the same number.
    row << QString() << T::intText(cardNumber);
    return row;
}

WebRows WebCourseRows::playerCardHoles(const GolfCard &card, int cardNumber)
{
    const GolfCardHoles &h = *card.getHoles();
    WebRows rows;
    rows.reserve(GolfCardHoles::HoleCount);
    for (int hole = 1; hole <= GolfCardHoles::HoleCount; ++hole) {
        rows.push_back(WebRow { cardNumber, hole, T::included(h.getHoleIncluded(hole)), h.getHoleSI(hole),
            h.getHoleYards(hole), h.getHolePar(hole), h.getHoleScore(hole), h.getHoleNetScore(hole),
            h.getHoleStableford(hole) });
    }
    return rows;
}

} // namespace golf
