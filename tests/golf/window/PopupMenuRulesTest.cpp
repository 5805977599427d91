// The pop-up menus of the navigation tree, chosen by the record under the
// pointer and its parent row, over a society the reference classes wrote.

#include "WindowTestSupport.h"

#include "tests/golf/screens/courses/CourseCardDialogChildren.h"

#include "golf/competitions/matchplay/MatchPlayCompetitionNew.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetition.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionBasic.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/screens/courses/CourseCardDialog.h"
#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "golf/window/GolfTreeBuilder.h"
#include "golf/window/PopupMenuRules.h"
#include "tests/golf/competitions/matchplay/MatchPlayCompetitionNewChildren.h"
#include "tests/golf/competitions/matchplay/StandardMatchPlayCompetitionBasicChildren.h"
#include "tests/golf/competitions/matchplay/StandardMatchPlayCompetitionChildren.h"
#include "tests/golf/window/MainAppWindowChildren.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace golf;

namespace {

using Find = windowtest::FindNode;
using windowtest::findNode;

// A card without a player and a card whose player has an empty surname both give an empty string,
// so the finders below treat them as one case.
QString surnameOf(const GolfCard &card)
{
    return card.getPlayer() ? card.getPlayer()->getSurname() : QString();
}

// A row without a parent gives an empty record, so any row found can be handed to the rules in the
// same way.
TreeRecord parentRecord(const StandardTreeNode &node)
{
    return node.getParent() ? node.getParent()->getUserObject() : TreeRecord();
}

// The nearest competition above the row decides, and the search stops there. With no competition
// above, the answer is false for both values of `closed`, so false for closed does not mean that
// the row is under an open one.
bool underCompetition(const StandardTreeNode &node, bool closed)
{
    // The walk starts at the parent, so a competition row does not count as being under itself.
    for (const StandardTreeNode *at = node.getParent(); at; at = at->getParent()) {
        if (const GolfCompetitionPtr competition = at->getUserObject().as<GolfCompetition>())
            return competition->isClosed() == closed;
    }
    return false;
}

// Cards name their competition by text, so the closed one is needed as the string that
// getCompetitionRef() is compared with. The result is empty if the tree has no closed competition.
QString closedCompetitionName(const StandardTreeNode &tree)
{
    const StandardTreeNode *closed = findNode(tree, [](const StandardTreeNode &node) {
        const GolfCompetitionPtr competition = node.getUserObject().as<GolfCompetition>();
        return competition && competition->isClosed();
    });
    return closed ? closed->getUserObject().as<GolfCompetition>()->toString() : QString();
}

// One row of the table: how to find a node in the tree and the menu it must give. An empty
// `entries` means no menu at all.
struct Case
{
    // Names the case in a failure's trace; it plays no part in the search.
    const char *row;
    Find find;
    std::vector<const char *> entries;
};

} // namespace

