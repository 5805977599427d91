#include "golf/competitions/matchplay/MatchPlayCompetitionAmend.h"

#include "golf/competitions/matchplay/StandardMatchPlayCompetition.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBox.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBoxPanel.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

MatchPlayCompetitionAmend::MatchPlayCompetitionAmend(
    QWidget *frame, const QString &title, int x, int y, GolfFilePtr file, GolfMatchPlayCompetitionPtr given)
    : StandardDialog(frame, title, Modality::Modal, QStringLiteral("MatchPlayAmend"))
    , currentFile(std::move(file))
    , competition(std::move(given))
    , showListBox(!competition)
{
    if (showListBox) {
        competitionList = new StandardMatchPlayCompetitionListBoxPanel(this);
        competitionList->setBounds(0, 0);
    }
    competitionPanel = new StandardMatchPlayCompetition(
        frame, this, StandardMatchPlayCompetition::AMEND, currentFile, this);
    competitionPanel->move(0, 50);
    amendButton = new StandardButton(QStringLiteral("Amend"), this);
    amendButton->setBounds(165, 455, 70, 26);
    cancelButton = new StandardButton(QStringLiteral("Cancel"), this);
    cancelButton->setBounds(245, 455, 70, 26);
    resetButton = new StandardButton(QStringLiteral("Reset Competition"), this);
    resetButton->setBounds(405, 0, 150, 26);

    if (showListBox && currentFile) {
        competitionList->getNameBox()->setListBoxEntries(currentFile->getMatchPlayCompetitionList());
        competition = competitionList->getNameBox()->getSelectedCompetition();
    }
    bindCopy();
    // Opened for a competition the reset is offered whether or not it is drawn.
    if (!showListBox)
        resetButton->setEnabled(true);

    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
    if (competitionList)
        connect(competitionList->getNameBox(), &StandardComboBox::actionPerformed, this,
            &MatchPlayCompetitionAmend::competitionList_actionPerformed);
    connect(amendButton, &QAbstractButton::clicked, this,
        &MatchPlayCompetitionAmend::amendButton_actionPerformed);
    connect(cancelButton, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(resetButton, &QAbstractButton::clicked, this,
        &MatchPlayCompetitionAmend::resetButton_actionPerformed);
}

void MatchPlayCompetitionAmend::bindCopy()
{
    resetButton->setEnabled(competition && competition->getCompetitionDrawn());
    if (competition)
        competitionPanel->setCompetition(competition->clone());
}

void MatchPlayCompetitionAmend::competitionList_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged") || !competitionList)
        return;
    competition = competitionList->getNameBox()->getSelectedCompetition();
    bindCopy();
}

void MatchPlayCompetitionAmend::amendButton_actionPerformed()
{
    if (!competition || !currentFile)
        return;
    const GolfMatchPlayCompetitionPtr edited = competitionPanel->getCompetition();
    if (!competition->amend(*edited, *currentFile->getMatchPlayCompetitionList())) {
        ErrorBox::selectedOption(this, this->x(), this->y(), competition->getError(), ErrorBox::OK_BOX);
        return;
    }
    accept();
}

void MatchPlayCompetitionAmend::resetButton_actionPerformed()
{
    if (!competition)
        return;
    const ErrorMessage question(QStringLiteral("Competition Reset"),
        QStringLiteral("Are you sure you wish to do this, all results will be reset ?"));
    if (ErrorBox::selectedOption(this, this->x(), this->y(), question, ErrorBox::OK_CANCEL_BOX)
        == ErrorBox::OK)
        competition->resetCompetition();
    bindCopy();
}

} // namespace golf
