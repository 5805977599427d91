#pragma once

#include "golf/ui/tree/TreeRecord.h"

namespace golf {

// The icons of a tree row, chosen by the class of the node's record.
enum class TreeIcon {
    PlayerClosed,
    PlayerOpen,
    CardClosed,
    CardOpen,
    CourseCardClosed,
    CourseCardOpen,
    CardsClosed,
    CardsOpen,
    CompetitionClosed,
    CompetitionOpen,
    CompetitionListClosed,
    CompetitionListOpen,
    CompetitorsClosed,
    CompetitorsOpen,
    File,
    CourseClosed,
    CourseOpen,
    // The style's own folder and leaf icons, for any other record.
    DefaultClosed,
    DefaultOpen,
    DefaultLeaf,
};

struct TreeRowIcons
{
    TreeIcon collapsed;
    TreeIcon expanded;
    TreeIcon leaf;

    bool operator==(const TreeRowIcons &) const = default;
};

class TreeIconRules
{
public:
    TreeIconRules() = delete;

    static TreeRowIcons iconsFor(const TreeRecord &record);
    // The one icon a row shows: the leaf icon without children, else the
    // expanded or collapsed one.
    static TreeIcon iconFor(const TreeRecord &record, bool expanded, bool hasChildren);
};

} // namespace golf
