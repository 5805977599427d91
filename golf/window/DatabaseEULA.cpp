/*
 * Shows a fixed text of terms above two buttons and turns the button pressed into one stored
 * setting. Both button slots pass their own constant to answer(), which writes it to the local
 * properties, saves them and closes the dialog. The answered flag ties the parts together: until
 * answer() sets it, reject() and closeEvent() keep the dialog open.
 */
#include "golf/window/DatabaseEULA.h"

#include "golf/ui/dialogs/HelpKey.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/window/SettingsSaveReport.h"

#include <QCloseEvent>
#include <QTextBrowser>

namespace golf {

const QString &DatabaseEULA::termsText()
{
    // Built at the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QString text = QStringLiteral(
        "<p><b>Fairvale Course Database</b></p><p>The Fairvale Course Database is a database available to "
        "all "
        "Fairvale users allowing them to download any course that is detailed in the database eliminating "
        "the "
        "need to enter Course or Card details</p><p>The Fairvale Course Database is intended to be used in a "
        "co-operative manner, any course details you enter into Fairvale will be available to other users "
        "and "
        "any course details other users have entered will be available to you for download.</p><p><u>We "
        "strongly "
        "recommend you allow Fairvale to use the database as this is beneficial to all users.</u></p><p>You "
        "have "
        "not indicated that you agree with the EULA for using the Fairvale course/card database, before you "
        "agree "
        "or decline please read the following:</p><p><b>If you agree to this EULA you are agreeing to the "
        "following:</b></p><p>I may download any course details I wish for my own use and will not provide "
        "this "
        "information to any other person.</p><p>I will be allowing Fairvale to upload any course details I "
        "have "
        "entered using Fairvale</p>"
        "<p>Any course details uploaded become available to everyone on-line at the Fairvale web site, "
        "https://www.fairvale.example/</p>");
    return text;
}

DatabaseEULA::DatabaseEULA(QWidget *frame, const QString &title, Modality modal)
    : StandardDialog(frame, title, modal, QString())
    , text(new QTextBrowser(this))
    , Agree(new StandardButton(QStringLiteral("Accept"), this))
    , Decline(new StandardButton(QStringLiteral("Decline"), this))
{
    // The text fills 500 x 500 and the buttons start 10 below it. They span x 175 to 245 and 255
    // to 325, which centres the pair on 250.
    text->setGeometry(0, 0, 500, 500);
    text->setReadOnly(true);
    // A click on a link must not replace the terms with another page.
    text->setOpenLinks(false);
    text->setHtml(termsText());
    Agree->setBounds(175, 510, 70, StandardButton::HEIGHT);
    Decline->setBounds(255, 510, 70, StandardButton::HEIGHT);

    // No Help button on this screen: F1 alone opens its page.
    new HelpKey(*this, QStringLiteral("TaskOffline"));
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());

    connect(Agree, &QPushButton::clicked, this, &DatabaseEULA::Agree_actionPerformed);
    connect(Decline, &QPushButton::clicked, this, &DatabaseEULA::Decline_actionPerformed);
}

void DatabaseEULA::Agree_actionPerformed()
{
    answer(ApplicationPropertiesLocal::USEDATABASE);
}

void DatabaseEULA::Decline_actionPerformed()
{
    answer(ApplicationPropertiesLocal::NODATABASE);
}

// Both answers end in accept(), so the dialog's result does not tell them apart; a caller has to
// read the stored setting.
void DatabaseEULA::answer(qint32 useDownloadDatabase)
{
    // Without local properties nothing is stored, yet the dialog still closes.
    if (const ApplicationPropertiesLocalPtr local = getApplicationPropertiesLocal()) {
        local->setUseDownloadDatabase(useDownloadDatabase);
        SettingsSaveReport::save(*local, this);
    }
    // Set before accept(), so that a close event from here on is let through.
    answered = true;
    accept();
}

// QDialog would close with a Rejected result here; the empty body replaces that.
void DatabaseEULA::reject()
{
    // Escape does not leave the terms unanswered.
}

void DatabaseEULA::closeEvent(QCloseEvent *event)
{
    // An answered dialog leaves the event accepted, as Qt delivers it.
    if (!answered)
        event->ignore();
}

} // namespace golf

#include "moc_DatabaseEULA.cpp"
