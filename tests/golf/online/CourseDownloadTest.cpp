// "Download Course" through the main window and the two dialogs, against the
// MariaDB server the test run starts, and a host that never answers.

#include "OnlineTestSupport.h"
#include "StoredCardValue.h"
#include "WindowTestSupport.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/StandardCountryList.h"
#include "golf/online/CourseDatabaseWork.h"
#include "golf/online/CourseDownloadSearch.h"
#include "golf/online/CourseDownloaded.h"
#include "golf/online/MyTableCellRenderer.h"
#include "golf/online/MyTableModel.h"
#include "golf/online/StandardCourseDownloadTable.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/shell/CourseUpload.h"
#include "golf/shell/DataFileClasses.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/ui/tree/StandardTreeModel.h"
#include "golf/ui/tree/StandardTreeNode.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTabbedPane.h"
#include "golf/ui/widgets/StandardTable.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "platform/InstallationSettings.h"
#include "platform/objstream/ObjectWriter.h"
#include "tests/golf/online/CourseDownloadSearchChildren.h"
#include "tests/golf/online/CourseDownloadedChildren.h"
#include "tests/golf/online/StandardCourseDownloadTableChildren.h"
#include "tests/golf/screens/courses/StandardCourseCardsChildren.h"
#include "tests/golf/ui/dialogs/ErrorBoxChildren.h"
#include "tests/golf/window/MainAppWindowChildren.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>

using golf::CourseDownloadSearch;
using golf::MenuEntry;

namespace coursedownloadtest {

const QString UK = QStringLiteral("United Kingdom");
const QString royal = QStringLiteral("Royal Golf Club");

// Checks the node itself, then its children depth first, and stops at the first match; names are
// compared exactly, case included.
bool treeHas(const golf::StandardTreeNode &node, const QString &name)
{
    if (node.getName() == name)
        return true;
    for (int i = 0; i < node.getChildCount(); ++i) {
        if (treeHas(*node.getChildAt(i), name))
            return true;
    }
    return false;
}

// Answers every message box that opens with OK; their titles, and each as
// "title|text".
class BoxAnswers
{
public:
    // A modal box runs its own event loop, so the code that opened it cannot go on to press OK.
    // The timer keeps ticking inside that loop, looks for an active ErrorBox and closes it. Other
    // modal windows are left alone. Make the object before the action that opens the box.
    BoxAnswers()
    {
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<golf::ErrorBox *>(QApplication::activeModalWidget())) {
                titles.append(box->windowTitle());
                texts.append(box->windowTitle() + QLatin1Char('|')
                    + platform::Children<golf::ErrorBox>::getErrorMessageArea(*box)->toPlainText());
                platform::Children<golf::ErrorBox>::getOkButton(*box)->click();
            }
        });
        poll.start();
    }
    QStringList titles;
    QStringList texts;

private:
    // Declared last, so it is destroyed first: the connection goes with it and no tick can append
    // to lists that are already gone.
    QTimer poll;
};

// Keeps the warnings written while it lives.
class LoggedWarnings
{
public:
    // Qt takes a plain function as message handler, so the lambda captures nothing and writes to a
    // static list instead. The list is emptied here because it outlives the object and would still
    // hold what an earlier instance gathered. As the list is shared, two instances must not live
    // at once.
    LoggedWarnings()
    {
        lines().clear();
        previous
            = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
                  // The previous handler is not called from here, so messages of other types are
                  // dropped meanwhile.
                  if (type == QtWarningMsg)
                      lines().append(text);
              });
    }
    ~LoggedWarnings() { qInstallMessageHandler(previous); }
    static QStringList &lines()
    {
        static QStringList logged;
        return logged;
    }

private:
    QtMessageHandler previous = nullptr;
};

