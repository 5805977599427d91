// The course dialogs driven through their widgets, and what they write.

#include "tests/golf/screens/courses/CourseDialogChildren.h"

#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/screens/courses/CourseAmend.h"
#include "golf/screens/courses/CourseDelete.h"
#include "golf/screens/courses/CourseNew.h"
#include "golf/screens/courses/CoursePrintOut.h"
#include "golf/screens/courses/CourseView.h"
#include "golf/screens/courses/CoursesView.h"
#include "golf/screens/courses/CoursesViewTableRules.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/screens/courses/StandardCourseFacilities.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/screens/courses/StandardCourseListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardIconButton.h"
#include "golf/ui/widgets/StandardTable.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/screens/courses/CoursesViewChildren.h"
#include "tests/golf/screens/courses/StandardCourseChildren.h"
#include "tests/golf/screens/courses/StandardCourseFacilitiesChildren.h"
#include "tests/golf/ui/dialogs/ErrorBoxChildren.h"
#include "tests/golf/ui/dialogs/StandardDialogChildren.h"
#include "tests/golf/ui/widgets/UserInput.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

using namespace golf;
using userinput::typeOver;

namespace {

// Clicks the button, closing every message box it opens; their titles and texts.
QStringList clickAnswering(QPushButton *button)
{
    QStringList messages;
    // A modal box that runs its own event loop keeps the click from returning, so the boxes are
    // closed from a timer that goes on firing inside that loop. It is declared after the list and
    // so destroyed first; no tick can reach a list that is gone.
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&messages] {
        // The cast gives null both when no modal widget is open and when the open one is not an
        // ErrorBox; such a tick does nothing and the next one looks again.
        if (auto *box = qobject_cast<ErrorBox *>(QApplication::activeModalWidget())) {
            // Read before OK is clicked, while the box is sure to exist. Title and text go into
            // one entry, so a test can look for either with contains().
            messages << box->windowTitle() + " / "
                    + platform::Children<ErrorBox>::getErrorMessageArea(*box)->toPlainText();
            QTest::mouseClick(platform::Children<ErrorBox>::getOkButton(*box), Qt::LeftButton);
        }
    });
    // Has to come before the click: while a box holds mouseClick(), no later line here is reached.
    timer.start();
    QTest::mouseClick(button, Qt::LeftButton);
    return messages;
}

// Builds a file with two courses, Ashby then Brook, each with a White and a Yellow card: two
// courses and four cards. The tests count on these totals and on the order, for instance when they
// pick index 0 for Ashby.
GolfFilePtr society()
{
    auto file = std::make_shared<GolfFile>();
    for (const char *name : { "Ashby", "Brook" }) {
        auto course = std::make_shared<GolfCourse>();
        // The name is set before addCourse(), which refuses a course whose name the list already
        // holds.
        course->setName(QString::fromLatin1(name));
        course->addCourse(*file->getCourseList());
        for (const char *tees : { "White", "Yellow" }) {
            auto card = std::make_shared<GolfCourseCard>();
            // Ties the card to the course object itself; the rename test later compares
            // getCourse() with that same pointer.
            card->setCourse(course);
            card->setName(QString::fromLatin1(tees));
            file->getCourseCardList()->add(card);
        }
    }
    return file;
}

} // namespace