// Runs the rules straight on the tree's records, without a window. Each case finds a node, passes
// its record and its parent's record to choose() and compares the entries.
TEST(PopupMenuRules, EachRowKindAndConditionGivesItsEntries)
{
    // Declared before the file, so the folder is still there while the file is in use and is
    // removed when the test ends.
    QTemporaryDir folder;
    GolfFile file;
    ASSERT_TRUE(file.load(windowtest::jdkSociety(folder.path())));
    const std::unique_ptr<StandardTreeNode> tree = GolfTreeBuilder::getTree(file, true);
    const QString closedName = closedCompetitionName(*tree);
    // With an empty name the closed competition's card case would look for cards with an empty
    // reference, which are the practice cards.
    ASSERT_FALSE(closedName.isEmpty());

    // Makes a finder for either state. The inner lambda keeps its own copy of `closed`, because it
    // is called long after the outer call has returned.
    const auto competition = [](bool closed) {
        return [closed](const StandardTreeNode &node) {
            const GolfCompetitionPtr record = node.getUserObject().as<GolfCompetition>();
            return record && record->isClosed() == closed;
        };
    };
    // The list must sit directly under the competition, so the competition that underCompetition()
    // meets first is that same parent.
    const auto competitors = [](bool closed) {
        return [closed](const StandardTreeNode &node) {
            return node.getUserObject().is<GolfPlayerList>() && node.getParent()
                && node.getParent()->getUserObject().is<GolfCompetition>() && underCompetition(node, closed);
        };
    };
    // The same kind of record can give different menus by place and state: a player list gives
    // "New Player" under the file, "Amend Competitors" under an open competition and nothing under
    // a closed one. The finders therefore test the rows above as well as the record.
    const std::vector<Case> cases {
        { "open competition", competition(false),
            { "View Stroke Play Competition", "Amend Stroke Play Competition",
                "Delete Stroke Play Competition", "Administer Stroke Play Competition" } },
        { "closed competition", competition(true), { "View Stroke Play Competition" } },
        { "player list of an open competition", competitors(false), { "Amend Competitors" } },
        { "player list of a closed competition", competitors(true), {} },
        { "the main player list",
            [](const StandardTreeNode &node) {
                // Only the parent tells this list from a competitor list, as the record type is
                // the same.
                return node.getUserObject().is<GolfPlayerList>() && node.getParent()
                    && node.getParent()->getUserObject().is<GolfFile>();
            },
            { "New Player" } },
        { "player under the main list",
            [](const StandardTreeNode &node) {
                // The file is two rows up, with the player list between; players deeper in the
                // tree do not match.
                return node.getUserObject().is<GolfPlayer>() && node.getParent()->getParent()
                    && node.getParent()->getParent()->getUserObject().is<GolfFile>();
            },
            { "View Player", "Amend Player", "Delete Player", "Amend Player Handicap" } },
        { "player under a stroke-play competitor list",
            [](const StandardTreeNode &node) {
                // Both levels are tested: a player list as parent and a competition above that.
                return node.getUserObject().is<GolfPlayer>() && parentRecord(node).is<GolfPlayerList>()
                    && node.getParent()->getParent()->getUserObject().is<GolfCompetition>();
            },
            { "View Competitor" } },
        { "player under a match-play competitor list",
            [](const StandardTreeNode &node) {
                // Here the parent row holds plain text and not a player list, which is how this
                // case differs from the stroke-play one above.
                return node.getUserObject().is<GolfPlayer>() && parentRecord(node).isText();
            },
            { "View Competitor" } },
        { "card whose player's surname is empty",
            [](const StandardTreeNode &node) {
                const GolfCardPtr card = node.getUserObject().as<GolfCard>();
                return card && surnameOf(*card).isEmpty();
            },
            {} },
        { "card of a closed competition",
            [closedName](const StandardTreeNode &node) {
                // The surname is tested too, since a card with an empty surname belongs to the
                // case before, which gives no menu.
                const GolfCardPtr card = node.getUserObject().as<GolfCard>();
                return card && !surnameOf(*card).isEmpty() && card->getCompetitionRef() == closedName;
            },
            { "View Card" } },
        { "practice card",
            [](const StandardTreeNode &node) {
                // An empty competition reference is what marks a practice card here.
                const GolfCardPtr card = node.getUserObject().as<GolfCard>();
                return card && card->getCompetitionRef().isEmpty();
            },
            { "Amend Card", "Delete Card", "View Card" } },
        { "card of an open competition",
            [](const StandardTreeNode &node) {
                // The open state comes from the rows above the card, not from the card's own
                // reference.
                const GolfCardPtr card = node.getUserObject().as<GolfCard>();
                return card && !surnameOf(*card).isEmpty() && underCompetition(node, false);
            },
            { "Amend Card", "Delete Card", "View Card" } },
        { "course list", [](const StandardTreeNode &node) { return node.getName().startsWith("Courses ("); },
            { "New Course" } },
        { "course", [](const StandardTreeNode &node) { return node.getUserObject().is<GolfCourse>(); },
            { "View Course", "Amend Course", "Delete Course", "New Course Card" } },
        { "course card",
            [](const StandardTreeNode &node) { return node.getUserObject().is<GolfCourseCard>(); },
            { "View Course Card", "Amend Course Card", "Delete Course Card" } },
        { "stroke-play list",
            [](const StandardTreeNode &node) { return node.getName().startsWith("Stroke Play"); },
            { "New Stroke Play Competition" } },
        { "match-play list",
            [](const StandardTreeNode &node) { return node.getName().startsWith("Match Play"); },
            { "New Match Play Competition" } },
        { "match-play competition",
            [](const StandardTreeNode &node) { return node.getName().startsWith("Knockout"); },
            { "View Match Play Competition", "Amend Match Play Competition", "Delete Match Play Competition",
                "Administer Match Play Competition" } },
        { "the file", [](const StandardTreeNode &node) { return node.getUserObject().is<GolfFile>(); }, {} },
        { "the competitions group",
            [](const StandardTreeNode &node) { return node.getName() == "Competitions"; }, {} },
        { "a rounds group",
            [](const StandardTreeNode &node) { return node.getName().startsWith("Rounds ("); }, {} },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.row);
        const StandardTreeNode *node = findNode(*tree, test.find);
        // A null node means that the society has no such row; stopping here keeps the next
        // statement from following it.
        ASSERT_NE(node, nullptr);
        const std::optional<PopupChoice> choice
            = PopupMenuRules::choose(node->getUserObject(), parentRecord(*node), file);
        std::vector<QString> expected;
        for (const char *entry : test.entries)
            expected.push_back(QString::fromLatin1(entry));
        // No menu is an empty optional, so a choice holding an empty list of entries would fail
        // here.
        if (expected.empty()) {
            EXPECT_FALSE(choice.has_value());
        } else {
            ASSERT_TRUE(choice.has_value());
            // The vectors are compared element by element, so the order of the entries counts as
            // well as their names.
            EXPECT_EQ(choice->entries, expected);
        }
    }
}

