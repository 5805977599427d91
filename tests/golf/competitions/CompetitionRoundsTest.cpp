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
#include "tests/golf/screens/cards/StandardCardProbe.h"

#include <gtest/gtest.h>

using namespace golf;

namespace roundstest {

constexpr qint64 day = 86'400'000;

QStringList listed(const StandardRounds &rounds)
{
    QStringList texts;
    for (int i = 0; i < Children<StandardRounds>::roundsListBox(rounds)->count(); ++i)
        texts << Children<StandardRounds>::roundsListBox(rounds)->item(i)->text();
    return texts;
}

// Answers "New Competition Round" with the date given, then "Add".
void addRound(StandardRounds &rounds, qint64 date)
{
    competitionstest::answering([&] { Children<StandardRounds>::add(rounds)->click(); },
        [&](QWidget &d) {
            auto &dialog = dynamic_cast<CompetitionCardNew &>(d);
            Children<CompetitionCardNew>::cardPanel(dialog)->getCard()->setDateTime(date);
            Children<CompetitionCardNew>::addButton(dialog)->click();
        });
}

} // namespace roundstest

TEST(CompetitionRounds, CaptionsCarryTheRoundAndItsHolesAndFollowTheDates)
{
    const GolfFilePtr file = competitionstest::society();
    const GolfCompetitionPtr c
        = file->getCompetitionList()->getCompetition(QStringLiteral("Competition 2"))->clone();
    competitionstest::Editor editor(c);
    StandardRounds rounds(nullptr, file, c, nullptr, &editor);
    ASSERT_EQ(Children<StandardRounds>::roundsListBox(rounds)->count(), 3);
    const GolfCard &first = *c->getCompRoundList()->items().front();
    EXPECT_EQ(Children<StandardRounds>::roundsListBox(rounds)->item(0)->text(),
        first.getFullName() + QStringLiteral(" (%1 Holes)").arg(first.getHoles()->getEnabledHoles()));
    EXPECT_TRUE(Children<StandardRounds>::roundsListBox(rounds)->item(0)->text().contains(
        QStringLiteral(" - Round 1 - ")));
    EXPECT_FALSE(Children<StandardRounds>::amend(rounds)->isEnabled());
    EXPECT_FALSE(Children<StandardRounds>::deleteButton(rounds)->isEnabled());
    Children<StandardRounds>::roundsListBox(rounds)->setCurrentRow(0);
    EXPECT_TRUE(Children<StandardRounds>::amend(rounds)->isEnabled());
    EXPECT_TRUE(Children<StandardRounds>::deleteButton(rounds)->isEnabled());

    // A round before the others becomes round 1; the others move up.
    const GolfCardPtr old = c->getCompRoundList()->items().front();
    const int refreshes = editor.refreshes;
    roundstest::addRound(rounds, old->getDateTime() - 3 * roundstest::day);
    ASSERT_EQ(Children<StandardRounds>::roundsListBox(rounds)->count(), 4);
    EXPECT_EQ(old->getRound(), 2);
    EXPECT_TRUE(roundstest::listed(rounds).at(1).contains(QStringLiteral(" - Round 2 - ")));
    EXPECT_EQ(c->getCompRoundList()->items().front()->getCompetitionRef(), QStringLiteral("Competition 2"));
    EXPECT_GT(editor.refreshes, refreshes) << "the details show the new round";

    // Deleting the middle of the rounds renumbers the later ones at once.
    Children<StandardRounds>::roundsListBox(rounds)->setCurrentRow(1);
    // It holds cards: asked first.
    competitionstest::answering([&] { Children<StandardRounds>::deleteButton(rounds)->click(); },
        [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); });
    const QStringList after = roundstest::listed(rounds);
    ASSERT_EQ(after.size(), 3);
    for (int i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after.at(i).contains(QStringLiteral(" - Round %1 - ").arg(i + 1)))
            << qPrintable(after.at(i));
    rounds.setEditable(false);
    EXPECT_TRUE(Children<StandardRounds>::add(rounds)->isHidden());
    EXPECT_TRUE(Children<StandardRounds>::deleteButton(rounds)->isHidden());
}

