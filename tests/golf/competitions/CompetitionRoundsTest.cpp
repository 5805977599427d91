// The "Rounds" tab and the round card dialogs: captions, numbering by date,
// the course and card a new round starts on, and what "Add" refuses.

#include "CompetitionDialogSupport.h"
#include "CompetitionsTestSupport.h"
#include "golf/competitions/CompetitionCardNew.h"
#include "golf/competitions/StandardRounds.h"
#include "golf/competitions/StandardRoundsRules.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/courses/StandardCourseCardListBox.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardList.h"
#include "tests/golf/competitions/CompetitionCardNewChildren.h"
#include "tests/golf/competitions/StandardRoundsChildren.h"
#include "tests/golf/screens/cards/StandardCardChildren.h"

#include <gtest/gtest.h>

using namespace golf;

namespace roundstest {

// Milliseconds in a day, 24 x 60 x 60 x 1000, to shift the value of a card's getDateTime().
constexpr qint64 day = 86'400'000;

// Copies the row texts in list order, so a test can still compare captions after rounds have been
// added or deleted.
QStringList listed(const StandardRounds &rounds)
{
    QStringList texts;
    for (int i = 0; i < platform::Children<StandardRounds>::roundsListBox(rounds)->count(); ++i)
        texts << platform::Children<StandardRounds>::roundsListBox(rounds)->item(i)->text();
    return texts;
}

// Answers "New Competition Round" with the date given, then "Add".
void addRound(StandardRounds &rounds, qint64 date)
{
    // The first callable opens the dialog by its click; the second is handed that dialog and fills
    // it in.
    competitionstest::answering([&] { platform::Children<StandardRounds>::add(rounds)->click(); },
        [&](QWidget &d) {
            // A cast to a reference throws std::bad_cast if some other dialog came up, so the
            // wrong one cannot be filled in by mistake.
            auto &dialog = dynamic_cast<CompetitionCardNew &>(d);
            // The date goes straight onto the panel's card, and before the click, because Add is
            // the step that stores the round.
            platform::Children<CompetitionCardNew>::cardPanel(dialog)->getCard()->setDateTime(date);
            platform::Children<CompetitionCardNew>::addButton(dialog)->click();
        });
}

} // namespace roundstest

// Takes one StandardRounds through adding, deleting and read-only mode. Each step builds on the
// list the step before left: 3 rows, then 4, then 3 again, so the order of the blocks matters.
TEST(CompetitionRounds, CaptionsCarryTheRoundAndItsHolesAndFollowTheDates)
{
    const GolfFilePtr file = competitionstest::society();
    const GolfCompetitionPtr c
        = file->getCompetitionList()->getCompetition(QStringLiteral("Competition 2"))->clone();
    competitionstest::Editor editor(c);
    StandardRounds rounds(nullptr, file, c, nullptr, &editor);
    // The rows read below must exist, so a wrong count ends the test here.
    ASSERT_EQ(platform::Children<StandardRounds>::roundsListBox(rounds)->count(), 3);
    const GolfCard &first = *c->getCompRoundList()->items().front();
    // The caption is the card's full name plus its number of enabled holes: with 18 enabled it
    // ends in " (18 Holes)".
    EXPECT_EQ(platform::Children<StandardRounds>::roundsListBox(rounds)->item(0)->text(),
        first.getFullName() + QStringLiteral(" (%1 Holes)").arg(first.getHoles()->getEnabledHoles()));
    EXPECT_TRUE(platform::Children<StandardRounds>::roundsListBox(rounds)->item(0)->text().contains(
        QStringLiteral(" - Round 1 - ")));
    // With no row selected there is nothing to amend or delete, so both buttons wait for a current
    // row.
    EXPECT_FALSE(platform::Children<StandardRounds>::amend(rounds)->isEnabled());
    EXPECT_FALSE(platform::Children<StandardRounds>::deleteButton(rounds)->isEnabled());
    platform::Children<StandardRounds>::roundsListBox(rounds)->setCurrentRow(0);
    EXPECT_TRUE(platform::Children<StandardRounds>::amend(rounds)->isEnabled());
    EXPECT_TRUE(platform::Children<StandardRounds>::deleteButton(rounds)->isEnabled());

    // A round before the others becomes round 1; the others move up.
    const GolfCardPtr old = c->getCompRoundList()->items().front();
    // Noted before the round is added, so that the later check counts only refreshes made from
    // here on.
    const int refreshes = editor.refreshes;
    // The front card has the earliest date, so three days before it (259,200,000 ms) puts the new
    // round ahead of the other three.
    roundstest::addRound(rounds, old->getDateTime() - 3 * roundstest::day);
    ASSERT_EQ(platform::Children<StandardRounds>::roundsListBox(rounds)->count(), 4);
    // The pointer still leads to the same card, so its number going from 1 to 2 shows that the
    // card itself is renumbered and not just its caption.
    EXPECT_EQ(old->getRound(), 2);
    EXPECT_TRUE(roundstest::listed(rounds).at(1).contains(QStringLiteral(" - Round 2 - ")));
    // The front card is now the added one; it has to name its competition, although addRound sets
    // only the date.
    EXPECT_EQ(c->getCompRoundList()->items().front()->getCompetitionRef(), QStringLiteral("Competition 2"));
    EXPECT_GT(editor.refreshes, refreshes) << "the details show the new round";

    // Deleting the middle of the rounds renumbers the later ones at once.
    platform::Children<StandardRounds>::roundsListBox(rounds)->setCurrentRow(1);
    // It holds cards: asked first.
    competitionstest::answering([&] { platform::Children<StandardRounds>::deleteButton(rounds)->click(); },
        [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); });
    // Row 1 was the card held in old, round 2. With it gone, the cards numbered 3 and 4 must read
    // 2 and 3, which leaves no gap.
    const QStringList after = roundstest::listed(rounds);
    ASSERT_EQ(after.size(), 3);
    // Rows count from 0 and rounds from 1, hence i + 1.
    for (int i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after.at(i).contains(QStringLiteral(" - Round %1 - ").arg(i + 1)))
            << qPrintable(after.at(i));
    rounds.setEditable(false);
    // isHidden() tells that a button was hidden on purpose. isVisible() would prove nothing, being
    // false for children of a window the test has not shown.
    EXPECT_TRUE(platform::Children<StandardRounds>::add(rounds)->isHidden());
    EXPECT_TRUE(platform::Children<StandardRounds>::deleteButton(rounds)->isHidden());
}

