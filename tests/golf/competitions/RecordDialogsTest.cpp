// Every dialog over one record of the file, through the protocol they share:
// the given record or, given none, the file's first in the chooser; a commit
// refused keeps the dialog open with its input; "Cancel" leaves the saved
// file byte for byte as it was.

#include "CompetitionDialogSupport.h"

#include "tests/golf/screens/courses/CourseDialogChildren.h"
#include "tests/golf/screens/players/PlayerFileDialogChildren.h"

#include "golf/competitions/CompetitionAmend.h"
#include "golf/competitions/CompetitionCurrentStanding.h"
#include "golf/competitions/CompetitionDelete.h"
#include "golf/competitions/CompetitionView.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/competitions/StandardCompetitionBasic.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionAmend.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionDelete.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionEnter.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionView.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetition.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionBasic.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/screens/courses/CourseAmend.h"
#include "golf/screens/courses/CourseCardAmend.h"
#include "golf/screens/courses/CourseCardDelete.h"
#include "golf/screens/courses/CourseDelete.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/screens/players/HandicapAmendmentAmend.h"
#include "golf/screens/players/HandicapAmendmentDelete.h"
#include "golf/screens/players/PlayerAmend.h"
#include "golf/screens/players/PlayerAmendHandicapRules.h"
#include "golf/screens/players/PlayerDelete.h"
#include "golf/screens/players/PlayerDialogRules.h"
#include "golf/screens/players/StandardHandicapAmendment.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/competitions/StandardCompetitionBasicChildren.h"
#include "tests/golf/competitions/StandardCompetitionChildren.h"
#include "tests/golf/competitions/matchplay/StandardMatchPlayCompetitionBasicChildren.h"
#include "tests/golf/competitions/matchplay/StandardMatchPlayCompetitionChildren.h"
#include "tests/golf/screens/courses/CourseCardFileDialogChildren.h"
#include "tests/golf/screens/courses/StandardCourseCardChildren.h"
#include "tests/golf/screens/courses/StandardCourseChildren.h"
#include "tests/golf/screens/players/HandicapAmendmentDialogChildren.h"
#include "tests/golf/screens/players/StandardHandicapAmendmentChildren.h"
#include "tests/golf/screens/players/StandardPlayerChildren.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace golf;

