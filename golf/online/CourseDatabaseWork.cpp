#include "golf/online/CourseDatabaseWork.h"

#include "golf/shell/CourseSearchCondition.h"
#include "platform/InstallationSettings.h"

#include <exception>

namespace golf {

CourseDatabaseWork::CourseDatabaseWork(QObject *parent)
    : QObject(parent)
{
    connect(&searching, &platform::BackgroundThread::finished, this, [this] {
        emit searched(searching.outcome());
        emit ended();
    });
    connect(&downloading, &platform::BackgroundThread::finished, this, [this] {
        emit downloaded(downloading.outcome());
        emit ended();
    });
}

CourseDatabaseWork::~CourseDatabaseWork() = default;

void CourseDatabaseWork::search(
    const platform::InstallationSettings &settings, const CourseSearchCondition &condition)
{
    cancel();
    searching.start([settings, condition](QPromise<void> &promise) {
        return searchNow(settings, condition, [&promise] { return promise.isCanceled(); });
    });
}

void CourseDatabaseWork::download(const platform::InstallationSettings &settings, qint32 courseId)
{
    cancel();
    downloading.start([settings, courseId](QPromise<void> &promise) {
        return downloadNow(settings, courseId, [&promise] { return promise.isCanceled(); });
    });
}

void CourseDatabaseWork::cancel()
{
    if (!isRunning())
        return;
    searching.cancel();
    downloading.cancel();
    emit ended();
}

bool CourseDatabaseWork::isRunning() const
{
    return searching.isRunning() || downloading.isRunning();
}

namespace {

// Whether to stop before the next request; the outcome says so.
template <class Outcome> bool stopHere(const CourseDatabaseWork::Cancelled &cancelled, Outcome &outcome)
{
    if (!cancelled || !cancelled())
        return false;
    outcome.detail = QStringLiteral("The exchange was cancelled");
    return true;
}

} // namespace

namespace {

// Opens the database and hands it to `work`, stopping first wherever
// `cancelled` says; a failure to open it, or any exception, ends in the
// outcome's detail.
template <class Outcome, class Work>
Outcome overDatabase(
    const platform::InstallationSettings &settings, const CourseDatabaseWork::Cancelled &cancelled, Work work)
{
    Outcome outcome;
    try {
        if (stopHere(cancelled, outcome))
            return outcome;
        CourseDatabase database(settings);
        if (!database.open()) {
            outcome.detail = database.lastError();
            return outcome;
        }
        if (!stopHere(cancelled, outcome))
            work(database, outcome);
    } catch (const std::exception &failure) {
        outcome = Outcome();
        outcome.detail = QString::fromLocal8Bit(failure.what());
    }
    return outcome;
}

} // namespace

CourseSearchOutcome CourseDatabaseWork::searchNow(const platform::InstallationSettings &settings,
    const CourseSearchCondition &condition, const Cancelled &cancelled)
{
    return overDatabase<CourseSearchOutcome>(
        settings, cancelled, [&](CourseDatabase &database, CourseSearchOutcome &outcome) {
            if (database.search(condition, &outcome.hits))
                outcome.outcome = CourseExchange::Done;
            else
                outcome.detail = database.lastError();
        });
}

CourseDownloadOutcome CourseDatabaseWork::downloadNow(
    const platform::InstallationSettings &settings, qint32 courseId, const Cancelled &cancelled)
{
    return overDatabase<CourseDownloadOutcome>(
        settings, cancelled, [&](CourseDatabase &database, CourseDownloadOutcome &outcome) {
            CourseDatabase::CourseRead course = database.readCourse(courseId);
            switch (course.status) {
            case CourseDatabase::CourseRead::Status::Failed:
                outcome.detail = course.error;
                return;
            case CourseDatabase::CourseRead::Status::Refused:
                outcome.outcome = CourseExchange::Unusable;
                outcome.detail = course.shown;
                outcome.logged = course.error;
                return;
            case CourseDatabase::CourseRead::Status::Read:
                break;
            }
            if (stopHere(cancelled, outcome))
                return;
            CourseDatabase::CardsRead cards = database.readCards(*course.course);
            if (!cards.complete) {
                outcome.detail = database.lastError();
                return;
            }
            // The cards that came through belong to the course read, whatever
            // details their own copies of it hold.
            outcome.leftOut = std::move(cards.leftOut);
            for (GolfCourseCardPtr &card : cards.cards) {
                card->setCourse(course.course);
                outcome.cards.push_back(std::move(card));
            }
            outcome.outcome = CourseExchange::Done;
            outcome.course = std::move(course.course);
        });
}

bool CourseDatabaseWork::waitForAll(int milliseconds)
{
    return platform::BackgroundThread::waitForAll(milliseconds);
}

} // namespace golf

#include "moc_CourseDatabaseWork.cpp"