// Presses the action button three times on one dialog: with no name, with a taken name and with a
// free one. The first two presses must each bring up one message and leave the dialog usable, so
// that the third can succeed after a correction.
TEST(CourseNew, RefusesAnEmptyOrTakenNameAndAddsAValidCourse)
{
    const GolfFilePtr file = society();
    CourseNew dialog(nullptr, QStringLiteral("New Golf Course"), 0, 0, file);
    dialog.show();
    QStringList messages = clickAnswering(dialog.getActionButton());
    // An ASSERT, because messages[0] is read next and an empty list has no such element.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Please enter a course name")))
        << qPrintable(messages[0]);
    typeOver(platform::Children<StandardCourse>::getCourseNameField(
                 *platform::Children<CourseDialog>::details(dialog)),
        QStringLiteral("Ashby"));
    messages = clickAnswering(dialog.getActionButton());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Please enter a new course name or amend the original")));
    EXPECT_EQ(file->getCourseList()->size(), 2);

    typeOver(platform::Children<StandardCourse>::getCourseNameField(
                 *platform::Children<CourseDialog>::details(dialog)),
        QStringLiteral("Carden"));
    // Ticked on another panel than the name, so the checks below show that the action button
    // brings both panels together in the stored course. Shop stays unticked and must come out as
    // null.
    platform::Children<golf::StandardCourseFacilities>::getBox(
        *platform::Children<CourseDialog>::facilities(dialog), CourseFacility::Pro)
        ->click();
    EXPECT_TRUE(clickAnswering(dialog.getActionButton()).isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Fetched from the file by name, not from the dialog, so a non-null result proves that the
    // course was stored.
    const GolfCoursePtr added = file->getCourseList()->getCourse(QStringLiteral("Carden"));
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added->getPro(), nullptr);
    EXPECT_EQ(added->getShop(), nullptr);
}

// Takes one dialog through four states: nothing chosen, Ashby chosen, Ashby renamed to Brook and
// refused, and Ashby saved under its own name with a new e-mail. The last guards the duplicate
// check: if it counted the course being amended, no course could be saved without a rename.
TEST(CourseAmend, ChosenFromTheBoxItRefusesAnotherCoursesNameAndKeepsItsOwn)
{
    const GolfFilePtr file = society();
    // The stored object, fetched before the dialog exists, so the later checks on it show what the
    // dialog wrote to the file and when.
    const GolfCoursePtr ashby = file->getCourseList()->getCourse(QStringLiteral("Ashby"));
    // The null is the course. Without one the dialog offers a box to choose from, which is checked
    // next.
    CourseAmend dialog(nullptr, QStringLiteral("Amend Golf Course"), 0, 0, nullptr, file);
    dialog.show();
    ASSERT_NE(platform::Children<CourseDialog>::choice(dialog), nullptr);
    // Nothing chosen: nothing to amend, and the dialog stays.
    EXPECT_FALSE(dialog.getActionButton()->isEnabled());
    // A disabled button swallows the click, so there is neither a message nor an accepted result.
    EXPECT_TRUE(clickAnswering(dialog.getActionButton()).isEmpty());
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // Index 0 is Ashby, the first course society() adds. Choosing it must fill the details panel
    // and give the button something to work on.
    platform::Children<CourseDialog>::choice(dialog)->getNameBox()->setCurrentIndex(0);
    EXPECT_EQ(platform::Children<StandardCourse>::getCourseNameField(
                  *platform::Children<CourseDialog>::details(dialog))
                  ->text(),
        QStringLiteral("Ashby"));
    typeOver(platform::Children<StandardCourse>::getCourseNameField(
                 *platform::Children<CourseDialog>::details(dialog)),
        QStringLiteral("Brook"));
    const QStringList messages = clickAnswering(dialog.getActionButton());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(
        messages[0].contains(QStringLiteral("This course name is already taken, please choose another")));
    // A refused amendment must not leave the stored course half changed.
    EXPECT_EQ(ashby->getName(), QStringLiteral("Ashby"));

    typeOver(platform::Children<StandardCourse>::getCourseNameField(
                 *platform::Children<CourseDialog>::details(dialog)),
        QStringLiteral("Ashby"));
    typeOver(
        platform::Children<StandardCourse>::getEmailField(*platform::Children<CourseDialog>::details(dialog)),
        QStringLiteral("club@ashby.example"));
    EXPECT_TRUE(clickAnswering(dialog.getActionButton()).isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ashby->getCourseAddress()->getEmail(), QStringLiteral("club@ashby.example"));
    // Two courses with two cards each make 4, and the list filtered by Ashby holds 2: amending
    // neither drops nor doubles a card.
    ASSERT_EQ(file->getCourseCardList()->size(), 4);
    EXPECT_EQ(GolfCourseCardList(*file->getCourseCardList(), *ashby).size(), 2);
}

