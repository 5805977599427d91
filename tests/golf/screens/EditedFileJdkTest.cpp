// A file edited through the screens stays readable by the reference
// platform: what we save after the real dialogs have added a player, a
// handicap reset, a course with a card and a practice card is a stream the
// JDK reads and writes again with the same bytes.

#include "WindowTestSupport.h"

#include "tests/golf/screens/cards/PracticeCardNewChildren.h"
#include "tests/golf/screens/cards/PracticeCardSelectionChildren.h"
#include "tests/golf/screens/courses/CourseCardDialogChildren.h"
#include "tests/golf/screens/courses/CourseDialogChildren.h"
#include "tests/golf/screens/players/PlayerAmendHandicapChildren.h"
#include "tests/golf/screens/players/PlayerNewChildren.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/screens/cards/PracticeCardDelete.h"
#include "golf/screens/cards/PracticeCardNew.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/cards/StandardCardListBox.h"
#include "golf/screens/courses/CourseCardDialog.h"
#include "golf/screens/courses/CourseNew.h"
#include "golf/screens/courses/StandardCardNumberTextfield.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/screens/players/PlayerAmendHandicap.h"
#include "golf/screens/players/PlayerNew.h"
#include "golf/screens/players/StandardHandicapAmendment.h"
#include "golf/screens/players/StandardPlayer.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/screens/cards/StandardCardChildren.h"
#include "tests/golf/screens/courses/StandardCourseCardChildren.h"
#include "tests/golf/screens/courses/StandardCourseCardsChildren.h"
#include "tests/golf/screens/courses/StandardCourseChildren.h"
#include "tests/golf/screens/players/StandardHandicapAmendmentChildren.h"
#include "tests/golf/screens/players/StandardPlayerChildren.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace golf;
using Modal = StandardDialog::Modality;

