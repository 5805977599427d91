/*
 * Checks the look of the standard widgets against the skin's constants. Where a colour or font is
 * a plain property it is read from the widget; where it depends on drawing, the widget is painted
 * to an image and pixels are compared. The cell renderers are called directly with a hand-made
 * option, without a view around them. Tests that depend on a widget being on screen show it and
 * run the pending events before they read anything.
 */
#include "SkinFixture.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/MyRenderer.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardList.h"
#include "golf/ui/widgets/StandardPassword.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardTabbedPane.h"
#include "golf/ui/widgets/StandardTableCellRenderer.h"
#include "golf/ui/widgets/StandardTextArea.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace golf {
namespace {

using Skin = StandardApplicationSkin;

// Reads the role that labels and check boxes draw their text with, in the widget's current colour
// group.
QColor textColour(const QWidget &widget)
{
    return widget.palette().color(QPalette::WindowText);
}

TEST(LabelColours, CodesAndHighlightingSetTheTextColour)
{
    StandardLabel label(QStringLiteral("Name"));
    EXPECT_EQ(textColour(label), Skin::LABELFOREGROUNDCOLOR);
    struct Case
    {
        int code;
        QColor label;
        QColor checkBox;
    };
    // Each code after the box was made red: a code the check box does not
    // know leaves it red.
    const Case cases[] = {
        { Skin::LABELWINNER, Skin::TIEWINNER, Skin::TIEWINNER },
        { Skin::LABELLOSER, Skin::TIELOSER, Skin::TIELOSER },
        { Skin::LABELWINNERSECOND, QColor(0, 0, 0), QColor(255, 0, 0) },
        { 7, QColor(255, 0, 0), QColor(255, 0, 0) },
    };
    for (const Case &c : cases) {
        StandardCheckBox box(QStringLiteral("Paid"));
        // Highlighting makes both texts red first, so that a code with no effect can be told from
        // one that sets a colour. Code 7 leaves both red, while LABELWINNERSECOND turns the label
        // black and leaves the box red.
        label.setHighlighted(true);
        box.setHighlighted(true);
        label.setColor(c.code);
        box.setColor(c.code);
        EXPECT_EQ(textColour(label), c.label) << c.code;
        EXPECT_EQ(textColour(box), c.checkBox) << c.code;
    }
    // The last code, 7, left the label red, so this step has a real change to make.
    label.setHighlighted(false);
    EXPECT_EQ(textColour(label), Skin::LABELFOREGROUNDCOLOR);
}

TEST(RefusedSetters, OutsideColourAndFontChangesAreUndone)
{
    // Red is put into the roles for text, backgrounds and button faces, so one palette serves all
    // the widgets below.
    QPalette red;
    red.setColor(QPalette::WindowText, Qt::red);
    red.setColor(QPalette::Window, Qt::red);
    red.setColor(QPalette::Base, Qt::red);
    red.setColor(QPalette::Text, Qt::red);
    red.setColor(QPalette::Button, Qt::red);

    StandardLabel label(QStringLiteral("Name"));
    label.setPalette(red);
    EXPECT_EQ(textColour(label), Skin::LABELFOREGROUNDCOLOR);

    StandardTextField field(QStringLiteral("72"));
    field.setPalette(red);
    field.setGeometry(0, 0, 60, 20);
    // The field is painted instead of asking its palette. The pixel at 30 lies to the right of the
    // two digits and so shows the background.
    EXPECT_EQ(testing::paint(field).pixelColor(30, 3), Skin::WHITE);

    StandardTextArea area(QStringLiteral("Notes"));
    area.setPalette(red);
    // Starts from the area's own font and changes the size alone, so the 11 expected below can
    // come only from the request for 30 being undone.
    QFont large = area.font();
    large.setPixelSize(30);
    area.setFont(large);
    EXPECT_EQ(area.palette().color(QPalette::Base), Skin::TEXTAREABACKGROUNDCOLOR);
    EXPECT_EQ(area.palette().color(QPalette::Text), Skin::TEXTAREAFOREGROUNDCOLOR);
    EXPECT_EQ(area.font().pixelSize(), 11);
    area.setLineWrapMode(QPlainTextEdit::NoWrap);
    // Names the base class so that the mode read is the one QPlainTextEdit itself holds, whatever
    // the subclass declares under that name.
    EXPECT_EQ(area.QPlainTextEdit::lineWrapMode(), QPlainTextEdit::WidgetWidth);

    StandardButton button(QStringLiteral("OK"));
    button.setPalette(red);
    EXPECT_EQ(button.palette().color(QPalette::Button), Skin::WHITE);

    StandardLabel styled(QStringLiteral("Name"));
    // A style sheet takes precedence over the palette when Qt paints, so the text of the sheet and
    // the painted result are both checked.
    styled.setStyleSheet(QStringLiteral("color: red; background: red;"));
    EXPECT_TRUE(styled.styleSheet().isEmpty());
    styled.setGeometry(0, 0, 80, 15);
    EXPECT_FALSE(testing::shows(testing::paint(styled), QColor(255, 0, 0), 60));
}

TEST(TextFieldLook, ReadOnlyFieldsShowTheirBorderAndBackground)
{
    struct Case
    {
        const char *what;
        bool password;
        bool editable;
        QColor border;
        QColor inside;
    };
    // The border tells editable from read-only in both kinds of field. The background changes in
    // one case alone, the read-only password.
    const Case cases[] = {
        { "editable text field", false, true, QColor(150, 150, 255), Skin::WHITE },
        { "read-only text field", false, false, QColor(0, 0, 0), Skin::WHITE },
        { "editable password", true, true, QColor(150, 150, 255), Skin::WHITE },
        { "read-only password", true, false, QColor(0, 0, 0), QColor(245, 245, 245) },
    };
    for (const Case &c : cases) {
        std::unique_ptr<QLineEdit> field;
        if (c.password) {
            auto password = std::make_unique<StandardPassword>();
            // Called before the move, because QLineEdit, the type held from then on, has no
            // setEditable.
            password->setEditable(c.editable);
            field = std::move(password);
        } else {
            auto text = std::make_unique<StandardTextField>();
            // Made editable first, so that a read-only row tests the change from editable to
            // read-only and not just the starting state.
            text->setEditable(true);
            text->setEditable(c.editable);
            field = std::move(text);
        }
        // An 80 by 20 field has its last pixel at 79, 19, so the probes below hit two opposite
        // corners and the top edge. The fields are empty, so no text can reach the inside probe.
        field->setGeometry(0, 0, 80, 20);
        const QImage picture = testing::paint(*field);
        EXPECT_EQ(picture.pixelColor(0, 0), c.border) << c.what;
        EXPECT_EQ(picture.pixelColor(79, 19), c.border) << c.what;
        EXPECT_EQ(picture.pixelColor(40, 0), c.border) << c.what;
        EXPECT_EQ(picture.pixelColor(60, 3), c.inside) << c.what;
        EXPECT_EQ(field->isReadOnly(), !c.editable) << c.what;
    }
}

TEST(ComboBox, TheFirstEntryOfAnEmptyBoxIsSelectedAndFiresTheAction)
{
    StandardComboBox box;
    // Has to listen before the first entry is added, since adding it is what fires the action.
    QSignalSpy actions(&box, &StandardComboBox::actionPerformed);
    box.addItem(QStringLiteral("White"));
    EXPECT_EQ(box.currentIndex(), 0);
    // An assertion that stops the test, as the next line reads the first recorded signal and needs
    // it to exist.
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions.at(0).at(0).toString(), QStringLiteral("comboBoxChanged"));
    // An entry added to a box that already has a selection leaves that selection alone, so no
    // second action is fired.
    box.addItem(QStringLiteral("Yellow"));
    EXPECT_EQ(actions.count(), 1);
    box.setCurrentIndex(1);
    EXPECT_EQ(actions.count(), 2);
}

