#include "golf/window/openers/Openers.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/stats/StatsGraphPrint.h"
#include "golf/window/openers/ProgramPrinting.h"

#include <gtest/gtest.h>

#include <map>

using namespace golf;

// The main window's tables are joined from the subsystems' lists: a command
// or pop-up entry claimed by two lists would lose one of its dialogs.
TEST(Openers, EveryCommandAndEntryComesFromExactlyOneSubsystemList)
{
    std::map<MenuEntry, int> commandClaims;
    std::map<QString, int> popupClaims;
    for (const OpenerList &list : openerLists()) {
        EXPECT_FALSE(list.commands.empty());
        for (const auto &[entry, opener] : list.commands) {
            EXPECT_TRUE(opener) << qPrintable(MenuTree::fieldName(entry));
            ++commandClaims[entry];
        }
        for (const auto &[entry, opener] : list.popups) {
            EXPECT_TRUE(opener) << qPrintable(entry);
            ++popupClaims[entry];
        }
    }
    for (const auto &[entry, claims] : commandClaims) {
        EXPECT_EQ(claims, 1) << qPrintable(MenuTree::fieldName(entry));
        EXPECT_EQ(commandOpeners().count(entry), 1u) << qPrintable(MenuTree::fieldName(entry));
    }
    for (const auto &[entry, claims] : popupClaims) {
        EXPECT_EQ(claims, 1) << qPrintable(entry);
        EXPECT_EQ(popupOpeners().count(entry), 1u) << qPrintable(entry);
    }
    EXPECT_EQ(commandOpeners().size(), commandClaims.size());
    EXPECT_EQ(popupOpeners().size(), popupClaims.size());
}

// The print kinds come from one registration per subsystem, joined into the
// program's one call, the record kinds and the lists' (built in) alike; a
// call made twice keeps one of each kind.
TEST(PrintKinds, EveryRecordAScreenPrintsHasItsKindsFromTheSubsystemsLists)
{
    registerProgramPrinting();
    registerProgramPrinting();
    const PrintKindTable &table = PrintKindTable::program();
    const struct
    {
        PrintObject object;
        QStringList kinds;
    } cases[] = {
        { std::make_shared<GolfPlayer>(), { "Print Player Statistics" } },
        { std::make_shared<GolfPlayerList>(), { "Print Player List", "Print All Player Statistics" } },
        { std::make_shared<GolfCourse>(), { "Print Course Details" } },
        { std::make_shared<GolfCourseCard>(), { "Print Course Card" } },
        { std::make_shared<GolfCard>(), { "Print Card" } },
        { std::make_shared<GolfCardList>(), { "Print Card List", "Print All Cards" } },
        { std::make_shared<GolfMatchPlayCompetition>(), { "Print Competition" } },
        { std::make_shared<StatsGraphPrint>(), { "Print Graph" } },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(table.kindsFor(c.object), c.kinds) << qPrintable(c.kinds.join(", "));
        for (const QString &label : c.kinds)
            EXPECT_NE(table.find(c.object, label), nullptr) << qPrintable(label);
    }
}
