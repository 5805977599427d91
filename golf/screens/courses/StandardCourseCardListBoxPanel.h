/*
 * Declares a framed panel of fixed size that holds a caption and a card choice box, which callers
 * reach through getNameBox.
 */
#pragma once

#include "golf/ui/dialogs/StandardFramePanel.h"

namespace golf {

class StandardCourseCardListBox;
class StandardLabel;
class StandardPanel;

// The framed "Course Card Name" choice; always 333 x 40.
class StandardCourseCardListBoxPanel : public StandardFramePanel
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 333;
    static constexpr int HEIGHT = 40;

    explicit StandardCourseCardListBoxPanel(QWidget *parent = nullptr);

    void setBounds(int x, int y, int width, int height);
    // The zeros are placeholders: the panel's size is fixed, so this form only sets the position.
    void setBounds(int x, int y) { setBounds(x, y, 0, 0); }
    StandardCourseCardListBox *getNameBox() const { return NameBox; }

private:
    StandardPanel *innerPanel;
    StandardLabel *nameLabel;
    StandardCourseCardListBox *NameBox;
};

} // namespace golf