TEST(MyRenderer, TeeColourEntriesPaintInTheirColoursSelectedOrNot)
{
    QStandardItemModel model;
    // One model row for each colour name, in order, so a row number below also serves as index
    // into the skin's card colours.
    for (const QString &name : Skin::cardColorName)
        model.appendRow(new QStandardItem(name));
    model.appendRow(new QStandardItem(QStringLiteral("Tenth")));
    MyRenderer renderer;
    for (int row = 0; row < Skin::TEECOLOURS; ++row) {
        for (bool selected : { false, true }) {
            QImage picture(80, 16, QImage::Format_RGB32);
            // Gray stands for unpainted, so a background that the renderer failed to fill would
            // show.
            picture.fill(Qt::gray);
            QPainter painter(&picture);
            QStyleOptionViewItem option;
            option.rect = picture.rect();
            option.font = Skin::TEXTFIELDFONT();
            option.state = selected ? QStyle::State_Selected | QStyle::State_Enabled : QStyle::State_Enabled;
            renderer.paint(&painter, option, model.index(row, 0));
            // The painter has to finish before the image is read.
            painter.end();
            // The background is read near the top right corner, clear of the text, which is looked
            // for in the left 60 columns.
            EXPECT_EQ(picture.pixelColor(78, 1), Skin::cardBackGround[row]) << row;
            EXPECT_TRUE(testing::shows(picture.copy(0, 0, 60, 16), Skin::cardForeGround[row], 80)) << row;
        }
    }
    // Colour 3 is white on black.
    EXPECT_EQ(Skin::cardBackGround[3], QColor(0, 0, 0));
    EXPECT_EQ(Skin::cardForeGround[3], QColor(255, 255, 255));
}

