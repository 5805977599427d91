#pragma once

#include <QString>

namespace golf {

class GolfFile;

// What the "File Details" panel shows of a data file, counted afresh.
struct FileDetailsCounts
{
    QString Location;
    int Players = 0;
    int Courses = 0;
    int CourseCards = 0;
    int PracticeCards = 0;
    int CompetitionCards = 0;
    int StrokeCompOpen = 0;
    int StrokeCompComplete = 0;
    int MatchCompOpen = 0;
    int MatchCompComplete = 0;

    static FileDetailsCounts of(const GolfFile &file);
};

} // namespace golf
