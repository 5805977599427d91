/*
 * Hands tests the child widgets of two window classes as plain pointers. The two overloads of
 * probe pick the struct by the argument's type, and the struct's constructor copies the pointers
 * out of the object.
 */
#pragma once

#include "golf/window/StandardDiaryMainEntry.h"
#include "golf/window/StandardFileProperties.h"

namespace golf {

// The "File Details" panel's fields, for the tests that read them.
struct StandardFilePropertiesProbe
{
    explicit StandardFilePropertiesProbe(const StandardFileProperties &p)
        : Location(p.Location)
        , Players(p.Players)
        , Courses(p.Courses)
        , CourseCards(p.CourseCards)
        , PracticeCards(p.PracticeCards)
        , CompetitionCards(p.CompetitionCards)
        , StrokeCompOpen(p.StrokeCompOpen)
        , StrokeCompComplete(p.StrokeCompComplete)
        , MatchCompOpen(p.MatchCompOpen)
        , MatchCompComplete(p.MatchCompComplete)
    {
    }

    // These point to the fields themselves and hold no copy of their text: a later change to a
    // field is seen through them, and they must not be used once the widgets are destroyed.
    StandardTextField *Location, *Players, *Courses, *CourseCards, *PracticeCards, *CompetitionCards,
        *StrokeCompOpen, *StrokeCompComplete, *MatchCompOpen, *MatchCompComplete;
};

// A diary row's labels, for the tests that read them.
struct StandardDiaryMainEntryProbe
{
    explicit StandardDiaryMainEntryProbe(const StandardDiaryMainEntry &e)
        : icon(e.icon)
        , time(e.time)
        , event(e.event)
    {
    }

    QLabel *icon, *time, *event;
};

inline StandardFilePropertiesProbe probe(const StandardFileProperties &panel)
{
    return StandardFilePropertiesProbe(panel);
}

inline StandardDiaryMainEntryProbe probe(const StandardDiaryMainEntry &row)
{
    return StandardDiaryMainEntryProbe(row);
}

} // namespace golf
