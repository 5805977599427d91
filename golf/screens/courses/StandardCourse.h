#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/screens/courses/WebBrowserLaunch.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "platform/Children.h"

namespace golf {

class StandardAddress;
class StandardLabel;
class StandardSmallButton;
class StandardTextField;

// The "Course Details" panel: name, postal address, e-mail, web address with its "View"
// button, telephone and booking number of its own copy of a course. Each
// field is written into the copy when it loses the focus.
class StandardCourse : public StandardPanel
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 293;
    static constexpr int HEIGHT = 310;

    explicit StandardCourse(DialogMode mode, QWidget *parent = nullptr);

    // Keeps the position and applies the panel's size.
    void setBounds(int x, int y, int width, int height);

    void changeCourse(const GolfCourse &course);
    // The panel's copy itself: the dialog commits exactly what is shown.
    const GolfCoursePtr &getCourse() const { return Course; }
    void highlightDifferences(const GolfCourse &other);

    // What "View" starts; the opener of the system by default.
    void setBrowserLaunch(WebBrowserLaunch launch) { browser = std::move(launch); }

public slots:
    void STDwebsite_focusLost();
    void STDTelephone_focusLost();
    void STDEmail_focusLost();
    void STDCourseName_focusLost();
    void STDBooking_focusLost();
    // Opens the copy's web address; an address that is not a web page is
    // refused with a message.
    void viewWeb_actionPerformed();

private:
    friend struct platform::Children<StandardCourse>;

    void jbInit();
    void setFormat();
    void CopyCourse();
    static void trimField(StandardTextField *field);

    DialogMode mode;
    GolfCoursePtr Course;
    WebBrowserLaunch browser;
    StandardPanel *jPanel1;
    StandardPanel *jPanel3;
    StandardPanel *jPanel4;
    StandardTextField *STDCourseName;
    StandardTextField *STDTelephone;
    StandardTextField *STDBooking;
    StandardTextField *STDEmail;
    StandardTextField *STDwebsite;
    StandardLabel *courseName;
    StandardLabel *telephone;
    StandardLabel *bookNoLab;
    StandardLabel *emailLab;
    StandardLabel *websiteLab;
    StandardSmallButton *viewWeb;
    StandardAddress *address;
};

} // namespace golf
