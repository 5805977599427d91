/*
 * Builds, copies and edits one manual handicap amendment and describes its three fields for
 * storage. A cloned reset has its own player, whereas amend leaves both resets pointing at the
 * same one.
 */
#include "golf/model/GolfHandicapReset.h"

#include "platform/Clock.h"
#include "platform/objstream/ClassForm.h"

#include <cmath>
#include <stdexcept>

namespace golf {

GolfHandicapReset::GolfHandicapReset()
    : Player(std::make_shared<GolfPlayer>())
    , ApplyHandicapDate(platform::currentMSecsSinceEpoch())
{
}

GolfHandicapResetPtr GolfHandicapReset::clone() const
{
    auto copy = std::make_shared<GolfHandicapReset>(*this);
    // The copy made above still shares the player object, so without this step an edit to one
    // reset's player would show in the other. A null player stays null.
    if (Player)
        copy->Player = Player->clone();
    return copy;
}

void GolfHandicapReset::amend(const GolfHandicapReset &other)
{
    Player = other.Player;
    ApplyHandicapDate = other.ApplyHandicapDate;
    Handicap = other.Handicap;
}

void GolfHandicapReset::setPlayer(GolfPlayerPtr player)
{
    Player = std::move(player);
}

void GolfHandicapReset::setDate(qint64 msecsSinceEpoch)
{
    ApplyHandicapDate = msecsSinceEpoch;
}

void GolfHandicapReset::setHandicapReset(float handicap)
{
    Handicap = handicap;
}

void GolfHandicapReset::setHandicapReset(const QString &text)
{
    bool ok = false;
    // Qt parses in the C locale whatever the user's settings: " 12.4 " gives 12.4, while "12,4"
    // fails and throws. Parsing into a local keeps the old figure when that happens.
    const float value = text.trimmed().toFloat(&ok);
    // A non-finite figure is no handicap: every later figure would be NaN.
    if (!ok || !std::isfinite(value))
        throw std::invalid_argument("handicap reset is not a number");
    Handicap = value;
}

const platform::objstream::ClassForm &GolfHandicapReset::storedForm()
{
    using platform::objstream::ClassForm;
    static const auto form
        = ClassForm::build<GolfHandicapReset>(QStringLiteral("golf.GolfHandicapReset"), 100)
              .record(QStringLiteral("Player"), &GolfHandicapReset::Player)
              .date(QStringLiteral("ApplyHandicapDate"), &GolfHandicapReset::ApplyHandicapDate)
              .float32(QStringLiteral("Handicap"), &GolfHandicapReset::Handicap);
    return form;
}

} // namespace golf
