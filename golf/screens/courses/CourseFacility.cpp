/*
 * Links each facility to its texts, its button position and its record field in a course. Texts
 * and positions come from one table indexed by the enum's number. The fields are reached through a
 * switch, as each facility has its own getter and setter. isPresent and setPresent share
 * withField, which gives an action the field's value and a function to set it; copyFacility has a
 * switch of its own because it reads one course and writes another.
 */
#include "golf/screens/courses/CourseFacility.h"

namespace golf::coursefacility {

namespace {

// The texts and button position of one facility. The table's rows must keep the order of the
// enum's values. x grows by 53 from row to row, so the seven buttons run from 22 to 340.
struct Row
{
    const char *box;
    const char *frame;
    int x;
};

// clang-format off
const Row rows[] = {
    { "Course has a clubhouse",       "Clubhouse Details",       22 },
    { "Course has a golf shop",       "Shop Details",            75 },
    { "Course has a practice range",  "Range Details",           128 },
    { "Course has a practice ground", "Practice Ground Details", 181 },
    { "Course has a practice green",  "Practice Green Details",  234 },
    { "Course has buggies for hire",  "Buggy Hire Details",      287 },
    { "Course has a resident pro",    "Pro Details",             340 },
};
// clang-format on

const Row &rowOf(CourseFacility facility)
{
    // The enum's number is the index, unchecked: Range is 2 and finds the row with x 128. A new
    // facility therefore needs a row at its own number.
    return rows[static_cast<int>(facility)];
}

// Applies `action` to the course's record field of the facility, with its
// getter and setter (never called on a const course).
template <typename Course, typename Action>
void withField(Course &course, CourseFacility facility, Action &&action)
{
    // Each setter is a generic lambda, whose body is compiled only when it is called. That is why
    // isPresent can pass a const course here: it ignores the setter. A new facility needs a case,
    // or the action is not run for it.
    switch (facility) {
    case CourseFacility::ClubHouse:
        action(course.getClubHouse(), [&](auto v) { course.setClubHouse(std::move(v)); });
        break;
    case CourseFacility::Shop:
        action(course.getShop(), [&](auto v) { course.setShop(std::move(v)); });
        break;
    case CourseFacility::Range:
        action(course.getRange(), [&](auto v) { course.setRange(std::move(v)); });
        break;
    case CourseFacility::PracticeGround:
        action(course.getPracticeGround(), [&](auto v) { course.setPracticeGround(std::move(v)); });
        break;
    case CourseFacility::PracticeGreen:
        action(course.getPracticeGreen(), [&](auto v) { course.setPracticeGreen(std::move(v)); });
        break;
    case CourseFacility::Carts:
        action(course.getCarts(), [&](auto v) { course.setCarts(std::move(v)); });
        break;
    case CourseFacility::Pro:
        action(course.getPro(), [&](auto v) { course.setPro(std::move(v)); });
        break;
    }
}

} // namespace

bool isPresent(const GolfCourse &course, CourseFacility facility)
{
    bool present = false;
    // The action is not run for a value outside the enum, and present then keeps its initial
    // false.
    withField(course, facility, [&](const auto &record, auto) { present = record != nullptr; });
    return present;
}

void setPresent(GolfCourse &course, CourseFacility facility, bool present)
{
    // The record type is taken from the shared_ptr handed in, so one lambda makes the right kind
    // of empty record for every facility. Switching a facility off and on again gives an empty
    // record, not the former one.
    withField(course, facility, [&](const auto &record, auto set) {
        using Record = typename std::decay_t<decltype(record)>::element_type;
        if (!present)
            set(std::shared_ptr<Record>());
        else if (!record)
            set(std::make_shared<Record>());
    });
}

void copyFacility(const GolfCourse &source, GolfCourse &target, CourseFacility facility)
{
    // Cloning gives the target a record of its own, so the two courses do not share one. Where the
    // source has no record the result is null, which clears the target's field.
    const auto copy = [](const auto &record) { return record ? record->clone() : nullptr; };
    switch (facility) {
    case CourseFacility::ClubHouse:
        target.setClubHouse(copy(source.getClubHouse()));
        break;
    case CourseFacility::Shop:
        target.setShop(copy(source.getShop()));
        break;
    case CourseFacility::Range:
        target.setRange(copy(source.getRange()));
        break;
    case CourseFacility::PracticeGround:
        target.setPracticeGround(copy(source.getPracticeGround()));
        break;
    case CourseFacility::PracticeGreen:
        target.setPracticeGreen(copy(source.getPracticeGreen()));
        break;
    case CourseFacility::Carts:
        target.setCarts(copy(source.getCarts()));
        break;
    case CourseFacility::Pro:
        target.setPro(copy(source.getPro()));
        break;
    }
}

QString boxText(CourseFacility facility)
{
    return QString::fromLatin1(rowOf(facility).box);
}

QString frameTitle(CourseFacility facility)
{
    return QString::fromLatin1(rowOf(facility).frame);
}

int buttonX(CourseFacility facility)
{
    return rowOf(facility).x;
}

} // namespace golf::coursefacility
