#pragma once

namespace golf::ui {

// What a screen does with the record it shows: every dialog and panel that
// adds, amends, deletes or views takes one of these, and its rules read it.
enum class DialogMode { Add, Amend, Delete, View };

} // namespace golf::ui

namespace golf {
using ui::DialogMode;
} // namespace golf
