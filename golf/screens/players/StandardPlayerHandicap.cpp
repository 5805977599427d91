/*
 * Shows a player's current, lowest and highest handicap, all worked out by a GolfHandicapList
 * engine built for that player and file. The time is read once in the constructor and used for
 * each calculation, so figures for different players shown in turn stay comparable. Changing the
 * player replaces the engine and then refreshes the fields.
 */
#include "golf/screens/players/StandardPlayerHandicap.h"

#include "golf/screens/players/HandicapChangesRules.h"
#include "golf/screens/players/PlayerAmendHandicapRules.h"
#include "golf/stats/HandicapGraph.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "platform/Clock.h"

namespace golf {

StandardPlayerHandicap::StandardPlayerHandicap(
    const GolfPlayerPtr &player, const GolfFile &file, QWidget *parent)
    : StandardFramePanel(parent)
    , Player(player)
    , currentFile(&file)
    , HandicapList(PlayerAmendHandicapRules::engineFor(file, player))
    , now(platform::currentMSecsSinceEpoch())
{
    jbInit();
    CopyStats();
    addLabel(QStringLiteral("Handicap Details"));
}

// The file must not be null, as it is dereferenced for the engine. Holding it in graphFile also
// keeps the raw currentFile pointer valid for as long as the panel lives.
StandardPlayerHandicap::StandardPlayerHandicap(
    QWidget *frame, const GolfPlayerPtr &player, const GolfFilePtr &file, int x, int y, QWidget *parent)
    : StandardFramePanel(parent)
    , Player(player)
    , currentFile(file.get())
    , graphFile(file)
    , HandicapList(PlayerAmendHandicapRules::engineFor(*file, player))
    , now(platform::currentMSecsSinceEpoch())
    , frame(frame)
    , x(x)
    , y(y)
{
    jbInit();
    // The button's parent is created by jbInit, so it can only be made afterwards. The last column
    // ends at 125 + 55 = 180, which leaves room for it at 185.
    graph = new StandardSmallButton(QStringLiteral("Graph"), handicapStats);
    graph->setGeometry(185, 25, 50, 13);
    // The temporary dialog lives until exec returns and is then destroyed.
    connect(graph, &QAbstractButton::clicked, this, [this] { graphDialog()->exec(); });
    CopyStats();
    addLabel(QStringLiteral("Handicap Details"));
}

StandardPlayerHandicap::~StandardPlayerHandicap() = default;

// Uses the engine in place at the time of the call, so after changePlayer the graph is the new
// player's.
std::unique_ptr<HandicapGraph> StandardPlayerHandicap::graphDialog() const
{
    return HandicapGraph::forHandicaps(*HandicapList, frame, x, y, graphFile);
}

void StandardPlayerHandicap::jbInit()
{
    setSize(WIDTH, HEIGHT);
    handicapStats = new StandardPanel(this);
    handicapStats->setBounds(5, 5, 243, 50);
    lowLab = new StandardLabel(QStringLiteral("Low"), handicapStats);
    highLab = new StandardLabel(QStringLiteral("High"), handicapStats);
    currentLab = new StandardLabel(QStringLiteral("Current"), handicapStats);
    HcapLow = new StandardTextField(handicapStats);
    HcapHigh = new StandardTextField(handicapStats);
    HcapCurr = new StandardTextField(handicapStats);
    const int columns[3] = { 5, 65, 125 };
    StandardLabel *labels[3] = { lowLab, highLab, currentLab };
    StandardTextField *fields[3] = { HcapLow, HcapHigh, HcapCurr };
    for (int i = 0; i < 3; ++i) {
        labels[i]->setBounds(columns[i], 5, 55, 14);
        labels[i]->setAlignment(Qt::AlignCenter);
        fields[i]->setBounds(columns[i], 25, 55, 18);
        // The figures are results, so the fields are for display only.
        fields[i]->setEditable(false);
        fields[i]->setAlignment(Qt::AlignCenter);
    }
}

// The assignment destroys the previous engine; CopyStats must follow, or the fields would keep the
// old player's figures.
void StandardPlayerHandicap::changePlayer(const GolfPlayerPtr &player)
{
    Player = player;
    HandicapList = PlayerAmendHandicapRules::engineFor(*currentFile, player);
    CopyStats();
}

void StandardPlayerHandicap::CopyStats()
{
    const HandicapChangesRules::Figures figures = HandicapChangesRules::figures(*HandicapList, now);
    HcapCurr->setText(figures.current);
    HcapLow->setText(figures.lowest);
    HcapHigh->setText(figures.highest);
}

} // namespace golf

#include "moc_StandardPlayerHandicap.cpp"
