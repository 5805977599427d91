#include "golf/screens/courses/CourseCardView.h"

#include "golf/print/options/PrintKindTable.h"
#include "golf/screens/courses/CourseCardPrintOut.h"
#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

namespace {

// The print request finds the card's print kind in the program's table.
PrintObject printable(const GolfCourseCardPtr &card)
{
    CourseCardPrintOut::addKind(PrintKindTable::program());
    return card;
}

} // namespace

CourseCardView::CourseCardView(QWidget *owner, const QString &title, Modality modal, int x, int y,
    const GolfFilePtr &file, const GolfCourseCardPtr &card)
    : StandardDialog(owner, title, modal, nullptr, printable(card), QStringLiteral("CourseView"))
    , CardDetails(new StandardCourseCard(DialogMode::View, this))
    , CourseList(file ? file->getCourseList() : nullptr)
    , CourseCardList(file ? file->getCourseCardList() : nullptr)
    , courseCard(card)
{
    CardDetails->setBounds(0, 0, 0, 0);
    if (card)
        CardDetails->setCard(*card);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
}

} // namespace golf