// Each test gets its own installation and a database emptied and filled again with three courses
// and five card rows. The course ids 1 to 3 are what getCourses() reports and downloadNow() takes;
// tests that add courses use higher ones.
class CourseDownload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(seeder.isOpen());
        seeder.clear();
        // The database is reached with the host and account in this file, so it must be in place
        // before the first exchange. Two tests overwrite it later to get a silent host or a
        // refused login.
        ASSERT_TRUE(shelltest::writeFile(install.path(QStringLiteral("Config/installation.ini")),
            shelltest::readFile(onlinetest::serverDir() + QStringLiteral("/installation.ini"))));
        ASSERT_TRUE(shelltest::writeFile(golf::ApplicationPropertiesLocal::fileName(),
            shelltest::fixture(QStringLiteral("appLocalProps-gb.cfg"))));
        // The 2 after the country is the card count shown in the list, not a count of stored rows:
        // Old Course has no card rows, so its download opens no box about cards left out.
        seeder.course(1, QStringLiteral("Old Course"), UK, 2,
            onlinetest::courseValue(
                QStringLiteral("Old Course"), QStringLiteral("GB"), QStringLiteral("KY16")));
        seeder.course(
            2, royal, UK, 2, onlinetest::courseValue(royal, QStringLiteral("GB"), QStringLiteral("AB1")));
        seeder.course(3, royal, QStringLiteral("Ireland"), 2,
            onlinetest::courseValue(royal, QStringLiteral("IE"), QStringLiteral("D02")));
        // Cards are filed under the course name alone, so British and Irish ones end up together.
        // The rows are White GB, White IE, Yellow GB, Yellow IE and White GB again. A download of
        // course 2 therefore keeps the first and third and leaves out the other three.
        for (const char *card : { "White", "Yellow" }) {
            seeder.card(royal,
                onlinetest::cardValue(
                    royal, QStringLiteral("GB"), QStringLiteral("AB1"), QLatin1String(card)));
            seeder.card(royal,
                onlinetest::cardValue(
                    royal, QStringLiteral("IE"), QStringLiteral("D02"), QLatin1String(card)));
        }
        // Stored twice.
        seeder.card(royal,
            onlinetest::cardValue(
                royal, QStringLiteral("GB"), QStringLiteral("AB1"), QStringLiteral("White")));
    }
    // Database work may still be running when a test body ends; waiting for it here keeps it from
    // reaching into the next test.
    void TearDown() override
    {
        seeder.clear();
        EXPECT_TRUE(golf::CourseDatabaseWork::waitForAll(20000));
    }

    // Types a name into the search dialog, presses Enter and waits for the hits.
    static void searchFor(CourseDownloadSearch &search, const QString &text)
    {
        // The count is taken before Enter is pressed, so the wait below ends with this search and
        // not with an earlier one on the same dialog.
        const int ended = search.getSearchesEnded();
        search.search_focusGained();
        // With the old text selected, typing replaces it; otherwise a second search on the dialog
        // would ask for both texts run together.
        platform::Children<golf::CourseDownloadSearch>::getSearch(search)->selectAll();
        QTest::keyClicks(platform::Children<golf::CourseDownloadSearch>::getSearch(search), text);
        QTest::keyClick(platform::Children<golf::CourseDownloadSearch>::getSearch(search), Qt::Key_Return);
        EXPECT_TRUE(onlinetest::waitFor([&] { return search.getSearchesEnded() == ended + 1; }));
    }

    const shelltest::LocaleGuard locale { QLocale(QLocale::English, QLocale::UnitedKingdom) };
    windowtest::Installation install;
    onlinetest::Seeder seeder;
};

} // namespace coursedownloadtest

using namespace coursedownloadtest;

