/*
 * Enters a new round card for a competition on the score-card panel. Choosing a course runs
 * CourseName_actionPerformed, which offers that course's cards and selects the default;
 * Card_actionPerformed then puts the selected card on the round. commit checks the choices and
 * adds the panel's card to the competition's rounds.
 */
#include "golf/competitions/CompetitionCardNew.h"

#include "golf/competitions/StandardRoundsRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/courses/StandardCourseCardListBox.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/HelpKey.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

// The blank card given to the base only fills the place of its record: display ignores it and
// returns the panel's own card.
CompetitionCardNew::CompetitionCardNew(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfCompetitionPtr c)
    : RecordDialog(frame, title, modal, QPoint(x + 40, y + 40), file, std::make_shared<GolfCard>(),
        { QString(), QPoint() })
    , competition(std::move(c))
    , CCCourseCardList(std::make_shared<GolfCourseCardList>())
    , card(new StandardCard(
          frame, DialogMode::Add, file->getCompetitionList(), StandardCard::CardType::Template, this))
{
    card->setBounds(QRect(0, 100, StandardCard::WIDTH, StandardCard::HEIGHT));
    addButtons({ QStringLiteral("Add"), QRect(205, 570, 60, StandardButton::HEIGHT),
        QRect(275, 570, 60, StandardButton::HEIGHT) });
    // No Help button on this screen: F1 alone opens its page.
    new HelpKey(*this, QStringLiteral("CompetitionRoundNew"));
    start(*this, Layout::PlaceThenShow);

    // Connected before the course list is filled, because the first selection is signalled during
    // the filling and would otherwise be missed.
    connect(card, &StandardCard::courseChosen, this, &CompetitionCardNew::CourseName_actionPerformed);
    connect(card, &StandardCard::courseCardChosen, this, &CompetitionCardNew::Card_actionPerformed);
    card->clearCourseCardChoice();
    // Filling selects the first course, whose handler picks its default card.
    card->setCourseEntries(file->getCourseList());
}

GolfCard *CompetitionCardNew::display(const GolfCardPtr &)
{
    // The reference is the competition's name, by which CompetitionCardAmend later looks it up.
    card->getCard()->setCompetitionRef(competition->getName());
    card->setCompetition(competition);
    card->CopyCard();
    return card->getCard().get();
}

void CompetitionCardNew::CourseName_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged"))
        return;
    const GolfCoursePtr course = card->getSelectedCourse();
    if (!course)
        return;
    CCCourseCardList
        = std::make_shared<GolfCourseCardList>(course->getName(), *getFile()->getCourseCardList());
    // The entries have to be in the box before selectCourseCard can find the default among them.
    card->setCourseCardEntries(CCCourseCardList);
    card->setCourse(*course);
    if (const GolfCourseCardPtr defaultCard = course->getDefaultCard(*getFile()->getCourseCardList())) {
        if (card->selectCourseCard(defaultCard->getName())) {
            // Selecting the entry already shown signals nothing.
            Card_actionPerformed(QStringLiteral("comboBoxChanged"));
            // Leaves before the blank card below replaces the tees just set. That blank is used
            // when the course has no default card or the default is not among the entries.
            return;
        }
    }
    // A course without cards: the tees of the course chosen before must not
    // stay on this one.
    card->setCourseCard(GolfCourseCard());
}

// With no card selected the round keeps its tees; blanking them is left to
// CourseName_actionPerformed.
void CompetitionCardNew::Card_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged"))
        return;
    if (const GolfCourseCardPtr courseCard = card->getSelectedCourseCard())
        card->setCourseCard(*courseCard);
}

std::optional<ErrorMessage> CompetitionCardNew::commit(GolfCard &copy, GolfFile &)
{
    // The list needs a shared pointer and `copy` is only a reference, so the card is fetched from
    // the panel again. Both must be the same object, or the check below would test one card and
    // the list receive another.
    const GolfCardPtr round = card->getCard();
    Q_ASSERT(round.get() == &copy);
    if (const std::optional<ErrorMessage> missing = StandardRoundsRules::missingChoice(copy))
        return missing;
    competition->getCompRoundList()->add(round);
    return std::nullopt;
}

} // namespace golf

#include "moc_CompetitionCardNew.cpp"
