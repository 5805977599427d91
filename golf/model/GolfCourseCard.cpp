/*
 * Validates, compares, amends and stores one set of tees, and turns typed text into its scratch
 * score. Score and hole checks are passed on to the holes object, whose error message is copied
 * into the card when they fail. The two-argument amend first looks for a duplicate, then validates
 * the edited copy, and only then takes over its values and sorts the list. Most methods read Holes
 * without a null test, so a card needs its holes before they are called; the stored form checks
 * for that.
 */
#include "golf/model/GolfCourseCard.h"

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCardList.h"
#include "platform/objstream/ClassForm.h"

#include <limits>
#include <stdexcept>

namespace golf {

namespace {

// Shared by amend and addCourseCard, so both refuse a duplicate with the same words.
const QString DuplicateTitle = QStringLiteral("Course Card Already Exists");
const QString DuplicateMessage = QStringLiteral("Please enter a new course card name or amend the original");

// A decimal whole number as the original platform read one: an optional sign
// and at least one decimal digit, nothing else, within the 32-bit range.
int parseWholeNumber(const QString &text)
{
    // Works through the text from left to right: "-12" sets negative and starts at position 1,
    // value goes 1, then 12, and the result is -12.
    int pos = 0;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+'))) {
        negative = text.front() == QLatin1Char('-');
        pos = 1;
    }
    // Catches empty text and a lone sign, which would otherwise skip the loop and come out as 0.
    if (pos >= text.size())
        throw std::invalid_argument("not a whole number");
    // The negative range reaches one further, so "-2147483648" is accepted and "2147483648" is
    // not. The minimum is widened to 64 bits before it is negated, because its positive
    // counterpart does not fit an int.
    const qint64 limit
        = negative ? -qint64(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    qint64 value = 0;
    for (; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        // isDigit holds for decimal digits of other scripts too, which is why the value comes from
        // digitValue and not from subtracting '0'.
        if (!c.isDigit())
            throw std::invalid_argument("not a whole number");
        value = value * 10 + c.digitValue();
        // Testing after each digit keeps value small enough that the next multiplication by 10
        // cannot overflow 64 bits, however long the text is.
        if (value > limit)
            throw std::invalid_argument("whole number out of range");
    }
    return int(negative ? -value : value);
}

QString courseName(const GolfCoursePtr &course)
{
    // A card without a course gets an empty course name, so compareTo puts it before cards of
    // named courses.
    return course ? course->getName() : QString();
}

} // namespace

GolfCourseCard::GolfCourseCard()
    : CardName(QLatin1String(""))
    , Holes(std::make_shared<GolfCardHoles>())
{
}

// Leaves Holes null until the reader sets it, unlike the default constructor, which makes a new
// holes object.
GolfCourseCard::GolfCourseCard(platform::objstream::FilledByStream)
{
}

QString GolfCourseCard::toString() const
{
    // Reads Holes without a null test. For example: "White - Par 72 - 6500 Yards".
    return CardName + QLatin1String(" - Par ") + QString::number(Holes->getPar()) + QLatin1String(" - ")
        + QString::number(Holes->getYards()) + QLatin1String(" Yards");
}

std::shared_ptr<GolfCourseCard> GolfCourseCard::clone() const
{
    auto copy = std::make_shared<GolfCourseCard>(*this);
    // Until this step both cards share one holes object, and editing the copy would change the
    // original. Course stays shared on purpose of the pointer comparison in amend, which needs
    // both cards to point to the same course.
    if (Holes)
        copy->Holes = Holes->clone();
    copy->errorMsg = ErrorMessage();
    return copy;
}

void GolfCourseCard::setUploaded(bool b)
{
    uploaded = b;
}

void GolfCourseCard::setSSS(const QString &text)
{
    SSS = parseWholeNumber(text);
}

void GolfCourseCard::setSSS(int n)
{
    SSS = n;
}

void GolfCourseCard::setName(const QString &name)
{
    CardName = name;
}

void GolfCourseCard::setCourse(const GolfCoursePtr &course)
{
    Course = course;
}

bool GolfCourseCard::isValid()
{
    if (CardName.isEmpty()) {
        errorMsg = ErrorMessage(QStringLiteral("Card Name is not valid"),
            QStringLiteral("Please enter a CardName ie, Red, Yellow or White"));
        return false;
    }
    // A new card starts with SSS 0, so 0 counts as not entered yet.
    if (SSS == 0) {
        errorMsg = ErrorMessage(QStringLiteral("SSS is not valid"),
            QStringLiteral("Please enter a SSS, if you do not know the SSS enter Par for "
                           "the course"));
        return false;
    }
    if (!Holes->isCourseCardValid()) {
        errorMsg = Holes->getErrorMsg();
        return false;
    }
    return true;
}

// Asks the holes only; the card's name and SSS play no part.
bool GolfCourseCard::isStrokeScoreValid()
{
    if (Holes->isCardStrokeScoreValid())
        return true;
    errorMsg = Holes->getErrorMsg();
    return false;
}

bool GolfCourseCard::isStablefordScoreValid()
{
    if (Holes->isCardStablefordScoreValid())
        return true;
    errorMsg = Holes->getErrorMsg();
    return false;
}

bool GolfCourseCard::isIdentical(const Identicalable &other) const
{
    const auto &card = dynamic_cast<const GolfCourseCard &>(other);
    if (slope != card.slope || color != card.color || courseIndex != card.courseIndex)
        return false;
    // courseName gives an empty name for a missing course, so the null test is needed to tell that
    // from a course whose name is empty. Different course objects with equal names count as the
    // same.
    if (bool(Course) != bool(card.Course) || courseName(Course) != courseName(card.Course))
        return false;
    if (CardName != card.CardName || SSS != card.SSS)
        return false;
    if (!Holes || !card.Holes)
        return !Holes && !card.Holes;
    return Holes->isIdentical(*card.Holes);
}

std::shared_ptr<platform::objstream::Storable> GolfCourseCard::getObject()
{
    return weak_from_this().lock();
}

int GolfCourseCard::compareTo(const GolfCourseCard &other) const
{
    // The card name decides only between cards of equal course names, so all tees of one course
    // sort next to each other.
    const int byCourse = QString::compare(courseName(Course), courseName(other.Course), Qt::CaseSensitive);
    if (byCourse != 0)
        return byCourse;
    return QString::compare(CardName, other.CardName, Qt::CaseSensitive);
}

bool GolfCourseCard::amend(GolfCourseCard &newValues, GolfCourseCardList &list)
{
    // The search moves the list's own cursor, so a caller cannot rely on its earlier position; on
    // a duplicate the cursor stays on the card that was found.
    list.setFirst();
    while (list.getNext()) {
        const GolfCourseCardPtr &card = list.getCurrentCourseCard();
        // Courses are compared by pointer here, whereas alreadyExists, used by addCourseCard,
        // compares course names. Skipping this card lets it keep its own name.
        if (card.get() != this && card->Course == newValues.Course && card->CardName == newValues.CardName) {
            errorMsg = ErrorMessage(DuplicateTitle, DuplicateMessage);
            return false;
        }
    }
    if (!newValues.isValid()) {
        errorMsg = newValues.errorMsg;
        return false;
    }
    amend(newValues);
    list.sort();
    // The changed card is offered to the course database again.
    uploaded = false;
    return true;
}

// Afterwards both cards share one holes object, so later changes to the holes of newValues show
// here too. inetNo and uploaded are not taken over.
void GolfCourseCard::amend(const GolfCourseCard &newValues)
{
    Course = newValues.Course;
    CardName = newValues.CardName;
    SSS = newValues.SSS;
    Holes = newValues.Holes;
    courseIndex = newValues.courseIndex;
    slope = newValues.slope;
    color = newValues.color;
    defaultCard = newValues.defaultCard;
}

bool GolfCourseCard::addCourseCard(GolfCourseCardList &list)
{
    if (list.alreadyExists(*this)) {
        errorMsg = ErrorMessage(DuplicateTitle, DuplicateMessage);
        return false;
    }
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already holds the card.
    list.add(shared_from_this());
    return true;
}

namespace {

// The name, validation and every card played on these tees read the holes.
QString courseCardProblem(const GolfCourseCard &card)
{
    // The reader's constructor makes no holes, so a record stored without them arrives here with a
    // null pointer.
    return card.getHoles() ? QString() : QStringLiteral("a course card with no holes");
}

} // namespace

const platform::objstream::ClassForm &GolfCourseCard::storedForm()
{
    // Built once, on the first call. errorMsg is not listed and so is not stored.
    static const auto form
        = platform::objstream::ClassForm::build<GolfCourseCard>(QStringLiteral("golf.GolfCourseCard"), 600)
              .record(QStringLiteral("Course"), &GolfCourseCard::Course)
              .text(QStringLiteral("CardName"), &GolfCourseCard::CardName)
              .int32(QStringLiteral("SSS"), &GolfCourseCard::SSS)
              .float32(QStringLiteral("courseIndex"), &GolfCourseCard::courseIndex)
              .int32(QStringLiteral("slope"), &GolfCourseCard::slope)
              .int32(QStringLiteral("color"), &GolfCourseCard::color)
              .record(QStringLiteral("Holes"), &GolfCourseCard::Holes)
              .int32(QStringLiteral("inetNo"), &GolfCourseCard::inetNo)
              .boolean(QStringLiteral("uploaded"), &GolfCourseCard::uploaded)
              .boolean(QStringLiteral("defaultCard"), &GolfCourseCard::defaultCard)
              .check(&courseCardProblem);
    return form;
}

} // namespace golf
