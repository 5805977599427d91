/*
 * Measures the texts and numbers of a course or course card against fixed limits and words the
 * first breach it meets. The checks share one convention: an empty string means no breach, and any
 * other text is a predicate without a subject, which the caller puts after words such as "the
 * stored course ". A card is checked from its own fields to its holes and then its course, whose
 * check goes on to the address. No state is kept between calls.
 */
#include "golf/shell/CourseValueChecks.h"

#include "golf/model/Address.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfHole.h"

#include <utility>
#include <vector>

namespace golf {

namespace {

// Stops at the first text over the limit, so the order of the pairs decides which one is named. A
// text of exactly 65535 bytes passes.
QString tooLong(const std::vector<std::pair<QString, QString>> &texts)
{
    for (const auto &[what, text] : texts) {
        const qsizetype bytes = CourseValueChecks::textBytes(text);
        if (bytes > CourseValueChecks::MaxTextBytes)
            return QStringLiteral("has %1 bytes in its %2, more than %3")
                .arg(bytes)
                .arg(what)
                .arg(CourseValueChecks::MaxTextBytes);
    }
    return QString();
}

// Both bounds belong to the range.
struct Range
{
    const char *what;
    int value;
    int low;
    int high;
};

QString outside(const Range &range, int hole)
{
    return QStringLiteral("holds %1 %2 on hole %3, outside %4 to %5")
        .arg(QLatin1String(range.what))
        .arg(range.value)
        .arg(hole)
        .arg(range.low)
        .arg(range.high);
}

QString holesProblem(const GolfCardHoles &holes)
{
    // The getters hide the values of a hole left out of the card: read them
    // on a copy whose holes all count.
    const GolfCardHolesPtr all = holes.clone();
    for (int number = 1; number <= GolfCardHoles::HoleCount; ++number)
        all->setHoleIncluded(number, true);
    for (int number = 1; number <= GolfCardHoles::HoleCount; ++number) {
        // Asked of the card's own holes, since those of the copy are all set to included by now.
        // The answer only lowers the floor: a par of 0 passes on a hole that does not count, but
        // if hole 5 counts it gives "holds a par of 0 on hole 5, outside 1 to 6".
        const bool counted = holes.getHoleIncluded(number) && holes.getHoleEnabled(number);
        const int unset = counted ? 1 : 0;
        const Range ranges[] = {
            { "a par of", all->getHolePar(number), unset, 6 },
            { "a yardage of", all->getHoleYards(number), unset, 999 },
            { "a stroke index of", all->getHoleSI(number), unset, GolfCardHoles::HoleCount },
            { "a score of", all->getHoleScore(number), 0, 99 },
        };
        for (const Range &range : ranges) {
            if (range.value < range.low || range.value > range.high)
                return outside(range, number);
        }
        if (const QString text
            = tooLong({ { QStringLiteral("name of hole %1").arg(number), all->getHoleName(number) } });
            !text.isEmpty())
            return text;
    }
    return QString();
}

QString addressProblem(const Address &address)
{
    const AddressPtr copy = address.clone();
    return tooLong({ { QStringLiteral("address line 1"), address.getAddress(1) },
        { QStringLiteral("address line 2"), address.getAddress(2) },
        { QStringLiteral("address line 3"), address.getAddress(3) },
        { QStringLiteral("address line 4"), address.getAddress(4) },
        { QStringLiteral("post code"), address.getPC() }, { QStringLiteral("country"), copy->getCountryID() },
        { QStringLiteral("telephone"), address.getTelephone() },
        { QStringLiteral("contact telephone"), address.getContactTelephone() },
        { QStringLiteral("e-mail"), address.getEmail() } });
}

} // namespace

qsizetype CourseValueChecks::textBytes(const QString &text)
{
    qsizetype bytes = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // Counts UTF-16 units, not characters: U+0000 takes two bytes and each half of a surrogate
        // pair three. So "A" is 1, "é" 2, "€" 3, and an emoji beyond U+FFFF 6, where standard
        // UTF-8 has 4.
        bytes += unit != 0 && unit < 0x80 ? 1 : (unit < 0x800 ? 2 : 3);
    }
    return bytes;
}

QString CourseValueChecks::courseProblem(const GolfCourse &course)
{
    if (const QString text = tooLong({ { QStringLiteral("name"), course.getName() },
            { QStringLiteral("web site"), course.getWebsite() } });
        !text.isEmpty())
        return text;
    // A course without an address passes.
    return course.getCourseAddress() ? addressProblem(*course.getCourseAddress()) : QString();
}

QString CourseValueChecks::cardProblem(const GolfCourseCard &card)
{
    if (const QString text = tooLong({ { QStringLiteral("name"), card.getName() } }); !text.isEmpty())
        return text;
    if (card.getSSS() < 1 || card.getSSS() > MaxSSS)
        return QStringLiteral("holds an SSS of %1, outside 1 to %2").arg(card.getSSS()).arg(MaxSSS);
    // Colours count from 0, so 8 passes and 9, TeeColours itself, does not.
    if (card.getColor() < 0 || card.getColor() >= TeeColours)
        return QStringLiteral("holds the tee colour %1, outside 0 to %2")
            .arg(card.getColor())
            .arg(TeeColours - 1);
    if (card.getHoles()) {
        if (const QString holes = holesProblem(*card.getHoles()); !holes.isEmpty())
            return holes;
    }
    if (card.getCourse()) {
        // The nested text is a predicate too, so the parts join into one, such as "has a course
        // that has 70000 bytes in its web site, more than 65535".
        if (const QString course = courseProblem(*card.getCourse()); !course.isEmpty())
            return QStringLiteral("has a course that ") + course;
    }
    return QString();
}

} // namespace golf
