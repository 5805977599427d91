/*
 * Edits or displays which facilities a course has, working on the panel's own GolfCourse. A click
 * on a presence or detail box first changes that copy, and CopyCourse then sets the widgets from
 * it, so the copy decides what is shown. The facility frames share one place, and setPanel shows
 * at most one of them. changeCourse replaces the copy with a clone of another course, and
 * addDetailsToCourse writes its facilities into a dialog's course.
 */
#include "golf/screens/courses/StandardCourseFacilities.h"

#include "golf/screens/courses/StandardCourseFacilitiesRules.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardIconButton.h"
#include "golf/ui/widgets/StandardSmallIcon.h"

namespace golf {

using FacilityRules = StandardCourseFacilitiesRules;

// jbInit comes first because CopyCourse uses the widgets it creates. The starting course is a new
// GolfCourse, so the panel has something to read before changeCourse.
StandardCourseFacilities::StandardCourseFacilities(DialogMode panelMode, QWidget *parent)
    : StandardPanel(parent)
    , mode(panelMode)
    , course(std::make_shared<GolfCourse>())
{
    jbInit();
    setBounds(0, 0, WIDTH, HEIGHT);
    CopyCourse();
}

void StandardCourseFacilities::jbInit()
{
    for (CourseFacility facility : allCourseFacilities) {
        auto *button = new StandardIconButton(int(facility), this);
        button->setBounds(coursefacility::buttonX(facility), 5, StandardIconButton::WIDTH, 20);
        // The arrays are indexed by the enum's value, so the values must stay within 0 to 6.
        buttons[index(facility)] = button;

        auto *frame = new StandardFramePanel(this);
        frame->setSize(371, 120);
        auto *inner = new StandardPanel(frame);
        inner->setBounds(3, 3, 365, 114);
        auto *box = new StandardCheckBox(coursefacility::boxText(facility), inner);
        box->setBounds(5, 5, 243, 20);
        boxes[index(facility)] = box;
        // Only the clubhouse frame gets detail boxes. CopyCourse uses the three pointers set here
        // without a check, so the loop must meet ClubHouse.
        if (facility == CourseFacility::ClubHouse) {
            const auto detail = [inner](const QString &text, int kind, int y) {
                auto *icon = new StandardSmallIcon(kind, inner);
                icon->move(5, y);
                auto *check = new StandardCheckBox(text, inner);
                check->setBounds(27, y, 243, 20);
                return check;
            };
            clubBar = detail(QStringLiteral("Bar"), StandardSmallIcon::BAR, 25);
            clubFood = detail(QStringLiteral("Food Served"), StandardSmallIcon::FOOD, 45);
            clubChanging = detail(QStringLiteral("Changing Room"), StandardSmallIcon::CHANGE, 65);
        }
        frame->addSmallLabel(coursefacility::frameTitle(facility));
        // The frames all sit at the same place and overlap, so setPanel must hide all but one.
        frame->move(22, 58);
        frames[index(facility)] = frame;
    }
    setPanel(std::nullopt);

    // clicked, unlike toggled, is not sent by setChecked, so CopyCourse can update the boxes
    // without calling these handlers again.
    for (CourseFacility facility : allCourseFacilities) {
        connect(buttons[index(facility)], &QPushButton::clicked, this,
            [this, facility] { facilityButton_actionPerformed(facility); });
        connect(boxes[index(facility)], &QCheckBox::clicked, this,
            [this, facility] { facilityBox_actionPerformed(facility); });
    }
    connect(clubBar, &QCheckBox::clicked, this, &StandardCourseFacilities::clubHouseBar_actionPerformed);
    connect(clubFood, &QCheckBox::clicked, this, &StandardCourseFacilities::clubHouseFood_actionPerformed);
    connect(clubChanging, &QCheckBox::clicked, this,
        &StandardCourseFacilities::clubHouseChanging_actionPerformed);
}

// The requested width and height are ignored; only the position is used.
void StandardCourseFacilities::setBounds(int x, int y, int, int)
{
    StandardPanel::setBounds(x, y, WIDTH, HEIGHT);
}

// Cloning keeps later clicks from changing the caller's course. The open frame is closed before
// CopyCourse, which reads opened to decide the selected button.
void StandardCourseFacilities::changeCourse(const GolfCourse &other)
{
    course = other.clone();
    setPanel(std::nullopt);
    CopyCourse();
}

void StandardCourseFacilities::setPanel(std::optional<CourseFacility> facility)
{
    opened = facility;
    // An empty optional equals no facility, so nullopt hides all the frames.
    for (CourseFacility f : allCourseFacilities)
        frames[index(f)]->setVisible(facility == f);
}

void StandardCourseFacilities::facilityButton_actionPerformed(CourseFacility facility)
{
    setPanel(facility);
    CopyCourse();
}

void StandardCourseFacilities::facilityBox_actionPerformed(CourseFacility facility)
{
    coursefacility::setPresent(*course, facility, boxes[index(facility)]->isChecked());
    CopyCourse();
}

// With no clubhouse record the click has nowhere to go, and CopyCourse unticks the box again. The
// food and changing handlers work the same way.
void StandardCourseFacilities::clubHouseBar_actionPerformed()
{
    if (course->getClubHouse())
        course->getClubHouse()->setBar(clubBar->isChecked());
    CopyCourse();
}

void StandardCourseFacilities::clubHouseFood_actionPerformed()
{
    if (course->getClubHouse())
        course->getClubHouse()->setFood(clubFood->isChecked());
    CopyCourse();
}

void StandardCourseFacilities::clubHouseChanging_actionPerformed()
{
    if (course->getClubHouse())
        course->getClubHouse()->setChanging(clubChanging->isChecked());
    CopyCourse();
}

void StandardCourseFacilities::CopyCourse()
{
    for (CourseFacility facility : allCourseFacilities) {
        const bool present = coursefacility::isPresent(*course, facility);
        boxes[index(facility)]->setChecked(present);
        // In a read-only mode a course with a shop and no carts has an enabled Shop button and a
        // disabled Carts button, while both boxes are disabled.
        boxes[index(facility)]->setEnabled(FacilityRules::boxesEnabled(mode));
        const FacilityRules::ButtonState state
            = FacilityRules::buttonState(mode, present, opened == facility);
        StandardIconButton *button = buttons[index(facility)];
        button->setEnabled(state.enabled);
        button->setSelected(state.selected);
        button->setHasInfo(state.hasInfo);
    }
    const GolfCourseClubHousePtr &club = course->getClubHouse();
    clubBar->setChecked(club && club->getBar());
    clubFood->setChecked(club && club->getFood());
    clubChanging->setChecked(club && club->getChanging());
    const bool detailsEnabled = FacilityRules::clubHouseDetailsEnabled(mode, club != nullptr);
    for (StandardCheckBox *box : { clubBar, clubFood, clubChanging })
        box->setEnabled(detailsEnabled);
}

void StandardCourseFacilities::addDetailsToCourse(GolfCourse &target) const
{
    FacilityRules::addDetailsToCourse(*course, target);
}

// Boxes and buttons are set to false as well as true, so a repeated call clears their marks that
// no longer apply.
void StandardCourseFacilities::highlightDifferences(const GolfCourse &other)
{
    const FacilityRules::Differences d = FacilityRules::differences(*course, other);
    for (CourseFacility facility : allCourseFacilities) {
        boxes[index(facility)]->setHighlighted(d.differs(facility));
        buttons[index(facility)]->setHighlighted(d.differs(facility));
    }
    if (d.clubHouseFlags) {
        clubBar->setHighlighted((*d.clubHouseFlags)[0]);
        clubFood->setHighlighted((*d.clubHouseFlags)[1]);
        clubChanging->setHighlighted((*d.clubHouseFlags)[2]);
    }
}

} // namespace golf

#include "moc_StandardCourseFacilities.cpp"
