#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace platform {
class InstallationSettings;
}

namespace golf {

class ApplicationPropertiesLocal;
class GolfFile;
class Uploadable;

// Why an offer to the course database stopped.
enum class CourseUploadCause {
    Done,
    // No connection could be made.
    NoConnection,
    // The database refused an offered record.
    Refused,
};
using CourseUploadOutcome = platform::Outcome<CourseUploadCause>;

// Where offered records go: the online course database, one connection for
// a whole offer.
class CourseUploadSink
{
public:
    virtual ~CourseUploadSink() = default;
    virtual CourseUploadOutcome open() = 0;
    // One offered record.
    virtual CourseUploadOutcome insert(int type, const QByteArray &stream) = 0;
};

// The offer of a file's new courses and course cards to the course database
// on save, in three steps so that the slow middle one can run away from the
// user-interface thread: pending() writes the records' streams where the
// records live, offer() talks to the database and touches no record, and
// markOffered() flags what got through, back where the records live.
class CourseUpload
{
public:
    // Nothing to offer.
    CourseUpload() = default;

    // When the computer is connected and the terms were accepted: every
    // course card, then every course, not yet uploaded, in list order.
    static CourseUpload pending(const GolfFile &file, const ApplicationPropertiesLocal &local);

    bool isEmpty() const { return items.empty(); }
    int size() const { return int(items.size()); }

    // Offers the items in order over one connection of the installation's
    // course database, stopping at the first failure: the rest wait for the
    // next save.
    void offer(const platform::InstallationSettings &settings);
    void offer(CourseUploadSink &sink);

    // Marks uploaded the items the database took.
    void markOffered();

    int offeredCount() const { return offered; }
    // Why the offer stopped early, the reason in words; done when
    // everything got through.
    const CourseUploadOutcome &outcome() const { return ended; }

private:
    struct Item
    {
        std::shared_ptr<Uploadable> record;
        int type = 0;
        QByteArray stream;
    };

    std::vector<Item> items;
    int offered = 0;
    CourseUploadOutcome ended;
};

} // namespace golf
