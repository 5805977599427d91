#include "golf/online/AmendWebSite.h"

#include "golf/online/StandardWebProperties.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/HelpKey.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

namespace {

bool sameWebValues(const GolfFileProperties &a, const GolfFileProperties &b)
{
    return a.getWebSiteName() == b.getWebSiteName() && a.getWebSiteGeneralInfo() == b.getWebSiteGeneralInfo()
        && a.getHost() == b.getHost() && a.getAccount() == b.getAccount()
        && a.getPassword() == b.getPassword() && a.isInfoPlain() == b.isInfoPlain();
}

} // namespace

AmendWebSite::AmendWebSite(
    QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr currentFile)
    : StandardDialog(frame, title, modal, QString())
    , file(std::move(currentFile))
{
    const GolfFilePropertiesPtr own = file ? file->getProperties() : nullptr;
    jPanel1 = new StandardWebProperties(own ? own->clone() : std::make_shared<GolfFileProperties>(), this);
    jPanel1->move(0, 0);
    amend = new StandardButton(QStringLiteral("Amend"), this);
    amend->setBounds(207, 470, 70, 28);
    cancel = new StandardButton(QStringLiteral("Cancel"), this);
    cancel->setBounds(287, 470, 70, 26);

    // No Help button on this screen: F1 alone opens its page.
    new HelpKey(*this, QStringLiteral("WebsiteDetails"));
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    connect(amend, &QPushButton::clicked, this, &AmendWebSite::Create_actionPerformed);
    connect(cancel, &QPushButton::clicked, this, &AmendWebSite::Cancel_actionPerformed);
}

void AmendWebSite::Create_actionPerformed()
{
    const GolfFilePropertiesPtr own = file ? file->getProperties() : nullptr;
    if (own) {
        const GolfFileProperties &edited = *jPanel1->getProperties();
        if (!sameWebValues(*own, edited)) {
            own->amend(edited);
            file->setChanged(true);
        }
    }
    accept();
}

void AmendWebSite::Cancel_actionPerformed()
{
    reject();
}

} // namespace golf
