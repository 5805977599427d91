/*
 * Shows part of a knock-out bracket and turns button presses into changes of the competition.
 * setCompetition binds the data and words the draw buttons; setDisplayRounds then takes all
 * positions from MatchPlayBracketLayout and builds a new canvas of tie panels, connectors and
 * stripes. Tie panels only signal: the handlers here store or reset the result, let the
 * competition complete its results and refresh the panels where they are. Draws go through
 * MatchPlayRoundDraw and end in a new canvas. The handlers that change data do nothing without a
 * competition or in View mode, and emit competitionChanged once the change is shown.
 */
#include "golf/competitions/matchplay/StandardMatchPlayResults.h"

#include "golf/competitions/matchplay/MatchPlayBracketLayout.h"
#include "golf/competitions/matchplay/MatchPlayManualTie.h"
#include "golf/competitions/matchplay/MatchPlayRoundDraw.h"
#include "golf/competitions/matchplay/StandardMatchPlayTie.h"
#include "golf/competitions/matchplay/StandardMatchplayLinesPanel.h"
#include "golf/ui/dialogs/DialogPlacement.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/PlainLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"

#include <QLabel>
#include <QScrollArea>

#include <algorithm>

namespace golf {

namespace {

using Skin = StandardApplicationSkin;
using Competition = GolfMatchPlayCompetition;

// The parent owns the panel that is given back. Qt paints the palette's Window colour as a
// background only while autoFillBackground is on, so the two settings belong together.
QWidget *stripe(QWidget *parent, const QColor &colour, const QRect &bounds, bool bordered = false)
{
    QWidget *panel = bordered ? new QFrame(parent) : new QWidget(parent);
    // The cast succeeds only for the bordered kind; a bare QWidget has no frame style to set.
    if (auto *frame = qobject_cast<QFrame *>(panel))
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setGeometry(bounds);
    return panel;
}

// The title copies the stripe's width as it is now, so the stripe must have its geometry before
// this call. It starts at y 31, clear of the buttons, which end at y 23.
QLabel *roundTitle(QWidget *stripePanel)
{
    auto *label = plainLabel(QString(), stripePanel);
    label->setGeometry(0, 31, stripePanel->width(), 30);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Skin::PANELFRAMEBACKGROUNDCOLOR);
    // Light text on the frame colour, as the frames' title bars have.
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setFont(Skin::LABELFONT());
    return label;
}

} // namespace

StandardMatchPlayResults::StandardMatchPlayResults(
    QWidget *f, DialogMode m, GolfFilePtr file, QWidget *parent)
    : QWidget(parent)
    , prevRound(new StandardSmallButton(QStringLiteral("<<<"), this))
    , nextRound(new StandardSmallButton(QStringLiteral(">>>"), this))
    , drawRound(new StandardSmallButton(QStringLiteral("Auto Draw Round"), this))
    , manDrawRound(new StandardSmallButton(QStringLiteral("Manual Draw Round"), this))
    , mode(m)
    , currentFile(std::move(file))
    , frame(f)
    , jScrollPane1(new QScrollArea(this))
    , mainPanel(new QWidget)
{
    resize(WIDTH, HEIGHT);
    // The stripes adjoin: 302 + 313 + 303 = 918, which leaves 20 of the 938 pixels at the side of
    // the scroll bar. setDisplayRounds repeats these numbers for the canvas, and headers and
    // columns line up only while both places agree.
    QWidget *topPrevPanel = stripe(this, Skin::MATCHPLAYPREVPANEL, QRect(0, 0, 302, 100));
    QWidget *topCurrentPanel = stripe(this, Skin::MATCHPLAYCURRPANEL, QRect(302, 0, 313, 100));
    QWidget *topNextPanel = stripe(this, Skin::MATCHPLAYNEXTPANEL, QRect(615, 0, 303, 100));
    prevRoundLab = roundTitle(topPrevPanel);
    currRoundLab = roundTitle(topCurrentPanel);
    nextRoundLab = roundTitle(topNextPanel);

    prevRound->setGeometry(1, 4, 50, 20);
    drawRound->setGeometry(302, 4, 150, 20);
    manDrawRound->setGeometry(465, 4, 150, 20);
    nextRound->setGeometry(868, 4, 50, 20);
    // Back to front: the header stripes, the bracket's scroll pane over
    // their lower part, the buttons.
    for (QWidget *back : { topNextPanel, topCurrentPanel, topPrevPanel })
        back->lower();
    for (QWidget *button : { prevRound, drawRound, manDrawRound, nextRound })
        button->raise();
    // Nothing to draw until a competition is bound.
    showDrawButtons(false);

    jScrollPane1->setGeometry(0, 60, WIDTH, 350);
    jScrollPane1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    jScrollPane1->setFrameStyle(QFrame::NoFrame);
    mainPanel->setAutoFillBackground(true);
    QPalette palette = mainPanel->palette();
    palette.setColor(QPalette::Window, Skin::PANELBACKGROUNDCOLOR);
    mainPanel->setPalette(palette);
    // The scroll area takes ownership of mainPanel, which was made without a parent for that
    // reason, and deletes it when another widget is set.
    jScrollPane1->setWidget(mainPanel);

    connect(prevRound, &QAbstractButton::clicked, this, &StandardMatchPlayResults::prevRound_actionPerformed);
    connect(nextRound, &QAbstractButton::clicked, this, &StandardMatchPlayResults::nextRound_actionPerformed);
    connect(drawRound, &QAbstractButton::clicked, this, &StandardMatchPlayResults::drawRound_actionPerformed);
    connect(manDrawRound, &QAbstractButton::clicked, this,
        &StandardMatchPlayResults::manDrawRound_actionPerformed);
}