// Takes the same rules through the real window, where a point has to be turned into a row before a
// menu can be chosen.
TEST(PopupMenuRules, TheWindowOpensNothingOnEmptySpaceAndTheRowsMenuOnARow)
{
    const windowtest::Installation install;
    windowtest::ScriptedWindow window;
    windowtest::openJdkSociety(window, install.path(QString()));
    StandardTree *tree = platform::Children<MainAppWindow>::getMainTree(window);
    ASSERT_NE(tree, nullptr);
    // Two pixels above the viewport's lower edge, below the last row as long as the rows do not
    // fill the view.
    const QPoint below(5, tree->viewport()->height() - 2);
    // Makes sure that the point really is empty; over a row, the missing menu would say nothing
    // about empty space.
    ASSERT_FALSE(tree->indexAt(below).isValid());
    EXPECT_EQ(window.popupMenuAt(below), nullptr);

    StandardTreeModel *model = tree->getTreeModel();
    // Found by position, as the second child of the root's first child; the single "New Course"
    // entry below bears out that it is the course list.
    const StandardTreeNode *courses = model->getRoot()->getChildAt(0)->getChildAt(1);
    const std::unique_ptr<QMenu> popup
        = window.popupMenuAt(tree->visualRect(model->indexOf(courses)).center());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->actions().size(), 1);
    EXPECT_EQ(popup->actions().at(0)->text(), QStringLiteral("New Course"));
    // Asking for the menu also selects the row under the pointer.
    EXPECT_EQ(tree->getSelectedNode(), courses);
}

