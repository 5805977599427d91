// The commands that open dialogs: one per item, and which mark the file
// changed first.

#include "golf/window/CommandTable.h"
#include "golf/window/MenuEntry.h"

#include <gtest/gtest.h>

#include <set>

using golf::CommandTable;
using golf::MenuTree;

TEST(CommandTable, EveryCommandIsOneMenuItem)
{
    std::set<golf::MenuEntry> seen;
    for (const golf::Command &command : CommandTable::commands()) {
        const golf::MenuNode *node = MenuTree::find(command.item);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->kind, golf::MenuNode::Kind::Item) << command.dialog.toStdString();
        EXPECT_TRUE(seen.insert(command.item).second) << command.dialog.toStdString();
        EXPECT_FALSE(command.dialog.isEmpty());
    }
    // Every item but the six file commands and "Help Contents" opens one.
    int items = 0;
    for (const golf::MenuNode &node : MenuTree::nodes())
        items += node.kind == golf::MenuNode::Kind::Item ? 1 : 0;
    EXPECT_EQ(int(seen.size()), items - 7);
}

TEST(CommandTable, CommandsThatMayChangeRecordsMarkTheFileChangedFirst)
{
    // The New, Amend, Delete and Administer items and Download Course.
    const std::set<golf::MenuEntry> marking = { golf::MenuEntry::playerNew, golf::MenuEntry::playerAmend,
        golf::MenuEntry::playerDelete, golf::MenuEntry::playerHandicapAmend, golf::MenuEntry::jMenuItem8,
        golf::MenuEntry::jMenuItem44, golf::MenuEntry::jMenuItem45, golf::MenuEntry::courseDownload,
        golf::MenuEntry::competitionStrokeNew, golf::MenuEntry::competitionStrokeAmend,
        golf::MenuEntry::competitionStrokeDelete, golf::MenuEntry::competitionStrokeAdmin,
        golf::MenuEntry::competitionsMatchNew, golf::MenuEntry::competitionsMatchAmend,
        golf::MenuEntry::competitionsMatchDelete, golf::MenuEntry::competitionsMatchAdminister,
        golf::MenuEntry::practiceNew, golf::MenuEntry::practiceAmend, golf::MenuEntry::practiceDelete };
    for (const golf::Command &command : CommandTable::commands()) {
        EXPECT_EQ(command.marksChanged, marking.count(command.item) == 1) << command.dialog.toStdString();
        // Those that mark the file changed refresh the tree afterwards.
        if (command.marksChanged) {
            EXPECT_NE(command.afterwards, golf::FollowUp::None) << command.dialog.toStdString();
        }
    }
    EXPECT_EQ(CommandTable::find(golf::MenuEntry::inetOptions)->afterwards, golf::FollowUp::SetMenus);
    EXPECT_EQ(CommandTable::find(golf::MenuEntry::fileOpen), nullptr);
}
