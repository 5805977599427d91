/*
 * Gives tests the text fields of a file details panel by copying its pointers into a small struct,
 * which children() builds from a panel in one call. The panel keeps the fields, so the pointers
 * hold only as long as it lives.
 */
#pragma once

#include "golf/window/StandardFileProperties.h"
#include "platform/Children.h"

// The "File Details" panel's fields, for the tests that read them.
template <> struct platform::Children<golf::StandardFileProperties>
{
    explicit Children(const golf::StandardFileProperties &p)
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

    golf::StandardTextField *Location, *Players, *Courses, *CourseCards, *PracticeCards, *CompetitionCards,
        *StrokeCompOpen, *StrokeCompComplete, *MatchCompOpen, *MatchCompComplete;
};

namespace golf {

// Inline, so that several test sources can include this header without defining the function
// twice.
inline platform::Children<StandardFileProperties> children(const StandardFileProperties &panel)
{
    return platform::Children<StandardFileProperties>(panel);
}

} // namespace golf