// Runs the three dialogs through the same two checks: whether the action button is enabled on
// opening, and whether a choice in the box enables it. Amend and Delete without a course have to
// wait for the choice; New has nothing to wait for.
TEST(CourseDialogs, TheButtonOfAChoiceWaitsForACourseToBeChosen)
{
    struct Case
    {
        const char *dialog;
        // False passes a null course to Amend and Delete. New takes no course, so its row could
        // hold either value.
        bool givenCourse;
        bool enabledAtOnce;
    };
    const Case cases[] = {
        { "Amend", false, false },
        { "Delete", false, false },
        { "Amend", true, true },
        { "Delete", true, true },
        { "New", false, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + (c.givenCourse ? " of a course" : " from the menu"));
        const GolfFilePtr file = society();
        const GolfCoursePtr given
            = c.givenCourse ? file->getCourseList()->getCourse(QStringLiteral("Brook")) : nullptr;
        std::unique_ptr<CourseDialog> dialog;
        const QString which = QString::fromLatin1(c.dialog);
        // Mind the argument order: CourseAmend takes the course before the file, CourseDelete
        // takes it after.
        if (which == QLatin1String("Amend"))
            dialog = std::make_unique<CourseAmend>(nullptr, which, 0, 0, given, file);
        else if (which == QLatin1String("Delete"))
            dialog = std::make_unique<CourseDelete>(nullptr, which, 0, 0, file, given);
        else
            dialog = std::make_unique<CourseNew>(nullptr, which, 0, 0, file);
        EXPECT_EQ(dialog->getActionButton()->isEnabled(), c.enabledAtOnce);
        // Null where the dialog has no box, as with a given course, and then the choice is
        // skipped. Index 1 is Brook.
        if (platform::Children<CourseDialog>::choice(*dialog)) {
            platform::Children<CourseDialog>::choice(*dialog)->getNameBox()->setCurrentIndex(1);
            EXPECT_TRUE(dialog->getActionButton()->isEnabled());
        }
        // Opening a dialog and choosing a course must not write; even Delete and New leave both
        // courses in place until their button is pressed.
        EXPECT_EQ(file->getCourseList()->size(), 2) << "nothing written";
    }
}

TEST(CourseAmend, TheScoreCardsTabShowsTheCoursesCardsAndKeepsThemOnARename)
{
    const GolfFilePtr file = society();
    const GolfCoursePtr brook = file->getCourseList()->getCourse(QStringLiteral("Brook"));
    CourseAmend dialog(nullptr, QStringLiteral("Amend Course"), 0, 0, brook, file);
    dialog.show();
    ASSERT_NE(platform::Children<CourseDialog>::cards(dialog), nullptr);
    // Two rows are Brook's White and Yellow; four would mean that the tab ignores which course a
    // card belongs to.
    EXPECT_EQ(platform::Children<CourseDialog>::cards(dialog)->rowCount(), 2);
    typeOver(platform::Children<StandardCourse>::getCourseNameField(
                 *platform::Children<CourseDialog>::details(dialog)),
        QStringLiteral("Brook Vale"));
    EXPECT_TRUE(clickAnswering(dialog.getActionButton()).isEmpty());
    ASSERT_EQ(file->getCourseCardList()->size(), 4);
    // Filtered by the course after its rename: a card that had lost its link to Brook would be
    // missing and the size would fall below 2.
    const GolfCourseCardList own(*file->getCourseCardList(), *brook);
    ASSERT_EQ(own.size(), 2);
    for (const auto &card : own.items())
        EXPECT_EQ(card->getCourse(), brook);
}

