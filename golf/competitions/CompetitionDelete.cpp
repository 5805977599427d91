#include "golf/competitions/CompetitionDelete.h"

#include "golf/competitions/CompetitionCommitRules.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

CompetitionDelete::CompetitionDelete(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfCompetitionPtr given)
    : StandardDialog(frame, title, modal, QStringLiteral("StrokePlayDelete"))
    , currentFile(std::move(file))
    , dispComp(new StandardCompetition(frame, this, StandardCompetition::DELETE, currentFile, this))
    , deleteButton(new StandardButton(QStringLiteral("Delete"), this))
    , cancelButton(new StandardButton(QStringLiteral("Cancel"), this))
{
    if (!given) {
        chooser = new StandardCompetitionListBoxPanel(this);
        chooser->setBounds(0, 5);
    }
    dispComp->move(0, 50);
    deleteButton->setBounds(175, 422, 60, StandardButton::HEIGHT);
    cancelButton->setBounds(245, 422, 60, StandardButton::HEIGHT);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    connect(deleteButton, &QAbstractButton::clicked, this, &CompetitionDelete::Delete_actionPerformed);
    connect(cancelButton, &QAbstractButton::clicked, this, &CompetitionDelete::Cancel_actionPerformed);
    if (given) {
        competition = std::move(given);
        dispComp->setCompetition(competition);
        return;
    }
    connect(chooser->getNameBox(), &StandardComboBox::actionPerformed, this,
        &CompetitionDelete::CompName_actionPerformed);
    chooser->getNameBox()->setListBoxEntries(currentFile->getCompetitionList());
    CompName_actionPerformed(QStringLiteral("comboBoxChanged"));
}

void CompetitionDelete::CompName_actionPerformed(const QString &)
{
    const GolfCompetitionPtr chosen = chooser->getNameBox()->getSelectedCompetition();
    if (!chosen || chosen == competition)
        return;
    competition = chosen;
    dispComp->setCompetition(competition);
}

void CompetitionDelete::Delete_actionPerformed()
{
    if (!competition)
        return;
    CompetitionCommitRules::remove(*currentFile, competition);
    accept();
}

void CompetitionDelete::Cancel_actionPerformed()
{
    reject();
}

} // namespace golf
