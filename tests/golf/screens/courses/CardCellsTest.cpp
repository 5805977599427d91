/*
 * Checks the score-card cells, the marker legend and the tab policy as real widgets, by painting
 * them into images and by sending them key and mouse events. The painting tests sample single
 * pixels at points chosen to miss the border, the text or the marker, and tell marker pictures
 * apart by the colour the skin fixture gives for each file name. The focus tests need a shown and
 * active window, because Qt only reports keyboard focus there.
 */
#include "SkinFixture.h"
#include "golf/screens/courses/CardFocusTraversalPolicy.h"
#include "golf/screens/courses/StandardCardLegend.h"
#include "golf/screens/courses/StandardCardNumberTextfield.h"
#include "golf/screens/courses/StandardCardTitleTextfield.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "tests/golf/screens/courses/StandardCardLegendChildren.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace golf {

namespace {

using Skin = StandardApplicationSkin;
using testing::SkinFixture;

// Paints the whole widget again on every call, so a change made between two calls shows up in the
// second. Tests that need several points of one state paint once and keep the image.
QColor pixel(QWidget &widget, int x, int y)
{
    return testing::paint(widget).pixelColor(x, y);
}

} // namespace

TEST(StandardCardNumberTextfield, AskedForAnyHeightIsSeventeenHigh)
{
    StandardCardNumberTextfield cell;
    QRect asked(4, 8, 31, 15);
    // setBounds takes the rectangle by reference and writes the corrected height back into it, so
    // the caller can lay out the next widget from the real size. That is why this one is not
    // const.
    cell.setBounds(asked);
    EXPECT_EQ(cell.geometry(), QRect(4, 8, 31, 17));
    EXPECT_EQ(asked.height(), 17);
    // A plain setGeometry bypasses setBounds, and the height must still hold: 15 was raised to 17
    // above, and 30 is cut to 17 here.
    cell.setGeometry(0, 0, 40, 30);
    EXPECT_EQ(cell.height(), 17);
}

TEST(StandardCardNumberTextfield, PaintsTheMarkerOfItsTypeOverTheCell)
{
    struct Case
    {
        StandardCardNumberTextfield::Marker marker;
        const char *image;
    };
    const Case cases[] = {
        { StandardCardNumberTextfield::EAGLE, "eagle.gif" },
        { StandardCardNumberTextfield::BIRDIE, "birdie.gif" },
        { StandardCardNumberTextfield::PAR, "par.gif" },
        { StandardCardNumberTextfield::BOGEY, "bogey.gif" },
        { StandardCardNumberTextfield::DBOGEY, "dbogey.gif" },
        { StandardCardNumberTextfield::OTHER, "other.gif" },
    };
    for (const Case &c : cases) {
        StandardCardNumberTextfield cell;
        cell.setBounds(0, 0, 31, 17);
        cell.setType(c.marker);
        // The fixture's pictures are 10 x 10, drawn from the top-left corner.
        EXPECT_EQ(pixel(cell, 5, 5), SkinFixture::fixtureColour(QString::fromLatin1(c.image))) << c.image;
    }
    StandardCardNumberTextfield plain;
    plain.setBounds(0, 0, 31, 17);
    // A cell that was never given a type carries no marker, so the same point shows the white
    // background.
    EXPECT_EQ(plain.getType(), StandardCardNumberTextfield::NONE);
    EXPECT_EQ(pixel(plain, 5, 5), Skin::WHITE);
}

TEST(StandardCardNumberTextfield, GreyedCellIsGreyAndStillCarriesItsMarker)
{
    StandardCardNumberTextfield cell;
    cell.setBounds(0, 0, 31, 17);
    cell.setText(QStringLiteral("4"));
    cell.setType(StandardCardNumberTextfield::PAR);
    cell.setGreyed(true);
    // A template card's cells are read-only, so no caret is drawn.
    cell.setEditable(false);
    const QImage picture = testing::paint(cell);
    // x = 25 lies to the right of the ten-pixel marker, and row 8 is halfway down the cell, so
    // only the background is sampled.
    EXPECT_EQ(picture.pixelColor(25, 8), QColor(230, 230, 230));
    EXPECT_TRUE(testing::shows(picture, QColor(190, 190, 190), 20));
    // The cell's border is black and would be taken for black text, so two pixels are cut from
    // each side before the search.
    const QImage inside = picture.copy(picture.rect().adjusted(2, 2, -2, -2));
    EXPECT_FALSE(testing::shows(inside, Skin::BLACK, 60)) << "text drawn grey, not black";
    EXPECT_EQ(picture.pixelColor(5, 5), SkinFixture::fixtureColour(QStringLiteral("par.gif")));
    // Removing the grey must bring back white even though the cell is still read-only.
    cell.setGreyed(false);
    EXPECT_EQ(pixel(cell, 25, 8), Skin::WHITE);
}

