/*
 * Builds the competitions and files that the match play tests start from, and presses dialog
 * buttons by their text. A test calls competition() first and passes the result to fileWith().
 */
#include "MatchPlayTestSupport.h"

#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "tests/golf/ui/dialogs/ModalAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace matchplaytest {

// Competitor i is named "First<i> Surname<i>", so names are distinct; n = 0 gives an empty field.
// The random source is fixed at 0.0, which makes automatic draws repeatable.
golf::GolfMatchPlayCompetitionPtr competition(int n, bool atStart)
{
    auto players = std::make_shared<golf::GolfPlayerList>();
    for (int i = 0; i < n; ++i) {
        auto player = std::make_shared<golf::GolfPlayer>();
        player->setSurname(QStringLiteral("Surname%1").arg(i));
        player->setFirstName(QStringLiteral("First%1").arg(i));
        players->add(player);
    }
    auto c = std::make_shared<golf::GolfMatchPlayCompetition>();
    c->setName(QStringLiteral("Knockout"));
    c->setCompetitors(*players);
    c->setRandomSource([] { return 0.0; });
    if (atStart)
        c->setWhenDrawn(golf::GolfMatchPlayCompetition::ONCEATSTART);
    return c;
}

// Adds the current competitors to the file's players, so they have to be set beforehand.
golf::GolfFilePtr fileWith(const golf::GolfMatchPlayCompetitionPtr &c)
{
    auto file = std::make_shared<golf::GolfFile>(QStringLiteral("society"));
    for (const golf::GolfPlayerPtr &player : c->getCompetitors()->items())
        file->getPlayerList()->add(player);
    file->getMatchPlayCompetitionList()->add(c);
    return file;
}

bool click(QWidget &dialog, const QString &text)
{
    return modalanswers::pressButton(dialog, text);
}

} // namespace matchplaytest
