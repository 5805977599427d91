/*
 * Drives the course card screens with real clicks and key presses, then checks both the widgets
 * and the records behind them. Edits go into the panel's own copy of a card, the dialog hands that
 * copy back when its action button accepts it, and the card list shows it as a row. The list's
 * cards reach the golf file in a separate commit step, while the amend and delete dialogs opened
 * on a file change its list directly. Windows that open during a click are dealt with by the
 * function passed to answering().
 */
#include "RecordBuilders.h"
#include "tests/golf/screens/courses/CourseCardDialogChildren.h"

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/screens/courses/CourseCardAmend.h"
#include "golf/screens/courses/CourseCardDelete.h"
#include "golf/screens/courses/CourseCardDialog.h"
#include "golf/screens/courses/StandardCardNumberTextfield.h"
#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/screens/courses/StandardCourseCardListBox.h"
#include "golf/screens/courses/StandardCourseCardListBoxPanel.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/screens/courses/StandardCourseListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardGeneralIconButton.h"
#include "golf/ui/widgets/StandardGeneralIconButtonSimple.h"
#include "golf/ui/widgets/StandardIcon.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/screens/courses/CourseCardFileDialogChildren.h"
#include "tests/golf/screens/courses/StandardCourseCardChildren.h"
#include "tests/golf/screens/courses/StandardCourseCardsChildren.h"
#include "tests/golf/ui/dialogs/ErrorBoxChildren.h"
#include "tests/golf/ui/dialogs/FocusCycle.h"
#include "tests/golf/ui/dialogs/ModalAnswers.h"
#include "tests/golf/ui/dialogs/StandardDialogChildren.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace golf {

namespace {

using Skin = StandardApplicationSkin;
using fixtures::course;

// A valid card: par 4, 400 yards, SI by hole number.
GolfCourseCardPtr validCard(const GolfCoursePtr &of, const QString &name, int sss = 72)
{
    // With these values a nine is par 36 and 3600 yards, the whole card 72 and 7200. The sums
    // expected further down are counted from these figures.
    return fixtures::courseCard(
        of, name, { .sss = sss, .pars = fixtures::every(4), .yards = fixtures::every(400) });
}

// Types into a cell and leaves it, as the user does.
void type(QWidget &window, QLineEdit *field, const QString &text, QWidget *next)
{
    // The field needs the focus before keys are sent. Selecting the old text makes the first key
    // replace it; an empty `text` sends no key, so this helper cannot clear a field.
    field->setFocus();
    QApplication::processEvents();
    field->selectAll();
    QTest::keyClicks(field, text);
    // A line edit finishes its edit when it loses the focus, so `next` has to be another widget
    // that can take it. The events are processed before the caller reads the result.
    next->setFocus();
    QApplication::processEvents();
    Q_UNUSED(window);
}

// Returns void because ASSERT_TRUE needs that. The assertion leaves this helper alone, so the
// calling test still runs on after a failure here.
void show(QWidget &widget)
{
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // Keyboard focus belongs to the active window, so this has to come before any typing or focus
    // check.
    widget.activateWindow();
    QApplication::processEvents();
}

// Runs `action`; every modal window it opens is handed to `answer`. Gives
// the titles and texts of the message boxes shown, in order.
struct Shown
{
    QStringList titles;
    QStringList texts;
};
Shown answering(const std::function<void()> &action, const std::function<void(QWidget &)> &answer)
{
    Shown shown;
    modalanswers::answering(action, [&](QWidget &modal) {
        // Titles and texts are added in pairs, so the same index in both lists means the same box.
        // Windows of other types are handed on without being recorded.
        if (auto *box = qobject_cast<ErrorBox *>(&modal)) {
            shown.titles << box->windowTitle();
            shown.texts << Children<ErrorBox>::getErrorMessageArea(*box)->toPlainText();
        }
        // Comes after the recording, because the answer may close the box whose title and text are
        // wanted.
        answer(modal);
    });
    return shown;
}

void clickOk(QWidget &modal)
{
    // Other modal windows are left as they are, so a test that expects a card dialog needs an
    // answer of its own.
    if (auto *box = qobject_cast<ErrorBox *>(&modal))
        QTest::mouseClick(Children<ErrorBox>::getOkButton(*box), Qt::LeftButton);
}

} // namespace

