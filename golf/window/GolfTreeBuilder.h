#pragma once

#include "golf/ui/tree/StandardTreeNode.h"

#include <memory>
#include <vector>

namespace golf {

class GolfCard;
class GolfCompetition;
class GolfCompetitionList;
class GolfCourse;
class GolfCourseCardList;
class GolfCourseList;
class GolfFile;
class GolfMatchPlayCompetition;
class GolfMatchPlayCompetitionList;
class GolfPlayerList;

// Builds the navigation tree of a data file and the subtrees of its lists:
// each node holds the text shown and the record behind it. The large groups
// (a player's cards, a competition's competitors and rounds, a round's
// cards) are built on first demand from what the lists held when the tree
// was built.
class GolfTreeBuilder
{
public:
    GolfTreeBuilder() = delete;

    // The file node: the players with their practice and competition cards,
    // the courses with their course cards and, when asked, "Competitions".
    // Renames the player list "Players (" + size + ")", as the file keeps it.
    static std::unique_ptr<StandardTreeNode> getTree(GolfFile &file, bool includeCompetitions);

    // The player list's node, labelled with its name. COMPETITION_PLAYERS:
    // the text "Competitors" as object and one leaf per player; any other
    // kind: the list as object and per player a "Cards" node of his cards
    // from `cards` when he has any, in card order (by date; cards of the
    // same date in their order in `cards`).
    static std::unique_ptr<StandardTreeNode> playerListTree(const std::shared_ptr<GolfPlayerList> &players,
        const std::vector<std::shared_ptr<GolfCard>> &cards, int kind);
    static std::unique_ptr<StandardTreeNode> courseListTree(
        const std::shared_ptr<GolfCourseList> &courses, const GolfCourseCardList &courseCards);
    static std::unique_ptr<StandardTreeNode> courseTree(
        const std::shared_ptr<GolfCourse> &course, const GolfCourseCardList &courseCards);
    static std::unique_ptr<StandardTreeNode> competitionListTree(
        const std::shared_ptr<GolfCompetitionList> &list);
    static std::unique_ptr<StandardTreeNode> competitionTree(
        const std::shared_ptr<GolfCompetition> &competition);
    static std::unique_ptr<StandardTreeNode> matchPlayListTree(
        const std::shared_ptr<GolfMatchPlayCompetitionList> &list);
    static std::unique_ptr<StandardTreeNode> matchPlayTree(
        const std::shared_ptr<GolfMatchPlayCompetition> &competition);

    // The file as a node's record, by identity; the node does not keep it.
    static TreeRecord fileRecord(const GolfFile &file);
};

} // namespace golf
