#pragma once

#include "golf/window/StandardDiaryMainEntry.h"
#include "platform/Children.h"

// A diary row's labels, for the tests that read them.
template <> struct platform::Children<golf::StandardDiaryMainEntry>
{
    explicit Children(const golf::StandardDiaryMainEntry &e)
        : icon(e.icon)
        , time(e.time)
        , event(e.event)
    {
    }

    QLabel *icon, *time, *event;
};

namespace golf {

inline platform::Children<StandardDiaryMainEntry> children(const StandardDiaryMainEntry &row)
{
    return platform::Children<StandardDiaryMainEntry>(row);
}

} // namespace golf
