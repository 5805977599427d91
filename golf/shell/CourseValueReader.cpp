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

void refuse(Refusal *refusal, Refusal kind)
{
    if (refusal)
        *refusal = kind;
}

template <class T>
std::shared_ptr<T> readOne(const QByteArray &value, const platform::objstream::ClassRegistry &classes,
    const QString &what, QString *error, Refusal *refusal)
{
    refuse(refusal, Refusal::Damaged);
    if (value.isEmpty()) {
        refuse(refusal, Refusal::Empty);
        *error = QStringLiteral("the stored %1 is empty").arg(what);
        return nullptr;
    }
    if (value.size() > CourseValueReader::MaxValueBytes) {
        refuse(refusal, Refusal::TooLarge);
        *error = QStringLiteral("the stored %1 is larger than %2 bytes")
                     .arg(what)
                     .arg(CourseValueReader::MaxValueBytes);
        return nullptr;
    }
    try {
        platform::objstream::ObjectReader reader(value, classes);
        std::shared_ptr<T> record = reader.readObject<T>();
        if (!record) {
            refuse(refusal, Refusal::Empty);
            *error = QStringLiteral("the stored value holds no %1").arg(what);
            return nullptr;
        }
        if (!reader.atEnd()) {
            *error = QStringLiteral("the stored %1 is followed by more data at offset %2")
                         .arg(what)
                         .arg(reader.offset());
            return nullptr;
        }
        return record;
    } catch (const platform::objstream::StreamError &failure) {
        *error = QStringLiteral("the stored %1 cannot be read: %2 (offset %3)")
                     .arg(what, failure.message())
                     .arg(failure.offset());
    } catch (const std::bad_alloc &) {
        *error = QStringLiteral("the stored %1 needs more memory than there is").arg(what);
    } catch (const std::exception &failure) {
        *error
            = QStringLiteral("the stored %1 cannot be read: %2").arg(what, QString::fromUtf8(failure.what()));
    }
    return nullptr;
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
        platform::objstream::ClassRegistry registry = courseRegistry();
        registry.add(GolfCourseCard::storedForm())
            .add(GolfCardHoles::storedForm())
            .add(GolfHole::storedForm());
        return registry;
    }();
    return classes;
}

GolfCoursePtr CourseValueReader::readCourse(const QByteArray &value, QString *error, Refusal *refusal)
{
    GolfCoursePtr course
        = readOne<GolfCourse>(value, courseClasses(), QStringLiteral("course"), error, refusal);
    if (!course)
        return nullptr;
    if (const QString problem = CourseValueChecks::courseProblem(*course); !problem.isEmpty()) {
        refuse(refusal, Refusal::Hostile);
        *error = QStringLiteral("the stored course ") + problem;
        return nullptr;
    }
    return course;
}

GolfCourseCardPtr CourseValueReader::readCardShape(const QByteArray &value, QString *error, Refusal *refusal)
{
    GolfCourseCardPtr card
        = readOne<GolfCourseCard>(value, cardClasses(), QStringLiteral("course card"), error, refusal);
    if (card && !card->getCourse()) {
        refuse(refusal, Refusal::Damaged);
        *error = QStringLiteral("the stored course card has no course");
        return nullptr;
    }
    return card;
}

GolfCourseCardPtr CourseValueReader::readCard(const QByteArray &value, QString *error, Refusal *refusal)
{
    GolfCourseCardPtr card = readCardShape(value, error, refusal);
    if (!card)
        return nullptr;
    if (const QString problem = CourseValueChecks::cardProblem(*card); !problem.isEmpty()) {
        refuse(refusal, Refusal::Hostile);
        *error = QStringLiteral("the stored course card ") + problem;
        return nullptr;
    }
    return card;
}

} // namespace golf