namespace {

using Modal = StandardDialog::Modality;

// A dialog as the tests see it through the base's interface.
struct OpenedDialog
{
    // What the dialog needs kept while it is open.
    std::shared_ptr<const void> held;
    // Declared after held on purpose: members are destroyed in reverse order, so the dialog goes
    // first and whatever it refers to is still alive while its destructor runs. Swapping the two
    // would free the held object under a living dialog.
    std::unique_ptr<StandardDialog> dialog;
    // The record's address as it was when the dialog opened, kept only to compare identity with
    // the addresses a Records function returns. It does not follow later choices in the chooser,
    // and null means that the dialog opened on no record.
    const void *record = nullptr;
    // This and the two buttons are borrowed from the dialog and are valid only as long as it
    // lives. The chooser stays null for a dialog given its record and for a dialog type that has
    // no chooser at all.
    QComboBox *chooser = nullptr;
    StandardButton *action = nullptr;
    StandardButton *cancel = nullptr;
};

// Takes ownership of a freshly opened dialog and reads its parts through the concrete type,
// because that is where choosing, getRecord and the button getters are looked up. After this call
// the tests need the concrete type only to reach the fields of the dialog, through as().
template <class Dialog>
OpenedDialog seen(std::unique_ptr<Dialog> dialog, std::shared_ptr<const void> held = {})
{
    OpenedDialog opened;
    opened.held = std::move(held);
    opened.record = dialog->getRecord().get();
    // Tested at compile time, so a dialog type whose choosing is false need not have a getChooser
    // at all. Where it has one, the chooser itself can still be null, which is how a given record
    // shows.
    if constexpr (Dialog::choosing)
        opened.chooser = dialog->getChooser() ? dialog->getChooser()->getNameBox() : nullptr;
    opened.action = dialog->getActionButton();
    opened.cancel = dialog->getCancelButton();
    // The move comes last because everything above reads through the pointer it empties. It hands
    // over ownership without moving the dialog itself, so the chooser and button pointers just
    // taken stay good.
    opened.dialog = std::move(dialog);
    return opened;
}

// The cast is to a reference, so asking for a type the dialog is not throws std::bad_cast rather
// than giving a null pointer that would fail somewhere later.
template <class Dialog> Dialog &as(const OpenedDialog &opened)
{
    return dynamic_cast<Dialog &>(*opened.dialog);
}

// Replaces the text of a field the way a user would: select all, delete, then type key by key, so
// that whatever the field does on each key press also happens here. Assigning the text directly
// would bypass that.
void retype(StandardTextField *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
    // Leaving the field takes its text.
    emit field->focusLost();
}

// The records a dialog is over, in the file's order.
using Records = std::function<std::vector<const void *>(const GolfFile &)>;

// Collects the addresses of the records in list order, so two results are equal only if the same
// objects stand in the same order. They are not owned and must not outlive the records.
template <class List> std::vector<const void *> addresses(const List &list)
{
    std::vector<const void *> out;
    for (const auto &record : list.items())
        out.push_back(record.get());
    return out;
}

const Records competitions = [](const GolfFile &file) { return addresses(*file.getCompetitionList()); };
const Records matchPlays
    = [](const GolfFile &file) { return addresses(*file.getMatchPlayCompetitionList()); };
const Records players = [](const GolfFile &file) { return addresses(*file.getPlayerList()); };
const Records courses = [](const GolfFile &file) { return addresses(*file.getCourseList()); };
// The cards of the first course with cards: those the card chooser starts with.
const Records firstCoursesCards = [](const GolfFile &file) {
    // Needs at least one course with cards, since front() of an empty list is undefined. The card
    // list built below is a temporary, so the addresses are of use only because it holds the same
    // card objects as the file's own list.
    const GolfCourseListPtr withCards = file.getCourseList()->getCoursesWithCards(*file.getCourseCardList());
    return addresses(GolfCourseCardList(withCards->items().front()->getName(), *file.getCourseCardList()));
};
// Turns the last address of firstCoursesCards back into the shared pointer that a card dialog
// takes, by looking for the same object in the file's full card list. Null comes back only if no
// card there has that address.
GolfCourseCardPtr lastOfFirstCoursesCards(const GolfFile &file)
{
    const void *last = firstCoursesCards(file).back();
    for (const GolfCourseCardPtr &card : file.getCourseCardList()->items()) {
        if (card.get() == last)
            return card;
    }
    return nullptr;
}
const Records handicapResets = [](const GolfFile &file) { return addresses(*file.getHandicapResetList()); };

// An amendment dialog over the file's last amendment, which is always given.
template <class Dialog> OpenedDialog amendmentDialog(const GolfFilePtr &file)
{
    // The file must have at least one amendment, as back() of an empty list is undefined. This is
    // also the record that the tests expect from records.back().
    const GolfHandicapResetPtr reset = file->getHandicapResetList()->items().back();
    // The engine is made for the player of this very amendment and is held by a shared pointer,
    // because the dialog is passed only a reference to it.
    std::shared_ptr<const GolfHandicapList> engine
        = PlayerAmendHandicapRules::engineFor(*file, reset->getPlayer());
    auto dialog = std::make_unique<Dialog>(
        nullptr, QStringLiteral("Handicap Amendment Details"), Modal::Modal, 0, 0, file, reset, *engine);
    // The engine travels with the dialog as a shared pointer to void. That still destroys it as
    // the handicap list it is, since a shared pointer remembers how to delete what it was created
    // with.
    return seen(std::move(dialog), std::move(engine));
}

// One row of the table that drives the three tests. The functions keep no file of their own but
// are handed one on each call, so a test can run the same row against as many fresh files as it
// likes.
struct RecordDialogCase
{
    const char *what;
    Records records;
    // Opens over the file's last record, or over none (the chooser).
    std::function<OpenedDialog(const GolfFilePtr &, bool given)> open;
    // Whether the dialog has an action button and a "Cancel" button. The dialogs that only show or
    // administer a record have neither, so the cancel test leaves them out.
    bool commits;
    // Chooses the file's first record and gives it what commit refuses;
    // none for a dialog that refuses nothing. Returns the input.
    std::function<QString(const OpenedDialog &, const GolfFile &)> refuse;
    // The input read back from the dialog.
    std::function<QString(const OpenedDialog &)> input;
    // Whether the chooser starts on the file's first record; otherwise on
    // none, until the user chooses.
    bool choosesFirst = true;
    // Whether the dialog opens without a record, over a chooser; one that
    // does not is always given its record, and refuse works on that.
    bool chooses = true;
};

// Reads the name from the field on the screen and not from the record, by going from the dialog to
// its editor, to the editor's basic panel and to the field. That is what can show that typed input
// survived a refused commit.
QString competitionName(const OpenedDialog &opened)
{
    return platform::Children<StandardCompetitionBasic>::compName(
        *platform::Children<StandardCompetition>::basicCompetition(*as<CompetitionAmend>(opened).getEditor()))
        ->text();
}

QString matchPlayName(const OpenedDialog &opened)
{
    return platform::Children<StandardMatchPlayCompetitionBasic>::compName(
        *platform::Children<StandardMatchPlayCompetition>::basicCompetition(
            *as<MatchPlayCompetitionAmend>(opened).getEditor()))
        ->text();
}

// Casts to the base CourseDialog, because the details panel is reached through the Children of
// that class and not of the amending dialog.
QString courseName(const OpenedDialog &opened)
{
    return platform::Children<StandardCourse>::getCourseNameField(
        *platform::Children<CourseDialog>::details(dynamic_cast<CourseDialog &>(*opened.dialog)))
        ->text();
}

QString cardName(const OpenedDialog &opened)
{
    return platform::Children<StandardCourseCard>::cardNameField(
        *platform::Children<CourseCardFileDialog>::getCardDetails(
            dynamic_cast<CourseCardFileDialog &>(*opened.dialog)))
        ->text();
}

QString newHandicap(const OpenedDialog &opened)
{
    return platform::Children<StandardHandicapAmendment>::getNewHandicapField(
        *platform::Children<golf::HandicapAmendmentDialog>::getHandicapAmendment(
            as<HandicapAmendmentDialog>(opened)))
        ->text();
}

// Joins the first name and the surname with one space, exactly as the refuse function for "Amend
// Player" builds its return value, so the two can be compared. It works for the amending and the
// deleting dialog alike, since both are a PlayerFileDialog.
QString playerName(const OpenedDialog &opened)
{
    const StandardPlayer *panel
        = platform::Children<PlayerFileDialog>::panel(dynamic_cast<PlayerFileDialog &>(*opened.dialog));
    return platform::Children<StandardPlayer>::getFirstName(*panel)->text() + QLatin1Char(' ')
        + platform::Children<StandardPlayer>::getSurname(*panel)->text();
}

// The table is built on the first call and shared by all the tests. Rows are filled by position,
// and the two flags at the end may be left out: a single trailing false sets choosesFirst, while
// "true, false" leaves choosesFirst as it is and clears chooses.
const std::vector<RecordDialogCase> &recordDialogs()
{
    static const std::vector<RecordDialogCase> cases = {
        { "Amend Competition", competitions,
            [](const GolfFilePtr &file, bool given) {
                return seen(std::make_unique<CompetitionAmend>(nullptr, QStringLiteral("Amend Competition"),
                    Modal::Modal, 0, 0, file, given ? file->getCompetitionList()->items().back() : nullptr));
            },
            true,
            [](const OpenedDialog &opened, const GolfFile &file) {
                // The dialog opens on the first competition, so typing the name of the last one
                // makes a duplicate. With a single competition this would be its own name and
                // nothing would be refused, hence the need for two records.
                const QString taken = file.getCompetitionList()->items().back()->getName();
                retype(platform::Children<StandardCompetitionBasic>::compName(
                           *platform::Children<StandardCompetition>::basicCompetition(
                               *as<CompetitionAmend>(opened).getEditor())),
                    taken);
                return taken;
            },
            competitionName },
        { "Delete Competition", competitions,
            [](const GolfFilePtr &file, bool given) {
                return seen(std::make_unique<CompetitionDelete>(nullptr, QStringLiteral("Delete Competition"),
                    Modal::Modal, 0, 0, file, given ? file->getCompetitionList()->items().back() : nullptr));
            },
            true, nullptr, nullptr },
        { "View Competition", competitions,
            [](const GolfFilePtr &file, bool given) {
                return seen(std::make_unique<CompetitionView>(nullptr, QStringLiteral("View Competition"),
                    Modal::Modal, 0, 0, file, given ? file->getCompetitionList()->items().back() : nullptr));
            },
            false, nullptr, nullptr },
        { "Administer Competition", competitions,
            [](const GolfFilePtr &file, bool given) {
                // This dialog takes no title and no modality, and it commits nothing, so the row
                // sets no refuse or input function.
                return seen(std::make_unique<CompetitionCurrentStanding>(
                    nullptr, 0, 0, file, given ? file->getCompetitionList()->items().back() : nullptr));
            },
            false, nullptr, nullptr },
        { "Amend Matchplay Competition", matchPlays,
            [](const GolfFilePtr &file, bool given) {
                return seen(std::make_unique<MatchPlayCompetitionAmend>(nullptr,
                    QStringLiteral("Amend Matchplay Knockout Competition"), 0, 0, file,
                    given ? file->getMatchPlayCompetitionList()->items().back() : nullptr));
            },
            true,
            [](const OpenedDialog &opened, const GolfFile &file) {
                const QString taken = file.getMatchPlayCompetitionList()->items().back()->getName();
                retype(platform::Children<StandardMatchPlayCompetitionBasic>::compName(
                           *platform::Children<StandardMatchPlayCompetition>::basicCompetition(
                               *as<MatchPlayCompetitionAmend>(opened).getEditor())),
                    taken);
                return taken;
            },
            matchPlayName },
        { "Delete Matchplay Competition", matchPlays,
            [](const GolfFilePtr &file, bool given) {
                return seen(std::make_unique<MatchPlayCompetitionDelete>(nullptr,
                    QStringLiteral("Delete Matchplay Knockout Competition"), 0, 0, file,
                    given ? file->getMatchPlayCompetitionList()->items().back() : nullptr));
            },
            true, nullptr, nullptr },
        { "View Matchplay Competition", matchPlays,
            [](const GolfFilePtr &file, bool given) {
                return seen(std::make_unique<MatchPlayCompetitionView>(nullptr,
                    QStringLiteral("View Match Play Competition"), Modal::Modal, 0, 0, file,
                    given ? file->getMatchPlayCompetitionList()->items().back() : nullptr));
            },
            false, nullptr, nullptr },
        { "Administer Matchplay Competition", matchPlays,
            [](const GolfFilePtr &file, bool given) {
                return seen(std::make_unique<MatchPlayCompetitionEnter>(nullptr, 0, 0, file,
                    given ? file->getMatchPlayCompetitionList()->items().back() : nullptr));
            },
            false, nullptr, nullptr },
        { "Amend Player", players,
            [](const GolfFilePtr &file, bool given) {
                return seen(std::make_unique<PlayerAmend>(nullptr, QStringLiteral("Amend Player"),
                    Modal::Modal, 0, 0, file, given ? file->getPlayerList()->items().back() : nullptr));
            },
            true,
            [](const OpenedDialog &opened, const GolfFile &file) {
                // The first player is the one being amended and the last one lends the names, so
                // both fields are retyped to give the first player the full name of another.
                const GolfPlayerPtr other = file.getPlayerList()->items().back();
                const StandardPlayer *panel
                    = platform::Children<PlayerFileDialog>::panel(as<PlayerAmend>(opened));
                retype(platform::Children<StandardPlayer>::getFirstName(*panel), other->getFirstName());
                retype(platform::Children<StandardPlayer>::getSurname(*panel), other->getSurname());
                return other->getFirstName() + QLatin1Char(' ') + other->getSurname();
            },
            playerName },
        { "Delete Player", players,
            [](const GolfFilePtr &file, bool given) {
                return seen(std::make_unique<PlayerDelete>(nullptr, QStringLiteral("Delete Player"),
                    Modal::Modal, 0, 0, file, given ? file->getPlayerList()->items().back() : nullptr));
            },
            true,
            // A player who plays in a competition is kept.
            [](const OpenedDialog &opened, const GolfFile &file) {
                const auto &all = file.getPlayerList()->items();
                for (std::size_t i = 0; i < all.size(); ++i) {
                    // Searches for a player whose deletion is refused instead of relying on a
                    // position in the list. The row of the chooser is taken to be the index in the
                    // file's player list, which is the order the dialog is expected to offer.
                    if (PlayerDialogRules::playsInCompetitions(*all[i], file)) {
                        opened.chooser->setCurrentIndex(int(i));
                        return playerName(opened);
                    }
                }
                // A fatal assertion cannot be used here, because it returns without a value and
                // this function returns a string. The failure is recorded and the test goes on
                // with an empty string.
                ADD_FAILURE() << "the society has no player in a competition";
                return QString();
            },
            playerName },
        { "Amend Course", courses,
            [](const GolfFilePtr &file, bool given) {
                return seen(std::make_unique<CourseAmend>(nullptr, QStringLiteral("Amend Course"), 0, 0,
                    given ? file->getCourseList()->items().back() : nullptr, file));
            },
            true,
            [](const OpenedDialog &opened, const GolfFile &file) {
                // The course dialogs start on no course, so the first must be chosen before there
                // is one to rename. The competition, player and card dialogs already start on
                // their first record and skip this step when amending.
                opened.chooser->setCurrentIndex(0);
                const QString taken = file.getCourseList()->items().back()->getName();
                retype(platform::Children<StandardCourse>::getCourseNameField(
                           *platform::Children<CourseDialog>::details(as<CourseAmend>(opened))),
                    taken);
                return taken;
            },
            courseName, false },
        { "Delete Course", courses,
            [](const GolfFilePtr &file, bool given) {
                // Here the file comes before the course, while CourseAmend takes them the other
                // way round. The trailing false below says that the chooser starts on no course.
                return seen(std::make_unique<CourseDelete>(nullptr, QStringLiteral("Delete Course"), 0, 0,
                    file, given ? file->getCourseList()->items().back() : nullptr));
            },
            true, nullptr, nullptr, false },
        { "Amend Course Card", firstCoursesCards,
            [](const GolfFilePtr &file, bool given) {
                // The given card has to be the last of the first course's cards and not the last
                // of the whole file, because the records of this row are only that course's cards
                // and the test compares with the last of them.
                return seen(
                    std::make_unique<CourseCardAmend>(nullptr, QStringLiteral("Amend Golf Course Card"), 0, 0,
                        file, given ? lastOfFirstCoursesCards(*file) : nullptr));
            },
            true,
            // Another card of the same course has that name.
            [](const OpenedDialog &opened, const GolfFile &file) {
                // Needs two cards on that course: the dialog opens on the first, so the last is a
                // different one and its name is already taken.
                const QString taken = lastOfFirstCoursesCards(file)->getName();
                retype(platform::Children<StandardCourseCard>::cardNameField(
                           *platform::Children<CourseCardFileDialog>::getCardDetails(
                               as<CourseCardAmend>(opened))),
                    taken);
                return taken;
            },
            cardName },
        { "Delete Course Card", firstCoursesCards,
            [](const GolfFilePtr &file, bool given) {
                return seen(
                    std::make_unique<CourseCardDelete>(nullptr, QStringLiteral("Delete Golf Course Card"), 0,
                        0, file, given ? lastOfFirstCoursesCards(*file) : nullptr));
            },
            true, nullptr, nullptr },
        { "Amend Handicap Amendment", handicapResets,
            [](const GolfFilePtr &file, bool) { return amendmentDialog<HandicapAmendmentAmend>(file); }, true,
            // A handicap above 28 is refused.
            [](const OpenedDialog &opened, const GolfFile &) {
                retype(platform::Children<StandardHandicapAmendment>::getNewHandicapField(
                           *platform::Children<golf::HandicapAmendmentDialog>::getHandicapAmendment(
                               as<HandicapAmendmentAmend>(opened))),
                    QStringLiteral("30"));
                // Returns what the field shows after it lost the focus, not the typed "30", so the
                // later comparison holds even if the field writes the number in its own way.
                return newHandicap(opened);
            },
            newHandicap, true, false },
        { "Delete Handicap Amendment", handicapResets,
            [](const GolfFilePtr &file, bool) { return amendmentDialog<HandicapAmendmentDelete>(file); },
            true, nullptr, nullptr, true, false },
    };
    return cases;
}

} // namespace

