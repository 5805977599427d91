/*
 * Reaches the add button of a StandardCourseCards and its rows by index.
 */
#pragma once

#include "golf/screens/courses/StandardCourseCards.h"
#include "platform/Children.h"

// StandardCourseCards's child widgets, for its tests.
template <> struct platform::Children<golf::StandardCourseCards>
{
    static golf::StandardButton *getAddCard(const golf::StandardCourseCards &s) { return s.addCard; }
    // Returns a reference rather than a copy, so don't keep it once the row may have been removed
    // or moved.
    static const golf::StandardCourseCards::Row &row(const golf::StandardCourseCards &s, int index)
    {
        return s.rows.at(std::size_t(index));
    }
};
