/*
 * Hands a test the child widgets of a CardTime as the pointers the dialog itself holds, so they
 * stay the dialog's and are of use only while it lives.
 */
#pragma once

#include "golf/ui/datetime/CardTime.h"
#include "platform/Children.h"

// CardTime's child widgets, for its tests.
template <> struct platform::Children<golf::CardTime>
{
    static golf::StandardFramePanel *getDatesOuterPanel(const golf::CardTime &s) { return s.datesOuterPanel; }
    static golf::StandardSmallButton *getHourUp(const golf::CardTime &s) { return s.HourUp; }
    static golf::StandardTextField *getHours(const golf::CardTime &s) { return s.Hours; }
    static golf::StandardSmallButton *getMinuteDown(const golf::CardTime &s) { return s.MinuteDown; }
    static golf::StandardTextField *getMinutes(const golf::CardTime &s) { return s.Minutes; }
    static golf::StandardButton *getNextMonth(const golf::CardTime &s) { return s.NextMonth; }
    static golf::StandardButton *getOK(const golf::CardTime &s) { return s.OK; }
    static golf::StandardButton *getPrevMonth(const golf::CardTime &s) { return s.PrevMonth; }
    // The cell counts from 0 along the rows of the month grid. It is used as an index unchecked
    // here, so pass 0 to CardTimeRules::CellCount - 1.
    static golf::StandardDateNo *getDate(const golf::CardTime &s, int cell)
    {
        return s.Dates[std::size_t(cell)];
    }
};
