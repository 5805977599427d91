/*
 * Edits the four texts and the picture of a sponsor, or only shows them, depending on the dialog
 * mode. setSponsor brings the values into the widgets. Leaving a field or pressing Return in it
 * runs that field's slot, which goes through keep and store to trim the text, hand it to the
 * sponsor and show all fields again. commitFields does the same for all four at once, for text
 * whose field has not been left yet. The picture takes a separate way out, through
 * getSponsorPicture.
 */
#include "golf/competitions/StandardCompetitionSponsor.h"

#include "golf/competitions/CompetitionTextRules.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/pictures/StandardEditablePicture.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardTextField.h"

namespace golf {

StandardCompetitionSponsor::StandardCompetitionSponsor(QWidget *frame, DialogMode mode, QWidget *parent)
    : QWidget(parent)
    , sponsorOuter(new StandardFramePanel(this))
    , mode(mode)
    , frame(frame)
{
    sponsorOuter->setGeometry(28, 5, 420, 265);
    sponsorPhotoPanel = new StandardEditablePicture(frame, nullptr, 400, 100, sponsorOuter);
    sponsorPhotoPanel->move(5, 5);
    sponsorDetails = new StandardPanel(sponsorOuter);
    sponsorDetails->setBounds(48, 150, 325, 105);
    // The rows step by 25, and a field ends at 115 + 200 = 315, inside the panel's 325.
    const auto row = [this](const char *text, int y) {
        auto *label = new StandardLabel(QString::fromLatin1(text), sponsorDetails);
        // 110 wide from x 2, so that "Website Address" fits before its field.
        label->setBounds(2, y + 2, 110, StandardLabel::HEIGHT);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Read-only, a text the field cuts ends in an ellipsis.
        auto *field = new StandardTextField(sponsorDetails);
        field->setBounds(115, y, 200, StandardTextField::HEIGHT);
        return field;
    };
    sponsorName = row("Sponsor Name", 5);
    sponsorWeb = row("Website Address", 30);
    sponsorEmail = row("email Address", 55);
    sponsorTelephone = row("Telephone", 80);
    sponsorOuter->addLabel(QStringLiteral("Sponsor"));
    resize(WIDTH, HEIGHT);
    // Has to follow the creation of the four fields and the picture, since it goes through them
    // all.
    setFormat();

    connect(
        sponsorName, &StandardTextField::focusLost, this, &StandardCompetitionSponsor::sponsorName_focusLost);
    connect(
        sponsorWeb, &StandardTextField::focusLost, this, &StandardCompetitionSponsor::sponsorWeb_focusLost);
    connect(sponsorEmail, &StandardTextField::focusLost, this,
        &StandardCompetitionSponsor::sponsorEmail_focusLost);
    connect(sponsorTelephone, &StandardTextField::focusLost, this,
        &StandardCompetitionSponsor::sponsorTelephone_focusLost);
    // Return does not move the focus out of a field, so it needs its own connection to the slot.
    connect(sponsorName, &QLineEdit::returnPressed, this, &StandardCompetitionSponsor::sponsorName_focusLost);
    connect(sponsorWeb, &QLineEdit::returnPressed, this, &StandardCompetitionSponsor::sponsorWeb_focusLost);
    connect(
        sponsorEmail, &QLineEdit::returnPressed, this, &StandardCompetitionSponsor::sponsorEmail_focusLost);
    connect(sponsorTelephone, &QLineEdit::returnPressed, this,
        &StandardCompetitionSponsor::sponsorTelephone_focusLost);
}

// A null sponsor is allowed and gives blank fields and no picture. The fields are overwritten, so
// text still being typed has to be committed before this call.
void StandardCompetitionSponsor::setSponsor(GolfSponsorPtr s)
{
    sponsor = std::move(s);
    sponsorPhotoPanel->setPicture(sponsor ? sponsor->getPicture() : nullptr);
    copySponsor();
}

void StandardCompetitionSponsor::copySponsor()
{
    const auto show = [](StandardTextField *field, const QString &text) {
        field->setText(text);
        field->setCursorPosition(0);
    };
    show(sponsorName, sponsor ? sponsor->getName() : QString());
    show(sponsorWeb, sponsor ? sponsor->getWebsite() : QString());
    show(sponsorEmail, sponsor ? sponsor->getEmail() : QString());
    show(sponsorTelephone, sponsor ? sponsor->getTelephone() : QString());
}

// Only Add and Amend open the fields and the picture for editing; store and keep test the same two
// modes, and the three must agree.
void StandardCompetitionSponsor::setFormat()
{
    const bool editable = mode == DialogMode::Add || mode == DialogMode::Amend;
    for (StandardTextField *field : { sponsorName, sponsorWeb, sponsorEmail, sponsorTelephone })
        field->setEditable(editable);
    sponsorPhotoPanel->setEditable(editable);
}

// Showing again rewrites all four fields, so doing it after the first store would wipe out a
// website typed but not yet stored.
void StandardCompetitionSponsor::commitFields()
{
    // Every field is read before any is shown again.
    store(sponsorName, &GolfSponsor::setName);
    store(sponsorWeb, &GolfSponsor::setWebsite);
    store(sponsorEmail, &GolfSponsor::setEmail);
    store(sponsorTelephone, &GolfSponsor::setTelephone);
    copySponsor();
}

void StandardCompetitionSponsor::trimField(StandardTextField *field)
{
    field->setText(CompetitionTextRules::trimField(field->text()));
}

// The setter is a pointer to a member function, so one method serves all four texts. Trimming
// changes the field itself first, and the sponsor then receives exactly the text on show.
void StandardCompetitionSponsor::store(StandardTextField *field, Setter setter)
{
    // A read-only panel leaves the sponsor's texts exactly as stored.
    if (mode != DialogMode::Add && mode != DialogMode::Amend)
        return;
    trimField(field);
    if (sponsor)
        ((*sponsor).*setter)(field->text());
}

void StandardCompetitionSponsor::keep(StandardTextField *field, Setter setter)
{
    // Stored first, shown second: in the other order the sponsor's old text would replace what was
    // just typed.
    store(field, setter);
    if (mode == DialogMode::Add || mode == DialogMode::Amend)
        copySponsor();
}

void StandardCompetitionSponsor::sponsorName_focusLost()
{
    keep(sponsorName, &GolfSponsor::setName);
}

void StandardCompetitionSponsor::sponsorWeb_focusLost()
{
    keep(sponsorWeb, &GolfSponsor::setWebsite);
}

void StandardCompetitionSponsor::sponsorEmail_focusLost()
{
    keep(sponsorEmail, &GolfSponsor::setEmail);
}

void StandardCompetitionSponsor::sponsorTelephone_focusLost()
{
    keep(sponsorTelephone, &GolfSponsor::setTelephone);
}

// Reads the picture from the panel rather than the sponsor, as the store methods pass on texts
// only.
GolfPicturePtr StandardCompetitionSponsor::getSponsorPicture() const
{
    return sponsorPhotoPanel->getPicture();
}

} // namespace golf

#include "moc_StandardCompetitionSponsor.cpp"
