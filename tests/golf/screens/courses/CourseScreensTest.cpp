// The course panels and the blank score cards, driven through their widgets.

#include "CompetitionFixtures.h"

#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/print/GolfCompetitionPrintObject.h"
#include "golf/print/PrintJob.h"
#include "golf/print/options/GolfCompetitionPrintable.h"
#include "golf/screens/ScreenPrinting.h"
#include "golf/screens/courses/BlankCardPages.h"
#include "golf/screens/courses/StandardBlankCard.h"
#include "golf/screens/courses/StandardBlankCardFooter.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseFacilities.h"
#include "golf/screens/players/StandardAddress.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardIconButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/screens/courses/StandardBlankCardChildren.h"
#include "tests/golf/screens/courses/StandardBlankCardRowChildren.h"
#include "tests/golf/screens/courses/StandardCourseChildren.h"
#include "tests/golf/screens/courses/StandardCourseFacilitiesChildren.h"
#include "tests/golf/screens/players/StandardAddressChildren.h"
#include "tests/golf/ui/dialogs/ErrorBoxChildren.h"
#include "tests/golf/ui/widgets/UserInput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace golf;
using userinput::typeOver;

namespace {

// Runs `action`, closing every message box it opens with OK; the messages.
QStringList answeringMessages(const std::function<void()> &action)
{
    QStringList messages;
    QTimer timer;
    // Ticks arrive even while an opened box holds up action(), because its event loop serves
    // timers as well; that is how the box gets closed.
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&messages] {
        if (auto *box = qobject_cast<ErrorBox *>(QApplication::activeModalWidget())) {
            // The text is taken before the click on OK, while the box still exists. Its title is
            // not kept.
            messages << platform::Children<ErrorBox>::getErrorMessageArea(*box)->toPlainText();
            QTest::mouseClick(platform::Children<ErrorBox>::getOkButton(*box), Qt::LeftButton);
        }
    });
    timer.start();
    action();
    return messages;
}

// What a recording launch was asked to start. It has to outlive the panel that holds the launch,
// since the launch writes into it by reference.
struct Started
{
    QString program;
    QStringList arguments;
    // Goes up by one with each start, so a test can tell a second opening from the values left by
    // the first.
    int count = 0;
    // Turns null by itself once the process object is deleted, so it cannot be left dangling.
    QPointer<QProcess> process;
};

// A launch that records what it would start and starts nothing.
WebBrowserLaunch recording(const QString &folder, Started &started)
{
    return WebBrowserLaunch(
        folder, [&started](QProcess &process, const QString &program, const QStringList &args) {
            started.program = program;
            started.arguments = args;
            ++started.count;
            // Kept so that the test can delete the process: one that was never started does not
            // report an end.
            started.process = &process;
        });
}

void waitUntilEnded(const WebBrowserLaunch::Launch &launch)
{
    // A process that could not be started may be gone already or have nothing to wait for, in
    // which case this passes straight on.
    if (launch.process)
        launch.process->waitForFinished();
    // The process is deleted later through a posted event, which processEvents() alone does not
    // deliver outside a running event loop, hence the explicit request for DeferredDelete. The
    // loop ends when launch.process has become null.
    while (launch.process)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete),
            QCoreApplication::processEvents();
}

bool writeLog(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True when the file opened and took all the bytes, so the setup cases can return it as their
    // own success. Leaving the function closes the file, and its content is on disk before the
    // launch looks at it.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Each entry of `folder` by name: its kind and mode, and its inode.
std::map<QString, std::pair<mode_t, ino_t>> entries(const QString &folder)
{
    std::map<QString, std::pair<mode_t, ino_t>> found;
    // QDir::System is needed for pipes, device nodes and links that lead nowhere; the other
    // filters would leave these out, and they are what the test is about.
    for (const QString &name :
        QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat status = {};
        // lstat() describes a link itself, where stat() would describe its target. The inode is
        // kept with the mode, so that a file replaced by another of the same kind is noticed too.
        if (::lstat(QFile::encodeName(QDir(folder).filePath(name)), &status) == 0)
            found[name] = { status.st_mode, status.st_ino };
    }
    return found;
}

} // namespace

