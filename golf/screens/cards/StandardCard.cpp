/*
 * Shows one golf card as a paper-like score card on a fixed-size panel and takes the user's edits
 * back into the panel's own GolfCard. Data runs in a circle: a setter or an edited cell changes
 * `card`, then CopyCard writes the texts, marks and sums from it again, lets formatCard decide
 * what is visible and editable, and asks for a repaint, in which paintEvent draws the pictures.
 * Figures and visibility come from StandardCardRules, positions from StandardCardLayout. The
 * `initialising` flag keeps a refresh from being taken for a user's tick. A change of date or
 * course card looks up a new handicap only after setPlayer or setHandicapList has supplied the
 * history.
 */
#include "golf/screens/cards/StandardCard.h"

#include "golf/screens/players/StandardPlayerListBox.h"

#include "golf/screens/cards/StandardCardLayout.h"
#include "golf/screens/courses/CardFocusTraversalPolicy.h"
#include "golf/screens/courses/CardSponsorRules.h"
#include "golf/screens/courses/StandardCardLegend.h"
#include "golf/screens/courses/StandardCardNumberTextfield.h"
#include "golf/screens/courses/StandardCardTitleTextfield.h"
#include "golf/screens/courses/StandardCourseCardListBox.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/ui/datetime/CardTime.h"
#include "golf/ui/pictures/PictureImages.h"
#include "golf/ui/pictures/StandardPicture.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/PlainLabel.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace golf {

using Layout = StandardCardLayout;
using Skin = StandardApplicationSkin;

