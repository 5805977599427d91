#pragma once

#include "golf/model/GolfCourse.h"

#include <QString>

namespace golf {

// The columns of the course table: name, telephone, booking number, e-mail.
class CoursesViewTableRules
{
public:
    CoursesViewTableRules() = delete;

    static constexpr int COLUMNS = 4;
    // "invalid" outside the four columns.
    static QString header(int column);
    // "error" outside the four columns.
    static QString value(const GolfCourse &course, int column);
    static int width(int column);
};

} // namespace golf