TEST(StandardCourseCard, UntickingIncHidesTheHoleAndTheSumsDropIt)
{
    const GolfCoursePtr links = course(QStringLiteral("Links"));
    StandardCourseCard panel(DialogMode::Add);
    panel.setCard(*validCard(links, QStringLiteral("White")));
    show(panel);
    EXPECT_EQ(Children<StandardCourseCard>::titleLine(panel)->text(), QStringLiteral("Links Score Card"));
    EXPECT_EQ(panel.outPar(), QStringLiteral("36"));
    EXPECT_EQ(panel.totalYards(), QStringLiteral("7200"));

    // Clicks near the top left corner, where the tick mark is. The default position is the middle
    // of the widget, and a check box ignores clicks beyond its mark and label.
    QTest::mouseClick(panel.includeBox(5), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(panel.getCourseCard()->getHoles()->getHoleIncluded(5));
    EXPECT_FALSE(panel.parCell(5)->isVisible());
    EXPECT_FALSE(panel.yardsCell(5)->isVisible());
    EXPECT_FALSE(panel.siCell(5)->isVisible());
    // Hole 5 takes 4 from the outward par and 400 from the outward yards: 36 becomes 32 and 3600
    // becomes 3200. The inward nine keeps its 3600, which leaves totals of 68 and 6800.
    EXPECT_EQ(panel.outPar(), QStringLiteral("32"));
    EXPECT_EQ(panel.totalPar(), QStringLiteral("68"));
    EXPECT_EQ(panel.outYardsText(), QStringLiteral("3200"));
    EXPECT_EQ(panel.inYards(), QStringLiteral("3600"));
    EXPECT_EQ(panel.totalYards(), QStringLiteral("6800"));
}

TEST(StandardCourseCard, EditsGoIntoTheCopyAndRefusedTextsShowTheOldValue)
{
    const GolfCoursePtr links = course(QStringLiteral("Links"));
    const GolfCourseCardPtr original = validCard(links, QStringLiteral("White"));
    StandardCourseCard panel(DialogMode::Amend);
    panel.setCard(*original);
    show(panel);
    type(panel, panel.parCell(3), QStringLiteral("5"), Children<StandardCourseCard>::sssField(panel));
    // Not a whole number, so the cell must go back to the par of 4 it showed before.
    type(panel, panel.parCell(4), QStringLiteral("4x"), Children<StandardCourseCard>::sssField(panel));
    // SI runs from 1 to 18. 25 is refused and the cell shows 2 again, the SI that hole 2 began
    // with.
    type(panel, panel.siCell(2), QStringLiteral("25"), Children<StandardCourseCard>::sssField(panel));
    type(panel, panel.yardsCell(1), QStringLiteral("385"), Children<StandardCourseCard>::sssField(panel));
    // The SSS field is the one being edited here, so the focus has to move on to the card name
    // instead.
    type(panel, Children<StandardCourseCard>::sssField(panel), QStringLiteral("70"),
        Children<StandardCourseCard>::cardNameField(panel));
    type(panel, Children<StandardCourseCard>::cardNameField(panel), QStringLiteral("Blue"),
        Children<StandardCourseCard>::sssField(panel));
    const GolfCardHoles &edited = *panel.getCourseCard()->getHoles();
    EXPECT_EQ(edited.getHolePar(3), 5);
    EXPECT_EQ(panel.parCell(4)->text(), QStringLiteral("4"));
    EXPECT_EQ(edited.getHolePar(4), 4);
    EXPECT_EQ(panel.siCell(2)->text(), QStringLiteral("2"));
    EXPECT_EQ(edited.getHoleYards(1), 385);
    EXPECT_EQ(panel.getCourseCard()->getSSS(), 70);
    EXPECT_EQ(panel.getCourseCard()->getName(), QStringLiteral("Blue"));
    // Eight holes of par 4 and hole 3 at par 5 make 37. The refused text on hole 4 adds nothing.
    EXPECT_EQ(panel.outPar(), QStringLiteral("37"));
    // The caller's card is untouched.
    EXPECT_EQ(original->getHoles()->getHolePar(3), 4);
    EXPECT_EQ(original->getName(), QStringLiteral("White"));
}

TEST(StandardCourseCard, ReadOnlyModesHideColourAndIncludeButKeepTheTeeColour)
{
    struct Case
    {
        DialogMode mode;
        bool editable;
    };
    const Case cases[] = { { DialogMode::Add, true }, { DialogMode::Amend, true },
        { DialogMode::Delete, false }, { DialogMode::View, false } };
    const GolfCourseCardPtr red = validCard(course(QStringLiteral("Links")), QStringLiteral("Red"));
    // An index into the skin's tee colour tables. The yards cells are compared with entry 2 of the
    // background table below.
    red->setColor(2);
    for (const Case &c : cases) {
        StandardCourseCard panel(c.mode);
        panel.setCard(*red);
        show(panel);
        EXPECT_EQ(Children<StandardCourseCard>::colourList(panel)->isVisible(), c.editable) << int(c.mode);
        EXPECT_EQ(Children<StandardCourseCard>::colourLabel(panel)->isVisible(), c.editable) << int(c.mode);
        // isVisibleTo asks whether the box would show whenever the panel does, so the answer rests
        // on the box's own state and that of the parents between the two.
        EXPECT_EQ(panel.includeBox(1)->isVisibleTo(&panel), c.editable) << int(c.mode);
        EXPECT_EQ(panel.parCell(1)->isReadOnly(), !c.editable) << int(c.mode);
        EXPECT_EQ(Children<StandardCourseCard>::cardNameField(panel)->isReadOnly(), !c.editable)
            << int(c.mode);
        EXPECT_EQ(Children<StandardCourseCard>::sssField(panel)->isReadOnly(), !c.editable) << int(c.mode);
        // Checked in the read-only modes as well: hiding the colour list must not take away the
        // colour of the yards cells.
        EXPECT_EQ(panel.yardsCell(7)->shownBackground(), Skin::cardBackGround[2]) << int(c.mode);
    }
}

TEST(StandardCourseCard, ChoosingAColourRecoloursTheYardsAtOnce)
{
    StandardCourseCard panel(DialogMode::Add);
    panel.setCard(*validCard(course(QStringLiteral("Links")), QStringLiteral("White")));
    // The index is looked up by name, so the test does not depend on where Red stands in the
    // skin's table.
    const int red
        = int(std::find(Skin::cardColorName.begin(), Skin::cardColorName.end(), QStringLiteral("Red"))
            - Skin::cardColorName.begin());
    // A name that is not found gives the size of the name table. Stopping here keeps such a value
    // from being used as an index below.
    ASSERT_LT(red, Skin::TEECOLOURS);
    Children<StandardCourseCard>::colourList(panel)->setCurrentIndex(red);
    EXPECT_EQ(panel.getCourseCard()->getColor(), red);
    EXPECT_EQ(panel.yardsCell(12)->shownBackground(), Skin::cardBackGround[std::size_t(red)]);
    EXPECT_EQ(panel.yardsCell(12)->shownText(), Skin::cardForeGround[std::size_t(red)]);
}

TEST(CourseCardDialog, TabAndShiftTabRunOneOrderThroughEveryControl)
{
    const GolfCoursePtr links = course(QStringLiteral("Links"));
    const GolfCourseCardPtr card = validCard(links, QStringLiteral("White"));
    // A left-out hole hides its par, yards and SI cells, so the Tab key has to step from its Inc
    // box straight to that of hole 12.
    card->getHoles()->setHoleIncluded(11, false);
    const GolfCourseCardList none;
    CourseCardDialog dialog(
        nullptr, QStringLiteral("New Course Card"), 0, 0, nullptr, links, DialogMode::Add, card, none);
    show(dialog);
    const StandardCourseCard &panel = *Children<CourseCardDialog>::cardDetails(dialog);
    // Header, then hole by hole Inc, par, yards and SI (hole 11 left out
    // keeps only its Inc box), the buttons, and round to the banner's Help.
    std::vector<QWidget *> order { Children<StandardCourseCard>::cardNameField(panel),
        Children<StandardCourseCard>::sssField(panel), Children<StandardCourseCard>::colourList(panel) };
    // The full round has 75 stops: 3 header fields, 18 Inc boxes, 3 cells for each of 17 holes,
    // and 3 buttons.
    for (int hole = 1; hole <= 18; ++hole) {
        order.push_back(panel.includeBox(hole));
        if (hole != 11)
            order.insert(order.end(),
                { static_cast<QWidget *>(panel.parCell(hole)), panel.yardsCell(hole), panel.siCell(hole) });
    }
    order.insert(order.end(),
        { static_cast<QWidget *>(dialog.getActionButton()), dialog.getCancelButton(),
            Children<StandardDialog>::getHelpButton(dialog) });
    ASSERT_EQ(QApplication::focusWidget(), order.front()) << "the dialog opens on the card name";
    focuscycle::expectTabCycle(order);
}

TEST(CourseCardDialog, RefusesCardsWithTheRecordsTextsAndKeepsTheInput)
{
    const GolfCoursePtr links = course(QStringLiteral("Links"));
    const GolfCoursePtr heath = course(QStringLiteral("Heath"));
    // Holds White for Links and Yellow for Heath. A new Links card may therefore not be called
    // White, but may be called Yellow, since names are compared within one course.
    GolfCourseCardList list;
    list.add(validCard(links, QStringLiteral("White")));
    list.add(validCard(heath, QStringLiteral("Yellow")));
    struct Case
    {
        const char *what;
        std::function<void(GolfCourseCard &)> change;
        // A null title marks a case that must be accepted without a message.
        const char *title;
        const char *text;
    };
    const Case cases[] = {
        { "empty name", [](GolfCourseCard &c) { c.setName(QString()); }, "Card Name is not valid",
            "Please enter a CardName ie, Red, Yellow or White" },
        { "SSS 0", [](GolfCourseCard &c) { c.setSSS(0); }, "SSS is not valid",
            "Please enter a SSS, if you do not know the SSS enter Par for the course" },
        { "two holes of SI 4", [](GolfCourseCard &c) { c.getHoles()->setHoleSI(5, 4); }, "SI is not valid",
            "Please check SI for each hole ensuring that they range from 1 to 18 with one entery for each" },
        { "a name this course has", [](GolfCourseCard &c) { c.setName(QStringLiteral("White")); },
            "Card Already Exists", "This score card name already exists for this course" },
        { "a name only another course has", [](GolfCourseCard &c) { c.setName(QStringLiteral("Yellow")); },
            nullptr, nullptr },
    };
    for (const Case &c : cases) {
        // Blue is valid and new to Links, so a refusal can come only from the one change the case
        // makes. Setting hole 5 to SI 4, for instance, gives SI 4 twice and leaves no hole with SI
        // 5.
        const GolfCourseCardPtr candidate = validCard(links, QStringLiteral("Blue"));
        c.change(*candidate);
        CourseCardDialog dialog(nullptr, QStringLiteral("New Course Card"), 0, 0, nullptr, links,
            DialogMode::Add, candidate, list);
        show(dialog);
        const Shown shown
            = answering([&] { QTest::mouseClick(dialog.getActionButton(), Qt::LeftButton); }, clickOk);
        if (c.title) {
            // One message for one mistake. The assertion also guards the reads of element 0 that
            // follow.
            ASSERT_EQ(shown.texts.size(), 1) << c.what;
            EXPECT_TRUE(dialog.isVisible()) << c.what;
            EXPECT_EQ(dialog.getCourseCard(), nullptr) << c.what;
            // The heading may stand in the window title or inside the message area, and either
            // place is accepted.
            EXPECT_TRUE(shown.texts[0].contains(QString::fromLatin1(c.title))
                || shown.titles[0] == QString::fromLatin1(c.title))
                << c.what << ": " << qPrintable(shown.titles[0] + " / " + shown.texts[0]);
            EXPECT_TRUE(shown.texts[0].contains(QString::fromLatin1(c.text)))
                << c.what << ": " << qPrintable(shown.texts[0]);
            // A refused dialog is still open with its input. Cancelling it must leave the result
            // null.
            QTest::mouseClick(dialog.getCancelButton(), Qt::LeftButton);
            EXPECT_EQ(dialog.getCourseCard(), nullptr);
        } else {
            EXPECT_TRUE(shown.texts.isEmpty()) << c.what << ": " << qPrintable(shown.texts.join("; "));
            ASSERT_NE(dialog.getCourseCard(), nullptr) << c.what;
            // Compares pointers, not contents: what comes back must be a different object from the
            // one passed in.
            EXPECT_NE(dialog.getCourseCard(), candidate) << "the dialog hands back its own copy";
        }
        // This holds for the accepted card as well. Adding it to a list is left to the caller.
        EXPECT_EQ(list.size(), 2) << "the caller's list is never changed";
    }
}

TEST(CourseCardDialog, CloseBoxDoesNothingAndTheButtonTextFollowsTheMode)
{
    const GolfCoursePtr links = course(QStringLiteral("Links"));
    const GolfCourseCardList none;
    // Indexed by the mode's number, so the order has to match that of DialogMode. The read-only
    // mode has a button without text.
    const char *texts[] = { "Add", "Amend", "Delete", "" };
    for (int mode = 0; mode < 4; ++mode) {
        CourseCardDialog dialog(nullptr, QStringLiteral("Card"), 0, 0, nullptr, links, DialogMode(mode),
            validCard(links, QStringLiteral("White")), none);
        EXPECT_EQ(dialog.getActionButton()->text(), QString::fromLatin1(texts[mode]));
        EXPECT_TRUE(dialog.isModal());
        show(dialog);
        // The close request is refused, so the dialog has to stay open for the click on its action
        // button.
        dialog.close();
        EXPECT_TRUE(dialog.isVisible()) << mode;
        QTest::mouseClick(dialog.getActionButton(), Qt::LeftButton);
        // Delete gives a card back too, which tells the caller that the user went ahead. View is
        // the one mode here whose button gives none.
        EXPECT_EQ(dialog.getCourseCard() != nullptr, DialogMode(mode) != DialogMode::View) << mode;
    }
    // Escape is "Cancel", which the close box is not: the dialog goes and
    // hands back no card.
    CourseCardDialog dialog(nullptr, QStringLiteral("Card"), 0, 0, nullptr, links, DialogMode::Add,
        validCard(links, QStringLiteral("White")), none);
    show(dialog);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.getCourseCard(), nullptr);
}

