/*
 * Hands tests the list boxes and buttons of a PlayerListAmend, so they can operate it as a user
 * would. The pointers are the dialog's own members and are useful only while it exists.
 */
#pragma once

#include "golf/competitions/PlayerListAmend.h"
#include "platform/Children.h"

template <> struct platform::Children<golf::PlayerListAmend>
{
    static golf::StandardList *fromList(golf::PlayerListAmend &s) { return s.fromList; }
    static golf::StandardList *selectedList(golf::PlayerListAmend &s) { return s.selectedList; }
    static golf::StandardButton *addAllButton(golf::PlayerListAmend &s) { return s.addAll; }
    static golf::StandardButton *addButton(golf::PlayerListAmend &s) { return s.add; }
    static golf::StandardButton *removeButton(golf::PlayerListAmend &s) { return s.remove; }
    static golf::StandardButton *removeAllButton(golf::PlayerListAmend &s) { return s.removeAll; }
};