namespace {

// The skin picture, or an image of the picture record when it has one.
QImage imageOf(const GolfPicturePtr &picture)
{
    // A null image stands for "no picture". Callers test isNull and decide for themselves:
    // paintEvent falls back to the default trophy, showSponsor counts the logo's height as 0.
    if (!picture || !picture->hasPhoto())
        return QImage();
    return PictureImages::getImage(*picture);
}

// The label font, made smaller while the line is wider than the room
// between the trophy and the photo.
QFont sponsorLineFont(const QString &line)
{
    const auto fits = [&line](const QFont &font) {
        return QFontMetrics(font).horizontalAdvance(line) <= Layout::sponsorLineRoom;
    };
    // Most of the work is avoided when the normal label font already fits; an empty line has no
    // width and therefore keeps that font.
    QFont font = Skin::LABELFONT();
    if (fits(font))
        return font;
    // Never below the floor: a face that starts there stays as it is.
    const double start = QFontInfo(font).pointSizeF();
    if (start - 0.5 < Layout::sponsorLineSmallestPoints)
        return font;
    // Fixes the size in points so that the loop has a real number to step down from. With a start
    // of 9 and a floor of 8, say, it tries 9, 8.5 and 8, then stops: the next step, 7.5, would be
    // under the floor. A line still too wide at 8 is returned at 8, so the result is not a promise
    // that the text fits.
    font.setPointSizeF(start);
    while (!fits(font) && font.pointSizeF() - 0.5 >= Layout::sponsorLineSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

} // namespace

// Starts on an empty card of its own, so `card` is never null while the widgets are built and
// shown. A null competition list is replaced by an empty one, which lets setHandicapList
// dereference CompetitionList without a test.
StandardCard::StandardCard(QWidget *frame, DialogMode mode, GolfCompetitionListPtr competitionList,
    CardType cardType, QWidget *parent)
    : QWidget(parent)
    , frame(frame)
    , mode(mode)
    , card(std::make_shared<GolfCard>())
    , playerNameListBox(nullptr)
    , CompetitionList(competitionList ? std::move(competitionList) : std::make_shared<GolfCompetitionList>())
    , cardType(cardType)
{
    // A template is marked twice, in cardType and in template_. They can part later: setTemplate
    // changes template_ alone, and setCard leaves a Template cardType as it is.
    if (cardType == CardType::Template)
        template_ = true;
    // The order matters. `initialising` is still true while jbInit creates and connects the
    // widgets, so handlers that test it ignore signals from the building. CopyCard returns at once
    // while the flag is set and writes to nearly every widget, so it can run only after both
    // steps.
    jbInit();
    initialising = false;
    CopyCard();
}

StandardCard::~StandardCard() = default;

// Callers drop the returned pointer for cells that stay fixed, such as "Out" or "Hole", and keep
// it for those that are filled, coloured or hidden later.
StandardCardTitleTextfield *StandardCard::title(QWidget *block, const QString &text, const QRect &r)
{
    auto *cell = new StandardCardTitleTextfield(text, block);
    cell->setBounds(r);
    return cell;
}

// Builds the child widgets once; nothing here reads the card. Text and visibility come afterwards
// from CopyCard and formatCard, so a new widget needs its value set there as well.
void StandardCard::jbInit()
{
    setFixedSize(WIDTH, HEIGHT);
    // Without this, Qt would not paint the palette's Window colour behind a child widget, and the
    // white ground set below would not show.
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Skin::WHITE);
    setPalette(ground);

    competitionLab = plainLabel(QString(), this);
    competitionLab->setGeometry(Layout::competitionLab);
    competitionLab->setAlignment(Qt::AlignCenter);
    competitionLab->setFont(Skin::PRINTTITLEFONT());
    competitionLab->setFrameShape(QFrame::Box);
    sponsorByLab = plainLabel(QString(), this);
    sponsorWebsiteLab = plainLabel(QString(), this);
    sponsorEmailLab = plainLabel(QString(), this);
    sponsorTelephoneLab = plainLabel(QString(), this);
    for (QLabel *label : { sponsorByLab, sponsorWebsiteLab, sponsorEmailLab, sponsorTelephoneLab }) {
        label->setAlignment(Qt::AlignCenter);
        label->setFont(Skin::LABELFONT());
    }
    // Overrides the centring above for these three only: their text hangs from the top of the
    // label, so the y that showSponsor gives each label is also where its text begins.
    for (QLabel *label : { sponsorWebsiteLab, sponsorEmailLab, sponsorTelephoneLab })
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    playerPhotoPanel = new StandardPicture(Layout::photoSize, this);
    playerPhotoPanel->move(Layout::photoAt);

    CardDet1 = new QWidget(this);
    CardDet1->setGeometry(Layout::CardDet1);
    CourseLab = new StandardLabel(QStringLiteral("Course"), CardDet1);
    CourseLab->setBounds(Layout::CourseLab);
    CourseName = new StandardTextField(CardDet1);
    CourseName->setBounds(Layout::CourseName);
    // The choice box lies on exactly the same place as the text field before it. formatCard shows
    // one of the two; the same pairing is used for the card name and the player.
    courseNameListBox = new StandardCourseListBox(CardDet1);
    courseNameListBox->setBounds(Layout::CourseName);
    cardLab = new StandardLabel(QStringLiteral("Card"), CardDet1);
    cardLab->setBounds(Layout::cardLab);
    cardName = new StandardTextField(CardDet1);
    cardName->setBounds(Layout::cardName);
    cardNameListBox = new StandardCourseCardListBox(CardDet1);
    cardNameListBox->setBounds(Layout::cardName);
    Date = new StandardLabel(QStringLiteral("Date"), CardDet1);
    Date->setBounds(Layout::Date);
    CompDate = new StandardTextField(CardDet1);
    CompDate->setBounds(Layout::CompDate);
    DateChange = new StandardSmallButton(QStringLiteral("Change"), CardDet1);
    DateChange->setGeometry(Layout::DateChange);
    HcapLab = new StandardLabel(QStringLiteral("Handicap"), CardDet1);
    HcapLab->setBounds(Layout::HcapLab);
    Player = new StandardLabel(QStringLiteral("Player"), CardDet1);
    Player->setBounds(Layout::Player);
    CardHandicap = new StandardTextField(CardDet1);
    CardHandicap->setBounds(Layout::CardHandicap);
    ShotsRecd = new StandardLabel(QStringLiteral("Shots Received"), CardDet1);
    ShotsRecd->setBounds(Layout::ShotsRecd);
    PlayerName = new StandardTextField(CardDet1);
    PlayerName->setBounds(Layout::PlayerName);
    playerNameListBox = new StandardPlayerListBox(CardDet1);
    playerNameListBox->setBounds(Layout::PlayerName);
    connect(playerNameListBox, &StandardComboBox::actionPerformed, this, &StandardCard::playerChosen);
    connect(courseNameListBox, &StandardComboBox::actionPerformed, this, &StandardCard::courseChosen);
    connect(cardNameListBox, &StandardComboBox::actionPerformed, this, &StandardCard::courseCardChosen);
    useForHandicap = new StandardCheckBox(QStringLiteral("Use card for handicap"), CardDet1);
    useForHandicap->setBounds(Layout::useForHandicap);
    Shots = new StandardTextField(CardDet1);
    Shots->setBounds(Layout::Shots);
    SSS = new StandardLabel(QStringLiteral("SSS"), CardDet1);
    SSS->setBounds(Layout::SSS);
    CourseSSS = new StandardTextField(CardDet1);
    CourseSSS->setBounds(Layout::CourseSSS);
    // These fields only display the card. CourseSSS is left out on purpose of the list's rule:
    // formatCard decides whether it can be edited.
    for (StandardTextField *field : { PlayerName, CompDate, CourseName, cardName, Shots, CardHandicap })
        field->setEditable(false);

    front9 = new QWidget(this);
    front9->setGeometry(Layout::front9);
    back9 = new QWidget(this);
    back9->setGeometry(Layout::back9);
    // Fills the cell arrays, index 0 to 8 for the first block and 9 to 17 for the second. The
    // focus groups and the connections further down use those pointers, so both calls must come
    // before them.
    buildHoleBlock(front9, 1);
    buildHoleBlock(back9, 10);

    using C = Layout::Column;
    STDOutPar = title(front9, QString(), Layout::sum(C::Par, Layout::sumRowOut));
    STDOutYards = title(front9, QString(), Layout::sum(C::Yards, Layout::sumRowOut));
    STDOutScr = title(front9, QString(), Layout::sum(C::Score, Layout::sumRowOut));
    STDOutNet = title(front9, QString(), Layout::sum(C::Nett, Layout::sumRowOut));
    STDOutStb = title(front9, QString(), Layout::sum(C::Stableford, Layout::sumRowOut));
    title(front9, QStringLiteral("Out"), Layout::sum(C::Hole, Layout::sumRowOut));
    STDInPar = title(back9, QString(), Layout::sum(C::Par, Layout::sumRowOut));
    STDInYards = title(back9, QString(), Layout::sum(C::Yards, Layout::sumRowOut));
    STDInScr = title(back9, QString(), Layout::sum(C::Score, Layout::sumRowOut));
    STDInNet = title(back9, QString(), Layout::sum(C::Nett, Layout::sumRowOut));
    STDInStb = title(back9, QString(), Layout::sum(C::Stableford, Layout::sumRowOut));
    title(back9, QStringLiteral("In"), Layout::sum(C::Hole, Layout::sumRowOut));
    // The back nine repeats the front nine's sums, as a paper card does, so that Out, In and Total
    // stand together. CopyCard has to fill both sets of cells.
    STDOutPar2 = title(back9, QString(), Layout::sum(C::Par, Layout::sumRowOut2));
    STDOutYards2 = title(back9, QString(), Layout::sum(C::Yards, Layout::sumRowOut2));
    STDOutScr2 = title(back9, QString(), Layout::sum(C::Score, Layout::sumRowOut2));
    STDOutNet2 = title(back9, QString(), Layout::sum(C::Nett, Layout::sumRowOut2));
    STDOutStb2 = title(back9, QString(), Layout::sum(C::Stableford, Layout::sumRowOut2));
    title(back9, QStringLiteral("Out"), Layout::sum(C::Hole, Layout::sumRowOut2));
    STDPar = title(back9, QString(), Layout::sum(C::Par, Layout::sumRowTotal));
    STDYards = title(back9, QString(), Layout::sum(C::Yards, Layout::sumRowTotal));
    STDScr = title(back9, QString(), Layout::sum(C::Score, Layout::sumRowTotal));
    STDStb = title(back9, QString(), Layout::sum(C::Stableford, Layout::sumRowTotal));
    title(back9, QStringLiteral("Total"), Layout::sum(C::Hole, Layout::sumRowTotal));
    HcapLab2 = title(back9, QStringLiteral("Handicap"), Layout::wideLabel(Layout::sumRowHandicap));
    STDHandicap = title(back9, QString(), Layout::sum(C::Score, Layout::sumRowHandicap));
    NetScrLab = title(back9, QStringLiteral("Nett Score"), Layout::wideLabel(Layout::sumRowNetScore));
    STDNetScr = title(back9, QString(), Layout::sum(C::Score, Layout::sumRowNetScore));

    legend = new StandardCardLegend(this);
    legend->move(Layout::legend.topLeft());

    std::vector<QLineEdit *> courseGroup;
    std::vector<QLineEdit *> scoreGroup;
    // The first group runs hole by hole, with Par, Yards and SI of hole 1, then those of hole 2
    // and so on; the scores form a group of their own.
    for (std::size_t i = 0; i < 18; ++i) {
        courseGroup.insert(courseGroup.end(), { Par[i], Yards[i], SI[i] });
        scoreGroup.push_back(Score[i]);
    }
    // The yards of hole 1 are first, last and default.
    focusPolicy
        = new CardFocusTraversalPolicy(this, { courseGroup, scoreGroup }, { Yards[0], Yards[0], Yards[0] });

    // The lambdas capture the array index and the hole number by value, since both are gone when a
    // signal arrives. The card's holes count from 1 and the arrays from 0: index 9 is hole 10.
    for (std::size_t i = 0; i < 18; ++i) {
        const int hole = int(i) + 1;
        connect(Yards[i], &StandardCardNumberTextfield::focusLost, this,
            [this, i, hole] { setYards(Yards[i], hole); });
        connect(
            SI[i], &StandardCardNumberTextfield::focusLost, this, [this, i, hole] { setSSS(SI[i], hole); });
        connect(
            Par[i], &StandardCardNumberTextfield::focusLost, this, [this, i, hole] { setPar(Par[i], hole); });
        connect(Score[i], &StandardCardNumberTextfield::focusLost, this,
            [this, i, hole] { setScore(Score[i], hole); });
        connect(Include[i], &QCheckBox::toggled, this, [this, hole](bool on) {
            // CopyCard's own setChecked also fires toggled. Without this test a mere refresh would
            // write the shown ticks back into the card.
            if (initialising)
                return;
            card->getHoles()->setHoleEnabled(hole, on);
            CopyCard();
        });
    }
    connect(useForHandicap, &QCheckBox::toggled, this, &StandardCard::useForHandicap_itemStateChanged);
    connect(CourseSSS, &StandardTextField::focusLost, this, &StandardCard::CourseSSS_focusLost);
    connect(DateChange, &QAbstractButton::clicked, this, &StandardCard::DateChange_actionPerformed);
}

// Builds nine holes in one block: row 0 holds the headings, rows 1 to 9 the holes. The headings go
// into vectors that end up with one entry from each block, so formatCard and showTeeColours treat
// both blocks alike.
void StandardCard::buildHoleBlock(QWidget *block, int firstHole)
{
    using C = Layout::Column;
    auto *inc = title(block, QStringLiteral("Inc"), Layout::incHeading());
    inc->setFixedHeight(12);
    incHeadings.push_back(inc);
    title(block, QStringLiteral("Hole"), Layout::cell(C::Hole, 0));
    title(block, QStringLiteral("Par"), Layout::cell(C::Par, 0));
    yardsHeadings.push_back(title(block, QStringLiteral("Yrd"), Layout::cell(C::Yards, 0)));
    title(block, QStringLiteral("SI"), Layout::cell(C::SI, 0));
    scoreHeadings.push_back(title(block, QStringLiteral("Scr"), Layout::cell(C::Score, 0)));
    nettHeadings.push_back(title(block, QStringLiteral("Nett"), Layout::cell(C::Nett, 0)));
    stablefordHeadings.push_back(title(block, QStringLiteral("Stb"), Layout::cell(C::Stableford, 0)));
    for (int row = 1; row <= 9; ++row) {
        // Turns the block's row into the index over all 18 holes. For firstHole 10 and row 1 this
        // is 10 - 1 + 1 - 1 = 9, the cell of hole 10; row 9 gives 17, the last one.
        const std::size_t i = std::size_t(firstHole - 1 + row - 1);
        const auto number = [&](C column) {
            auto *cell = new StandardCardNumberTextfield(block);
            cell->setBounds(Layout::cell(column, row));
            return cell;
        };
        // The tick box sits in a holder of its own that fills the grid cell, so formatCard has to
        // show or hide the two together.
        incBox[i] = new QWidget(block);
        incBox[i]->setGeometry(Layout::cell(C::Inc, row));
        Include[i] = new StandardCheckBox(incBox[i]);
        Include[i]->setBounds(Layout::includeInHolder);
        HoleNo[i] = title(block, QString::number(i + 1), Layout::cell(C::Hole, row));
        Par[i] = number(C::Par);
        Yards[i] = number(C::Yards);
        SI[i] = number(C::SI);
        Score[i] = number(C::Score);
        NetScore[i] = number(C::Nett);
        StablefordScore[i] = number(C::Stableford);
        NetScore[i]->setEditable(false);
        StablefordScore[i]->setEditable(false);
    }
}

// Works on a clone, so edits on the panel do not reach the card that was given. Unless the panel
// is a template, an empty competition reference makes it a practice card and any other a
// competition card. HandicapList is left alone: when the new card belongs to another player, his
// history must be set too, or a later date change looks up the handicap in the old one.
void StandardCard::setCard(const GolfCard &given, GolfCompetitionPtr comp)
{
    competition = std::move(comp);
    if (cardType != CardType::Template)
        cardType = given.getCompetitionRef().isEmpty() ? CardType::Practice : CardType::Competition;
    card = given.clone();
    CopyCard();
}

void StandardCard::setPlayer(
    const GolfPlayerPtr &player, const GolfCardList &cardList, const GolfHandicapResetList &resets)
{
    // The history has to be built before the lookup, and the lookup uses the date already on the
    // card. setHandicap then stores the result and refreshes the panel, so no CopyCard is needed
    // here.
    card->setPlayer(player);
    setHandicapList(player, cardList, resets);
    setHandicap(HandicapList->getHandicap(card->getDateTime()));
}

// Only replaces the history. Neither the card's handicap nor the panel changes, which lets a
// stored card keep the handicap it was saved with until its date or course card is changed.
void StandardCard::setHandicapList(
    const GolfPlayerPtr &player, const GolfCardList &cardList, const GolfHandicapResetList &resets)
{
    HandicapList
        = std::make_unique<GolfHandicapList>(player, cardList, resets, CompetitionList->getCardSources());
}

void StandardCard::setCourse(const GolfCourse &course)
{
    card->setCourse(course);
    CopyCard();
}

void StandardCard::setCourseCard(const GolfCourseCard &courseCard)
{
    card->setCard(courseCard);
    // With a history, the handicap is looked up again for the card's date. Otherwise the card's
    // present handicap is handed back to setHandicap, which leaves its value as it was but still
    // runs the refresh.
    if (!template_ && HandicapList)
        setHandicap(HandicapList->getHandicap(card->getDateTime()));
    else
        setHandicap(card->getHandicap());
}

void StandardCard::setHandicap(int n)
{
    card->setHandicap(n);
    CopyCard();
}

// Changes template_ and not cardType. setCourseCard goes by the former and setDate by the latter,
// so after this call the two may differ in whether they look up a handicap.
void StandardCard::setTemplate(bool b)
{
    template_ = b;
    CopyCard();
}

void StandardCard::setYards(StandardCardNumberTextfield *cell, int hole)
{
    // Tests whether the text gave a number at all, not whether the number is nonzero. When it gave
    // none, the hole keeps its yards and CopyCard puts the old figure back over what was typed.
    // The three setters below work the same way.
    if (const auto value = StandardCardRules::wholeNumber(cell->text()))
        card->getHoles()->setHoleYards(hole, *value);
    CopyCard();
}

// Writes the SI of a single hole. The SSS of the whole course card goes through
// CourseSSS_focusLost instead.
void StandardCard::setSSS(StandardCardNumberTextfield *cell, int hole)
{
    if (const auto value = StandardCardRules::wholeNumber(cell->text()))
        card->getHoles()->setHoleSI(hole, *value);
    CopyCard();
}

void StandardCard::setPar(StandardCardNumberTextfield *cell, int hole)
{
    if (const auto value = StandardCardRules::wholeNumber(cell->text()))
        card->getHoles()->setHolePar(hole, *value);
    CopyCard();
}

// A new score also alters nett, Stableford, markers and sums; the full refresh brings them all up
// to date from the card.
void StandardCard::setScore(StandardCardNumberTextfield *cell, int hole)
{
    if (const auto value = StandardCardRules::wholeNumber(cell->text()))
        card->getHoles()->setHoleScore(hole, *value);
    CopyCard();
}

void StandardCard::setBounds(const QRect &r)
{
    setGeometry(r.x(), r.y(), WIDTH, HEIGHT);
}

void StandardCard::setPlayerEntries(GolfPlayerListPtr list)
{
    playerNameListBox->setListBoxEntries(std::move(list));
}

GolfPlayerPtr StandardCard::getSelectedPlayer() const
{
    return playerNameListBox->getSelectedPlayer();
}

// Index -1 leaves the box with no entry chosen.
void StandardCard::clearPlayerChoice()
{
    playerNameListBox->setCurrentIndex(-1);
}

void StandardCard::setCourseEntries(GolfCourseListPtr courses)
{
    courseNameListBox->setListBoxEntries(std::move(courses));
}

GolfCoursePtr StandardCard::getSelectedCourse() const
{
    return courseNameListBox->getSelectedCourse();
}

void StandardCard::setCourseCardEntries(GolfCourseCardListPtr cards)
{
    cardNameListBox->setListBoxEntries(std::move(cards));
}

bool StandardCard::selectCourseCard(const QString &name)
{
    // findText gives -1 when no entry has this name; the earlier choice then stays. Of several
    // entries with the same name the first is taken.
    const int index = cardNameListBox->findText(name);
    if (index < 0)
        return false;
    cardNameListBox->setCurrentIndex(index);
    return true;
}

void StandardCard::clearCourseCardChoice()
{
    cardNameListBox->setCurrentIndex(-1);
}

GolfCourseCardPtr StandardCard::getSelectedCourseCard() const
{
    return cardNameListBox->getSelectedCourseCard();
}

void StandardCard::useForHandicap_itemStateChanged(bool on)
{
    // The first test ignores the tick that CopyCard sets itself; the second saves a refresh when
    // the card already has this value.
    if (initialising || on == card->getHandicapFrom())
        return;
    card->setHandicapFrom(on);
    CopyCard();
}

void StandardCard::CourseSSS_focusLost()
{
    // setSSS is given the raw text and throws when it cannot use it. Only std::invalid_argument is
    // caught, so other exceptions pass on. The CopyCard that follows shows the SSS the card holds,
    // which also removes a rejected entry from the field.
    try {
        card->getCourseCard()->setSSS(CourseSSS->text().trimmed());
    } catch (const std::invalid_argument &) {
        // Not a whole number: the SSS stays.
    }
    CopyCard();
}

// The picker works on a local date and is destroyed at the end of the inner block, before the
// panel changes. Its result code is not read: setDate runs however the dialog was closed, and an
// unchanged date just sets the same value again.
void StandardCard::DateChange_actionPerformed()
{
    qint64 date = card->getDateTime();
    {
        CardTime picker(frame, QStringLiteral("New Player"), StandardDialog::Modality::Modal, x(), y(), date);
        picker.exec();
    }
    setDate(date);
}

void StandardCard::setDate(qint64 date)
{
    card->setDateTime(date);
    // A template has no playing handicap to look up, and without a history there is nothing to
    // look it up in. In those cases the CopyCard below is what shows the new date.
    if (cardType != CardType::Template && HandicapList)
        setHandicap(HandicapList->getHandicap(card->getDateTime()));
    CopyCard();
}

// Shows the whole card again rather than the part that changed, so a setter need not know which
// figures depend on it. It only reads the card; it must not be made to change it, since nearly
// every setter and handler ends here.
void StandardCard::CopyCard()
{
    // Stops calls made during construction or from within a running refresh.
    if (initialising)
        return;
    const bool wasInitialising = initialising;
    initialising = true;
    const GolfCardHoles &holes = *card->getHoles();
    CourseSSS->setText(QString::number(card->getCourseCard()->getSSS()));
    CardHandicap->setText(QString::number(card->getHandicap()));
    // Without a competition the title is not touched here; formatCard writes the practice title
    // when the rules ask for it.
    if (competition)
        competitionLab->setText(
            StandardCardRules::competitionTitle(competition->getName(), card->getRound()));
    if (card->getPlayer())
        PlayerName->setText(
            card->getPlayer()->getFirstName() + QStringLiteral(" ") + card->getPlayer()->getSurname());
    if (card->getCourse())
        CourseName->setText(card->getCourse()->getName());
    cardName->setText(card->getCourseCard()->getName());
    CompDate->setText(card->getDate());
    // A refresh sets the texts they hold again, which scrolls them to the end.
    for (StandardTextField *field : { PlayerName, CourseName, cardName, CompDate })
        field->setCursorPosition(0);
    for (std::size_t i = 0; i < 18; ++i) {
        // The rules work out everything one hole shows, including nett, Stableford and markers, so
        // the panel does no scoring of its own.
        const StandardCardRules::HoleCells cells = StandardCardRules::hole(holes, int(i) + 1);
        Yards[i]->setText(cells.yards);
        SI[i]->setText(cells.si);
        Par[i]->setText(cells.par);
        Score[i]->setText(cells.score);
        NetScore[i]->setText(cells.nett);
        StablefordScore[i]->setText(cells.stableford);
        Include[i]->setChecked(cells.incTicked);
        // The cast between the two marker enums goes by number, so their values must be kept in
        // step when a marker is added.
        Score[i]->setType(StandardCardNumberTextfield::Marker(int(cells.scoreMarker)));
        NetScore[i]->setType(StandardCardNumberTextfield::Marker(int(cells.nettMarker)));
    }
    useForHandicap->setChecked(card->getHandicapFrom());
    const StandardCardRules::Sums s = StandardCardRules::sums(holes);
    const auto show = [](StandardCardTitleTextfield *cell, int n) { cell->setText(QString::number(n)); };
    // The outward sums go to two cells each: an outPar of 36, for instance, appears under the
    // front nine and again in the back nine's block.
    show(STDOutPar, s.outPar);
    show(STDOutPar2, s.outPar);
    show(STDInPar, s.inPar);
    show(STDPar, s.par);
    show(STDOutYards, s.outYards);
    show(STDOutYards2, s.outYards);
    show(STDInYards, s.inYards);
    show(STDYards, s.yards);
    show(STDOutScr, s.outScore);
    show(STDOutScr2, s.outScore);
    show(STDInScr, s.inScore);
    show(STDScr, s.score);
    show(STDOutNet, s.outNet);
    show(STDOutNet2, s.outNet);
    show(STDInNet, s.inNet);
    show(STDNetScr, s.net);
    show(STDOutStb, s.outStableford);
    show(STDOutStb2, s.outStableford);
    show(STDInStb, s.inStableford);
    show(STDStb, s.stableford);
    // This handicap and the shots below come from the sums over the holes, whereas CardHandicap
    // above shows the handicap stored on the card.
    show(STDHandicap, s.handicap);
    Shots->setText(QString::number(s.shots));
    showTeeColours();
    showPhoto();
    showSponsor();
    // Lowered only after the last tick box has been set. formatCard comes after the texts because
    // it may replace the title with "Practice Card", and update schedules the paintEvent that
    // draws the pictures for the current competition.
    initialising = wasInitialising;
    formatCard();
    update();
}

// Colours the yards cells, their headings and their sums like the tee. The colour number indexes
// the skin's tables, so anything outside 0 to TEECOLOURS - 1 is turned away first: the cells then
// get no colour of their own, headings and sums black on white.
void StandardCard::showTeeColours()
{
    const int color = card->getCourseCard()->getColor();
    std::optional<QColor> back;
    std::optional<QColor> fore;
    if (color >= 0 && color < Skin::TEECOLOURS) {
        back = Skin::cardBackGround[std::size_t(color)];
        fore = Skin::cardForeGround[std::size_t(color)];
    }
    for (StandardCardNumberTextfield *cell : Yards) {
        cell->setBackColor(back);
        cell->setForeColor(fore);
    }
    for (StandardCardTitleTextfield *cell : yardsHeadings)
        cell->setColors(back.value_or(Skin::WHITE), fore.value_or(Skin::BLACK));
    for (StandardCardTitleTextfield *cell : { STDOutYards, STDOutYards2, STDInYards, STDYards })
        cell->setColors(back.value_or(Skin::WHITE), fore.value_or(Skin::BLACK));
}

void StandardCard::showPhoto()
{
    // Three outcomes: the player's own photo, the skin's "unknown" picture, or, when that is null
    // as well, an empty picture record. The last still goes to changeImage, so a photo shown
    // before is not simply left in place.
    auto picture = std::make_shared<GolfPicture>();
    const GolfPlayerPtr &player = card->getPlayer();
    if (player && player->getPhotoPixels())
        PictureImages::setImage(
            *picture, PictureImages::getPhoto(*player), GolfPlayer::imageWidth, GolfPlayer::imageHeight);
    else if (!Skin::PLAYERUNKNOWN().isNull())
        PictureImages::setImage(*picture, Skin::PLAYERUNKNOWN().scaled(Layout::photoSize),
            Layout::photoSize.width(), Layout::photoSize.height());
    playerPhotoPanel->changeImage(picture);
    playerPhotoPanel->move(Layout::photoAt);
}

// Sets the sponsor's texts; the logo itself is drawn by paintEvent. Both ask
// CardSponsorRules::showsSponsor and size the logo with Layout::sponsorRect, and they must go on
// doing so, or the lines would no longer match the logo they belong to.
void StandardCard::showSponsor()
{
    const GolfSponsorPtr sponsor = competition ? competition->getSponsor() : nullptr;
    for (QLabel *label : { sponsorWebsiteLab, sponsorEmailLab, sponsorTelephoneLab })
        label->clear();
    // The code below uses `sponsor` without a null test and relies on this check to have returned
    // for a competition without one, or for no competition at all.
    if (!CardSponsorRules::showsSponsor(sponsor.get())) {
        sponsorByLab->clear();
        return;
    }
    sponsorByLab->setGeometry(Layout::sponsorByLab);
    sponsorByLab->setText(QStringLiteral("Sponsored by"));
    const QImage picture = imageOf(sponsor->getPicture());
    // A missing logo counts as height 0, and the line positions are worked out from that.
    const int drawnHeight = picture.isNull() ? 0 : Layout::sponsorRect(picture.size()).height();
    const std::array<int, 3> ys = Layout::sponsorLineYs(drawnHeight);
    const std::array<std::pair<QLabel *, QString>, 3> lines { {
        { sponsorWebsiteLab,
            sponsor->getWebsite().isEmpty() ? QString()
                                            : QStringLiteral("Website : ") + sponsor->getWebsite() },
        { sponsorEmailLab,
            sponsor->getEmail().isEmpty() ? QString() : QStringLiteral("email : ") + sponsor->getEmail() },
        { sponsorTelephoneLab,
            sponsor->getTelephone().isEmpty() ? QString()
                                              : QStringLiteral("Tel : ") + sponsor->getTelephone() },
    } };
    // Each line keeps its own position even when another is empty: without an email address, the
    // telephone stays on the third y. The font is fitted per line, so a long website can be
    // smaller than the rest.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].first->setGeometry(0, ys[i], WIDTH, Layout::sponsorLineHeight);
        lines[i].first->setFont(sponsorLineFont(lines[i].second));
        lines[i].first->setText(lines[i].second);
    }
}