// The View button depends on there being an address, while the check of that address comes with
// the press. So a refused address enables the button, brings up a message and starts nothing, and
// the accepted ones further down must reach the opener.
TEST(StandardCourse, ViewFollowsTheWebAddressAndRefusesWhatIsNotAWebPage)
{
    QTemporaryDir logs;
    Started started;
    // Declared after the recorder and the log folder, and so destroyed before them.
    StandardCourse panel(DialogMode::Amend);
    panel.setBrowserLaunch(recording(logs.path(), started));
    panel.show();
    EXPECT_FALSE(platform::Children<StandardCourse>::getViewButton(panel)->isEnabled());

    for (const char *address : { "javascript:alert(document.cookie)", "file:///etc/passwd" }) {
        typeOver(platform::Children<StandardCourse>::getWebsiteField(panel), QString::fromLatin1(address));
        ASSERT_TRUE(platform::Children<StandardCourse>::getViewButton(panel)->isEnabled()) << address;
        const QStringList messages = answeringMessages([&] {
            QTest::mouseClick(platform::Children<StandardCourse>::getViewButton(panel), Qt::LeftButton);
        });
        ASSERT_EQ(messages.size(), 1) << address;
        EXPECT_TRUE(messages[0].contains(QStringLiteral("http://"))) << address;
    }
    // Both refusals came before the launch: the recorder was not called once.
    EXPECT_EQ(started.count, 0);

    // The outer blanks are trimmed; the rest must arrive letter by letter. It is passed as a
    // single entry of an argument list with no shell in between, so & and $(id) stay plain text.
    typeOver(platform::Children<StandardCourse>::getWebsiteField(panel),
        QStringLiteral("  https://ashby.example/tees?a=1&b=$(id)  "));
    EXPECT_EQ(panel.getCourse()->getWebsite(), QStringLiteral("https://ashby.example/tees?a=1&b=$(id)"));
    const QStringList none = answeringMessages(
        [&] { QTest::mouseClick(platform::Children<StandardCourse>::getViewButton(panel), Qt::LeftButton); });
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(started.count, 1);
    EXPECT_EQ(started.program, QStringLiteral("xdg-open"));
    EXPECT_EQ(started.arguments, QStringList { QStringLiteral("https://ashby.example/tees?a=1&b=$(id)") });
    // Never started, so it never ends by itself.
    delete started.process;

    // An address typed without its scheme is kept as typed and opened as http.
    typeOver(platform::Children<StandardCourse>::getWebsiteField(panel), QStringLiteral("www.ashby.org"));
    EXPECT_TRUE(answeringMessages([&] {
        QTest::mouseClick(platform::Children<StandardCourse>::getViewButton(panel), Qt::LeftButton);
    }).isEmpty());
    // Both values are needed: without the count, arguments left over from the first opening could
    // be mistaken for a new one.
    EXPECT_EQ(started.count, 2);
    EXPECT_EQ(started.arguments, QStringList { QStringLiteral("http://www.ashby.org") });
    EXPECT_EQ(panel.getCourse()->getWebsite(), QStringLiteral("www.ashby.org"));
    delete started.process;
}

