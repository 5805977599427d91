// The competitions list and the standings view over the society the
// reference classes wrote: the list with a row chosen, the view of a given
// competition and the view with its chooser.

#include "Gallery.h"

#include "golf/competitions/CompetitionView.h"
#include "golf/competitions/CompetitionsView.h"
#include "golf/competitions/CompetitionsViewTable.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/ui/widgets/StandardTable.h"
#include "tests/golf/competitions/CompetitionsViewChildren.h"
#include "tests/golf/competitions/CompetitionsViewTableChildren.h"

#include <stdexcept>

namespace competitionviewsgallery {

using namespace golf;
using gallery::society;
using Modal = StandardDialog::Modality;

// The society's competition with the most rounds.
GolfCompetitionPtr longestCompetition(const GolfFilePtr &file)
{
    GolfCompetitionPtr best;
    for (const GolfCompetitionPtr &c : file->getCompetitionList()->items()) {
        if (!best || c->getNoRounds() > best->getNoRounds())
            best = c;
    }
    if (!best)
        throw std::runtime_error("no stroke-play competition");
    return best;
}

const gallery::Registration competitionViews(QStringLiteral("competition-views"),
    {
        { QStringLiteral("list"),
            [] {
                auto view = std::make_unique<CompetitionsView>(
                    nullptr, QStringLiteral("View Competitions"), Modal::Modeless, 0, 0, society());
                platform::Children<CompetitionsViewTable>::table(
                    *platform::Children<CompetitionsView>::table(*view))
                    ->selectRow(1);
                return view;
            } },
        { QStringLiteral("view"),
            [] {
                return std::make_unique<CompetitionView>(nullptr, QStringLiteral("View Competition"),
                    Modal::Modeless, 0, 0, society(), longestCompetition(society()));
            } },
        { QStringLiteral("view-chooser"),
            [] {
                return std::make_unique<CompetitionView>(
                    nullptr, QStringLiteral("View Competition"), Modal::Modeless, 0, 0, society(), nullptr);
            } },
    });

} // namespace competitionviewsgallery
