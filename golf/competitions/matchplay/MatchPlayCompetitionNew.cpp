#include "golf/competitions/matchplay/MatchPlayCompetitionNew.h"

#include "golf/competitions/matchplay/MatchPlayCommitRules.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/shell/GolfFile.h"

namespace golf {

MatchPlayCompetitionNew::MatchPlayCompetitionNew(
    QWidget *frame, const QString &title, int x, int y, GolfFilePtr file)
    : CompetitionCommitDialog(frame, title, Modality::Modal, QPoint(x + 40, y + 40), std::move(file),
        std::make_shared<GolfMatchPlayCompetition>(),
        { { QStringLiteral("MatchPlayCreate"), QPoint(0, 0) }, DialogMode::Add,
            { QStringLiteral("Add"), QRect(165, 395, 70, 26), QRect(245, 395, 70, 26) } })
{
    // No chooser above a new competition: the editor is at the top.
    getEditor()->move(0, 0);
    start(*this);
}

GolfMatchPlayCompetition *MatchPlayCompetitionNew::display(const GolfMatchPlayCompetitionPtr &fresh)
{
    // The editor works on the new competition itself.
    getEditor()->setCompetition(fresh);
    return fresh.get();
}

std::optional<ErrorMessage> MatchPlayCompetitionNew::commit(GolfMatchPlayCompetition &copy, GolfFile &file)
{
    // The editor's fields into the new competition.
    const GolfMatchPlayCompetitionPtr edited = getEditor()->getCompetition();
    Q_ASSERT(edited.get() == &copy);
    return MatchPlayCommitRules::add(*file.getMatchPlayCompetitionList(), edited);
}

} // namespace golf

#include "moc_MatchPlayCompetitionNew.cpp"