// A loaded file may hold a course without an address: the panel shows it
// empty and what the user types makes the course one.
TEST(StandardCourse, ACourseWithoutAnAddressGetsOneWhenTypedInto)
{
    GolfCourse bare;
    bare.setName(QStringLiteral("Ashby"));
    bare.setCourseAddress(nullptr);
    const struct
    {
        const char *what;
        // Null for the address line, which lies in the nested address panel and is fetched from
        // there in the loop.
        StandardTextField *(*field)(const StandardCourse &);
        QString (*stored)(const Address &);
    } cases[] = {
        { "telephone", &platform::Children<StandardCourse>::getTelephoneField,
            [](const Address &a) { return a.getTelephone(); } },
        { "booking", &platform::Children<StandardCourse>::getBookingField,
            [](const Address &a) { return a.getContactTelephone(); } },
        { "e-mail", &platform::Children<StandardCourse>::getEmailField,
            [](const Address &a) { return a.getEmail(); } },
        { "line 2", nullptr, [](const Address &a) { return a.getAddress(2); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new panel for each case, because an address made by one field would hide that the next
        // field fails to make its own.
        StandardCourse panel(DialogMode::Amend);
        panel.changeCourse(bare);
        panel.show();
        StandardTextField *field = c.field
            ? c.field(panel)
            : platform::Children<golf::StandardAddress>::getLine(
                *platform::Children<golf::StandardCourse>::getAddress(panel), 2);
        EXPECT_EQ(field->text(), QString());
        // Typing an empty text still goes through the field's handling, so this shows that an edit
        // without content does not create an address.
        typeOver(field, QString());
        EXPECT_EQ(panel.getCourse()->getCourseAddress(), nullptr) << "nothing typed, nothing made";
        typeOver(field, QStringLiteral("  01632 960123 "));
        const AddressPtr &made = panel.getCourse()->getCourseAddress();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(c.stored(*made), QStringLiteral("01632 960123"));
        // The trimmed value is written back to the field, so what is shown and what is stored
        // agree.
        EXPECT_EQ(field->text(), QStringLiteral("01632 960123"));
        // The nested address panel must hold the very same object. With one of its own, an address
        // line typed later would go into a second address and be lost to the course.
        EXPECT_EQ(platform::Children<golf::StandardCourse>::getAddress(panel)->getAddress(), made);
    }
    // The panel works on a copy: the address made in it does not reach the course it was given.
    EXPECT_EQ(bare.getCourseAddress(), nullptr);
}

TEST(WebBrowserLaunch, TheOpenersOutputGoesIntoItsLogAndAFailureToStartIntoTheOther)
{
    QTemporaryDir logs;
    // The starter ignores the program it is asked for and runs echo instead, which prints its
    // argument and a newline, so the output log's whole content is known beforehand.
    const WebBrowserLaunch echo(logs.path(), [](QProcess &process, const QString &, const QStringList &args) {
        process.start(QStringLiteral("echo"), args);
    });
    waitUntilEnded(echo.open(QStringLiteral("https://ashby.example/")));
    QFile output(echo.outputLog());
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    EXPECT_EQ(output.readAll(), QByteArray("https://ashby.example/\n"));

    // No program exists at this path, so the process fails to start and has no output; the reason
    // goes to the failure log, after the name of the QProcess error.
    const WebBrowserLaunch missing(
        logs.path(), [](QProcess &process, const QString &, const QStringList &args) {
            process.start(QStringLiteral("/nonexistent/opener"), args);
        });
    waitUntilEnded(missing.open(QStringLiteral("http://ashby.example/")));
    QFile failure(missing.failureLog());
    ASSERT_TRUE(failure.open(QIODevice::ReadOnly));
    EXPECT_TRUE(failure.readAll().startsWith("FailedToStart: "));
}

// Whatever stands at a log's name: the launch returns at once, and only a
// plain file there is written; nothing else is replaced or written through.
TEST(WebBrowserLaunch, ALogIsWrittenOnlyIntoAPlainFileAtItsName)
{
    const QByteArray outside("the file a link names\n");
    const struct Case
    {
        const char *what;
        // Puts the thing to be tested at the log's name before the launch. False means that it
        // could not be made there.
        std::function<bool(const QString &log)> make;
        // Whether the launch is expected to write its log; where false, what was made must stand
        // unchanged.
        bool written;
    } cases[] = {
        { "a plain file", [](const QString &log) { return writeLog(log, "an earlier run\n"); }, true },
        { "nothing", [](const QString &) { return true; }, true },
        { "a named pipe", [](const QString &log) { return ::mkfifo(QFile::encodeName(log), 0644) == 0; },
            false },
        { "a link to a named pipe",
            [](const QString &log) {
                // Opening a pipe for writing normally blocks until someone reads from it, and
                // nobody does here, so a launch that followed the link would hang. The link's
                // target is a bare file name and so leads to the same folder.
                return ::mkfifo(QFile::encodeName(log + ".pipe"), 0644) == 0
                    && QFile::link(QFileInfo(log).fileName() + ".pipe", log);
            },
            false },
        // A null device of the test's own, never the system's.
        { "a link to a device node",
            [](const QString &log) {
                // Making a device node takes root's rights, so for an ordinary user this returns
                // false and the case is skipped in the loop.
                return ::mknod(QFile::encodeName(log + ".null"), S_IFCHR | 0666, makedev(1, 3)) == 0
                    && QFile::link(QFileInfo(log).fileName() + ".null", log);
            },
            false },
        { "a link to a plain file",
            [&outside](const QString &log) {
                // Here following the link would do visible harm: the log would overwrite the text
                // of a file that merely has a link pointing to it.
                return writeLog(log + ".kept", outside)
                    && QFile::link(QFileInfo(log).fileName() + ".kept", log);
            },
            false },
    };
    const struct Log
    {
        const char *which;
        // A pointer to the member function that names the log, so one loop can serve both logs.
        QString (WebBrowserLaunch::*path)() const;
        // Decides which log gets text: echo starts and prints, which fills the output log; the
        // missing program fails to start, which fills the failure log.
        const char *opener;
        QByteArray startsWith;
    } logs[] = {
        { "output", &WebBrowserLaunch::outputLog, "echo", "https://ashby.example/\n" },
        { "failure", &WebBrowserLaunch::failureLog, "/nonexistent/opener", "FailedToStart: " },
    };
    for (const Log &log : logs) {
        // Two logs with six cases each make twelve runs, each in a folder of its own, so nothing
        // made for one run is in the way of another.
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(log.which) + " log at " + c.what);
            QTemporaryDir folder;
            const QString opener = QString::fromLatin1(log.opener);
            const WebBrowserLaunch launch(
                folder.path(), [opener](QProcess &process, const QString &, const QStringList &args) {
                    process.start(opener, args);
                });
            // The path is asked for before anything is opened, because the case has to occupy that
            // name first.
            const QString path = (launch.*log.path)();
            if (!c.make(path)) {
                // A failed setup is let pass for an ordinary user, who may not make a device node.
                // For root it is an error and ends the test.
                ASSERT_NE(::geteuid(), 0u) << "could not make " << c.what;
                std::printf("skipped %s: making a device node needs root\n", c.what);
                continue;
            }
            // Taken after the setup and before the launch, so any difference found later comes
            // from the launch.
            const std::map<QString, std::pair<mode_t, ino_t>> before = entries(folder.path());
            waitUntilEnded(launch.open(QStringLiteral("https://ashby.example/")));
            if (c.written) {
                QFile written(path);
                ASSERT_TRUE(written.open(QIODevice::ReadOnly));
                // Where a plain file with "an earlier run" stood, the log has to begin with the
                // new text: the old content is replaced, not added to.
                EXPECT_TRUE(written.readAll().startsWith(log.startsWith));
                continue;
            }
            // Everything that stood there stands as it was: no link became
            // a file, no pipe or device was replaced.
            const std::map<QString, std::pair<mode_t, ino_t>> after = entries(folder.path());
            // Goes through the earlier entries, so new ones are allowed, such as the other log.
            // What stood there must keep its name, kind, mode and inode.
            for (const auto &[name, stamp] : before) {
                ASSERT_EQ(after.count(name), 1u) << qPrintable(name);
                EXPECT_EQ(after.at(name), stamp) << qPrintable(name);
            }
            QFile kept(path + QStringLiteral(".kept"));
            // Exists just in the case of a link to a plain file. Mode and inode would stay the
            // same if the log were written through the link, so the content is compared as well.
            if (kept.exists()) {
                ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
                EXPECT_EQ(kept.readAll(), outside);
            }
        }
    }
}

