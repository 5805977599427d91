#include "golf/competitions/matchplay/MatchPlayCompetitionNew.h"

#include "golf/competitions/matchplay/MatchPlayCommitRules.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

MatchPlayCompetitionNew::MatchPlayCompetitionNew(
    QWidget *frame, const QString &title, int x, int y, GolfFilePtr file)
    : StandardDialog(frame, title, Modality::Modal, QStringLiteral("MatchPlayCreate"))
    , currentFile(std::move(file))
    , competition(std::make_shared<GolfMatchPlayCompetition>())
    , competitionPanel(new StandardMatchPlayCompetition(frame, this, DialogMode::Add, currentFile, this))
{
    competitionPanel->move(0, 0);
    competitionPanel->setCompetition(competition);
    addButton = new StandardButton(QStringLiteral("Add"), this);
    addButton->setBounds(165, 395, 70, 26);
    cancelButton = new StandardButton(QStringLiteral("Cancel"), this);
    cancelButton->setBounds(245, 395, 70, 26);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
    connect(addButton, &QAbstractButton::clicked, this, &MatchPlayCompetitionNew::addButton_actionPerformed);
    connect(cancelButton, &QAbstractButton::clicked, this, &QDialog::reject);
}

void MatchPlayCompetitionNew::addButton_actionPerformed()
{
    if (!currentFile)
        return;
    const GolfMatchPlayCompetitionPtr edited = competitionPanel->getCompetition();
    if (const auto refused = MatchPlayCommitRules::add(*currentFile->getMatchPlayCompetitionList(), edited)) {
        ErrorBox::selectedOption(this, this->x(), this->y(), *refused, ErrorBox::OK_BOX);
        return;
    }
    accept();
}

} // namespace golf
