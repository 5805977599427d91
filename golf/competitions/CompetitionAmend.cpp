#include "golf/competitions/CompetitionAmend.h"

#include "golf/competitions/CompetitionCommitRules.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

CompetitionAmend::CompetitionAmend(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfCompetitionPtr given)
    : CompetitionCommitDialog(frame, title, modal, file, std::move(given),
        { QStringLiteral("StrokePlayAmend"), QPoint(0, 5) }, &GolfFile::getCompetitionList,
        { DialogMode::Amend, QStringLiteral("Amend"), QRect(175, 422, 60, StandardButton::HEIGHT),
            QRect(245, 422, 60, StandardButton::HEIGHT) })
{
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
    offerCompetitions();
}

void CompetitionAmend::showCompetition(const GolfCompetitionPtr &shown)
{
    getEditor()->setCompetition(shown->clone());
}

std::optional<ErrorMessage> CompetitionAmend::commit(const GolfCompetitionPtr &competition, GolfFile &file)
{
    getEditor()->commitTyped();
    ErrorMessage error;
    if (!CompetitionCommitRules::amend(file, *competition, *getEditor()->getCompetition(), error))
        return error;
    return std::nullopt;
}

} // namespace golf