// Keeps the set below in step with the window, for each name that popupDialogNames() gives.
TEST(PopupMenuRules, EntriesStillWithoutADialog)
{
    // The entries whose dialogs are built; the others come with the
    // competition screens, and the diary's rows with the competition and
    // card views.
    const std::set<QString> built {
        QStringLiteral("New Course"),
        QStringLiteral("View Course"),
        QStringLiteral("Amend Course"),
        QStringLiteral("Delete Course"),
        QStringLiteral("View Course Card"),
        QStringLiteral("Amend Course Card"),
        QStringLiteral("Delete Course Card"),
        QStringLiteral("New Course Card"),
        QStringLiteral("View Player"),
        QStringLiteral("View Competitor"),
        QStringLiteral("New Player"),
        QStringLiteral("Amend Player"),
        QStringLiteral("Delete Player"),
        QStringLiteral("Amend Player Handicap"),
        QStringLiteral("Golf Card"),
        QStringLiteral("View Competition Card"),
        QStringLiteral("New Stroke Play Competition"),
        QStringLiteral("Amend Stroke Play Competition"),
        QStringLiteral("Delete Stroke Play Competition"),
        QStringLiteral("Administer Stroke Play Competition"),
        QStringLiteral("New Match Play Competition"),
        QStringLiteral("View Match Play Competition"),
        QStringLiteral("Amend Match Play Competition"),
        QStringLiteral("Delete Match Play Competition"),
        QStringLiteral("Administer Match Play Competition"),
        QStringLiteral("View Competition"),
        QStringLiteral("View Stroke Play Competition"),
        QStringLiteral("Amend Competitors"),
        QStringLiteral("Amend Card"),
        QStringLiteral("Delete Card"),
        QStringLiteral("View Card"),
    };
    QStringList missing;
    for (const QString &entry : MainAppWindow::popupDialogNames()) {
        // Checks both ways: a listed entry without a dialog fails, and so does an entry that has a
        // dialog but is not listed. Whoever adds a dialog has to add its name to the set.
        EXPECT_EQ(MainAppWindow::hasPopupDialog(entry), built.count(entry) == 1) << qPrintable(entry);
        if (!MainAppWindow::hasPopupDialog(entry))
            missing.append(entry);
    }
    // Printed for information only; entries without a dialog do not fail the test by themselves.
    std::printf(
        "pop-up entries still without a dialog: %s\n", qPrintable(missing.join(QStringLiteral(", "))));
}

TEST(PopupMenuRules, ADoubleClickSelectsAPlayersCardButNotARoundCard)
{
    const windowtest::Installation install;
    windowtest::ScriptedWindow window;
    // The window can stay hidden, because the clicks below are passed as model indexes and need no
    // position on screen.
    windowtest::openJdkSociety(window, install.path(QString()), windowtest::Show::No);
    StandardTree *tree = platform::Children<MainAppWindow>::getMainTree(window);
    ASSERT_NE(tree, nullptr);
    StandardTreeModel *model = tree->getTreeModel();
    // A card with an empty surname is the round card here, the same kind of row that gives no menu
    // in the table above.
    const StandardTreeNode *roundCard = findNode(*model->getRoot(), [](const StandardTreeNode &node) {
        const GolfCardPtr card = node.getUserObject().as<GolfCard>();
        return card && surnameOf(*card).isEmpty();
    });
    const StandardTreeNode *playerCard = findNode(*model->getRoot(), [](const StandardTreeNode &node) {
        const GolfCardPtr card = node.getUserObject().as<GolfCard>();
        return card && !surnameOf(*card).isEmpty();
    });
    ASSERT_NE(roundCard, nullptr);
    ASSERT_NE(playerCard, nullptr);
    // Closes whatever dialog opens, so that the click can return.
    const auto close = [](QWidget &dialog) { dialog.close(); };
    // answeringDialogs() reports the dialogs that opened, so an empty list means that the click
    // opened none.
    EXPECT_EQ(
        windowtest::answeringDialogs([&] { window.tree_mouseClicked(model->indexOf(roundCard)); }, close),
        QStringList());
    // Has to be checked before the second click, which does select a row.
    EXPECT_EQ(tree->getSelectedNode(), nullptr);
    EXPECT_EQ(
        windowtest::answeringDialogs([&] { window.tree_mouseClicked(model->indexOf(playerCard)); }, close),
        QStringList { QStringLiteral("View Competition Card") });
    EXPECT_EQ(tree->getSelectedNode(), playerCard);
}

