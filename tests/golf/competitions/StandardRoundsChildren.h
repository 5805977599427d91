/*
 * Gives tests direct access to the list box and the three buttons of a StandardRounds. Each
 * accessor returns the screen's own pointer, so a click acts on the live widget.
 */
#pragma once

#include "golf/competitions/StandardRounds.h"

// The children of StandardRounds that its tests reach.
template <> struct platform::Children<golf::StandardRounds>
{
    static golf::StandardList *roundsListBox(const golf::StandardRounds &s) { return s.roundsListBox; }
    static golf::StandardButton *add(const golf::StandardRounds &s) { return s.Add; }
    static golf::StandardButton *amend(const golf::StandardRounds &s) { return s.Amend; }
    static golf::StandardButton *deleteButton(const golf::StandardRounds &s) { return s.Delete; }
};
