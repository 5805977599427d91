/*
 * Maps a tree record to three icons, for a collapsed, an expanded and a childless row, and picks
 * one of them from the row's state. The record's kind decides the path: objects are matched by
 * class, texts by their wording, and whatever matches nothing gets the default icons. No state is
 * kept, so the same record and flags give the same icon.
 */
#include "golf/ui/tree/TreeIconRules.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/shell/GolfFile.h"

namespace golf {

namespace {

using enum TreeIcon;

constexpr TreeRowIcons defaultIcons { DefaultClosed, DefaultOpen, DefaultLeaf };

// is() compares the exact class, so a class derived from one listed here would not match through
// its base and needs a test of its own. At most one class can match, so the order of the tests is
// free.
TreeRowIcons recordIcons(const TreeRecord &record)
{
    if (record.is<GolfPlayer>())
        return { PlayerClosed, PlayerOpen, PlayerOpen };
    if (record.is<GolfCard>())
        return { CardClosed, CardOpen, CardOpen };
    if (record.is<GolfCourseCard>())
        return { CourseCardClosed, CourseCardOpen, CourseCardOpen };
    if (record.is<GolfCompetition>() || record.is<GolfMatchPlayCompetition>())
        return { CompetitionClosed, CompetitionOpen, CompetitionOpen };
    if (record.is<GolfCompetitionList>() || record.is<GolfMatchPlayCompetitionList>())
        return { CompetitionListClosed, CompetitionListOpen, CompetitionListOpen };
    if (record.is<GolfFile>())
        return { File, File, File };
    if (record.is<GolfCourse>())
        return { CourseClosed, CourseOpen, CourseOpen };
    // A course list without children shows the closed icon, while a single course without children
    // shows the open one.
    if (record.is<GolfCourseList>())
        return { CourseClosed, CourseOpen, CourseClosed };
    if (record.is<GolfPlayerList>())
        return { CompetitorsClosed, CompetitorsOpen, CompetitorsClosed };
    return defaultIcons;
}

// The match is exact and case-sensitive: "cards" gets the default icons.
TreeRowIcons textIcons(const QString &text)
{
    if (text == QLatin1String("Cards"))
        return { CardsClosed, CardsOpen, CardsClosed };
    // An empty competitors group looks like an empty player list.
    if (text == QLatin1String("Competitors"))
        return { CompetitorsClosed, CompetitorsOpen, CompetitorsClosed };
    if (text == QLatin1String("Rounds"))
        return { CardClosed, CardOpen, CardOpen };
    if (text == QLatin1String("Competitions"))
        return { CompetitionListClosed, CompetitionListOpen, CompetitionListOpen };
    return defaultIcons;
}

} // namespace

TreeRowIcons TreeIconRules::iconsFor(const TreeRecord &record)
{
    switch (record.getKind()) {
    case TreeRecord::Kind::Record:
        return recordIcons(record);
    case TreeRecord::Kind::Text:
        return textIcons(record.getText());
    case TreeRecord::Kind::None:
        break;
    }
    return defaultIcons;
}

TreeIcon TreeIconRules::iconFor(const TreeRecord &record, bool expanded, bool hasChildren)
{
    const TreeRowIcons icons = iconsFor(record);
    // Having no children outranks the expanded flag: a GolfPlayerList row without children gets
    // CompetitorsClosed even when expanded is true.
    if (!hasChildren)
        return icons.leaf;
    return expanded ? icons.expanded : icons.collapsed;
}

} // namespace golf
