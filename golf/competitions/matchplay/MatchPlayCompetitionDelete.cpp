#include "golf/competitions/matchplay/MatchPlayCompetitionDelete.h"

#include "golf/competitions/matchplay/StandardMatchPlayCompetition.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBox.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBoxPanel.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

MatchPlayCompetitionDelete::MatchPlayCompetitionDelete(
    QWidget *frame, const QString &title, int x, int y, GolfFilePtr file, GolfMatchPlayCompetitionPtr given)
    : StandardDialog(frame, title, Modality::Modal, QStringLiteral("MatchPlayDelete"))
    , currentFile(std::move(file))
    , competition(std::move(given))
{
    if (!competition) {
        competitionList = new StandardMatchPlayCompetitionListBoxPanel(this);
        competitionList->setBounds(0, 0);
    }
    competitionPanel = new StandardMatchPlayCompetition(
        frame, this, StandardMatchPlayCompetition::DELETE, currentFile, this);
    competitionPanel->move(0, 50);
    deleteButton = new StandardButton(QStringLiteral("Delete"), this);
    deleteButton->setBounds(165, 455, 70, 26);
    cancelButton = new StandardButton(QStringLiteral("Cancel"), this);
    cancelButton->setBounds(245, 455, 70, 26);
    if (competitionList && currentFile) {
        competitionList->getNameBox()->setListBoxEntries(currentFile->getMatchPlayCompetitionList());
        competition = competitionList->getNameBox()->getSelectedCompetition();
    }
    bind();

    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
    if (competitionList)
        connect(competitionList->getNameBox(), &StandardComboBox::actionPerformed, this,
            &MatchPlayCompetitionDelete::competitionList_actionPerformed);
    connect(deleteButton, &QAbstractButton::clicked, this,
        &MatchPlayCompetitionDelete::deleteButton_actionPerformed);
    connect(cancelButton, &QAbstractButton::clicked, this, &QDialog::reject);
}

void MatchPlayCompetitionDelete::bind()
{
    // A copy: the read-only editor must not touch the stored record.
    if (competition)
        competitionPanel->setCompetition(competition->clone());
}

void MatchPlayCompetitionDelete::competitionList_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged") || !competitionList)
        return;
    competition = competitionList->getNameBox()->getSelectedCompetition();
    bind();
}

void MatchPlayCompetitionDelete::deleteButton_actionPerformed()
{
    if (!competition || !currentFile)
        return;
    GolfMatchPlayCompetitionList &list = *currentFile->getMatchPlayCompetitionList();
    const auto &items = list.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == competition) {
            list.get(int(i));
            list.deleteCurrent();
            break;
        }
    }
    accept();
}

} // namespace golf
