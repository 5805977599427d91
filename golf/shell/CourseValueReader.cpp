/*
 * Turns stored bytes into a course or course card, or into a refusal with its cause and a text.
 * Both kinds go through one template, which tests the size, parses with the given class list and
 * requires the record to end the value. The public methods add their own tests afterwards: a
 * course has its values checked, while a card must first have a course and then, in the full read
 * only, passes the value checks. Each class list is built once, on first use.
 */
#include "golf/shell/CourseValueReader.h"

#include "golf/shell/CourseValueChecks.h"

#include "golf/model/Address.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfHole.h"
#include "platform/objstream/ObjectReader.h"

#include <exception>
#include <new>

namespace golf {

namespace {

platform::objstream::ClassRegistry courseRegistry()
{
    return platform::objstream::ClassRegistry(
        { &GolfCourse::storedForm(), &Address::storedForm(), &GolfCourseRange::storedForm(),
            &GolfCoursePracticeGround::storedForm(), &GolfCourseClubHouse::storedForm(),
            &GolfCourseShop::storedForm(), &GolfCourseCarts::storedForm(),
            &GolfCoursePracticeGreen::storedForm(), &GolfCoursePro::storedForm() },
        {});
}

using Refusal = CourseValueReader::Refusal;

// The size is tested before a reader is made, so an oversized value is never parsed; exactly
// 1048576 bytes still passes.
template <class T>
CourseValueReader::Read<std::shared_ptr<T>> readOne(
    const QByteArray &value, const platform::objstream::ClassRegistry &classes, const QString &what)
{
    if (value.isEmpty())
        return { Refusal::Empty, QStringLiteral("the stored %1 is empty").arg(what) };
    if (value.size() > CourseValueReader::MaxValueBytes)
        return { Refusal::TooLarge,
            QStringLiteral("the stored %1 is larger than %2 bytes")
                .arg(what)
                .arg(CourseValueReader::MaxValueBytes) };
    try {
        platform::objstream::ObjectReader reader(value, classes);
        std::shared_ptr<T> record = reader.readObject<T>();
        // A null record is refused here, so the callers can dereference a successful result twice
        // without a null test.
        if (!record)
            return { Refusal::Empty, QStringLiteral("the stored value holds no %1").arg(what) };
        if (!reader.atEnd())
            return { Refusal::Damaged,
                QStringLiteral("the stored %1 is followed by more data at offset %2")
                    .arg(what)
                    .arg(reader.offset()) };
        return record;
    } catch (const platform::objstream::StreamError &failure) {
        return { Refusal::Damaged,
            QStringLiteral("the stored %1 cannot be read: %2 (offset %3)")
                .arg(what, failure.message())
                .arg(failure.offset()) };
    } catch (const std::bad_alloc &) {
        return { Refusal::Damaged,
            QStringLiteral("the stored %1 needs more memory than there is").arg(what) };
    } catch (const std::exception &failure) {
        // One arg call fills both markers in a single pass, so a "%1" inside the exception's own
        // message stays as it is.
        return { Refusal::Damaged,
            QStringLiteral("the stored %1 cannot be read: %2").arg(what, QString::fromUtf8(failure.what())) };
    }
}

} // namespace

const platform::objstream::ClassRegistry &CourseValueReader::courseClasses()
{
    static const platform::objstream::ClassRegistry classes = courseRegistry();
    return classes;
}

const platform::objstream::ClassRegistry &CourseValueReader::cardClasses()
{
    static const platform::objstream::ClassRegistry classes = [] {
        // A separate registry, so adding the card's classes does not widen the list used for
        // course values.
        platform::objstream::ClassRegistry registry = courseRegistry();
        registry.add(GolfCourseCard::storedForm())
            .add(GolfCardHoles::storedForm())
            .add(GolfHole::storedForm());
        return registry;
    }();
    return classes;
}

CourseValueReader::Read<GolfCoursePtr> CourseValueReader::readCourse(const QByteArray &value)
{
    Read<GolfCoursePtr> course = readOne<GolfCourse>(value, courseClasses(), QStringLiteral("course"));
    if (!course)
        return course;
    if (const QString problem = CourseValueChecks::courseProblem(**course); !problem.isEmpty())
        return { Refusal::Hostile, QStringLiteral("the stored course ") + problem };
    return course;
}

CourseValueReader::Read<GolfCourseCardPtr> CourseValueReader::readCardShape(const QByteArray &value)
{
    Read<GolfCourseCardPtr> card
        = readOne<GolfCourseCard>(value, cardClasses(), QStringLiteral("course card"));
    // A refusal from readOne passes through with its own cause; the course is asked for only when
    // there is a card.
    if (card && !(*card)->getCourse())
        return { Refusal::Damaged, QStringLiteral("the stored course card has no course") };
    return card;
}

CourseValueReader::Read<GolfCourseCardPtr> CourseValueReader::readCard(const QByteArray &value)
{
    Read<GolfCourseCardPtr> card = readCardShape(value);
    if (!card)
        return card;
    // Relies on the shape read before it: cardProblem lets a card without a course pass, which
    // readCardShape has already refused as Damaged.
    if (const QString problem = CourseValueChecks::cardProblem(**card); !problem.isEmpty())
        return { Refusal::Hostile, QStringLiteral("the stored course card ") + problem };
    return card;
}

} // namespace golf
