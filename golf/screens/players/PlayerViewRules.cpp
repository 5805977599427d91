#include "golf/screens/players/PlayerViewRules.h"

#include "golf/model/GolfHandicapCardIndex.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/shell/GolfFile.h"
#include "platform/BackgroundThread.h"
#include "platform/JavaText.h"

#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <exception>

namespace golf {

PlayerViewRules::PlayerViewRules(const GolfFile &file, qint64 now)
    : players(file.getPlayerList()->items())
{
    // The file's cards grouped by player once, instead of every player's
    // history scanning all of them.
    const GolfHandicapCardIndex index(
        *file.getCardList(), *file.getHandicapResetList(), file.getCompetitionList()->getCardSources());
    // A history only reads the cards (its net scores are worked out on copies
    // of the holes), so the players are shared out among a few background
    // helpers.
    std::vector<QString> figures(players.size());
    const auto work = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const GolfHandicapList history(players[i], index);
            figures[i] = platform::floatToString(history.getHandicapStats(now)->getValueFlt());
        }
    };
    const std::size_t threads = std::clamp<std::size_t>(
        std::min<std::size_t>(std::size_t(QThread::idealThreadCount()), players.size() / 64), 1, 4);
    const std::size_t share = (players.size() + threads - 1) / threads;
    std::vector<std::exception_ptr> failed(threads);
    std::vector<QFuture<void>> helpers;
    helpers.reserve(threads);
    // The helpers started are waited for however this ends.
    const auto joined = qScopeGuard([&helpers] {
        for (QFuture<void> &helper : helpers)
            helper.waitForFinished();
    });
    for (std::size_t t = 1; t < threads; ++t) {
        helpers.push_back(platform::runInBackground([&, t](QPromise<void> &) {
            try {
                work(std::min(players.size(), t * share), std::min(players.size(), (t + 1) * share));
            } catch (...) {
                failed[t] = std::current_exception();
            }
        }));
    }
    try {
        work(0, std::min(players.size(), share));
    } catch (...) {
        failed[0] = std::current_exception();
    }
    for (QFuture<void> &helper : helpers)
        helper.waitForFinished();
    for (const std::exception_ptr &failure : failed) {
        if (failure)
            std::rethrow_exception(failure);
    }
    for (QString &figure : figures)
        handicaps << std::move(figure);
}

QString PlayerViewRules::getColumnName(int column)
{
    switch (column) {
    case 0:
        return QStringLiteral("Player Name");
    case 1:
        return QStringLiteral("Handicap");
    case 2:
        return QStringLiteral("Phone No");
    case 3:
        return QStringLiteral("Email");
    default:
        return QStringLiteral("invalid");
    }
}

QString PlayerViewRules::getValueAt(int row, int column) const
{
    const GolfPlayerPtr player = playerAt(row);
    if (!player)
        return QStringLiteral("error");
    const AddressPtr &address = player->getPlayerAddress();
    switch (column) {
    case 0:
        return player->getSurname() + QStringLiteral(", ") + player->getFirstName();
    case 1:
        return handicaps.at(row);
    case 2:
        return address ? address->getTelephone() : QString();
    case 3:
        return address ? address->getEmail() : QString();
    default:
        return QStringLiteral("error");
    }
}

int PlayerViewRules::preferredWidth(int column)
{
    static constexpr int widths[COLUMNS] = { 202, 100, 70, 150 };
    return column >= 0 && column < COLUMNS ? widths[column] : 0;
}

Qt::Alignment PlayerViewRules::alignment(int column)
{
    return (column == 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

GolfPlayerPtr PlayerViewRules::playerAt(int row) const
{
    if (row < 0 || row >= getRowCount())
        return nullptr;
    return players[std::size_t(row)];
}

} // namespace golf
