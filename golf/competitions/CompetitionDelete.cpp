#include "golf/competitions/CompetitionDelete.h"

#include "golf/competitions/CompetitionCommitRules.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

CompetitionDelete::CompetitionDelete(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfCompetitionPtr given)
    : CompetitionCommitDialog(frame, title, modal, file, std::move(given),
        { QStringLiteral("StrokePlayDelete"), QPoint(0, 5) }, &GolfFile::getCompetitionList,
        { DialogMode::Delete, QStringLiteral("Delete"), QRect(175, 422, 60, StandardButton::HEIGHT),
            QRect(245, 422, 60, StandardButton::HEIGHT) })
{
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
    offerCompetitions();
}

void CompetitionDelete::showCompetition(const GolfCompetitionPtr &shown)
{
    getEditor()->setCompetition(shown);
}

std::optional<ErrorMessage> CompetitionDelete::commit(const GolfCompetitionPtr &competition, GolfFile &file)
{
    CompetitionCommitRules::remove(file, competition);
    return std::nullopt;
}

} // namespace golf
