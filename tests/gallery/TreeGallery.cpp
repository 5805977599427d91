// The tree widgets, the date and time picker and the pictures: a record tree
// of several kinds, the month grid with a chosen day, picture boxes with and
// without a picture, the editable picture and the image tab pane.

#include "Gallery.h"

#include "RecordBuilders.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/datetime/CardTime.h"
#include "golf/ui/datetime/StandardDateNo.h"
#include "golf/ui/pictures/ImageTest.h"
#include "golf/ui/pictures/PictureImages.h"
#include "golf/ui/pictures/StandardEditablePicture.h"
#include "golf/ui/pictures/StandardPicture.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/ui/widgets/StandardLabel.h"

#include <QPainter>
#include <QTime>

namespace {

using namespace golf;
using Skin = StandardApplicationSkin;

// A small drawn picture: sky, a green and a flag.
QImage flagPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A new QImage holds undefined pixels, so the sky has to cover the whole picture before
    // anything else is drawn.
    painter.fillRect(0, 0, width, height, QColor(150, 200, 240));
    painter.setBrush(QColor(60, 150, 70));
    painter.setPen(Qt::NoPen);
    // The ellipse is wider than the picture and runs past its bottom edge, so only its top shows,
    // as a low hill. At 300 by 200 it starts at x -60 and y 120 and is 420 wide and 160 high,
    // which ends it at y 280.
    painter.drawEllipse(QRectF(-width * 0.2, height * 0.6, width * 1.4, height * 0.8));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(QPointF(width * 0.55, height * 0.75), QPointF(width * 0.55, height * 0.2));
    // The pole's white pen is switched off again, or the flag would get a white outline. The flag
    // starts at the pole's top end, at a height of 0.2.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 40, 40));
    painter.drawPolygon(QPolygonF({ QPointF(width * 0.55, height * 0.2), QPointF(width * 0.8, height * 0.28),
        QPointF(width * 0.55, height * 0.36) }));
    return image;
}

GolfPicturePtr picture(int width, int height)
{
    auto stored = std::make_shared<GolfPicture>();
    // The picture is drawn at the very size that is passed on with it, so the image and the two
    // numbers agree.
    PictureImages::setImage(*stored, flagPicture(width, height), width, height);
    return stored;
}

// Builds the nodes from the top down, each add returning the new node so that its children can be
// hung below it. The order matters: tree() finds its nodes by row number, so Players must stay the
// first child of the root and Courses the second, with Lee and Meadow Links first in their lists.
// New entries belong after them.
std::unique_ptr<StandardTreeNode> society()
{
    auto root = std::make_unique<StandardTreeNode>(
        QStringLiteral("Ashby Vale Golf Society"), TreeRecord::of(std::make_shared<GolfFile>()));
    StandardTreeNode &players
        = root->add(QStringLiteral("Players"), TreeRecord::of(std::make_shared<GolfPlayerList>()));
    StandardTreeNode &lee = players.add(QStringLiteral("Lee, Ann"),
        TreeRecord::of(fixtures::player(QStringLiteral("Ann"), QStringLiteral("Lee"))));
    lee.add(QStringLiteral("12/05/2025 Meadow Links"), TreeRecord::of(std::make_shared<GolfCard>()));
    lee.add(QStringLiteral("19/05/2025 Meadow Links"), TreeRecord::of(std::make_shared<GolfCard>()));
    players.add(QStringLiteral("Kay, Tom"),
        TreeRecord::of(fixtures::player(QStringLiteral("Tom"), QStringLiteral("Kay"))));
    StandardTreeNode &courses
        = root->add(QStringLiteral("Courses"), TreeRecord::of(std::make_shared<GolfCourseList>()));
    StandardTreeNode &meadow
        = courses.add(QStringLiteral("Meadow Links"), TreeRecord::of(std::make_shared<GolfCourse>()));
    meadow.add(QStringLiteral("White tees"), TreeRecord::of(std::make_shared<GolfCourseCard>()));
    courses.add(QStringLiteral("Hill Park"), TreeRecord::of(std::make_shared<GolfCourse>()));
    StandardTreeNode &competitions
        = root->add(QStringLiteral("Competitions"), TreeRecord::of(std::make_shared<GolfCompetitionList>()));
    StandardTreeNode &cup
        = competitions.add(QStringLiteral("Spring Cup"), TreeRecord::of(std::make_shared<GolfCompetition>()));
    // These entries have no model object behind them, so their record is made from a plain text
    // instead of through TreeRecord::of.
    cup.add(QStringLiteral("Competitors"), TreeRecord(QStringLiteral("Competitors")));
    cup.add(QStringLiteral("Rounds"), TreeRecord(QStringLiteral("Rounds")));
    root->add(QStringLiteral("Cards"), TreeRecord(QStringLiteral("Cards")));
    return root;
}