TEST(StandardList, IsWhiteWithBlackText)
{
    StandardList list;
    EXPECT_EQ(list.palette().color(QPalette::Base), Skin::TEXTFIELDBACKGROUNDCOLOR);
    EXPECT_EQ(list.palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST(StandardTabbedPane, TheLabelFontIsTheTabsAloneAndListsOnAPageKeepTheirOwn)
{
    // Never placed in a pane, it gives the font a list has by itself.
    StandardList outside;
    StandardTabbedPane pane;
    auto *page = new QWidget;
    auto *list = new StandardList(page);
    pane.addTab(QStringLiteral("Rounds"), page);
    // Fonts may settle only when widgets are shown, so the pane is shown and events are run before
    // they are compared.
    pane.show();
    QApplication::processEvents();
    EXPECT_EQ(pane.tabBar()->font().bold(), Skin::LABELFONT().bold());
    EXPECT_EQ(pane.tabBar()->font().pixelSize(), Skin::LABELFONT().pixelSize());
    // Qt hands a parent's font down to its children. A label font set on the pane itself, and not
    // on the tab bar alone, would reach this list.
    EXPECT_EQ(list->font(), outside.font()) << "a list in the pane reads as it does elsewhere";
    EXPECT_FALSE(list->font().bold());
}

} // namespace
} // namespace golf