// Follows a download from the menu action through the dialogs to the lists, the tree, the pending
// uploads and the file saved and loaded back.
TEST_F(CourseDownload, DownloadingACourseAddsItWithItsOwnCardsAndOffersNothing)
{
    windowtest::ScriptedWindow window;
    windowtest::openJdkSociety(window, install.path(QString()), windowtest::Show::No);
    const golf::GolfFilePtr file = window.getCurrentFile();
    ASSERT_TRUE(file);
    file->setChanged(false);
    // The opened society may already hold courses, cards and pending uploads, so later checks
    // compare with these counts instead of fixed numbers.
    const int coursesBefore = file->getCourseList()->size();
    const int cardsBefore = file->getCourseCardList()->size();
    const int offeredBefore = golf::CourseUpload::pending(*file, *window.getAppPropertiesLocal()).size();
    ASSERT_TRUE(
        platform::Children<golf::MainAppWindow>::action(window, MenuEntry::courseDownload)->isEnabled());

    int searches = 0;
    QString leftOut;
    // The first function opens the dialogs and the second is called for each one that appears; the
    // titles come back in opening order. An ASSERT inside the second function leaves that call,
    // not the test.
    const QStringList opened = windowtest::answeringDialogs(
        [&] {
            platform::Children<golf::MainAppWindow>::action(window, MenuEntry::courseDownload)->trigger();
        },
        [&](QWidget &dialog) {
            if (auto *box = qobject_cast<golf::ErrorBox *>(&dialog)) {
                leftOut = platform::Children<golf::ErrorBox>::getErrorMessageArea(*box)->toPlainText();
                platform::Children<golf::ErrorBox>::getOkButton(*box)->click();
                return;
            }
            if (auto *search = qobject_cast<CourseDownloadSearch *>(&dialog)) {
                ++searches;
                searchFor(*search, QStringLiteral("Royal"));
                // Only the course of the chosen country.
                ASSERT_EQ(search->getNames(), QStringList { royal });
                EXPECT_FALSE(
                    platform::Children<golf::CourseDownloadSearch>::getDownload(*search)->isEnabled());
                platform::Children<golf::CourseDownloadSearch>::getTable(*search)->getTable()->selectRow(0);
                EXPECT_TRUE(
                    platform::Children<golf::CourseDownloadSearch>::getDownload(*search)->isEnabled());
                platform::Children<golf::CourseDownloadSearch>::getDownload(*search)->click();
                return;
            }
            auto *downloaded = qobject_cast<golf::CourseDownloaded *>(&dialog);
            ASSERT_TRUE(downloaded) << qPrintable(dialog.windowTitle());
            golf::StandardTabbedPane *tabs
                = platform::Children<golf::CourseDownloaded>::getMainPane(*downloaded);
            ASSERT_EQ(tabs->count(), 3);
            EXPECT_EQ(tabs->tabText(0), QStringLiteral("Course Details"));
            EXPECT_EQ(tabs->tabText(1), QStringLiteral("Facilities"));
            EXPECT_EQ(tabs->tabText(2), QStringLiteral("Score Cards"));
            for (int i = 0; i < 3; ++i)
                tabs->setCurrentIndex(i);
            EXPECT_EQ(platform::Children<golf::CourseDownloaded>::getCardDetails(*downloaded)->rowCount(), 2);
            EXPECT_EQ(downloaded->getAllCards()->size(), 2);
            windowtest::clickButton(dialog, QStringLiteral("Add Course"));
        });
    EXPECT_EQ(opened,
        QStringList({ QStringLiteral("Download Course Details"), QStringLiteral("Course Cards Left Out"),
            QStringLiteral("Downloaded Course") }));
    // The Irish course's cards stored under the same name, and the second
    // White, are named.
    EXPECT_EQ(leftOut,
        QStringLiteral(
            "3 course cards stored in the Fairvale Course Database cannot be used and are left "
            "out: the card \"White\" belongs to \"Royal Golf Club\" in another country (IE); the "
            "card \"Yellow\" belongs to \"Royal Golf Club\" in another country (IE); a second card "
            "\"White\", as the course has a card of that name."));
    // Adding the course ends the search as well. After a cancel the search dialog would have come
    // back, making this 2.
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(file->hasChanged());

    const golf::GolfCoursePtr added = file->getCourseList()->getCourse(royal);
    ASSERT_TRUE(added);
    EXPECT_EQ(file->getCourseList()->size(), coursesBefore + 1);
    EXPECT_EQ(added->getCourseAddress()->getPC(), QStringLiteral("AB1"));
    ASSERT_EQ(file->getCourseCardList()->size(), cardsBefore + 2);
    QStringList addedCards;
    for (const auto &card : file->getCourseCardList()->items()) {
        if (card->getCourse() && card->getCourse()->getName() == royal) {
            // Each stored card carries its own copy of the course. Comparing pointers shows that
            // the copy was replaced by the one course in the file; equal names would not prove it.
            EXPECT_EQ(card->getCourse(), added);
            addedCards.append(card->getName());
        }
    }
    EXPECT_EQ(addedCards, QStringList({ QStringLiteral("White"), QStringLiteral("Yellow") }));
    EXPECT_TRUE(treeHas(
        *platform::Children<golf::MainAppWindow>::getMainTree(window)->getTreeModel()->getRoot(), royal));
    // Neither the course nor its cards go back to the database.
    EXPECT_EQ(golf::CourseUpload::pending(*file, *window.getAppPropertiesLocal()).size(), offeredBefore);

    const QString path = install.path(QStringLiteral("Downloaded.glf"));
    ASSERT_TRUE(file->save(path, *window.getAppPropertiesLocal()));
    // Saving sends the pending uploads, so the database must receive as many as were pending
    // before the download and none for the downloaded course.
    EXPECT_EQ(seeder.uploads(), offeredBefore);
    golf::GolfFile loaded;
    ASSERT_TRUE(loaded.load(path));
    const golf::GolfCoursePtr kept = loaded.getCourseList()->getCourse(royal);
    ASSERT_TRUE(kept);
    int keptCards = 0;
    for (const auto &card : loaded.getCourseCardList()->items()) {
        if (card->getCourse() && card->getCourse()->getName() == royal) {
            EXPECT_EQ(card->getCourse(), kept);
            ++keptCards;
        }
    }
    EXPECT_EQ(keptCards, 2);
}

// Cancelling the downloaded course leads back to the search dialog, so the handler meets that
// dialog twice and tells the visits apart by its counter.
TEST_F(CourseDownload, CancellingChangesNothingAndKeepsTheList)
{
    windowtest::ScriptedWindow window;
    windowtest::openJdkSociety(window, install.path(QString()), windowtest::Show::No);
    const golf::GolfFilePtr file = window.getCurrentFile();
    ASSERT_TRUE(file);
    const int coursesBefore = file->getCourseList()->size();
    const int cardsBefore = file->getCourseCardList()->size();

    int searches = 0;
    const QStringList opened = windowtest::answeringDialogs(
        [&] {
            platform::Children<golf::MainAppWindow>::action(window, MenuEntry::courseDownload)->trigger();
        },
        [&](QWidget &dialog) {
            if (auto *search = qobject_cast<CourseDownloadSearch *>(&dialog)) {
                if (++searches == 1) {
                    searchFor(*search, QStringLiteral("Old"));
                    ASSERT_EQ(search->getNames(), QStringList { QStringLiteral("Old Course") });
                    platform::Children<golf::CourseDownloadSearch>::getTable(*search)->getTable()->selectRow(
                        0);
                    platform::Children<golf::CourseDownloadSearch>::getDownload(*search)->click();
                } else {
                    // Back from the cancelled download: list and selection kept.
                    EXPECT_EQ(platform::Children<golf::StandardCourseDownloadTable>::getTableModel(
                                  *platform::Children<golf::CourseDownloadSearch>::getTable(*search))
                                  ->rowCount(),
                        1);
                    EXPECT_EQ(platform::Children<golf::CourseDownloadSearch>::getTable(*search)
                                  ->getTable()
                                  ->selectionModel()
                                  ->selectedRows()
                                  .size(),
                        1);
                    EXPECT_TRUE(
                        platform::Children<golf::CourseDownloadSearch>::getDownload(*search)->isEnabled());
                    // Closing the search here is what ends the sequence; another download would
                    // bring the same dialogs round again.
                    search->reject();
                }
                return;
            }
            windowtest::clickButton(dialog, QStringLiteral("Cancel"));
        });
    EXPECT_EQ(opened,
        QStringList({ QStringLiteral("Download Course Details"), QStringLiteral("Downloaded Course"),
            QStringLiteral("Download Course Details") }));
    EXPECT_EQ(file->getCourseList()->size(), coursesBefore);
    EXPECT_EQ(file->getCourseCardList()->size(), cardsBefore);
}