void StandardMatchPlayResults::showDrawButtons(bool shown)
{
    drawRound->setVisible(shown && mode != DialogMode::View);
    manDrawRound->setVisible(shown && mode != DialogMode::View);
}

void StandardMatchPlayResults::setBounds(int x, int y)
{
    setGeometry(x, y, WIDTH, HEIGHT);
}

void StandardMatchPlayResults::setCompetition(GolfMatchPlayCompetitionPtr c, GolfFilePtr file)
{
    competition = std::move(c);
    currentFile = std::move(file);
    if (!competition) {
        showDrawButtons(false);
        return;
    }
    // This holds only for a moment: setDisplayRounds sets the buttons again from the layout's
    // drawButtonsVisible.
    showDrawButtons(true);
    const bool atStart = competition->getWhenDrawn() == Competition::ONCEATSTART;
    drawRound->setText(
        atStart ? QStringLiteral("Auto Draw Competition") : QStringLiteral("Auto Draw Next Round"));
    manDrawRound->setText(
        atStart ? QStringLiteral("Maunal Draw Competition") : QStringLiteral("Manual Draw Next Round"));
    setDisplayRounds(competition->getRoundsBuilt());
}

// Rebuilds the view around the given round. The arrows and both draws later start from
// currentRound, which is read back from the layout and not from the argument, so they work from
// what is really on show.
void StandardMatchPlayResults::setDisplayRounds(int round)
{
    if (!competition)
        return;
    const MatchPlayBracketLayout layout(*competition, round,
        mode == DialogMode::View ? MatchPlayBracketLayout::Access::ReadOnly
                                 : MatchPlayBracketLayout::Access::Editable);
    showDrawButtons(layout.drawButtonsVisible);
    currentRound = layout.currentRound;
    prevRoundLab->setText(layout.prevTitle);
    currRoundLab->setText(layout.currTitle);
    nextRoundLab->setText(layout.nextTitle);

    // A new canvas: the old one goes with every panel on it.
    auto *canvas = new QWidget;
    canvas->setAutoFillBackground(true);
    canvas->setPalette(mainPanel->palette());
    // The listed panels belong to the old canvas, which is deleted further down; the list is
    // emptied here so that refreshTies can't reach them afterwards.
    tiePanels.clear();
    for (const MatchPlayBracketLayout::Column &column : layout.columns) {
        for (std::size_t i = 0; i < column.ties.size(); ++i) {
            auto *panel = new StandardMatchPlayTie(canvas);
            // setTie reads the view-only flag when it picks a form, so the flag has to be set
            // first.
            panel->setViewOnly(mode == DialogMode::View);
            panel->setTie(column.ties[i], competition, currentFile);
            // The bounds run parallel to the ties: entry i places tie i.
            panel->setGeometry(column.bounds[i]);
            // The captured panel is also the sender, so the connection ends when the panel is
            // deleted with its canvas and the lambda can't run on a dead pointer.
            connect(panel, &StandardMatchPlayTie::resultEntered, this,
                [this, panel] { TieOK_actionPerformed(panel); });
            connect(panel, &StandardMatchPlayTie::resetRequested, this,
                [this, panel] { TieReset_actionPerformed(panel); });
            tiePanels.push_back(panel);
        }
    }
    for (const MatchPlayBracketLayout::Connector &piece : layout.connectors) {
        auto *lines = new StandardMatchplayLinesPanel(piece.column, piece.top, canvas);
        lines->setGeometry(piece.bounds);
    }
    const int h = layout.stripeHeight;
    QWidget *prevPanel = stripe(canvas, Skin::MATCHPLAYPREVPANEL, QRect(0, 0, 302, h));
    QWidget *currentPanel = stripe(canvas, Skin::MATCHPLAYCURRPANEL, QRect(302, 0, 313, h), true);
    QWidget *nextPanel = stripe(canvas, Skin::MATCHPLAYNEXTPANEL, QRect(615, 0, 303, h));
    // Widgets made later lie on top, so without this the stripes would cover the ties and
    // connectors made above.
    for (QWidget *back : { nextPanel, currentPanel, prevPanel })
        back->lower();
    // The canvas reaches over the stripes when they are the taller.
    canvas->resize(
        std::max(layout.canvas.width(), 918), std::max(layout.canvas.height(), jScrollPane1->height() - 2));
    // The pane is 350 high, so even a small bracket gets a canvas of at least 918 by 348.
    canvas->setMinimumSize(canvas->size());
    // This deletes the old canvas together with its tie panels. mainPanel must follow at once,
    // because the next rebuild copies its palette from there.
    jScrollPane1->setWidget(canvas);
    mainPanel = canvas;

    prevRound->setVisible(layout.prevVisible);
    prevRoundLab->setVisible(layout.prevVisible);
    nextRound->setVisible(layout.nextVisible);
    nextRoundLab->setVisible(layout.nextVisible);
}