namespace golf {
namespace {

TEST(TextFieldText, ASetTextShowsItsStartWhileTypingKeepsTheCursor)
{
    StandardTextField field;
    // Too narrow for the twenty characters set below, so the cursor position decides which end of
    // the text is visible. QLineEdit by itself leaves the cursor at the end after setText.
    field.setBounds(0, 0, 30, 20);
    field.show();
    field.setText(QStringLiteral("16 Dec 2026 07:50 AM"));
    EXPECT_EQ(field.cursorPosition(), 0);
    // The text starts four pixels in, as the skin's fields give it.
    EXPECT_EQ(field.contentsMargins().left() + field.textMargins().left() + 2, 4);

    field.clear();
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("Ashby"));
    EXPECT_EQ(field.text(), QStringLiteral("Ashby"));
    // Typed text must not send the cursor back to the start. If it did so after each key, "Ashby"
    // would come out as "ybhsA".
    EXPECT_EQ(field.cursorPosition(), 5);
}

TEST(DisabledLook, TextOfDisabledWidgetsIsTheSkinsReadableGrey)
{
    StandardRadioButton radio(QStringLiteral("Stroke Play"));
    StandardLabel label(QStringLiteral("Course"));
    StandardTextField field(QStringLiteral("Ashby"));
    // Each row refers to one of the widgets above and names the role its text is drawn with, which
    // is Text for a line edit and WindowText for the others.
    const struct
    {
        const QWidget &widget;
        QPalette::ColorRole role;
    } cases[]
        = { { radio, QPalette::WindowText }, { label, QPalette::WindowText }, { field, QPalette::Text } };
    for (const auto &c : cases) {
        const QPalette &palette = c.widget.palette();
        // Both colour groups are read from the palette directly, so no widget has to be disabled
        // for the test.
        EXPECT_EQ(palette.color(QPalette::Active, c.role), QColor(0, 0, 0))
            << c.widget.metaObject()->className();
        EXPECT_EQ(palette.color(QPalette::Disabled, c.role), QColor(128, 128, 128))
            << c.widget.metaObject()->className();
    }
}

TEST(StandardTableCellRenderer, CellsKeepTwoPixelsAtTheLeftAndSelectedRowsReadPaleYellowOnBlack)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Archer, Ann")));
    StandardTableCellRenderer renderer;
    for (bool selected : { false, true }) {
        QImage picture(120, 16, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        QPainter painter(&picture);
        QStyleOptionViewItem option;
        option.rect = picture.rect();
        option.font = Skin::TEXTFIELDFONT();
        option.state = selected ? QStyle::State_Selected | QStyle::State_Enabled : QStyle::State_Enabled;
        renderer.paint(&painter, option, model.index(0, 0));
        painter.end();
        const QColor ground = selected ? QColor(0, 0, 0) : Skin::TABLEBACKGROUNDCOLOR;
        const QColor text = selected ? QColor(255, 255, 200) : Skin::TABLEFOREGROUNDCOLOR;
        EXPECT_EQ(picture.pixelColor(118, 1), ground);
        // Columns 0 and 1 are searched for the text colour, then the 60 columns from 2 onwards,
        // which must contain it.
        EXPECT_FALSE(testing::shows(picture.copy(0, 0, 2, 16), text, 80)) << "the margin is empty";
        EXPECT_TRUE(testing::shows(picture.copy(2, 0, 60, 16), text, 80));
    }
}

TEST(SelectionLook, ListsSelectAsTheRecordTablesDo)
{
    StandardList list;
    list.addItems({ QStringLiteral("Ann"), QStringLiteral("Bob") });
    list.setGeometry(0, 0, 120, 60);
    list.setCurrentRow(0);
    list.show();
    // A drop-down list, as it stands open with its first entry chosen.
    StandardComboBox box;
    box.addItems({ QStringLiteral("Ann"), QStringLiteral("Bob") });
    box.setGeometry(0, 0, 120, StandardComboBox::HEIGHT);
    box.show();
    // The box's list is visible only while the popup is open, and the loop below needs it visible
    // with a current entry.
    box.showPopup();
    QApplication::processEvents();
    const struct Case
    {
        const char *what;
        QAbstractItemView *view;
    } cases[] = { { "list", &list }, { "drop-down list", box.view() } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.view->isVisible());
        ASSERT_EQ(c.view->currentIndex().row(), 0);
        const QPalette colours = c.view->palette();
        // A view without the focus paints from the Inactive group, which many styles colour
        // differently, so a selection set for Active alone would change its look when the focus
        // moves.
        for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
            EXPECT_EQ(
                colours.color(group, QPalette::Highlight), StandardTableCellRenderer::SELECTEDBACKGROUND);
            EXPECT_EQ(
                colours.color(group, QPalette::HighlightedText), StandardTableCellRenderer::SELECTEDTEXT);
        }
        // visualRect answers in viewport coordinates and the picture is taken of the viewport, so
        // the row needs no offset.
        const QRect row = c.view->visualRect(c.view->currentIndex());
        const QImage picture = c.view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The drop-down list's rows may reach past its visible width.
        const QPoint clearOfTheText(std::min(row.right(), picture.width() - 1) - 2, row.top() + 2);
        // The probe lies two pixels in from the visible right end. For a row ending at 140 in a
        // picture 100 wide that is min(140, 99) - 2 = 97.
        EXPECT_EQ(picture.pixelColor(clearOfTheText), StandardTableCellRenderer::SELECTEDBACKGROUND);
    }
    box.hidePopup();
}

} // namespace
} // namespace golf