TEST(StandardCourse, ValidationTextsComeFromTheCourseThePanelHolds)
{
    GolfCourseList courses;
    auto ashby = std::make_shared<GolfCourse>();
    ashby->setName(QStringLiteral("Ashby"));
    ASSERT_TRUE(ashby->addCourse(courses));

    StandardCourse panel(DialogMode::Add);
    panel.show();
    // Three blanks are trimmed to nothing, so the course counts as having no name.
    typeOver(platform::Children<StandardCourse>::getCourseNameField(panel), QStringLiteral("   "));
    EXPECT_FALSE(panel.getCourse()->isValid());
    // A failed isValid() or addCourse() leaves its reason in the course, so getError() is read
    // after the call it belongs to.
    EXPECT_EQ(panel.getCourse()->getError().getTitle(), QStringLiteral("Course name is not valid"));
    EXPECT_EQ(panel.getCourse()->getError().getMessage(), QStringLiteral("Please enter a course name"));

    typeOver(platform::Children<StandardCourse>::getCourseNameField(panel), QStringLiteral(" Ashby "));
    ASSERT_TRUE(panel.getCourse()->isValid());
    // " Ashby " is valid in itself but already taken once it is trimmed. That can be told only
    // against a list, which is why this refusal comes from addCourse() and not from isValid().
    EXPECT_FALSE(panel.getCourse()->addCourse(courses));
    EXPECT_EQ(panel.getCourse()->getError().getTitle(), QStringLiteral("Course Already Exists"));
    EXPECT_EQ(panel.getCourse()->getError().getMessage(),
        QStringLiteral("Please enter a new course name or amend the original"));
}

