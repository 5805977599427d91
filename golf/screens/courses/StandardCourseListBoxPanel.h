/*
 * Declares the framed panel around a course choice box, which callers reach through getNameBox.
 */
#pragma once

#include "golf/ui/dialogs/StandardFramePanel.h"

namespace golf {

class StandardCourseListBox;
class StandardLabel;
class StandardPanel;

// The framed "Course Name" choice, 263 x 40.
class StandardCourseListBoxPanel : public StandardFramePanel
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 263;
    static constexpr int HEIGHT = 40;

    explicit StandardCourseListBoxPanel(QWidget *parent = nullptr);

    StandardCourseListBox *getNameBox() const { return NameBox; }
    // Hides any inherited setBounds, so through this type the name takes a position and no size.
    void setBounds(int x, int y);

private:
    StandardPanel *innerPanel;
    StandardLabel *nameLabel;
    StandardCourseListBox *NameBox;
};

} // namespace golf
