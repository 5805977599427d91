#pragma once

#include "golf/shell/CourseDatabase.h"

#include <vector>

namespace golf {

class GolfFile;

// One line of the course search's hits: the hit as the database gave it and
// whether it can be downloaded, which it can unless the open file already
// has a course of its displayed name (case included).
struct CourseSearchRow
{
    CourseDatabase::Hit hit;
    bool selectable = true;

    // The rows of `hits`, in their order, against the courses of `file`.
    static std::vector<CourseSearchRow> of(
        const std::vector<CourseDatabase::Hit> &hits, const GolfFile *file);
};

} // namespace golf