TEST(StandardCardNumberTextfield, EditableFollowsItsOwnBackgroundAndRefusesOutsideColours)
{
    StandardCardNumberTextfield cell;
    cell.setBounds(0, 0, 31, 17);
    const QColor tee(200, 20, 20);
    // The cell's own colour has to survive the switch to read-only, which in a plain Qt field may
    // bring a different look.
    cell.setBackColor(tee);
    cell.setEditable(false);
    EXPECT_FALSE(cell.isEditable());
    EXPECT_TRUE(cell.isReadOnly());
    EXPECT_EQ(pixel(cell, 25, 8), tee);
    // A colour set through the palette from outside must not show. Only setBackColor decides what
    // is painted.
    QPalette outside = cell.palette();
    outside.setColor(QPalette::Base, Qt::green);
    cell.setPalette(outside);
    EXPECT_EQ(pixel(cell, 25, 8), tee);
    // An empty optional drops the cell's own colour, and the background falls back to white.
    cell.setBackColor(std::nullopt);
    cell.setEditable(true);
    EXPECT_FALSE(cell.isReadOnly());
    EXPECT_EQ(pixel(cell, 25, 8), Skin::WHITE);
    EXPECT_EQ(pixel(cell, 0, 8), Skin::BLACK) << "the line border";
}

TEST(StandardCardNumberTextfield, TypingAfterTheCellGainsTheFocusReplacesItsValue)
{
    // A click anywhere in the cell, before or after the "0", as Tab does.
    enum class By { Tab, ClickLeft, ClickRight };
    // Each way of entering the cell gets a new window, so neither the focus nor the text of the
    // previous round carries over.
    for (const By by : { By::Tab, By::ClickLeft, By::ClickRight }) {
        QWidget window;
        // Created first, so that Qt's default tab order leads from this cell to the one under
        // test.
        auto *before = new StandardCardNumberTextfield(&window);
        before->setBounds(0, 0, 31, 17);
        auto *cell = new StandardCardNumberTextfield(&window);
        cell->setBounds(40, 0, 31, 17);
        cell->setText(QStringLiteral("0"));
        window.show();
        // hasFocus() is only true in the active window. Focus then starts on the other cell, so
        // that the one under test really gains it.
        QApplication::setActiveWindow(&window);
        before->setFocus();
        QApplication::processEvents();
        if (by == By::Tab)
            QTest::keyClick(before, Qt::Key_Tab);
        else
            QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(by == By::ClickLeft ? 2 : 28, 8));
        ASSERT_TRUE(cell->hasFocus()) << int(by);
        QTest::keyClick(cell, Qt::Key_4);
        // The digit must replace the "0". Without the selection made on entry the result would be
        // "04" or "40".
        EXPECT_EQ(cell->text(), QStringLiteral("4")) << int(by);
        // A second click in the focused cell places the cursor as usual.
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(28, 8));
        // The second click lands right of the "4" and must not select it again, so the 5 is
        // appended to give "45".
        QTest::keyClick(cell, Qt::Key_5);
        EXPECT_EQ(cell->text(), QStringLiteral("45")) << int(by);
    }
}

