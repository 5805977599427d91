#pragma once

#include <QString>

namespace golf {

class GolfFile;

// What a course's new name reaches beyond the course list. Every card keeps
// its own copy of the course it was played on; a rename is a correction of
// the name, so the copies of the practice cards, the competition cards and
// the competitions' round cards follow it, while the holes and tees as
// played stay as they were.
class CourseRenameRules
{
public:
    CourseRenameRules() = delete;

    // Renames, from `from` to `to` (the names compared case-sensitively),
    // every course copy the file's cards carry, and the course copies their
    // course cards point to.
    static void renameOnCards(GolfFile &file, const QString &from, const QString &to);
};

} // namespace golf
