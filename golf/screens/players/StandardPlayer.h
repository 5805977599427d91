#pragma once

#include "golf/model/GolfPlayer.h"
#include "golf/screens/players/PlayerPanelRules.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

class QButtonGroup;

namespace golf {

class StandardAddress;
class StandardButton;
class StandardCheckBox;
class StandardLabel;
class StandardPanel;
class StandardPlayerPicture;
class StandardRadioButton;
class StandardTextField;

// "Player Details": the panel that shows and edits one player in every
// player screen. It works on its own copy of the player; the dialog that
// holds it decides what to do with that copy.
class StandardPlayer : public StandardFramePanel
{
    Q_OBJECT

public:
    using Mode = PlayerPanelRules::Mode;

    static constexpr int WIDTH = 293;
    static constexpr int HEIGHT = 428;

    // `frame` owns the file chooser and the messages (none in print).
    StandardPlayer(Mode mode, QWidget *frame, QWidget *parent = nullptr);

    // The panel works on a clone of the player from now on.
    void changePlayer(const GolfPlayer &player);
    // The working copy, its sex taken from the radio buttons.
    const GolfPlayerPtr &getPlayer();
    void CopyPlayer();
    // Keeps the position; the size is the mode's.
    void setBounds(int x, int y);

    // Reads an image file into the working copy's photo; a file that cannot
    // be read gives "File Error" and keeps the photo.
    bool loadPhoto(const QString &path);

    Mode getMode() const { return mode; }

public slots:
    void FirstName_focusLost();
    void Surname_focusLost();
    void Telephone_focusLost();
    void Email_focusLost();
    void Handicap_focusLost();
    void maleButton_itemStateChanged(bool selected);
    void femaleButton_itemStateChanged(bool selected);
    void Hcap3Card_itemStateChanged(bool selected);
    void newPhoto_actionPerformed();

private:
    friend struct platform::Children<StandardPlayer>;

    void jbInit();
    void setFormat();

    Mode mode;
    GolfPlayerPtr Player;
    QWidget *frame;
    bool copying = false;

    StandardPanel *photoGroup;
    StandardPanel *nameGroup;
    StandardPanel *genderGroup;
    StandardPanel *emailGroup;
    StandardPanel *telephoneGroup;
    StandardPanel *handicapGroup;
    StandardTextField *firstName;
    StandardTextField *surname;
    StandardTextField *Telephone;
    StandardTextField *Email;
    StandardTextField *Handicap;
    StandardLabel *playerNameLabel;
    StandardTextField *playerNameDisplay;
    StandardRadioButton *maleButton;
    StandardRadioButton *femaleButton;
    QButtonGroup *genderButtons;
    StandardTextField *sexLabel;
    StandardCheckBox *Hcap3Card;
    StandardButton *newPhoto;
    StandardAddress *address;
    StandardPlayerPicture *photoPanel;
};

} // namespace golf
