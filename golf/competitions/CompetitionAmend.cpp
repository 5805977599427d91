#include "golf/competitions/CompetitionAmend.h"

#include "golf/competitions/CompetitionCommitRules.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

CompetitionAmend::CompetitionAmend(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfCompetitionPtr given)
    : StandardDialog(frame, title, modal, QStringLiteral("StrokePlayAmend"))
    , currentFile(std::move(file))
    , dispComp(new StandardCompetition(frame, this, StandardCompetition::AMEND, currentFile, this))
    , amendButton(new StandardButton(QStringLiteral("Amend"), this))
    , cancelButton(new StandardButton(QStringLiteral("Cancel"), this))
{
    if (!given) {
        chooser = new StandardCompetitionListBoxPanel(this);
        chooser->setBounds(0, 5);
    }
    dispComp->move(0, 50);
    amendButton->setBounds(175, 422, 60, StandardButton::HEIGHT);
    cancelButton->setBounds(245, 422, 60, StandardButton::HEIGHT);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    connect(amendButton, &QAbstractButton::clicked, this, &CompetitionAmend::Amend_actionPerformed);
    connect(cancelButton, &QAbstractButton::clicked, this, &CompetitionAmend::Cancel_actionPerformed);
    if (given) {
        competition = std::move(given);
        dispComp->setCompetition(competition->clone());
        return;
    }
    connect(chooser->getNameBox(), &StandardComboBox::actionPerformed, this,
        &CompetitionAmend::CompName_actionPerformed);
    chooser->getNameBox()->setListBoxEntries(currentFile->getCompetitionList());
    CompName_actionPerformed(QStringLiteral("comboBoxChanged"));
}

void CompetitionAmend::CompName_actionPerformed(const QString &)
{
    const GolfCompetitionPtr chosen = chooser->getNameBox()->getSelectedCompetition();
    if (!chosen || chosen == competition)
        return;
    competition = chosen;
    dispComp->setCompetition(competition->clone());
}

void CompetitionAmend::Amend_actionPerformed()
{
    if (!competition)
        return;
    dispComp->commitTyped();
    ErrorMessage error;
    if (!CompetitionCommitRules::amend(*currentFile, *competition, *dispComp->getCompetition(), error)) {
        ErrorBox::selectedOption(this, this->x(), this->y(), error, ErrorBox::OK_BOX);
        return;
    }
    accept();
}

void CompetitionAmend::Cancel_actionPerformed()
{
    reject();
}

} // namespace golf