TEST_F(CourseDownload, ACancelledDownloadStopsBeforeItsNextRequest)
{
    const platform::InstallationSettings settings = platform::InstallationSettings::load();
    // Cancelled when asked for the n-th time: before the connection, before
    // the course, before its cards; never.
    for (const int cancelAt : { 1, 2, 3, 0 }) {
        SCOPED_TRACE(cancelAt);
        int asked = 0;
        // The question counts its own calls. With cancelAt 2 the first call compares 1 with 2 and
        // goes on, the second compares 2 with 2 and stops, so the course is not requested and
        // asked stays 2. With 0 the comparison is never true and the download runs to its end.
        const golf::CourseDownloadOutcome outcome
            = golf::CourseDatabaseWork::downloadNow(settings, 2, [&] { return ++asked == cancelAt; });
        if (cancelAt == 0) {
            ASSERT_TRUE(outcome.ok()) << outcome.detail().toStdString();
            ASSERT_TRUE(outcome->course);
            EXPECT_EQ(outcome->course->getName(), royal);
            EXPECT_EQ(asked, 3);
            continue;
        }
        // A cancel comes back with the cause Failed, so the detail text is what tells it from a
        // failed exchange.
        EXPECT_EQ(outcome.cause(), golf::CourseExchange::Failed);
        EXPECT_EQ(outcome.detail(), QStringLiteral("The exchange was cancelled"));
        // Nothing more was asked, nor done, after the cancel.
        EXPECT_EQ(asked, cancelAt);
    }
}

// The search ignores case: "old course" finds both Old Course and OLD COURSE Links. The first has
// its exact name in the file and must be marked and blocked; the second is only similar and must
// stay on offer.
TEST_F(CourseDownload, APresentCourseIsGreenAndNotOfferedWhileACaseVariantIs)
{
    auto file = std::make_shared<golf::GolfFile>(QStringLiteral("Untitled1"));
    auto own = std::make_shared<golf::GolfCourse>();
    own->setName(QStringLiteral("Old Course"));
    ASSERT_TRUE(own->addCourse(*file->getCourseList()));
    seeder.course(4, QStringLiteral("OLD COURSE Links"), UK, 0,
        onlinetest::courseValue(QStringLiteral("OLD COURSE Links"), QStringLiteral("GB"), QString()));

    CourseDownloadSearch search(nullptr, 0, 0, file);
    search.show();
    searchFor(search, QStringLiteral("old course"));
    ASSERT_EQ(
        search.getNames(), QStringList({ QStringLiteral("Old Course"), QStringLiteral("OLD COURSE Links") }));
    EXPECT_EQ(search.getSelectable(), std::vector<bool>({ false, true }));
    golf::MyTableModel *model = platform::Children<golf::StandardCourseDownloadTable>::getTableModel(
        *platform::Children<golf::CourseDownloadSearch>::getTable(search));
    EXPECT_EQ(model->data(model->index(0, 0), Qt::ForegroundRole).value<QColor>(),
        golf::StandardApplicationSkin::STANDARDGREEN);
    EXPECT_EQ(model->data(model->index(1, 0), Qt::ForegroundRole).value<QColor>(),
        golf::StandardApplicationSkin::TABLEFOREGROUNDCOLOR);
    EXPECT_EQ(model->getValueAt(0, 1).toString(), QStringLiteral("1 Links Road Fife   KY16"));
    EXPECT_EQ(model->getValueAt(0, 2).toInt(), 2);
    // A course already present can still be selected; it is the button that refuses it.
    platform::Children<golf::CourseDownloadSearch>::getTable(search)->getTable()->selectRow(0);
    EXPECT_FALSE(platform::Children<golf::CourseDownloadSearch>::getDownload(search)->isEnabled());
    platform::Children<golf::CourseDownloadSearch>::getTable(search)->getTable()->selectRow(1);
    EXPECT_TRUE(platform::Children<golf::CourseDownloadSearch>::getDownload(search)->isEnabled());

    // A second search without hits empties the list.
    searchFor(search, QStringLiteral("Nowhere"));
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_FALSE(platform::Children<golf::CourseDownloadSearch>::getDownload(search)->isEnabled());
}

