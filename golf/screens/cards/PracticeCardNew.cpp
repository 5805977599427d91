#include "golf/screens/cards/PracticeCardNew.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/shell/GolfFile.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/screens/cards/PracticeCardRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/courses/StandardCourseCardListBox.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardComboBox.h"

namespace golf {

namespace {

const QString Changed = QStringLiteral("comboBoxChanged");

} // namespace

PracticeCardNew::PracticeCardNew(QWidget *owner, int x, int y, GolfFilePtr currentFile)
    : StandardDialog(
        owner, QStringLiteral("Add Practice Card"), Modality::Modal, QStringLiteral("PracticeCardCreate"))
    , file(std::move(currentFile))
    , PracticeCard(std::make_shared<GolfCard>())
    , cardPanel(new StandardCard(
          owner, DialogMode::Add, file->getCompetitionList(), StandardCard::CardType::Practice, this))
    , addButton(new StandardButton(QStringLiteral("Add"), this))
    , cancelButton(new StandardButton(QStringLiteral("Cancel"), this))
{
    cardPanel->setBounds(QRect(0, 100, StandardCard::WIDTH, StandardCard::HEIGHT));
    addButton->setBounds(205, 575, 60, 25);
    cancelButton->setBounds(275, 575, 60, 25);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    cardPanel->setPlayerEntries(file->getPlayerList());
    ValidCourseList = file->getCourseList()->getCoursesWithCards(*file->getCourseCardList());
    cardPanel->clearPlayerChoice();
    cardPanel->CopyCard();

    connect(cardPanel, &StandardCard::playerChosen, this, &PracticeCardNew::Name_actionPerformed);
    connect(cardPanel, &StandardCard::courseChosen, this, &PracticeCardNew::CourseName_actionPerformed);
    connect(cardPanel, &StandardCard::courseCardChosen, this, &PracticeCardNew::Card_actionPerformed);
    connect(addButton, &QAbstractButton::clicked, this, &PracticeCardNew::jButton1_actionPerformed);
    connect(cancelButton, &QAbstractButton::clicked, this, &PracticeCardNew::jButton2_actionPerformed);
    cardPanel->setCourseEntries(ValidCourseList);
}

void PracticeCardNew::Name_actionPerformed(const QString &command)
{
    if (command != Changed)
        return;
    const GolfPlayerPtr player = cardPanel->getSelectedPlayer();
    if (!player)
        return;
    playerChosen = true;
    cardPanel->setPlayer(player, *file->getCardList(), *file->getHandicapResetList());
}

void PracticeCardNew::CourseName_actionPerformed(const QString &command)
{
    if (command != Changed)
        return;
    const GolfCoursePtr course = cardPanel->getSelectedCourse();
    if (!course)
        return;
    auto cards = std::make_shared<GolfCourseCardList>(course->getName(), *file->getCourseCardList());
    cardPanel->setCourse(*course);
    cardPanel->setCourseCardEntries(cards);
    const GolfCourseCardPtr defaultCard = course->getDefaultCard(*file->getCourseCardList());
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

void PracticeCardNew::jButton1_actionPerformed()
{
    PracticeCard = cardPanel->getCard();
    if (const std::optional<ErrorMessage> missing
        = PracticeCardRules::missingChoice(*PracticeCard, playerChosen)) {
        ErrorBox::selectedOption(this, this->x(), this->y(), *missing, ErrorBox::OK_BOX);
        return;
    }
    ErrorMessage error;
    if (!PracticeCardRules::add(*file, PracticeCard, error)) {
        ErrorBox::selectedOption(this, this->x(), this->y(), error, ErrorBox::OK_BOX);
        return;
    }
    accept();
}

void PracticeCardNew::jButton2_actionPerformed()
{
    reject();
}

} // namespace golf