TEST(StandardCourseFacilities, ButtonsShowPresenceAndTheOpenFrameInEveryMode)
{
    GolfCourse shopOnly;
    shopOnly.setShop(std::make_shared<GolfCourseShop>());
    struct Case
    {
        const char *what;
        DialogMode mode;
        // The facility whose button is pressed first; without a value nothing is pressed.
        std::optional<CourseFacility> press;
        // The facility that is examined afterwards.
        CourseFacility look;
        bool enabled, selected, hasInfo, frameShown, boxEnabled;
    };
    using F = CourseFacility;
    // Opening a frame is not the same as having the facility: "absent, opened" shows the frame but
    // neither the info mark nor a tick. In View mode a present facility can still be opened, while
    // its box stays locked.
    const Case cases[] = {
        { "absent", DialogMode::Amend, std::nullopt, F::Range, true, false, false, false, true },
        { "present", DialogMode::Amend, std::nullopt, F::Shop, true, false, true, false, true },
        { "present, opened", DialogMode::Amend, F::Shop, F::Shop, true, true, true, true, true },
        { "absent, opened", DialogMode::Add, F::Pro, F::Pro, true, true, false, true, true },
        { "absent, read-only", DialogMode::View, std::nullopt, F::Pro, false, false, false, false, false },
        { "present, read-only, opened", DialogMode::View, F::Shop, F::Shop, true, true, true, true, false },
    };
    for (const Case &c : cases) {
        StandardCourseFacilities panel(c.mode);
        panel.changeCourse(shopOnly);
        panel.show();
        // No frame is open at the start, not even that of the shop, which is present. isVisible()
        // would also be false in a panel not yet shown, so show() has to come first.
        for (CourseFacility f : allCourseFacilities)
            EXPECT_FALSE(platform::Children<golf::StandardCourseFacilities>::getFrame(panel, f)->isVisible())
                << c.what;
        if (c.press)
            QTest::mouseClick(platform::Children<golf::StandardCourseFacilities>::getButton(panel, *c.press),
                Qt::LeftButton);
        StandardIconButton *button
            = platform::Children<golf::StandardCourseFacilities>::getButton(panel, c.look);
        EXPECT_EQ(button->isEnabled(), c.enabled) << c.what;
        EXPECT_EQ(button->isSelected(), c.selected) << c.what;
        EXPECT_EQ(button->getHasInfo(), c.hasInfo) << c.what;
        EXPECT_EQ(platform::Children<golf::StandardCourseFacilities>::getFrame(panel, c.look)->isVisible(),
            c.frameShown)
            << c.what;
        EXPECT_EQ(platform::Children<golf::StandardCourseFacilities>::getBox(panel, c.look)->isEnabled(),
            c.boxEnabled)
            << c.what;
        EXPECT_EQ(
            platform::Children<golf::StandardCourseFacilities>::getBox(panel, c.look)->isChecked(), c.hasInfo)
            << c.what;
    }
}

TEST(StandardCourseFacilities, UntickingTheClubhouseClearsAndDisablesItsDetails)
{
    StandardCourseFacilities panel(DialogMode::Add);
    panel.show();
    QTest::mouseClick(
        platform::Children<golf::StandardCourseFacilities>::getButton(panel, CourseFacility::ClubHouse),
        Qt::LeftButton);
    // The frame is open, but there is no clubhouse yet for the food to belong to.
    EXPECT_FALSE(platform::Children<StandardCourseFacilities>::getClubFood(panel)->isEnabled());
    platform::Children<golf::StandardCourseFacilities>::getBox(panel, CourseFacility::ClubHouse)->click();
    ASSERT_TRUE(platform::Children<StandardCourseFacilities>::getClubFood(panel)->isEnabled());
    platform::Children<StandardCourseFacilities>::getClubFood(panel)->click();
    EXPECT_TRUE(panel.getCourse()->getClubHouse()->getFood());
    platform::Children<golf::StandardCourseFacilities>::getBox(panel, CourseFacility::ClubHouse)->click();
    // Unticking drops the whole record, and the food flag with it. The box must follow, or it
    // would show food for a clubhouse that is gone.
    EXPECT_EQ(panel.getCourse()->getClubHouse(), nullptr);
    EXPECT_FALSE(platform::Children<StandardCourseFacilities>::getClubFood(panel)->isChecked());
    EXPECT_FALSE(platform::Children<StandardCourseFacilities>::getClubFood(panel)->isEnabled());
}

