// The three steps of the course offer on save, over a sink of our own: what
// is offered, in which order, and where an offer stops.

#include "Society.h"

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/shell/ApplicationProperties.h"
#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/shell/CourseUpload.h"

#include <gtest/gtest.h>

using golf::ApplicationPropertiesLocal;
using golf::CourseUpload;

namespace {

// Takes offers until a given number has arrived, then refuses.
class RecordingSink : public golf::CourseUploadSink
{
public:
    // With opens false the sink fails in open() already, however many inserts it would accept.
    explicit RecordingSink(int acceptedInserts, bool opens = true)
        : accepting(acceptedInserts)
        , opens(opens)
    {
    }

    // Counted before the answer is chosen, so refused attempts count too and a test can see that
    // no second one was made.
    golf::CourseUploadOutcome open() override
    {
        ++opened;
        if (!opens)
            return { golf::CourseUploadCause::NoConnection, QStringLiteral("connection refused") };
        return {};
    }

    // With accepting at 1, the first call finds no types and is taken, the second finds one and is
    // refused. A refused item is not recorded, so types holds just what was accepted. The bytes
    // checked are the header of a Java object stream.
    golf::CourseUploadOutcome insert(int type, const QByteArray &stream) override
    {
        if (int(types.size()) >= accepting)
            return { golf::CourseUploadCause::Refused, QStringLiteral("table full") };
        types.push_back(type);
        EXPECT_TRUE(stream.startsWith(QByteArray::fromHex("ACED0005")));
        return {};
    }

    int accepting;
    bool opens;
    int opened = 0;
    std::vector<int> types;
};

// Builds the settings from the two things that pending() depends on here: the internet connection
// and the user's answer about the database.
ApplicationPropertiesLocal local(bool connected, qint32 answer)
{
    auto shared = std::make_shared<golf::ApplicationProperties>();
    shared->setInternetConnected(connected);
    ApplicationPropertiesLocal result(shared);
    result.setUseDownloadDatabase(answer);
    return result;
}

// The cards' flags come first, then the courses', in list order. The small society has three cards
// and two courses, so the result has five entries.
std::vector<bool> flags(const golf::GolfFile &file)
{
    std::vector<bool> uploaded;
    for (const auto &card : file.getCourseCardList()->items())
        uploaded.push_back(card->hasBeenUploaded());
    for (const auto &course : file.getCourseList()->items())
        uploaded.push_back(course->hasBeenUploaded());
    return uploaded;
}

} // namespace

TEST(CourseUploadSteps, OffersCourseCardsThenCoursesOverOneConnection)
{
    const auto file = shelltest::smallSociety(QStringLiteral("Untitled1"));
    file->getCourseCardList()->get(1)->setUploaded(true);
    CourseUpload upload = CourseUpload::pending(*file, local(true, ApplicationPropertiesLocal::USEDATABASE));
    // Five items less the one card marked above.
    ASSERT_EQ(upload.size(), 4);

    RecordingSink sink(100);
    upload.offer(sink);
    EXPECT_EQ(sink.opened, 1);
    // Type 1 is a course card and type 0 a course.
    EXPECT_EQ(sink.types, (std::vector<int> { 1, 1, 0, 0 }));
    // Nothing is marked until the offer's result is brought back.
    EXPECT_EQ(flags(*file), (std::vector<bool> { false, true, false, false, false }));
    // Marking is a separate step from offer(), which only talks to the sink; the file's objects
    // change here and not before.
    upload.markOffered();
    EXPECT_EQ(flags(*file), std::vector<bool>(5, true));
    EXPECT_TRUE(upload.outcome());
    EXPECT_TRUE(upload.outcome().detail().isEmpty());
}

TEST(CourseUploadSteps, StopsAtTheFirstFailureAndKeepsTheReason)
{
    // With one insert accepted, the first card is marked and the other four items stay clear for a
    // later save. The last case would accept 100, so only the failed open() can have stopped it.
    const struct Case
    {
        int accepted;
        bool opens;
        std::vector<bool> flags;
        golf::CourseUploadCause cause;
        const char *reason;
    } cases[] = {
        { 1, true, { true, false, false, false, false }, golf::CourseUploadCause::Refused, "table full" },
        { 0, true, std::vector<bool>(5, false), golf::CourseUploadCause::Refused, "table full" },
        { 100, false, std::vector<bool>(5, false), golf::CourseUploadCause::NoConnection,
            "connection refused" },
    };
    for (const Case &c : cases) {
        const auto file = shelltest::smallSociety(QStringLiteral("Untitled1"));
        CourseUpload upload
            = CourseUpload::pending(*file, local(true, ApplicationPropertiesLocal::USEDATABASE));
        RecordingSink sink(c.accepted, c.opens);
        upload.offer(sink);
        // Called after a failed offer as well: it marks only the items that were accepted before
        // the stop.
        upload.markOffered();
        EXPECT_EQ(sink.opened, 1) << c.accepted;
        EXPECT_EQ(int(sink.types.size()), c.opens ? c.accepted : 0) << c.accepted;
        EXPECT_EQ(flags(*file), c.flags) << c.accepted;
        EXPECT_EQ(upload.outcome().cause(), c.cause) << c.accepted;
        EXPECT_EQ(upload.outcome().detail(), QString::fromUtf8(c.reason)) << c.accepted;
    }
}

TEST(CourseUploadSteps, NothingIsPendingOfflineOrWithoutAcceptedTerms)
{
    const auto file = shelltest::smallSociety(QStringLiteral("Untitled1"));
    // Each call lacks just one condition: the connection first, then the accepted terms, once
    // declined and once not yet answered.
    EXPECT_TRUE(
        CourseUpload::pending(*file, local(false, ApplicationPropertiesLocal::USEDATABASE)).isEmpty());
    EXPECT_TRUE(CourseUpload::pending(*file, local(true, ApplicationPropertiesLocal::NODATABASE)).isEmpty());
    EXPECT_TRUE(
        CourseUpload::pending(*file, local(true, ApplicationPropertiesLocal::UNKNOWNDATABASE)).isEmpty());

    // An empty offer opens no connection.
    CourseUpload none;
    // This sink would open and accept, so a count of 0 means that offer() never asked it.
    RecordingSink sink(100);
    none.offer(sink);
    EXPECT_EQ(sink.opened, 0);
}
