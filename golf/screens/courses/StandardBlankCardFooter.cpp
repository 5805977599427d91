#include "golf/screens/courses/StandardBlankCardFooter.h"

#include "golf/screens/courses/StandardBlankCardRules.h"

namespace golf {

StandardBlankCardFooter::StandardBlankCardFooter(
    int type, int competitionType, const GolfCard &card, QWidget *parent)
    : StandardBlankCardRow(parent)
{
    // The row's cells in the columns they stand in; SI, strokes and net
    // stay out of a totals row.
    const int columns[] = { 0, 1, 2, 3, 6, 8 };
    cells[4]->hide();
    cells[5]->hide();
    cells[7]->hide();
    const auto footer = StandardBlankCardRules::footerCells(type, competitionType, *card.getHoles());
    for (std::size_t i = 0; i < footer.size(); ++i) {
        QLabel *label = cells[std::size_t(columns[i])];
        label->setText(footer[i].text);
        label->setVisible(footer[i].visible);
    }
}

} // namespace golf

#include "moc_StandardBlankCardFooter.cpp"
