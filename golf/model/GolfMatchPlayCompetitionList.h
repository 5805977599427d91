#pragma once

#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/RecordList.h"
#include "platform/JavaVector.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>

namespace golf {

class GolfMatchPlayCompetitionList;
using GolfMatchPlayCompetitionListPtr = std::shared_ptr<GolfMatchPlayCompetitionList>;

// The data file's match-play competitions, kept in compareTo order (reverse
// name order) with a cursor.
class GolfMatchPlayCompetitionList : public platform::objstream::Storable,
                                     public RecordList<GolfMatchPlayCompetitionList, GolfMatchPlayCompetition>
{
public:
    static const platform::objstream::ClassForm &storedForm();

    // Empty, no current competition, no name.
    GolfMatchPlayCompetitionList();

    QString toString() const { return Name; }

    // Competition i, and the cursor moves there; std::out_of_range outside
    // the list.
    GolfMatchPlayCompetitionPtr get(int index);
    // Removes the competition at the cursor, which stays where it is; false
    // only when the cursor is on none.
    bool deleteCurrent();
    // A competition of the same name (case-sensitive) is listed.
    bool alreadyExists(const GolfMatchPlayCompetition &competition) const;
    // The first competition of that name, now at the cursor; else a new
    // empty competition that is not added to the list.
    GolfMatchPlayCompetitionPtr getCompetition(const QString &name);

    const QString &getName() const { return Name; }
    void setName(const QString &name) { Name = name; }
    qint32 getItems() const { return Items; }

private:
    friend RecordList<GolfMatchPlayCompetitionList, GolfMatchPlayCompetition>;

    bool keepsSorted() const { return true; }

    // Stored, never maintained.
    qint32 Items = 0;
    platform::JavaVectorPtr<GolfMatchPlayCompetitionPtr> MatchPlayCompetitionList;
    qint32 ItemCount = -1;
    GolfMatchPlayCompetitionPtr CurrentMatchPlayCompetition;
    QString Name;

    static constexpr auto listField = &GolfMatchPlayCompetitionList::MatchPlayCompetitionList;
    static constexpr auto cursorField = &GolfMatchPlayCompetitionList::ItemCount;
    static constexpr auto currentField = &GolfMatchPlayCompetitionList::CurrentMatchPlayCompetition;
};

} // namespace golf