// Runs the same entry twice on one course, first cancelled and then accepted, so the card count
// can be held against the same starting number both times.
TEST(PopupMenuRules, NewCourseCardAddsTheAcceptedCardToTheFileAndACancelAddsNothing)
{
    const windowtest::Installation install;
    windowtest::ScriptedWindow window;
    windowtest::openJdkSociety(window, install.path(QString()));
    StandardTree *tree = platform::Children<MainAppWindow>::getMainTree(window);
    ASSERT_NE(tree, nullptr);
    StandardTreeModel *model = tree->getTreeModel();
    const StandardTreeNode *courseNode = findNode(*model->getRoot(),
        [](const StandardTreeNode &node) { return node.getUserObject().as<GolfCourse>() != nullptr; });
    ASSERT_NE(courseNode, nullptr);
    // Brings the row into view, so that the centre of its rectangle is a point the viewport really
    // shows.
    tree->scrollTo(model->indexOf(courseNode));
    const GolfCoursePtr course = courseNode->getUserObject().as<GolfCourse>();
    const GolfCourseCardListPtr cards = window.getCurrentFile()->getCourseCardList();
    const int before = cards->size();

    // Opens a new menu for each call and lets it go at the end. The ASSERT checks inside leave
    // only this lambda, not the test, so the checks after each call still run.
    const auto newCard = [&](const std::function<void(QWidget &)> &answer) {
        const std::unique_ptr<QMenu> popup
            = window.popupMenuAt(tree->visualRect(model->indexOf(courseNode)).center());
        ASSERT_NE(popup, nullptr);
        QAction *entry = nullptr;
        // A course row has four entries, so the wanted one is picked by its text and not by its
        // place.
        for (QAction *action : popup->actions()) {
            if (action->text() == QStringLiteral("New Course Card"))
                entry = action;
        }
        ASSERT_NE(entry, nullptr);
        // The trigger returns only once the dialog is finished, so `answer` has to work the dialog
        // while it is open. The list compared must hold this one title, so a second dialog would
        // fail too.
        EXPECT_EQ(windowtest::answeringDialogs([&] { entry->trigger(); }, answer),
            QStringList { QStringLiteral("New Course Card") });
    };

    // Cancelled first, while the count must still equal `before`.
    newCard([](QWidget &dialog) { windowtest::clickButton(dialog, QStringLiteral("Cancel")); });
    EXPECT_EQ(cards->size(), before);
    EXPECT_TRUE(window.getCurrentFile()->hasChanged())
        << "the entry marks the file changed before its dialog";

    newCard([&](QWidget &dialog) {
        auto *cardDialog = qobject_cast<CourseCardDialog *>(&dialog);
        ASSERT_NE(cardDialog, nullptr);
        // The card is filled in memory and then put into the dialog's form in one go, in place of
        // typing in each field.
        GolfCourseCard typed;
        typed.setCourse(course);
        typed.setName(QStringLiteral("Purple"));
        typed.setSSS(70);
        // Holes are numbered from 1. Par 4 on 18 holes makes 72, 350 yards each makes 6300, and
        // using the hole number as the index gives each value from 1 to 18 exactly once.
        for (int h = 1; h <= 18; ++h) {
            typed.getHoles()->setHolePar(h, 4);
            typed.getHoles()->setHoleYards(h, 350);
            typed.getHoles()->setHoleSI(h, h);
        }
        // Only the form is filled here; the file gets the card through the Add button on the next
        // line.
        platform::Children<CourseCardDialog>::cardDetails(*cardDialog)->setCard(typed);
        windowtest::clickButton(dialog, QStringLiteral("Add"));
    });
    // One more than at the start also shows that the cancelled run left nothing behind.
    ASSERT_EQ(cards->size(), before + 1);
    int purple = 0;
    for (const GolfCourseCardPtr &card : cards->items()) {
        if (card->getName() == QStringLiteral("Purple")) {
            ++purple;
            // Compares the course by name, so the test does not ask for the very same course
            // object.
            EXPECT_EQ(card->getCourse()->getName(), course->getName());
            EXPECT_EQ(card->getSSS(), 70);
        }
    }
    // Catches both a card that was never added and one that was added twice, and proves that the
    // checks in the loop ran.
    EXPECT_EQ(purple, 1);
}

