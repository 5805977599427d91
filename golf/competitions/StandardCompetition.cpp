/*
 * Builds a tabbed editor over one GolfCompetition and carries values between it and the controls.
 * setCompetition hands the object or its values to the tabs; getCompetition copies the
 * control-held values back, so it must run before those are used or another competition is bound.
 * The name takes its own path: nameCommitted calls CompName_focusLost, which stores it and
 * refreshes the details and rounds. Delete mode locks controls and ignores name commits.
 */
#include "golf/competitions/StandardCompetition.h"

#include "golf/competitions/StandardCompetitionBasic.h"
#include "golf/competitions/StandardCompetitionSponsor.h"
#include "golf/competitions/StandardCompetitionType.h"
#include "golf/competitions/StandardCompetitors.h"
#include "golf/competitions/StandardHcapAppSelector.h"
#include "golf/competitions/StandardHcapMultSelector.h"
#include "golf/competitions/StandardRounds.h"
#include "golf/competitions/StandardTieResolutionSelector.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "golf/ui/pictures/StandardEditablePicture.h"
#include "golf/ui/widgets/StandardTabbedPane.h"
#include "golf/ui/widgets/StandardTextField.h"

namespace golf {

StandardCompetition::StandardCompetition(
    QWidget *frame, StandardDialog *dialog, DialogMode mode, GolfFilePtr file, QWidget *parent)
    : QWidget(parent)
    , tabbedPane(new StandardTabbedPane(this))
    , mode(mode)
    , competition(std::make_shared<GolfCompetition>())
    , frame(frame)
    , Dialog(dialog)
    , currentFile(std::move(file))
{
    // These are made without a parent; put in jbInit gives each one a page, which then owns it.
    HcapSelector = new StandardHcapMultSelector;
    ApplyHcapPanel = new StandardHcapAppSelector;
    TieResolutionPanel = new StandardTieResolutionSelector;
    basicCompetition = new StandardCompetitionBasic(StandardCompetitionBasic::Layout::Narrow,
        mode == DialogMode::Delete ? DialogMode::View : DialogMode::Amend);
    photoPanel = new StandardEditablePicture(
        frame, nullptr, GolfCompetition::MAX_PHOTOWIDTH, GolfCompetition::MAX_PHOTOHEIGHT);
    // The file argument was moved into currentFile, so the body must read the member. It is
    // dereferenced below, so the editor needs a file.
    CompetitionCards = new StandardRounds(frame, currentFile, competition, dialog, this);
    Competitors = new StandardCompetitors(
        frame, dialog, currentFile->getPlayerList(), competition->getCompPlayerList(), this);
    CompType = new StandardCompetitionType(frame, dialog, this);
    sponsorPanelInner = new StandardCompetitionSponsor(frame, mode);
    // Comes after the controls are created, because jbInit places them and its setCompetition call
    // writes to them.
    jbInit();
    setGeometry(0, 0, WIDTH, HEIGHT);
    CopyCompetition();
    formatCompetition();
}

void StandardCompetition::jbInit()
{
    tabbedPane->setGeometry(0, 0, WIDTH, HEIGHT);
    const auto page = [this](const QString &title) {
        auto *panel = new QWidget;
        panel->resize(WIDTH, HEIGHT - 20);
        tabbedPane->addTab(title, panel);
        return panel;
    };
    const auto put = [](QWidget *block, QWidget *onto, int x, int y) {
        // setParent puts the widget at (0, 0) of its new parent, so move must come second.
        block->setParent(onto);
        block->move(x, y);
    };
    QWidget *basicPanel = page(QStringLiteral("Basic Details"));
    put(basicCompetition, basicPanel, 5, 5);
    put(photoPanel, basicPanel, 305, 5);
    put(CompType, page(QStringLiteral("Type")), 5, 5);
    QWidget *competitorsPanel = page(QStringLiteral("Competitors"));
    put(Competitors, competitorsPanel, 5, 5);
    put(HcapSelector, competitorsPanel, 215, 5);
    put(ApplyHcapPanel, competitorsPanel, 215, 150);
    put(CompetitionCards, page(QStringLiteral("Rounds")), 5, 5);
    put(TieResolutionPanel, page(QStringLiteral("Tie Resolution Settings")), 5, 5);
    put(sponsorPanelInner, page(QStringLiteral("Sponsor")), 0, 0);

    connect(basicCompetition, &StandardCompetitionBasic::nameCommitted, this,
        &StandardCompetition::CompName_focusLost);
    // Binds the empty competition made in the constructor, so the controls have an object behind
    // them before a caller supplies one.
    setCompetition(competition);
}

void StandardCompetition::setCompetition(GolfCompetitionPtr c)
{
    // A null competition changes nothing and the present one stays bound, so the other methods can
    // use competition without a null test.
    if (!c)
        return;
    // The former competition gets no write-back here: an allowance or tie rule changed in the
    // controls is lost unless getCompetition was called first.
    competition = std::move(c);
    HcapSelector->setMultiplier(competition->getHcapMultiplier());
    CompType->setCompetitionType(competition->getType());
    CompType->setLeague(competition->getLeagueCumulative());
    CompType->setLeagueScoringSystem(competition->getLeagueScoringSystem());
    ApplyHcapPanel->setApp(competition->getHandicapApplied());
    TieResolutionPanel->setFirstPlace(competition->getTieFirstPlaceResolution());
    TieResolutionPanel->setSecondPlace(competition->getTieSecondPlaceResolution());
    TieResolutionPanel->setOtherPlace(competition->getTieOtherPlaceResolution());
    Competitors->setCompetitors(competition->getCompPlayerList());
    basicCompetition->setCompetition(competition);
    CompetitionCards->setCompetition(competition);
    photoPanel->setPicture(competition->getTrophyPicture());
    sponsorPanelInner->setSponsor(competition->getSponsor());
    CopyCompetition();
}

const GolfCompetitionPtr &StandardCompetition::getCompetition()
{
    competition->setType(CompType->getCompetitionType());
    competition->setHcapMultiplier(HcapSelector->getMultiplier());
    competition->setHandicapApplied(ApplyHcapPanel->getApp());
    competition->setTieFirstPlaceResolution(TieResolutionPanel->getFirstPlace());
    competition->setTieSecondPlaceResolution(TieResolutionPanel->getSecondPlace());
    competition->setTieOtherPlaceResolution(TieResolutionPanel->getOtherPlace());
    competition->setLeagueCumulative(CompType->getLeague());
    competition->setTrophyPicture(photoPanel->getPicture());
    // The picture belongs to the sponsor record, so without a sponsor there is nowhere to store
    // it.
    if (competition->getSponsor())
        competition->getSponsor()->setPicture(sponsorPanelInner->getSponsorPicture());
    // The reference is to the member, which a later setCompetition rebinds; copy the pointer to
    // keep hold of this competition.
    return competition;
}

void StandardCompetition::CopyCompetition()
{
    basicCompetition->refresh();
}

void StandardCompetition::showPage(const QString &title)
{
    // A title that matches no tab leaves the current page in front.
    for (int tab = 0; tab < tabbedPane->count(); ++tab) {
        if (tabbedPane->tabText(tab) == title)
            tabbedPane->setCurrentIndex(tab);
    }
}

QPoint StandardCompetition::getDialogPosition() const
{
    return Dialog ? Dialog->pos() : QPoint();
}

void StandardCompetition::formatCompetition()
{
    if (mode != DialogMode::Delete)
        return;
    basicCompetition->setNameEditable(false);
    HcapSelector->setEditable(false);
    CompType->setEditable(false);
    CompetitionCards->setEditable(false);
    Competitors->setEditable(false);
    // The stored competition itself is shown: its trophy stays as it is.
    photoPanel->setEditable(false);
}

void StandardCompetition::CompName_focusLost()
{
    if (mode == DialogMode::Delete)
        return;
    const QString name = basicCompetition->typedName();
    // An emptied name is not stored: with "Spring Cup" stored and the field cleared, the refresh
    // below puts "Spring Cup" back.
    if (!name.isEmpty() && name != competition->getName())
        competition->setName(name);
    CopyCompetition();
    CompetitionCards->resetList();
}

void StandardCompetition::commitTyped()
{
    if (mode == DialogMode::Delete)
        return;
    // The name is handled only when it differs, while the sponsor fields are committed on each
    // call outside Delete mode.
    if (basicCompetition->typedName() != competition->getName())
        CompName_focusLost();
    sponsorPanelInner->commitFields();
}

} // namespace golf

#include "moc_StandardCompetition.cpp"
