/*
 * Supplies the card tests with a society written by a Java program and loaded from disk, a check
 * of stored handicaps against the handicap history, and fixed moments in time.
 */
#include "CardsTestSupport.h"

#include "ShellTestSupport.h"
#include "golf/model/GolfHandicapList.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace cardstest {

std::unique_ptr<golf::GolfFile> jdkSociety()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Archers Society.glf"));
    // Non-fatal, since googletest's fatal assertions cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(shelltest::runJava(QStringLiteral("golf.SocietyWriter"), { QStringLiteral("small"), path }));
    auto file = std::make_unique<golf::GolfFile>();
    const golf::GolfFileOutcome opened = file->load(path);
    EXPECT_TRUE(opened) << opened.detail().toStdString();
    return file;
}

// Returns a description of the first card of this player whose handicap, on the card or on its
// holes, differs from the history's figure for the card's moment. An empty result means none
// differs.
QString cardWithoutEngineHandicap(const golf::GolfFile &file, const golf::GolfPlayerPtr &player)
{
    const golf::CompetitionCardSources sources = file.getCompetitionList()->getCardSources();
    const golf::GolfHandicapList history(player, *file.getCardList(), *file.getHandicapResetList(), sources);
    std::vector<golf::GolfCardPtr> cards = file.getCardList()->items();
    for (const auto &competition : file.getCompetitionList()->items()) {
        for (const auto &card : competition->getCompCardsList()->items())
            cards.push_back(card);
    }
    for (const golf::GolfCardPtr &card : cards) {
        if (card->getPlayer() != player)
            continue;
        const int expected = history.getHandicap(card->getDateTime());
        if (card->getHandicap() != expected || card->getHoles()->getHandicap() != expected)
            return card->getFullName() + QStringLiteral(" has ") + QString::number(card->getHandicap())
                + QStringLiteral(", the engine gives ") + QString::number(expected);
    }
    return QString();
}

qint64 at(int year, int month, int day, int hour, int minute)
{
    // Fixed to UTC, so results do not depend on the machine's time zone.
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc()).toMSecsSinceEpoch();
}

} // namespace cardstest
