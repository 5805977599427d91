/*
 * Edits a clone of the file's web-site properties in a panel and takes it over on commit only when
 * a compared value differs. The constructor picks the record and the commit mode, builds the panel
 * over the clone, adds the buttons and then calls start. display hands the panel's clone to the
 * base dialog, and commit receives the edited properties.
 */
#include "golf/online/AmendWebSite.h"

#include "golf/online/StandardWebProperties.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/HelpKey.h"

namespace golf {

namespace {

bool sameWebValues(const GolfFileProperties &a, const GolfFileProperties &b)
{
    // These values alone decide whether commit amends the file's properties; a further value made
    // editable must be added here, or a change to it alone would be dropped.
    return a.getWebSiteName() == b.getWebSiteName() && a.getWebSiteGeneralInfo() == b.getWebSiteGeneralInfo()
        && a.getHost() == b.getHost() && a.getAccount() == b.getAccount()
        && a.getPassword() == b.getPassword() && a.isInfoPlain() == b.isInfoPlain();
}

GolfFilePropertiesPtr ownProperties(const GolfFilePtr &file)
{
    // With no file, or a file without properties, a fresh object is used, so the constructor's
    // getRecord()->clone() has something to clone.
    const GolfFilePropertiesPtr own = file ? file->getProperties() : nullptr;
    return own ? own : std::make_shared<GolfFileProperties>();
}

} // namespace

AmendWebSite::AmendWebSite(
    QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr currentFile)
    : RecordDialog(frame, title, modal, QPoint(x + 40, y + 40), currentFile, ownProperties(currentFile),
        // Without a file's own properties "Amend" only closes.
        { .commits = currentFile && currentFile->getProperties() ? Commits::IntoFile : Commits::IntoOwn })
{
    jPanel1 = new StandardWebProperties(getRecord()->clone(), this);
    jPanel1->move(0, 0);
    addButtons({ .action = QStringLiteral("Amend"),
        .actionBounds = QRect(207, 470, 70, 28),
        .cancelBounds = QRect(287, 470, 70, 26) });

    // No Help button on this screen: F1 alone opens its page.
    new HelpKey(*this, QStringLiteral("WebsiteDetails"));
    start(*this);
}

GolfFileProperties *AmendWebSite::display(const GolfFilePropertiesPtr &)
{
    // The panel was built over a clone of the file's properties.
    return jPanel1->getProperties().get();
}

std::optional<ErrorMessage> AmendWebSite::commit(GolfFileProperties &edited, GolfFile &file)
{
    GolfFileProperties &own = *getRecord();
    if (!sameWebValues(own, edited)) {
        own.amend(edited);
        file.setChanged(true);
    }
    return std::nullopt;
}

} // namespace golf

#include "moc_AmendWebSite.cpp"
