#include "golf/window/openers/Openers.h"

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
