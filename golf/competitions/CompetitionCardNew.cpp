#include "golf/competitions/CompetitionCardNew.h"

#include "golf/competitions/StandardRoundsRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/courses/StandardCourseCardListBox.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/HelpKey.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

CompetitionCardNew::CompetitionCardNew(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfCompetitionPtr c)
    : StandardDialog(frame, title, modal, QString())
    , currentFile(std::move(file))
    , competition(std::move(c))
    , CCCourseCardList(std::make_shared<GolfCourseCardList>())
    , card(new StandardCard(
          frame, DialogMode::Add, currentFile->getCompetitionList(), StandardCard::CardType::Template, this))
    , addButton(new StandardButton(QStringLiteral("Add"), this))
    , cancelButton(new StandardButton(QStringLiteral("Cancel"), this))
{
    card->setBounds(QRect(0, 100, StandardCard::WIDTH, StandardCard::HEIGHT));
    addButton->setBounds(205, 570, 60, StandardButton::HEIGHT);
    cancelButton->setBounds(275, 570, 60, StandardButton::HEIGHT);
    // No Help button on this screen: F1 alone opens its page.
    new HelpKey(*this, QStringLiteral("CompetitionRoundNew"));
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    card->getCard()->setCompetitionRef(competition->getName());
    card->setCompetition(competition);
    card->CopyCard();

    connect(card, &StandardCard::courseChosen, this, &CompetitionCardNew::CourseName_actionPerformed);
    connect(card, &StandardCard::courseCardChosen, this, &CompetitionCardNew::Card_actionPerformed);
    connect(addButton, &QAbstractButton::clicked, this, &CompetitionCardNew::jButton1_actionPerformed);
    connect(cancelButton, &QAbstractButton::clicked, this, &CompetitionCardNew::jButton2_actionPerformed);
    card->clearCourseCardChoice();
    // Filling selects the first course, whose handler picks its default card.
    card->setCourseEntries(currentFile->getCourseList());
}

void CompetitionCardNew::CourseName_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged"))
        return;
    const GolfCoursePtr course = card->getSelectedCourse();
    if (!course)
        return;
    CCCourseCardList
        = std::make_shared<GolfCourseCardList>(course->getName(), *currentFile->getCourseCardList());
    card->setCourseCardEntries(CCCourseCardList);
    card->setCourse(*course);
    if (const GolfCourseCardPtr defaultCard = course->getDefaultCard(*currentFile->getCourseCardList())) {
        if (card->selectCourseCard(defaultCard->getName())) {
            // Selecting the entry already shown signals nothing.
            Card_actionPerformed(QStringLiteral("comboBoxChanged"));
            return;
        }
    }
    // A course without cards: the tees of the course chosen before must not
    // stay on this one.
    card->setCourseCard(GolfCourseCard());
}

void CompetitionCardNew::Card_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged"))
        return;
    if (const GolfCourseCardPtr courseCard = card->getSelectedCourseCard())
        card->setCourseCard(*courseCard);
}

void CompetitionCardNew::jButton1_actionPerformed()
{
    const GolfCardPtr round = card->getCard();
    if (const std::optional<ErrorMessage> missing = StandardRoundsRules::missingChoice(*round)) {
        ErrorBox::selectedOption(this, this->x(), this->y(), *missing, ErrorBox::OK_BOX);
        return;
    }
    competition->getCompRoundList()->add(round);
    accept();
}

void CompetitionCardNew::jButton2_actionPerformed()
{
    reject();
}

} // namespace golf