TEST(RecordDialogs, ShowTheGivenRecordOrTheFilesFirstInTheChooser)
{
    // One file serves every row, because this test only opens dialogs and never presses a button.
    const GolfFilePtr file = competitionstest::society();
    for (const RecordDialogCase &c : recordDialogs()) {
        SCOPED_TRACE(c.what);
        const std::vector<const void *> records = c.records(*file);
        // Two, so that the first and the last differ where there is a chooser.
        ASSERT_GE(records.size(), c.chooses ? 2u : 1u) << "the society has too few records for this dialog";
        // Opened over the last record while the chooser below starts on the first or on none, so a
        // dialog that ignored the record it was given would be caught by the comparison.
        const OpenedDialog given = c.open(file, true);
        EXPECT_EQ(given.record, records.back());
        EXPECT_EQ(given.chooser, nullptr);
        EXPECT_EQ(given.action != nullptr, c.commits);
        if (!c.chooses)
            continue;
        const OpenedDialog chosen = c.open(file, false);
        // Compares with null for the two course dialogs, which wait for the user to choose, and
        // with the first record for the others.
        EXPECT_EQ(chosen.record, c.choosesFirst ? records.front() : nullptr);
        // Fatal, unlike the checks around it, because the next line reads through the pointer. It
        // ends the whole test, so the rows after a failing one are not run.
        ASSERT_NE(chosen.chooser, nullptr);
        EXPECT_EQ(chosen.chooser->count(), int(records.size()));
        // The action and "Cancel" come together, on the dialogs that commit.
        EXPECT_EQ(chosen.action != nullptr, c.commits);
        EXPECT_EQ(chosen.cancel != nullptr, c.commits);
    }
}

