/*
 * Enters a new practice card on the score-card panel and adds it to the file. display fills the
 * panel and connects its boxes; a chosen course then fills the course card box, and a chosen
 * course card goes onto the panel's card. On commit the panel's card is checked for missing
 * choices before the rules validate and add it.
 */
#include "golf/screens/cards/PracticeCardNew.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/shell/GolfFile.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/screens/cards/PracticeCardRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/courses/StandardCourseCardListBox.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/ui/widgets/StandardComboBox.h"

namespace golf {

namespace {

// The command the panel's boxes send for a changed choice; the three slots ignore other commands.
const QString Changed = QStringLiteral("comboBoxChanged");

} // namespace

PracticeCardNew::PracticeCardNew(QWidget *owner, int x, int y, GolfFilePtr currentFile)
    : RecordDialog(owner, QStringLiteral("Add Practice Card"), Modality::Modal, QPoint(x + 40, y + 40),
        std::move(currentFile), std::make_shared<GolfCard>(),
        { .helpID = QStringLiteral("PracticeCardCreate") })
    , PracticeCard(getRecord())
    , cardPanel(new StandardCard(
          owner, DialogMode::Add, getFile()->getCompetitionList(), StandardCard::CardType::Practice, this))
{
    cardPanel->setBounds(QRect(0, 100, StandardCard::WIDTH, StandardCard::HEIGHT));
    addButtons({ .action = QStringLiteral("Add"),
        .actionBounds = QRect(205, 575, 60, 25),
        .cancelBounds = QRect(275, 575, 60, 25) });
    start(*this, Layout::PlaceThenShow);
}

GolfCard *PracticeCardNew::display(const GolfCardPtr &)
{
    // The new card is the panel's blank: no player until one is chosen, the
    // first course with cards and its default card.
    const GolfFile &file = *getFile();
    // The players are filled in before the signals are connected, so that filling the box does not
    // count as the user's choice and playerChosen stays false.
    cardPanel->setPlayerEntries(file.getPlayerList());
    ValidCourseList = file.getCourseList()->getCoursesWithCards(*file.getCourseCardList());
    cardPanel->clearPlayerChoice();
    cardPanel->CopyCard();

    connect(cardPanel, &StandardCard::playerChosen, this, &PracticeCardNew::Name_actionPerformed);
    connect(cardPanel, &StandardCard::courseChosen, this, &PracticeCardNew::CourseName_actionPerformed);
    connect(cardPanel, &StandardCard::courseCardChosen, this, &PracticeCardNew::Card_actionPerformed);
    // The courses come after the connections, so that a course chosen while the box fills reaches
    // CourseName_actionPerformed.
    cardPanel->setCourseEntries(ValidCourseList);
    return cardPanel->getCard().get();
}

void PracticeCardNew::Name_actionPerformed(const QString &command)
{
    if (command != Changed)
        return;
    const GolfPlayerPtr player = cardPanel->getSelectedPlayer();
    if (!player)
        return;
    // Set once a real player has been read from the box. commit passes it on, so a card is refused
    // until this has happened.
    playerChosen = true;
    cardPanel->setPlayer(player, *getFile()->getCardList(), *getFile()->getHandicapResetList());
}

void PracticeCardNew::CourseName_actionPerformed(const QString &command)
{
    if (command != Changed)
        return;
    const GolfCoursePtr course = cardPanel->getSelectedCourse();
    if (!course)
        return;
    // The box gets the cards of this course alone, built anew for each choice of course.
    auto cards = std::make_shared<GolfCourseCardList>(course->getName(), *getFile()->getCourseCardList());
    cardPanel->setCourse(*course);
    cardPanel->setCourseCardEntries(cards);
    // The default can be selected only after the entries are in the box. Without a default card no
    // selection is made here.
    const GolfCourseCardPtr defaultCard = course->getDefaultCard(*getFile()->getCourseCardList());
    if (defaultCard)
        cardPanel->selectCourseCard(defaultCard->getName());
}

void PracticeCardNew::Card_actionPerformed(const QString &command)
{
    if (command != Changed)
        return;
    const GolfCourseCardPtr courseCard = cardPanel->getSelectedCourseCard();
    if (!courseCard)
        return;
    cardPanel->setCourseCard(*courseCard);
}

// The copy handed in is not used: the panel's card is the one that is checked and stored.
std::optional<ErrorMessage> PracticeCardNew::commit(GolfCard &, GolfFile &file)
{
    // The panel's card as it stands now.
    PracticeCard = cardPanel->getCard();
    if (std::optional<ErrorMessage> missing = PracticeCardRules::missingChoice(*PracticeCard, playerChosen))
        return missing;
    ErrorMessage error;
    if (!PracticeCardRules::add(file, PracticeCard, error))
        return error;
    return std::nullopt;
}

} // namespace golf

#include "moc_PracticeCardNew.cpp"
