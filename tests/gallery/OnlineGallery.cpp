// Online services: the course search empty and with hits (one already in
// the file, one selected), the downloaded course's three tabs and the
// web-site details, the hits and the download read from one fake course
// database.

#include "Gallery.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/online/AmendWebSite.h"
#include "golf/online/CourseDownloadSearch.h"
#include "golf/online/CourseDownloaded.h"
#include "golf/online/StandardCourseDownloadTable.h"
#include "golf/shell/CourseDatabase.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardTabbedPane.h"
#include "golf/ui/widgets/StandardTable.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/online/CourseDownloadSearchChildren.h"
#include "tests/golf/online/CourseDownloadedChildren.h"

#include <algorithm>
#include <stdexcept>

namespace {

using namespace golf;
using gallery::Item;
using gallery::society;

// The online course database as the gallery serves it: every course with
// its full address and its stored cards, each card holding its own copy of
// the course, as uploads store them. The search hits and the downloaded
// course are both read from these rows.
struct FakeCourseDatabase
{
    // The two lists are not parallel. A course has any number of cards, and they are found through
    // CourseDatabase::cardsOfCourse, as comparing pointers would fail when each card holds its own
    // copy of the course.
    std::vector<GolfCoursePtr> courses;
    std::vector<GolfCourseCardPtr> cards;

    // The courses whose names hold the text, in name order.
    std::vector<CourseDatabase::Hit> search(const QString &text) const
    {
        std::vector<CourseDatabase::Hit> hits;
        for (std::size_t i = 0; i < courses.size(); ++i) {
            const GolfCourse &course = *courses[i];
            // Case is ignored, and an empty text is contained in every name, so it would return
            // all the courses.
            if (!course.getName().contains(text, Qt::CaseInsensitive))
                continue;
            const auto stored = CourseDatabase::cardsOfCourse(course, cards);
            // The second value is the number of stored cards: the New Course, with four tees,
            // gives 4.
            hits.push_back({ course.getInetCourseNo(), qint32(stored.size()), course.getName(),
                course.getCourseAddress() });
        }
        // The order matters beyond looks, as onlineSearchWithHits uses a hit's place in this list
        // as its row in the table.
        std::sort(hits.begin(), hits.end(), [](const auto &a, const auto &b) { return a.name < b.name; });
        return hits;
    }