TEST(RecordDialogs, ARefusedCommitSaysWhyAndKeepsTheDialogOpenWithItsInput)
{
    int refusing = 0;
    for (const RecordDialogCase &c : recordDialogs()) {
        if (!c.refuse)
            continue;
        ++refusing;
        SCOPED_TRACE(c.what);
        // Made anew for each row, so that a commit which wrongly went through could not upset the
        // rows after it.
        const GolfFilePtr file = competitionstest::society();
        const std::vector<const void *> before = c.records(*file);
        // A dialog with a chooser is opened without a record, so that refuse can work on the first
        // one; a dialog without a chooser must be given its record. For "Amend Player" chooses is
        // true and given is therefore false.
        const OpenedDialog opened = c.open(file, !c.chooses);
        opened.dialog->show();
        const QString typed = c.refuse(opened, *file);
        // The click is passed in as a function, so that the message box it raises can be answered
        // with "OK" while the click is still being handled. The titles of the boxes come back, and
        // exactly one is expected.
        const QStringList titles = competitionstest::answering([&] { opened.action->click(); },
            [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); });
        EXPECT_EQ(titles.size(), 1) << qPrintable(titles.join(QStringLiteral(", ")));
        // Visibility is what proves that the dialog is still open, which is why it was shown
        // first. The result alone could not, because a QDialog starts with 0, the same value as
        // Rejected.
        EXPECT_TRUE(opened.dialog->isVisible());
        EXPECT_NE(opened.dialog->result(), QDialog::Accepted);
        EXPECT_EQ(c.input(opened), typed);
        // Compares addresses in order, so it notices a record that was added, removed, replaced or
        // moved.
        EXPECT_EQ(c.records(*file), before);
    }
    // Rows without a refuse function are skipped silently, so this count catches one that loses
    // its function. The seven are the six amending dialogs and "Delete Player"; a new refusing row
    // must raise the number.
    EXPECT_EQ(refusing, 7);
}

