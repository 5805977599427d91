/*
 * Chooses the pop-up menu of a tree row by looking its record up in a table. The record's type
 * becomes a class name, and the first row with that name whose condition holds decides the entries
 * and the listener that handles them. Conditions look at the record, at its parent in the tree and
 * at the file's competition lists, for instance to tell an open competition from a closed one.
 * Because the first match wins, the order of rows with the same class name matters.
 */
#include "golf/window/PopupMenuRules.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/shell/GolfFile.h"
#include "golf/window/CardPopupRouting.h"

#include <algorithm>

namespace golf {

namespace {

using enum PopupCondition;
using enum PopupListener;

// The class names and entries are compared as whole strings, so a spelling changed in one place
// must change wherever it is matched.
QString s(const char *text)
{
    return QString::fromLatin1(text);
}

// Tells whether a row's condition fits the record. Conditions that differ in one yes-or-no fact
// share a case: the fact is worked out once and compared with which of them was asked for.
bool holds(const TreeRecord &record, const TreeRecord &parent, const GolfFile &file, PopupCondition condition)
{
    switch (condition) {
    case Always:
        return true;
    case CompetitionOpen:
    case CompetitionClosed: {
        const GolfCompetitionPtr competition = record.as<GolfCompetition>();
        // For a closed competition asked about CompetitionOpen this is true == false, so the row
        // is passed over. A record that is no competition fits neither condition.
        return competition && competition->isClosed() == (condition == CompetitionClosed);
    }
    case MainPlayerList:
    case CompetitorsOfOpenCompetition:
    case CompetitorsOfClosedCompetition: {
        const GolfPlayerListPtr list = record.as<GolfPlayerList>();
        if (!list)
            return false;
        // The player list does not know its state itself; the competition it belongs to is looked
        // up among the file's stroke play competitions.
        const GolfCompetitionPtr competition = list->getCompetition(*file.getCompetitionList());
        if (condition == MainPlayerList)
            return !competition;
        return competition && competition->isClosed() == (condition == CompetitorsOfClosedCompetition);
    }
    case PlayerOfMainList:
    case PlayerElsewhere: {
        const GolfPlayerListPtr list = parent.as<GolfPlayerList>();
        // The same player can be shown under several lists, so the parent row decides and not the
        // player. A parent that is no player list gives false, which makes the player match
        // PlayerElsewhere.
        const bool main = list && !list->getCompetition(*file.getCompetitionList())
            && !list->getMatchPlayCompetition(*file.getMatchPlayCompetitionList());
        return main == (condition == PlayerOfMainList);
    }
    case CardWithoutSurname:
    case CardOpen:
    case CardClosed: {
        const GolfCardPtr card = record.as<GolfCard>();
        if (!card)
            return false;
        // A card without a player counts as one without a surname. The null check must stay first,
        // since the second half reads the player.
        if (condition == CardWithoutSurname)
            return !card->getPlayer() || card->getPlayer()->getSurname().isEmpty();
        const GolfCompetitionPtr competition = CardPopupRouting::competitionOf(*card, file);
        // A card for which no competition is found counts as open, so it gets the amend and delete
        // entries.
        const bool closed = competition && competition->isClosed();
        return closed == (condition == CardClosed);
    }
    }
    return false;
}

} // namespace

// The CardWithoutSurname row must stay above CardOpen and CardClosed: such a card fits one of
// those as well, and would otherwise get their entries. Rows without entries or listener are
// deliberate stops that mean "no menu".
const std::vector<PopupRow> &PopupMenuRules::table()
{
    // clang-format off
    static const std::vector<PopupRow> rows {
        { s("golf.GolfCompetitionList"), Always, { s("New Stroke Play Competition") }, CompetitionPopupMenu },
        { s("golf.GolfMatchPlayCompetitionList"), Always, { s("New Match Play Competition") }, CompetitionMatchPlayPopupMenu },
        { s("golf.GolfCourseList"), Always, { s("New Course") }, CoursePopupMenu },
        { s("golf.GolfCompetition"), CompetitionOpen, { s("View Stroke Play Competition"), s("Amend Stroke Play Competition"),
              s("Delete Stroke Play Competition"), s("Administer Stroke Play Competition") }, CompetitionPopupMenu },
        { s("golf.GolfCompetition"), CompetitionClosed, { s("View Stroke Play Competition") }, CompetitionPopupMenu },
        { s("golf.GolfMatchPlayCompetition"), Always, { s("View Match Play Competition"), s("Amend Match Play Competition"),
              s("Delete Match Play Competition"), s("Administer Match Play Competition") }, CompetitionMatchPlayPopupMenu },
        { s("golf.GolfCourse"), Always, { s("View Course"), s("Amend Course"), s("Delete Course"), s("New Course Card") },
              CoursePopupMenu },
        { s("golf.GolfCourseCard"), Always, { s("View Course Card"), s("Amend Course Card"), s("Delete Course Card") },
              CourseCardPopupMenu },
        { s("golf.GolfPlayerList"), MainPlayerList, { s("New Player") }, PlayerPopupMenu },
        { s("golf.GolfPlayerList"), CompetitorsOfOpenCompetition, { s("Amend Competitors") }, CompetitionPlayerPopupMenu },
        { s("golf.GolfPlayerList"), CompetitorsOfClosedCompetition, {}, std::nullopt },
        { s("golf.GolfPlayer"), PlayerOfMainList, { s("View Player"), s("Amend Player"), s("Delete Player"),
              s("Amend Player Handicap") }, PlayerPopupMenu },
        { s("golf.GolfPlayer"), PlayerElsewhere, { s("View Competitor") }, PlayerPopupMenu },
        { s("golf.GolfCard"), CardWithoutSurname, {}, std::nullopt },
        { s("golf.GolfCard"), CardOpen, { s("Amend Card"), s("Delete Card"), s("View Card") }, CompetitionCardPopupMenu },
        { s("golf.GolfCard"), CardClosed, { s("View Card") }, CompetitionCardPopupMenu },
    };
    // clang-format on
    return rows;
}

// Gives the name used in the table's first column. A new record type needs a branch here as well
// as its rows, or choose finds nothing for it.
QString PopupMenuRules::recordClass(const TreeRecord &record)
{
    if (record.is<GolfCompetitionList>())
        return s("golf.GolfCompetitionList");
    if (record.is<GolfMatchPlayCompetitionList>())
        return s("golf.GolfMatchPlayCompetitionList");
    if (record.is<GolfCourseList>())
        return s("golf.GolfCourseList");
    if (record.is<GolfCompetition>())
        return s("golf.GolfCompetition");
    if (record.is<GolfMatchPlayCompetition>())
        return s("golf.GolfMatchPlayCompetition");
    if (record.is<GolfCourse>())
        return s("golf.GolfCourse");
    if (record.is<GolfCourseCard>())
        return s("golf.GolfCourseCard");
    if (record.is<GolfPlayerList>())
        return s("golf.GolfPlayerList");
    if (record.is<GolfPlayer>())
        return s("golf.GolfPlayer");
    if (record.is<GolfCard>())
        return s("golf.GolfCard");
    // An empty name tells choose that this kind of record has no menu.
    return QString();
}

std::optional<PopupChoice> PopupMenuRules::choose(
    const TreeRecord &record, const TreeRecord &parent, const GolfFile &file)
{
    const QString recordClassName = recordClass(record);
    if (recordClassName.isEmpty())
        return std::nullopt;
    for (const PopupRow &row : table()) {
        if (row.recordClass != recordClassName || !holds(record, parent, file, row.condition))
            continue;
        // An empty row ends the search instead of passing on to the next, which is how a card
        // without a surname ends up with no menu.
        if (row.entries.empty() || !row.listener)
            return std::nullopt;
        return PopupChoice { row.entries, *row.listener };
    }
    return std::nullopt;
}

// Collects the entries in the order of their first appearance in the table, whatever the
// conditions say.
std::vector<QString> PopupMenuRules::allEntries()
{
    std::vector<QString> entries;
    for (const PopupRow &row : table()) {
        for (const QString &entry : row.entries) {
            // Entries can stand in more than one row: "View Card" is listed for open and for
            // closed cards but is returned once.
            if (std::find(entries.begin(), entries.end(), entry) == entries.end())
                entries.push_back(entry);
        }
    }
    return entries;
}

} // namespace golf