TEST(StandardCourseCards, RowsShowEachCardWithItsIconDefaultMarkAndButtons)
{
    const GolfCoursePtr links = course(QStringLiteral("Links"));
    GolfCourseCardList list;
    const GolfCourseCardPtr white = validCard(links, QStringLiteral("White"), 72);
    const GolfCourseCardPtr yellow = validCard(links, QStringLiteral("Yellow"), 70);
    const GolfCourseCardPtr red = validCard(links, QStringLiteral("Red"), 69);
    // A number other than 0 marks the card as one kept in the database, which the row shows by its
    // icon's tip.
    yellow->setInetNo(12);
    yellow->setDefaultCard(true);
    // A disabled hole drops out of the row's figures: Red shows 17 holes, par 72 - 4 = 68 and 7200
    // - 400 = 6800 yards.
    red->getHoles()->setHoleEnabled(18, false);
    for (const auto &card : { white, yellow, red })
        list.add(card);

    StandardCourseCards amend(DialogMode::Amend, list, nullptr, nullptr, nullptr, links);
    struct Row
    {
        const char *name;
        const char *holes;
        const char *par;
        const char *yards;
        const char *sss;
        bool database;
        bool isDefault;
    };
    // In course then card name order.
    const Row rows[] = {
        { "Red", "17", "68", "6800", "69", false, false },
        { "White", "18", "72", "7200", "72", false, false },
        { "Yellow", "18", "72", "7200", "70", true, true },
    };
    ASSERT_EQ(amend.rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const StandardCourseCards::Row &row = amend.row(i);
        EXPECT_EQ(row.cardName->text(), QString::fromLatin1(rows[i].name));
        EXPECT_EQ(row.holes->text(), QString::fromLatin1(rows[i].holes)) << rows[i].name;
        EXPECT_EQ(row.par->text(), QString::fromLatin1(rows[i].par)) << rows[i].name;
        EXPECT_EQ(row.yards->text(), QString::fromLatin1(rows[i].yards)) << rows[i].name;
        // Despite its name, the si label of a row shows the card's SSS.
        EXPECT_EQ(row.si->text(), QString::fromLatin1(rows[i].sss)) << rows[i].name;
        EXPECT_EQ(row.dbIcon->toolTip(),
            rows[i].database ? QStringLiteral("This card is kept up to date<br>via the Fairvale database")
                             : QStringLiteral("This card is stored locally"));
        EXPECT_EQ(row.defaultButton->isSelected(), rows[i].isDefault) << rows[i].name;
        // Rows are 20 high and start at 25, so the third row is at 65.
        EXPECT_EQ(row.card->geometry(), QRect(5, 20 * i + 25, 410, 20));
        EXPECT_TRUE(row.amend->isEnabled());
        EXPECT_TRUE(row.delete_->isEnabled());
    }
    ASSERT_NE(Children<StandardCourseCards>::getAddCard(amend), nullptr);
    // Below three rows the button stands at 40 + 3 x 20 = 100. The empty list at the end of this
    // test has it at 40.
    EXPECT_EQ(Children<StandardCourseCards>::getAddCard(amend)->geometry().topLeft(), QPoint(168, 100));

    // Row 0 is Red. Choosing it must take the mark from Yellow in row 2, though Yellow's stored
    // flag stays set.
    amend.setDefault(0);
    EXPECT_TRUE(amend.isDefaultRow(0));
    EXPECT_FALSE(amend.isDefaultRow(2));
    EXPECT_TRUE(yellow->isDefaultCard()) << "the flags change only when the dialog commits";

    StandardCourseCards view(DialogMode::View, list, nullptr, nullptr, nullptr, links);
    // A read-only list has no such button at all, so the accessor gives null and not a disabled
    // button.
    EXPECT_EQ(Children<StandardCourseCards>::getAddCard(view), nullptr);
    EXPECT_FALSE(view.row(0).amend->isEnabled());
    EXPECT_FALSE(view.row(0).delete_->isEnabled());
    EXPECT_TRUE(view.row(0).view->isEnabled());
    show(view);
    QTest::mouseClick(view.row(0).defaultButton, Qt::LeftButton);
    EXPECT_FALSE(view.isDefaultRow(0)) << "no default choice in a read-only list";

    const GolfCourseCardList empty;
    StandardCourseCards none(DialogMode::Add, empty, nullptr, nullptr, nullptr, links);
    EXPECT_EQ(Children<StandardCourseCards>::getAddCard(none)->geometry().topLeft(), QPoint(168, 40));
}

