#pragma once

#include "golf/window/HelpWindow.h"
#include "platform/Children.h"

// TopicChooser's child widgets, for its tests.
template <> struct platform::Children<golf::TopicChooser>
{
    static QListWidget *getTopics(const golf::TopicChooser &s) { return s.topics; }
};
