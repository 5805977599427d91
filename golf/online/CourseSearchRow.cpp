/*
 * Turns search hits into list rows, one for each hit and in the same order, by asking the open
 * file's course list about each name.
 */
#include "golf/online/CourseSearchRow.h"

#include "golf/model/GolfCourseList.h"
#include "golf/shell/GolfFile.h"

namespace golf {

std::vector<CourseSearchRow> CourseSearchRow::of(
    const std::vector<CourseDatabase::Hit> &hits, const GolfFile *file)
{
    std::vector<CourseSearchRow> rows;
    rows.reserve(hits.size());
    for (const CourseDatabase::Hit &hit : hits) {
        // A throwaway course carries just the name into the check. Without a file or a course
        // list, the row stays selectable.
        GolfCourse named;
        named.setName(hit.name);
        const bool present = file && file->getCourseList() && file->getCourseList()->alreadyExists(named);
        rows.push_back(CourseSearchRow { hit, !present });
    }
    return rows;
}

} // namespace golf