namespace {

// Types into the field as the user does and moves the focus on.
void type(QLineEdit *field, const QString &text, QWidget *next)
{
    // A line edit reports the end of editing when it loses the focus, so `next` has to be a
    // different widget from `field`. Events are processed after each move, so that whatever the
    // focus change queued has run before the next step.
    field->setFocus();
    QApplication::processEvents();
    // With everything selected the first key replaces the old text instead of adding to it.
    field->selectAll();
    QTest::keyClicks(field, text);
    next->setFocus();
    QApplication::processEvents();
}

// Types into the field of the active window and leaves it with Tab.
void typeAndTab(QLineEdit *field, const QString &text)
{
    // Tab picks the next widget itself, so the caller needs no neighbour to pass. This suits a
    // dialog of which the test knows just one field.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// Keyboard focus takes effect in the active window only, so the typing helpers rely on this wait.
// The function returns void because a fatal assertion cannot be used in one that returns a value.
void showActive(QWidget &dialog)
{
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Saved, the file is a fixed point of the JDK's reader and writer.
void expectTheJdkWritesItAgainAsItIs(GolfFile &file, const QString &path)
{
    // The outcome converts to true on success, and its detail text explains a failure in the test
    // log.
    const golf::GolfFileOutcome saved = file.save(path);
    ASSERT_TRUE(saved) << saved.detail().toStdString();
    const QByteArray ours = shelltest::readFile(path);
    // The JDK gets exactly the bytes on disk. No value means it gave no result to compare;
    // otherwise `written` holds what it wrote after reading them, and one differing byte fails the
    // test.
    const auto jdk = shelltest::readWithJdk(ours);
    ASSERT_TRUE(jdk.has_value());
    EXPECT_EQ(jdk->written, ours);
}

} // namespace

// The steps build on each other in one file: the handicap reset and the practice card need the
// player, and the practice card also needs the course and its card. Each dialog lives in a block
// of its own, so it is gone before the next one opens, and the size checks between the blocks stop
// the test before a later step asks for a missing record.
TEST(EditedFileJdk, PlayerResetCourseCardAndPracticeCardFromTheDialogsStayAFixedPoint)
{
    // Declared first and so destroyed last, after the dialogs and the file.
    const windowtest::Installation install;
    QTemporaryDir dir;
    const auto file = std::make_shared<GolfFile>(QStringLiteral("Club"));

    {
        // Shown with show(), which returns at once even for a modal dialog, so the test can drive
        // it directly and read result() afterwards.
        PlayerNew dialog(nullptr, QStringLiteral("New Player"), Modal::Modal, 0, 0, file->getPlayerList());
        showActive(dialog);
        StandardPlayer *panel = platform::Children<PlayerNew>::panel(dialog);
        type(platform::Children<StandardPlayer>::getFirstName(*panel), QStringLiteral("Ann"),
            platform::Children<StandardPlayer>::getSurname(*panel));
        type(platform::Children<StandardPlayer>::getSurname(*panel), QStringLiteral("Lee"),
            platform::Children<StandardPlayer>::getEmail(*panel));
        // The telephone field only takes the focus here and after the handicap; nothing is typed
        // into it.
        type(platform::Children<StandardPlayer>::getEmail(*panel), QStringLiteral("ann@example.org"),
            platform::Children<StandardPlayer>::getTelephone(*panel));
        QTest::mouseClick(platform::Children<StandardPlayer>::getHcap3Card(*panel), Qt::LeftButton);
        type(platform::Children<StandardPlayer>::getHandicap(*panel), QStringLiteral("18.4"),
            platform::Children<StandardPlayer>::getTelephone(*panel));
        QTest::mouseClick(platform::Children<PlayerNew>::addButton(dialog), Qt::LeftButton);
        // Accepted tells a committed record from a refused one, which would leave the dialog open.
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    ASSERT_EQ(file->getPlayerList()->size(), 1);
    const GolfPlayerPtr ann = file->getPlayerList()->get(0);

    {
        PlayerAmendHandicap dialog(
            nullptr, QStringLiteral("Amend Player Handicap"), Modal::Modal, 0, 0, file, ann);
        showActive(dialog);
        // The first function makes the details dialog appear, the second fills it in and closes
        // it.
        windowtest::answeringDialogs(
            [&] {
                QTest::mouseClick(platform::Children<PlayerAmendHandicap>::addButton(dialog), Qt::LeftButton);
            },
            [](QWidget &details) {
                // The panel is looked up by type, so the test does not depend on the class of the
                // dialog around it.
                auto *panel = details.findChild<StandardHandicapAmendment *>();
                ASSERT_NE(panel, nullptr);
                typeAndTab(platform::Children<StandardHandicapAmendment>::getNewHandicapField(*panel),
                    QStringLiteral("16"));
                windowtest::clickButton(details, QStringLiteral("Add"));
            });
    }
    // The reset is in the file as soon as the details dialog has added it. The amend dialog is
    // just destroyed at the end of its block, with no accepting step.
    ASSERT_EQ(file->getHandicapResetList()->size(), 1);

    {
        CourseNew dialog(nullptr, QStringLiteral("New Golf Course"), 0, 0, file);
        showActive(dialog);
        StandardCourse *details = platform::Children<CourseDialog>::details(dialog);
        type(platform::Children<StandardCourse>::getCourseNameField(*details), QStringLiteral("Ashby"),
            platform::Children<StandardCourse>::getTelephoneField(*details));
        type(platform::Children<StandardCourse>::getTelephoneField(*details), QStringLiteral("01632 960123"),
            platform::Children<StandardCourse>::getWebsiteField(*details));
        type(platform::Children<StandardCourse>::getWebsiteField(*details), QStringLiteral("www.ashby.org"),
            platform::Children<StandardCourse>::getCourseNameField(*details));
        windowtest::answeringDialogs(
            [&] {
                QTest::mouseClick(platform::Children<StandardCourseCards>::getAddCard(
                                      *platform::Children<CourseDialog>::cards(dialog)),
                    Qt::LeftButton);
            },
            [](QWidget &modal) {
                auto *cardDialog = qobject_cast<CourseCardDialog *>(&modal);
                ASSERT_NE(cardDialog, nullptr);
                StandardCourseCard *card = platform::Children<CourseCardDialog>::cardDetails(*cardDialog);
                // A place to send the focus after each cell, so that the cell's edit is finished
                // before the next one starts.
                QLineEdit *away = platform::Children<StandardCourseCard>::sssField(*card);
                type(platform::Children<StandardCourseCard>::cardNameField(*card), QStringLiteral("White"),
                    away);
                // This field is `away` itself, so the focus has to go elsewhere: to the par cell
                // of hole 1.
                type(platform::Children<StandardCourseCard>::sssField(*card), QStringLiteral("70"),
                    platform::Children<golf::StandardCourseCard>::parCell(*card, 1));
                // Holes 3, 6, 9, 12, 15 and 18 get par 3 and the other twelve par 4, 66 in all.
                // The yards run from 301 to 318. The last column runs from 18 at hole 1 down to 1
                // at hole 18, so no value occurs twice.
                for (int h = 1; h <= 18; ++h) {
                    type(platform::Children<golf::StandardCourseCard>::parCell(*card, h),
                        QString::number(h % 3 == 0 ? 3 : 4), away);
                    type(platform::Children<golf::StandardCourseCard>::yardsCell(*card, h),
                        QString::number(300 + h), away);
                    type(platform::Children<golf::StandardCourseCard>::siCell(*card, h),
                        QString::number(19 - h), away);
                }
                QTest::mouseClick(cardDialog->getActionButton(), Qt::LeftButton);
            });
        // The new card is counted in the dialog's own list here; the file's lists are checked once
        // the course has been accepted.
        ASSERT_EQ(platform::Children<CourseDialog>::cards(dialog)->getCards()->size(), 1);
        QTest::mouseClick(dialog.getActionButton(), Qt::LeftButton);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    ASSERT_EQ(file->getCourseList()->size(), 1);
    ASSERT_EQ(file->getCourseCardList()->size(), 1);

    {
        PracticeCardNew dialog(nullptr, 0, 0, file);
        showActive(dialog);
        int strokes = 0;
        StandardCard &panel = *platform::Children<PracticeCardNew>::cardPanel(dialog);
        children(panel).playerNameListBox->setCurrentIndex(0);
        children(panel).courseNameListBox->setCurrentIndex(0);
        // Only the player and the course were chosen. The course card follows from the course,
        // which has just this one.
        ASSERT_EQ(panel.getCard()->getCourseCard()->getName(), QStringLiteral("White"));
        for (int h = 1; h <= 18; ++h) {
            // Holes count from 1 and the Score array from 0. The scores repeat 4, 5, 6, 3 from
            // hole 1 on: four full rounds of 18 strokes plus 4 and 5 for the last two holes make
            // 81.
            type(children(panel).Score[std::size_t(h - 1)], QString::number(h % 4 + 3),
                children(panel).CourseSSS);
            strokes += h % 4 + 3;
        }
        QTest::mouseClick(platform::Children<PracticeCardNew>::addButton(dialog), Qt::LeftButton);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(file->getCardList()->size(), 1);
        // The stored card has to add up to the 81 strokes that were typed, so a score lost on the
        // way to the file shows here.
        EXPECT_EQ(file->getCardList()->get(0)->getHoles()->getScore(), strokes);
    }

    expectTheJdkWritesItAgainAsItIs(*file, dir.filePath(QStringLiteral("added.glf")));

    // Deleting the card leaves no trace of it in the file.
    {
        PracticeCardDelete dialog(nullptr, 0, 0, file);
        showActive(dialog);
        // The card is picked by its place in the list once the player has been chosen; index 0 is
        // the one card entered above.
        platform::Children<PracticeCardSelection>::playerSelection(dialog)->setCurrentIndex(0);
        platform::Children<PracticeCardSelection>::cardSelection(dialog)->setCurrentIndex(0);
        QTest::mouseClick(dialog.getActionButton(), Qt::LeftButton);
    }
    ASSERT_EQ(file->getCardList()->size(), 0);
    const QString path = dir.filePath(QStringLiteral("deleted.glf"));
    expectTheJdkWritesItAgainAsItIs(*file, path);
    // Loaded into a new file object, so the checks below see what was written and not what is
    // still in memory.
    GolfFile loaded;
    const golf::GolfFileOutcome opened = loaded.load(path);
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    EXPECT_EQ(loaded.getCardList()->size(), 0);
    // Besides its place in the list, the card could also survive as the current one.
    EXPECT_EQ(loaded.getCardList()->getCurrent(), nullptr);
    // Compares pointers, not names: the reset must refer to the very player in the list, so the
    // shared reference has come through the stream as one object and not as two equal ones.
    EXPECT_EQ(loaded.getHandicapResetList()->get(0)->getPlayer(), loaded.getPlayerList()->get(0));
}
