#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace golf {

// The fixed places of the score-card panel and how its pictures are fitted
// and placed. Coordinates are inside the panel or inside the named block.
class StandardCardLayout
{
public:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 457;

    // Blocks on the panel.
    static constexpr QRect competitionLab { 0, 0, WIDTH, 30 };
    static constexpr QRect sponsorByLab { 0, 29, WIDTH, 30 };
    static constexpr QRect CardDet1 { 5, 135, 530, 80 };
    static constexpr QRect front9 { 5, 210, 260, 180 };
    static constexpr QRect back9 { 275, 210, 260, 245 };
    static constexpr QRect legend { 10, 395, 250, 50 };
    static constexpr QSize photoSize { 83, 100 };
    static constexpr QPoint photoAt { WIDTH - 88, 35 };

    // Inside CardDet1.
    // clang-format off
    static constexpr QRect CourseLab        {   5,  7,  50, 15 };
    static constexpr QRect CourseName       {  60,  5, 180, 21 };
    static constexpr QRect cardLab          {   5, 30,  50, 15 };
    static constexpr QRect cardName         {  60, 28, 180, 21 };
    static constexpr QRect Date             {   5, 55,  50, 15 };
    static constexpr QRect CompDate         {  60, 53, 125, 20 };
    static constexpr QRect DateChange       { 185, 53,  50, 20 };
    static constexpr QRect HcapLab          { 210, 30, 100, 15 };
    static constexpr QRect Player           { 250,  7,  80, 15 };
    static constexpr QRect CardHandicap     { 315, 28,  25, 21 };
    static constexpr QRect ShotsRecd        { 330, 30, 100, 15 };
    static constexpr QRect PlayerName       { 335,  5, 180, 21 };
    static constexpr QRect useForHandicap   { 365, 57, 200, 21 };
    static constexpr QRect Shots            { 435, 28,  25, 21 };
    static constexpr QRect SSS              { 465, 30,  25, 15 };
    static constexpr QRect CourseSSS        { 495, 28,  30, 21 };
    // clang-format on

    // The columns of the hole blocks, left to right.
    enum Column { Inc, Hole, Par, Yards, SI, Score, Nett, Stableford, ColumnCount };
    struct ColumnPlace
    {
        int x;
        int width;
    };
    static constexpr std::array<ColumnPlace, ColumnCount> columns { {
        { 9, 26 },
        { 34, 30 },
        { 63, 32 },
        { 94, 39 },
        { 132, 28 },
        { 159, 31 },
        { 189, 31 },
        { 219, 31 },
    } };
    static constexpr int CELLHEIGHT = 17;
    static constexpr int ROWSTEP = 16;
    // The cell of a column in hole row 1..9 (row 0 is the heading).
    static QRect cell(Column column, int row);
    // The "Inc" heading is 12 high; its boxes sit in 17-high holders.
    static QRect incHeading();
    static constexpr QRect includeInHolder { 5, 2, 15, 13 };
    // Sum rows: "Out" / "In" at 160, the second "Out" at 176, "Total" at 192,
    // "Handicap" at 208 and "Nett Score" at 224.
    static constexpr int sumRowOut = 160;
    static constexpr int sumRowOut2 = 176;
    static constexpr int sumRowTotal = 192;
    static constexpr int sumRowHandicap = 208;
    static constexpr int sumRowNetScore = 224;
    static QRect sum(Column column, int y);
    // The wide labels of the "Handicap" and "Nett Score" rows.
    static QRect wideLabel(int y);

    // A picture fitted to a height and then a width: shrunk in proportion,
    // never enlarged, each side cut to whole pixels.
    static QSize fit(const QSize &picture, int height, int width);
    // The practice card's default sponsor: shrunk to 60 high only when it is
    // higher than 100, then to 400 wide.
    static QSize fitPracticeSponsor(const QSize &picture);
    // The rectangle of a picture centred on a point (halves rounded down).
    static QRect centredOn(const QSize &picture, const QPoint &centre);
    // Where the trophy (or the practice picture) goes.
    static QRect trophyRect(const QSize &picture);
    // Where a competition sponsor's picture goes: top at 50, centred on 270.
    static QRect sponsorRect(const QSize &picture);
    // Where the practice card's default sponsor goes.
    static QRect practiceSponsorRect(const QSize &picture);
    // The y of the website, email and telephone lines for a drawn sponsor
    // picture of that height (0 for none).
    static std::array<int, 3> sponsorLineYs(int pictureHeight);
    // Each line's label, its text at its top: the last one ends above the
    // details block.
    static constexpr int sponsorLineHeight = 13;
    // The sponsor lines stand centred between the trophy and the photo,
    // which are drawn over them.
    static constexpr int sponsorLineRoom = 2 * (270 - (5 + 83)) - 8;
    // A line wider than the room is set in a smaller font, down to this.
    static constexpr double sponsorLineSmallestPoints = 6.0;
};

} // namespace golf
