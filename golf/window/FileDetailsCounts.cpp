/*
 * Adds up the File Details figures from a file's lists: most are plain list sizes, while the
 * competitions are walked so that their cards can be summed and each one put down as open or
 * complete.
 */
#include "golf/window/FileDetailsCounts.h"

#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/shell/GolfFile.h"

namespace golf {

FileDetailsCounts FileDetailsCounts::of(const GolfFile &file)
{
    FileDetailsCounts counts;
    counts.Location = file.getFileName();
    counts.Players = file.getPlayerList()->size();
    counts.Courses = file.getCourseList()->size();
    counts.CourseCards = file.getCourseCardList()->size();
    counts.PracticeCards = file.getCardList()->size();
    // Cards are held per competition, so two competitions with 8 and 12 cards give 20.
    for (const GolfCompetitionPtr &competition : file.getCompetitionList()->items()) {
        counts.CompetitionCards += competition->getCompCardsList()->size();
        // The conditional picks the counter itself, so each competition raises exactly one.
        ++(competition->isClosed() ? counts.StrokeCompComplete : counts.StrokeCompOpen);
    }
    for (const GolfMatchPlayCompetitionPtr &competition : file.getMatchPlayCompetitionList()->items())
        ++(competition->getCompetitionComplete() ? counts.MatchCompComplete : counts.MatchCompOpen);
    return counts;
}

} // namespace golf
