/*
 * Opens a dialog around one view-mode card panel, placed 40 to the right of and below the given
 * position, and hands the same card to the base dialog as its print object.
 */
#include "golf/screens/courses/CourseCardView.h"

#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

// Without a file both list pointers stay null.
CourseCardView::CourseCardView(QWidget *owner, const QString &title, Modality modal, int x, int y,
    const GolfFilePtr &file, const GolfCourseCardPtr &card)
    : StandardDialog(owner, title, modal, nullptr, PrintObject(card), QStringLiteral("CourseView"))
    , CardDetails(new StandardCourseCard(DialogMode::View, this))
    , CourseList(file ? file->getCourseList() : nullptr)
    , CourseCardList(file ? file->getCourseCardList() : nullptr)
    , courseCard(card)
{
    CardDetails->setBounds(0, 0, 0, 0);
    // The card may be null; the panel then stays as it was constructed.
    if (card)
        CardDetails->setCard(*card);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
}

} // namespace golf

#include "moc_CourseCardView.cpp"
