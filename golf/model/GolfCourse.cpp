/*
 * Copies, validates, compares, amends and stores a golf course, and adds it to or removes it from
 * the course list. An edit works on a separate object, such as a clone, which the two-argument
 * amend checks before taking over its values. When isValid, that amend or addCourse returns false,
 * errorMsg holds the reason; a later success does not clear it. Course cards are matched in two
 * ways: getDefaultCard goes by course name, deleteCourse by the course object itself.
 */
#include "golf/model/GolfCourse.h"

#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "platform/objstream/ClassForm.h"

#include <vector>

namespace golf {

namespace {

// Null stays null, so a copy lacks the same facilities as its source.
template <typename Facility> std::shared_ptr<Facility> cloned(const std::shared_ptr<Facility> &facility)
{
    return facility ? facility->clone() : nullptr;
}

// A facility counts as the same when both courses lack it, or both have it
// and the facility's own comparison holds.
template <typename Facility>
bool sameFacility(const std::shared_ptr<Facility> &mine, const std::shared_ptr<Facility> &theirs)
{
    if (!mine)
        return !theirs;
    return theirs && mine->isIdentical(*theirs);
}

} // namespace

GolfCourse::GolfCourse()
    : CourseName("")
    , CourseAddress(std::make_shared<Address>())
    , website("")
{
}

// Leaves CourseAddress null, unlike the default constructor, so code that reads the address has to
// allow for a course whose address was never set.
GolfCourse::GolfCourse(platform::objstream::FilledByStream)
{
}

QString GolfCourse::toString() const
{
    return CourseName;
}

GolfCoursePtr GolfCourse::clone() const
{
    // The copy constructor copies the shared pointers, so at this point both courses share one
    // address and one set of facilities. Each is replaced below by its own clone; a facility added
    // to the class needs a line here too, or editing the copy would change the original.
    auto copy = std::make_shared<GolfCourse>(*this);
    if (CourseAddress)
        copy->CourseAddress = CourseAddress->clone();
    copy->range = cloned(range);
    copy->practiceGround = cloned(practiceGround);
    copy->clubHouse = cloned(clubHouse);
    copy->shop = cloned(shop);
    copy->carts = cloned(carts);
    copy->practiceGreen = cloned(practiceGreen);
    copy->pro = cloned(pro);
    return copy;
}

void GolfCourse::setWebsite(const QString &value)
{
    website = value;
}

void GolfCourse::setUploaded(bool value)
{
    uploaded = value;
}

void GolfCourse::setName(const QString &name)
{
    CourseName = name;
}

bool GolfCourse::isValid()
{
    // Only an empty name is refused here; whether the name is already taken is checked by amend
    // and addCourse, which know the list.
    if (CourseName.isEmpty()) {
        errorMsg = ErrorMessage("Course name is not valid", "Please enter a course name");
        return false;
    }
    // A missing address passes. An address that fails passes its own title and message on, so the
    // caller reads the error from the course alone.
    if (CourseAddress && !CourseAddress->isValid()) {
        errorMsg = ErrorMessage(CourseAddress->getError().getTitle(), CourseAddress->getError().getMessage());
        return false;
    }
    return true;
}

bool GolfCourse::isIdentical(const Identicalable &other) const
{
    const auto &course = dynamic_cast<const GolfCourse &>(other);
    if (CourseName != course.CourseName || website != course.website)
        return false;
    if (!sameFacility(shop, course.shop) || !sameFacility(clubHouse, course.clubHouse)
        || !sameFacility(range, course.range) || !sameFacility(practiceGround, course.practiceGround)
        || !sameFacility(practiceGreen, course.practiceGreen) || !sameFacility(carts, course.carts)
        || !sameFacility(pro, course.pro))
        return false;
    // With at least one address missing, the courses are identical only if both lack it. This also
    // keeps the dereference below away from null.
    if (!CourseAddress || !course.CourseAddress)
        return !CourseAddress && !course.CourseAddress;
    return CourseAddress->isIdentical(*course.CourseAddress);
}

std::shared_ptr<platform::objstream::Storable> GolfCourse::getObject()
{
    // Gives null when no shared_ptr owns the course, where shared_from_this would throw.
    return weak_from_this().lock();
}

std::shared_ptr<GolfCourseCard> GolfCourse::getDefaultCard(const GolfCourseCardList &courseCardList) const
{
    // Cards are matched by course name, so a card pointing to another course object of the same
    // name counts as well. Cards without a course are passed over.
    std::vector<GolfCourseCardPtr> own;
    for (const GolfCourseCardPtr &card : courseCardList.items()) {
        if (card->getCourse() && card->getCourse()->getName() == CourseName)
            own.push_back(card);
    }
    if (own.empty())
        return nullptr;
    // Searching backwards makes the last default win. With Red (default), White and Yellow
    // (default) the result is Yellow; with no default among them it is Red, the front one.
    for (auto card = own.rbegin(); card != own.rend(); ++card) {
        if ((*card)->isDefaultCard())
            return *card;
    }
    return own.front();
}

void GolfCourse::deleteCourse(GolfCourseList &courseList, GolfCourseCardList &courseCardList)
{
    const auto &courses = courseList.items();
    // Finds the course by identity, so another course with an equal name stays. The cursor has to
    // be put on the entry first, because deleteCurrent works on the cursor, and the loop ends at
    // once because the removal changes the list being walked.
    for (int i = 0; i < int(courses.size()); ++i) {
        if (courses[std::size_t(i)].get() == this) {
            courseList.getItem(i);
            courseList.deleteCurrent();
            break;
        }
    }
    // Neither list keeps a deleted record as its current one.
    courseList.setFirst();

    // The course card list leaves its cursor on the freed place, so step it
    // back to examine the card that moved there.
    courseCardList.setFirst();
    while (courseCardList.getNext()) {
        if (courseCardList.getCurrent()->getCourse().get() != this)
            continue;
        // With own cards at 1 and 2, deleting at 1 moves the second one to 1; going back to 0 lets
        // getNext reach it. After a deletion at 0 there is no earlier card to go back to, so the
        // walk restarts from the beginning.
        const int at = courseCardList.getCursor();
        courseCardList.deleteCurrent();
        if (at > 0)
            courseCardList.getItem(at - 1);
        else
            courseCardList.setFirst();
    }
    courseCardList.setFirst();
}

int GolfCourse::compareTo(const GolfCourse &other) const
{
    // Compares by character code, so capitals come before small letters: "Zennor" sorts before
    // "abbey".
    return QString::compare(CourseName, other.CourseName, Qt::CaseSensitive);
}

bool GolfCourse::amend(GolfCourse &newValues, GolfCourseList &courseList)
{
    // Skipping this course itself lets an edit keep the old name. Both checks come before the
    // first assignment, so a refused edit changes nothing here but errorMsg.
    for (const GolfCoursePtr &other : courseList.items()) {
        if (other.get() != this && other->CourseName == newValues.CourseName) {
            errorMsg = ErrorMessage(
                "Course Already Exists", "This course name is already taken, please choose another");
            return false;
        }
    }
    if (!newValues.isValid()) {
        // isValid left its message in the edited copy, while the caller asks this course for the
        // error.
        errorMsg = newValues.errorMsg;
        return false;
    }
    amend(newValues);
    // The name may have changed, so the course may no longer be in its sorted place.
    courseList.sort();
    uploaded = false;
    return true;
}

// Copies pointers, not records: afterwards both courses share the address and facilities, and a
// change made through one shows in the other. Position, database number, uploaded and the sync
// flags keep their old values.
void GolfCourse::amend(const GolfCourse &newValues)
{
    CourseName = newValues.CourseName;
    CourseAddress = newValues.CourseAddress;
    website = newValues.website;
    range = newValues.range;
    practiceGround = newValues.practiceGround;
    clubHouse = newValues.clubHouse;
    shop = newValues.shop;
    carts = newValues.carts;
    practiceGreen = newValues.practiceGreen;
    pro = newValues.pro;
}

void GolfCourse::setCourseAddress(AddressPtr address)
{
    CourseAddress = std::move(address);
}

bool GolfCourse::addCourse(GolfCourseList &courseList)
{
    if (courseList.alreadyExists(*this)) {
        errorMsg
            = ErrorMessage("Course Already Exists", "Please enter a new course name or amend the original");
        return false;
    }
    // shared_from_this throws std::bad_weak_ptr if no shared_ptr holds the course. The list then
    // shares ownership of this very object, not of a copy.
    return courseList.add(shared_from_this());
}

const platform::objstream::ClassForm &GolfCourse::storedForm()
{
    // Built once, on the first call, and shared by later ones. errorMsg is not listed and so is
    // not stored; a new member that must survive saving needs an entry here.
    static const auto form
        = platform::objstream::ClassForm::build<GolfCourse>(QStringLiteral("golf.GolfCourse"), 500)
              .text(QStringLiteral("CourseName"), &GolfCourse::CourseName)
              .record(QStringLiteral("CourseAddress"), &GolfCourse::CourseAddress)
              .text(QStringLiteral("website"), &GolfCourse::website)
              .record(QStringLiteral("range"), &GolfCourse::range)
              .record(QStringLiteral("practiceGround"), &GolfCourse::practiceGround)
              .record(QStringLiteral("clubHouse"), &GolfCourse::clubHouse)
              .record(QStringLiteral("shop"), &GolfCourse::shop)
              .record(QStringLiteral("carts"), &GolfCourse::carts)
              .record(QStringLiteral("practiceGreen"), &GolfCourse::practiceGreen)
              .record(QStringLiteral("pro"), &GolfCourse::pro)
              .float32(QStringLiteral("latitude"), &GolfCourse::latitude)
              .float32(QStringLiteral("longitude"), &GolfCourse::longitude)
              .int32(QStringLiteral("inetCourseNo"), &GolfCourse::inetCourseNo)
              .boolean(QStringLiteral("uploaded"), &GolfCourse::uploaded)
              .boolean(QStringLiteral("syncFromInternet"), &GolfCourse::syncFromInternet)
              .boolean(QStringLiteral("syncCardsFromInternet"), &GolfCourse::syncCardsFromInternet);
    return form;
}

} // namespace golf
