/*
 * Opens up the graph dialog's frame, graph, date, legend and smoothing widgets to a test. Each
 * accessor takes a const dialog but returns a pointer to a non-const widget, so a test can work
 * the controls as well as read them.
 */
#pragma once

#include "golf/stats/StandardGraphDialog.h"
#include "platform/Children.h"

// StandardGraphDialog's child widgets, for its tests.
template <> struct platform::Children<golf::StandardGraphDialog>
{
    static golf::StandardFramePanel *getFramePanel(const golf::StandardGraphDialog &s)
    {
        return s.framePanel;
    }
    static golf::StandardStatsGraph *getStatsPanel(const golf::StandardGraphDialog &s)
    {
        return s.statsPanel;
    }
    static golf::StandardDatesLegend *getResultsSelectPanel(const golf::StandardGraphDialog &s)
    {
        return s.resultsSelectPanel;
    }
    static golf::StandardLineLegend *getLegend(const golf::StandardGraphDialog &s) { return s.legend; }
    static golf::StandardSmoothLinesLegend *getSmoothPanel(const golf::StandardGraphDialog &s)
    {
        return s.smoothPanel;
    }
};
