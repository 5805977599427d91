// The stroke-play competition screens over the society the reference classes
// wrote: the rounds tab and its round card dialogs, the editor's New, Amend
// and Delete dialogs on several tabs, the standings in their views and the
// printed standings page.

#include "Gallery.h"

#include "golf/competitions/AmendPlayoffResult.h"
#include "golf/competitions/CompetitionAmend.h"
#include "golf/competitions/CompetitionCardAmend.h"
#include "golf/competitions/CompetitionCardNew.h"
#include "golf/competitions/CompetitionCurrentStanding.h"
#include "golf/competitions/CompetitionDelete.h"
#include "golf/competitions/CompetitionNew.h"
#include "golf/competitions/CompetitionScoreCardAmend.h"
#include "golf/competitions/CompetitionScoreCardDelete.h"
#include "golf/competitions/CompetitionScoreCardNew.h"
#include "golf/competitions/CompetitionScoreCardView.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/competitions/StandardCompetitionResultTable.h"
#include "golf/competitions/StandardCompetitionRoundBasic.h"
#include "golf/competitions/StandardRounds.h"
#include "golf/competitions/StandardStrokeplayCompetitionStandings.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/print/CompetitionResultPages.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/ui/widgets/StandardList.h"
#include "golf/ui/widgets/StandardTabbedPane.h"
#include "tests/golf/competitions/CompetitionCurrentStandingChildren.h"
#include "tests/golf/competitions/StandardCompetitionChildren.h"
#include "tests/golf/competitions/StandardRoundsChildren.h"
#include "tests/golf/competitions/StandardStrokeplayCompetitionStandingsChildren.h"

#include <stdexcept>

