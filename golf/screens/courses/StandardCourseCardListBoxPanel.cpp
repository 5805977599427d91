/*
 * Builds a framed panel of fixed size with a label beside a course card choice box. Both sit in an
 * inner panel, so their coordinates count from its corner.
 */
#include "golf/screens/courses/StandardCourseCardListBoxPanel.h"

#include "golf/screens/courses/StandardCourseCardListBox.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

StandardCourseCardListBoxPanel::StandardCourseCardListBoxPanel(QWidget *parent)
    : StandardFramePanel(parent)
    , innerPanel(new StandardPanel(this))
{
    innerPanel->setBounds(5, 5, 323, 30);
    nameLabel = new StandardLabel(QStringLiteral("Course Card Name"), innerPanel);
    nameLabel->setBounds(5, 7, 120, 15);
    NameBox = new StandardCourseCardListBox(innerPanel);
    NameBox->setBounds(130, 5, 188, 20);
    setSize(WIDTH, HEIGHT);
}

void StandardCourseCardListBoxPanel::setBounds(int x, int y, int, int)
{
    // Takes only the position; the passed size is ignored.
    setGeometry(x, y, WIDTH, HEIGHT);
}

} // namespace golf

#include "moc_StandardCourseCardListBoxPanel.cpp"
