#pragma once

#include "golf/screens/courses/CourseFacility.h"
#include "golf/ui/dialogs/DialogMode.h"

#include <array>
#include <optional>

namespace golf {

// What the facilities panel shows for its copy of a course, without widgets.
class StandardCourseFacilitiesRules
{
public:
    StandardCourseFacilitiesRules() = delete;

    // A facility button: present facilities show their facility-present
    // face; the button whose details frame is open shows as selected; in
    // the read-only modes only present facilities can be opened.
    struct ButtonState
    {
        bool enabled = true;
        bool selected = false;
        bool hasInfo = false;
    };
    static ButtonState buttonState(DialogMode mode, bool present, bool opened);

    // The presence boxes can be changed in the editing modes only.
    static bool boxesEnabled(DialogMode mode) { return mode == DialogMode::Add || mode == DialogMode::Amend; }
    // "Bar", "Food Served" and "Changing Room" follow the clubhouse box.
    static bool clubHouseDetailsEnabled(DialogMode mode, bool clubHouse)
    {
        return boxesEnabled(mode) && clubHouse;
    }

    // Writes the facilities of the panel's copy into the course a dialog
    // commits: each present facility as a copy of the panel's record, so the
    // range keeps its bays, price and balls and the clubhouse its flags.
    static void addDetailsToCourse(const GolfCourse &copy, GolfCourse &target);

    // Which facilities differ between two courses (one has it, the other
    // not, or their clubhouse flags differ); the clubhouse's bar, food and
    // changing differences only when both have a clubhouse.
    struct Differences
    {
        std::array<bool, 7> facility {};
        std::optional<std::array<bool, 3>> clubHouseFlags;
        bool differs(CourseFacility f) const { return facility[std::size_t(f)]; }
    };
    static Differences differences(const GolfCourse &mine, const GolfCourse &other);
};

} // namespace golf
