#pragma once

#include "golf/model/Address.h"
#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfCourseCarts.h"
#include "golf/model/GolfCourseClubHouse.h"
#include "golf/model/GolfCoursePracticeGreen.h"
#include "golf/model/GolfCoursePracticeGround.h"
#include "golf/model/GolfCoursePro.h"
#include "golf/model/GolfCourseRange.h"
#include "golf/model/GolfCourseShop.h"
#include "golf/model/Identicalable.h"
#include "golf/model/Uploadable.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>
#include <utility>

namespace golf {

class GolfCourseList;
class GolfCourseCardList;
class GolfCourseCard;

class GolfCourse;
using GolfCoursePtr = std::shared_ptr<GolfCourse>;

// A golf course of the course list. Its tee sets are course cards that point
// to it; a facility record present means the course has that facility.
class GolfCourse : public Identicalable, public Uploadable, public std::enable_shared_from_this<GolfCourse>
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    // Empty name and web site, a new empty address, no facilities.
    GolfCourse();
    // For the reader, which sets every stored field next.
    explicit GolfCourse(platform::objstream::FilledByStream);

    // The course name.
    QString toString() const;
    // A copy with its own address and its own facility records.
    GolfCoursePtr clone() const;

    void setWebsite(const QString &website);
    void setUploaded(bool uploaded) override;
    void setName(const QString &name);
    bool isValid();
    // Name, web site, facilities and address; position, database number and
    // flags do not count. other must be a GolfCourse (std::bad_cast otherwise).
    bool isIdentical(const Identicalable &other) const override;
    bool hasBeenUploaded() const override { return uploaded; }
    const QString &getWebsite() const { return website; }
    int getType() const override { return Uploadable::COURSE; }
    std::shared_ptr<platform::objstream::Storable> getObject() override;
    const QString &getName() const { return CourseName; }
    const ErrorMessage &getError() const { return errorMsg; }
    const ErrorMessage &getErrorMsg() const { return errorMsg; }

    // Of the file's course cards that carry this course's name: the last one
    // marked default, else the first one; null when there is none.
    std::shared_ptr<GolfCourseCard> getDefaultCard(const GolfCourseCardList &courseCardList) const;
    // Removes this course from the course list and its own course cards (this
    // very object's) from the course card list.
    void deleteCourse(GolfCourseList &courseList, GolfCourseCardList &courseCardList);
    // Course names, case-sensitive: negative, 0 or positive.
    int compareTo(const GolfCourse &other) const;
    // Takes over the edited copy unless another course has its name or it is
    // not valid; the list is re-sorted and the course is to be offered again.
    bool amend(GolfCourse &newValues, GolfCourseList &courseList);
    // Takes over name, address (the same object), web site and facilities.
    void amend(const GolfCourse &newValues);
    // Refuses a name already listed; does not validate. The course must be
    // held by a shared_ptr.
    bool addCourse(GolfCourseList &courseList);

    const AddressPtr &getCourseAddress() const { return CourseAddress; }
    void setCourseAddress(AddressPtr address);

    // Facilities: null means the course does not have it.
    const GolfCourseRangePtr &getRange() const { return range; }
    const GolfCoursePracticeGroundPtr &getPracticeGround() const { return practiceGround; }
    const GolfCourseClubHousePtr &getClubHouse() const { return clubHouse; }
    const GolfCourseShopPtr &getShop() const { return shop; }
    const GolfCourseCartsPtr &getCarts() const { return carts; }
    const GolfCoursePracticeGreenPtr &getPracticeGreen() const { return practiceGreen; }
    const GolfCourseProPtr &getPro() const { return pro; }
    void setRange(GolfCourseRangePtr value) { range = std::move(value); }
    void setPracticeGround(GolfCoursePracticeGroundPtr value) { practiceGround = std::move(value); }
    void setClubHouse(GolfCourseClubHousePtr value) { clubHouse = std::move(value); }
    void setShop(GolfCourseShopPtr value) { shop = std::move(value); }
    void setCarts(GolfCourseCartsPtr value) { carts = std::move(value); }
    void setPracticeGreen(GolfCoursePracticeGreenPtr value) { practiceGreen = std::move(value); }
    void setPro(GolfCourseProPtr value) { pro = std::move(value); }

    // Stored and copied; nothing here reads them.
    float getLatitude() const { return latitude; }
    float getLongitude() const { return longitude; }
    qint32 getInetCourseNo() const { return inetCourseNo; }
    bool getSyncFromInternet() const { return syncFromInternet; }
    bool getSyncCardsFromInternet() const { return syncCardsFromInternet; }
    void setLatitude(float value) { latitude = value; }
    void setLongitude(float value) { longitude = value; }
    void setInetCourseNo(qint32 value) { inetCourseNo = value; }
    void setSyncFromInternet(bool value) { syncFromInternet = value; }
    void setSyncCardsFromInternet(bool value) { syncCardsFromInternet = value; }

private:
    QString CourseName;
    AddressPtr CourseAddress;
    ErrorMessage errorMsg;
    QString website;
    GolfCourseRangePtr range;
    GolfCoursePracticeGroundPtr practiceGround;
    GolfCourseClubHousePtr clubHouse;
    GolfCourseShopPtr shop;
    GolfCourseCartsPtr carts;
    GolfCoursePracticeGreenPtr practiceGreen;
    GolfCourseProPtr pro;
    float latitude = 0.0f;
    float longitude = 0.0f;
    qint32 inetCourseNo = 0;
    bool uploaded = false;
    bool syncFromInternet = false;
    bool syncCardsFromInternet = false;
};

} // namespace golf
