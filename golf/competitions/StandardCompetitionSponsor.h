#pragma once

#include "golf/model/GolfSponsor.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "platform/Children.h"

#include <QWidget>

namespace golf {

class StandardEditablePicture;
class StandardFramePanel;
class StandardLabel;
class StandardPanel;
class StandardTextField;

// The "Sponsor" tab of the competition editors: the sponsor's four texts,
// kept in the sponsor as each field is left (or confirmed by Return), and
// its picture, which the editor takes from the picture panel when it
// commits.
class StandardCompetitionSponsor : public QWidget
{
    Q_OBJECT
    friend struct platform::Children<StandardCompetitionSponsor>;

public:
    static constexpr int WIDTH = 500;
    static constexpr int HEIGHT = 300;

    StandardCompetitionSponsor(QWidget *frame, DialogMode mode, QWidget *parent = nullptr);

    void setSponsor(GolfSponsorPtr s);
    // The four fields show the sponsor's texts.
    void copySponsor();
    // Editable fields and "Change Image" in Add and Amend, read-only in
    // Delete and View.
    void setFormat();
    // Keeps every text typed and not yet confirmed, as leaving its field
    // would; for an editor committing while a field has the focus.
    void commitFields();
    // The field's text without leading and trailing blanks and control
    // characters.
    static void trimField(StandardTextField *field);

    const GolfSponsorPtr &getSponsor() const { return sponsor; }
    DialogMode getMode() const { return mode; }
    // The picture shown, the one "Change Image" chose if any.
    GolfPicturePtr getSponsorPicture() const;

public slots:
    void sponsorName_focusLost();
    void sponsorWeb_focusLost();
    void sponsorEmail_focusLost();
    void sponsorTelephone_focusLost();

private:
    StandardFramePanel *sponsorOuter;
    StandardEditablePicture *sponsorPhotoPanel;
    StandardPanel *sponsorDetails;
    StandardTextField *sponsorName;
    StandardTextField *sponsorWeb;
    StandardTextField *sponsorEmail;
    StandardTextField *sponsorTelephone;
    using Setter = void (GolfSponsor::*)(const QString &);
    // Trims the field and stores its text in the sponsor (editable modes only).
    void store(StandardTextField *field, Setter setter);
    // store, then every field shows the sponsor again.
    void keep(StandardTextField *field, Setter setter);

    DialogMode mode;
    QWidget *frame;
    GolfSponsorPtr sponsor;
};

} // namespace golf
