// Courses: the course details and facilities panels over a course of the
// society the reference classes wrote, and the printed blank score card.

#include "Gallery.h"

#include "tests/golf/screens/courses/CourseDialogChildren.h"

#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/print/GolfCompetitionPrintObject.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintJob.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/print/options/GolfCompetitionPrintable.h"
#include "golf/screens/courses/BlankCardPages.h"
#include "golf/screens/courses/CourseAmend.h"
#include "golf/screens/courses/CourseDelete.h"
#include "golf/screens/courses/CourseNew.h"
#include "golf/screens/courses/CoursePrintOut.h"
#include "golf/screens/courses/CourseView.h"
#include "golf/screens/courses/CoursesView.h"
#include "golf/screens/courses/StandardBlankCard.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseFacilities.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardIconButton.h"
#include "golf/ui/widgets/StandardTabbedPane.h"

#include <stdexcept>

namespace {

using namespace golf;
using gallery::Item;
using gallery::society;

// The society's first course, with a clubhouse serving food and a range.
GolfCoursePtr course()
{
    // An empty list is refused before front() is called, which has no defined result on an empty
    // vector.
    const auto &courses = society()->getCourseList()->items();
    if (courses.empty())
        throw std::runtime_error("the society has no course");
    // The website, clubhouse and range are replaced below, so the work is done on a clone of the
    // shared course.
    GolfCoursePtr shown = courses.front()->clone();
    // In a usual run the course gets the fixed sample address; in a run of long values sampleText
    // returns the course's own website, so the long text stays.
    shown->setWebsite(
        gallery::sampleText(QStringLiteral("https://www.ashby-golf.example/"), shown->getWebsite()));
    // New facility objects replace whatever the course had, so the two facilities pictures do not
    // depend on the society's data.
    auto club = std::make_shared<GolfCourseClubHouse>();
    club->setBar(true);
    club->setFood(true);
    shown->setClubHouse(club);
    shown->setRange(std::make_shared<GolfCourseRange>());
    return shown;
}

// Finds a competition fit for printing blank cards: it needs more than one competitor and at least
// one round. The round matters to "blank-card-page", which sets the first entry of a vector sized
// by the number of rounds.
GolfCompetitionPtr competition()
{
    const auto &competitions = society()->getCompetitionList()->items();
    for (const auto &c : competitions) {
        if (c->getCompPlayerList()->size() > 1 && c->getNoRounds() > 0)
            return c;
    }
    throw std::runtime_error("the society has no competition with competitors");
}

// Collects the subject's items for the registration at the end. The lambdas capture nothing and
// fetch the society when they run, so building this list loads no file.
std::vector<Item> coursesItems()
{
    return {
        { QStringLiteral("course-new"),
            [] {
                return std::make_unique<CourseNew>(
                    nullptr, QStringLiteral("New Golf Course"), 0, 0, society());
            } },
        { QStringLiteral("course-amend-choice"),
            [] {
                // Null takes the place of the course, so the dialog opens without one given,
                // unlike "course-amend" below.
                return std::make_unique<CourseAmend>(
                    nullptr, QStringLiteral("Amend Golf Course"), 0, 0, nullptr, society());
            } },
        { QStringLiteral("course-amend"),
            [] {
                auto dialog = std::make_unique<CourseAmend>(nullptr, QStringLiteral("Amend Course"), 0, 0,
                    society()->getCourseList()->items().front(), society());
                // Index 2 is the third tab. It is selected through the tests' access to the
                // dialog's children, since the picture should show that tab and not the one the
                // dialog opens on.
                platform::Children<CourseDialog>::tabs(*dialog)->setCurrentIndex(2);
                return dialog;
            } },
        { QStringLiteral("course-amend-tee-cards"),
            [] {
                // The first course with a Black card and a card that follows
                // the course database beside its own White and Yellow.
                const GolfFilePtr file = gallery::loadSociety();
                // Cards are added to this society below, so it is loaded anew and the extra ones
                // do not turn up in other pictures.
                const GolfCoursePtr shown = file->getCourseList()->items().front();
                // The course's cards are gathered before any are added. The first serves as the
                // pattern for both new cards and must exist, hence the check.
                const GolfCourseCardList own(*file->getCourseCardList(), *shown);
                if (own.size() == 0)
                    throw std::runtime_error("the society's first course has no card");
                const struct
                {
                    const char *name;
                    int colour;
                    int inetNo;
                } added[] = { { "Black", 3, 0 }, { "Blue", 4, 1207 } };
                // Each pass clones the same pattern and changes the name, colour and number, so
                // the holes and other details agree with a real card of this course. Of the two,
                // just Blue has a number other than 0.
                for (const auto &tee : added) {
                    const GolfCourseCardPtr card = own.get(0)->clone();
                    card->setName(QString::fromLatin1(tee.name));
                    card->setColor(tee.colour);
                    card->setInetNo(tee.inetNo);
                    // The pattern may be the course's default card, and a clone would carry that
                    // mark along; clearing it keeps the new cards from competing with the real
                    // default.
                    card->setDefaultCard(false);
                    file->getCourseCardList()->add(card);
                }
                // The dialog is built last, when the file already holds both new cards, because it
                // receives the file and not a list of cards.
                auto dialog = std::make_unique<CourseAmend>(
                    nullptr, QStringLiteral("Amend Course"), 0, 0, shown, file);
                platform::Children<CourseDialog>::tabs(*dialog)->setCurrentIndex(2);
                return dialog;
            } },
        { QStringLiteral("course-delete"),
            [] {
                return std::make_unique<CourseDelete>(nullptr, QStringLiteral("Delete Course"), 0, 0,
                    society(), society()->getCourseList()->items().front());
            } },
        { QStringLiteral("course-view"),
            [] {
                return std::make_unique<CourseView>(nullptr, QStringLiteral("View Course"), 0, 0, society(),
                    society()->getCourseList()->items().front());
            } },
        { QStringLiteral("courses-view"),
            [] {
                return std::make_unique<CoursesView>(
                    nullptr, QStringLiteral("View Courses"), 0, 0, society());
            } },
        { QStringLiteral("course-details"),
            [] {
                auto panel = std::make_unique<StandardCourse>(DialogMode::Amend);
                // The pointer returned by course() lasts just until the end of this statement, so
                // the panel is handed the course for the length of the call.
                panel->changeCourse(*course());
                return panel;
            } },
        { QStringLiteral("course-details-view"),
            [] {
                auto panel = std::make_unique<StandardCourse>(DialogMode::View);
                panel->changeCourse(*course());
                return panel;
            } },
        { QStringLiteral("course-facilities"),
            [] {
                auto panel = std::make_unique<StandardCourseFacilities>(DialogMode::Amend);
                panel->changeCourse(*course());
                // Calls the button's handler directly, as a click would, to open the clubhouse
                // details. The course has to be set first, since it supplies the clubhouse shown.
                panel->facilityButton_actionPerformed(CourseFacility::ClubHouse);
                return panel;
            } },
        { QStringLiteral("course-facilities-view"),
            [] {
                auto panel = std::make_unique<StandardCourseFacilities>(DialogMode::View);
                panel->changeCourse(*course());
                // The view picture opens the range instead, so between them the two pictures cover
                // both facilities that course() adds.
                panel->facilityButton_actionPerformed(CourseFacility::Range);
                return panel;
            } },
        { QStringLiteral("blank-card"),
            [] {
                // The competition is held in a variable because both the prepared card and the
                // panel need the same one. The raw society pointer stays valid, as the shared
                // society lives for the whole run.
                const GolfCompetitionPtr c = competition();
                return std::make_unique<StandardBlankCard>(
                    BlankCardPages::prepareCard(*c, 1, 0, society().get()), *c);
            } },
        { QStringLiteral("course-print"),
            [] {
                auto job
                    = CoursePrintOut::getPrintOut(*society()->getCourseList()->items().front(), *society());
                // The page returned by frame(0) lives until the end of this statement, long enough
                // to be drawn. The result is a finished image, so the job and its page can go when
                // the lambda returns.
                return gallery::pagePicture(*job->frame(0));
            } },
        { QStringLiteral("blank-card-page"),
            [] {
                const GolfCompetitionPtr c = competition();
                // There is one flag for each round, with just the first set: a competition of four
                // rounds gives true, false, false, false. The other vector passed below has the
                // same length with no flag set, so the blank card is the one thing asked for.
                std::vector<bool> cards(std::size_t(c->getNoRounds()), false);
                cards[0] = true;
                auto printable = std::make_shared<GolfCompetitionPrintable>(c);
                auto job = printable->getPrintJob(PrintObject::of(GolfCompetitionPrintObject(
                                                      false, std::vector<bool>(cards.size(), false), cards)),
                    society().get());
                const auto frame = job->frame(0);
                // The job may have no first page, and the pointer is checked before it is
                // dereferenced; the throw then fails the run with a clear reason.
                if (!frame)
                    throw std::runtime_error("no blank card page");
                return gallery::pagePicture(*frame);
            } },
    };
}

// The items keep the order of the list above, but where this subject falls among the others
// depends on the order in which the files' objects are constructed.
const gallery::Registration courses(QStringLiteral("courses"), coursesItems());

} // namespace
