#pragma once

#include "golf/model/CompType.h"
#include "golf/screens/courses/CardMarkerRules.h"
#include "golf/ui/dialogs/DialogMode.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace golf {

class GolfCardHoles;

// What the score-card panel shows, lets the user type and greys, for its
// mode, card type and competition, and what each hole's cells read. The panel
// only applies it.
class StandardCardRules
{
public:
    // What the panel shows: a practice card, a competition card or a
    // competition's round card (its template).
    enum class CardType { Practice, Competition, Template };
    // Marker types of the number cells: the course card's, by one rule.
    using Marker = CardMarkerRules::Marker;
    static constexpr Marker NONE = CardMarkerRules::NONE;
    static constexpr Marker EAGLE = CardMarkerRules::EAGLE;
    static constexpr Marker BIRDIE = CardMarkerRules::BIRDIE;
    static constexpr Marker PAR = CardMarkerRules::PAR;
    static constexpr Marker BOGEY = CardMarkerRules::BOGEY;
    static constexpr Marker DBOGEY = CardMarkerRules::DBOGEY;
    static constexpr Marker OTHER = CardMarkerRules::OTHER;
    // Competition types that change the card: STROKE_PLAY and STABLEFORD.
    using enum CompType;

    // Whether the player, course or course card is shown as its choice box
    // or as its read-only text.
    enum class Shown { Text, ChoiceBox };

    // What the panel knows when it formats itself.
    struct Situation
    {
        DialogMode mode = DialogMode::Add;
        CardType cardType = CardType::Practice;
        bool isTemplate = false;
        // The competition's type; none for no competition.
        std::optional<CompType> competitionType;
        // The card's CompetitionRef is "".
        bool practiceRef = true;
    };

    struct Format
    {
        // The title line reads "Practice Card".
        bool practiceTitle = false;
        bool useForHandicapVisible = true;
        // None: the box keeps the state it has.
        std::optional<bool> useForHandicapEnabled;
        bool scoreRowVisible = true;
        bool stablefordRowVisible = true;
        bool nettRowVisible = true;
        bool handicapGroupVisible = true;
        bool playerGroupVisible = true;
        bool dateChangeVisible = true;
        bool parEditable = true;
        bool yardsEditable = true;
        bool siEditable = true;
        bool scoreEditable = true;
        // The SSS becomes read-only and stays so.
        bool sssReadOnly = false;
        bool scoreGreyed = false;
        bool stablefordGreyed = false;
        bool nettGreyed = false;
        bool incVisible = true;
        // None: the widgets keep what they show.
        std::optional<Shown> player;
        std::optional<Shown> course;
    };

    // The rule table, applied in order, later rows overriding earlier ones.
    static Format format(const Situation &situation);

    // The cells of hole h (1..18) as the panel shows them. The markers are
    // CardMarkerRules' of the score and the nett score against par; a hole
    // without a score is marked PAR.
    struct HoleCells
    {
        QString yards;
        QString si;
        QString par;
        QString score;
        QString nett;
        QString stableford;
        // The six value cells show.
        bool enabled = true;
        // The hole's "Inc" box may show.
        bool included = true;
        bool incTicked = true;
        Marker scoreMarker = PAR;
        Marker nettMarker = PAR;
    };
    static HoleCells hole(const GolfCardHoles &holes, int h);

    // The sums of the card; the "Out" sums show twice.
    struct Sums
    {
        int outPar, inPar, par;
        int outYards, inYards, yards;
        int outScore, inScore, score;
        int outNet, inNet, net;
        int outStableford, inStableford, stableford;
        int shots;
        int handicap;
    };
    static Sums sums(const GolfCardHoles &holes);

    // The title line of a competition card.
    static QString competitionTitle(const QString &competitionName, int round);

    // A cell's text as a decimal whole number: trimmed, an optional sign,
    // digits only; none for anything else.
    static std::optional<int> wholeNumber(const QString &text);
};

} // namespace golf
