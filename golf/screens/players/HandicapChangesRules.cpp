/*
 * Turns the items of a player's handicap history into table cells. Each item is an amendment, the
 * player with the initial handicap, or a card, and getValueAt() picks the wording and figures by
 * that kind. The old and new figures of a card are not stored in the row but asked of the engine
 * for moments around the card's date. A missing engine counts as zero rows, which is what keeps
 * the row lookups from reaching a null pointer.
 */
#include "golf/screens/players/HandicapChangesRules.h"

#include "golf/model/GolfHandicapList.h"
#include "platform/JavaText.h"

namespace golf {

namespace {

const QString datePattern = QStringLiteral("dd MMM yyyy HH:mm a");

// The unrounded-looking text comes straight from the engine's float value at that moment, with no
// formatting to a fixed number of decimals here.
QString exactAt(const GolfHandicapList &engine, qint64 date)
{
    return platform::floatToString(engine.getHandicapStats(date)->getValueFlt());
}

} // namespace

HandicapChangesRules::HandicapChangesRules(const GolfHandicapList *engine)
    : engine(engine)
{
}

int HandicapChangesRules::getRowCount() const
{
    return engine ? engine->size() : 0;
}

QString HandicapChangesRules::getColumnName(int column)
{
    switch (column) {
    case 0:
        return QStringLiteral("Date & Time");
    case 1:
        return QStringLiteral("Old");
    case 2:
        return QStringLiteral("Type");
    case 3:
        return QStringLiteral("New");
    default:
        return QStringLiteral("invalid");
    }
}

QString HandicapChangesRules::getValueAt(int row, int column) const
{
    const QString error = QStringLiteral("error");
    // The row test also covers a missing engine: the count is then 0, so every row is refused
    // before the engine is used.
    if (row < 0 || row >= getRowCount() || column < 0 || column >= COLUMNS)
        return error;
    const GolfHandicapList::Item &item = engine->get(row);
    if (const auto *reset = std::get_if<GolfHandicapResetPtr>(&item)) {
        const qint64 date = (*reset)->getHandicapApplyDate();
        switch (column) {
        case 0:
            return platform::formatDate(date, datePattern);
        case 1:
            // The old figure is taken one step before the amendment applies; the new one is the
            // amendment's own figure, not a computed one.
            return exactAt(*engine, date - 1);
        case 2:
            return QStringLiteral("Handicap Amendment");
        default:
            return platform::floatToString((*reset)->getHandicapReset());
        }
    }
    if (const auto *player = std::get_if<GolfPlayerPtr>(&item)) {
        switch (column) {
        case 0:
            return QStringLiteral("-");
        case 2:
            return QStringLiteral("Initial Handicap");
        // Old and New both show the initial handicap, as nothing came before it.
        default:
            return platform::floatToString((*player)->getInitialHcap());
        }
    }
    // Only a card is left at this point; std::get would throw if the variant gained another kind
    // without a branch above.
    const GolfCardPtr &card = std::get<GolfCardPtr>(item);
    const qint64 date = card->getDateTime();
    switch (column) {
    case 0:
        return platform::formatDate(date, datePattern);
    case 1:
        return exactAt(*engine, date);
    case 2:
        return QStringLiteral("Golf Card");
    default:
        // One step after the card's time, so that Old and New query the engine on two different
        // moments.
        return exactAt(*engine, date + 1);
    }
}

Qt::Alignment HandicapChangesRules::alignment(int column)
{
    return (column == 1 || column == 3 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

int HandicapChangesRules::preferredWidth(int column)
{
    // The widths add up to 296. The array is sized by COLUMNS, so a new column needs a width here
    // as well as a name and a value.
    static constexpr int widths[COLUMNS] = { 118, 32, 114, 32 };
    return column >= 0 && column < COLUMNS ? widths[column] : 0;
}

bool HandicapChangesRules::amendsRow(int row) const
{
    if (row < 0 || row >= getRowCount())
        return false;
    // Rows for the player and for cards fail this test, so they cannot be amended or deleted from
    // the table.
    return std::holds_alternative<GolfHandicapResetPtr>(engine->get(row));
}

HandicapChangesRules::Figures HandicapChangesRules::figures(const GolfHandicapList &engine, qint64 now)
{
    const GolfHandicapPtr stats = engine.getHandicapStats(now);
    return { platform::floatToString(stats->getValueFlt()), platform::floatToString(stats->getLowest()),
        platform::floatToString(stats->getHighest()) };
}

} // namespace golf
