// "Add Practice Card" keeps the card's tees on the course chosen last.

#include "tests/golf/screens/cards/PracticeCardNewChildren.h"

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/screens/cards/PracticeCardNew.h"
#include "golf/screens/cards/PracticeCardRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/courses/StandardCourseCardListBox.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/shell/GolfFile.h"
#include "tests/golf/screens/cards/StandardCardChildren.h"

#include <gtest/gtest.h>

using namespace golf;

namespace {

// Builds tees with 18 par 4 holes, 72 in all, and a stroke index equal to the hole number. They
// belong to the given course but are in no list until the caller adds them.
GolfCourseCardPtr tees(const GolfCoursePtr &course, const QString &name)
{
    auto card = std::make_shared<GolfCourseCard>();
    card->setCourse(course);
    card->setName(name);
    card->setSSS(70);
    for (int hole = 1; hole <= 18; ++hole) {
        card->getHoles()->setHolePar(hole, 4);
        card->getHoles()->setHoleSI(hole, hole);
    }
    return card;
}

} // namespace

TEST(PracticeCardNew, EachCourseChosenBringsItsOwnTeesAndACourseWithoutCardsIsNotOffered)
{
    // Ashby and Brook each have a "White"; Carr has no card.
    const auto file = std::make_shared<GolfFile>();
    auto player = std::make_shared<GolfPlayer>();
    player->setFirstName(QStringLiteral("Ann"));
    player->setSurname(QStringLiteral("Archer"));
    file->getPlayerList()->add(player);
    for (const char *name : { "Ashby", "Brook", "Carr" }) {
        auto course = std::make_shared<GolfCourse>();
        course->setName(QString::fromLatin1(name));
        file->getCourseList()->add(course);
    }
    // Looks the course up in the file, so each set of tees refers to the very course object the
    // file holds.
    const auto course
        = [&](const char *name) { return file->getCourseList()->getCourse(QString::fromLatin1(name)); };
    file->getCourseCardList()->add(tees(course("Ashby"), QStringLiteral("White")));
    // Ashby's second card: row 1 of the tees box is expected to be this one, with "White" in front
    // of it.
    file->getCourseCardList()->add(tees(course("Ashby"), QStringLiteral("Yellow")));
    file->getCourseCardList()->add(tees(course("Brook"), QStringLiteral("White")));

    PracticeCardNew dialog(nullptr, 0, 0, file);
    StandardCard &panel = *platform::Children<PracticeCardNew>::cardPanel(dialog);
    children(panel).playerNameListBox->setCurrentIndex(0);
    // Compares pointers: the panel's card has to hold the file's own player, not an equal one.
    ASSERT_EQ(panel.getCard()->getPlayer(), player);
    EXPECT_EQ(children(panel).courseNameListBox->findText(QStringLiteral("Carr")), -1);

    struct Step
    {
        const char *course;
        // A row of -1 leaves the tees box alone, which shows what the panel picks by itself after
        // a change of course.
        int cardRow;
        // Going back to Ashby expects "White", not the "Yellow" picked there in the first step.
        // Every course change starts again from the first tees.
        const char *tees;
    } steps[] = { { "Ashby", 1, "Yellow" }, { "Brook", -1, "White" }, { "Ashby", -1, "White" },
        { "Brook", -1, "White" } };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.course);
        children(panel).courseNameListBox->setCurrentIndex(
            children(panel).courseNameListBox->findText(QString::fromLatin1(step.course)));
        if (step.cardRow >= 0)
            children(panel).cardNameListBox->setCurrentIndex(step.cardRow);
        EXPECT_EQ(panel.getCard()->getCourse()->getName(), QString::fromLatin1(step.course));
        EXPECT_EQ(panel.getCard()->getCourseCard()->getName(), QString::fromLatin1(step.tees));
        ASSERT_TRUE(panel.getCard()->getCourseCard()->getCourse());
        // The name alone proves little, since both courses have a "White". Going from Ashby to
        // Brook, tees left over from Ashby would pass the name check and fail only here.
        EXPECT_EQ(panel.getCard()->getCourseCard()->getCourse()->getName(), QString::fromLatin1(step.course));
        EXPECT_EQ(PracticeCardRules::missingChoice(*panel.getCard(), true), std::nullopt);
    }
}
