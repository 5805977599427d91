/*
 * Builds the three-tab editor and keeps its panels bound to one shared competition. setCompetition
 * hands the competition to the panels, CopyCompetition then sets what may be edited and refreshes
 * the details, and getCompetition gathers the values that the panels have not yet written. Callers
 * should therefore fetch the result through getCompetition, since the bound object may lag behind
 * the allowance, trophy and sponsor panels until then.
 */
#include "golf/competitions/matchplay/StandardMatchPlayCompetition.h"

#include "golf/competitions/StandardCompetitionSponsor.h"
#include "golf/competitions/StandardCompetitors.h"
#include "golf/competitions/StandardHcapMultSelector.h"
#include "golf/competitions/matchplay/StandardDrawCompetition.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionBasic.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "golf/ui/pictures/StandardEditablePicture.h"
#include "golf/ui/widgets/StandardTabbedPane.h"
#include "golf/ui/widgets/StandardTextField.h"

namespace golf {

// Starts with a new competition so that the panels built below have an object to bind to; a caller
// replaces it through setCompetition.
StandardMatchPlayCompetition::StandardMatchPlayCompetition(
    QWidget *f, StandardDialog *d, DialogMode m, GolfFilePtr file, QWidget *parent)
    : QWidget(parent)
    , mode(m)
    , frame(f)
    , dialog(d)
    , currentFile(std::move(file))
    , competition(std::make_shared<GolfMatchPlayCompetition>())
{
    resize(WIDTH, HEIGHT);
    tabbedPane = new StandardTabbedPane(this);
    tabbedPane->setGeometry(0, 0, WIDTH, 387);

    auto *basicPanel = new QWidget;
    basicPanel->resize(WIDTH, 367);
    // Delete is the one mode in which the details are view-only; the others leave the name and
    // dates open to change.
    basicCompetition
        = new StandardMatchPlayCompetitionBasic(frame, StandardMatchPlayCompetitionBasic::Layout::Narrow,
            mode == DialogMode::Delete ? DialogMode::View : DialogMode::Amend, basicPanel);
    basicCompetition->move(5, 5);
    allowTie = new StandardDrawCompetition(competition, basicPanel);
    allowTie->move(5, 200);
    photoPanel = new StandardEditablePicture(frame, competition->getTrophyPicture(), 150, 205, basicPanel);
    photoPanel->addLabel(QStringLiteral("Trophy"));
    photoPanel->move(310, 5);

    auto *competitorsPanel = new QWidget;
    competitorsPanel->resize(WIDTH, 367);
    // Without a file an empty player list stands in, so the competitors panel still gets a list to
    // work with.
    const GolfPlayerListPtr players
        = currentFile ? currentFile->getPlayerList() : std::make_shared<GolfPlayerList>();
    competitors = new StandardCompetitors(
        frame, dialog, players, competition->getCompetitors(), this, competitorsPanel);
    competitors->move(5, 5);
    Handicap = new StandardHcapMultSelector(competitorsPanel);
    Handicap->move(215, 5);

    sponsorPanelInner = new StandardCompetitionSponsor(frame, mode);

    tabbedPane->addTab(QStringLiteral("Basic Details"), basicPanel);
    tabbedPane->addTab(QStringLiteral("Competitors"), competitorsPanel);
    tabbedPane->addTab(QStringLiteral("Sponsor"), sponsorPanelInner);

    connect(basicCompetition, &StandardMatchPlayCompetitionBasic::nameCommitted, this,
        &StandardMatchPlayCompetition::competitionName_focusLost);
    // The details, allowance and sponsor panels were created without the competition, so they are
    // filled here, once every panel exists.
    setCompetition(competition);
    formatCompetition();
}

void StandardMatchPlayCompetition::setCompetition(GolfMatchPlayCompetitionPtr c)
{
    // A null competition is stored, but the panels are left showing the previous one.
    competition = std::move(c);
    if (!competition)
        return;
    Handicap->setMultiplier(competition->getHcapMultiplier());
    competitors->setCompetitors(competition->getCompetitors());
    allowTie->setCompetition(competition);
    basicCompetition->setCompetition(competition);
    sponsorPanelInner->setSponsor(competition->getSponsor());
    photoPanel->setPicture(competition->getTrophyPicture());
    CopyCompetition();
}

// A competition must be bound when this is called. It returns the bound object itself, not a copy,
// so later edits in the panels still reach what the caller holds.
GolfMatchPlayCompetitionPtr StandardMatchPlayCompetition::getCompetition()
{
    // A name typed and not yet left counts.
    competitionName_focusLost();
    // The sponsor's fields must be committed before getSponsor is called below, so that text still
    // being typed is included.
    sponsorPanelInner->commitFields();
    competition->setHcapMultiplier(Handicap->getMultiplier());
    competition->setTrophyPicture(photoPanel->getPicture());
    competition->setSponsor(sponsorPanelInner->getSponsor());
    return competition;
}

// Sets the edit locks and refreshes the details. Once the draw is made, amending locks the
// competitors and draw settings, because the ties refer to competitors by their index in the list;
// the allowance stays open. Delete locks the allowance too.
void StandardMatchPlayCompetition::CopyCompetition()
{
    bool editable = true;
    bool multiplier = true;
    if (mode == DialogMode::Amend && competition && competition->getCompetitionDrawn())
        editable = false;
    if (mode == DialogMode::Delete) {
        editable = false;
        multiplier = false;
    }
    competitors->setEditable(editable);
    allowTie->setEditable(editable);
    Handicap->setEditable(multiplier);
    basicCompetition->refresh();
}

QPoint StandardMatchPlayCompetition::getDialogPosition() const
{
    return dialog ? dialog->pos() : QPoint();
}

void StandardMatchPlayCompetition::competitionName_focusLost()
{
    if (mode == DialogMode::Delete || !competition)
        return;
    const QString text = basicCompetition->typedName().trimmed();
    // A blank name is not stored. The refresh inside CopyCompetition then puts the stored name
    // back into the field, and likewise shows a typed name without its outer spaces.
    if (!text.isEmpty())
        competition->setName(text);
    CopyCompetition();
}

// The trophy picture is locked here and not in CopyCompetition, so the constructor has to call
// this as well.
void StandardMatchPlayCompetition::formatCompetition()
{
    if (mode == DialogMode::Delete) {
        Handicap->setEditable(false);
        competitors->setEditable(false);
        photoPanel->setEditable(false);
    }
}

} // namespace golf

#include "moc_StandardMatchPlayCompetition.cpp"
