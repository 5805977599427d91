#include "golf/online/CourseDownloaded.h"

#include "golf/model/GolfCourseList.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/screens/courses/StandardCourseFacilities.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardTabbedPane.h"

#include <QTextStream>

#include <exception>

namespace golf {

bool CourseDownloaded::courseSaved(QWidget *frame, int x, int y, GolfFilePtr currentFile,
    GolfCoursePtr course, const std::vector<GolfCourseCardPtr> &storedCards)
{
    CourseDownloaded dialog(frame, QStringLiteral("Downloaded Course"), Modality::Modal, x, y,
        std::move(currentFile), std::move(course), storedCards);
    dialog.exec();
    return dialog.isSaved();
}

CourseDownloaded::CourseDownloaded(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfCoursePtr downloaded, const std::vector<GolfCourseCardPtr> &cards)
    : StandardDialog(frame, title, modal, QStringLiteral("CourseCardCreate"))
    , course(downloaded ? std::move(downloaded) : std::make_shared<GolfCourse>())
    , storedCards(cards)
    , currentFile(std::move(file))
{
    if (!course->getCourseAddress())
        course->setCourseAddress(std::make_shared<Address>());
    try {
        jbInit();
    } catch (const std::exception &failure) {
        QTextStream(stderr) << "Downloaded Course: " << failure.what() << '\n';
    }
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
}

GolfCourseCardListPtr CourseDownloaded::getAllCards() const
{
    auto list = std::make_shared<GolfCourseCardList>();
    for (const GolfCourseCardPtr &card : storedCards) {
        if (card)
            list->add(card);
    }
    return list;
}

void CourseDownloaded::jbInit()
{
    const GolfCourseCardListPtr stored = getAllCards();
    GolfCourseCardList copies;
    for (const GolfCourseCardPtr &card : stored->items())
        copies.add(card->clone());

    mainPane = new StandardTabbedPane(this);
    mainPane->setGeometry(0, 0, 425, 330);
    CourseDetails = new StandardCourse(DialogMode::View);
    courseFacilities = new StandardCourseFacilities(DialogMode::View);
    CardDetails = new StandardCourseCards(DialogMode::View, copies, frame, currentFile, this, course);
    mainPane->addTab(QStringLiteral("Course Details"), CourseDetails);
    mainPane->addTab(QStringLiteral("Facilities"), courseFacilities);
    mainPane->addTab(QStringLiteral("Score Cards"), CardDetails);
    CourseDetails->changeCourse(*course);
    courseFacilities->changeCourse(*course);

    Add = new StandardButton(QStringLiteral("Add Course"), this);
    Add->setBounds(127, 345, 90, StandardButton::HEIGHT);
    Cancel = new StandardButton(QStringLiteral("Cancel"), this);
    Cancel->setBounds(227, 345, 70, StandardButton::HEIGHT);

    connect(Add, &QPushButton::clicked, this, &CourseDownloaded::Add_actionPerformed);
    connect(Cancel, &QPushButton::clicked, this, &CourseDownloaded::Cancel_actionPerformed);
}

void CourseDownloaded::Cancel_actionPerformed()
{
    reject();
}

void CourseDownloaded::Add_actionPerformed()
{
    if (!currentFile || !currentFile->getCourseList() || !currentFile->getCourseCardList())
        return;
    if (!course->isValid()) {
        ErrorBox::selectedOption(this, x(), y(), course->getError(), ErrorBox::OK_BOX);
        return;
    }
    course->setUploaded(true);
    if (!course->addCourse(*currentFile->getCourseList())) {
        ErrorBox::selectedOption(this, x(), y(), course->getError(), ErrorBox::OK_BOX);
        return;
    }
    // The cards came from the database as the course did: they are not
    // offered back to it.
    for (const GolfCourseCardPtr &card : CardDetails->getCards()->items()) {
        card->setCourse(course);
        card->setUploaded(true);
        currentFile->getCourseCardList()->add(card);
    }
    saved = true;
    accept();
}

} // namespace golf

#include "moc_CourseDownloaded.cpp"
