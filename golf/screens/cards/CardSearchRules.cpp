/*
 * Fills the choice lists of a card search and turns the chosen positions back into criteria. The
 * entry methods and search() are tied by position, so a change to the order of entries must be
 * made in both. search() reads the file's lists afresh, so a position is right only while those
 * lists stay as they were when the entries were made. Dates are milliseconds since the epoch,
 * widened to whole local days.
 */
#include "golf/screens/cards/CardSearchRules.h"

#include "golf/screens/cards/StandardCardRules.h"
#include "golf/shell/GolfFile.h"
#include "platform/JavaShortDate.h"
#include "platform/JavaText.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>

namespace golf {

namespace {

// "Any" of every number criterion.
constexpr int AnyLow = 0;
constexpr int AnyHigh = 100000;

} // namespace

QStringList CardSearchRules::playerEntries(const GolfFile &file)
{
    QStringList entries { QStringLiteral("All") };
    for (const GolfPlayerPtr &player : file.getPlayerList()->items())
        entries.append(player->getSurname() + QStringLiteral(", ") + player->getFirstName());
    return entries;
}

QStringList CardSearchRules::courseEntries(const GolfFile &file)
{
    QStringList entries { QStringLiteral("All") };
    for (const GolfCoursePtr &course : file.getCourseList()->items())
        entries.append(course->getName());
    // Former names follow the listed courses, and search() counts on that to tell the two apart.
    entries.append(formerCourseNames(file));
    return entries;
}

// Collects the course names that cards still carry but the course list no longer has, from the
// file's own cards and those of its competitions. A name found on ten cards appears once.
QStringList CardSearchRules::formerCourseNames(const GolfFile &file)
{
    QSet<QString> listed;
    for (const GolfCoursePtr &course : file.getCourseList()->items())
        listed.insert(course->getName());
    QSet<QString> former;
    const auto gather = [&](const GolfCardList &cards) {
        for (const GolfCardPtr &card : cards.items()) {
            const GolfCoursePtr &course = card->getCourse();
            // Cards without a course, or whose course has an empty name, add nothing.
            if (course && !course->getName().isEmpty() && !listed.contains(course->getName()))
                former.insert(course->getName());
        }
    };
    gather(*file.getCardList());
    for (const GolfCompetitionPtr &competition : file.getCompetitionList()->items())
        gather(*competition->getCompCardsList());
    QStringList names(former.begin(), former.end());
    // A QSet has no fixed order, so sorting is what lets search() find the same name at the same
    // position when it calls this again.
    std::sort(names.begin(), names.end(),
        [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    return names;
}

QStringList CardSearchRules::competitionEntries(const GolfFile &file)
{
    QStringList entries { QStringLiteral("All"), QStringLiteral("Practice") };
    for (const GolfCompetitionPtr &competition : file.getCompetitionList()->items())
        entries.append(competition->getName());
    return entries;
}

GolfCardListPtr CardSearchRules::allCards(const GolfFile &file)
{
    // Gathered in turn and put in order once: the order of adding each and
    // sorting after it (the sort is stable), without a sort a card.
    auto all = std::make_shared<GolfCardList>();
    // Adding to the storage directly leaves the list unsorted until the sort() below, which must
    // therefore stay.
    platform::JavaVector<GolfCardPtr> &cards = *all->getStorage();
    for (const GolfCardPtr &card : file.getCardList()->items())
        cards.add(card);
    for (const GolfCompetitionPtr &competition : file.getCompetitionList()->items()) {
        for (const GolfCardPtr &card : competition->getCompCardsList()->items())
            cards.add(card);
    }
    all->sort();
    return all;
}

qint64 CardSearchRules::startOfDay(qint64 msecsSinceEpoch)
{
    const QDate day = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).date();
    return day.startOfDay().toMSecsSinceEpoch();
}

qint64 CardSearchRules::endOfDay(qint64 msecsSinceEpoch)
{
    const QDate day = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).date();
    // Taking the next day's start less one millisecond also suits days of 23 or 25 hours, when the
    // clocks change.
    return day.addDays(1).startOfDay().toMSecsSinceEpoch() - 1;
}

std::optional<int> CardSearchRules::readWhole(const QString &text)
{
    return StandardCardRules::wholeNumber(text);
}

std::optional<qint64> CardSearchRules::readDate(const QString &text)
{
    return platform::parseShortDate(text.trimmed());
}

QString CardSearchRules::showDate(qint64 msecsSinceEpoch)
{
    return platform::formatDate(msecsSinceEpoch, QStringLiteral("dd/MM/yyyy"));
}

// Both dates begin at the same moment, so a date criterion switched on unchanged covers that one
// whole day.
CardSearchRules::CardSearchRules(qint64 now)
    : lowDate(now)
    , highDate(now)
{
}

// Builds the result by handing every criterion to the GolfCardList constructor. A null player or
// course, an empty competition name and unset dates stand for criteria not chosen; a position
// beyond its list ends up the same way.
GolfCardListPtr CardSearchRules::search(const GolfFile &file, const GolfCardList &cards) const
{
    GolfPlayerPtr chosenPlayer;
    const auto &players = file.getPlayerList()->items();
    // Position 0 is "All", so position 3 means the player at index 2.
    if (player > 0 && player <= int(players.size()))
        chosenPlayer = players[std::size_t(player - 1)];
    GolfCoursePtr chosenCourse;
    const auto &courses = file.getCourseList()->items();
    if (course > 0 && course <= int(courses.size())) {
        chosenCourse = courses[std::size_t(course - 1)];
    } else if (course > int(courses.size())) {
        // The cards match a course by its name.
        const QStringList former = formerCourseNames(file);
        // With 5 listed courses, position 6 gives 6 - 1 - 5 = 0, the first former name.
        const int at = course - 1 - int(courses.size());
        if (at < former.size()) {
            // A former course has no entry in the file's list, so a new one carrying just the name
            // is made for the match.
            chosenCourse = std::make_shared<GolfCourse>();
            chosenCourse->setName(former[at]);
        }
    }
    QString competitionName;
    bool practiceOnly = competition == 1;
    const auto &competitions = file.getCompetitionList()->items();
    // Positions 0 and 1 are "All" and "Practice", so the first competition is at 2.
    if (competition > 1 && competition - 2 < int(competitions.size()))
        competitionName = competitions[std::size_t(competition - 2)]->getName();
    std::optional<qint64> from;
    std::optional<qint64> to;
    if (dateBetween) {
        // Both ends are widened, so equal dates still take in the cards of that day from first to
        // last millisecond.
        from = startOfDay(lowDate);
        to = endOfDay(highDate);
    }
    // Numbers left in a range that is switched off are ignored in favour of the widest limits.
    const auto low = [](const Range &r) { return r.between ? r.low : AnyLow; };
    const auto high = [](const Range &r) { return r.between ? r.high : AnyHigh; };
    // Par is never offered: always "Any".
    return std::make_shared<GolfCardList>(chosenPlayer, cards, from, to, AnyLow, AnyHigh, low(net), high(net),
        low(gross), high(gross), low(holes), high(holes), low(stableford), high(stableford), chosenCourse,
        competitionName, practiceOnly);
}

} // namespace golf
