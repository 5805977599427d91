/*
 * Builds the score card grid and keeps it in step with a private copy of the card. A committed
 * cell, tick, colour, name or SSS goes into the copy, and CopyCard then rewrites the widgets,
 * sums, tee colours and editing state from it. Because that rewriting can itself raise the signals
 * that commit values, the redrawing flag makes the handlers ignore them meanwhile. The copy must
 * exist before the widgets are built, as building ends with a first redraw.
 */
#include "golf/screens/courses/StandardCourseCard.h"

#include "golf/model/GolfCourse.h"
#include "golf/screens/courses/StandardCardNumberTextfield.h"
#include "golf/screens/courses/StandardCardTitleTextfield.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/MyRenderer.h"
#include "golf/ui/widgets/PlainLabel.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

namespace golf {

namespace {

using Skin = StandardApplicationSkin;
using PanelRules = CourseCardPanelRules;

// Columns of a nine-hole grid: x and width.
struct GridColumn
{
    int x;
    int width;
};
// Each column starts one pixel before the previous one ends, so neighbouring cells share a border
// line: Inc covers 9 to 34 and Hole starts at 34, Hole covers 34 to 63 and Par starts at 63.
constexpr GridColumn IncColumn { 9, 26 };
constexpr GridColumn HoleColumn { 34, 30 };
constexpr GridColumn ParColumn { 63, 32 };
constexpr GridColumn YardsColumn { 94, 39 };
constexpr GridColumn SIColumn { 132, 28 };
// Only a starting colour: the redraw at the end of jbInit replaces it with the tee colour of the
// card.
const QColor StartYards(250, 255, 120);

StandardCardTitleTextfield *title(QWidget *grid, const QString &text, GridColumn column, int y)
{
    // The grid becomes the Qt parent and owns the cell, so callers may ignore the returned
    // pointer.
    auto *cell = new StandardCardTitleTextfield(text, grid);
    cell->setBounds(column.x, y, column.width, 17);
    return cell;
}

} // namespace

StandardCourseCard::StandardCourseCard(DialogMode panelMode, QWidget *parent)
    : QWidget(parent)
    , mode(panelMode)
    , CourseCard(std::make_shared<GolfCourseCard>())
{
    jbInit();
    setFixedSize(WIDTH, HEIGHT);
}

StandardCourseCard::~StandardCourseCard()
{
    // The child widgets are deleted by the QWidget destructor, after this class's members are
    // gone. A focus signal sent at that point would run a handler on a destroyed card, so the
    // connections are cut here while everything still exists.
    for (std::size_t i = 0; i < 18; ++i) {
        for (QObject *cell : { static_cast<QObject *>(Par[i]), static_cast<QObject *>(Yards[i]),
                 static_cast<QObject *>(SI[i]), static_cast<QObject *>(Include[i]) })
            disconnect(cell, nullptr, this, nullptr);
    }
    for (QObject *field : { static_cast<QObject *>(STDSSS), static_cast<QObject *>(STDCardName),
             static_cast<QObject *>(color) })
        disconnect(field, nullptr, this, nullptr);
}

void StandardCourseCard::setBounds(int x, int y, int, int)
{
    // Only the position is used; the size stays fixed whatever is passed.
    setGeometry(x, y, WIDTH, HEIGHT);
}

void StandardCourseCard::jbInit()
{
    competitionLab = plainLabel(QString(), this);
    competitionLab->setGeometry(0, 0, 350, 30);
    competitionLab->setAlignment(Qt::AlignCenter);
    competitionLab->setFont(Skin::PRINTTITLEFONT());
    competitionLab->setFrameShape(QFrame::Box);

    jPanel3 = new QWidget(this);
    jPanel3->setGeometry(5, 35, 323, 55);
    CardNameLabel = new StandardLabel(QStringLiteral("Card Name"), jPanel3);
    CardNameLabel->setBounds(5, 7, 70, 18);
    STDCardName = new StandardTextField(jPanel3);
    STDCardName->setBounds(80, 5, 178, 20);
    colorLabel = new StandardLabel(QStringLiteral("Colour"), jPanel3);
    colorLabel->setBounds(5, 32, 70, 18);
    color = new StandardComboBox(jPanel3);
    color->setBounds(80, 30, 60, 60);
    color->setItemDelegate(new MyRenderer(color));
    // Items are added in table order, so an item's index is the colour number stored in the card.
    // Reordering the names would change the meaning of stored colours.
    for (const QString &name : Skin::cardColorName)
        color->addItem(name);
    SSSLabel = new StandardLabel(QStringLiteral("SSS"), jPanel3);
    SSSLabel->setBounds(263, 7, 25, 17);
    STDSSS = new StandardTextField(jPanel3);
    STDSSS->setBounds(293, 5, 25, 20);

    front9 = new QWidget(this);
    front9->setGeometry(5, 95, 165, 221);
    back9 = new QWidget(this);
    back9->setGeometry(169, 95, 165, 221);
    for (QWidget *grid : { front9, back9 }) {
        const bool front = grid == front9;
        // The Inc and Yrd headings are kept because they change later: the first is hidden when
        // the card is not editable, the second takes the tee colours. The other headings never
        // change.
        auto *inc = title(grid, QStringLiteral("Inc"), IncColumn, 0);
        title(grid, QStringLiteral("Hole"), HoleColumn, 0);
        title(grid, QStringLiteral("Par"), ParColumn, 0);
        auto *yards = title(grid, QStringLiteral("Yrd"), YardsColumn, 0);
        title(grid, QStringLiteral("SI"), SIColumn, 0);
        (front ? Inc1 : Inc2) = inc;
        (front ? Yards1 : Yards2) = yards;
    }
    for (int h = 1; h <= 18; ++h) {
        const std::size_t i = std::size_t(h - 1);
        QWidget *grid = h <= 9 ? front9 : back9;
        // Both nines use the same rows below the heading: hole 1 and hole 10 give 16, hole 9 and
        // hole 18 give 144. Rows are 17 high but 16 apart, so they too share a border line.
        const int y = 16 * ((h - 1) % 9 + 1);
        incBox[i] = new QWidget(grid);
        incBox[i]->setGeometry(IncColumn.x, y, IncColumn.width, 17);
        Include[i] = new QCheckBox(incBox[i]);
        Include[i]->setGeometry(5, 2, 15, 13);
        HoleNo[i] = title(grid, QString::number(h), HoleColumn, y);
        Par[i] = new StandardCardNumberTextfield(grid);
        // The 15 has no effect, as the cell forces its own height of 17.
        Par[i]->setBounds(ParColumn.x, y, ParColumn.width, 15);
        Yards[i] = new StandardCardNumberTextfield(grid);
        Yards[i]->setBounds(YardsColumn.x, y, YardsColumn.width, 15);
        Yards[i]->setBackColor(StartYards);
        SI[i] = new StandardCardNumberTextfield(grid);
        SI[i]->setBounds(SIColumn.x, y, SIColumn.width, 15);
    }
    // The sums start one row below the ninth hole, 144 + 16 = 160.
    title(front9, QStringLiteral("Out"), HoleColumn, 160);
    STDCCOutPar = title(front9, QString(), ParColumn, 160);
    outYards = title(front9, QString(), YardsColumn, 160);
    title(back9, QStringLiteral("In"), HoleColumn, 160);
    STDCCInPar = title(back9, QString(), ParColumn, 160);
    STDCCInYards = title(back9, QString(), YardsColumn, 160);
    // The out sums are repeated under the back nine, so In, Out and Total can be read as one
    // addition.
    title(back9, QStringLiteral("Out"), HoleColumn, 176);
    STDCCOutPar2 = title(back9, QString(), ParColumn, 176);
    STDCCOutYards2 = title(back9, QString(), YardsColumn, 176);
    title(back9, QStringLiteral("Total"), HoleColumn, 192);
    STDCCPar = title(back9, QString(), ParColumn, 192);
    STDCCYards = title(back9, QString(), YardsColumn, 192);
    for (StandardCardTitleTextfield *cell : { Yards1, Yards2 })
        cell->setColors(StartYards, Skin::BLACK);

    // Tab runs the dialog's one reading order: card name, SSS and colour,
    // then hole by hole its Inc box, par, yards and SI, the front nine
    // before the back nine, and on to the dialog's buttons.
    for (int h = 1; h <= 18; ++h) {
        const std::size_t i = std::size_t(h - 1);
        connect(Include[i], &QCheckBox::toggled, this, [this, h](bool on) { setHoleIncluded(h, on); });
        const std::pair<PanelRules::Column, StandardCardNumberTextfield *> columns[] = {
            { PanelRules::PAR, Par[i] },
            { PanelRules::YARDS, Yards[i] },
            { PanelRules::SI, SI[i] },
        };
        for (const auto &entry : columns) {
            // Column and cell are copied into locals and captured by value, because the columns
            // array ends with each pass of the outer loop while the connection lives on.
            const PanelRules::Column column = entry.first;
            StandardCardNumberTextfield *cell = entry.second;
            connect(cell, &StandardCardNumberTextfield::focusLost, this,
                [this, column, h, cell] { setHole(column, h, cell); });
        }
    }
    connect(color, &StandardComboBox::actionPerformed, this, &StandardCourseCard::color_actionPerformed);
    connect(STDSSS, &StandardTextField::focusLost, this, &StandardCourseCard::STDSSS_focusLost);
    connect(STDCardName, &StandardTextField::focusLost, this, &StandardCourseCard::STDCardName_focusLost);
    // The connections already exist here, so this first fill relies on the redrawing flag to keep
    // its own changes from being committed.
    CopyCard();
}

void StandardCourseCard::setCard(const GolfCourseCard &card)
{
    // Edits made before this call are dropped with the old copy unless the caller has already
    // taken them from getCourseCard.
    CourseCard = card.clone();
    CopyCard();
}

void StandardCourseCard::setHole(PanelRules::Column column, int hole, StandardCardNumberTextfield *cell)
{
    // A redraw can hide the cell that has the focus, for instance when its hole is excluded, and
    // the focus loss would commit again in the middle of the redraw.
    if (redrawing)
        return;
    // The rules class turns the text into a value; the redraw then shows what the card really
    // holds, whatever was typed.
    PanelRules::setHoleValue(*CourseCard, column, hole, cell->text());
    CopyCard();
}

void StandardCourseCard::setHoleIncluded(int hole, bool included)
{
    if (redrawing)
        return;
    CourseCard->getHoles()->setHoleIncluded(hole, included);
    // The redraw shows or hides the hole's cells and works out the sums again.
    CopyCard();
}

void StandardCourseCard::color_actionPerformed(const QString &command)
{
    // Ignores changes made by the redraw itself, other commands of the box, and an index of -1,
    // which means that no colour is selected and must not be stored.
    if (redrawing || command != QStringLiteral("comboBoxChanged") || color->currentIndex() < 0)
        return;
    CourseCard->setColor(color->currentIndex());
    CopyCard();
}

void StandardCourseCard::STDSSS_focusLost()
{
    if (redrawing)
        return;
    PanelRules::setSSS(*CourseCard, STDSSS->text());
    CopyCard();
}

void StandardCourseCard::STDCardName_focusLost()
{
    if (redrawing)
        return;
    CourseCard->setName(STDCardName->text());
    CopyCard();
}

void StandardCourseCard::CopyCard()
{
    // The flag must stay set until the last widget is updated, and be cleared on every way out: a
    // return added in between would leave all handlers ignoring the user.
    redrawing = true;
    const GolfCourseCard &card = *CourseCard;
    const GolfCardHoles &holes = *card.getHoles();
    // A card need not belong to a course; the title then has no name in front.
    const QString courseName = card.getCourse() ? card.getCourse()->getName() : QString();
    competitionLab->setText(courseName + QStringLiteral(" Score Card"));
    STDCardName->setText(card.getName());
    for (int h = 1; h <= 18; ++h) {
        const std::size_t i = std::size_t(h - 1);
        Par[i]->setText(QString::number(holes.getHolePar(h)));
        Yards[i]->setText(QString::number(holes.getHoleYards(h)));
        SI[i]->setText(QString::number(holes.getHoleSI(h)));
    }
    STDSSS->setText(QString::number(card.getSSS()));
    // Sums come from the card, not from the cell texts, so they are right whatever order the cells
    // are filled in.
    const PanelRules::Sums sums = PanelRules::sums(card);
    STDCCOutPar->setText(QString::number(sums.outPar));
    STDCCOutPar2->setText(QString::number(sums.outPar));
    STDCCInPar->setText(QString::number(sums.inPar));
    STDCCPar->setText(QString::number(sums.par));
    outYards->setText(QString::number(sums.outYards));
    STDCCOutYards2->setText(QString::number(sums.outYards));
    STDCCInYards->setText(QString::number(sums.inYards));
    STDCCYards->setText(QString::number(sums.yards));
    // The result indexes both colour tables, so it must be neither negative nor beyond their end;
    // the cast would turn a negative number into a huge index.
    const int tee = PanelRules::teeColour(card, Skin::TEECOLOURS);
    const QColor background = Skin::cardBackGround[std::size_t(tee)];
    const QColor foreground = Skin::cardForeGround[std::size_t(tee)];
    for (int h = 1; h <= 18; ++h) {
        const std::size_t i = std::size_t(h - 1);
        // setChecked emits toggled when the state changes; without the flag, each such change
        // would start another commit and redraw.
        Include[i]->setChecked(holes.getHoleIncluded(h));
        Yards[i]->setBackColor(background);
        Yards[i]->setForeColor(foreground);
    }
    for (StandardCardTitleTextfield *cell :
        { Yards1, Yards2, outYards, STDCCOutYards2, STDCCInYards, STDCCYards })
        cell->setColors(background, foreground);
    // The box's palette is copied and only four roles are replaced, so its other colours survive.
    QPalette tees = color->palette();
    tees.setColor(QPalette::Button, background);
    tees.setColor(QPalette::Base, background);
    tees.setColor(QPalette::ButtonText, foreground);
    tees.setColor(QPalette::Text, foreground);
    color->setPalette(tees);
    // The selection uses the colour number stored in the card, whereas the colours above use the
    // tee index from the rules class.
    color->setCurrentIndex(card.getColor());
    formatCard();
    redrawing = false;
}

void StandardCourseCard::formatCard()
{
    setHolesIncluded();
    // The mode decides the editing state anew at each redraw.
    setEditable(PanelRules::isEditable(mode));
}

void StandardCourseCard::setHolesIncluded()
{
    const GolfCardHoles &holes = *CourseCard->getHoles();
    for (int h = 1; h <= 18; ++h) {
        const std::size_t i = std::size_t(h - 1);
        const bool included = holes.getHoleIncluded(h);
        // Excluded holes are only hidden: their values stay in the card and reappear when the hole
        // is included again. The hole number and Inc box are left alone here, so the hole can
        // still be ticked.
        Par[i]->setVisible(included);
        Yards[i]->setVisible(included);
        SI[i]->setVisible(included);
    }
}

void StandardCourseCard::setEditable(bool b)
{
    // A card that is not editable loses the colour choice and the whole Inc column, while the
    // other fields stay visible as read-only text.
    colorLabel->setVisible(b);
    color->setVisible(b);
    Inc1->setVisible(b);
    Inc2->setVisible(b);
    for (std::size_t i = 0; i < 18; ++i) {
        incBox[i]->setVisible(b);
        Include[i]->setEnabled(b);
        Par[i]->setEditable(b);
        Yards[i]->setEditable(b);
        SI[i]->setEditable(b);
    }
    STDCardName->setEditable(b);
    STDSSS->setEditable(b);
}

void StandardCourseCard::setAmendable()
{
    STDSSS->setEditable(true);
    for (std::size_t i = 0; i < 18; ++i) {
        Par[i]->setEditable(true);
        Yards[i]->setEditable(true);
        SI[i]->setEditable(true);
    }
}

QString StandardCourseCard::outPar() const
{
    // This and the getters below return the text on screen, so they are as current as the last
    // CopyCard.
    return STDCCOutPar->text();
}

QString StandardCourseCard::inPar() const
{
    return STDCCInPar->text();
}

QString StandardCourseCard::totalPar() const
{
    return STDCCPar->text();
}

QString StandardCourseCard::outYardsText() const
{
    return outYards->text();
}

QString StandardCourseCard::inYards() const
{
    return STDCCInYards->text();
}

QString StandardCourseCard::totalYards() const
{
    return STDCCYards->text();
}

} // namespace golf

#include "moc_StandardCourseCard.cpp"