    // Finds a course by its whole name, with case counting, unlike the search. The caller gets a
    // clone, so a dialog that changes it leaves the database row alone. An unknown name throws, as
    // no picture could be made without the course.
    GolfCoursePtr course(const QString &name) const
    {
        for (const GolfCoursePtr &course : courses) {
            if (course->getName() == name)
                return course->clone();
        }
        throw std::runtime_error("the course database holds no " + name.toStdString());
    }
};

AddressPtr databaseAddress(const QString &line1, const QString &town, const QString &postCode,
    const QString &telephone, const QString &email)
{
    auto address = std::make_shared<Address>();
    address->setAddress(line1, QString(), town, postCode);
    address->setAddress(4, QStringLiteral("Fife"));
    // Stored as a code; onlineSearchWithHits turns the same code into the country's name to choose
    // it in the list.
    address->setCountry(QStringLiteral("GB"));
    address->setTelephone(telephone);
    address->setEmail(email);
    return address;
}

// A links course's tees: par 72, the stroke indexes of a real card, each
// tee shorter than the one before; `number` is the card's in the database.
GolfCourseCardPtr linksTees(
    const GolfCoursePtr &course, const QString &tee, int colour, int sss, int shorter, int number)
{
    static const int pars[18] = { 4, 4, 4, 4, 5, 4, 4, 3, 4, 4, 3, 4, 4, 5, 4, 4, 4, 4 };
    // Each index from 1 to 18 stands once, the odd ones on the first nine holes and the even ones
    // on the last nine.
    static const int indexes[18] = { 9, 13, 11, 3, 7, 15, 5, 17, 1, 16, 4, 10, 6, 2, 14, 12, 8, 18 };
    static const int yards[18]
        = { 376, 453, 397, 480, 568, 412, 371, 175, 352, 386, 174, 348, 465, 618, 455, 423, 495, 357 };
    auto card = std::make_shared<GolfCourseCard>();
    // The copy is taken now, so the course must have its name, address and number before its tees
    // are made; later changes would not reach the card.
    card->setCourse(course->clone());
    card->setName(tee);
    card->setColor(colour);
    card->setSSS(sss);
    // Only the full-length tee has nothing taken off, so each course built from the rows gets one
    // default card, its first.
    card->setDefaultCard(shorter == 0);
    card->setInetNo(number);
    for (int hole = 1; hole <= 18; ++hole) {
        card->getHoles()->setHolePar(hole, pars[hole - 1]);
        card->getHoles()->setHoleSI(hole, indexes[hole - 1]);
        // The same length comes off every hole with no lower limit. The largest cut used is 125
        // yards, which leaves the shortest hole, the 11th, at 174 - 125 = 49.
        card->getHoles()->setHoleYards(hole, yards[hole - 1] - shorter);
    }
    return card;
}

// Built on the first call and kept, so the search and the download read the same rows. Callers get
// it as const, and a course leaves it as a clone through course().
const FakeCourseDatabase &courseDatabase()
{
    static const FakeCourseDatabase database = [] {
        FakeCourseDatabase db;
        // The society's uploaded course, as it sent it.
        for (const GolfCoursePtr &own : society()->getCourseList()->items()) {
            // Only the first uploaded course is taken, as the loop stops after it. If the society
            // has uploaded none, the database holds just the three rows below.
            if (!own->hasBeenUploaded())
                continue;
            db.courses.push_back(own->clone());
            for (const GolfCourseCardPtr &card : society()->getCourseCardList()->items()) {
                // Compared by pointer with the society's own course and not with the clone just
                // stored, which no card of the society refers to.
                if (card->getCourse() == own) {
                    GolfCourseCardPtr copy = card->clone();
                    // Gives the copied card a course object apart from both the society's and the
                    // one in the course list.
                    copy->setCourse(own->clone());
                    db.cards.push_back(copy);
                }
            }
            break;
        }
        struct Row
        {
            qint32 id;
            const char *name;
            const char *street;
            const char *postCode;
            const char *telephone;
            const char *email;
            // Listed from the longest tee to the shortest, as the position sets the length and the
            // rating.
            QStringList tees;
        };
        const Row rows[] = {
            { 7101, "Jubilee Course St Andrews", "West Sands Road", "KY16 9XL", "01334 466718",
                "jubilee@standrews.example", { "White", "Yellow", "Red" } },
            { 7102, "New Course St Andrews", "West Sands Road", "KY16 9XL", "01334 466719",
                "newcourse@standrews.example", { "White", "Yellow", "Red", "Green" } },
            { 7103, "Old Course St Andrews", "Pilmour House", "KY16 9SF", "01334 466666",
                "oldcourse@standrews.example", { "Black", "Blue", "White", "Yellow", "Red", "Green" } },
        };
        // Runs parallel to the names below: Yellow is at index 3 in both, so its colour is 1. A
        // tee used in the rows must be among the names, because indexOf gives -1 for a missing one
        // and that is no valid index here.
        const int colours[] = { 3, 4, 0, 1, 2, 5 };
        const QStringList names = { "Black", "Blue", "White", "Yellow", "Red", "Green" };
        for (const Row &row : rows) {
            auto course = std::make_shared<GolfCourse>();
            course->setName(QString::fromUtf8(row.name));
            course->setCourseAddress(databaseAddress(QString::fromUtf8(row.street),
                QStringLiteral("St Andrews"), QString::fromUtf8(row.postCode),
                QString::fromUtf8(row.telephone), QString::fromUtf8(row.email)));
            course->setWebsite(QStringLiteral("www.standrews.example"));
            course->setInetCourseNo(row.id);
            db.courses.push_back(course);
            for (int t = 0; t < row.tees.size(); ++t) {
                const int kind = int(names.indexOf(row.tees[t]));
                // The position t sets rating, length and number, while kind sets only the colour.
                // Jubilee's Yellow has t = 1 and kind = 3: colour 1, rating 72, 25 yards off each
                // hole, number 71012. Numbers stay distinct between courses while a course has at
                // most nine tees.
                db.cards.push_back(
                    linksTees(course, row.tees[t], colours[kind], 73 - t, 25 * t, row.id * 10 + t + 1));
            }
        }
        return db;
    }();
    return database;
}

// Shared by the search field and the query, so the text on show is the one that gave the hits.
const QString searchedText = QStringLiteral("Course");

std::unique_ptr<QWidget> onlineSearchWithHits()
{
    auto dialog = std::make_unique<CourseDownloadSearch>(nullptr, 0, 0, society());
    // Called by hand before the text goes in, in the place of a user who enters the field and then
    // types.
    dialog->search_focusGained();
    platform::Children<CourseDownloadSearch>::getSearch(*dialog)->setText(searchedText);
    // The courses of the database are all in the United Kingdom.
    StandardComboBox *country = platform::Children<CourseDownloadSearch>::getCountry(*dialog);
    country->setCurrentIndex(country->findText(Address::getCountryName(QStringLiteral("GB"))));
    // The hits are fetched here directly and handed to the dialog as a finished search, so the
    // picture needs no online service.
    const std::vector<CourseDatabase::Hit> hits = courseDatabase().search(searchedText);
    // Through the dialog's own handling, so the course already held is the
    // one row that cannot be downloaded.
    dialog->searchCompleted(true, hits);
    // Row i is taken to show hit i, so the rows must already be filled in the order of the hits.
    // If no hit had this name, no row would be selected.
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (hits[i].name == QLatin1String("Old Course St Andrews"))
            platform::Children<CourseDownloadSearch>::getTable(*dialog)->getTable()->selectRow(int(i));
    }
    return dialog;
}

std::unique_ptr<QWidget> onlineDownloaded(int tab)
{
    const FakeCourseDatabase &db = courseDatabase();
    const GolfCoursePtr course = db.course(QStringLiteral("Old Course St Andrews"));
    // The dialog gets a freshly loaded society, while the search pictures use society(). The cards
    // are looked up with the cloned course, which works because the match does not rest on the
    // object being the same.
    auto dialog = std::make_unique<CourseDownloaded>(nullptr, QStringLiteral("Downloaded Course"),
        StandardDialog::Modality::Modal, 0, 0, gallery::loadSociety(), course,
        CourseDatabase::cardsOfCourse(*course, db.cards));
    // The tabs count from 0: details, facilities and cards, as the item names below have them.
    platform::Children<CourseDownloaded>::getMainPane(*dialog)->setCurrentIndex(tab);
    return dialog;
}

// Runs while the program starts, but the calls to society() and the course database sit inside the
// functions it lists, so neither is loaded until a picture is asked for.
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