// Follows edits from two panels through the commit, a save and a load into another file. The
// course mixes what is edited (name, clubhouse flags, shop), what is left alone (website, range,
// pro) and what it never had.
TEST(CourseAmending, NameClubhouseAndRangeSurviveASaveAndLoad)
{
    QTemporaryDir folder;
    GolfFile file;
    auto stored = std::make_shared<GolfCourse>();
    stored->setName(QStringLiteral("Ashby"));
    stored->setWebsite(QStringLiteral("https://ashby.example"));
    auto range = std::make_shared<GolfCourseRange>();
    range->setBays(24);
    range->setPrice(2.5f);
    range->setBalls(60);
    stored->setRange(range);
    stored->setPro(std::make_shared<GolfCoursePro>());
    stored->setClubHouse(std::make_shared<GolfCourseClubHouse>());
    ASSERT_TRUE(stored->addCourse(*file.getCourseList()));

    StandardCourse details(DialogMode::Amend);
    StandardCourseFacilities facilities(DialogMode::Amend);
    // Both panels start from the same stored course and edit it separately; their changes meet
    // further down.
    details.changeCourse(*stored);
    facilities.changeCourse(*stored);
    details.show();
    facilities.show();
    typeOver(platform::Children<StandardCourse>::getCourseNameField(details), QStringLiteral("Ashby Park"));
    QTest::mouseClick(
        platform::Children<golf::StandardCourseFacilities>::getButton(facilities, CourseFacility::ClubHouse),
        Qt::LeftButton);
    platform::Children<StandardCourseFacilities>::getClubBar(facilities)->click();
    platform::Children<StandardCourseFacilities>::getClubChanging(facilities)->click();
    QTest::mouseClick(
        platform::Children<golf::StandardCourseFacilities>::getButton(facilities, CourseFacility::Shop),
        Qt::LeftButton);
    platform::Children<golf::StandardCourseFacilities>::getBox(facilities, CourseFacility::Shop)->click();

    // What "Amend" commits.
    const GolfCoursePtr edited = details.getCourse();
    // Brings the facilities into the course taken from the details panel. amend() takes one
    // course, so without this step the bar, the changing room and the shop would not be part of
    // what is saved.
    facilities.addDetailsToCourse(*edited);
    ASSERT_TRUE(stored->amend(*edited, *file.getCourseList()));
    const QString path = folder.filePath(QStringLiteral("society.glf"));
    const golf::GolfFileOutcome saved = file.save(path);
    ASSERT_TRUE(saved) << saved.detail().toStdString();

    // A second, empty file, so what is checked below can have come from nowhere but the disk.
    GolfFile loaded;
    const golf::GolfFileOutcome opened = loaded.load(path);
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    ASSERT_EQ(loaded.getCourseList()->size(), 1);
    const GolfCoursePtr course = loaded.getCourseList()->items().front();
    EXPECT_EQ(course->getName(), QStringLiteral("Ashby Park"));
    EXPECT_EQ(course->getWebsite(), QStringLiteral("https://ashby.example"));
    ASSERT_NE(course->getRange(), nullptr);
    EXPECT_EQ(course->getRange()->getBays(), 24);
    EXPECT_EQ(course->getRange()->getPrice(), 2.5f);
    EXPECT_EQ(course->getRange()->getBalls(), 60);
    ASSERT_NE(course->getClubHouse(), nullptr);
    EXPECT_TRUE(course->getClubHouse()->getBar());
    // Food was not ticked while bar and changing were, so a mix-up of the flags in saving or
    // loading would show here.
    EXPECT_FALSE(course->getClubHouse()->getFood());
    EXPECT_TRUE(course->getClubHouse()->getChanging());
    EXPECT_NE(course->getShop(), nullptr);
    EXPECT_NE(course->getPro(), nullptr);
    // A facility the course never had must load as null and not as an empty record, which would
    // count as present.
    EXPECT_EQ(course->getPracticeGround(), nullptr);
    EXPECT_EQ(course->getPracticeGreen(), nullptr);
    EXPECT_EQ(course->getCarts(), nullptr);
}

