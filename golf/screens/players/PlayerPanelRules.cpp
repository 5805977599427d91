/*
 * Lays out the player panel for each mode and converts between a player and the texts of its
 * fields. The text functions only read the player; the enter functions trim what was typed and
 * write it straight into the player they are given. No state is kept here.
 */
#include "golf/screens/players/PlayerPanelRules.h"

#include "golf/model/GolfPlayer.h"
#include "golf/model/StandardCountryList.h"
#include "platform/JavaText.h"

namespace golf {

PlayerPanelRules::Form PlayerPanelRules::form(Mode mode)
{
    const QRect photo(6, 6, 280, 77);
    // The handicap group starts at y 428, just where the amend form's height of 428 ends, so only
    // the add form, 40 pixels taller, has room for it.
    if (mode == Mode::Add || mode == Mode::Amend)
        return { .size = mode == Mode::Add ? QSize(293, 468) : QSize(293, 428),
            .photo = photo,
            .name = QRect(6, 108, 280, 55),
            .gender = QRect(6, 167, 280, 30),
            .address = QRect(6, 202, 280, 146),
            .email = QRect(6, 352, 280, 34),
            .telephone = QRect(6, 390, 280, 34),
            .handicap = QRect(6, 428, 280, 34),
            .editable = true,
            .showNames = true,
            .showHandicap = mode == Mode::Add };
    // Delete, View and Print share this form. Name and handicap keep empty rectangles and their
    // flags stay false; without the name group the ones below it stand 59 pixels higher, gender at
    // 108 instead of 167.
    return { .size = QSize(293, 371),
        .photo = photo,
        .gender = QRect(6, 108, 280, 30),
        .address = QRect(6, 143, 280, 146),
        .email = QRect(6, 293, 280, 34),
        .telephone = QRect(6, 331, 280, 34) };
}

QString PlayerPanelRules::handicapText(const GolfPlayer &player)
{
    return platform::floatToString(player.getInitialHcap());
}

QString PlayerPanelRules::telephoneText(const GolfPlayer &player)
{
    const AddressPtr &address = player.getPlayerAddress();
    return address ? address->getTelephone() : QString();
}

QString PlayerPanelRules::emailText(const GolfPlayer &player)
{
    const AddressPtr &address = player.getPlayerAddress();
    return address ? address->getEmail() : QString();
}

QString PlayerPanelRules::sexText(const GolfPlayer &player)
{
    // Any value other than FEMALE reads as "Male".
    return player.getSex() == GolfPlayer::FEMALE ? QStringLiteral("Female") : QStringLiteral("Male");
}

bool PlayerPanelRules::handicapEditable(const GolfPlayer &player)
{
    return !player.get3CardRule();
}

void PlayerPanelRules::enterFirstName(GolfPlayer &player, const QString &text)
{
    player.setFirstName(trimField(text));
}

void PlayerPanelRules::enterSurname(GolfPlayer &player, const QString &text)
{
    player.setSurname(trimField(text));
}

namespace {

// The player's address to store a typed text in: made when he has none and
// the text is not empty, else none.
Address *addressFor(GolfPlayer &player, const QString &text)
{
    // An empty text creates nothing, so the result may be null. If an address exists it is
    // returned even for an empty text, which lets the user clear a field.
    if (!player.getPlayerAddress() && !text.isEmpty())
        player.setPlayerAddress(std::make_shared<Address>());
    return player.getPlayerAddress().get();
}

} // namespace

void PlayerPanelRules::enterTelephone(GolfPlayer &player, const QString &text)
{
    // Trimmed before addressFor sees it, so a field holding only blanks counts as empty and
    // creates no address.
    const QString value = trimField(text);
    if (Address *address = addressFor(player, value))
        address->setTelephone(value);
}

void PlayerPanelRules::enterEmail(GolfPlayer &player, const QString &text)
{
    const QString value = trimField(text);
    if (Address *address = addressFor(player, value))
        address->setEmail(value);
}

void PlayerPanelRules::enterHandicap(GolfPlayer &player, const QString &text)
{
    player.setInitialHandicap(trimField(text));
}

int PlayerPanelRules::countryIndex(const StandardCountryList &countries, const QString &countryCode)
{
    const auto &list = countries.getCountries();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).getCountryID() == countryCode)
            return i;
    }
    // The first country also has position 0, so the result alone does not tell a match from a
    // missing code; an empty list gives 0 as well.
    return 0;
}

} // namespace golf