// Follows an entry from the menu through its dialog into the file's list and back into the tree,
// once cancelled and once accepted.
TEST(PopupMenuRules, TheMatchPlayEntriesMarkTheFileAndTheTreeShowsWhatTheyAdded)
{
    const windowtest::Installation install;
    windowtest::ScriptedWindow window;
    windowtest::openJdkSociety(window, install.path(QString()));
    StandardTree *tree = platform::Children<MainAppWindow>::getMainTree(window);
    ASSERT_NE(tree, nullptr);
    // Looked up afresh on each use, because the tree is rebuilt after an entry and a node kept
    // from before may be gone.
    const auto listNode = [&] {
        return findNode(*tree->getTreeModel()->getRoot(), [](const StandardTreeNode &node) {
            return node.getUserObject().as<GolfMatchPlayCompetitionList>() != nullptr;
        });
    };
    const auto newKnockout = [&](const std::function<void(QWidget &)> &answer) {
        const StandardTreeNode *node = listNode();
        ASSERT_NE(node, nullptr);
        tree->scrollTo(tree->getTreeModel()->indexOf(node));
        const std::unique_ptr<QMenu> popup
            = window.popupMenuAt(tree->visualRect(tree->getTreeModel()->indexOf(node)).center());
        ASSERT_NE(popup, nullptr);
        // The list row has a single entry, so the first action can be triggered without looking
        // for its text.
        ASSERT_EQ(popup->actions().size(), 1);
        // The dialog's title differs from the text of the menu entry, "New Match Play
        // Competition", so the title is what must be given here.
        EXPECT_EQ(windowtest::answeringDialogs([&] { popup->actions().at(0)->trigger(); }, answer),
            QStringList { QStringLiteral("New Matchplay Competition Knockout") });
    };
    const int before = window.getCurrentFile()->getMatchPlayCompetitionList()->size();

    newKnockout([](QWidget &dialog) { windowtest::clickButton(dialog, QStringLiteral("Cancel")); });
    EXPECT_TRUE(window.getCurrentFile()->hasChanged()) << "New marks the file changed even when cancelled";
    // The list is asked for again through the window, so the count is that of the current file.
    EXPECT_EQ(window.getCurrentFile()->getMatchPlayCompetitionList()->size(), before);

    newKnockout([](QWidget &dialog) {
        auto *created = qobject_cast<MatchPlayCompetitionNew *>(&dialog);
        ASSERT_NE(created, nullptr);
        // The name field lies three levels down: the dialog's editor, the editor's basic page and
        // the field on it. Only the name is set; the rest stays as the dialog opened with it.
        platform::Children<StandardMatchPlayCompetitionBasic>::compName(
            *platform::Children<StandardMatchPlayCompetition>::basicCompetition(
                *platform::Children<MatchPlayCompetitionNew>::editor(*created)))
            ->setText(QStringLiteral("Popup Knockout"));
        windowtest::clickButton(dialog, QStringLiteral("Add"));
    });
    // Only the accepted run may add a competition, so the two runs together raise the count by
    // one.
    EXPECT_EQ(window.getCurrentFile()->getMatchPlayCompetitionList()->size(), before + 1);
    // Searches from the model's present root, so a match proves that the new competition reached
    // the tree and not just the list.
    const StandardTreeNode *added
        = findNode(*tree->getTreeModel()->getRoot(), [](const StandardTreeNode &node) {
              const auto competition = node.getUserObject().as<GolfMatchPlayCompetition>();
              return competition && competition->getName() == QStringLiteral("Popup Knockout");
          });
    EXPECT_NE(added, nullptr) << "the tree is rebuilt after the entry";
}
