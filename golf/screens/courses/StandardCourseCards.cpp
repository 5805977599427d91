/*
 * Shows a course's cards as rows of widgets and runs the dialogs that add, amend, delete or view
 * one. A change to the panel's own list is followed by resetCards, which redraws the rows from
 * that list, so a row number is also the card's position in the list. Row widgets are built on
 * demand by rowAt and kept for reuse. The default mark lives in rules and in the rows' buttons
 * until applyDefaults writes it into the cards.
 */
#include "golf/screens/courses/StandardCourseCards.h"

#include "golf/screens/courses/CourseCardDialog.h"
#include "golf/screens/courses/CourseCardView.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardGeneralIconButton.h"
#include "golf/ui/widgets/StandardGeneralIconButtonSimple.h"
#include "golf/ui/widgets/StandardIcon.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QLineEdit>

namespace golf {

namespace {

using Skin = StandardApplicationSkin;

// Makes one text cell of a row; being read-only and without focus, it behaves as a label.
QLineEdit *rowField(QWidget *row, int x, int width, Qt::Alignment alignment)
{
    auto *field = new QLineEdit(row);
    field->setFrame(false);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setAlignment(alignment | Qt::AlignVCenter);
    field->setGeometry(x, 0, width, 20);
    return field;
}

// Sets both groups of roles because line edits paint with Base and Text, while plain widgets use
// Window and WindowText. Without the auto-fill a plain child widget would let its parent's
// background show through.
void colour(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette tees = widget->palette();
    for (auto role : { QPalette::Base, QPalette::Window, QPalette::Button })
        tees.setColor(role, background);
    for (auto role : { QPalette::Text, QPalette::WindowText })
        tees.setColor(role, text);
    widget->setPalette(tees);
    widget->setAutoFillBackground(true);
}

} // namespace

// The panel gets no parent here; owner is kept to be passed to the card dialogs. The list is
// filled before jbInit, which ends by drawing it.
StandardCourseCards::StandardCourseCards(DialogMode panelMode, const GolfCourseCardList &list, QWidget *owner,
    GolfFilePtr file, QWidget *owningDialog, GolfCoursePtr cardCourse)
    : mode(panelMode)
    , cards(std::make_shared<GolfCourseCardList>())
    , course(std::move(cardCourse))
    , frame(owner)
    , dialog(owningDialog)
    , currentFile(std::move(file))
{
    // A copy of the list; the cards in it are the caller's.
    for (const GolfCourseCardPtr &card : list.items())
        cards->add(card);
    jbInit();
}

void StandardCourseCards::jbInit()
{
    titles = new QWidget(this);
    titles->setGeometry(25, 5, 310, 20);
    colour(titles, Skin::STANDARDGREEN, Skin::WHITE);
    // These positions line up with the cells in rowAt: titles start at 25 and a row at 5 with its
    // name cell at 20, so Holes falls on 25 + 150 = 175 here and on 5 + 170 = 175 there. Change
    // both together.
    const struct
    {
        const char *text;
        int x;
        int width;
    } headings[] = { { "Card Name", 0, 150 }, { "Holes", 150, 40 }, { "Par", 190, 40 }, { "Yards", 230, 40 },
        { "SSS", 270, 40 } };
    for (const auto &heading : headings) {
        auto *field = new StandardTextField(QString::fromLatin1(heading.text), titles);
        field->setEditable(false);
        field->setHeadingColours(Skin::STANDARDGREEN, Skin::WHITE);
        field->setFocusPolicy(Qt::NoFocus);
        field->setFont(Skin::LABELFONT());
        if (heading.x > 0)
            field->setAlignment(Qt::AlignCenter);
        field->setBounds(heading.x, 0, heading.width, 20);
    }
    // The button must exist before resetCards places it. In modes that cannot change the list it
    // stays null, which resetCards checks.
    if (CourseCardListRules::canChange(mode)) {
        addCard = new StandardButton(QStringLiteral("Add Card"), this);
        connect(addCard, &QPushButton::clicked, this, &StandardCourseCards::add_actionPerformed);
    }
    resetCards();
}

// Returns the row for an index, first building as many rows as are missing: index 2 with no rows
// makes rows 0, 1 and 2. The reference holds only until a later call adds a row, since push_back
// may move the vector's contents.
StandardCourseCards::Row &StandardCourseCards::rowAt(int index)
{
    while (int(rows.size()) <= index) {
        const int j = int(rows.size());
        Row row {};
        row.card = new QWidget(this);
        row.dbIcon = new StandardIcon(Skin::COURSEPC(), CourseCardListRules::LOCALTIP, row.card);
        row.dbIcon->move(0, 0);
        row.cardName = rowField(row.card, 20, 150, Qt::AlignLeft);
        row.holes = rowField(row.card, 170, 40, Qt::AlignHCenter);
        row.par = rowField(row.card, 210, 40, Qt::AlignHCenter);
        row.yards = rowField(row.card, 250, 40, Qt::AlignHCenter);
        row.si = rowField(row.card, 290, 40, Qt::AlignHCenter);
        row.defaultButton = new StandardGeneralIconButton(mode, Skin::DEFAULTCARDBUTTONICONSELECTED(),
            Skin::DEFAULTCARDBUTTONICONSELECTED(), Skin::DEFAULTCARDBUTTONICONNOTSELECTED(),
            Skin::DEFAULTCARDBUTTONICONOVER(), CourseCardListRules::DEFAULTTIP, row.card);
        row.defaultButton->setBounds(330, 0, 20, 20);
        row.amend = new StandardGeneralIconButtonSimple(
            Skin::EDIT(), Skin::EDITGREY(), QStringLiteral("Click to amend"), row.card);
        row.amend->setBounds(350, 0, 20, 20);
        row.delete_ = new StandardGeneralIconButtonSimple(
            Skin::TRASH(), Skin::TRASHGREY(), QStringLiteral("Click to delete"), row.card);
        row.delete_->setBounds(370, 0, 20, 20);
        row.view = new StandardGeneralIconButtonSimple(
            Skin::VIEW(), Skin::VIEWGREY(), QStringLiteral("Click to view"), row.card);
        row.view->setBounds(390, 0, 20, 20);
        const bool changes = CourseCardListRules::canChange(mode);
        row.amend->setEnabled(changes);
        row.delete_->setEnabled(changes);
        if (changes) {
            // The handlers hold the row number, not the card, so a reused row acts on whatever
            // card is at that position when it is clicked.
            connect(row.defaultButton, &QPushButton::clicked, this, [this, j] { setDefault(j); });
            connect(row.amend, &QPushButton::clicked, this, [this, j] { amend_actionPerformed(j); });
            connect(row.delete_, &QPushButton::clicked, this, [this, j] { delete_actionPerformed(j); });
        }
        connect(row.view, &QPushButton::clicked, this, [this, j] { view_actionPerformed(j); });
        rows.push_back(row);
    }
    return rows[std::size_t(index)];
}

void StandardCourseCards::resetCards()
{
    const int n = cards->size();
    if (addCard)
        addCard->setBounds(168, CourseCardListRules::addCardY(n), 80, 20);
    for (int j = 0; j < n; ++j) {
        const GolfCourseCardPtr &card = cards->get(j);
        Row &row = rowAt(j);
        row.card->setGeometry(5, CourseCardListRules::rowY(j), 410, 20);
        // A colour number outside the tables, such as -1 or TEECOLOURS itself, falls back to entry
        // 0 so the lookups stay in range.
        const int tee = card->getColor() >= 0 && card->getColor() < Skin::TEECOLOURS ? card->getColor() : 0;
        const QColor background = Skin::cardBackGround[std::size_t(tee)];
        const QColor foreground = Skin::cardForeGround[std::size_t(tee)];
        colour(row.card, background, foreground);
        const bool database = CourseCardListRules::isDatabaseCard(*card);
        row.dbIcon->setIcon(database ? Skin::COURSEDB() : Skin::COURSEPC());
        row.dbIcon->setToolTip(CourseCardListRules::iconTip(*card));
        const GolfCardHoles &holes = *card->getHoles();
        row.cardName->setText(card->getName());
        row.holes->setText(QString::number(holes.getEnabledHoles()));
        row.par->setText(QString::number(holes.getPar()));
        row.yards->setText(QString::number(holes.getYards()));
        row.si->setText(QString::number(card->getSSS()));
        // A long name shows from its start, as every field does.
        for (QLineEdit *field : { row.cardName, row.holes, row.par, row.yards, row.si }) {
            field->setCursorPosition(0);
            colour(field, background, foreground);
        }
        row.defaultButton->setSelected(rules.isDefault(card));
        row.card->show();
    }
    // Rows left over after a deletion are hidden, not destroyed: with 3 cards and 5 rows, rows 3
    // and 4 are hidden.
    for (std::size_t j = std::size_t(n); j < rows.size(); ++j)
        rows[j].card->hide();
    update();
}

// Relies on resetCards having built a row for each card. Going through all the cards' rows clears
// the old mark, so just one of them ends up selected; an index out of range changes nothing.
void StandardCourseCards::setDefault(int index)
{
    if (index < 0 || index >= cards->size())
        return;
    rules.choose(cards->get(index));
    for (int j = 0; j < cards->size(); ++j)
        rows[std::size_t(j)].defaultButton->setSelected(j == index);
    update();
}

bool StandardCourseCards::isDefaultRow(int index) const
{
    return index >= 0 && index < int(rows.size()) && rows[std::size_t(index)].defaultButton->isSelected();
}

// Clears the flag on cards whose row is unmarked as well as setting it on the marked one.
void StandardCourseCards::applyDefaults()
{
    for (int j = 0; j < cards->size(); ++j)
        cards->get(j)->setDefaultCard(isDefaultRow(j));
}

void StandardCourseCards::add_actionPerformed()
{
    if (const GolfCourseCardPtr card = CourseCardDialog::getNewCard(
            frame, QStringLiteral("New Course Card"), 10, 10, currentFile, course, DialogMode::Add, *cards))
        cards->add(card);
    resetCards();
}

void StandardCourseCards::amend_actionPerformed(int index)
{
    if (index < 0 || index >= cards->size())
        return;
    const GolfCourseCardPtr card = cards->get(index);
    // The dialog receives the remaining cards, picked by pointer comparison, so the card being
    // amended is not among them.
    GolfCourseCardList others;
    for (const GolfCourseCardPtr &other : cards->items()) {
        if (other != card)
            others.add(other);
    }
    // The result is written into the existing card object, so the list keeps the same pointer; a
    // null result leaves the card as it was.
    if (const GolfCourseCardPtr amended
        = CourseCardDialog::getAmendCard(frame, QStringLiteral("Amend Course Card"), 10, 10, currentFile,
            course, DialogMode::Amend, card, others))
        card->amend(*amended);
    // The list keeps its order by card name.
    cards->sort();
    resetCards();
}

void StandardCourseCards::delete_actionPerformed(int index)
{
    if (index < 0 || index >= cards->size())
        return;
    const GolfCourseCardPtr card = cards->get(index);
    if (CourseCardDialog::getDeleteCard(frame, QStringLiteral("Delete Course Card"), 10, 10, currentFile,
            course, DialogMode::Delete, card, *cards)) {
        // deleteCurrent takes no index, so getItem is called first to make this card the current
        // one; its result is not needed.
        cards->getItem(index);
        cards->deleteCurrent();
    }
    resetCards();
}

void StandardCourseCards::view_actionPerformed(int index)
{
    if (index < 0 || index >= cards->size())
        return;
    CourseCardView view(frame, QStringLiteral("View Course Card"), StandardDialog::Modality::Modal, 10, 10,
        currentFile, cards->get(index));
    view.exec();
}

} // namespace golf

#include "moc_StandardCourseCards.cpp"
