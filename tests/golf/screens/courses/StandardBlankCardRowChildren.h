/*
 * Reaches one label of a StandardBlankCardRow by its position.
 */
#pragma once

#include "golf/screens/courses/StandardBlankCardTitle.h"
#include "platform/Children.h"

// StandardBlankCardRow's cells, for its tests.
template <> struct platform::Children<golf::StandardBlankCardRow>
{
    static QLabel *cell(const golf::StandardBlankCardRow &s, int column)
    {
        // The column must be a valid index; a negative one wraps to a huge std::size_t.
        return s.cells[std::size_t(column)];
    }
};
