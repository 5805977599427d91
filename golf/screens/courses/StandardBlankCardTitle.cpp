/*
 * Builds a row of nine bordered labels and, for the heading row, fills in the column names. The
 * base constructor creates and places the cells before a derived constructor's body runs, so
 * subclasses can write into them at once.
 */
#include "golf/screens/courses/StandardBlankCardTitle.h"

#include "golf/screens/courses/StandardBlankCardRules.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/PlainLabel.h"

namespace golf {

StandardBlankCardRow::StandardBlankCardRow(QWidget *parent)
    : QWidget(parent)
{
    resize(WIDTH, HEIGHT);
    setAttribute(Qt::WA_TranslucentBackground);
    for (int column = 0; column < 9; ++column) {
        auto *label = plainLabel(QString(), this);
        label->setFont(StandardApplicationSkin::LABELFONT());
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(
            QStringLiteral("QLabel { border: 1px solid black; color: black; background: transparent; }"));
        // Columns step by 30 but are 31 wide, so neighbours share a border: column 1 starts at 50,
        // the last pixel of the 51 wide marker cell, and column 2 at 80.
        const int x = column == 0 ? 0 : 50 + 30 * (column - 1);
        label->setGeometry(x, 0, column == 0 ? MARKERWIDTH : COLUMNWIDTH, HEIGHT);
        cells[std::size_t(column)] = label;
    }
}

StandardBlankCardTitle::StandardBlankCardTitle(QWidget *parent)
    : StandardBlankCardRow(parent)
{
    const auto texts = StandardBlankCardRules::headings();
    for (int column = 0; column < 9; ++column)
        cells[std::size_t(column)]->setText(texts[std::size_t(column)]);
}

} // namespace golf

#include "moc_StandardBlankCardTitle.cpp"
