/*
 * Builds a fixed form of read-only fields and fills it with the texts of one round. The
 * constructor places each label and field through place; later setCompetition supplies the
 * competition and setRound works out and shows the texts. setCompetition alone leaves the fields
 * as they were, so setRound must follow it.
 */
#include "golf/competitions/StandardCompetitionRoundBasic.h"

#include "golf/competitions/CompetitionRoundBasicRules.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardTextField.h"

namespace golf {

StandardCompetitionRoundBasic::StandardCompetitionRoundBasic(QWidget *parent)
    : StandardFramePanel(parent)
    , inner(new StandardPanel(this))
{
    inner->setBounds(0, 0, WIDTH, HEIGHT);
    // The name and venue fields hold a 40-character name.
    compName = place("Competition Name", 5, 100, 110, 5, 238);
    venue = place("Round Venue", 5, 100, 110, 30, 238);
    type = place("Competition Type", 5, 100, 110, 55, 150);
    round = place("Round", 353, 79, 437, 5, 30);
    // The date ends at 437 + 128 = 565, as does "Complete" at 528 + 37, so the right edges line
    // up.
    date = place("Round Date", 353, 79, 437, 30, 128);
    holes = place("Holes Played", 353, 79, 437, 55, 30);
    complete = place("Complete", 470, 53, 528, 55, 37);
    setSize(WIDTH, HEIGHT);
    addSmallLabel(QStringLiteral("Round Details"));
}

// Creates both widgets as children of inner, which therefore owns them, and returns the field for
// the constructor to keep.
StandardTextField *StandardCompetitionRoundBasic::place(
    const char *label, int labelX, int labelWidth, int x, int y, int width)
{
    auto *text = new StandardLabel(QString::fromLatin1(label), inner);
    text->setBounds(labelX, y + 2, labelWidth, StandardLabel::HEIGHT);
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *field = new StandardTextField(inner);
    field->setEditable(false);
    field->setBounds(x, y, width, StandardTextField::HEIGHT);
    return field;
}

bool StandardCompetitionRoundBasic::setRound(int n)
{
    if (!competition)
        return false;
    const std::optional<CompetitionRoundBasicRules::Texts> texts
        = CompetitionRoundBasicRules::textsOf(*competition, n);
    // All texts are ready before the first field changes, so a refused round never leaves a
    // half-filled form.
    if (!texts)
        return false;
    const auto show = [](StandardTextField *f, const QString &text) {
        f->setText(text);
        // The cursor at the start makes a long text show its beginning rather than its end.
        f->setCursorPosition(0);
    };
    show(compName, texts->compName);
    show(venue, texts->venue);
    show(type, texts->type);
    show(round, texts->round);
    show(date, texts->date);
    show(holes, texts->holes);
    show(complete, texts->complete);
    return true;
}

} // namespace golf

#include "moc_StandardCompetitionRoundBasic.cpp"
