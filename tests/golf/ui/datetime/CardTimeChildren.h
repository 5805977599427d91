#pragma once

#include "golf/ui/datetime/CardTime.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// CardTime's child widgets, for its tests.
template <> struct Children<CardTime>
{
    static StandardFramePanel *getDatesOuterPanel(const CardTime &s) { return s.datesOuterPanel; }
    static StandardSmallButton *getHourUp(const CardTime &s) { return s.HourUp; }
    static StandardTextField *getHours(const CardTime &s) { return s.Hours; }
    static StandardSmallButton *getMinuteDown(const CardTime &s) { return s.MinuteDown; }
    static StandardTextField *getMinutes(const CardTime &s) { return s.Minutes; }
    static StandardButton *getNextMonth(const CardTime &s) { return s.NextMonth; }
    static StandardButton *getOK(const CardTime &s) { return s.OK; }
    static StandardButton *getPrevMonth(const CardTime &s) { return s.PrevMonth; }
};

} // namespace golf