// The database stores English country names. In German the two countries would be Deutschland and
// Irland, and a search by those names would find no row, so the dialog must use Germany and
// Ireland.
TEST_F(CourseDownload, TheCountryIsSearchedByItsEnglishNameInAnyLanguage)
{
    const shelltest::LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    auto file = std::make_shared<golf::GolfFile>(QStringLiteral("Untitled1"));
    CourseDownloadSearch search(nullptr, 0, 0, file);
    const golf::StandardCountryList &countries = golf::Address::CountriesList();
    // Sets the combo box by the position of the code in the country list, which relies on both
    // having the same order. An unknown code leaves the selection as it was.
    const auto select = [&](const QString &code) {
        for (int i = 0; i < countries.getCountries().size(); ++i) {
            if (countries.getCountries().at(i).getCountryID() == code)
                platform::Children<golf::CourseDownloadSearch>::getCountry(search)->setCurrentIndex(i);
        }
    };
    select(QStringLiteral("DE"));
    EXPECT_EQ(search.selectedCountryName(), QStringLiteral("Germany"));
    select(QStringLiteral("IE"));
    EXPECT_EQ(search.selectedCountryName(), QStringLiteral("Ireland"));
    search.show();
    searchFor(search, QStringLiteral("Royal"));
    ASSERT_EQ(search.getCourses(), std::vector<qint32> { 3 });
}

// The search lists a row without reading its stored value, so the damage shows only when the
// course is downloaded. Searching for "Broken" also shows that the text may match inside a name,
// not just at its start.
TEST_F(CourseDownload, AStoredValueThatIsNoCourseIsReportedAndOpensNothing)
{
    seeder.course(5, QStringLiteral("Old Broken"), UK, 0, QByteArray::fromHex("aced00057372"));
    auto file = std::make_shared<golf::GolfFile>(QStringLiteral("Untitled1"));
    CourseDownloadSearch search(nullptr, 0, 0, file);
    search.show();
    searchFor(search, QStringLiteral("Broken"));
    ASSERT_EQ(search.getNames().size(), 1);
    platform::Children<golf::CourseDownloadSearch>::getTable(search)->getTable()->selectRow(0);
    // Both helpers must exist before the click: the handler has to be in place when the failure is
    // logged, the timer when the box opens.
    const LoggedWarnings warnings;
    const BoxAnswers boxes;
    platform::Children<golf::CourseDownloadSearch>::getDownload(search)->click();
    EXPECT_TRUE(onlinetest::waitFor([&] { return !boxes.titles.isEmpty(); }));
    // The box says what is wrong; the reader's words go to the log.
    EXPECT_EQ(boxes.texts,
        QStringList {
            QStringLiteral("Course Not Downloaded|The course stored in the Fairvale Course Database "
                           "cannot be used: the database's copy of the course is damaged.") });
    const QStringList logged
        = warnings.lines().filter(QStringLiteral("The downloaded course cannot be used:"));
    ASSERT_EQ(logged.size(), 1) << qPrintable(warnings.lines().join(u'\n'));
    EXPECT_TRUE(logged[0].contains(QStringLiteral("offset"))) << qPrintable(logged[0]);
    EXPECT_EQ(file->getCourseList()->size(), 0);
    EXPECT_TRUE(search.isVisible());
}

namespace coursedownloadtest {

const QString links = QStringLiteral("Hostile Links");

// The name, country GB and post code HL1 are what a card's own copy of the course is compared with
// on download. Changing one of the three makes a card that no longer belongs.
golf::GolfCoursePtr linksCourse(const QString &name)
{
    auto made = std::make_shared<golf::GolfCourse>();
    made->setName(name);
    made->getCourseAddress()->setCountry(QStringLiteral("GB"));
    made->getCourseAddress()->setPC(QStringLiteral("HL1"));
    return made;
}

// Writes a record as the object stream that the database rows hold, using the classes of the golf
// data file, so the download can read it back. It is called with pointers to a course or a card.
template <typename Record> QByteArray storedValue(const Record &record)
{
    platform::objstream::ObjectWriter writer(golf::dataFileClasses());
    writer.writeObject(record);
    return writer.bytes();
}

} // namespace coursedownloadtest

// The row's own name is the short Hostile Links, so the search finds it; the oversized name is
// inside the stored value. Its 13 characters plus 70000 more give the 70013 bytes in the message.
TEST_F(CourseDownload, ACourseHoldingAHostileValueIsRefusedAndNothingIsAdded)
{
    seeder.course(7, links, UK, 1, storedValue(linksCourse(links + QString(70000, QLatin1Char('s')))));
    // A good card is stored too, so the empty card list at the end shows that a refused course
    // lets no card in.
    seeder.card(links,
        onlinetest::cardValue(links, QStringLiteral("GB"), QStringLiteral("HL1"), QStringLiteral("White")));
    auto file = std::make_shared<golf::GolfFile>(QStringLiteral("Untitled1"));
    CourseDownloadSearch search(nullptr, 0, 0, file);
    search.show();
    searchFor(search, QStringLiteral("Hostile"));
    ASSERT_EQ(search.getNames(), QStringList { links });
    platform::Children<golf::CourseDownloadSearch>::getTable(search)->getTable()->selectRow(0);
    const BoxAnswers boxes;
    const QStringList &texts = boxes.texts;
    platform::Children<golf::CourseDownloadSearch>::getDownload(search)->click();
    EXPECT_TRUE(onlinetest::waitFor([&] { return !texts.isEmpty(); }));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Course Not Downloaded|"))) << qPrintable(texts[0]);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("the stored course has 70013 bytes in its name")))
        << qPrintable(texts[0]);
    EXPECT_EQ(file->getCourseList()->size(), 0);
    EXPECT_EQ(file->getCourseCardList()->size(), 0);
    EXPECT_TRUE(search.isVisible());
}

