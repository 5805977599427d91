/*
 * Edits a private copy of a course through text fields. When a field loses the focus, its text is
 * trimmed and written into the copy, and CopyCourse then redraws everything from that copy, so the
 * screen shows what was stored and not merely what was typed. Telephone, booking number and e-mail
 * live in the course's address, which may be absent; name and website belong to the course itself.
 * The mode given at construction decides whether the fields can be edited.
 */
#include "golf/screens/courses/StandardCourse.h"

#include "golf/screens/courses/StandardCourseRules.h"
#include "golf/screens/players/StandardAddress.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "platform/InstallFolder.h"

namespace golf {

// The three inner panels are parents of the fields and labels, so they must stay declared before
// them in the class: members are initialised in declaration order.
StandardCourse::StandardCourse(DialogMode panelMode, QWidget *parent)
    : StandardPanel(parent)
    , mode(panelMode)
    , Course(std::make_shared<GolfCourse>())
    , browser(platform::InstallFolder::logsFolder())
    , jPanel1(new StandardPanel(this))
    , jPanel3(new StandardPanel(this))
    , jPanel4(new StandardPanel(this))
    , STDCourseName(new StandardTextField(jPanel1))
    , STDTelephone(new StandardTextField(jPanel4))
    , STDBooking(new StandardTextField(jPanel4))
    , STDEmail(new StandardTextField(jPanel3))
    , STDwebsite(new StandardTextField(jPanel3))
    , courseName(new StandardLabel(QStringLiteral("Course Name"), jPanel1))
    , telephone(new StandardLabel(QStringLiteral("Telephone"), jPanel4))
    , bookNoLab(new StandardLabel(QStringLiteral("Booking No"), jPanel4))
    , emailLab(new StandardLabel(QStringLiteral("Email"), jPanel3))
    , websiteLab(new StandardLabel(QStringLiteral("Website"), jPanel3))
    , viewWeb(new StandardSmallButton(QStringLiteral("View"), jPanel3))
    , address(new StandardAddress(this))
{
    // The widgets get their places and connections first; CopyCourse comes last and fills them
    // from the new course.
    jbInit();
    setBounds(0, 0, WIDTH, HEIGHT);
    CopyCourse();
}

void StandardCourse::jbInit()
{
    jPanel1->setBounds(5, 5, 380, 30);
    courseName->setBounds(5, 7, 80, 15);
    STDCourseName->setBounds(90, 5, 285, 19);
    address->setBounds(5, 40, 280, 118);
    jPanel3->setBounds(5, 188, 380, 55);
    emailLab->setBounds(5, 7, 80, 15);
    STDEmail->setBounds(90, 5, 285, 19);
    websiteLab->setBounds(5, 32, 80, 15);
    STDwebsite->setBounds(90, 30, 235, 19);
    viewWeb->setBounds(325, 30, 50, 19);
    jPanel4->setBounds(5, 248, 202, 52);
    telephone->setBounds(5, 7, 80, 15);
    STDTelephone->setBounds(90, 5, 107, 19);
    bookNoLab->setBounds(5, 27, 80, 15);
    STDBooking->setBounds(90, 27, 107, 20);
    setFormat();

    connect(STDCourseName, &StandardTextField::focusLost, this, &StandardCourse::STDCourseName_focusLost);
    connect(STDTelephone, &StandardTextField::focusLost, this, &StandardCourse::STDTelephone_focusLost);
    connect(STDBooking, &StandardTextField::focusLost, this, &StandardCourse::STDBooking_focusLost);
    connect(STDEmail, &StandardTextField::focusLost, this, &StandardCourse::STDEmail_focusLost);
    connect(STDwebsite, &StandardTextField::focusLost, this, &StandardCourse::STDwebsite_focusLost);
    connect(viewWeb, &QPushButton::clicked, this, &StandardCourse::viewWeb_actionPerformed);
    // The lambda reads the Course member when the signal arrives, so a new address goes into the
    // current copy even after changeCourse has replaced it.
    connect(address, &StandardAddress::addressCreated, this,
        [this](const AddressPtr &created) { Course->setCourseAddress(created); });
}

void StandardCourse::setBounds(int x, int y, int, int)
{
    // The width and height passed in are ignored, so a caller can only move the panel.
    StandardPanel::setBounds(x, y, WIDTH, HEIGHT);
}

void StandardCourse::setFormat()
{
    // Add and Amend open the fields for typing; every other mode shows them read-only.
    const bool editable = mode == DialogMode::Add || mode == DialogMode::Amend;
    for (StandardTextField *field : { STDCourseName, STDTelephone, STDBooking, STDEmail, STDwebsite })
        field->setEditable(editable);
    address->setEditable(editable);
}

void StandardCourse::changeCourse(const GolfCourse &course)
{
    // Cloning keeps edits away from the caller's course. The member now points to another object,
    // so a pointer copied earlier from getCourse still refers to the previous one.
    Course = course.clone();
    CopyCourse();
}

void StandardCourse::CopyCourse()
{
    // A course without an address is allowed: the three values kept in it are then shown blank.
    const AddressPtr &postal = Course->getCourseAddress();
    STDCourseName->setText(Course->getName());
    address->setAddress(Course->getCourseAddress());
    STDTelephone->setText(postal ? postal->getTelephone() : QString());
    STDBooking->setText(postal ? postal->getContactTelephone() : QString());
    STDEmail->setText(postal ? postal->getEmail() : QString());
    STDwebsite->setText(Course->getWebsite());
    // The button depends on the stored website, so it is worked out again at each redraw and
    // follows a website edit at once.
    viewWeb->setEnabled(StandardCourseRules::viewEnabled(*Course));
}

void StandardCourse::trimField(StandardTextField *field)
{
    field->setText(StandardCourseRules::trimField(field->text()));
}

void StandardCourse::STDCourseName_focusLost()
{
    trimField(STDCourseName);
    Course->setName(STDCourseName->text());
    CopyCourse();
}

void StandardCourse::STDTelephone_focusLost()
{
    trimField(STDTelephone);
    // addressFor may return null; nothing is stored then, and the redraw below puts the field back
    // to what the copy holds. The booking and e-mail handlers work the same way.
    if (Address *postal = StandardCourseRules::addressFor(*Course, STDTelephone->text()))
        postal->setTelephone(STDTelephone->text());
    CopyCourse();
}

void StandardCourse::STDBooking_focusLost()
{
    trimField(STDBooking);
    if (Address *postal = StandardCourseRules::addressFor(*Course, STDBooking->text()))
        postal->setContactTelephone(STDBooking->text());
    CopyCourse();
}

void StandardCourse::STDEmail_focusLost()
{
    trimField(STDEmail);
    if (Address *postal = StandardCourseRules::addressFor(*Course, STDEmail->text()))
        postal->setEmail(STDEmail->text());
    CopyCourse();
}

void StandardCourse::STDwebsite_focusLost()
{
    trimField(STDwebsite);
    Course->setWebsite(STDwebsite->text());
    CopyCourse();
}

void StandardCourse::viewWeb_actionPerformed()
{
    // Opens the address held in the copy, not the text in the field, so a website counts only once
    // its field has been committed.
    const WebBrowserLaunch::Launch launch = browser.open(Course->getWebsite());
    if (launch.verdict != WebAddressRules::Verdict::Openable) {
        // The message is placed at the panel's top-left corner, converted to screen coordinates.
        const QPoint at = mapToGlobal(QPoint(0, 0));
        ErrorBox::selectedOption(
            window(), at.x(), at.y(), WebAddressRules::refusal(Course->getWebsite()), ErrorBox::OK_BOX);
    }
}

void StandardCourse::highlightDifferences(const GolfCourse &other)
{
    // Compares this panel's copy with the other course. Each flag is passed on even when false, so
    // a second call also resets labels marked by an earlier one.
    const StandardCourseRules::Differences d = StandardCourseRules::differences(*Course, other);
    courseName->setHighlighted(d.courseName);
    emailLab->setHighlighted(d.email);
    websiteLab->setHighlighted(d.website);
    telephone->setHighlighted(d.telephone);
    bookNoLab->setHighlighted(d.booking);
    address->setHighlighted(d.address);
}

} // namespace golf

#include "moc_StandardCourse.cpp"
