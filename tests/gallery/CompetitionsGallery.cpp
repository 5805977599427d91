// The competition editor blocks over the society the reference classes
// wrote: the details panel in both layouts and the chooser, the option
// selectors, the league points editor and its dialog, the competitors box
// and its chooser, and the sponsor tab.

#include "Gallery.h"

#include "golf/competitions/AmendLeagueScoringSystem.h"
#include "golf/competitions/CompetitionEditorOwner.h"
#include "golf/competitions/PlayerListAmend.h"
#include "golf/competitions/StandardCompetitionBasic.h"
#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/competitions/StandardCompetitionSponsor.h"
#include "golf/competitions/StandardCompetitionType.h"
#include "golf/competitions/StandardCompetitors.h"
#include "golf/competitions/StandardHcapAppSelector.h"
#include "golf/competitions/StandardHcapMultSelector.h"
#include "golf/competitions/StandardLeagueScoringSystem.h"
#include "golf/competitions/StandardTieResolutionSelector.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardList.h"
#include "tests/golf/competitions/PlayerListAmendChildren.h"

#include <stdexcept>

namespace {

using namespace golf;
using gallery::society;
using Modal = StandardDialog::Modality;

// The first competition of the society with a sponsor of the kind asked for.
GolfCompetitionPtr competition(const GolfFilePtr &file, bool withSponsorPicture)
{
    // The list is taken in order and the first match wins, so the picture stays the same as long
    // as the society does.
    for (const GolfCompetitionPtr &c : file->getCompetitionList()->items()) {
        const GolfSponsorPtr &sponsor = c->getSponsor();
        // The flag selects in both directions: true wants a sponsor whose picture holds a photo,
        // false one whose picture object is there but holds none. A competition with no sponsor,
        // or whose sponsor has no picture object at all, is passed over in either case.
        if (sponsor && sponsor->getPicture() && sponsor->getPicture()->hasPhoto() == withSponsorPicture)
            return c;
    }
    // Throwing makes the run fail, where a null result would have to be checked by sponsorPanel
    // before it reads the sponsor.
    throw std::runtime_error("no competition with such a sponsor");
}

// Gives the competition of the shared society itself, not a copy. Callers here just hand it or its
// lists to a panel for showing, and userDefined clones what it goes on to change.
GolfCompetitionPtr anyCompetition()
{
    return society()->getCompetitionList()->get(0);
}

// Builds the details panel for one layout and mode and fills it from the shared competition.
// Returning the base QWidget pointer lets the registered lambdas pass the result straight on.
std::unique_ptr<QWidget> basic(StandardCompetitionBasic::Layout layout, DialogMode mode)
{
    auto panel = std::make_unique<StandardCompetitionBasic>(layout, mode);
    panel->setCompetition(anyCompetition());
    return panel;
}

// Fills a sponsor tab from a real record of the society; the second argument decides whether that
// sponsor has a photo. The delete picture asks for one without, so that both states of the tab are
// seen.
std::unique_ptr<QWidget> sponsorPanel(DialogMode mode, bool withPicture)
{
    auto panel = std::make_unique<StandardCompetitionSponsor>(nullptr, mode);
    // The panel gets a clone, because the sponsor found belongs to the society that the other
    // pictures share.
    panel->setSponsor(competition(society(), withPicture)->getSponsor()->clone());
    return panel;
}

// The league points editor over a user-defined copy of a table.
GolfLeagueScoringSystemPtr userDefined()
{
    // The scoring system is changed below, so the work is done on a clone and the shared
    // competition keeps its own.
    auto system = anyCompetition()->getLeagueScoringSystem()->clone();
    // Going through STANDARD first gives the switch to NON_STANDARD the same starting type,
    // whichever type the competition's own system had.
    system->setScoringType(GolfLeagueScoringSystem::STANDARD);
    system->setScoringType(GolfLeagueScoringSystem::NON_STANDARD);
    // The line goes in after the last change of type, so it is added to the table of the
    // user-defined system and not to an earlier one.
    system->insertTableLine(std::make_shared<GolfLeagueScoringTableLine>(1, 3, 12));
    return system;
}

// Constructing this object just stores the names and builders; no society is made and no widget
// exists until a lambda is called. That is why the run's settings can still be chosen after
// start-up. The stored names carry the subject, as in "competitions-chooser".
const gallery::Registration competitions(QStringLiteral("competitions"),
    {
        { QStringLiteral("details-narrow"),
            [] { return basic(StandardCompetitionBasic::Layout::Narrow, DialogMode::Amend); } },
        { QStringLiteral("details-wide"),
            [] { return basic(StandardCompetitionBasic::Layout::Wide, DialogMode::View); } },
        { QStringLiteral("chooser"),
            [] {
                // The box inside the panel is filled directly with the society's competitions, as
                // nothing else in this picture would supply them.
                auto panel = std::make_unique<StandardCompetitionListBoxPanel>();
                panel->getNameBox()->setListBoxEntries(society()->getCompetitionList());
                return panel;
            } },
        { QStringLiteral("type"),
            [] {
                auto panel = std::make_unique<StandardCompetitionType>(nullptr, nullptr, nullptr);
                panel->setCompetitionType(GolfCompetition::STABLEFORD);
                panel->setLeague(GolfCompetition::LEAGUE);
                return panel;
            } },
        { QStringLiteral("type-read-only"),
            [] {
                // Just the league is set here, so the competition type shown is the one the panel
                // starts with. Editing is switched off last, after the value is in place.
                auto panel = std::make_unique<StandardCompetitionType>(nullptr, nullptr, nullptr);
                panel->setLeague(GolfCompetition::LEAGUE);
                panel->setEditable(false);
                return panel;
            } },
        { QStringLiteral("tie-resolution"),
            [] {
                // Each place gets a different rule, so a selector wired to the wrong place would
                // show up in the picture.
                auto panel = std::make_unique<StandardTieResolutionSelector>();
                panel->setFirstPlace(GolfCompetition::TIE_PLAY_OFF);
                panel->setSecondPlace(GolfCompetition::TIE_COUNT_BACK);
                panel->setOtherPlace(GolfCompetition::TIE_ALLOW_TIES);
                return panel;
            } },
        { QStringLiteral("handicap-received"),
            [] {
                auto panel = std::make_unique<StandardHcapMultSelector>();
                panel->setMultiplier(0.9f);
                return panel;
            } },
        { QStringLiteral("handicap-applied"),
            [] {
                auto panel = std::make_unique<StandardHcapAppSelector>();
                panel->setApp(GolfCompetition::HCAP_APP_AFTER_ROUND);
                return panel;
            } },
        { QStringLiteral("league-standard"),
            [] {
                // A newly constructed system shows the editor in its starting state, independent
                // of what the society holds.
                return std::make_unique<StandardLeagueScoringSystem>(
                    std::make_shared<GolfLeagueScoringSystem>());
            } },
        { QStringLiteral("league-user-defined"),
            [] { return std::make_unique<StandardLeagueScoringSystem>(userDefined()); } },
        { QStringLiteral("league-incremental"),
            [] {
                // The scoring type is set before the editor is built, because the editor receives
                // the system through its constructor and nothing here refreshes it afterwards.
                auto system = std::make_shared<GolfLeagueScoringSystem>();
                system->setScoringType(GolfLeagueScoringSystem::POINT_PER_PLACE);
                return std::make_unique<StandardLeagueScoringSystem>(system);
            } },
        { QStringLiteral("league-dialog"),
            [] {
                // userDefined makes a new clone on each call, so this dialog and the
                // "league-user-defined" panel do not work on the same system.
                return std::make_unique<AmendLeagueScoringSystem>(nullptr,
                    QStringLiteral("Change League Scoring System"), Modal::Modal, 0, 0, userDefined());
            } },
        { QStringLiteral("competitors"),
            [] {
                // Both lists must come from the same society, as the competitors are drawn from
                // its players. They are the shared lists and not copies, so this picture must
                // leave them as they are.
                return std::make_unique<StandardCompetitors>(nullptr, nullptr, society()->getPlayerList(),
                    anyCompetition()->getCompPlayerList(), nullptr);
            } },
        { QStringLiteral("competitors-read-only"),
            [] {
                auto panel = std::make_unique<StandardCompetitors>(nullptr, nullptr,
                    society()->getPlayerList(), anyCompetition()->getCompPlayerList(), nullptr);
                // The panel is built just as in the picture above and then locked, so the two
                // pictures differ in nothing but the editable state.
                panel->setEditable(false);
                return panel;
            } },
        { QStringLiteral("amend-player"),
            [] {
                // The dialog is given the player and competitor lists to work on, so it gets a
                // society of its own; a change made through it cannot reach the pictures that use
                // the shared one.
                const GolfFilePtr file = gallery::loadSociety();
                auto dialog
                    = std::make_unique<PlayerListAmend>(nullptr, QStringLiteral("Amend Player"), Modal::Modal,
                        0, 0, file->getPlayerList(), file->getCompetitionList()->get(0)->getCompPlayerList());
                // The row is chosen after construction, so that the picture shows the dialog with
                // a player selected in its "from" list.
                platform::Children<PlayerListAmend>::fromList(*dialog)->setCurrentRow(0);
                return dialog;
            } },
        { QStringLiteral("sponsor-add"),
            [] {
                auto panel = std::make_unique<StandardCompetitionSponsor>(nullptr, DialogMode::Add);
                // An empty sponsor stands for a record still to be entered, so no competition of
                // the society is needed for this picture.
                panel->setSponsor(std::make_shared<GolfSponsor>());
                return panel;
            } },
        { QStringLiteral("sponsor-amend"), [] { return sponsorPanel(DialogMode::Amend, true); } },
        { QStringLiteral("sponsor-delete"), [] { return sponsorPanel(DialogMode::Delete, false); } },
        { QStringLiteral("sponsor-view"), [] { return sponsorPanel(DialogMode::View, true); } },
    });

} // namespace
