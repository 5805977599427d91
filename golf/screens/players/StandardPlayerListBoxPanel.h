#pragma once

#include "golf/ui/dialogs/StandardFramePanel.h"

namespace golf {

class StandardLabel;
class StandardPanel;
class StandardPlayerListBox;

// The framed "Player Name" choice, always 253 x 40.
class StandardPlayerListBoxPanel : public StandardFramePanel
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 253;
    static constexpr int HEIGHT = 40;

    explicit StandardPlayerListBoxPanel(QWidget *parent = nullptr);

    // Keeps the position; the size is always 253 x 40.
    void setBounds(int x, int y);

    StandardPlayerListBox *getNameBox() const { return NameBox; }

private:
    StandardPanel *innerPanel;
    StandardLabel *nameLabel;
    StandardPlayerListBox *NameBox;
};

} // namespace golf
