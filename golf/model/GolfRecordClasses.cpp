/*
 * Gathers the stored forms of the golf record classes into one registry, together with the
 * platform's list and date classes. It holds no record data itself: each class describes its own
 * fields in storedForm, and the list here only says which classes belong.
 */
#include "golf/model/GolfRecordClasses.h"

#include "golf/model/Address.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCompetitionPlayoff.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfHandicap.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfHole.h"
#include "golf/model/GolfLeagueScoringSystem.h"
#include "golf/model/GolfLeagueScoringTableLine.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfMatchPlayTie.h"
#include "golf/model/GolfPicture.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/model/GolfSponsor.h"

namespace golf {

// Returned by value, so each caller gets a registry of its own.
platform::objstream::ClassRegistry golfRecordClasses()
{
    using platform::objstream::PlatformClass;
    // The forms are passed by address, so a storedForm has to return a lasting object, as the
    // function-local static in GolfSponsor does. A class held inside another has its own entry:
    // GolfSponsor has a GolfPicture record, and both are listed. A new stored class has to be
    // added here as well as given a storedForm, or this registry is built without it.
    return platform::objstream::ClassRegistry(
        { &GolfPlayerList::storedForm(), &GolfPlayer::storedForm(), &Address::storedForm(),
            &GolfPicture::storedForm(), &GolfCourseList::storedForm(), &GolfCourse::storedForm(),
            &GolfCourseRange::storedForm(), &GolfCoursePracticeGround::storedForm(),
            &GolfCourseClubHouse::storedForm(), &GolfCourseShop::storedForm(), &GolfCourseCarts::storedForm(),
            &GolfCoursePracticeGreen::storedForm(), &GolfCoursePro::storedForm(),
            &GolfCourseCardList::storedForm(), &GolfCourseCard::storedForm(), &GolfCardHoles::storedForm(),
            &GolfHole::storedForm(), &GolfCardList::storedForm(), &GolfCard::storedForm(),
            &GolfHandicap::storedForm(), &GolfCompetitionList::storedForm(), &GolfCompetition::storedForm(),
            &GolfCompetitionPlayoff::storedForm(), &GolfLeagueScoringSystem::storedForm(),
            &GolfLeagueScoringTableLine::storedForm(), &GolfSponsor::storedForm(),
            &GolfMatchPlayCompetitionList::storedForm(), &GolfMatchPlayCompetition::storedForm(),
            &GolfMatchPlayTie::storedForm(), &GolfHandicapResetList::storedForm(),
            &GolfHandicapReset::storedForm() },
        { PlatformClass::Vector, PlatformClass::ArrayList, PlatformClass::Date });
}

} // namespace golf
