/*
 * Checks the table that decides which print-outs are offered for a print object. The tests go from
 * an object to its kind names with kindsFor, from a name to an entry with find, and on to a print
 * job, either through the entry's own build or through the table's build in one call. A lookup
 * needs both the object's exact class and a kind registered for that class. Kinds added to a table
 * come after those it already holds for the class.
 */
#include "golf/print/options/PrintKindTable.h"
#include "golf/model/GolfAllCompetitionsList.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/print/GolfPrint.h"
#include "golf/shell/GolfFile.h"

#include <gtest/gtest.h>

using namespace golf;

namespace {

// A class of print object the table does not hold.
class DerivedCardList : public GolfCardList
{
};

} // namespace

TEST(PrintKindTable, EveryListClassHasItsKindFirst)
{
    GolfFile file;
    struct Case
    {
        PrintObject object;
        const char *kind;
        const char *title;
    };
    const Case cases[] = {
        { std::make_shared<GolfCourseList>(), "Print Course List", "Course Details List" },
        { file.getPlayerList(), "Print Player List", "Player Details List" },
        { file.getCardList(), "Print Card List", "Card Details List" },
        { std::make_shared<GolfAllCompetitionsList>(), "Print Competition List", "Competition Details List" },
    };
    const PrintKindTable table;
    // Four rows for the four cases below, so a kind added to the default table fails here until it
    // gets a case of its own.
    ASSERT_EQ(table.rows().size(), 4u);
    for (const Case &c : cases) {
        const QStringList kinds = table.kindsFor(c.object);
        // Fatal on a wrong count, because first() below needs a list that is not empty.
        ASSERT_EQ(kinds.size(), 1) << c.kind;
        EXPECT_EQ(kinds.first(), QString::fromLatin1(c.kind));
        const auto *kind = table.find(c.object, kinds.first());
        ASSERT_NE(kind, nullptr);
        const auto job = kind->build(c.object, &file);
        ASSERT_NE(job, nullptr) << c.kind;
        // The job name is the same for all four lists; the list's own title is the first detail
        // line.
        EXPECT_EQ(job->getJobName(), QStringLiteral("Fairvale"));
        EXPECT_EQ(job->getDetails().value(0), QString::fromLatin1(c.title));
    }
}

TEST(PrintKindTable, OnlyTheExactClassMatches)
{
    const PrintKindTable table;
    EXPECT_TRUE(table.kindsFor(std::make_shared<DerivedCardList>()).isEmpty());
    EXPECT_TRUE(table.kindsFor(std::make_shared<GolfCompetition>()).isEmpty());
    EXPECT_TRUE(table.kindsFor(PrintObject()).isEmpty());
    EXPECT_EQ(table.find(std::make_shared<GolfCourseList>(), QStringLiteral("Print Card List")), nullptr);

    // A job only for a kind of the object's own class, and none without the
    // object itself.
    GolfFile file;
    EXPECT_NE(
        table.build(std::make_shared<GolfCourseList>(), QStringLiteral("Print Course List"), &file), nullptr);
    EXPECT_EQ(
        table.build(std::make_shared<GolfCourseList>(), QStringLiteral("Print Card List"), &file), nullptr);
    EXPECT_EQ(
        table.build(std::make_shared<DerivedCardList>(), QStringLiteral("Print Card List"), &file), nullptr);
    // The pointer's static type has a registered kind, yet with no object behind it there is
    // nothing to print.
    EXPECT_EQ(
        table.build(std::shared_ptr<GolfCourseList>(), QStringLiteral("Print Course List"), &file), nullptr);
}

TEST(PrintKindTable, OtherSubsystemsAddTheirKinds)
{
    PrintKindTable table;
    // The last argument stays empty because this test only lists kind names and builds no job.
    table.addKind<GolfCompetition>(
        QStringLiteral("GolfCompetition"), QStringLiteral("Print Competition"), {});
    table.addKind<GolfCourseList>(QStringLiteral("GolfCourseList"), QStringLiteral("Print Course Map"), {});
    EXPECT_EQ(table.kindsFor(std::make_shared<GolfCompetition>()),
        QStringList { QStringLiteral("Print Competition") });
    EXPECT_EQ(table.kindsFor(std::make_shared<GolfCourseList>()),
        (QStringList { QStringLiteral("Print Course List"), QStringLiteral("Print Course Map") }));
}
