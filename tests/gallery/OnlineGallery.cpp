// Online services: the course search empty and with hits (one already in
// the file, one selected), the downloaded course's three tabs and the
// web-site details.

#include "Gallery.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/online/AmendWebSite.h"
#include "golf/online/CourseDownloadSearch.h"
#include "golf/online/CourseDownloaded.h"
#include "golf/online/StandardCourseDownloadTable.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardTabbedPane.h"
#include "golf/ui/widgets/StandardTable.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <stdexcept>

namespace {

using namespace golf;
using gallery::Item;
using gallery::society;

AddressPtr galleryAddress(const QString &line1, const QString &line2, const QString &postCode)
{
    auto address = std::make_shared<Address>();
    address->setAddress(line1, line2, QString(), QString(), postCode);
    return address;
}

std::unique_ptr<QWidget> onlineSearchWithHits()
{
    const auto &courses = society()->getCourseList()->items();
    if (courses.empty())
        throw std::runtime_error("the society has no course");
    auto dialog = std::make_unique<CourseDownloadSearch>(nullptr, 0, 0, society());
    dialog->search_focusGained();
    dialog->getSearch()->setText(QStringLiteral("Old"));
    const QStringList names { courses.front()->getName(), QStringLiteral("Old Course St Andrews"),
        QStringLiteral("Old Links Musselburgh"), QStringLiteral("The Old Manor Golf Club") };
    const std::vector<AddressPtr> addresses { courses.front()->getCourseAddress(),
        galleryAddress(
            QStringLiteral("Pilmour House"), QStringLiteral("St Andrews"), QStringLiteral("KY16 9SF")),
        galleryAddress(
            QStringLiteral("Balcarres Road"), QStringLiteral("Musselburgh"), QStringLiteral("EH21 7SD")),
        galleryAddress(QStringLiteral("Manor Lane"), QString(), QStringLiteral("TN12 5AB")) };
    const std::vector<qint32> cardCounts { 3, 6, 1, 0 };
    std::vector<CourseDatabase::Hit> hits;
    for (int i = 0; i < names.size(); ++i)
        hits.push_back({ i + 1, cardCounts[std::size_t(i)], names[i], addresses[std::size_t(i)] });
    // Through the dialog's own handling, so the course already held is the
    // one row that cannot be downloaded.
    dialog->searchCompleted(true, hits);
    dialog->getTable()->getTable()->selectRow(1);
    return dialog;
}

std::unique_ptr<QWidget> onlineDownloaded(int tab)
{
    auto course = society()->getCourseList()->items().front()->clone();
    course->setName(QStringLiteral("Old Course St Andrews"));
    course->getCourseAddress()->setAddress(QStringLiteral("Pilmour House"), QStringLiteral("St Andrews"),
        QString(), QString(), QStringLiteral("KY16 9SF"));
    course->setClubHouse(std::make_shared<GolfCourseClubHouse>());
    std::vector<GolfCourseCardPtr> cards;
    for (const GolfCourseCardPtr &card : society()->getCourseCardList()->items()) {
        if (card->getCourse() == society()->getCourseList()->items().front()) {
            GolfCourseCardPtr copy = card->clone();
            copy->setCourse(course);
            cards.push_back(copy);
        }
    }
    auto dialog = std::make_unique<CourseDownloaded>(nullptr, QStringLiteral("Downloaded Course"),
        StandardDialog::Modality::Modal, 0, 0, gallery::loadSociety(), course, cards);
    dialog->getMainPane()->setCurrentIndex(tab);
    return dialog;
}

std::vector<Item> onlineItems()
{
    return {
        { QStringLiteral("course-search"),
            [] { return std::make_unique<CourseDownloadSearch>(nullptr, 0, 0, society()); } },
        { QStringLiteral("course-search-hits"), onlineSearchWithHits },
        { QStringLiteral("course-downloaded-details"), [] { return onlineDownloaded(0); } },
        { QStringLiteral("course-downloaded-facilities"), [] { return onlineDownloaded(1); } },
        { QStringLiteral("course-downloaded-cards"), [] { return onlineDownloaded(2); } },
        { QStringLiteral("website-details"),
            [] {
                return std::make_unique<AmendWebSite>(nullptr, QStringLiteral("Amend Website Details"),
                    StandardDialog::Modality::Modal, 0, 0, society());
            } },
    };
}

} // namespace

const gallery::Registration online(QStringLiteral("online"), onlineItems());