namespace coursedownloadtest {

// A card of Hostile Links as a user stored it, changed by `change`.
QByteArray linksCard(
    const QString &name, const std::function<void(golf::GolfCourseCard &, golf::GolfCourse &)> &change = {})
{
    // Each card gets a fresh copy of the course, so a change made for one row cannot leak into
    // another. The change runs before writing and may touch the card or its course copy.
    const golf::GolfCoursePtr own = linksCourse(links);
    const golf::GolfCourseCardPtr card = shelltest::storedCard(own, name);
    // The default argument is an empty function, and calling that would throw.
    if (change)
        change(*card, *own);
    return storedValue(card);
}

} // namespace coursedownloadtest

// Stores 13 card rows under one course and compares the box, the log and the cards that reach the
// file with the table. Nine rows must be named and four come through.
TEST_F(CourseDownload, EveryCardRowComesThroughOrIsNamedWithWhatTheSecretaryCanActOn)
{
    const QString longName
        = QStringLiteral("Championship tees of the old links, played from the back in winter");
    // The rows in the order the server returns them: each comes through as
    // the card `text` or is named in the box and the log as `text`.
    enum Fate { Through, Named };
    // The order matters, as messages for cards without a usable name give the row, counted from 1.
    // The entries at rows 2, 3 and 6 must stay there, or their texts must change with them.
    const struct Row
    {
        const char *what;
        QByteArray value;
        Fate fate;
        QString text;
    } rows[] = {
        { "a good card", linksCard(QStringLiteral("White")), Through, QStringLiteral("White") },
        { "a value that is no card", QByteArray::fromHex("aced00057372"), Named,
            QStringLiteral("the database's copy of the card in row 2 is damaged") },
        { "no value", QByteArray(), Named,
            QStringLiteral("the database's copy of the card in row 3 is empty") },
        { "a card holding a hostile value",
            linksCard(QStringLiteral("Red"),
                [](golf::GolfCourseCard &card, golf::GolfCourse &) {
                    // The largest int is 2147483647, the number in the expected text; the card can
                    // be read, but its SSS lies above 999.
                    card.setSSS(std::numeric_limits<int>::max());
                }),
            Named, QStringLiteral("the card \"Red\" holds an SSS of 2147483647, outside 1 to 999") },
        { "a card using one stroke index twice",
            linksCard(QStringLiteral("Blue"),
                [](golf::GolfCourseCard &card, golf::GolfCourse &) { card.getHoles()->setHoleSI(2, 1); }),
            Named, QStringLiteral("the card \"Blue\" fails the card's checks: SI is not valid") },
        { "a card of no name", linksCard(QString()), Named,
            QStringLiteral(
                "the card without a name in row 6 fails the card's checks: Card Name is not valid") },
        { "a card whose course copy differs in its details only",
            linksCard(QStringLiteral("Green"),
                [](golf::GolfCourseCard &, golf::GolfCourse &own) {
                    // Website and street address are not part of the match, so this card must come
                    // through although its copy differs from the course.
                    own.setWebsite(QStringLiteral("www.example.org/old"));
                    // This call also takes the post code, so HL1 is given again to keep it equal
                    // to the course's.
                    own.getCourseAddress()->setAddress(
                        QStringLiteral("Old Road"), QString(), QString(), QString(), QStringLiteral("HL1"));
                }),
            Through, QStringLiteral("Green") },
        { "a card whose course copy has another post code",
            linksCard(QStringLiteral("Black"),
                [](golf::GolfCourseCard &, golf::GolfCourse &own) {
                    // Name and country still match, so HL2 against HL1 is the one reason to leave
                    // this card out.
                    own.getCourseAddress()->setPC(QStringLiteral("HL2"));
                }),
            Named,
            QStringLiteral("the card \"Black\" belongs to \"Hostile Links\" at another post code (HL2)") },
        { "a card whose course copy is in another country",
            linksCard(QStringLiteral("Gold"),
                [](golf::GolfCourseCard &, golf::GolfCourse &own) {
                    own.getCourseAddress()->setCountry(QStringLiteral("IE"));
                }),
            Named, QStringLiteral("the card \"Gold\" belongs to \"Hostile Links\" in another country (IE)") },
        { "a card whose course copy names another course",
            linksCard(QStringLiteral("Silver"),
                [](golf::GolfCourseCard &, golf::GolfCourse &own) {
                    // Differs in case alone, which shows that the course name is compared exactly.
                    own.setName(QStringLiteral("HOSTILE LINKS"));
                }),
            Named, QStringLiteral("the card \"Silver\" belongs to another course, \"HOSTILE LINKS\"") },
        { "a second card of a name already read", linksCard(QStringLiteral("White")), Named,
            QStringLiteral("a second card \"White\", as the course has a card of that name") },
        { "a good card of the name of one left out", linksCard(QStringLiteral("Red")), Through,
            QStringLiteral("Red") },
        { "a good card of a long name", linksCard(longName), Through, longName },
    };
    seeder.course(7, links, UK, int(std::size(rows)), storedValue(linksCourse(links)));
    QStringList through;
    QStringList named;
    // Storing in table order gives the row numbers the texts expect. Four names end up in one list
    // and nine phrases in the other. The second Red is among the four because a card that is left
    // out does not use up its name.
    for (const Row &row : rows) {
        seeder.card(links, row.value);
        (row.fate == Through ? through : named).append(row.text);
    }
    // Sorted because the received names are sorted before comparing. The other list keeps row
    // order, which the box and the log must follow.
    std::sort(through.begin(), through.end());

    auto file = std::make_shared<golf::GolfFile>(QStringLiteral("Untitled1"));
    CourseDownloadSearch search(nullptr, 0, 0, file);
    search.show();
    searchFor(search, QStringLiteral("Hostile"));
    ASSERT_EQ(search.getNames(), QStringList { links });
    platform::Children<golf::CourseDownloadSearch>::getTable(search)->getTable()->selectRow(0);

    const LoggedWarnings warnings;
    QStringList texts;
    QStringList offered;
    bool fromStart = true;
    bool ontoTheCourse = true;
    // BoxAnswers closes ErrorBox only; here the course dialog has to be answered too, so this
    // timer does both.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<golf::ErrorBox *>(modal)) {
            texts.append(box->windowTitle() + QLatin1Char('|')
                + platform::Children<golf::ErrorBox>::getErrorMessageArea(*box)->toPlainText());
            platform::Children<golf::ErrorBox>::getOkButton(*box)->click();
        } else if (auto *downloaded = qobject_cast<golf::CourseDownloaded *>(modal)) {
            const golf::GolfCourseCardListPtr all = downloaded->getAllCards();
            for (const auto &card : all->items()) {
                offered.append(card->getName());
                ontoTheCourse = ontoTheCourse && card->getCourse() == downloaded->getCourse();
            }
            const golf::StandardCourseCards &cards
                = *platform::Children<golf::CourseDownloaded>::getCardDetails(*downloaded);
            // A line edit scrolls to keep its cursor in view, and setting its text leaves the
            // cursor at the end. Position 0 means that a long name shows its beginning and not its
            // tail.
            for (int i = 0; i < cards.rowCount(); ++i)
                fromStart = fromStart
                    && platform::Children<golf::StandardCourseCards>::row(cards, i).cardName->cursorPosition()
                        == 0;
            windowtest::clickButton(*downloaded, QStringLiteral("Add Course"));
        }
    });
    poll.start();
    platform::Children<golf::CourseDownloadSearch>::getDownload(search)->click();
    // The offered names are filled before Add Course is clicked, so waiting for them alone would
    // end too soon. The search dialog closing is the sign that the adding is done.
    EXPECT_TRUE(onlinetest::waitFor([&] { return !offered.isEmpty() && !search.isVisible(); }));
    // The ticks write to the local lists by reference, so they are stopped before the lists are
    // checked and sorted.
    poll.stop();

    ASSERT_EQ(texts.size(), 1);
    // With nine cards named, the box must open with "9 course cards" and end with the nine phrases
    // in row order, joined by semicolons and closed with a full stop.
    EXPECT_TRUE(
        texts[0].startsWith(QStringLiteral("Course Cards Left Out|%1 course cards").arg(named.size())))
        << qPrintable(texts[0]);
    EXPECT_TRUE(texts[0].endsWith(named.join(QStringLiteral("; ")) + QStringLiteral(".")))
        << qPrintable(texts[0]);
    // The reader's internals go to the log only.
    for (const char *internal : { "offset", "AC ED", "field", "stream" })
        EXPECT_FALSE(texts[0].contains(QLatin1String(internal), Qt::CaseInsensitive))
            << internal << ": " << qPrintable(texts[0]);
    const QStringList logged
        = warnings.lines().filter(QStringLiteral("A downloaded course card was left out:"));
    ASSERT_EQ(logged.size(), named.size()) << qPrintable(warnings.lines().join(u'\n'));
    // There is one warning for each card left out, in row order, so equal indexes belong together;
    // index 0 is row 2.
    for (int i = 0; i < named.size(); ++i)
        EXPECT_TRUE(logged[i].contains(named[i])) << qPrintable(logged[i]);
    EXPECT_TRUE(logged[0].contains(QStringLiteral("row 2 of the cards of \"Hostile Links\"")))
        << qPrintable(logged[0]);
    EXPECT_TRUE(logged[0].contains(QStringLiteral("offset"))) << qPrintable(logged[0]);

    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, through);
    EXPECT_TRUE(ontoTheCourse);
    EXPECT_TRUE(fromStart);
    const golf::GolfCoursePtr added = file->getCourseList()->getCourse(links);
    ASSERT_TRUE(added);
    QStringList kept;
    for (const auto &card : file->getCourseCardList()->items()) {
        kept.append(card->getName());
        EXPECT_EQ(card->getCourse(), added) << qPrintable(card->getName());
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, through);
}