// Round numbers fall as the knock-out goes on: from round 3, "<<<" asks for 4 and ">>>" for 2.
// There is no range check in either slot; the layout's prevVisible and nextVisible decide whether
// the buttons can be pressed.
void StandardMatchPlayResults::prevRound_actionPerformed()
{
    setDisplayRounds(currentRound + 1);
}

void StandardMatchPlayResults::nextRound_actionPerformed()
{
    setDisplayRounds(currentRound - 1);
}

void StandardMatchPlayResults::showMessage(const ErrorMessage &message)
{
    const QWidget *at = window();
    ErrorBox::selectedOption(frame ? frame : this, at->x(), at->y(), message, ErrorBox::OK_BOX);
}

void StandardMatchPlayResults::drawRound_actionPerformed()
{
    if (!competition || mode == DialogMode::View)
        return;
    // A refusal is looked for only while the competition is not drawn yet; after that the draw
    // goes straight ahead.
    if (!competition->getCompetitionDrawn()) {
        if (const auto refused = MatchPlayRoundDraw::refusal(*competition)) {
            showMessage(*refused);
            return;
        }
    }
    const MatchPlayRoundDraw::Result result = MatchPlayRoundDraw::autoDraw(*competition, currentRound);
    // The round to show comes from the result, as the draw may concern another round than the one
    // in the middle. The view and the listeners are brought up to date before a message, so the
    // box appears over the new bracket.
    setDisplayRounds(result.round);
    emit competitionChanged();
    if (const auto message = MatchPlayRoundDraw::outcomeMessage(result.outcome))
        showMessage(*message);
}