TEST(RecordDialogs, CancelLeavesTheSavedFileByteForByte)
{
    for (const RecordDialogCase &c : recordDialogs()) {
        if (!c.commits)
            continue;
        SCOPED_TRACE(c.what);
        // Ten of the twelve committing dialogs run twice, given and chosen, and the two amendment
        // dialogs run once, which makes 22 openings.
        for (const bool given : { true, false }) {
            if (!given && !c.chooses)
                continue;
            const GolfFilePtr file = competitionstest::society();
            // Saved before the dialog opens, so that a change made merely by opening it or by
            // choosing a record would show up too.
            const QByteArray before = competitionstest::savedBytes(*file);
            const OpenedDialog opened = c.open(file, given);
            opened.dialog->show();
            // Unsaved input is typed only where refuse can work: over the chooser, or in a dialog
            // that has none. A given record is cancelled untouched, since it is the last one,
            // whose own name refuse would type, and "Delete Player" would reach for a chooser that
            // is null.
            if (c.refuse && (!given || !c.chooses))
                c.refuse(opened, *file);
            opened.cancel->click();
            EXPECT_EQ(opened.dialog->result(), QDialog::Rejected);
            EXPECT_EQ(competitionstest::savedBytes(*file), before) << (given ? "given" : "chosen");
        }
    }
}
