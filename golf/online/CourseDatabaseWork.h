#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/shell/CourseDatabase.h"
#include "platform/BackgroundThread.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace platform {
class InstallationSettings;
}

namespace golf {

class CourseSearchCondition;

// A search's end: up to 50 hits, or why there are none.
using CourseSearchOutcome = CourseExchangeResult<std::vector<CourseDatabase::Hit>>;

// A download: the course and its usable stored cards, each taken onto the
// course, with why each other card row was left out.
struct CourseDownload
{
    GolfCoursePtr course;
    std::vector<GolfCourseCardPtr> cards;
    std::vector<CourseDatabase::LeftOutCard> leftOut;
};
// Its end: the download, or why there is none. Unusable: the course's
// stored value cannot be taken; the detail says why for the user, and the
// reader's own reason has gone to the log.
using CourseDownloadOutcome = CourseExchangeResult<CourseDownload>;

// One exchange with the course database at a time, away from the
// user-interface thread: the work runs in the background (with its own
// connection, made there) and holds nothing of the screen; its outcome
// comes back by searched() or downloaded() on this object's thread, unless
// the exchange was cancelled or this object has gone first. Cancelling
// returns at once; the work stops before its next request.
class CourseDatabaseWork : public QObject
{
    Q_OBJECT
public:
    explicit CourseDatabaseWork(QObject *parent = nullptr);
    ~CourseDatabaseWork() override;

    // Each starts its exchange, cancelling any exchange still running.
    void search(const platform::InstallationSettings &settings, const CourseSearchCondition &condition);
    void download(const platform::InstallationSettings &settings, qint32 courseId);
    // Stops the running exchange and drops its outcome; nothing when none
    // runs.
    void cancel();
    bool isRunning() const;

    // The exchanges themselves, on the calling thread. `cancelled` is asked
    // before each request: true ends the exchange there, Failed.
    using Cancelled = std::function<bool()>;
    static CourseSearchOutcome searchNow(const platform::InstallationSettings &settings,
        const CourseSearchCondition &condition, const Cancelled &cancelled = {});
    static CourseDownloadOutcome downloadNow(
        const platform::InstallationSettings &settings, qint32 courseId, const Cancelled &cancelled = {});

    // Waits until every exchange of the process has ended, at most
    // `milliseconds`; false when some still run. The program's end waits
    // for them too.
    static bool waitForAll(int milliseconds);

signals:
    void searched(const CourseSearchOutcome &outcome);
    void downloaded(const CourseDownloadOutcome &outcome);
    // The exchange ended: its outcome was handed over, or it was cancelled.
    void ended();

private:
    platform::BackgroundWork<CourseSearchOutcome> searching;
    platform::BackgroundWork<CourseDownloadOutcome> downloading;
};

} // namespace golf