// Shows or hides one kind of figure. Headings and sums follow `visible` alone, while a cell also
// needs its hole to be enabled: with hole 7 disabled, cells[6] stays hidden although the heading
// is shown.
void StandardCard::setRowVisible(const std::array<StandardCardNumberTextfield *, 18> &cells,
    const std::vector<QWidget *> &others, bool visible)
{
    for (std::size_t i = 0; i < 18; ++i)
        cells[i]->setVisible(visible && card->getHoles()->getHoleEnabled(int(i) + 1));
    for (QWidget *widget : others)
        widget->setVisible(visible);
}

// Gathers the panel's state into a Situation, lets StandardCardRules::format decide, and applies
// the answer. A new rule about who sees or edits what belongs in format; this method only carries
// it out.
void StandardCard::formatCard()
{
    StandardCardRules::Situation situation;
    situation.mode = mode;
    situation.cardType = cardType;
    situation.isTemplate = template_;
    if (competition)
        situation.competitionType = competition->getType();
    situation.practiceRef = card->getCompetitionRef().isEmpty();
    const StandardCardRules::Format f = StandardCardRules::format(situation);
    using Shown = StandardCardRules::Shown;

    if (f.practiceTitle)
        competitionLab->setText(QStringLiteral("Practice Card"));
    useForHandicap->setVisible(f.useForHandicapVisible);
    // An empty value means the rules have no say, and the box stays enabled or disabled as it was.
    if (f.useForHandicapEnabled)
        useForHandicap->setEnabled(*f.useForHandicapEnabled);

    std::vector<QWidget *> scoreOthers { STDOutScr, STDInScr, STDOutScr2, STDScr };
    scoreOthers.insert(scoreOthers.end(), scoreHeadings.begin(), scoreHeadings.end());
    std::vector<QWidget *> stablefordOthers { STDOutStb, STDInStb, STDOutStb2, STDStb };
    stablefordOthers.insert(stablefordOthers.end(), stablefordHeadings.begin(), stablefordHeadings.end());
    std::vector<QWidget *> nettOthers { STDOutNet, STDInNet, STDOutNet2, STDNetScr };
    nettOthers.insert(nettOthers.end(), nettHeadings.begin(), nettHeadings.end());
    setRowVisible(Score, scoreOthers, f.scoreRowVisible);
    setRowVisible(StablefordScore, stablefordOthers, f.stablefordRowVisible);
    setRowVisible(NetScore, nettOthers, f.nettRowVisible);
    for (QWidget *widget : std::initializer_list<QWidget *> { CardHandicap, Shots, ShotsRecd, HcapLab })
        widget->setVisible(f.handicapGroupVisible);
    DateChange->setVisible(f.dateChangeVisible);

    for (std::size_t i = 0; i < 18; ++i) {
        // Two separate questions are asked of a hole: getHoleEnabled governs its figures,
        // getHoleIncluded its tick box. Hiding the figures therefore does not by itself take away
        // the box.
        const bool enabled = card->getHoles()->getHoleEnabled(int(i) + 1);
        for (StandardCardNumberTextfield *cell : { Yards[i], SI[i], Par[i] })
            cell->setVisible(enabled);
        Par[i]->setEditable(f.parEditable);
        Yards[i]->setEditable(f.yardsEditable);
        SI[i]->setEditable(f.siEditable);
        Score[i]->setEditable(f.scoreEditable);
        NetScore[i]->setEditable(false);
        StablefordScore[i]->setEditable(false);
        Score[i]->setGreyed(f.scoreGreyed);
        StablefordScore[i]->setGreyed(f.stablefordGreyed);
        NetScore[i]->setGreyed(f.nettGreyed);
        const bool included = card->getHoles()->getHoleIncluded(int(i) + 1);
        incBox[i]->setVisible(f.incVisible && included);
        Include[i]->setVisible(f.incVisible && included);
    }
    for (QWidget *heading : incHeadings)
        heading->setVisible(f.incVisible);
    // This is a latch: once a format has made the SSS read-only, no later one opens it again,
    // because nothing here sets the flag back to false.
    if (f.sssReadOnly)
        sssReadOnly = true;
    CourseSSS->setEditable(!sssReadOnly);

    const bool playerGroup = f.playerGroupVisible;
    Player->setVisible(playerGroup);
    // Unlike the course below, an empty value hides both the text and the choice box. With a
    // value, exactly one of them can show, and only while the player group is visible.
    if (f.player) {
        PlayerName->setVisible(playerGroup && *f.player == Shown::Text);
        playerNameListBox->setVisible(playerGroup && *f.player == Shown::ChoiceBox);
    } else {
        PlayerName->setVisible(false);
        playerNameListBox->setVisible(false);
    }
    // An empty value leaves all four widgets as they are. Otherwise course and card switch
    // together, both as text or both as choice boxes.
    if (f.course) {
        const bool choice = *f.course == Shown::ChoiceBox;
        CourseName->setVisible(!choice);
        cardName->setVisible(!choice);
        courseNameListBox->setVisible(choice);
        cardNameListBox->setVisible(choice);
    }
}

