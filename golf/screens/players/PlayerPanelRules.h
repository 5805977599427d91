#pragma once

#include "platform/TrimField.h"

#include <QRect>
#include <QSize>
#include <QString>

namespace golf {

class GolfPlayer;
class StandardCountryList;

// What the player panel shows in each of its modes and how its fields turn
// typed text into the working copy of the player.
class PlayerPanelRules
{
public:
    PlayerPanelRules() = delete;

    // The screens' four modes, and Print for the player's printed page.
    enum class Mode { Add, Amend, Delete, View, Print };

    // The panel's groups in one mode: where they stand and which show.
    struct Form
    {
        QSize size;
        QRect photo;
        QRect name;
        QRect gender;
        QRect address;
        QRect email;
        QRect telephone;
        QRect handicap;
        bool editable = false;
        bool showNames = false;
        bool showHandicap = false;
    };
    static Form form(Mode mode);

    // The text without leading and trailing blanks and control characters
    // (every character up to the space): the program's one field rule.
    static QString trimField(const QString &text) { return platform::trimField(text); }

    // What the fields show of the player; a player without an address (a
    // loaded file may hold one) shows empty texts.
    static QString handicapText(const GolfPlayer &player);
    static QString telephoneText(const GolfPlayer &player);
    static QString emailText(const GolfPlayer &player);
    static QString sexText(const GolfPlayer &player);
    // The initial handicap is typed only while the 3-card rule is off.
    static bool handicapEditable(const GolfPlayer &player);

    // The typed texts, trimmed, into the working copy. A player without an
    // address gets a new one when a telephone or e-mail is typed.
    static void enterFirstName(GolfPlayer &player, const QString &text);
    static void enterSurname(GolfPlayer &player, const QString &text);
    static void enterTelephone(GolfPlayer &player, const QString &text);
    static void enterEmail(GolfPlayer &player, const QString &text);
    // Limited to -6.0 .. 28.0 and one decimal; no number keeps the figure.
    static void enterHandicap(GolfPlayer &player, const QString &text);

    // The country choice's position of a country code: 0 when it is not listed.
    static int countryIndex(const StandardCountryList &countries, const QString &countryCode);
};

} // namespace golf
