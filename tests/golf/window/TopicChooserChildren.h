#pragma once

#include "golf/ui/widgets/Children.h"
#include "golf/window/HelpWindow.h"

namespace golf {

// TopicChooser's child widgets, for its tests.
template <> struct Children<TopicChooser>
{
    static QListWidget *getTopics(const TopicChooser &s) { return s.topics; }
};

} // namespace golf
