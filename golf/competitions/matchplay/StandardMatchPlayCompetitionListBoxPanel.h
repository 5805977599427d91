#pragma once

#include "golf/ui/dialogs/StandardFramePanel.h"

namespace golf {

class StandardLabel;
class StandardMatchPlayCompetitionListBox;
class StandardPanel;

// The framed "Competition Name" choice of a knock-out, always 325 x 40.
class StandardMatchPlayCompetitionListBoxPanel : public StandardFramePanel
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 325;
    static constexpr int HEIGHT = 40;

    explicit StandardMatchPlayCompetitionListBoxPanel(QWidget *parent = nullptr);

    // Keeps the position; the size is always 325 x 40.
    void setBounds(int x, int y);
    StandardMatchPlayCompetitionListBox *getNameBox() const { return NameBox; }

private:
    StandardPanel *innerPanel;
    StandardLabel *nameLab;
    StandardMatchPlayCompetitionListBox *NameBox;
};

} // namespace golf
