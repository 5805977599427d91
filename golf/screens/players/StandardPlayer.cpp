/*
 * Shows one player in a set of widgets and writes edits back to a private copy of that player. The
 * mode fixes the layout and what can be edited, and CopyPlayer fills the widgets from the copy. An
 * edited text field goes the other way on losing focus: PlayerPanelRules stores the text in the
 * copy, then CopyPlayer reads the copy back, so the screen shows what was really stored. The
 * copying flag stops the check box and radio buttons from treating that refill as a user's edit.
 */
#include "golf/screens/players/StandardPlayer.h"

#include "golf/screens/players/StandardAddress.h"
#include "golf/screens/players/StandardPlayerPicture.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/pictures/ImageFileChooser.h"
#include "golf/ui/pictures/PictureImages.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QButtonGroup>

namespace golf {

namespace {

// The parent widget owns the label, so callers may drop the returned pointer, as jbInit does for
// its fixed captions.
StandardLabel *label(const char *text, const QRect &r, QWidget *parent)
{
    auto *l = new StandardLabel(QString::fromUtf8(text), parent);
    l->setBounds(r);
    return l;
}

StandardTextField *field(const QRect &r, QWidget *parent)
{
    auto *f = new StandardTextField(parent);
    f->setBounds(r);
    return f;
}

} // namespace

// An empty player is created at once because jbInit already calls CopyPlayer, which reads Player
// without a null check.
StandardPlayer::StandardPlayer(Mode mode, QWidget *frame, QWidget *parent)
    : StandardFramePanel(parent)
    , mode(mode)
    , Player(std::make_shared<GolfPlayer>())
    , frame(frame)
{
    jbInit();
}

// Groups come first, since they are the parents of the widgets inside them; Qt deletes them all
// with the panel.
void StandardPlayer::jbInit()
{
    photoGroup = new StandardPanel(this);
    nameGroup = new StandardPanel(this);
    genderGroup = new StandardPanel(this);
    address = new StandardAddress(this);
    emailGroup = new StandardPanel(this);
    telephoneGroup = new StandardPanel(this);
    handicapGroup = new StandardPanel(this);

    photoPanel = new StandardPlayerPicture(photoGroup);
    photoPanel->move(9, 6);
    newPhoto = new StandardButton(QStringLiteral("Change Player Photo"), photoGroup);
    newPhoto->setBounds(94, 27, 159, 20);
    // The name label and field share their area with the photo button, and sexLabel below has the
    // same bounds as the Male button. They can overlap because setFormat shows either the editing
    // widgets or the read-only ones, not both.
    playerNameLabel = label("Player Name", QRect(74, 8, 159, 20), photoGroup);
    playerNameLabel->setAlignment(Qt::AlignCenter);
    playerNameDisplay = field(QRect(74, 29, 159, 20), photoGroup);
    playerNameDisplay->setEditable(false);
    playerNameDisplay->setAlignment(Qt::AlignCenter);

    label("Firstname", QRect(15, 9, 56, 15), nameGroup);
    firstName = field(QRect(74, 6, 159, 20), nameGroup);
    label("Surname", QRect(13, 30, 58, 15), nameGroup);
    surname = field(QRect(74, 28, 159, 20), nameGroup);

    label("Gender", QRect(8, 7, 63, 15), genderGroup);
    maleButton = new StandardRadioButton(QStringLiteral("Male"), genderGroup);
    maleButton->setBounds(74, 5, 70, 15);
    femaleButton = new StandardRadioButton(QStringLiteral("Female"), genderGroup);
    femaleButton->setBounds(140, 5, 100, 15);
    // A QButtonGroup is exclusive by default: checking one button clears the other, so CopyPlayer
    // need only check the right one.
    genderButtons = new QButtonGroup(this);
    genderButtons->addButton(maleButton);
    genderButtons->addButton(femaleButton);
    sexLabel = field(QRect(74, 5, 70, 15), genderGroup);
    sexLabel->setEditable(false);

    label("Email", QRect(3, 10, 67, 15), emailGroup);
    Email = field(QRect(73, 7, 200, 20), emailGroup);
    label("Telephone", QRect(4, 10, 67, 15), telephoneGroup);
    Telephone = field(QRect(74, 7, 105, 20), telephoneGroup);

    label("Handicap", QRect(8, 10, 63, 15), handicapGroup);
    Handicap = field(QRect(75, 7, 37, 20), handicapGroup);
    Hcap3Card = new StandardCheckBox(QStringLiteral("Use 3 Card Rule"), handicapGroup);
    Hcap3Card->setBounds(113, 8, 106, 19);
    QFont bold = StandardApplicationSkin::LABELFONT();
    bold.setBold(true);
    bold.setPixelSize(10);
    Hcap3Card->setFont(bold);

    // The layout and first fill come before the connections below, so building the panel sets off
    // none of the edit slots.
    setFormat();
    CopyPlayer();
    addLabel(QStringLiteral("Player Details"));

    connect(firstName, &StandardTextField::focusLost, this, &StandardPlayer::FirstName_focusLost);
    connect(surname, &StandardTextField::focusLost, this, &StandardPlayer::Surname_focusLost);
    connect(Telephone, &StandardTextField::focusLost, this, &StandardPlayer::Telephone_focusLost);
    connect(Email, &StandardTextField::focusLost, this, &StandardPlayer::Email_focusLost);
    connect(Handicap, &StandardTextField::focusLost, this, &StandardPlayer::Handicap_focusLost);
    connect(maleButton, &QAbstractButton::toggled, this, &StandardPlayer::maleButton_itemStateChanged);
    connect(femaleButton, &QAbstractButton::toggled, this, &StandardPlayer::femaleButton_itemStateChanged);
    connect(Hcap3Card, &QAbstractButton::toggled, this, &StandardPlayer::Hcap3Card_itemStateChanged);
    connect(newPhoto, &QAbstractButton::clicked, this, &StandardPlayer::newPhoto_actionPerformed);
    // The lambda looks up Player when the signal arrives, so after changePlayer a new address goes
    // to the current copy and not to the earlier one.
    connect(address, &StandardAddress::addressCreated, this,
        [this](const AddressPtr &created) { Player->setPlayerAddress(created); });
}

// Applies the mode's form. It runs once, from jbInit, as the mode stays fixed for the life of the
// panel.
void StandardPlayer::setFormat()
{
    const PlayerPanelRules::Form form = PlayerPanelRules::form(mode);
    photoGroup->setBounds(form.photo);
    genderGroup->setBounds(form.gender);
    address->setBounds(form.address);
    emailGroup->setBounds(form.email);
    telephoneGroup->setBounds(form.telephone);
    // Bounds are taken from the form only for a group that is shown; a hidden one is left where it
    // was.
    nameGroup->setVisible(form.showNames);
    if (form.showNames)
        nameGroup->setBounds(form.name);
    handicapGroup->setVisible(form.showHandicap);
    if (form.showHandicap)
        handicapGroup->setBounds(form.handicap);

    newPhoto->setVisible(form.editable);
    maleButton->setVisible(form.editable);
    femaleButton->setVisible(form.editable);
    playerNameLabel->setVisible(!form.editable);
    playerNameDisplay->setVisible(!form.editable);
    sexLabel->setVisible(!form.editable);
    // Handicap is not in this list because its state depends on the player as well as the screen:
    // CopyPlayer enables or disables it through handicapEditable.
    for (StandardTextField *text : { firstName, surname, Telephone, Email })
        text->setEditable(form.editable);
    address->setEditable(form.editable);
    setSize(form.size.width(), form.size.height());
}

// The form's height leaves out the title, while setGeometry needs the outer height. A form 400
// high therefore takes 400 + TITLEHEIGHT.
void StandardPlayer::setBounds(int x, int y)
{
    const PlayerPanelRules::Form form = PlayerPanelRules::form(mode);
    setGeometry(x, y, form.size.width(), form.size.height() + TITLEHEIGHT);
}

// Cloning keeps later edits away from the caller's object. Anyone still holding the pointer from
// an earlier getPlayer keeps the old copy, which this panel no longer changes.
void StandardPlayer::changePlayer(const GolfPlayer &player)
{
    Player = player.clone();
    CopyPlayer();
}

// Writes the sex into the copy before returning it; with Male unchecked the result is FEMALE. Text
// fields are not read here, so typed text counts only once its field has lost focus. The reference
// is to the member itself and follows a later changePlayer, so copy the pointer to hold on to one
// player.
const GolfPlayerPtr &StandardPlayer::getPlayer()
{
    Player->setSex(maleButton->isChecked() ? GolfPlayer::MALE : GolfPlayer::FEMALE);
    return Player;
}

// Refills every widget from the working copy. It must be called after any change to Player that
// affects more than the widget being edited, such as a first name, which also appears in the full
// name.
void StandardPlayer::CopyPlayer()
{
    // setChecked emits toggled before it returns. Without this flag, moving from a player with the
    // 3 card rule to one without it would run Hcap3Card_itemStateChanged in the middle of the
    // refill and start a nested CopyPlayer.
    copying = true;
    firstName->setText(Player->getFirstName());
    surname->setText(Player->getSurname());
    playerNameDisplay->setText(Player->getFullName(false));
    address->setAddress(Player->getPlayerAddress());
    Telephone->setText(PlayerPanelRules::telephoneText(*Player));
    Email->setText(PlayerPanelRules::emailText(*Player));
    Hcap3Card->setChecked(Player->get3CardRule());
    Handicap->setEnabled(PlayerPanelRules::handicapEditable(*Player));
    Handicap->setText(PlayerPanelRules::handicapText(*Player));
    // The picture shares this pointer, so it has to be handed over again whenever changePlayer has
    // replaced the copy.
    photoPanel->changePlayer(Player);
    // Any value other than FEMALE checks Male, so one of the two buttons is set after each refill.
    const bool female = Player->getSex() == GolfPlayer::FEMALE;
    (female ? femaleButton : maleButton)->setChecked(true);
    sexLabel->setText(PlayerPanelRules::sexText(*Player));
    copying = false;
    update();
}

void StandardPlayer::FirstName_focusLost()
{
    PlayerPanelRules::enterFirstName(*Player, firstName->text());
    CopyPlayer();
}

void StandardPlayer::Surname_focusLost()
{
    PlayerPanelRules::enterSurname(*Player, surname->text());
    CopyPlayer();
}

void StandardPlayer::Telephone_focusLost()
{
    PlayerPanelRules::enterTelephone(*Player, Telephone->text());
    CopyPlayer();
}

void StandardPlayer::Email_focusLost()
{
    PlayerPanelRules::enterEmail(*Player, Email->text());
    CopyPlayer();
}

// The refill may change the enabled state as well as the text, since both are worked out again
// from the stored player.
void StandardPlayer::Handicap_focusLost()
{
    PlayerPanelRules::enterHandicap(*Player, Handicap->text());
    CopyPlayer();
}

// A switch of sex toggles both buttons, one to false and one to true. Only the true call writes,
// so the order of the two does not matter. No refill is needed, because sexLabel is hidden
// whenever these buttons are visible.
void StandardPlayer::maleButton_itemStateChanged(bool selected)
{
    if (!copying && selected)
        Player->setSex(GolfPlayer::MALE);
}

void StandardPlayer::femaleButton_itemStateChanged(bool selected)
{
    if (!copying && selected)
        Player->setSex(GolfPlayer::FEMALE);
}

// Refills the panel because the handicap's text and enabled state are asked of the player again
// after the rule changes.
void StandardPlayer::Hcap3Card_itemStateChanged(bool selected)
{
    if (copying)
        return;
    Player->set3CardRule(selected);
    CopyPlayer();
}

void StandardPlayer::newPhoto_actionPerformed()
{
    // An empty path means no file was chosen, and the present photo stays.
    const QString path = ImageFileChooser::chooseFile(frame);
    if (!path.isEmpty())
        loadPhoto(path);
}

bool StandardPlayer::loadPhoto(const QString &path)
{
    // The image is read completely before the player is touched, so a failed read changes nothing.
    const std::optional<QImage> image = ImageFileChooser::openImage(path, frame, *this);
    if (!image)
        return false;
    PictureImages::setPhoto(*Player, *image);
    // The pointer is the same as before; the call is made for its repaint.
    photoPanel->changePlayer(Player);
    return true;
}

} // namespace golf

#include "moc_StandardPlayer.cpp"
