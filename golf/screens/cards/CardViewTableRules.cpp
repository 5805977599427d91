/*
 * Supplies the text, heading, width and alignment of the card table by column number, without
 * keeping state. A cell's text is worked out from the card on each call, with a lookup of its
 * competition in the file to decide which scores apply.
 */
#include "golf/screens/cards/CardViewTableRules.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFile.h"

#include <array>

namespace golf {

namespace {

// In column order. They add up to 694, which leaves 24 of the 718 that CardView gives the table.
// The array's size is tied to COLUMNS: an extra width does not compile, a forgotten one becomes 0.
constexpr std::array<int, CardViewTableRules::COLUMNS> widths { 130, 60, 40, 40, 40, 40, 40, 150, 154 };

} // namespace

int CardViewTableRules::columnWidth(int column)
{
    if (column < 0 || column >= COLUMNS)
        return 0;
    return widths[std::size_t(column)];
}

QString CardViewTableRules::heading(int column)
{
    switch (column) {
    case 0:
        return QStringLiteral("Player Name");
    case 1:
        return QStringLiteral("Date");
    case 2:
        return QStringLiteral("Holes");
    case 3:
        return QStringLiteral("Par");
    case 4:
        return QStringLiteral("Gross");
    case 5:
        return QStringLiteral("Net");
    case 6:
        return QStringLiteral("Stb");
    case 7:
        return QStringLiteral("Course");
    case 8:
        return QStringLiteral("(Round)Competition");
    default:
        return QStringLiteral("invalid");
    }
}

// The card must have its holes, as they are dereferenced before the column is looked at.
QString CardViewTableRules::value(const GolfCard &card, const GolfFile &file, int column)
{
    const GolfCardHoles &holes = *card.getHoles();
    GolfCompetitionPtr competition;
    // A practice card, or one whose competition is not found, leaves this null. Both flags below
    // are then false and gross, net and points are all shown as numbers.
    if (!card.isPractice())
        competition = file.getCompetitionList()->findCompetition(card.getCompetitionRef());
    const bool stableford = competition && competition->getType() == GolfCompetition::STABLEFORD;
    const bool otherCompetition = competition && !stableford;
    const QString dash = QStringLiteral("-");
    switch (column) {
    case 0:
        return card.getPlayer() ? card.getPlayer()->getFullName(true) : QString();
    case 1:
        return card.getDateNoTime();
    case 2:
        return QString::number(holes.getEnabledHoles());
    case 3:
        return QString::number(holes.getPar());
    case 4:
        // On a stableford card columns 4 and 5 read "-" and column 6 the points; on another
        // competition's card it is the reverse.
        return stableford ? dash : QString::number(holes.getScore());
    case 5:
        return stableford ? dash : QString::number(holes.getNetScore());
    case 6:
        return otherCompetition ? dash : QString::number(holes.getStableford());
    case 7:
        return card.getCourse() ? card.getCourse()->getName() : QString();
    case 8:
        if (card.isPractice())
            return QStringLiteral("Practice");
        // Round 2 gives "(R2) " and then the card's own reference, which is shown even when the
        // lookup found no competition.
        return QStringLiteral("(R") + QString::number(card.getRound()) + QStringLiteral(") ")
            + card.getCompetitionRef();
    default:
        return QStringLiteral("error");
    }
}

bool CardViewTableRules::leftAligned(int column)
{
    return column == 0 || column == 7 || column == 8;
}

} // namespace golf
