#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/RecordList.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>
#include <optional>

namespace golf {

class GolfCardList;
using GolfCardListPtr = std::shared_ptr<GolfCardList>;

// Cards, always kept in date order (earliest first).
class GolfCardList : public platform::objstream::Storable, public RecordList<GolfCardList, GolfCard>
{
public:
    static const platform::objstream::ClassForm &storedForm();

    // How a card's player is matched by the player constructor.
    enum class PlayerMatch {
        SameObject, // the card's Player is this very player object
        SameNames, // same first name and surname, case-sensitive
    };

    // Empty, with an empty name and a new empty current card.
    GolfCardList();
    // For the reader, which sets every stored field next.
    explicit GolfCardList(platform::objstream::FilledByStream);
    // A new list of the given list's cards of the player, in list order.
    GolfCardList(
        const GolfPlayer &player, const GolfCardList &cardList, PlayerMatch match = PlayerMatch::SameObject);
    // The card search: the given list's cards, in list order and not copied,
    // that pass every criterion. A null player, course or date and a null
    // competition name are not tested; each pair of numbers is an inclusive
    // range of par, net score, gross score, enabled holes and stableford
    // points (0 and 100000 for "Any").
    GolfCardList(const GolfPlayerPtr &player, const GolfCardList &cardList, std::optional<qint64> from,
        std::optional<qint64> to, int parLow, int parHigh, int netLow, int netHigh, int grossLow,
        int grossHigh, int holesLow, int holesHigh, int stablefordLow, int stablefordHigh,
        const GolfCoursePtr &course, const QString &competitionName, bool practiceOnly);

    // A new list of the same card records.
    GolfCardListPtr clone() const;

    // Card i, which also becomes the cursor; std::out_of_range outside.
    GolfCardPtr get(int index);
    // Removes the card at the cursor and steps the cursor back, so that the
    // next getNext gives the card that moved into its place. False when the
    // cursor is on no record.
    bool deleteCurrent();

    const QString &getName() const { return name; }
    void setName(const QString &value) { name = value; }
    qint32 getItems() const { return Items; }
    // The record at the cursor (getCurrent).
    const GolfCardPtr &getCurrentCard() const { return CurrentCard; }

private:
    friend RecordList<GolfCardList, GolfCard>;

    bool keepsSorted() const { return true; }

    // Stored, not maintained by the list operations.
    qint32 Items = 0;
    platform::JavaVectorPtr<GolfCardPtr> CardList;
    qint32 ItemCount = -1;
    GolfCardPtr CurrentCard;
    QString name;

    static constexpr auto listField = &GolfCardList::CardList;
    static constexpr auto cursorField = &GolfCardList::ItemCount;
    static constexpr auto currentField = &GolfCardList::CurrentCard;
};

} // namespace golf