TEST(StandardCardTitleTextfield, StaysReadOnlyCentredAndSeventeenHigh)
{
    StandardCardTitleTextfield title(QStringLiteral("Out"));
    title.setBounds(0, 0, 30, 25);
    // The request to become editable is made on purpose and has to be ignored.
    title.setEditable(true);
    EXPECT_TRUE(title.isReadOnly());
    EXPECT_EQ(title.height(), 17);
    // Masked because the alignment may also hold a vertical flag, which does not matter here.
    EXPECT_EQ(title.alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(pixel(title, 2, 2), Skin::WHITE);
    title.setColors(QColor(255, 0, 0), Skin::WHITE);
    EXPECT_EQ(pixel(title, 2, 2), QColor(255, 0, 0));
    EXPECT_EQ(pixel(title, 0, 8), Skin::BLACK) << "the line border";
}

TEST(StandardCardLegend, ShowsTheSixMarkersOnReadOnlyFours)
{
    StandardCardLegend legend;
    legend.setBounds(10, 20, 100, 10);
    // The position is taken over but the size is not: 100 x 10 was asked for and 250 x 50 results.
    EXPECT_EQ(legend.geometry(), QRect(10, 20, 250, 50));
    // The layout is a grid of three columns, 80 pixels apart, and two rows, 20 apart. Each cell
    // starts 50 pixels right of its label, so the second column has labels at 85 and cells at 135.
    struct Case
    {
        const char *label;
        QRect labelAt;
        QPoint cellAt;
        StandardCardNumberTextfield::Marker marker;
    };
    // clang-format off
    const Case cases[] = {
        { "Eagle",  {   5,  7, 45, 20 }, {  55,  7 }, StandardCardNumberTextfield::EAGLE },
        { "Birdie", {  85,  7, 45, 20 }, { 135,  7 }, StandardCardNumberTextfield::BIRDIE },
        { "Par",    { 165,  7, 45, 20 }, { 215,  7 }, StandardCardNumberTextfield::PAR },
        { "Bogey",  {   5, 27, 45, 20 }, {  55, 27 }, StandardCardNumberTextfield::BOGEY },
        { "DBogey", {  85, 27, 45, 20 }, { 135, 27 }, StandardCardNumberTextfield::DBOGEY },
        { "Other",  { 165, 27, 45, 20 }, { 215, 27 }, StandardCardNumberTextfield::OTHER },
    };
    // clang-format on
    for (int i = 0; i < 6; ++i) {
        // One index picks the row of the table, the label and the cell, so the table has to keep
        // the legend's own order.
        const Case &c = cases[i];
        EXPECT_EQ(platform::Children<golf::StandardCardLegend>::label(legend, i)->text(),
            QString::fromLatin1(c.label));
        EXPECT_EQ(platform::Children<golf::StandardCardLegend>::label(legend, i)->geometry(), c.labelAt)
            << c.label;
        EXPECT_EQ(platform::Children<golf::StandardCardLegend>::cell(legend, i)->geometry(),
            QRect(c.cellAt, QSize(31, 17)))
            << c.label;
        EXPECT_EQ(platform::Children<golf::StandardCardLegend>::cell(legend, i)->text(), QStringLiteral("4"));
        EXPECT_TRUE(platform::Children<golf::StandardCardLegend>::cell(legend, i)->isReadOnly());
        EXPECT_EQ(platform::Children<golf::StandardCardLegend>::cell(legend, i)->getType(), c.marker)
            << c.label;
    }
}

TEST(CardFocusTraversalPolicy, TabKeyWalksTheCellsAndSkipsHiddenAndReadOnlyOnes)
{
    QWidget panel;
    panel.resize(400, 100);
    std::vector<QLineEdit *> row;
    for (int i = 0; i < 6; ++i) {
        auto *cell = new StandardCardNumberTextfield(&panel);
        cell->setBounds(i * 40, 10, 35, 17);
        cell->setObjectName(QString::number(i));
        row.push_back(cell);
    }
    // Shares the panel with the cells but is not handed to the policy, so it serves as the unknown
    // component at the end.
    auto *outside = new QLineEdit(&panel);
    outside->setGeometry(0, 50, 100, 20);
    CardFocusTraversalPolicy policy(&panel, { row });
    // A child hidden explicitly stays hidden when its parent is shown later, so this can come
    // before show().
    row[2]->hide();
    static_cast<StandardCardNumberTextfield *>(row[3])->setEditable(false);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.activateWindow();
    row[1]->setFocus();
    QApplication::processEvents();

    // From cell 1 the next stop is 4, because 2 is hidden and 3 is read-only.
    QTest::keyClick(row[1], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), row[4]);
    QTest::keyClick(row[4], Qt::Key_Tab);
    QTest::keyClick(row[5], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), row[0]) << "wraps round";
    // Going backwards is tried both as Backtab and as Tab with Shift, since the key can arrive in
    // either form.
    QTest::keyClick(row[0], Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), row[5]);
    QTest::keyClick(row[5], Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), row[4]);
    EXPECT_EQ(policy.getFirstComponent(), row[0]);
    EXPECT_EQ(policy.getLastComponent(), row[5]);
    // A widget the policy does not know has no successor, so the answer is null and not the first
    // cell.
    EXPECT_EQ(policy.getComponentAfter(outside), nullptr);
}

} // namespace golf