// Through the widgets: a card added, a hole's par and SI amended, a card
// marked default, another deleted; what the list holds is written into the
// file, saved and read back.
TEST(StandardCourseCards, AddAmendDefaultAndDeleteReachTheSavedFile)
{
    auto file = std::make_shared<GolfFile>(QStringLiteral("Society"));
    const GolfCoursePtr links = course(QStringLiteral("Links"));
    file->getCourseList()->add(links);
    for (const char *name : { "White", "Yellow", "Red" })
        file->getCourseCardList()->add(validCard(links, QString::fromLatin1(name)));
    // The list keeps itself in name order, so the cards stand as Red, White, Yellow whatever order
    // they were added in.
    file->getCourseCardList()->get(2)->setDefaultCard(true); // Yellow
    // The panel gets a clone of the cards that belong to Links. Its work reaches the file's list
    // only through the commit further down.
    const GolfCourseCardListPtr tabCards = GolfCourseCardList(*file->getCourseCardList(), *links).clone();

    StandardCourseCards panel(DialogMode::Amend, *tabCards, nullptr, file, nullptr, links);
    // Wide enough for the rows, which start at 5 and are 410 wide. With four rows the button moves
    // down to 120, still inside the 200.
    panel.resize(420, 200);
    show(panel);

    // "Add Card": a card named Blue with SSS 71.
    answering([&] { QTest::mouseClick(Children<StandardCourseCards>::getAddCard(panel), Qt::LeftButton); },
        [](QWidget &modal) {
            auto *dialog = qobject_cast<CourseCardDialog *>(&modal);
            // A message box is clicked away, so the run goes on to the row count check instead of
            // waiting at an open window.
            if (!dialog)
                return clickOk(modal);
            StandardCourseCard *card = Children<CourseCardDialog>::cardDetails(*dialog);
            QWidget &w = *dialog;
            type(w, Children<StandardCourseCard>::cardNameField(*card), QStringLiteral("Blue"),
                Children<StandardCourseCard>::sssField(*card));
            type(w, Children<StandardCourseCard>::sssField(*card), QStringLiteral("71"), card->parCell(1));
            for (int h = 1; h <= 18; ++h) {
                type(w, card->parCell(h), QStringLiteral("4"), Children<StandardCourseCard>::sssField(*card));
                type(w, card->yardsCell(h), QStringLiteral("350"),
                    Children<StandardCourseCard>::sssField(*card));
                // SI runs down from 18 on hole 1 to 1 on hole 18. That uses each number once, as
                // the dialog demands, and differs from the hole numbers, so the saved values can
                // be told apart from those of the other cards.
                type(w, card->siCell(h), QString::number(19 - h),
                    Children<StandardCourseCard>::sssField(*card));
            }
            QTest::mouseClick(dialog->getActionButton(), Qt::LeftButton);
        });
    // Stops here if the card was not added, because the steps below address rows by number.
    ASSERT_EQ(panel.rowCount(), 4);
    EXPECT_EQ(panel.row(0).cardName->text(), QStringLiteral("Blue"));

    // Mark White (row 2: Blue, Red, White, Yellow) default.
    QTest::mouseClick(panel.row(2).defaultButton, Qt::LeftButton);
    EXPECT_TRUE(panel.isDefaultRow(2));

    // Amend White: hole 7 par 3 and the SI of holes 7 and 8 swapped.
    answering([&] { QTest::mouseClick(panel.row(2).amend, Qt::LeftButton); },
        [](QWidget &modal) {
            auto *dialog = qobject_cast<CourseCardDialog *>(&modal);
            if (!dialog)
                return clickOk(modal);
            StandardCourseCard *card = Children<CourseCardDialog>::cardDetails(*dialog);
            type(*dialog, card->parCell(7), QStringLiteral("3"),
                Children<StandardCourseCard>::sssField(*card));
            // Holes 7 and 8 both have SI 8 until the next entry. A cell takes any number in range;
            // repeated SIs are looked for when the action button is pressed, so both entries must
            // be made before that.
            type(
                *dialog, card->siCell(7), QStringLiteral("8"), Children<StandardCourseCard>::sssField(*card));
            type(
                *dialog, card->siCell(8), QStringLiteral("7"), Children<StandardCourseCard>::sssField(*card));
            QTest::mouseClick(dialog->getActionButton(), Qt::LeftButton);
        });
    // Par 72 less 1 for hole 7. The rows are rebuilt after a change, so ask the panel for a row
    // again and do not keep a reference to an old one.
    EXPECT_EQ(panel.row(2).par->text(), QStringLiteral("71"));
    EXPECT_TRUE(panel.isDefaultRow(2)) << "the default choice outlives the rebuilt rows";

    // Delete Red (row 1).
    answering([&] { QTest::mouseClick(panel.row(1).delete_, Qt::LeftButton); },
        [](QWidget &modal) {
            // Nothing is typed here; pressing the action button confirms the deletion.
            if (auto *dialog = qobject_cast<CourseCardDialog *>(&modal))
                QTest::mouseClick(dialog->getActionButton(), Qt::LeftButton);
        });
    ASSERT_EQ(panel.rowCount(), 3);
    EXPECT_TRUE(panel.isDefaultRow(1)) << "White, now row 1, is still the default";

    // The course dialog's commit: the tab's cards replace the course's cards.
    panel.applyDefaults();
    // Takes out the course's old cards first. Without this White and Yellow would be in the file
    // twice, and the deleted Red would still be there.
    file->getCourseCardList()->removeAllCourseCards(*links);
    for (const GolfCourseCardPtr &card : panel.getCards()->items()) {
        // The list is ordered by course and then by card name, so a card needs its course before
        // it is added.
        card->setCourse(links);
        file->getCourseCardList()->add(card);
    }
    // The folder is removed when this object goes out of scope, so it has to live until the file
    // has been read back.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("society.glf"));
    ASSERT_TRUE(file->save(path));
    // A second, empty file object, so the values checked below come from the disk and not from
    // memory.
    GolfFile loaded;
    ASSERT_TRUE(loaded.load(path));

    struct Expected
    {
        const char *name;
        int sss;
        int par;
        int yards;
        bool isDefault;
    };
    // Blue's yards are 18 x 350 = 6300. White has lost one stroke of par and gained the default
    // mark; Yellow has lost that mark and is otherwise as it was.
    const Expected expected[] = {
        { "Blue", 71, 72, 6300, false },
        { "White", 72, 71, 7200, true },
        { "Yellow", 72, 72, 7200, false },
    };
    const GolfCourseCardListPtr &cards = loaded.getCourseCardList();
    ASSERT_EQ(cards->size(), 3);
    for (int i = 0; i < 3; ++i) {
        const GolfCourseCard &card = *cards->get(i);
        EXPECT_EQ(card.getName(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(card.getCourse()->getName(), QStringLiteral("Links"));
        EXPECT_EQ(card.getSSS(), expected[i].sss) << expected[i].name;
        EXPECT_EQ(card.getHoles()->getPar(), expected[i].par) << expected[i].name;
        EXPECT_EQ(card.getHoles()->getYards(), expected[i].yards) << expected[i].name;
        EXPECT_EQ(card.isDefaultCard(), expected[i].isDefault) << expected[i].name;
    }
    const GolfCardHoles &white = *cards->get(1)->getHoles();
    EXPECT_EQ(white.getHolePar(7), 3);
    EXPECT_EQ(white.getHoleSI(7), 8);
    EXPECT_EQ(white.getHoleSI(8), 7);
    // Blue's first hole was typed as 19 - 1 = 18.
    EXPECT_EQ(cards->get(0)->getHoles()->getHoleSI(1), 18);
}

// With no card to show, the delete dialog's panel stays read-only; the amend
// dialog's par, yards, SI and SSS cells take typing, as its panel is made.
TEST(CourseCardDelete, WithNoCardToShowNoCellTakesTyping)
{
    const auto file = std::make_shared<GolfFile>(QStringLiteral("Society"));
    const GolfCourseListPtr &courses = file->getCourseList();
    courses->add(course(QStringLiteral("Links")));
    const GolfCourseCardListPtr &cards = file->getCourseCardList();
    // Both dialogs get a null card, and the file has a course but no cards, so there is none they
    // could pick for themselves.
    CourseCardDelete remove(nullptr, QStringLiteral("Delete Golf Course Card"), 0, 0, file, nullptr);
    CourseCardAmend amend(nullptr, QStringLiteral("Amend Golf Course Card"), 0, 0, file, nullptr);
    const struct
    {
        const char *what;
        StandardCourseCard *panel;
        bool editable;
    } cases[] = {
        { "delete", Children<CourseCardFileDialog>::getCardDetails(remove), false },
        { "amend", Children<CourseCardFileDialog>::getCardDetails(amend), true },
    };
    for (const auto &c : cases) {
        // Counts the cells open to typing. 18 holes with par, yards and SI make 54, so a single
        // cell in the wrong state shows up in the figure.
        int editable = 0;
        for (int h = 1; h <= 18; ++h) {
            for (QLineEdit *cell : { c.panel->parCell(h), c.panel->yardsCell(h), c.panel->siCell(h) })
                editable += cell->isReadOnly() ? 0 : 1;
        }
        EXPECT_EQ(editable, c.editable ? 54 : 0) << c.what;
        EXPECT_EQ(!Children<StandardCourseCard>::sssField(*c.panel)->isReadOnly(), c.editable) << c.what;
        // Expected of both dialogs: without a card even the amend dialog keeps the name closed,
        // while its other cells are open.
        EXPECT_TRUE(Children<StandardCourseCard>::cardNameField(*c.panel)->isReadOnly()) << c.what;
    }
    EXPECT_EQ(remove.getCard(), nullptr);
    // With no card chosen the button must do nothing and leave the empty list as it is.
    QTest::mouseClick(remove.getDeleteButton(), Qt::LeftButton);
    EXPECT_EQ(cards->size(), 0);
}

// The pop-up's dialogs change the file's own list: the amend keeps the list
// in order and clears the uploaded flag; the delete takes exactly the card
// shown, even when another course has a card of its name.
TEST(CourseCardAmend, AmendAndDeleteWorkOnTheFilesOwnCards)
{
    const auto file = std::make_shared<GolfFile>(QStringLiteral("Society"));
    const GolfCourseListPtr &courses = file->getCourseList();
    const GolfCourseCardListPtr &cards = file->getCourseCardList();
    const GolfCoursePtr links = course(QStringLiteral("Links"));
    const GolfCoursePtr heath = course(QStringLiteral("Heath"));
    courses->add(links);
    courses->add(heath);
    const GolfCourseCardPtr white = validCard(links, QStringLiteral("White"));
    const GolfCourseCardPtr yellow = validCard(links, QStringLiteral("Yellow"));
    const GolfCourseCardPtr heathWhite = validCard(heath, QStringLiteral("White"));
    for (const auto &card : { white, yellow, heathWhite })
        cards->add(card);
    // Set beforehand so that the check after the amendment can see the flag being cleared.
    yellow->setUploaded(true);

    {
        // Given a card, the dialog works on that one and shows no boxes to choose from. The block
        // ends its life before the delete dialog is made.
        CourseCardAmend dialog(nullptr, QStringLiteral("Amend Golf Course Card"), 0, 0, file, yellow);
        EXPECT_FALSE(dialog.showsListBox());
        show(dialog);
        StandardCourseCard *panel = Children<CourseCardFileDialog>::getCardDetails(dialog);
        EXPECT_FALSE(Children<StandardCourseCard>::cardNameField(*panel)->isReadOnly())
            << "a shown card is editable whole";
        type(dialog, Children<StandardCourseCard>::cardNameField(*panel), QStringLiteral("Blue"),
            Children<StandardCourseCard>::sssField(*panel));
        type(dialog, panel->parCell(2), QStringLiteral("5"), Children<StandardCourseCard>::sssField(*panel));
        QTest::mouseClick(dialog.getAmendButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }
    // Read through the pointer held since before the dialog: the amendment goes into the file's
    // own card object, unlike CourseCardDialog, which hands back a copy.
    EXPECT_EQ(yellow->getName(), QStringLiteral("Blue"));
    EXPECT_EQ(yellow->getHoles()->getHolePar(2), 5);
    EXPECT_FALSE(yellow->hasBeenUploaded());
    ASSERT_EQ(cards->size(), 3);
    // Renaming moves the card. As Links Yellow it stood last, at index 2; as Links Blue it comes
    // before Links White.
    EXPECT_EQ(cards->get(1), yellow) << "Heath White, Links Blue, Links White";

    {
        // Opened without a card: the choice boxes pick the first course
        // with cards (Heath) and its first card; choose Links White.
        CourseCardDelete dialog(nullptr, QStringLiteral("Delete Golf Course Card"), 0, 0, file, nullptr);
        EXPECT_TRUE(dialog.showsListBox());
        EXPECT_EQ(dialog.getCard(), heathWhite);
        StandardCourseListBox *courseBox
            = Children<CourseCardFileDialog>::getCourseSelectionPanel(dialog)->getNameBox();
        // Courses are in name order, so index 1 is Links. Choosing it fills the card box with that
        // course's two cards.
        courseBox->setCurrentIndex(1);
        StandardCourseCardListBox *cardBox = dialog.getCourseCardSelectionPanel()->getNameBox();
        ASSERT_EQ(cardBox->count(), 2);
        // Blue is at index 0 and White at index 1.
        cardBox->setCurrentIndex(1);
        // Compares the card object, because Heath has a White as well and the name would not tell
        // them apart.
        EXPECT_EQ(dialog.getCard(), white);
        EXPECT_TRUE(Children<CourseCardFileDialog>::getCardDetails(dialog)->parCell(1)->isReadOnly());
        show(dialog);
        QTest::mouseClick(dialog.getDeleteButton(), Qt::LeftButton);
    }
    ASSERT_EQ(cards->size(), 2);
    // Heath's White must still be here, which shows that the delete went by the card shown and not
    // by its name.
    EXPECT_EQ(cards->get(0), heathWhite);
    EXPECT_EQ(cards->get(1), yellow);
}

} // namespace golf
