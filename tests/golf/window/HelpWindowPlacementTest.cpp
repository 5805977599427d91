// Where the help window stands: beside the asking window where a page can
// be read there, else where it hides the least of its controls at a
// readable size, never over the menu bar.

#include "golf/window/HelpWindowPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using golf::HelpWindowPlacement;

namespace {

constexpr QSize preferred = HelpWindowPlacement::PREFERRED;
const QRect small(0, 0, 1024, 768);
const QRect large(0, 0, 1600, 1200);
const QRect menuBar(0, 0, 1600, 22);

// A dialog of `size` at `at` with controls at the offsets given.
HelpWindowPlacement::Asker dialogAt(QPoint at, QSize size, const QList<QRect> &offsets)
{
    HelpWindowPlacement::Asker asker { QRect(at, size), {}, { menuBar } };
    for (const QRect &control : offsets)
        asker.controls.append(control.translated(at));
    return asker;
}

// The administration of a competition, 999 pixels wide: the competition
// tree down the left, the standings on the right, the buttons below.
HelpWindowPlacement::Asker administration(QPoint at)
{
    return dialogAt(at, QSize(999, 700),
        { QRect(20, 60, 300, 460), QRect(340, 60, 640, 400), QRect(20, 540, 110, 25),
            QRect(140, 540, 110, 25), QRect(260, 540, 130, 25), QRect(880, 640, 90, 25) });
}

// Card search, 984 pixels wide: criteria rows on the left, the results on
// the right, "Find" under the criteria.
HelpWindowPlacement::Asker findCards(QPoint at)
{
    QList<QRect> controls;
    for (int row = 0; row < 8; ++row)
        controls << QRect(20, 60 + row * 30, 90, 17) << QRect(120, 60 + row * 30, 200, 20);
    controls << QRect(120, 310, 80, 25) << QRect(340, 60, 620, 480) << QRect(860, 560, 100, 25);
    return dialogAt(at, QSize(984, 620), controls);
}

// The least a place of the readable size could hide, looked for in steps of
// 8 pixels: what `place` finds may not be beaten by more than the grain of
// its measure.
double leastFound(const HelpWindowPlacement::Asker &asker, const QRect &screen)
{
    const QRect free = HelpWindowPlacement::room(screen, asker.keepClear);
    const int height = std::min({ 400, preferred.height(), free.height() });
    double least = 1e9;
    for (int y = free.top(); y + height - 1 <= free.bottom(); y += 8) {
        for (int x = free.left(); x + HelpWindowPlacement::READABLE - 1 <= free.right(); x += 8)
            least = std::min(least,
                HelpWindowPlacement::covered(
                    QRect(x, y, HelpWindowPlacement::READABLE, height), asker.controls));
    }
    return least;
}

TEST(HelpWindowPlacement, BesideTheAskingWindowWhereAPageCanBeReadThere)
{
    struct Case
    {
        const char *what;
        HelpWindowPlacement::Asker asker;
        QRect screen;
        QRect expected;
    };
    const Case cases[] = {
        { "the right holds the whole page", dialogAt({ 40, 40 }, { 400, 300 }, {}), large,
            { 440, 40, 900, 640 } },
        { "else the left", dialogAt({ 1000, 100 }, { 400, 300 }, {}), large, { 100, 100, 900, 640 } },
        { "else the wider side, its whole room", administration({ 20, 40 }), large, { 1019, 40, 581, 640 } },
        { "the left when it is the wider", administration({ 580, 40 }), large, { 0, 40, 580, 640 } },
        { "below the menu bar", dialogAt({ 40, 0 }, { 400, 300 }, {}), large, { 440, 22, 900, 640 } },
        { "as low as the screen allows", dialogAt({ 40, 700 }, { 400, 300 }, {}), large,
            { 440, 560, 900, 640 } },
        { "a room just readable", dialogAt({ 0, 40 }, { 544, 300 }, {}), small, { 544, 40, 480, 640 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(HelpWindowPlacement::place(c.asker, preferred, c.screen), c.expected) << c.what;
}

TEST(HelpWindowPlacement, WithNoReadableRoomBesideItHidesTheLeastOfTheControlsAtAReadableSize)
{
    struct Case
    {
        const char *what;
        HelpWindowPlacement::Asker asker;
        QRect screen;
    };
    const Case cases[] = {
        { "administration on 1024 x 768", administration({ 20, 40 }), small },
        { "administration at the left edge", administration({ 0, 20 }), small },
        { "find cards on 1024 x 768", findCards({ 20, 40 }), small },
        { "find cards lower down", findCards({ 40, 140 }), small },
        { "a dialog as wide as the screen", dialogAt({ 0, 22 }, { 1024, 746 }, { QRect(10, 10, 1000, 700) }),
            small },
    };
    for (const Case &c : cases) {
        const QRect place = HelpWindowPlacement::place(c.asker, preferred, c.screen);
        EXPECT_TRUE(c.screen.contains(place)) << c.what;
        EXPECT_FALSE(place.intersects(menuBar)) << c.what;
        EXPECT_GE(place.width(), HelpWindowPlacement::READABLE) << c.what;
        EXPECT_GE(place.height(), 400) << c.what;
        EXPECT_LE(place.width(), preferred.width()) << c.what;
        EXPECT_LE(place.height(), preferred.height()) << c.what;
        const double hidden = HelpWindowPlacement::covered(place, c.asker.controls);
        EXPECT_LE(hidden, leastFound(c.asker, c.screen) + 0.05 + 1e-9) << c.what;
    }
}

TEST(HelpWindowPlacement, AGapBetweenControlsIsTakenWholeAndGrownToWhatCostsNothing)
{
    // The tree and the standings leave the middle of the dialog free, and
    // the controls below leave its foot free: the page goes where it hides
    // none, as large as that room allows.
    const auto asker = dialogAt({ 0, 22 }, { 1024, 746 },
        { QRect(0, 40, 250, 700), QRect(780, 40, 244, 700), QRect(260, 40, 500, 30) });
    const QRect place = HelpWindowPlacement::place(asker, preferred, small);
    EXPECT_EQ(HelpWindowPlacement::covered(place, asker.controls), 0.0);
    EXPECT_EQ(place, QRect(250, 92, 530, 640));

    // The main window: its tree down the left and the two panels at the
    // top right; on a large screen the page stands below the panels, on a
    // small one over the least of them, and never over the menu bar.
    const auto main = [](const QRect &screen) {
        const int w = screen.width(), h = screen.height();
        return HelpWindowPlacement::Asker { screen,
            { QRect(10, 83, w - 644, h - 147), QRect(w - 624, 83, 239, 530), QRect(w - 375, 83, 355, 305) },
            { QRect(0, 0, w, 22) } };
    };
    const QRect onLarge = HelpWindowPlacement::place(main(large), preferred, large);
    EXPECT_EQ(HelpWindowPlacement::covered(onLarge, main(large).controls), 0.0);
    EXPECT_GE(onLarge.width(), HelpWindowPlacement::READABLE);
    EXPECT_GE(onLarge.top(), 613);
    const QRect onSmall = HelpWindowPlacement::place(main(small), preferred, small);
    EXPECT_GE(onSmall.top(), 22);
    EXPECT_LE(HelpWindowPlacement::covered(onSmall, main(small).controls),
        leastFound(main(small), small) + 0.05 + 1e-9);
}

TEST(HelpWindowPlacement, OnASmallScreenItLeavesTheFieldsChoosersAndButtonsClearFirst)
{
    // A card dialog in the middle of 1024 x 768: the choosers across the
    // top (their arrows at the right end), "SSS" below, the score grid and
    // the labels to read, the buttons at the foot and Help in the banner.
    HelpWindowPlacement::Asker card = dialogAt({ 219, 53 }, { 586, 661 },
        { QRect(20, 30, 80, 17), QRect(20, 55, 80, 17), QRect(20, 105, 80, 17), QRect(20, 150, 546, 400) });
    for (const QRect &edited : { QRect(110, 30, 460, 20), QRect(110, 55, 250, 20), QRect(110, 105, 50, 20),
             QRect(150, 610, 80, 25), QRect(250, 610, 80, 25), QRect(540, 5, 40, 18) })
        card.edited.append(edited.translated(219, 53));
    // A round dialog: its editable "SSS" halfway down the right-hand side.
    HelpWindowPlacement::Asker round = dialogAt({ 219, 81 }, { 586, 606 },
        { QRect(20, 30, 80, 17), QRect(20, 200, 546, 250), QRect(330, 120, 60, 17) });
    for (const QRect &edited : { QRect(110, 30, 300, 20), QRect(110, 60, 300, 20), QRect(400, 120, 50, 20),
             QRect(150, 560, 80, 25), QRect(250, 560, 80, 25) })
        round.edited.append(edited.translated(219, 81));
    for (const auto &[what, asker] : { std::pair { "card", card }, std::pair { "round", round } }) {
        const QRect place = HelpWindowPlacement::place(asker, preferred, small);
        EXPECT_GE(place.width(), HelpWindowPlacement::READABLE) << what;
        EXPECT_GE(place.height(), 400) << what;
        EXPECT_FALSE(place.intersects(menuBar)) << what;
        for (const QRect &edited : asker.edited)
            EXPECT_FALSE(place.intersects(edited))
                << what << " hides an edited control at " << edited.x() << "," << edited.y();
        EXPECT_LT(HelpWindowPlacement::cost(place, asker), 1.0) << what;
    }
    // Where every readable place touches something edited, it touches only
    // what is edited last: the score cells, not the buttons or choosers.
    HelpWindowPlacement::Asker scores = dialogAt({ 0, 0 }, { 0, 0 }, {});
    scores.frame = QRect(80, 60, 540, 626);
    scores.controls = { QRect(580, 335, 30, 20), QRect(100, 380, 250, 170), QRect(380, 380, 230, 240) };
    scores.edited = { QRect(285, 646, 60, 25), QRect(355, 646, 60, 25), QRect(566, 70, 50, 20),
        QRect(180, 130, 440, 20), QRect(180, 310, 420, 20) };
    const qsizetype first = scores.edited.size();
    for (int hole = 0; hole < 9; ++hole)
        scores.edited << QRect(245, 405 + 16 * hole, 28, 17);
    for (int hole = 0; hole < 9; ++hole)
        scores.edited << QRect(518, 405 + 16 * hole, 28, 17);
    const QRect place = HelpWindowPlacement::place(scores, preferred, small);
    EXPECT_GE(place.width(), HelpWindowPlacement::READABLE);
    EXPECT_GE(place.height(), 400);
    for (qsizetype at = 0; at < first; ++at)
        EXPECT_FALSE(place.intersects(scores.edited.at(at))) << "hides the edited control " << at;

    // Any part of an edited control costs it whole, the more the earlier it
    // is edited; of the rest, the part.
    const HelpWindowPlacement::Asker two { {}, { QRect(0, 0, 100, 10) }, {},
        { QRect(200, 0, 100, 20), QRect(400, 0, 100, 20) } };
    const double edited = HelpWindowPlacement::EDITEDCOST;
    EXPECT_DOUBLE_EQ(HelpWindowPlacement::cost(QRect(0, 0, 50, 5), two), 0.25);
    EXPECT_DOUBLE_EQ(HelpWindowPlacement::cost(QRect(290, 15, 50, 50), two), edited + 1);
    EXPECT_DOUBLE_EQ(HelpWindowPlacement::cost(QRect(490, 15, 50, 50), two), edited / 2 + 0.5);
    EXPECT_DOUBLE_EQ(HelpWindowPlacement::cost(QRect(250, 0, 200, 5), two), edited + 1.5);
}

TEST(HelpWindowPlacement, TheRoomLeavesOutWhatMustStayClearAtItsNearerEnd)
{
    EXPECT_EQ(HelpWindowPlacement::room(small, { QRect(0, 0, 1024, 22) }), QRect(0, 22, 1024, 746));
    EXPECT_EQ(HelpWindowPlacement::room(small, { QRect(0, 740, 1024, 28) }), QRect(0, 0, 1024, 740));
    EXPECT_EQ(HelpWindowPlacement::room(small, { QRect(0, 900, 1024, 28) }), small);
    // Half of a control hidden counts a half, whatever its size.
    EXPECT_DOUBLE_EQ(
        HelpWindowPlacement::covered(QRect(0, 0, 50, 100), { QRect(0, 0, 100, 10), QRect(25, 0, 50, 50) }),
        1.0);
}

} // namespace
