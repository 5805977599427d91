// Course cards: the score-card cells and legend, the course card panel in
// its modes, the card list, the course card dialogs and the printed card,
// over the society the reference classes wrote.

#include "Gallery.h"

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/screens/courses/CourseCardAmend.h"
#include "golf/screens/courses/CourseCardDelete.h"
#include "golf/screens/courses/CourseCardDialog.h"
#include "golf/screens/courses/CourseCardPrintOut.h"
#include "golf/screens/courses/CourseCardView.h"
#include "golf/screens/courses/StandardCardLegend.h"
#include "golf/screens/courses/StandardCardNumberTextfield.h"
#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/shell/GolfFile.h"

#include <stdexcept>

namespace {

using namespace golf;
using gallery::Item;
using gallery::society;

// Returns the shared society's own card. A caller that changes it must clone it first, as panel
// and cardDialog do.
GolfCourseCardPtr firstCard()
{
    // The reference stays valid because society() keeps its file for the whole run.
    const GolfCourseCardListPtr &cards = society()->getCourseCardList();
    if (cards->size() == 0)
        throw std::runtime_error("the gallery society has no course cards");
    return cards->get(0);
}

// The course with the most cards, and its cards.
GolfCoursePtr busiestCourse()
{
    // Starting at -1 lets a course without cards be chosen too, so the result is null just when
    // there are no courses. The comparison is strict, so the first of equals wins: with 0, 2 and 2
    // cards the second course is returned.
    GolfCoursePtr best;
    int most = -1;
    for (const GolfCoursePtr &course : society()->getCourseList()->items()) {
        // The temporary list picks out this course's cards from all those in the society, and its
        // size is the count compared.
        const int n = GolfCourseCardList(*society()->getCourseCardList(), *course).size();
        if (n > most) {
            most = n;
            best = course;
        }
    }
    return best;
}

std::unique_ptr<QWidget> panel(DialogMode mode)
{
    auto shown = std::make_unique<StandardCourseCard>(mode);
    // A hole is taken out of the card below, so the panel is prepared from a clone of the shared
    // card. With one hole excluded the picture also covers how the panel shows such a hole.
    GolfCourseCardPtr card = firstCard()->clone();
    card->getHoles()->setHoleIncluded(5, false);
    shown->setCard(*card);
    return shown;
}

std::unique_ptr<QWidget> cells()
{
    // The row owns the cells and the legend through Qt's parent link, so the plain new calls below
    // need no delete.
    auto row = std::make_unique<QWidget>();
    row->resize(300, 90);
    const StandardCardNumberTextfield::Marker markers[] = { StandardCardNumberTextfield::NONE,
        StandardCardNumberTextfield::EAGLE, StandardCardNumberTextfield::BIRDIE,
        StandardCardNumberTextfield::PAR, StandardCardNumberTextfield::BOGEY,
        StandardCardNumberTextfield::DBOGEY, StandardCardNumberTextfield::OTHER };
    // Cells are 31 wide and 40 apart, which leaves a gap of 9. The seven markers start at 5, 45
    // and so on up to 245, and the last cell ends at 276, inside the row's width of 300.
    int x = 5;
    for (const auto marker : markers) {
        auto *cell = new StandardCardNumberTextfield(row.get());
        cell->setBounds(x, 5, 31, 17);
        cell->setText(QString::number(int(marker) + 2));
        cell->setType(marker);
        // The greyed twin has the same number and marker and sits directly below, so that the two
        // looks can be compared marker by marker.
        auto *greyed = new StandardCardNumberTextfield(row.get());
        greyed->setBounds(x, 30, 31, 17);
        greyed->setText(QString::number(int(marker) + 2));
        greyed->setType(marker);
        greyed->setGreyed(true);
        x += 40;
    }
    auto *legend = new StandardCardLegend(row.get());
    // The greyed cells end at 30 + 17 = 47, so the legend at 55 lies clear of them.
    legend->setBounds(5, 55, 0, 0);
    row->resize(300, 110);
    return row;
}

std::unique_ptr<QWidget> cardList(DialogMode mode)
{
    const GolfCoursePtr course = busiestCourse();
    const GolfCourseCardList cards(*society()->getCourseCardList(), *course);
    auto list = std::make_unique<StandardCourseCards>(mode, cards, nullptr, society(), nullptr, course);
    // The height follows the number of cards: three cards give 20 * 3 + 70 = 130. A list with more
    // cards therefore grows and does not squeeze its rows.
    list->resize(420, 20 * cards.size() + 70);
    // The default is moved just in the amend picture, and just when there are at least two cards
    // to choose between.
    if (mode == DialogMode::Amend && cards.size() > 1)
        list->setDefault(1);
    return list;
}

std::unique_ptr<QWidget> cardDialog(DialogMode mode)
{
    // Adding starts from an empty card; the other modes work on a clone, so the shared card is
    // untouched. The course always comes from the first card, so even the add picture needs a
    // society with a card.
    const GolfCourseCardPtr card
        = mode == DialogMode::Add ? std::make_shared<GolfCourseCard>() : firstCard()->clone();
    const GolfCourseCardList none;
    // The mode is used as the index, so Add, Amend and Delete must keep the values 0, 1 and 2.
    // There is no title for View, which must not be passed here.
    const char *titles[] = { "New Course Card", "Amend Course Card", "Delete Course Card" };
    return std::make_unique<CourseCardDialog>(nullptr, QString::fromLatin1(titles[int(mode)]), 0, 0,
        society(), firstCard()->getCourse(), mode, card, none);
}

std::unique_ptr<QWidget> printedCard()
{
    // The page borrows its content from the job: the job goes with the
    // page, while the application runs.
    std::shared_ptr<GolfPrint> job = CourseCardPrintOut::getPrintOut(*firstCard());
    std::unique_ptr<QWidget> page = job->frame(0);
    // The lambda's copy of the pointer keeps the job alive after this function returns, and
    // destroying the page lets it go. It has to be mutable, because a captured copy could not
    // otherwise be reset.
    QObject::connect(page.get(), &QObject::destroyed, [job]() mutable { job.reset(); });
    return page;
}

const gallery::Registration courseCards("coursecards",
    {
        { "cells-and-legend", [] { return cells(); } },
        { "panel-add", [] { return panel(DialogMode::Add); } },
        { "panel-view", [] { return panel(DialogMode::View); } },
        { "list-amend", [] { return cardList(DialogMode::Amend); } },
        { "list-view", [] { return cardList(DialogMode::View); } },
        { "dialog-new", [] { return cardDialog(DialogMode::Add); } },
        { "dialog-amend", [] { return cardDialog(DialogMode::Amend); } },
        { "dialog-delete", [] { return cardDialog(DialogMode::Delete); } },
        { "amend-from-tree",
            [] {
                return std::make_unique<CourseCardAmend>(
                    nullptr, QStringLiteral("Amend Golf Course Card"), 0, 0, society(), firstCard());
            } },
        { "amend-with-choices",
            [] {
                // The same dialog as "amend-from-tree", but with no card passed in, so both ways
                // of opening it are pictured.
                return std::make_unique<CourseCardAmend>(
                    nullptr, QStringLiteral("Amend Golf Course Card"), 0, 0, society(), nullptr);
            } },
        { "delete-from-tree",
            [] {
                return std::make_unique<CourseCardDelete>(
                    nullptr, QStringLiteral("Delete Golf Course Card"), 0, 0, society(), firstCard());
            } },
        { "view",
            [] {
                return std::make_unique<CourseCardView>(nullptr, QStringLiteral("View Course Card"),
                    StandardDialog::Modality::Modal, 0, 0, society(), firstCard());
            } },
        { "printed", [] { return printedCard(); } },
    });

} // namespace
