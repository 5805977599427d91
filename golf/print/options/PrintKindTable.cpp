/*
 * Maps the type of an object to the ways it can be printed, each a label with a function that
 * builds the document. The constructor registers the four lists, and addKind can extend the table
 * later. A caller gets the labels for an object from kindsFor and passes one back to build, which
 * looks up the same row by type and label.
 */
#include "golf/print/options/PrintKindTable.h"

#include "golf/model/GolfAllCompetitionsList.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/lists/AllCompetitionsListPrintOut.h"
#include "golf/print/lists/CardListPrintOut.h"
#include "golf/print/lists/CourseListPrintOut.h"
#include "golf/print/lists/PlayerListPrintOut.h"
#include "golf/shell/GolfFile.h"

#include <algorithm>

namespace golf {

PrintKindTable::PrintKindTable()
{
    addKind<GolfCourseList>(QStringLiteral("GolfCourseList"), QStringLiteral("Print Course List"),
        [](const std::shared_ptr<GolfCourseList> &list, GolfFile *) {
            return CourseListPrintOut::getListPrintOut(*list);
        });
    // The return type is spelled out because the two returns differ, a null pointer and a
    // print-out, and could not be deduced as one type.
    addKind<GolfPlayerList>(QStringLiteral("GolfPlayerList"), QStringLiteral("Print Player List"),
        [](const std::shared_ptr<GolfPlayerList> &list, GolfFile *file) -> std::unique_ptr<PrintDocument> {
            // The handicaps are worked out from the file's cards and resets, so without a file
            // there is no document.
            if (!file)
                return nullptr;
            return PlayerListPrintOut::getListPrintOut(*list, *file);
        });
    addKind<GolfCardList>(QStringLiteral("GolfCardList"), QStringLiteral("Print Card List"),
        [](const std::shared_ptr<GolfCardList> &list, GolfFile *) {
            return CardListPrintOut::getListPrintOut(*list);
        });
    addKind<GolfAllCompetitionsList>(QStringLiteral("GolfAllCompetitionsList"),
        QStringLiteral("Print Competition List"),
        [](const std::shared_ptr<GolfAllCompetitionsList> &list, GolfFile *) {
            return AllCompetitionsListPrintOut::getListPrintOut(*list);
        });
}

PrintKindTable &PrintKindTable::program()
{
    // Created on first use and shared by all callers, so a kind added through this reference is
    // seen by later lookups.
    static PrintKindTable table;
    return table;
}

// Keeps one row per type and one kind per label within it. A repeated label leaves the first
// registration in place and drops the new one, and a class name given for a type already present
// is not used.
void PrintKindTable::addKind(std::type_index type, const QString &className, Kind kind)
{
    for (Row &row : table) {
        if (row.type == type) {
            const bool known = std::any_of(row.kinds.begin(), row.kinds.end(),
                [&](const Kind &existing) { return existing.label == kind.label; });
            if (!known)
                row.kinds.push_back(std::move(kind));
            return;
        }
    }
    table.push_back({ type, className, { std::move(kind) } });
}

// Types must be equal, so a row for a base class does not serve an object stored as a derived one.
// The result points into the table and should not be kept across a call of addKind.
const PrintKindTable::Row *PrintKindTable::rowFor(const PrintObject &printObject) const
{
    if (!printObject.has_value())
        return nullptr;
    for (const Row &row : table) {
        if (row.type == printObject.type())
            return &row;
    }
    return nullptr;
}

QStringList PrintKindTable::kindsFor(const PrintObject &printObject) const
{
    QStringList labels;
    if (const Row *row = rowFor(printObject)) {
        for (const Kind &kind : row->kinds)
            labels << kind.label;
    }
    // An empty object or an unregistered type gives an empty list.
    return labels;
}

const PrintKindTable::Kind *PrintKindTable::find(const PrintObject &printObject, const QString &label) const
{
    const Row *row = rowFor(printObject);
    if (!row)
        return nullptr;
    for (const Kind &kind : row->kinds) {
        if (kind.label == label)
            return &kind;
    }
    return nullptr;
}

std::unique_ptr<PrintDocument> PrintKindTable::build(
    const PrintObject &printObject, const QString &label, GolfFile *file) const
{
    const Kind *kind = find(printObject, label);
    // An unknown label and a kind without a build function both end in a null document, so callers
    // have to check the result.
    if (!kind || !kind->build)
        return nullptr;
    return kind->build(printObject, file);
}

} // namespace golf
