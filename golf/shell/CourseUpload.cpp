/*
 * Offers a file's new course cards and courses to the course database. pending() turns the records
 * into streams, offer() sends these in order through a sink until one fails, and markOffered()
 * flags the leading items that were taken. The calls must come in that order on the same data, as
 * the object carries the items and the count from one step to the next.
 */
#include "golf/shell/CourseUpload.h"

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/shell/CourseDatabase.h"
#include "golf/shell/DataFileClasses.h"
#include "golf/shell/GolfFile.h"
#include "golf/shell/ListRecords.h"
#include "platform/InstallationSettings.h"
#include "platform/objstream/ObjectWriter.h"

#include <exception>

namespace golf {

namespace {

// The database of the installation settings, opened once for the offer.
class DatabaseSink : public CourseUploadSink
{
public:
    explicit DatabaseSink(const platform::InstallationSettings &settings)
        : database(settings)
    {
    }

    CourseUploadOutcome open() override
    {
        const CourseExchangeOutcome opened = database.open();
        if (opened)
            return {};
        return { CourseUploadCause::NoConnection,
            QStringLiteral("no connection to the course database: %1").arg(reason(opened)) };
    }

    CourseUploadOutcome insert(int type, const QByteArray &stream) override
    {
        const CourseExchangeOutcome inserted = database.insertUpload(type, stream);
        if (inserted)
            return {};
        return { CourseUploadCause::Refused,
            QStringLiteral("the course database refused an offered record: %1").arg(reason(inserted)) };
    }

private:
    static QString reason(const CourseExchangeOutcome &failed)
    {
        return failed.detail().isEmpty() ? QStringLiteral("no reason given") : failed.detail();
    }

    CourseDatabase database;
};

} // namespace

CourseUpload CourseUpload::pending(const GolfFile &file, const ApplicationPropertiesLocal &local)
{
    CourseUpload upload;
    if (!local.mayUseCourseDatabase())
        return upload;
    const auto add = [&upload](const std::shared_ptr<Uploadable> &record, bool isItsKind) {
        if (!record || record->hasBeenUploaded() || !isItsKind)
            return;
        const std::shared_ptr<platform::objstream::Storable> object = record->getObject();
        if (!object)
            return;
        try {
            platform::objstream::ObjectWriter writer(dataFileClasses());
            writer.writeObject(object.get());
            // The stream is made now, so offer() need not read the record again; the shared
            // pointer is kept for markOffered().
            upload.items.push_back({ record, record->getType(), writer.bytes() });
        } catch (const std::exception &) {
            // A record that cannot be written is not offered; the file's
            // own save reports what is wrong with it.
        }
    };
    for (const GolfCourseCardPtr &card : recordsOf(file.getCourseCardList())) {
        if (card)
            add(card, card->getType() == Uploadable::COURSECARD);
    }
    for (const GolfCoursePtr &course : recordsOf(file.getCourseList())) {
        if (course)
            add(course, course->getType() == Uploadable::COURSE);
    }
    return upload;
}

void CourseUpload::offer(const platform::InstallationSettings &settings)
{
    // Returns before a sink is made, so a save with nothing new opens no connection.
    if (items.empty())
        return;
    DatabaseSink sink(settings);
    offer(sink);
}

void CourseUpload::offer(CourseUploadSink &sink)
{
    // Clears the result of an earlier offer, so that markOffered() goes by this one alone.
    offered = 0;
    ended = {};
    if (items.empty())
        return;
    ended = sink.open();
    // A failed open() leaves the loop unentered. Of three items with the second refused, offered
    // ends at 1, the third is not tried and ended holds the refusal.
    for (auto item = items.begin(); ended && item != items.end(); ++item) {
        ended = sink.insert(item->type, item->stream);
        if (ended)
            ++offered;
    }
}

void CourseUpload::markOffered()
{
    // Items are taken from the front without gaps, so the count alone tells which ones got
    // through.
    for (int i = 0; i < offered && i < int(items.size()); ++i)
        items[std::size_t(i)].record->setUploaded(true);
}

} // namespace golf
