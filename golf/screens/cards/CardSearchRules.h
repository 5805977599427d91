#pragma once

#include "golf/model/GolfCardList.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace golf {

class GolfFile;

// The criteria of the card search dialog and the search of the records they
// give. Choices are the indexes of the dialog's boxes: player and course 0
// for "All"; competition 0 "All", 1 "Practice", then the file's
// competitions.
class CardSearchRules
{
public:
    // A number criterion: "Any" or "Between...." low "&" high.
    struct Range
    {
        bool between = false;
        int low = 0;
        int high = 0;
    };

    // The entries of the three choice boxes. The courses are the course
    // list's, then the names the cards carry of courses no longer in it
    // (deleted ones), in name order.
    static QStringList playerEntries(const GolfFile &file);
    static QStringList courseEntries(const GolfFile &file);
    static QStringList formerCourseNames(const GolfFile &file);
    static QStringList competitionEntries(const GolfFile &file);

    // Every card of the file, the records themselves, earliest first: the
    // practice cards, then the cards of every competition.
    static GolfCardListPtr allCards(const GolfFile &file);

    // The first and last moments of the day (local time) of a moment.
    static qint64 startOfDay(qint64 msecsSinceEpoch);
    static qint64 endOfDay(qint64 msecsSinceEpoch);

    // A range field's text as a whole number; none when it is not one.
    static std::optional<int> readWhole(const QString &text);
    // A date field's text in the default locale's short date form; none when
    // it does not read.
    static std::optional<qint64> readDate(const QString &text);
    // How a date field shows its date.
    static QString showDate(qint64 msecsSinceEpoch);

    // The search's own criteria, as the dialog starts.
    CardSearchRules(qint64 now);

    int player = 0;
    int course = 0;
    int competition = 0;
    bool dateBetween = false;
    qint64 lowDate;
    qint64 highDate;
    Range holes { false, 0, 18 };
    Range par { false, 0, 100 };
    Range gross { false, 0, 200 };
    Range net { false, 0, 200 };
    Range stableford { false, 0, 99 };

    // The cards of `cards` that pass the criteria, in list order. The date
    // range holds every card of its first and last day, whatever its time.
    GolfCardListPtr search(const GolfFile &file, const GolfCardList &cards) const;
};

} // namespace golf
