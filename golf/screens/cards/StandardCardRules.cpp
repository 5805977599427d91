/*
 * Decides the state of the score-card panel and the texts of its cells without touching a widget.
 * One function turns the panel's situation into visibility and editing flags; others read a card's
 * holes into display strings, markers and sums, and parse typed text back into numbers. Everything
 * is returned by value and nothing is remembered, so results must be asked for again once the card
 * or the situation changes.
 */
#include "golf/screens/cards/StandardCardRules.h"

#include "golf/model/GolfCardHoles.h"

namespace golf {

// Starts from the defaults of Format and overrides them in layers: template, card type, then
// dialog mode. The order matters, as the mode must have the last word: a practice card sets
// incVisible, and View or Delete clears it again. Amending a stroke play card gives editable
// scores, locked par, yards and SI, no Stableford row, and player and course as text.
StandardCardRules::Format StandardCardRules::format(const Situation &s)
{
    Format f;
    // 1, 2.
    f.practiceTitle = !s.competitionType.has_value();
    f.useForHandicapVisible = s.practiceRef;
    // 3 is the Format's starting state.
    if (s.isTemplate) {
        f.scoreGreyed = true;
        f.stablefordGreyed = true;
        f.nettGreyed = true;
        f.incVisible = true;
        f.playerGroupVisible = false;
        f.scoreEditable = false;
        f.course = s.mode == DialogMode::Add ? Shown::ChoiceBox : Shown::Text;
        return f;
    }
    if (s.cardType == CardType::Competition) {
        f.incVisible = false;
        f.dateChangeVisible = false;
        f.sssReadOnly = true;
        // An empty competitionType equals neither value, so a competition card without a type
        // keeps these cells editable unless the mode locks them.
        if (s.competitionType == STROKE_PLAY || s.competitionType == STABLEFORD) {
            f.parEditable = false;
            f.yardsEditable = false;
            f.siEditable = false;
        }
        if (s.competitionType == STROKE_PLAY)
            f.stablefordRowVisible = false;
    } else {
        f.incVisible = true;
    }
    switch (s.mode) {
    case DialogMode::Add:
        f.scoreEditable = true;
        f.useForHandicapEnabled = true;
        f.player = Shown::ChoiceBox;
        f.course = s.cardType == CardType::Competition ? Shown::Text : Shown::ChoiceBox;
        break;
    case DialogMode::Amend:
        f.scoreEditable = true;
        f.useForHandicapEnabled = true;
        f.player = Shown::Text;
        f.course = Shown::Text;
        break;
    case DialogMode::Delete:
    case DialogMode::View:
        f.useForHandicapEnabled = false;
        f.parEditable = false;
        f.yardsEditable = false;
        f.siEditable = false;
        f.scoreEditable = false;
        f.sssReadOnly = true;
        f.incVisible = false;
        f.dateChangeVisible = false;
        f.player = Shown::Text;
        f.course = Shown::Text;
        break;
    }
    return f;
}

StandardCardRules::HoleCells StandardCardRules::hole(const GolfCardHoles &holes, int h)
{
    HoleCells cells;
    const int score = holes.getHoleScore(h);
    const int par = holes.getHolePar(h);
    cells.yards = QString::number(holes.getHoleYards(h));
    cells.si = QString::number(holes.getHoleSI(h));
    cells.par = QString::number(par);
    cells.score = QString::number(score);
    // A score of 0 means the hole has not been played, so its nett reads 0 without asking the card
    // for a nett score.
    cells.nett = score != 0 ? QString::number(holes.getHoleNetScore(h)) : QStringLiteral("0");
    cells.stableford = QString::number(holes.getHoleStableford(h));
    cells.enabled = holes.getHoleEnabled(h);
    cells.included = holes.getHoleIncluded(h);
    cells.incTicked = holes.getHoleEnabled(h);
    // An unplayed hole compares 0 with 0 and so counts as level; against a par of 4, a score of 0
    // would be four under.
    if (score == 0) {
        cells.scoreMarker = CardMarkerRules::markerFor(0, 0);
        cells.nettMarker = CardMarkerRules::markerFor(0, 0);
    } else {
        cells.scoreMarker = CardMarkerRules::markerFor(par, score);
        cells.nettMarker = CardMarkerRules::markerFor(par, holes.getHoleNetScore(h));
    }
    return cells;
}

// Copies the totals the card computes itself; nothing is added up here, so a change to how a total
// is formed belongs in GolfCardHoles.
StandardCardRules::Sums StandardCardRules::sums(const GolfCardHoles &holes)
{
    Sums s {};
    s.outPar = holes.getOutPar();
    s.inPar = holes.getInPar();
    s.par = holes.getPar();
    s.outYards = holes.getOutYards();
    s.inYards = holes.getInYards();
    s.yards = holes.getYards();
    s.outScore = holes.getOutScore();
    s.inScore = holes.getInScore();
    s.score = holes.getScore();
    s.outNet = holes.getOutNetScore();
    s.inNet = holes.getInNetScore();
    s.net = holes.getNetScore();
    s.outStableford = holes.getStablefordOut();
    s.inStableford = holes.getStablefordIn();
    s.stableford = holes.getStableford();
    s.shots = holes.getShotsReceived();
    s.handicap = holes.getHandicap();
    return s;
}

QString StandardCardRules::competitionTitle(const QString &competitionName, int round)
{
    // Rounds count from 1; a round of 0 or less leaves the bare name, while "Cup" with round 2
    // gives "Cup - Round 2".
    if (round > 0)
        return competitionName + QStringLiteral(" - Round ") + QString::number(round);
    return competitionName;
}

// Gives 12 for " 12 " and -3 for "-3", but none for "", "1 2" or a number too large for int.
// Callers can thus tell a typed 0 from unreadable text.
std::optional<int> StandardCardRules::wholeNumber(const QString &text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char(' ')))
        return std::nullopt;
    // The fixed base 10 makes "010" read as 10, not as octal.
    const int value = trimmed.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace golf
