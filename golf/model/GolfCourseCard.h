#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/Identicalable.h"
#include "golf/model/Uploadable.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>

namespace golf {

class GolfCourse;
class GolfCourseCardList;
using GolfCoursePtr = std::shared_ptr<GolfCourse>;

// One set of tees of a course ("White", "Yellow", "Red"): name, colour,
// standard scratch score and 18 holes. Cards are held by std::shared_ptr
// (addCourseCard and getObject hand the card's owner to others).
class GolfCourseCard : public Identicalable,
                       public Uploadable,
                       public std::enable_shared_from_this<GolfCourseCard>
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    GolfCourseCard();
    // For the reader, which sets every stored field next.
    explicit GolfCourseCard(platform::objstream::FilledByStream);

    // CardName + " - Par " + total par + " - " + total yards + " Yards".
    QString toString() const;
    // A copy with its own clone of the holes, the same course and an empty error.
    std::shared_ptr<GolfCourseCard> clone() const;

    void setUploaded(bool b) override;
    // Parses an optionally signed decimal whole number; anything else throws
    // std::invalid_argument and leaves SSS unchanged. The caller trims.
    void setSSS(const QString &text);
    void setSSS(int n);
    void setName(const QString &name);
    void setCourse(const GolfCoursePtr &course);
    // These leave an ErrorMessage in errorMsg when they fail.
    bool isValid();
    bool isStrokeScoreValid();
    bool isStablefordScoreValid();
    // Compares slope, colour, course index, course name, card name, SSS and
    // holes; the database number and the flags do not count.
    bool isIdentical(const Identicalable &other) const override;
    bool hasBeenUploaded() const override { return uploaded; }
    int getType() const override { return COURSECARD; }
    int getSSS() const { return SSS; }
    std::shared_ptr<platform::objstream::Storable> getObject() override;
    const QString &getName() const { return CardName; }
    const GolfCoursePtr &getCourse() const { return Course; }
    // By course name, then card name, case-sensitive: negative, 0 or positive.
    int compareTo(const GolfCourseCard &other) const;
    // Takes over the edited copy's values unless another card of the same
    // course in the list has its name or the copy is not valid; re-sorts the
    // list and marks the card as not uploaded.
    bool amend(GolfCourseCard &newValues, GolfCourseCardList &list);
    // Takes over the values of another card, sharing its holes object.
    void amend(const GolfCourseCard &newValues);
    // Adds this card to the list unless the list has a card of the same course
    // name and card name. Does not validate.
    bool addCourseCard(GolfCourseCardList &list);

    const ErrorMessage &getErrorMsg() const { return errorMsg; }
    const GolfCardHolesPtr &getHoles() const { return Holes; }
    float getCourseIndex() const { return courseIndex; }
    void setCourseIndex(float f) { courseIndex = f; }
    int getSlope() const { return slope; }
    void setSlope(int n) { slope = n; }
    int getColor() const { return color; }
    void setColor(int n) { color = n; }
    int getInetNo() const { return inetNo; }
    void setInetNo(int n) { inetNo = n; }
    bool isDefaultCard() const { return defaultCard; }
    void setDefaultCard(bool b) { defaultCard = b; }

private:
    GolfCoursePtr Course;
    QString CardName;
    int SSS = 0;
    float courseIndex = 0.0f;
    int slope = 113;
    int color = 0;
    GolfCardHolesPtr Holes;
    ErrorMessage errorMsg;
    int inetNo = 0;
    bool uploaded = false;
    bool defaultCard = false;
};

using GolfCourseCardPtr = std::shared_ptr<GolfCourseCard>;

} // namespace golf