TEST_F(CourseDownload, AHostThatNeverAnswersLeavesTheDialogRespondingAndCancelEndsTheWait)
{
    // Listening is enough for a connection to succeed. Nothing here writes to it, so the database
    // client waits for a greeting in vain.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // The low limits of 2 bound the second search, which nobody cancels. The port is picked by
    // listen(), so the file is written after it.
    ASSERT_TRUE(shelltest::writeFile(install.path(QStringLiteral("Config/installation.ini")),
        QStringLiteral("[CourseDatabase]\nhost=127.0.0.1:%1\nuser=fairvale_upload\npassword=x\n"
                       "[Timeouts]\nconnect=2\nread=2\nwrite=2\n")
            .arg(silent.serverPort())
            .toUtf8()));
    auto file = std::make_shared<golf::GolfFile>(QStringLiteral("Untitled1"));
    CourseDownloadSearch search(nullptr, 0, 0, file);
    search.show();
    search.search_focusGained();
    // searchFor() would wait for the search to end, so the text is set and doSearch() called
    // directly; that call must return while the database work is still going on.
    platform::Children<golf::CourseDownloadSearch>::getSearch(search)->setText(QStringLiteral("Old"));
    search.doSearch();
    EXPECT_TRUE(search.isWaiting());
    EXPECT_TRUE(platform::Children<golf::CourseDownloadSearch>::getWaitLine(search)->isVisible());
    EXPECT_TRUE(platform::Children<golf::CourseDownloadSearch>::getWaitCancel(search)->isVisible());
    // Typing goes on while the database is asked (a text set shows its start).
    platform::Children<golf::CourseDownloadSearch>::getSearch(search)->end(false);
    // Keys go in at the cursor, which now stands at the end. At the start of the field they would
    // put the blank and Links in front of Old.
    QTest::keyClicks(
        platform::Children<golf::CourseDownloadSearch>::getSearch(search), QStringLiteral(" Links"));
    EXPECT_EQ(platform::Children<golf::CourseDownloadSearch>::getSearch(search)->text(),
        QStringLiteral("Old Links"));
    EXPECT_TRUE(search.isWaiting());
    platform::Children<golf::CourseDownloadSearch>::getWaitCancel(search)->click();
    // Checked with no event loop in between: the cancel ends the dialog's wait at once and does
    // not depend on the host.
    EXPECT_FALSE(search.isWaiting());
    EXPECT_FALSE(platform::Children<golf::CourseDownloadSearch>::getWaitLine(search)->isVisible());
    EXPECT_TRUE(platform::Children<golf::CourseDownloadSearch>::getGo(search)->isEnabled());

    // Waited for to its end, the search reports the failure.
    const BoxAnswers boxes;
    search.doSearch();
    EXPECT_TRUE(onlinetest::waitFor([&] { return !boxes.titles.isEmpty(); }, 20000));
    EXPECT_EQ(boxes.titles, QStringList { QStringLiteral("Internet Connection Error") });
    EXPECT_FALSE(search.isWaiting());
    EXPECT_TRUE(search.getNames().isEmpty());
}