// The competition has a name and nothing else. What the dialog selects by itself must be enough
// for Add to store a round without further input.
TEST(CompetitionRounds, ANewRoundStartsOnTheFirstCourseWithItsDefaultCard)
{
    const GolfFilePtr file = competitionstest::society();
    const GolfCompetitionPtr c = std::make_shared<GolfCompetition>();
    c->setName(QStringLiteral("Spring Medal"));
    CompetitionCardNew dialog(
        nullptr, QStringLiteral("New Competition Round"), StandardDialog::Modality::Modal, 0, 0, file, c);
    const GolfCoursePtr firstCourse = file->getCourseList()->items().front();
    // The course looks its default card up in the file's list of course cards, which is why that
    // list is passed in.
    const GolfCourseCardPtr expected = firstCourse->getDefaultCard(*file->getCourseCardList());
    // The expected card is dereferenced below, so a null one has to end the test here.
    ASSERT_NE(expected, nullptr);
    StandardCard &panel = *platform::Children<CompetitionCardNew>::cardPanel(dialog);
    // The boxes and the panel's card are checked separately: a right text in a box does not prove
    // that the card behind it was set too.
    EXPECT_EQ(children(panel).courseNameListBox->currentText(), firstCourse->getName());
    EXPECT_EQ(children(panel).cardNameListBox->currentText(), expected->getName());
    EXPECT_EQ(panel.getCard()->getCourseCard()->getName(), expected->getName());
    EXPECT_EQ(panel.getCard()->getCompetitionRef(), QStringLiteral("Spring Medal"));
    EXPECT_TRUE(dialog.getHelpID().isEmpty());
    platform::Children<CompetitionCardNew>::addButton(dialog)->click();
    // front() on an empty list would be undefined, so the count has to hold before the stored
    // round is read.
    ASSERT_EQ(c->getNoRounds(), 1);
    EXPECT_EQ(c->getCompRoundList()->items().front()->getCourse()->getName(), firstCourse->getName());
}

