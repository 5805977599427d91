/*
 * Creates a competition with a placeholder name, lets the editor work on it directly, and offers
 * it to the file's list on commit. One object is shared from the constructor through display to
 * commit, so there is no copying back. When the add is refused, the error is returned and the same
 * object keeps what was entered.
 */
#include "golf/competitions/CompetitionNew.h"

#include "golf/competitions/CompetitionCommitRules.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

namespace {

GolfCompetitionPtr freshCompetition()
{
    const GolfCompetitionPtr fresh = std::make_shared<GolfCompetition>();
    fresh->setName(QStringLiteral("New Golf Competition"));
    return fresh;
}

} // namespace

CompetitionNew::CompetitionNew(
    QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file)
    : CompetitionCommitDialog(frame, title, modal, QPoint(x + 40, y + 40), std::move(file),
        freshCompetition(),
        { { QStringLiteral("StrokePlayCreate"), QPoint(0, 0) }, DialogMode::Add,
            { QStringLiteral("Add"), QRect(175, 372, 60, StandardButton::HEIGHT),
                QRect(245, 372, 60, StandardButton::HEIGHT) } })
{
    // No chooser above a new competition: the editor is at the top.
    getEditor()->move(0, 0);
    start(*this, Layout::PlaceThenShow);
}

GolfCompetition *CompetitionNew::display(const GolfCompetitionPtr &fresh)
{
    // The editor works on the new competition itself.
    getEditor()->setCompetition(fresh);
    return fresh.get();
}

std::optional<ErrorMessage> CompetitionNew::commit(GolfCompetition &copy, GolfFile &file)
{
    // Comes before the add so that the duplicate-name and validity checks see the competition with
    // the editor's last input.
    getEditor()->commitTyped();
    // The editor's choices into the new competition.
    const GolfCompetitionPtr &competition = getEditor()->getCompetition();
    // display gave out the editor's own object, so both must be the same one; the check runs only
    // in builds with Qt assertions enabled.
    Q_ASSERT(competition.get() == &copy);
    ErrorMessage error;
    if (!CompetitionCommitRules::add(*file.getCompetitionList(), competition, error))
        return error;
    return std::nullopt;
}

} // namespace golf

#include "moc_CompetitionNew.cpp"