// Draws the pictures on the panel's own surface, behind the child widgets. They are fetched anew
// from the competition or the skin at each paint, so setCompetition needs a refresh before its
// pictures appear.
void StandardCard::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Skin::BLACK);
    // Stretches the image to the rectangle and draws a black frame around it. The painter has no
    // brush set, so drawRect leaves the picture visible.
    const auto outlined = [&](const QImage &image, const QRect &at) {
        if (!image.isNull())
            painter.drawImage(at, image);
        painter.drawRect(at.adjusted(0, 0, 0, 0));
    };
    // Practice cards get the skin's two default pictures, each skipped when the skin has none.
    if (!competition) {
        const QImage practice = Skin::DEFAULTPRACTICECARDIMG();
        if (!practice.isNull())
            outlined(practice, Layout::trophyRect(practice.size()));
        const QImage sponsor = Skin::DEFAULTSPONSOR();
        if (!sponsor.isNull())
            outlined(sponsor, Layout::practiceSponsorRect(sponsor.size()));
        return;
    }
    const GolfSponsorPtr &sponsor = competition->getSponsor();
    if (!sponsor)
        return;
    QImage trophy = imageOf(competition->getTrophyPicture());
    if (trophy.isNull())
        trophy = Skin::DEFAULTTROPHY();
    if (!trophy.isNull())
        outlined(trophy, Layout::trophyRect(trophy.size()));
    const QImage logo = imageOf(sponsor->getPicture());
    if (!logo.isNull() && CardSponsorRules::showsSponsor(sponsor.get())) {
        const QRect at = Layout::sponsorRect(logo.size());
        // The rectangle was worked out from the logo's own size, so the aspect ratio can be
        // ignored when scaling to it. The logo is scaled smoothly beforehand and, unlike the
        // trophy, gets no frame.
        painter.drawImage(
            at.topLeft(), logo.scaled(at.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

} // namespace golf

#include "moc_StandardCard.cpp"