TEST(CompetitionRounds, ANewRoundStartsOnTheFirstCourseWithItsDefaultCard)
{
    const GolfFilePtr file = competitionstest::society();
    const GolfCompetitionPtr c = std::make_shared<GolfCompetition>();
    c->setName(QStringLiteral("Spring Medal"));
    CompetitionCardNew dialog(
        nullptr, QStringLiteral("New Competition Round"), StandardDialog::Modality::Modal, 0, 0, file, c);
    const GolfCoursePtr firstCourse = file->getCourseList()->items().front();
    const GolfCourseCardPtr expected = firstCourse->getDefaultCard(*file->getCourseCardList());
    ASSERT_NE(expected, nullptr);
    StandardCard &panel = *Children<CompetitionCardNew>::cardPanel(dialog);
    EXPECT_EQ(probe(panel).courseNameListBox->currentText(), firstCourse->getName());
    EXPECT_EQ(probe(panel).cardNameListBox->currentText(), expected->getName());
    EXPECT_EQ(panel.getCard()->getCourseCard()->getName(), expected->getName());
    EXPECT_EQ(panel.getCard()->getCompetitionRef(), QStringLiteral("Spring Medal"));
    EXPECT_TRUE(dialog.getHelpID().isEmpty());
    Children<CompetitionCardNew>::addButton(dialog)->click();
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
    ASSERT_TRUE(ashby);
    auto white = std::make_shared<GolfCourseCard>();
    white->setCourse(ashby);
    white->setName(QStringLiteral("White"));
    white->setSSS(70);
    for (int hole = 1; hole <= 18; ++hole) {
        white->getHoles()->setHolePar(hole, 4);
        white->getHoles()->setHoleSI(hole, hole);
    }
    file->getCourseCardList()->add(white);

    const GolfCompetitionPtr competition = std::make_shared<GolfCompetition>();
    CompetitionCardNew dialog(nullptr, QStringLiteral("New Competition Round"),
        StandardDialog::Modality::Modal, 0, 0, file, competition);
    StandardCard &panel = *Children<CompetitionCardNew>::cardPanel(dialog);
    const int ashbyRow = probe(panel).courseNameListBox->findText(QStringLiteral("Ashby"));
    const int brookRow = probe(panel).courseNameListBox->findText(QStringLiteral("Brook"));
    ASSERT_GE(ashbyRow, 0);
    ASSERT_GE(brookRow, 0);
    probe(panel).courseNameListBox->setCurrentIndex(ashbyRow);
    ASSERT_EQ(probe(panel).cardNameListBox->currentText(), QStringLiteral("White"));
    ASSERT_EQ(panel.getCard()->getCourseCard()->getName(), QStringLiteral("White"));

    probe(panel).courseNameListBox->setCurrentIndex(brookRow);
    EXPECT_EQ(panel.getCard()->getCourse()->getName(), QStringLiteral("Brook"));
    EXPECT_EQ(probe(panel).cardNameListBox->count(), 0);
    EXPECT_NE(panel.getCard()->getCourseCard()->getName(), QStringLiteral("White"));
    const QStringList titles
        = competitionstest::answering([&] { Children<CompetitionCardNew>::addButton(dialog)->click(); },
            [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); });
    EXPECT_EQ(titles, QStringList { QStringLiteral("Course card is not valid") });
    EXPECT_EQ(competition->getNoRounds(), 0);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST(CompetitionRounds, AddIsRefusedWithoutACourseOrACourseCard)
{
    struct Case
    {
        bool withCourse;
        const char *title;
    };
    for (const Case &c :
        { Case { false, "Course is not valid" }, Case { true, "Course card is not valid" } }) {
        SCOPED_TRACE(c.title);
        const auto file = std::make_shared<GolfFile>();
        if (c.withCourse) {
            auto course = std::make_shared<GolfCourse>();
            course->setName(QStringLiteral("Ashby"));
            file->getCourseList()->add(course);
        }
        const GolfCompetitionPtr competition = std::make_shared<GolfCompetition>();
        CompetitionCardNew dialog(nullptr, QStringLiteral("New Competition Round"),
            StandardDialog::Modality::Modal, 0, 0, file, competition);
        EXPECT_EQ(probe(*Children<CompetitionCardNew>::cardPanel(dialog)).cardNameListBox->count(), 0);
        const QStringList titles
            = competitionstest::answering([&] { Children<CompetitionCardNew>::addButton(dialog)->click(); },
                [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); });
        EXPECT_EQ(titles, QStringList { QString::fromLatin1(c.title) });
        EXPECT_EQ(competition->getNoRounds(), 0);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
}