// The first search runs with the right password to fill the list. The password is then changed, so
// the server refuses both a download and a search.
TEST_F(CourseDownload, AFailedExchangeShowsTheConnectionMessageAndLogsTheDatabasesReason)
{
    auto file = std::make_shared<golf::GolfFile>(QStringLiteral("Untitled1"));
    CourseDownloadSearch search(nullptr, 0, 0, file);
    search.show();
    searchFor(search, QStringLiteral("Old"));
    ASSERT_EQ(search.getNames(), QStringList { QStringLiteral("Old Course") });
    platform::Children<golf::CourseDownloadSearch>::getTable(search)->getTable()->selectRow(0);
    {
        // The inner block ends the life of the QSettings object, which writes the change to the
        // file by then at the latest. The dialog stays open throughout, so its later exchanges
        // must pick up the file's new contents.
        QSettings ini(install.path(QStringLiteral("Config/installation.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("CourseDatabase/password"), QStringLiteral("not-the-password"));
    }
    const struct
    {
        const char *what;
        std::function<void()> exchange;
        QString logged;
    } cases[] = {
        { "download", [&] { platform::Children<golf::CourseDownloadSearch>::getDownload(search)->click(); },
            QStringLiteral("The course download failed:") },
        { "search", [&] { search.doSearch(); }, QStringLiteral("The course database search failed:") },
    };
    for (const auto &c : cases) {
        // Made anew for each case, so the download's warnings and boxes do not count for the
        // search.
        const LoggedWarnings warnings;
        const BoxAnswers boxes;
        const QStringList &texts = boxes.texts;
        c.exchange();
        // Both conditions are needed: a box alone does not show that the dialog has stopped
        // waiting, and the next case must not begin before that.
        EXPECT_TRUE(onlinetest::waitFor([&] { return !texts.isEmpty() && !search.isWaiting(); })) << c.what;
        ASSERT_EQ(texts.size(), 1) << c.what;
        // The user's message is the connection message, without the server's words.
        EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Internet Connection Error|")))
            << qPrintable(texts[0]);
        EXPECT_FALSE(texts[0].contains(QStringLiteral("denied"))) << qPrintable(texts[0]);
        const QStringList reasons = warnings.lines().filter(c.logged);
        ASSERT_EQ(reasons.size(), 1) << c.what << qPrintable(warnings.lines().join(u'\n'));
        EXPECT_TRUE(reasons[0].contains(QStringLiteral("Access denied"))) << qPrintable(reasons[0]);
        // The list stays as it was.
        EXPECT_EQ(search.getNames(), QStringList { QStringLiteral("Old Course") }) << c.what;
    }
}
