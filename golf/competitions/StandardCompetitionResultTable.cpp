/*
 * Shows one competition either overall or for a single round, with buttons on the left to choose
 * the view. A click, or Up and Down on a focused button, ends in RoundSelect_actionPerformed,
 * which calls setCompetition for the overall view or setDisplayRound for a round. Both first bring
 * the table model to the new view, then switch the detail panels and button marks through
 * showOverall, and last set the column widths, because the model's columns differ from view to
 * view. displayRound is 0 for the overall view and otherwise the round number, one more than the
 * button's index in roundButtons.
 */
#include "golf/competitions/StandardCompetitionResultTable.h"

#include "golf/competitions/StandardCompetitionBasic.h"
#include "golf/competitions/StandardCompetitionResultTableModel.h"
#include "golf/competitions/StandardCompetitionResultTableRenderer.h"
#include "golf/competitions/StandardCompetitionRoundBasic.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardPrintSubTitlePanel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTable.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace golf {

StandardCompetitionResultTable::StandardCompetitionResultTable(GolfCompetitionPtr c, QWidget *parent)
    : QWidget(parent)
    , overallComp(new StandardSmallButton(QStringLiteral("Overall"), this))
    , overallPanel(new StandardCompetitionBasic(StandardCompetitionBasic::Layout::Wide, DialogMode::View))
    , roundPanel(new StandardCompetitionRoundBasic)
    , tabPanel(new StandardFramePanel(this))
    , tablePanel(new StandardPanel)
    , table(new StandardTable)
    , tableModel(new StandardCompetitionResultTableModel(this))
{
    overallComp->setBounds(0, 0, 60, StandardSmallButton::HEIGHT);
    overallPanel->setParent(tabPanel);
    overallPanel->move(5, 5);
    roundPanel->setParent(tabPanel);
    roundPanel->move(5, 5);
    roundPanel->hide();
    tablePanel->setParent(tabPanel);
    // The table ends at y 475, which leaves 5 of the frame's 480 below it; across, 5 + 573 + 5
    // gives the frame's 583.
    tablePanel->setBounds(5, 105, TABLEWIDTH, TABLEHEIGHT);
    table->setParent(tablePanel);
    table->setGeometry(0, 0, TABLEWIDTH, TABLEHEIGHT);
    table->setModel(tableModel);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Without focus on the table, the arrow keys stay with the buttons, where the event filter
    // waits for them.
    table->setFocusPolicy(Qt::NoFocus);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->setItemDelegate(new StandardCompetitionResultTableRenderer(table));
    table->setCellFont(StandardCompetitionResultTableRenderer::cellFont());
    QFont heading = StandardCompetitionResultTableRenderer::cellFont();
    table->horizontalHeader()->setFont(heading);
    table->horizontalHeader()->setSectionsMovable(false);
    tabPanel->setSize(583, 480);
    tabPanel->addLabel(QStringLiteral("Standings"));
    tabPanel->move(60, 0);
    resize(WIDTH, HEIGHT);

    connect(overallComp, &QAbstractButton::clicked, this,
        &StandardCompetitionResultTable::RoundSelect_actionPerformed);
    // Key presses go to the focused button, not to this widget, so each button needs the filter
    // for Up and Down to work.
    overallComp->installEventFilter(this);
    // This comes last because it fills the panels, the model and the buttons set up above.
    setCompetition(std::move(c));
}

QString StandardCompetitionResultTable::getTitle() const
{
    return tabPanel->titleText();
}

void StandardCompetitionResultTable::setTitle(const QString &text)
{
    tabPanel->setTitleText(text);
}

// Expects displayRound to be set already, since it decides which round button is marked. With
// displayRound 2 and overall false, only the button at index 1 is marked.
void StandardCompetitionResultTable::showOverall(bool overall)
{
    overallPanel->setVisible(overall);
    roundPanel->setVisible(!overall);
    // Every button takes the focus from Tab, top to bottom; the focus
    // moves with a choice made while one of them has it, so no other
    // button shows the focus beside the chosen one.
    StandardSmallButton *chosen = overallComp;
    bool focused = false;
    const auto mark = [&](StandardSmallButton *button, bool on) {
        focused = focused || button->hasFocus();
        button->setSelectedAttribs(on);
        if (on)
            chosen = button;
    };
    mark(overallComp, overall);
    for (std::size_t k = 0; k < roundButtons.size(); ++k)
        mark(roundButtons[k], !overall && int(k) + 1 == displayRound);
    if (focused)
        chosen->setFocus();
}