TEST(BlankCardPages, TwoRoundsForFiveCompetitorsGiveSevenPagesWithTheHandicapAtEachRoundsDate)
{
    registerScreenPrinting();
    auto file = std::make_shared<GolfFile>();
    auto competition = fixtures::competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    std::vector<GolfPlayerPtr> players;
    for (int i = 0; i < 5; ++i) {
        players.push_back(fixtures::addPlayer(*competition, QStringLiteral("Player %1").arg(i)));
        file->getPlayerList()->add(players.back());
        auto start = std::make_shared<GolfHandicapReset>();
        start->setPlayer(players.back());
        // Thirty days before the competition starts, so each player has a handicap by the first
        // round: 10 for Player 0 up to 14 for Player 4.
        start->setDate(fixtures::startDate - 30 * fixtures::day);
        start->setHandicapReset(10.0f + float(i));
        file->getHandicapResetList()->add(start);
    }
    // Player 0's handicap is cut between the rounds.
    auto reset = std::make_shared<GolfHandicapReset>();
    reset->setPlayer(players[0]);
    // Three days after the start and between the two rounds, so for Player 0 round 1 counts with
    // 10 and round 2 with 4.
    reset->setDate(fixtures::startDate + 3 * fixtures::day);
    reset->setHandicapReset(4.0f);
    file->getHandicapResetList()->add(reset);
    file->getCompetitionList()->add(competition);

    auto printable = std::make_shared<GolfCompetitionPrintable>(competition);
    const PrintObject selection
        = PrintObject::of(GolfCompetitionPrintObject(true, { false, false }, { true, true }));
    const auto job = printable->getPrintJob(selection, file.get());
    ASSERT_EQ(job->getPages(), 7);

    std::vector<std::pair<int, QString>> seen;
    // Starts at 2, since the ten blank cards, five for each round, are expected on pages 2 to 7.
    for (int page = 2; page <= 7; ++page) {
        const auto content = printable->getPrintPage(selection, page, file.get());
        ASSERT_NE(content, nullptr);
        for (const StandardBlankCard *card : content->findChildren<StandardBlankCard *>()) {
            const GolfCardPtr &c = card->getCard();
            // Works the expected handicap out afresh from the file's own lists, at the date of the
            // very card, and compares it with the printed text.
            const GolfHandicapList history(c->getPlayer(), *file->getCardList(),
                *file->getHandicapResetList(), file->getCompetitionList()->getCardSources());
            EXPECT_EQ(platform::Children<StandardBlankCard>::getHandicap(*card)->text(),
                QString::number(history.getHandicap(c->getDateTime())));
            seen.emplace_back(c->getRound(),
                platform::Children<StandardBlankCard>::getPlayerName(*card)->text() + " "
                    + platform::Children<StandardBlankCard>::getHandicap(*card)->text());
        }
    }
    // The cards come by round and then by player: 0 to 4 are round 1 and 5 to 9 are round 2.
    // Player 0 drops from 10 to 4 between them, while Player 4 keeps 14.
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(seen[0], std::make_pair(1, QStringLiteral("Ann Player 0 10")));
    EXPECT_EQ(seen[4], std::make_pair(1, QStringLiteral("Ann Player 4 14")));
    EXPECT_EQ(seen[5], std::make_pair(2, QStringLiteral("Ann Player 0 4")));
    EXPECT_EQ(seen[9], std::make_pair(2, QStringLiteral("Ann Player 4 14")));
}

