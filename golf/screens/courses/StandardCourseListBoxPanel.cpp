/*
 * Builds a caption and a course choice box inside an inner panel and keeps the whole at a fixed
 * size.
 */
#include "golf/screens/courses/StandardCourseListBoxPanel.h"

#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

StandardCourseListBoxPanel::StandardCourseListBoxPanel(QWidget *parent)
    : StandardFramePanel(parent)
    , innerPanel(new StandardPanel(this))
{
    // Leaves a margin of 5 all round: 263 - 253 - 5 = 5 across and 40 - 30 - 5 = 5 down.
    innerPanel->setBounds(5, 5, 253, 30);
    nameLabel = new StandardLabel(QStringLiteral("Course Name"), innerPanel);
    nameLabel->setBounds(5, 7, 80, 20);
    NameBox = new StandardCourseListBox(innerPanel);
    NameBox->setBounds(90, 5, 158, 20);
    setSize(WIDTH, HEIGHT);
}

void StandardCourseListBoxPanel::setBounds(int x, int y)
{
    setGeometry(x, y, WIDTH, HEIGHT);
}

} // namespace golf

#include "moc_StandardCourseListBoxPanel.cpp"