// What is typed or ticked has to stay in the dialog until the action button commits it. One change
// is made on each of two panels, since either could write through to the stored course by itself.
TEST(CourseAmend, CancelLeavesTheStoredCourseAsItWas)
{
    const GolfFilePtr file = society();
    const GolfCoursePtr ashby = file->getCourseList()->getCourse(QStringLiteral("Ashby"));
    CourseAmend dialog(nullptr, QStringLiteral("Amend Course"), 0, 0, ashby, file);
    dialog.show();
    EXPECT_EQ(platform::Children<CourseDialog>::choice(dialog), nullptr);
    typeOver(platform::Children<StandardCourse>::getCourseNameField(
                 *platform::Children<CourseDialog>::details(dialog)),
        QStringLiteral("Ashby Park"));
    platform::Children<golf::StandardCourseFacilities>::getBox(
        *platform::Children<CourseDialog>::facilities(dialog), CourseFacility::Shop)
        ->click();
    QTest::mouseClick(dialog.getCancelButton(), Qt::LeftButton);
    EXPECT_EQ(ashby->getName(), QStringLiteral("Ashby"));
    EXPECT_EQ(ashby->getShop(), nullptr);
}

TEST(CourseDelete, RemovesTheCourseAndEveryCardOfIt)
{
    const GolfFilePtr file = society();
    const GolfCoursePtr ashby = file->getCourseList()->getCourse(QStringLiteral("Ashby"));
    CourseDelete dialog(nullptr, QStringLiteral("Delete Course"), 0, 0, file, ashby);
    dialog.show();
    // Delete shows the same panels as Amend, but locked: the name cannot be edited and the
    // facility boxes cannot be ticked.
    EXPECT_FALSE(platform::Children<StandardCourse>::getCourseNameField(
        *platform::Children<CourseDialog>::details(dialog))
                     ->isEditable());
    EXPECT_FALSE(platform::Children<golf::StandardCourseFacilities>::getBox(
        *platform::Children<CourseDialog>::facilities(dialog), CourseFacility::Shop)
                     ->isEnabled());
    // Clicked without clickAnswering(), so this counts on no message box: nothing here would close
    // one.
    QTest::mouseClick(dialog.getActionButton(), Qt::LeftButton);
    EXPECT_EQ(file->getCourseList()->size(), 1);
    // Four cards less Ashby's two leaves 2, and the loop makes sure that they are Brook's and not
    // just any two.
    ASSERT_EQ(file->getCourseCardList()->size(), 2);
    for (const auto &card : file->getCourseCardList()->items())
        EXPECT_EQ(card->getCourse()->getName(), QStringLiteral("Brook"));
}

TEST(CourseView, ShowsTheCourseReadOnlyWithAPrintButton)
{
    const GolfFilePtr file = society();
    const GolfCoursePtr brook = file->getCourseList()->getCourse(QStringLiteral("Brook"));
    CourseView dialog(nullptr, QStringLiteral("View Course"), 0, 0, file, brook);
    // A dialog for viewing has no action button at all, so code that handles course dialogs alike
    // must expect null here.
    EXPECT_EQ(dialog.getActionButton(), nullptr);
    EXPECT_NE(platform::Children<StandardDialog>::getPrintButton(dialog), nullptr);
    EXPECT_EQ(platform::Children<StandardCourse>::getCourseNameField(
                  *platform::Children<CourseDialog>::details(dialog))
                  ->text(),
        QStringLiteral("Brook"));
    EXPECT_FALSE(platform::Children<StandardCourse>::getCourseNameField(
        *platform::Children<CourseDialog>::details(dialog))
                     ->isEditable());
}