bool StandardCompetitionResultTable::eventFilter(QObject *watched, QEvent *event)
{
    // Up and Down choose the button above or below.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            std::vector<StandardSmallButton *> group { overallComp };
            group.insert(group.end(), roundButtons.begin(), roundButtons.end());
            const auto at = std::find(group.begin(), group.end(), watched);
            if (at != group.end()) {
                // The end iterator stands for no neighbour, reached by Up on "Overall" or Down on
                // the last round. The key is consumed even then, so it does not travel on to other
                // widgets.
                const auto next = key == Qt::Key_Up ? (at == group.begin() ? group.end() : at - 1) : at + 1;
                // The focus moves before the click, because a click on "Overall" hides the round
                // buttons for a moment and a hidden button cannot keep the focus.
                if (next != group.end()) {
                    (*next)->setFocus();
                    (*next)->click();
                }
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Accepts null, which leaves an empty table and no round buttons. The view is overall afterwards,
// whatever round was shown before.
void StandardCompetitionResultTable::setCompetition(GolfCompetitionPtr c)
{
    competition = std::move(c);
    displayRound = 0;
    if (competition) {
        setTitle(competition->getName()
            + (competition->isClosed() ? QStringLiteral(" - Overall Result")
                                       : QStringLiteral(" - Overall Standings")));
    }
    overallPanel->setCompetition(competition);
    roundPanel->setCompetition(competition);
    tableModel->setCompetition(competition);
    // Buttons of rounds no longer there wait hidden for a later competition.
    for (StandardSmallButton *button : roundButtons) {
        button->hide();
        spareButtons.push_back(button);
    }
    roundButtons.clear();
    const int rounds = competition ? competition->getNoRounds() : 0;
    for (int k = 1; k <= rounds; ++k) {
        StandardSmallButton *button = nullptr;
        // A spare button is already connected and filtered, so only a new one is wired; wiring it
        // again would run the slot twice a click. Spares come from the back, so the former "Round
        // 3" may return as "Round 1", and text and position are set afresh.
        if (spareButtons.empty()) {
            button = new StandardSmallButton(this);
            connect(button, &QAbstractButton::clicked, this,
                &StandardCompetitionResultTable::RoundSelect_actionPerformed);
            button->installEventFilter(this);
        } else {
            button = spareButtons.back();
            spareButtons.pop_back();
        }
        button->setText(QStringLiteral("Round %1").arg(k));
        button->setBounds(0, 20 * k, 60, StandardSmallButton::HEIGHT);
        button->show();
        roundButtons.push_back(button);
    }
    showOverall(true);
    setColumnStyles();
}

// The model checks the range first, so a refusal changes nothing here. Its acceptance also proves
// that there is a competition, which the title needs.
bool StandardCompetitionResultTable::setDisplayRound(int n)
{
    if (!tableModel->setDisplayRound(n))
        return false;
    displayRound = n;
    setTitle(competition->getName() + QStringLiteral(" - Round %1 Standings").arg(n));
    roundPanel->setRound(n);
    showOverall(false);
    setColumnStyles();
    return true;
}

void StandardCompetitionResultTable::setCompetitionResultList()
{
    // The model's setCompetition goes back to the overall view, so the round is remembered and
    // chosen again afterwards.
    const int round = displayRound;
    tableModel->setCompetition(competition);
    if (round > 0)
        tableModel->setDisplayRound(round);
    setColumnStyles();
}

void StandardCompetitionResultTable::setColumnStyles()
{
    QHeaderView *header = table->horizontalHeader();
    // The minimum is set before the widths because the header raises any smaller section to its
    // minimum.
    header->setMinimumSectionSize(StandardCompetitionResultTableModel::MINCOLUMNWIDTH);
    const std::vector<int> widths = tableModel->columnWidths();
    for (std::size_t column = 0; column < widths.size(); ++column) {
        header->setSectionResizeMode(int(column), QHeaderView::Fixed);
        header->resizeSection(int(column), widths[column]);
    }
}

int StandardCompetitionResultTable::getTotalWidth() const
{
    // With one number column the widths are 30 + 480 + 40 = 550, and 23 more gives 573, the
    // table's own width.
    int total = 23;
    for (const int width : tableModel->columnWidths())
        total += width;
    return total;
}

int StandardCompetitionResultTable::getTotalHeight() const
{
    // The extra row is the heading, counted as high as a data row: 10 rows of 20 pixels give 20 *
    // 11 + 5 = 225.
    return table->verticalHeader()->defaultSectionSize() * (tableModel->rowCount() + 1) + 5;
}

void StandardCompetitionResultTable::RoundSelect_actionPerformed()
{
    // Only a signal gives a sender; called directly, with none, the slot matches no button and
    // does nothing.
    QObject *source = sender();
    if (source == overallComp) {
        // The argument is a copy, so moving it back into the same member does not empty it.
        setCompetition(competition);
        return;
    }
    for (std::size_t k = 0; k < roundButtons.size(); ++k) {
        if (roundButtons[k] == source) {
            setDisplayRound(int(k) + 1);
            return;
        }
    }
}

} // namespace golf

#include "moc_StandardCompetitionResultTable.cpp"