// Draws a round by hand in three steps: a warning to confirm, one modal dialog for each tie, and
// then all pairings handed over in one call.
void StandardMatchPlayResults::manDrawRound_actionPerformed()
{
    if (!competition || mode == DialogMode::View)
        return;
    if (!competition->getCompetitionDrawn()) {
        if (const auto refused = MatchPlayRoundDraw::refusal(*competition)) {
            showMessage(*refused);
            return;
        }
    }
    const QWidget *at = window();
    const ErrorMessage question(QStringLiteral("Do you really wish to draw this round"),
        QStringLiteral("If you draw this round any entered results for this round or later rounds will be "
                       "deleted prior to the draw"));
    // The toolkit's option dialog, centred over the window that asks; "Cancel" is
    // preselected, so Return keeps the results.
    ErrorBox ask(frame ? frame : this, at->x(), at->y(), question, ErrorBox::OK_CANCEL_BOX);
    ask.preselect(ErrorBox::CANCEL);
    ask.showWarningSign();
    DialogPlacement::centreOver(ask, at);
    ask.exec();
    // Nothing has been changed up to here, so every answer but OK leaves the competition as it
    // was.
    if (ask.getSelectedOption() != ErrorBox::OK)
        return;

    // An empty result ends the draw. Otherwise the round given back, and not currentRound, is the
    // one that is filled and shown from here on.
    const std::optional<int> round = MatchPlayRoundDraw::startManualDraw(*competition, currentRound);
    if (!round)
        return;
    MatchPlayRoundDraw::Slips remaining = MatchPlayRoundDraw::entries(*competition, *round);
    const int count = int(competition->getRound(*round).size());
    std::vector<MatchPlayRoundDraw::Pairing> pairings;
    // Each pass uses up two slips: 8 slips for 4 ties take 4 dialogs. The loop ends sooner when
    // fewer than two slips are left to pair.
    for (int i = 1; i <= count && remaining.size() >= 2; ++i) {
        MatchPlayRoundDraw::Slips chosen;
        MatchPlayManualTie dialog(frame ? frame : this, QStringLiteral("Match Play Tie"),
            StandardDialog::Modality::Modal, 100, 100, remaining, chosen, i);
        dialog.exec();
        const int first = dialog.getChosen1();
        const int second = dialog.getChosen2();
        // A dialog closed without two different slips ends the pairing, but the pairs chosen
        // before it are still applied below.
        if (chosen.size() != 2 || first < 0 || second < 0 || first == second)
            break;
        pairings.emplace_back(chosen[0].getThisTie(), chosen[1].getThisTie());
        // By place, not by value: every bye reads alike.
        remaining.erase(remaining.begin() + std::max(first, second));
        // The higher place goes first so that the lower one still holds. With places 2 and 5,
        // erasing 5 leaves 2 where it was; erasing 2 first would have moved the other slip to 4.
        remaining.erase(remaining.begin() + std::min(first, second));
    }
    MatchPlayRoundDraw::applyPairings(*competition, *round, pairings);
    setDisplayRounds(*round);
    emit competitionChanged();
}

// Rereads the ties into the panels at hand. That is enough after a result or a reset, and unlike
// setDisplayRounds it doesn't delete the panel whose click is still being handled.
void StandardMatchPlayResults::refreshTies()
{
    for (StandardMatchPlayTie *panel : tiePanels)
        panel->refresh();
}

void StandardMatchPlayResults::TieOK_actionPerformed(StandardMatchPlayTie *panel)
{
    if (!competition || mode == DialogMode::View)
        return;
    if (!panel->setTieWinner()) {
        showMessage(panel->getErrMsg());
        return;
    }
    // The competition completes its results before the panels reread it, since they show whatever
    // it holds at that moment. All panels are refreshed, not just the one that was pressed.
    competition->completeResults();
    refreshTies();
    emit competitionChanged();
}

// Follows the same order as a new result: change the tie, complete the results, refresh the
// panels, then tell the listeners.
void StandardMatchPlayResults::TieReset_actionPerformed(StandardMatchPlayTie *panel)
{
    if (!competition || mode == DialogMode::View)
        return;
    competition->resetTie(panel->getTie());
    competition->completeResults();
    refreshTies();
    emit competitionChanged();
}

} // namespace golf

#include "moc_StandardMatchPlayResults.cpp"