TEST(CoursesView, ViewCourseWaitsForARowAndTheTableReadsEachCourse)
{
    const GolfFilePtr file = society();
    // The front item is Ashby, so the number has to turn up in row 0, column 1 of the table.
    file->getCourseList()->items().front()->getCourseAddress()->setTelephone(QStringLiteral("01632 1"));
    CoursesView dialog(nullptr, QStringLiteral("View Courses"), 0, 0, file);
    dialog.show();
    EXPECT_FALSE(platform::Children<CoursesView>::getViewCourse(dialog)->isEnabled());
    QAbstractItemModel *model = platform::Children<CoursesView>::getTable(dialog)->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), QStringLiteral("Ashby"));
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), QStringLiteral("01632 1"));
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Email"));
    platform::Children<CoursesView>::getTable(dialog)->selectRow(1);
    EXPECT_TRUE(platform::Children<CoursesView>::getViewCourse(dialog)->isEnabled());
    // Enabling has to work in both directions: once the selection is cleared there is no course to
    // view, and the button is disabled again.
    platform::Children<CoursesView>::getTable(dialog)->clearSelection();
    EXPECT_FALSE(platform::Children<CoursesView>::getViewCourse(dialog)->isEnabled());
    // Column numbers past the table's range give fixed texts instead of failing: "invalid" for the
    // header of column 4 and "error" for the value of column 7.
    EXPECT_EQ(CoursesViewTableRules::header(4), QStringLiteral("invalid"));
    EXPECT_EQ(
        CoursesViewTableRules::value(*file->getCourseList()->items().front(), 7), QStringLiteral("error"));
}

TEST(CoursePrintOut, TheCourseAndAPanelForEachOfItsCardsInPagesThatFitAPrintedPage)
{
    const GolfFilePtr file = society();
    const GolfCoursePtr brook = file->getCourseList()->getCourse(QStringLiteral("Brook"));
    PrintKindTable table;
    CoursePrintOut::addKinds(table);
    // A kind is found by the object to print together with its title, so the title here has to
    // match the one addKinds() registers.
    const PrintKindTable::Kind *kind = table.find(PrintObject(brook), QStringLiteral("Print Course Details"));
    ASSERT_NE(kind, nullptr);
    // build() gets a bare pointer to the file; the shared pointer above keeps the file alive for
    // as long as the job is used.
    const auto job = kind->build(PrintObject(brook), file.get());
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->getJobName(), QStringLiteral("Fairvale"));
    // The details and one card fill the first page; the second card would
    // have run into its footer.
    ASSERT_EQ(job->pageCount(), 2);
    for (const QString &title : job->getDetails())
        EXPECT_EQ(title, QStringLiteral("Course Details"));

    const auto pages = CoursePrintOut::getPrintPages(*brook, *file->getCourseCardList());
    ASSERT_EQ(pages.size(), 2u);
    int cards = 0;
    for (const auto &page : pages) {
        EXPECT_LE(page->height(), PrintPageFrame::MAINHEIGHT);
        // Direct children only, because a widget's geometry is relative to its parent: just these
        // can be measured against the page itself. The height check alone would miss a child that
        // sticks out beyond its page.
        for (const QWidget *child : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_LE(child->geometry().bottom(), PrintPageFrame::MAINHEIGHT);
        // Unlike the loop above, this search goes through all levels, so a card counts however
        // deep it is nested. The sum over both pages must be 2, with none lost or repeated at the
        // page break.
        cards += int(page->findChildren<StandardCourseCard *>().size());
    }
    EXPECT_EQ(cards, 2);
    const auto *details = pages.front()->findChild<StandardCourse *>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(
        platform::Children<StandardCourse>::getCourseNameField(*details)->text(), QStringLiteral("Brook"));
    // The details belong to the first page and are not repeated on the second.
    EXPECT_EQ(pages.back()->findChild<StandardCourse *>(), nullptr);

    // The one panel of the whole course holds them all.
    const auto panel = CoursePrintOut::getPrint(*brook, *file->getCourseCardList());
    EXPECT_EQ(panel->findChildren<StandardCourseCard *>().size(), 2);
}