std::unique_ptr<QWidget> tree()
{
    auto shown = std::make_unique<StandardTree>(society());
    shown->resize(300, 330);
    // Everything is opened first and one branch closed afterwards; the other way round, expandAll
    // would open that branch again.
    shown->expandAll();
    // Meadow Links collapsed, Lee selected.
    const StandardTreeModel &model = *shown->getTreeModel();
    // The society itself is the model's top row, so the lists are children of this index: row 1
    // below it is Courses and row 0 is Players, and row 0 of each of those is Meadow Links and
    // Lee.
    const QModelIndex root = model.index(0, 0);
    shown->collapse(model.index(0, 0, model.index(1, 0, root)));
    shown->setCurrentIndex(model.index(0, 0, model.index(0, 0, root)));
    return shown;
}

// The date is static because the returned dialog goes on using it after this function has ended.
// It is initialised once, in local time, so a second call starts from the value the variable then
// holds.
std::unique_ptr<QWidget> monthGrid()
{
    // The dialog writes into this date for as long as it is shown.
    static qint64 chosen = QDateTime(QDate(2025, 3, 14), QTime(9, 30)).toMSecsSinceEpoch();
    auto dialog
        = std::make_unique<CardTime>(nullptr, QString(), StandardDialog::Modality::Modal, 0, 0, chosen);
    // The handler is called directly, so the grid takes its hover state without a real pointer
    // over it.
    dialog->DaySelector_mouseEntered(22);
    return dialog;
}

std::unique_ptr<QWidget> diaryDays()
{
    auto backdrop = std::make_unique<QWidget>();
    backdrop->resize(170, 30);
    const char *days[] = { "7", "8", "9", "10", "11" };
    for (int i = 0; i < 5; ++i) {
        // The backdrop is the parent and deletes the cells with itself, so they need no owner
        // here.
        auto *cell = new StandardDateNo(backdrop.get());
        // Each cell is 30 wide in a step of 32, which leaves a gap of 2. The last one starts at 5
        // + 32 * 4 = 133 and ends at 163, inside the backdrop's 170; more days need a wider
        // backdrop.
        cell->setGeometry(5 + 32 * i, 5, 30, 20);
        cell->setText(QString::fromLatin1(days[i]));
        // One cell for each look: 8 is selected, 9 is an unselected day with entries and 10 is
        // hovered, while 7 and 11 take the plain look at both ends.
        switch (i) {
        case 1:
            cell->setSelected();
            break;
        case 2:
            cell->setHasEntries(true);
            cell->setNotSelectedDiaryItems();
            break;
        case 3:
            cell->setNotSelectedHover();
            break;
        default:
            cell->setNotSelected();
        }
    }
    return backdrop;
}

// The box takes its size from GolfPlayer's constants and not from the picture, so the items that
// use it differ only in what they pass: null, 63 by 80 or 120 by 140.
std::unique_ptr<QWidget> pictureBox(GolfPicturePtr shown)
{
    auto box = std::make_unique<StandardPicture>(QSize(GolfPlayer::imageWidth, GolfPlayer::imageHeight));
    box->changeImage(std::move(shown));
    return box;
}

std::unique_ptr<QWidget> imageTabs()
{
    auto tabs = std::make_unique<ImageTest>(Skin::CALENDARBACKGROUND().toImage(),
        Skin::BANNERPLAYERIMAGE().toImage(), Skin::BANNERPLAYERIMAGE().toImage());
    const char *names[] = { "Players", "Statistics", "Handicaps" };
    for (const char *name : names) {
        // The page is made without a parent and handed over by addTab; the label already belongs
        // to the page.
        auto *page = new QWidget;
        auto *label = new StandardLabel(QString::fromLatin1(name) + QStringLiteral(" of the society"), page);
        label->setBounds(10, 10, 200, 15);
        tabs->addTab(page, QString::fromLatin1(name));
    }
    tabs->resize(420, 260);
    return tabs;
}

// The items are functions and not finished widgets because this object is built during static
// initialisation, when there is no QApplication yet, and a QWidget can't be made without one.
const gallery::Registration treeGallery(QStringLiteral("tree"),
    {
        { QStringLiteral("record-tree"), [] { return tree(); } },
        { QStringLiteral("month-grid"), [] { return monthGrid(); } },
        { QStringLiteral("day-cells"), [] { return diaryDays(); } },
        { QStringLiteral("picture-none"), [] { return pictureBox(nullptr); } },
        { QStringLiteral("picture-photo"), [] { return pictureBox(picture(63, 80)); } },
        { QStringLiteral("picture-larger-than-box"), [] { return pictureBox(picture(120, 140)); } },
        { QStringLiteral("editable-picture"),
            [] {
                return std::make_unique<StandardEditablePicture>(nullptr, picture(300, 200),
                    GolfCompetition::MAX_PHOTOWIDTH, GolfCompetition::MAX_PHOTOHEIGHT);
            } },
        { QStringLiteral("image-tab-pane"), [] { return imageTabs(); } },
    });

} // namespace
