/*
 * Implements a player's record: names, address, handicap and photo, with the checks made before a
 * player is added or amended. Methods that can refuse return false and leave the reason in
 * errorMsg in the cases they test themselves. Adding and resetting handicaps pass on shared
 * ownership of the player, while deletion recognises him in the player and card lists by object
 * identity, not by name. Amending therefore changes the existing object, so that the cards'
 * references stay good.
 */
#include "golf/model/GolfPlayer.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfPlayerList.h"
#include "platform/Clock.h"
#include "platform/objstream/ClassForm.h"

#include <QStringBuilder>

#include <cmath>
#include <stdexcept>

namespace golf {

namespace {

// The text as a 32-bit float. NaN, infinity and numbers beyond the float
// range are no handicap and count as no number.
std::optional<float> parseHandicap(const QString &text)
{
    bool ok = false;
    // QString::toFloat() reads the C locale whatever the user's settings, so "12.5" is a number
    // and "12,5" is not.
    const float value = text.toFloat(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

GolfPlayer::GolfPlayer()
    : Surname("")
    , FirstName("")
    , PlayerAddress(std::make_shared<Address>())
{
}

// PlayerAddress stays null until the reader sets it, unlike in the default constructor.
GolfPlayer::GolfPlayer(platform::objstream::FilledByStream)
{
}

QString GolfPlayer::toString() const
{
    return getFullName(true);
}

GolfPlayerPtr GolfPlayer::clone() const
{
    // The copy constructor copies the address pointer only, so without the next step an edit to
    // the clone's address would change the original's as well.
    auto copy = std::make_shared<GolfPlayer>(*this);
    if (PlayerAddress)
        copy->PlayerAddress = PlayerAddress->clone();
    return copy;
}

void GolfPlayer::setSurname(const QString &surname)
{
    Surname = surname;
}

void GolfPlayer::setSex(int value)
{
    sex = value;
}

void GolfPlayer::setPhotoPixels(std::shared_ptr<const PhotoPixels> pixels)
{
    if (pixels && pixels->size() != std::size_t(imageWidth) * imageHeight)
        throw std::invalid_argument("A player's photo must be 83 x 100 pixels");
    photo = std::move(pixels);
}

void GolfPlayer::setNewHandicap(const QString &text)
{
    // Text that is no number is ignored silently there, so the date below is renewed even when the
    // handicap is not.
    setInitialHandicap(text);
    HcapDate = platform::currentMSecsSinceEpoch();
}

void GolfPlayer::setIsPlaying(int playing)
{
    isPlaying = playing;
}

void GolfPlayer::setInitialHandicap(const QString &text)
{
    const std::optional<float> parsed = parseHandicap(text);
    if (!parsed)
        return;
    float value = *parsed;
    if (value > MaxInitialHandicap)
        value = MaxInitialHandicap;
    if (value < MinInitialHandicap)
        value = MinInitialHandicap;
    // Rounds to the nearest tenth, halves upwards: 12.34 gives floor(123.9) / 10 = 12.3, and -2.25
    // gives floor(-22.0) / 10 = -2.2. Both limits are whole numbers, so rounding after limiting
    // cannot leave the range.
    initialHcap = std::floor(value * 10.0f + 0.5f) / 10.0f;
}

void GolfPlayer::setInitialHandicap(float handicap)
{
    initialHcap = handicap > MaxInitialHandicap ? MaxInitialHandicap : handicap;
}

void GolfPlayer::setHandicap(const QString &text)
{
    // The date is set before parsing and so changes for any text. Unlike setInitialHandicap(),
    // nothing here limits or rounds the number.
    HcapDate = platform::currentMSecsSinceEpoch();
    if (const std::optional<float> parsed = parseHandicap(text))
        initialHcap = *parsed;
}

void GolfPlayer::setHandicap(float handicap)
{
    HcapDate = platform::currentMSecsSinceEpoch();
    initialHcap = handicap;
}

void GolfPlayer::setFirstName(const QString &firstName)
{
    FirstName = firstName;
}

void GolfPlayer::set3CardRule(bool applies)
{
    Hcap3Card = applies;
}

void GolfPlayer::setPlayerAddress(AddressPtr address)
{
    PlayerAddress = std::move(address);
}

void GolfPlayer::resetHandicaps(const GolfCardList &cardList, const GolfHandicapResetList &resetList,
    const GolfCompetitionList &competitionList)
{
    const CompetitionCardSources competitions = competitionList.getCardSources();
    // shared_from_this() throws std::bad_weak_ptr if no shared_ptr holds the player. The history
    // and the update below use the same card sources, so both work from the same competitions.
    const GolfHandicapList history(shared_from_this(), cardList, resetList, competitions);
    history.updateHandicaps(*this, cardList, competitions);
}

// Stops at the first problem, in the order first name, surname, address. errorMsg is written only
// on failure and may still hold an older message after true, so read it only after false.
bool GolfPlayer::isValid()
{
    if (FirstName.isEmpty()) {
        errorMsg = ErrorMessage("First name is not valid", "Please enter a first name");
        return false;
    }
    if (Surname.isEmpty()) {
        errorMsg = ErrorMessage("Surname is not valid", "Please enter a surname");
        return false;
    }
    // A missing address is accepted; only one that exists is checked.
    if (PlayerAddress && !PlayerAddress->isValid()) {
        errorMsg = ErrorMessage(PlayerAddress->getError().getTitle(), PlayerAddress->getError().getMessage());
        return false;
    }
    return true;
}

QString GolfPlayer::getFullName(bool surnameFirst) const
{
    // Built in one piece: the diary asks for every card's player.
    if (surnameFirst)
        return Surname % QLatin1String(", ") % FirstName;
    return FirstName % QLatin1Char(' ') % Surname;
}

// The caller should keep a shared_ptr to the player during the call, because removing him from the
// list and his cards may release the last other reference while this method still compares against
// this.
void GolfPlayer::deletePlayer(GolfPlayerList &playerList, GolfCardList &cardList)
{
    const auto &players = playerList.items();
    for (int i = 0; i < int(players.size()); ++i) {
        if (players[std::size_t(i)].get() == this) {
            // Puts the cursor on this player, since deleteCurrent() removes whatever the cursor is
            // on. The loop ends straight afterwards because the removal shifts the indexes.
            playerList.getItem(i);
            playerList.deleteCurrent();
            break;
        }
    }
    // Neither list keeps a deleted record as its current one.
    playerList.setFirst();

    // The card list steps its cursor back on each deletion, so every card is
    // examined once.
    cardList.setFirst();
    while (cardList.getNext()) {
        if (cardList.getCurrent()->getPlayer().get() == this)
            cardList.deleteCurrent();
    }
    cardList.setFirst();
}

int GolfPlayer::compareTo(const GolfPlayer &other) const
{
    // Compares character codes, not dictionary order: "Young" comes before "de Vries", because
    // capitals have lower codes than small letters.
    const int bySurname = QString::compare(Surname, other.Surname, Qt::CaseSensitive);
    if (bySurname != 0)
        return bySurname;
    return QString::compare(FirstName, other.FirstName, Qt::CaseSensitive);
}

bool GolfPlayer::amend(GolfPlayer &newValues, GolfPlayerList &playerList)
{
    for (const GolfPlayerPtr &other : playerList.items()) {
        // The player himself is skipped; otherwise an edit that keeps the names would be refused
        // as a duplicate.
        if (other.get() != this && other->Surname == newValues.Surname
            && other->FirstName == newValues.FirstName) {
            errorMsg = ErrorMessage(
                "Player Already Exists", "This player name is already taken, please choose another");
            return false;
        }
    }
    if (!newValues.isValid()) {
        // The check ran on the edited copy, so its message is brought over for callers who ask
        // this player for the error.
        errorMsg = newValues.errorMsg;
        return false;
    }
    amend(newValues);
    // The names are the sort key and may just have changed.
    playerList.sort();
    return true;
}

void GolfPlayer::amend(const GolfPlayer &newValues)
{
    Surname = newValues.Surname;
    FirstName = newValues.FirstName;
    // The pointer is taken over, not the contents: both players now share one Address, and a later
    // edit through newValues would show here too.
    PlayerAddress = newValues.PlayerAddress;
    initialHcap = newValues.initialHcap;
    HcapDate = newValues.HcapDate;
    Hcap3Card = newValues.Hcap3Card;
    photo = newValues.photo;
    sex = newValues.sex;
}

bool GolfPlayer::addPlayer(GolfPlayerList &playerList)
{
    if (playerList.alreadyExists(*this)) {
        errorMsg = ErrorMessage("Player Already Exists", "Please enter a new name or amend the original");
        return false;
    }
    // Needs an existing shared_ptr to this player, like resetHandicaps().
    return playerList.add(shared_from_this());
}

namespace {

// The photo is shown as an 83 x 100 image made from its pixels; no photo
// is fine.
QString playerProblem(const GolfPlayer &player)
{
    // 83 x 100 gives 8300 pixels. The reader fills the photo field directly, without passing
    // through setPhotoPixels(), so the size is tested again here.
    const qint64 expected = qint64(GolfPlayer::imageWidth) * GolfPlayer::imageHeight;
    if (player.hasPhoto() && player.photoSize() != expected)
        return QStringLiteral("a player's photo of %1 pixels, %2 x %3 expected")
            .arg(player.photoSize())
            .arg(GolfPlayer::imageWidth)
            .arg(GolfPlayer::imageHeight);
    return QString();
}

} // namespace

const platform::objstream::ClassForm &GolfPlayer::storedForm()
{
    // Built once, on the first call. errorMsg is not among the fields, so a message is not stored
    // with the player.
    static const auto form
        = platform::objstream::ClassForm::build<GolfPlayer>(QStringLiteral("golf.GolfPlayer"), 100)
              .text(QStringLiteral("Surname"), &GolfPlayer::Surname)
              .text(QStringLiteral("FirstName"), &GolfPlayer::FirstName)
              .record(QStringLiteral("PlayerAddress"), &GolfPlayer::PlayerAddress)
              .float32(QStringLiteral("initialHcap"), &GolfPlayer::initialHcap)
              .date(QStringLiteral("HcapDate"), &GolfPlayer::HcapDate)
              .array(QStringLiteral("photo"), &GolfPlayer::photo)
              .int32(QStringLiteral("sex"), &GolfPlayer::sex)
              .int32(QStringLiteral("isPlaying"), &GolfPlayer::isPlaying)
              .boolean(QStringLiteral("Hcap3Card"), &GolfPlayer::Hcap3Card)
              .check(&playerProblem);
    return form;
}

} // namespace golf