TEST(StandardBlankCard, HeaderAndTotalsCarryThePlayingHandicap)
{
    auto competition = fixtures::competition(
        GolfCompetition::STROKE_PLAY, { .name = QStringLiteral("Spring Cup"), .rounds = 1 });
    fixtures::addPlayer(*competition, QStringLiteral("Archer"));
    // Rounds count from 1 and competitors from 0. With one round and one player, (1, 0) is the
    // single pair that gives a card; the last two checks of the test get null for round 2 and for
    // competitor 1.
    const GolfCardPtr card = BlankCardPages::prepareCard(*competition, 1, 0, nullptr);
    ASSERT_NE(card, nullptr);
    card->setHandicap(18);
    StandardBlankCard blank(card, *competition);
    EXPECT_EQ(blank.size(), QSize(600, 445));
    EXPECT_EQ(platform::Children<StandardBlankCard>::getCompetitionLab(blank)->text(),
        QStringLiteral("Spring Cup - Round 1"));
    EXPECT_EQ(
        platform::Children<StandardBlankCard>::getPlayerName(blank)->text(), QStringLiteral("Ann Archer"));
    EXPECT_EQ(platform::Children<StandardBlankCard>::getCourse(blank)->text(), QStringLiteral("Ashby"));
    EXPECT_EQ(platform::Children<StandardBlankCard>::getShots(blank)->text(), QStringLiteral("18"));
    EXPECT_EQ(platform::Children<golf::StandardBlankCardRow>::cell(
                  *platform::Children<StandardBlankCard>::getHcap(blank), 2)
                  ->text(),
        QStringLiteral("18"));
    // The course's 72 less the handicap of 18 set above.
    EXPECT_EQ(platform::Children<golf::StandardBlankCardRow>::cell(
                  *platform::Children<StandardBlankCard>::getNett(blank), 2)
                  ->text(),
        QStringLiteral("54"));
    // Null for this competition, which the test gives no sponsor, so callers have to check before
    // using the label.
    EXPECT_EQ(platform::Children<StandardBlankCard>::getSponsorByLab(blank), nullptr);
    EXPECT_EQ(BlankCardPages::prepareCard(*competition, 2, 0, nullptr), nullptr);
    EXPECT_EQ(BlankCardPages::prepareCard(*competition, 1, 1, nullptr), nullptr);
}

// Paper has no tool tip: a value box shows its value whole, in a smaller
// face where its box is too narrow, and one too long for the smallest face
// from its start with an ellipsis at its end.
TEST(StandardBlankCard, ALongNameShowsFromItsStartInASmallerFace)
{
    const struct
    {
        const char *firstName;
        const char *surname;
        // Whether the name is expected to fit once the face has been made smaller; where false, it
        // must be cut even in the smallest face.
        bool whole;
    } cases[] = {
        { "Ann", "Archer", true },
        { "Margaret", "Fotheringham-Holloway", true },
        { "Maximilian Bartholomew", "Fotheringham-Smythe", true },
        { "Maximilian Bartholomew Alexander", "Fotheringham-Smythe-Wolstenholme", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.surname);
        auto competition = fixtures::competition(
            GolfCompetition::STROKE_PLAY, { .name = QStringLiteral("Spring Cup"), .rounds = 1 });
        fixtures::addPlayer(*competition, QString::fromLatin1(c.surname), QString::fromLatin1(c.firstName));
        const GolfCardPtr card = BlankCardPages::prepareCard(*competition, 1, 0, nullptr);
        ASSERT_NE(card, nullptr);
        StandardBlankCard blank(card, *competition);
        const QLabel *name = platform::Children<StandardBlankCard>::getPlayerName(blank);
        const QString full
            = QString::fromLatin1(c.firstName) + QLatin1Char(' ') + QString::fromLatin1(c.surname);
        // The width left for text: the inset is taken off on both sides.
        const int room = name->width() - 2 * StandardBlankCard::ValueBoxInset;
        // Measured in the label's own font, which has already been made smaller where that was
        // needed.
        const QFontMetrics metrics(name->font());
        EXPECT_LE(metrics.horizontalAdvance(name->text()), room);
        EXPECT_TRUE(name->text().startsWith(QString::fromLatin1(c.firstName)));
        if (c.whole) {
            EXPECT_EQ(name->text(), full);
            EXPECT_TRUE(name->alignment() & Qt::AlignHCenter);
        } else {
            EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
            // Cutting is the last resort: a name may lose its end only after the face has gone
            // down to its smallest size.
            EXPECT_EQ(name->font().pixelSize(), StandardBlankCard::SmallestValuePixels);
            // A cut name is set to the left so that its start is what shows; one shown whole stays
            // centred.
            EXPECT_TRUE(name->alignment() & Qt::AlignLeft);
        }
        // A name that fits in the card's face keeps it.
        EXPECT_EQ(name->font().pixelSize()
                == platform::Children<StandardBlankCard>::getDate(blank)->font().pixelSize(),
            QFontMetrics(platform::Children<StandardBlankCard>::getDate(blank)->font())
                    .horizontalAdvance(full)
                <= room);
    }
}
