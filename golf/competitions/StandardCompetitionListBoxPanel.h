#pragma once

#include "golf/ui/dialogs/StandardFramePanel.h"

namespace golf {

class StandardCompetitionListBox;
class StandardLabel;
class StandardPanel;

// The framed "Competition Name" choice, always 325 x 40. Owners fill the
// combo and listen to its actions.
class StandardCompetitionListBoxPanel : public StandardFramePanel
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 325;
    static constexpr int HEIGHT = 40;

    explicit StandardCompetitionListBoxPanel(QWidget *parent = nullptr);

    // Keeps the position; the size is always 325 x 40.
    void setBounds(int x, int y);

    StandardCompetitionListBox *getNameBox() const { return NameBox; }

private:
    StandardPanel *innerPanel;
    StandardLabel *nameLabel;
    StandardCompetitionListBox *NameBox;
};

} // namespace golf
