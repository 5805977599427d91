/*
 * Lets the user pair two undrawn entries into one tie. The constructor sorts and thins the entries
 * through MatchPlayRoundDraw::offered() and fills both boxes with the same rows; the box handlers
 * keep the two selections apart, and the button appends the chosen slips to the caller's list and
 * accepts the dialog. Row i of either box stands for sortedTieDrawSlips[i] and places[i], so those
 * two vectors must stay parallel.
 */
#include "golf/competitions/matchplay/MatchPlayManualTie.h"

#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardLabel.h"

#include <QCloseEvent>

namespace golf {

// `selected` is kept by reference and must outlive the dialog; the slips on offer are copied.
MatchPlayManualTie::MatchPlayManualTie(QWidget *frame, const QString &title, Modality modal, int x, int y,
    const MatchPlayRoundDraw::Slips &remaining, MatchPlayRoundDraw::Slips &selected, int no)
    : StandardDialog(frame, title, modal, QString())
    , places(MatchPlayRoundDraw::offered(remaining))
    , selectedList(selected)
    , tieNo(no)
{
    for (const int place : places)
        sortedTieDrawSlips.push_back(remaining[std::size_t(place)]);

    outerPanel = new StandardFramePanel(this);
    outerPanel->setSize(250, 90);
    innerPanel = new StandardPanel(outerPanel);
    innerPanel->setBounds(5, 5, 240, 80);
    player1 = new StandardComboBox(innerPanel);
    player1->setBounds(5, 5, 230, 23);
    vsLab = new StandardLabel(QStringLiteral("vs"), innerPanel);
    vsLab->setBounds(5, 30, 230, 16);
    vsLab->setAlignment(Qt::AlignCenter);
    player2 = new StandardComboBox(innerPanel);
    player2->setBounds(5, 55, 230, 22);
    outerPanel->addSmallLabel(QStringLiteral("Tie %1 Details").arg(tieNo));
    outerPanel->move(0, 0);
    addTie = new StandardButton(QStringLiteral("Add Tie"), this);
    addTie->setBounds(95, 130, 60, 31);

    following = true;
    setFields(player1);
    setFields(player2);
    player1->setCurrentIndex(0);
    player2->setCurrentIndex(sortedTieDrawSlips.size() > 1 ? 1 : 0);
    following = false;

    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 270, y + 192, 295, 520);

    // Connected only after the boxes are filled, so the initial selections reach no handler.
    connect(player1, &StandardComboBox::actionPerformed, this, &MatchPlayManualTie::player1_actionPerformed);
    connect(player2, &StandardComboBox::actionPerformed, this, &MatchPlayManualTie::player2_actionPerformed);
    connect(addTie, &QAbstractButton::clicked, this, &MatchPlayManualTie::jButton1_actionPerformed);
}

void MatchPlayManualTie::setFields(StandardComboBox *list)
{
    for (const GolfMatchPlayDrawSlip &slip : sortedTieDrawSlips)
        list->addItem(slip.toString());
}

// Turns the row, which follows the sorted order, back into a place in the caller's list; -1 when
// no row is selected.
int MatchPlayManualTie::getChosen1() const
{
    const int i = player1->currentIndex();
    return i >= 0 && i < int(places.size()) ? places[std::size_t(i)] : -1;
}

int MatchPlayManualTie::getChosen2() const
{
    const int i = player2->currentIndex();
    return i >= 0 && i < int(places.size()) ? places[std::size_t(i)] : -1;
}

// When the new row equals the other box's, the other box gives way: with three rows, choosing 1
// while player2 is on 1 moves player2 to 2. `following` keeps player2's handler from answering
// that change.
void MatchPlayManualTie::player1_actionPerformed()
{
    if (following)
        return;
    following = true;
    player2->setCurrentIndex(
        MatchPlayRoundDraw::otherChoice(player1->currentIndex(), player2->currentIndex(), player1->count()));
    following = false;
}

void MatchPlayManualTie::player2_actionPerformed()
{
    if (following)
        return;
    following = true;
    player1->setCurrentIndex(
        MatchPlayRoundDraw::otherChoice(player2->currentIndex(), player1->currentIndex(), player2->count()));
    following = false;
}

void MatchPlayManualTie::jButton1_actionPerformed()
{
    const int i1 = player1->currentIndex();
    const int i2 = player2->currentIndex();
    // Compares rows, not names, so two byes on different rows can make a tie.
    if (i1 < 0 || i2 < 0 || i1 == i2)
        return;
    selectedList.push_back(sortedTieDrawSlips[std::size_t(i1)]);
    selectedList.push_back(sortedTieDrawSlips[std::size_t(i2)]);
    // Set before accept(), since closeEvent() refuses to close until it is.
    added = true;
    accept();
}

void MatchPlayManualTie::closeEvent(QCloseEvent *event)
{
    if (added)
        event->accept();
    else
        event->ignore();
}

} // namespace golf

#include "moc_MatchPlayManualTie.cpp"
