/*
 * Runs course searches and downloads in the background and reports their end by signals. search
 * and download first cancel what is running, then start searchNow or downloadNow with a test of
 * the promise's cancel flag; the finished handlers set up in the constructor emit the outcome and
 * then ended. Both exchanges go through overDatabase, which opens the database, turns standard
 * exceptions into a failed outcome and asks about cancelling between steps.
 */
#include "golf/online/CourseDatabaseWork.h"

#include "golf/online/OnlineLog.h"
#include "golf/shell/CourseSearchCondition.h"
#include "platform/InstallationSettings.h"

#include <exception>

namespace golf {

CourseDatabaseWork::CourseDatabaseWork(QObject *parent)
    : QObject(parent)
{
    connect(&searching, &platform::BackgroundThread::finished, this, [this] {
        // The outcome goes out before ended, so a directly connected listener has dealt with it by
        // the time the wait is declared over.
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
    // Settings and condition are captured by value because the work runs on after this call has
    // returned.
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
    // Without this check a cancel while idle would emit ended for an exchange that never ran.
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

// Whether to stop before the next request.
bool stopHere(const CourseDatabaseWork::Cancelled &cancelled)
{
    // An empty function means the caller gave no way to cancel; calling it would throw
    // std::bad_function_call.
    return cancelled && cancelled();
}

CourseExchangeOutcome stopped()
{
    return { CourseExchange::Failed, QStringLiteral("The exchange was cancelled") };
}

CourseExchangeOutcome thrown(const std::exception &failure)
{
    return { CourseExchange::Failed, QString::fromLocal8Bit(failure.what()) };
}

} // namespace

namespace {

// Opens the database and hands it to `work`, stopping first wherever
// `cancelled` says; a failure to open it, or any exception, is the outcome.
template <class Outcome, class Work>
Outcome overDatabase(
    const platform::InstallationSettings &settings, const CourseDatabaseWork::Cancelled &cancelled, Work work)
{
    try {
        if (stopHere(cancelled))
            return Outcome(stopped());
        // Local to the call, so the database object is destroyed on every way out, exceptions
        // included.
        CourseDatabase database(settings);
        if (const CourseExchangeOutcome opened = database.open(); !opened)
            return Outcome(opened);
        // Asked again after open, so a cancel made while connecting stops the work before its
        // first query.
        if (stopHere(cancelled))
            return Outcome(stopped());
        return work(database);
    } catch (const std::exception &failure) {
        return Outcome(thrown(failure));
    }
}

} // namespace

CourseSearchOutcome CourseDatabaseWork::searchNow(const platform::InstallationSettings &settings,
    const CourseSearchCondition &condition, const Cancelled &cancelled)
{
    return overDatabase<CourseSearchOutcome>(
        settings, cancelled, [&](CourseDatabase &database) { return database.search(condition); });
}

CourseDownloadOutcome CourseDatabaseWork::downloadNow(
    const platform::InstallationSettings &settings, qint32 courseId, const Cancelled &cancelled)
{
    return overDatabase<CourseDownloadOutcome>(
        settings, cancelled, [&](CourseDatabase &database) -> CourseDownloadOutcome {
            const CourseDatabase::CourseRead course = database.readCourse(courseId);
            // A failed read is told apart from a course that was refused: the first ends as Failed
            // with its detail, the second as Unusable with text for the user and the reason in the
            // log.
            if (course.cause() == CourseReadCause::Failed)
                return { CourseExchange::Failed, course.detail() };
            if (!course) {
                qCWarning(onlineLog).noquote() << "The downloaded course cannot be used:" << course.detail();
                return { CourseExchange::Unusable, CourseDatabase::refusalShown(course) };
            }
            if (stopHere(cancelled))
                return CourseDownloadOutcome(stopped());
            CourseExchangeResult<CourseDatabase::CardsRead> cards = database.readCards(**course);
            // A failed card read ends the whole download, so the course is not delivered as if it
            // had no cards; single cards that were refused travel in leftOut instead.
            if (!cards)
                return CourseDownloadOutcome(cards.outcome());
            // The cards that came through belong to the course read, whatever
            // details their own copies of it hold.
            CourseDownload download { *course, {}, std::move(cards->leftOut) };
            for (GolfCourseCardPtr &card : cards->cards) {
                card->setCourse(*course);
                download.cards.push_back(std::move(card));
            }
            return download;
        });
}

bool CourseDatabaseWork::waitForAll(int milliseconds)
{
    return platform::BackgroundThread::waitForAll(milliseconds);
}

} // namespace golf

#include "moc_CourseDatabaseWork.cpp"
