/*
 * Shows a competition's main details as labelled fields in a narrow or a wide arrangement, with
 * the name as the one field that can be opened for typing. The constructor lays the fields out,
 * setCompetition binds an object and refresh copies its texts in. A typed name is not stored here:
 * nameCommitted is emitted, and the owner must read typedName before calling refresh, which
 * overwrites the typing.
 */
#include "golf/competitions/StandardCompetitionBasic.h"

#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardTextField.h"

namespace golf {

StandardCompetitionBasic::StandardCompetitionBasic(Layout layout, DialogMode mode, QWidget *parent)
    : StandardFramePanel(parent)
    , mode(mode)
    , wide(layout == Layout::Wide)
{
    using Row = CompetitionBasicRules::Row;
    const auto rulesLayout
        = wide ? CompetitionBasicRules::Layout::Wide : CompetitionBasicRules::Layout::Narrow;
    // The rows stand on a panel's light ground: inset in the narrow layout,
    // over the whole frame in the wide one, whose rows fill its height.
    inner = new StandardPanel(this);
    // The coordinates given to place are relative to this inner panel. An inset of 5 on either
    // side makes the narrow one 10 smaller each way.
    if (wide)
        inner->setBounds(0, 0, WWIDTH, WHEIGHT);
    else
        inner->setBounds(5, 5, NWIDTH - 10, NHEIGHT - 10);
    QWidget *holder = inner;
    const auto field = [&](Row row) {
        // All eight fields are created in both layouts, so refresh can set each one without a null
        // test; a row that shows rejects is hidden.
        auto *f = new StandardTextField(holder);
        f->setEditable(false);
        f->setVisible(CompetitionBasicRules::shows(rulesLayout, row));
        return f;
    };
    compName = field(Row::CompName);
    startDate = field(Row::StartDate);
    endDate = field(Row::EndDate);
    holes = field(Row::Holes);
    rounds = field(Row::Rounds);
    type = field(Row::Type);
    complete = field(Row::Complete);
    players = field(Row::Players);
    const auto label
        = [holder](const char *text) { return new StandardLabel(QString::fromLatin1(text), holder); };
    if (wide) {
        place(label("Competition Name"), compName, 5, 130, 5, 200);
        place(label("Start Date"), startDate, 275, 400, 5, 80);
        place(label("Type"), type, 5, 130, 30, 130);
        place(label("End Date"), endDate, 275, 400, 30, 80);
        place(label("Rounds"), rounds, 5, 130, 55, 30);
        place(label("Holes"), holes, 105, 230, 55, 30);
        place(label("Complete"), complete, 275, 400, 55, 40);
        setSize(WWIDTH, WHEIGHT);
    } else {
        place(label("Competition Name"), compName, 5, 130, 5, 150);
        // 80 wide, as in the wide layout, so that a whole date fits.
        place(label("Start Date"), startDate, 5, 130, 30, 80);
        place(label("End Date"), endDate, 5, 130, 55, 80);
        place(label("Holes"), holes, 5, 130, 80, 30);
        place(label("Rounds"), rounds, 5, 130, 105, 30);
        place(label("Type"), type, 5, 130, 130, 150);
        place(label("Competitors"), players, 5, 130, 155, 30);
        setSize(NWIDTH, NHEIGHT);
    }
    // Lifts the read-only start for the name alone, and not in View mode.
    compName->setEditable(mode != DialogMode::View);
    addLabel(QStringLiteral("Competition Details"));

    // Enter and leaving the field both emit nameCommitted, so one name can be committed twice; a
    // receiver must accept the repeat.
    connect(compName, &StandardTextField::focusLost, this, &StandardCompetitionBasic::nameCommitted);
    connect(compName, &QLineEdit::returnPressed, this, &StandardCompetitionBasic::nameCommitted);
}

QString StandardCompetitionBasic::typedName() const
{
    return compName->text();
}

void StandardCompetitionBasic::setNameEditable(bool editable)
{
    compName->setEditable(editable);
}

void StandardCompetitionBasic::place(
    StandardLabel *label, StandardTextField *field, int labelX, int x, int y, int width)
{
    // A label reaching over the field to its left ("Holes" beside "Rounds")
    // keeps its right edge but starts after that field, so it covers none.
    const int left = labelX == 105 ? 165 : labelX;
    // A label normally spans 120 and ends 5 before its field: 5 to 125 for a field at 130. For
    // "Holes" the start moves from 105 to 165, past the "Rounds" field that ends at 160, leaving a
    // width of 60 and a right edge of 225.
    label->setBounds(left, y + 2, labelX + 120 - left, StandardLabel::HEIGHT);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setBounds(x, y, width, StandardTextField::HEIGHT);
}

void StandardCompetitionBasic::setCompetition(GolfCompetitionPtr c)
{
    competition = std::move(c);
    refresh();
}

void StandardCompetitionBasic::refresh()
{
    if (!competition)
        return;
    const CompetitionBasicRules::Texts texts = CompetitionBasicRules::textsOf(*competition);
    const auto show = [](StandardTextField *f, const QString &text) {
        f->setText(text);
        // setText leaves the cursor at the end, which would scroll a long text to its tail; 0
        // shows its start.
        f->setCursorPosition(0);
    };
    show(compName, texts.compName);
    show(type, texts.type);
    show(startDate, texts.startDate);
    show(endDate, texts.endDate);
    show(rounds, texts.rounds);
    show(holes, texts.holes);
    show(complete, texts.complete);
    show(players, texts.players);
}

} // namespace golf

#include "moc_StandardCompetitionBasic.cpp"
