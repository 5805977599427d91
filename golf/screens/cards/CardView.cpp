/*
 * Builds a search dialog over the cards of one file and shows the results in a table. The
 * constructor collects the file's cards once into tempCardList and fills the controls with the
 * default criteria. "Find" then reads the controls through criteria(), filters tempCardList and
 * hands the result to the table. A selection in the table enables "View Card", which opens the
 * selected record in its own dialog.
 */
#include "golf/screens/cards/CardView.h"

#include "golf/screens/cards/CardDisplay.h"
#include "golf/screens/cards/CardViewTable.h"
#include "golf/screens/cards/StandardSearch.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardTable.h"
#include "platform/Clock.h"

#include <QItemSelectionModel>

namespace golf {

StandardComboBox *CardView::choice(
    QWidget *column, const QString &title, const QPoint &at, const QStringList &entries)
{
    // The box sits 5 inside its frame on each side, hence 190 + 10 = 200 wide and 20 + 10 = 30
    // high.
    auto *frame = new StandardFramePanel(column);
    frame->move(at);
    auto *box = new StandardComboBox(frame);
    box->setBounds(5, 5, 190, 20);
    box->addItems(entries);
    box->setCurrentIndex(0);
    frame->setSize(200, 30);
    frame->addSmallLabel(title);
    return box;
}

// The card list is built from currentFile, not from the parameter, which has been moved from by
// then. This relies on currentFile being declared before tempCardList in the class.
CardView::CardView(QWidget *owner, const QString &title, Modality modal, int x, int y, GolfFilePtr file)
    : StandardDialog(owner, title, modal, QStringLiteral("CardView"))
    , currentFile(std::move(file))
    , tempCardList(CardSearchRules::allCards(*currentFile))
{
    const qint64 now = platform::currentMSecsSinceEpoch();
    const CardSearchRules start(now);
    auto *searchFrame = new StandardFramePanel(this);
    // The buttons are 25 high, so the column is 10 taller than 550 to hold
    // "Find" at its place inside its frame.
    searchFrame->setGeometry(0, 0, 210, 560);
    searchFrame->setSize(210, 540);
    player = choice(
        searchFrame, QStringLiteral("Player"), { 5, 5 }, CardSearchRules::playerEntries(*currentFile));
    // The ranges start from the defaults in CardSearchRules, so holes, for example, open at 0 to
    // 18.
    date = new StandardSearch(
        QStringLiteral("Date"), StandardSearch::Values::Dates, start.lowDate, start.highDate, searchFrame);
    date->move(5, 55);
    holes = new StandardSearch(QStringLiteral("Holes"), StandardSearch::Values::WholeNumbers, start.holes.low,
        start.holes.high, searchFrame);
    holes->move(5, 125);
    gross = new StandardSearch(QStringLiteral("Gross"), StandardSearch::Values::WholeNumbers, start.gross.low,
        start.gross.high, searchFrame);
    gross->move(5, 195);
    net = new StandardSearch(QStringLiteral("Net"), StandardSearch::Values::WholeNumbers, start.net.low,
        start.net.high, searchFrame);
    net->move(5, 265);
    stableford = new StandardSearch(QStringLiteral("Stableford"), StandardSearch::Values::WholeNumbers,
        start.stableford.low, start.stableford.high, searchFrame);
    stableford->move(5, 335);
    course = choice(
        searchFrame, QStringLiteral("Course"), { 5, 405 }, CardSearchRules::courseEntries(*currentFile));
    competition = choice(searchFrame, QStringLiteral("Competition"), { 5, 455 },
        CardSearchRules::competitionEntries(*currentFile));
    find = new StandardButton(QStringLiteral("Find"), searchFrame);
    find->setBounds(70, 510, 70, 20);
    searchFrame->addLabel(QStringLiteral("View Cards"));

    table = new CardViewTable(currentFile, tempCardList, this);
    table->setGeometry(220, 0, 718, 540);
    // The constructor of the table already took this list, but setNewCardList also fits the inner
    // table to the widget, whose size is 718 x 540 only after the line above.
    table->setNewCardList(tempCardList);
    view = new StandardButton(QStringLiteral("View Card"), this);
    view->setBounds(534, 550, 90, 20);
    view->setEnabled(false);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    connect(find, &QAbstractButton::clicked, this, &CardView::jButton2_actionPerformed);
    connect(view, &QAbstractButton::clicked, this, &CardView::jButton1_actionPerformed);
    connect(table->getTable()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &CardView::lineSelected);
}

CardSearchRules CardView::criteria() const
{
    // The moment passed here is just a seed: both dates are overwritten below. Par has no control
    // in this dialog, so it keeps its default of "Any".
    CardSearchRules rules(date->getLow());
    rules.player = player->currentIndex();
    rules.course = course->currentIndex();
    rules.competition = competition->currentIndex();
    rules.dateBetween = date->isBetween();
    rules.lowDate = date->getLow();
    rules.highDate = date->getHigh();
    // StandardSearch serves dates and numbers through the same getters, so the number criteria are
    // narrowed to int here.
    const auto range = [](const StandardSearch &search) {
        return CardSearchRules::Range { search.isBetween(), int(search.getLow()), int(search.getHigh()) };
    };
    rules.holes = range(*holes);
    rules.gross = range(*gross);
    rules.net = range(*net);
    rules.stableford = range(*stableford);
    return rules;
}

void CardView::jButton2_actionPerformed()
{
    // The search runs over tempCardList, not over the rows shown, so a wider search after a narrow
    // one finds the dropped cards again.
    table->setNewCardList(criteria().search(*currentFile, *tempCardList));
    // With UniqueConnection Qt refuses a second connection to the same selection model, so
    // repeated searches do not pile up calls of lineSelected.
    connect(table->getTable()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &CardView::lineSelected, Qt::UniqueConnection);
    // Resetting a model clears the selection without selectionChanged, so lineSelected is not
    // called and the button has to be disabled by hand.
    view->setEnabled(false);
}

void CardView::lineSelected()
{
    view->setEnabled(table->getSelectedCard() != nullptr);
}

void CardView::jButton1_actionPerformed()
{
    // The local pointer holds the card for as long as the modal display runs.
    const GolfCardPtr card = table->getSelectedCard();
    if (!card)
        return;
    CardDisplay display(frame, x(), y(), card, currentFile);
    display.exec();
}

} // namespace golf

#include "moc_CardView.cpp"