// Ashby with its White tees chosen, then Brook, which has no cards: the
// panel keeps no tees of Ashby's and Add stores nothing.
TEST(CompetitionRounds, ACourseWithoutCardsTakesNoTeesOfTheCourseBefore)
{
    const auto file = std::make_shared<GolfFile>();
    for (const char *name : { "Ashby", "Brook" }) {
        auto course = std::make_shared<GolfCourse>();
        course->setName(QString::fromLatin1(name));
        file->getCourseList()->add(course);
    }
    const GolfCoursePtr ashby = file->getCourseList()->getCourse(QStringLiteral("Ashby"));
    // Stops before a card is tied to a course that was not found.
    ASSERT_TRUE(ashby);
    auto white = std::make_shared<GolfCourseCard>();
    white->setCourse(ashby);
    white->setName(QStringLiteral("White"));
    white->setSSS(70);
    // Each hole gets par 4 and its own number as stroke index, so par adds up to 72 and each index
    // from 1 to 18 occurs once.
    for (int hole = 1; hole <= 18; ++hole) {
        white->getHoles()->setHolePar(hole, 4);
        white->getHoles()->setHoleSI(hole, hole);
    }
    // Only Ashby gets a card; Brook stays without one, which is the case under test.
    file->getCourseCardList()->add(white);

    const GolfCompetitionPtr competition = std::make_shared<GolfCompetition>();
    CompetitionCardNew dialog(nullptr, QStringLiteral("New Competition Round"),
        StandardDialog::Modality::Modal, 0, 0, file, competition);
    StandardCard &panel = *platform::Children<CompetitionCardNew>::cardPanel(dialog);
    // The rows are looked up by name, so the test does not depend on the order in the box.
    // findText gives -1 for a missing name, hence the two checks for 0 or more.
    const int ashbyRow = children(panel).courseNameListBox->findText(QStringLiteral("Ashby"));
    const int brookRow = children(panel).courseNameListBox->findText(QStringLiteral("Brook"));
    ASSERT_GE(ashbyRow, 0);
    ASSERT_GE(brookRow, 0);
    children(panel).courseNameListBox->setCurrentIndex(ashbyRow);
    // White must really be on the card first. Otherwise the later check that it is gone would pass
    // without showing anything.
    ASSERT_EQ(children(panel).cardNameListBox->currentText(), QStringLiteral("White"));
    ASSERT_EQ(panel.getCard()->getCourseCard()->getName(), QStringLiteral("White"));

    children(panel).courseNameListBox->setCurrentIndex(brookRow);
    EXPECT_EQ(panel.getCard()->getCourse()->getName(), QStringLiteral("Brook"));
    EXPECT_EQ(children(panel).cardNameListBox->count(), 0);
    // The card is dereferenced here, so the panel must still return a course card object for
    // Brook, only not the White one.
    EXPECT_NE(panel.getCard()->getCourseCard()->getName(), QStringLiteral("White"));
    // The titles come back as a list. Comparing it with a single entry also fails if no message or
    // a second one appears.
    const QStringList titles = competitionstest::answering(
        [&] { platform::Children<CompetitionCardNew>::addButton(dialog)->click(); },
        [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); });
    EXPECT_EQ(titles, QStringList { QStringLiteral("Course card is not valid") });
    EXPECT_EQ(competition->getNoRounds(), 0);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// In the first case both course and card are missing and only the course is reported, so the
// course is checked before the card.
TEST(CompetitionRounds, AddIsRefusedWithoutACourseOrACourseCard)
{
    // withCourse decides whether the file gets a course, which never has a card; title is the
    // message expected after Add.
    struct Case
    {
        bool withCourse;
        const char *title;
    };
    // The braced list lives until the loop ends, so c can safely be a reference into it.
    for (const Case &c :
        { Case { false, "Course is not valid" }, Case { true, "Course card is not valid" } }) {
        SCOPED_TRACE(c.title);
        // File, competition and dialog are built anew for each case, so nothing selected or stored
        // in one reaches the next.
        const auto file = std::make_shared<GolfFile>();
        if (c.withCourse) {
            auto course = std::make_shared<GolfCourse>();
            course->setName(QStringLiteral("Ashby"));
            file->getCourseList()->add(course);
        }
        const GolfCompetitionPtr competition = std::make_shared<GolfCompetition>();
        CompetitionCardNew dialog(nullptr, QStringLiteral("New Competition Round"),
            StandardDialog::Modality::Modal, 0, 0, file, competition);
        // The card box is empty in both cases, so only the message tells them apart.
        EXPECT_EQ(
            children(*platform::Children<CompetitionCardNew>::cardPanel(dialog)).cardNameListBox->count(), 0);
        const QStringList titles = competitionstest::answering(
            [&] { platform::Children<CompetitionCardNew>::addButton(dialog)->click(); },
            [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); });
        EXPECT_EQ(titles, QStringList { QString::fromLatin1(c.title) });
        // A refusal must leave no trace: no round is stored and the dialog does not count as
        // accepted.
        EXPECT_EQ(competition->getNoRounds(), 0);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
}
