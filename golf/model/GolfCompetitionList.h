#pragma once

#include "golf/model/CompetitionCardSource.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/RecordList.h"
#include "platform/JavaVector.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>

namespace golf {

class GolfCompetitionList;
using GolfCompetitionListPtr = std::shared_ptr<GolfCompetitionList>;

// The stroke-play and stableford competitions of a data file, the latest end
// date first.
class GolfCompetitionList : public platform::objstream::Storable,
                            public RecordList<GolfCompetitionList, GolfCompetition>
{
public:
    static const platform::objstream::ClassForm &storedForm();

    // Empty, with a new default competition as the current one.
    GolfCompetitionList();

    // Competition i, which also becomes the cursor; std::out_of_range outside.
    GolfCompetitionPtr get(int index);
    // Appends and sorts; true.
    bool add(GolfCompetitionPtr competition);
    // By end date, the latest first; equal end dates keep their order.
    void sort();
    // Removes the competition at the cursor and makes the one that moves
    // into its place current; when none follows, the cursor is past the end
    // with no current competition. False only when the cursor is on none.
    bool deleteCurrent();

    // A competition of the same name (case-sensitive) is listed.
    bool alreadyExists(const GolfCompetition &competition) const;
    // The first competition of that name, left under the cursor; null for a
    // null name or no match.
    GolfCompetitionPtr getCompetition(const QString &name);
    // The same competition, found without moving the cursor (which the data
    // file keeps), for views that only read.
    GolfCompetitionPtr findCompetition(const QString &name) const;

    // The competitions as the handicap engine reads them, in list order.
    CompetitionCardSources getCardSources() const;

    // The tree label last built for the list.
    const QString &getName() const { return Name; }
    void setName(const QString &name) { Name = name; }
    QString toString() const { return Name; }
    qint32 getItems() const { return Items; }

private:
    friend RecordList<GolfCompetitionList, GolfCompetition>;

    bool keepsSorted() const { return true; }

    // Stored, not maintained by the list operations.
    qint32 Items = 0;
    platform::JavaVectorPtr<GolfCompetitionPtr> CompetitionList;
    qint32 ItemCount = -1;
    GolfCompetitionPtr CurrentCompetition;
    QString Name;

    static constexpr auto listField = &GolfCompetitionList::CompetitionList;
    static constexpr auto cursorField = &GolfCompetitionList::ItemCount;
    static constexpr auto currentField = &GolfCompetitionList::CurrentCompetition;
};

} // namespace golf