namespace strokeplaygallery {

using namespace golf;
using gallery::society;
using Modal = StandardDialog::Modality;

// The society's competition with the most rounds, of the format asked for
// when it has one.
GolfCompetitionPtr strokePlayCompetition(const GolfFilePtr &file, int league = -1)
{
    GolfCompetitionPtr best;
    for (const GolfCompetitionPtr &c : file->getCompetitionList()->items()) {
        if (league >= 0 && c->getLeagueCumulative() != league)
            continue;
        if (!best || c->getNoRounds() > best->getNoRounds())
            best = c;
    }
    if (!best)
        throw std::runtime_error("no stroke-play competition");
    return best;
}

std::unique_ptr<QWidget> amendOn(int tab)
{
    const GolfFilePtr file = gallery::loadSociety();
    auto dialog = std::make_unique<CompetitionAmend>(
        nullptr, QStringLiteral("Amend Competition"), Modal::Modeless, 0, 0, file, nullptr);
    platform::Children<StandardCompetition>::tabbedPane(*dialog->getEditor())->setCurrentIndex(tab);
    return dialog;
}

std::unique_ptr<QWidget> standings(int league, int round)
{
    auto table = std::make_unique<StandardCompetitionResultTable>(strokePlayCompetition(society(), league));
    if (round > 0)
        table->setDisplayRound(round);
    return table;
}

// A loaded society's competition with a round still open for a card: its
// rounds reopened and, when every card is in, its last card taken out.
GolfCompetitionPtr openCompetition(const GolfFilePtr &file)
{
    const GolfCompetitionPtr c = strokePlayCompetition(file);
    c->setClosed(false);
    c->setCompleteRounds(0);
    GolfCardList &cards = *c->getCompCardsList();
    if (c->getNoneCompleteRounds()->size() == 0 && cards.getItem(cards.size() - 1))
        cards.deleteCurrent();
    return c;
}

// The first competitor's card of the society's competition, in a dialog.
template <class Dialog> std::unique_ptr<QWidget> cardDialog()
{
    const GolfFilePtr file = gallery::loadSociety();
    const GolfCompetitionPtr c = strokePlayCompetition(file);
    if (c->getCompCardsList()->size() == 0)
        throw std::runtime_error("no competition card");
    return std::make_unique<Dialog>(nullptr, 0, 0, file, c, c->getCompCardsList()->get(0));
}

// The overall standings page of a print-out, as the preview draws it.
std::unique_ptr<QWidget> printedStandings(int round)
{
    const GolfCompetitionPtr c = strokePlayCompetition(society());
    const CompetitionResultPages pages(c);
    std::vector<bool> rounds(std::size_t(c->getNoRounds()), false);
    if (round > 0)
        rounds[std::size_t(round - 1)] = true;
    const GolfCompetitionPrintObject selection(round == 0, rounds, {});
    GolfPrint job(QStringLiteral("Fairvale"));
    job.addPage(pages.page(selection, 1), c->getName());
    const auto frame = job.frame(0);
    if (!frame)
        throw std::runtime_error("no printed standings page");
    return gallery::pagePicture(*frame);
}

const gallery::Registration strokePlay(QStringLiteral("stroke-play"),
    {
        { QStringLiteral("rounds"),
            [] {
                auto panel = std::make_unique<StandardRounds>(
                    nullptr, society(), strokePlayCompetition(society())->clone(), nullptr, nullptr);
                platform::Children<StandardRounds>::roundsListBox(*panel)->setCurrentRow(1);
                return panel;
            } },
        { QStringLiteral("round-new"),
            [] {
                return std::make_unique<CompetitionCardNew>(nullptr, QStringLiteral("New Competition Round"),
                    Modal::Modeless, 0, 0, society(), strokePlayCompetition(society())->clone());
            } },
        { QStringLiteral("round-amend"),
            [] {
                return std::make_unique<CompetitionCardAmend>(nullptr,
                    QStringLiteral("Amend Competition Round"), Modal::Modeless, 0, 0, society(),
                    strokePlayCompetition(society())->clone(), 1);
            } },
        { QStringLiteral("new"),
            [] {
                return std::make_unique<CompetitionNew>(nullptr, QStringLiteral("New Competition"),
                    Modal::Modeless, 0, 0, gallery::loadSociety());
            } },
        { QStringLiteral("amend-details"), [] { return amendOn(0); } },
        { QStringLiteral("amend-type"), [] { return amendOn(1); } },
        { QStringLiteral("amend-competitors"), [] { return amendOn(2); } },
        { QStringLiteral("amend-rounds"), [] { return amendOn(3); } },
        { QStringLiteral("amend-ties"), [] { return amendOn(4); } },
        { QStringLiteral("amend-sponsor"), [] { return amendOn(5); } },
        { QStringLiteral("delete-rounds"),
            [] {
                const GolfFilePtr file = gallery::loadSociety();
                auto dialog
                    = std::make_unique<CompetitionDelete>(nullptr, QStringLiteral("Delete Competition"),
                        Modal::Modeless, 0, 0, file, strokePlayCompetition(file));
                platform::Children<StandardCompetition>::tabbedPane(*dialog->getEditor())->setCurrentIndex(3);
                return dialog;
            } },
        { QStringLiteral("delete-type"),
            [] {
                const GolfFilePtr file = gallery::loadSociety();
                auto dialog = std::make_unique<CompetitionDelete>(
                    nullptr, QStringLiteral("Delete Competition"), Modal::Modeless, 0, 0, file, nullptr);
                platform::Children<StandardCompetition>::tabbedPane(*dialog->getEditor())->setCurrentIndex(1);
                return dialog;
            } },
        { QStringLiteral("standings-overall"), [] { return standings(GolfCompetition::CUMULATIVE, 0); } },
        { QStringLiteral("standings-round"), [] { return standings(GolfCompetition::CUMULATIVE, 2); } },
        { QStringLiteral("standings-league"), [] { return standings(GolfCompetition::LEAGUE, 0); } },
        { QStringLiteral("round-details"),
            [] {
                auto panel = std::make_unique<StandardCompetitionRoundBasic>();
                panel->setCompetition(strokePlayCompetition(society()));
                panel->setRound(1);
                return panel;
            } },
        { QStringLiteral("score-card-new"),
            [] {
                const GolfFilePtr file = gallery::loadSociety();
                return std::make_unique<CompetitionScoreCardNew>(nullptr, 0, 0, file, openCompetition(file));
            } },
        { QStringLiteral("score-card-amend"), [] { return cardDialog<CompetitionScoreCardAmend>(); } },
        { QStringLiteral("score-card-delete"), [] { return cardDialog<CompetitionScoreCardDelete>(); } },
        { QStringLiteral("score-card-view"),
            [] {
                const GolfFilePtr file = gallery::loadSociety();
                const GolfCompetitionPtr c = strokePlayCompetition(file);
                if (c->getCompCardsList()->size() == 0)
                    throw std::runtime_error("no competition card");
                return std::make_unique<CompetitionScoreCardView>(
                    nullptr, 0, 0, file, c->getCompCardsList()->get(0));
            } },
        { QStringLiteral("administer"),
            [] {
                return std::make_unique<CompetitionCurrentStanding>(
                    nullptr, 0, 0, gallery::loadSociety(), nullptr);
            } },
        { QStringLiteral("administer-competition"),
            [] {
                const GolfFilePtr file = gallery::loadSociety();
                const GolfCompetitionPtr c = openCompetition(file);
                auto dialog = std::make_unique<CompetitionCurrentStanding>(nullptr, 0, 0, file, c);
                // Every node open, a competitor's card chosen.
                StandardTree *tree = platform::Children<StandardStrokeplayCompetitionStandings>::tree(
                    *platform::Children<CompetitionCurrentStanding>::standings(*dialog));
                tree->expandAll();
                const StandardTreeNode *root = tree->getTreeModel()->getRoot();
                const StandardTreeNode *cards = root->getChildAt(0)->getChildAt(0)->getChildAt(0);
                if (cards->getChildCount() > 0)
                    tree->setCurrentIndex(tree->getTreeModel()->indexOf(cards->getChildAt(0)));
                return dialog;
            } },
        { QStringLiteral("administer-no-competition"),
            [] {
                return std::make_unique<CompetitionCurrentStanding>(
                    nullptr, 0, 0, std::make_shared<GolfFile>(), nullptr);
            } },
        { QStringLiteral("playoff"),
            [] {
                const GolfFilePtr file = gallery::loadSociety();
                const GolfCompetitionPtr c = strokePlayCompetition(file);
                return std::make_unique<AmendPlayoffResult>(nullptr, QStringLiteral("First Place Playoff"),
                    Modal::Modeless, c, 0, 1, c->getCompPlayerList());
            } },
        { QStringLiteral("printed-standings"), [] { return printedStandings(0); } },
        { QStringLiteral("printed-round"), [] { return printedStandings(1); } },
    });

} // namespace strokeplaygallery
