// The about, preferences and Internet options dialogs over the main
// window's settings records.

#include "WindowTestSupport.h"

#include "golf/model/Address.h"
#include "golf/shell/ApplicationProperties.h"
#include "golf/shell/CourseUpload.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "golf/window/About.h"
#include "golf/window/ApplicationPropertiesAmend.h"
#include "golf/window/LocationAmend.h"
#include "golf/window/SettingsDialogRules.h"
#include "golf/window/StandardInternetProperties.h"

#include "Society.h"
#include "platform/JavaText.h"
#include "tests/golf/window/AboutChildren.h"
#include "tests/golf/window/ApplicationPropertiesAmendChildren.h"
#include "tests/golf/window/LocationAmendChildren.h"
#include "tests/golf/window/MainAppWindowChildren.h"
#include "tests/golf/window/StandardInternetPropertiesChildren.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using golf::ApplicationPropertiesLocal;
using golf::MenuEntry;
using windowtest::Installation;

namespace {

// Puts a fixture in place as the settings file. Call it after the Installation exists and before
// the window is built, so that the window starts from these settings. It returns void because
// ASSERT_TRUE leaves the function without a value.
void useSettings(const char *fixture)
{
    ASSERT_TRUE(shelltest::writeFile(
        ApplicationPropertiesLocal::fileName(), shelltest::fixture(QString::fromUtf8(fixture))));
}

// Builds a new settings object for each call instead of asking the window, so the answer is the
// one on disk. The first test depends on this, as memory and disk differ there.
qint32 storedAnswer()
{
    ApplicationPropertiesLocal stored(std::make_shared<golf::ApplicationProperties>());
    return stored.getUseDownloadDatabase();
}

} // namespace

// Goes through the options dialog twice with one window. Disconnecting turns the course functions
// off but leaves the stored answer alone; connecting again with the database box unticked keeps
// them off and stores a refusal.
TEST(ApplicationPropertiesAmend, TheTwoBoxesDecideDownloadCourseAndTheCourseOffer)
{
    const Installation install;
    // Fixes the default locale for the test, whatever the machine uses; the language name read
    // from the About box further down depends on it.
    const shelltest::LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    useSettings("appLocalProps-gb.cfg");
    golf::MainAppWindow window;
    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileNew)->trigger();
    // The starting state is checked first, because finding the action disabled later proves
    // nothing unless it was enabled here.
    EXPECT_TRUE(
        platform::Children<golf::MainAppWindow>::action(window, MenuEntry::courseDownload)->isEnabled());
    // This society is separate from the window's file. It is asked about twice with the window's
    // settings, so a different result can come only from the settings.
    const auto society = shelltest::smallSociety(QStringLiteral("Archers"));
    EXPECT_FALSE(golf::CourseUpload::pending(*society, *window.getAppPropertiesLocal()).isEmpty());

    // Unticking the connection box disables the database box but keeps its tick.
    const QStringList opened = windowtest::answeringDialogs(
        [&] { platform::Children<golf::MainAppWindow>::action(window, MenuEntry::inetOptions)->trigger(); },
        [](QWidget &dialog) {
            // The cast is unchecked and relies on the menu entry opening this class; the title is
            // compared only after the dialog has closed.
            auto &options = static_cast<golf::ApplicationPropertiesAmend &>(dialog);
            golf::StandardInternetProperties *panel
                = platform::Children<golf::ApplicationPropertiesAmend>::getInternetProperties(options);
            EXPECT_TRUE(
                platform::Children<golf::StandardInternetProperties>::getUseDatabase(*panel)->isChecked());
            // setChecked signals the change before it returns, so the effect on the other box can
            // be checked on the next lines without running the event loop.
            platform::Children<golf::StandardInternetProperties>::getInternetConnected(*panel)->setChecked(
                false);
            EXPECT_FALSE(
                platform::Children<golf::StandardInternetProperties>::getUseDatabase(*panel)->isEnabled());
            EXPECT_TRUE(
                platform::Children<golf::StandardInternetProperties>::getUseDatabase(*panel)->isChecked());
            // OK closes the modal dialog, which lets trigger() return, so the checks below see the
            // settings as the dialog left them.
            windowtest::clickButton(dialog, QStringLiteral("OK"));
        });
    // Exactly one title means that unticking the connection box did not bring up the terms or
    // another dialog.
    EXPECT_EQ(opened, QStringList { QStringLiteral("Options") });
    EXPECT_FALSE(
        platform::Children<golf::MainAppWindow>::action(window, MenuEntry::courseDownload)->isEnabled());
    // The same society now has nothing to offer, although the database box kept its tick: being
    // disconnected is enough.
    EXPECT_TRUE(golf::CourseUpload::pending(*society, *window.getAppPropertiesLocal()).isEmpty());
    // In memory only: the terms stay accepted on disk.
    EXPECT_EQ(storedAnswer(), ApplicationPropertiesLocal::USEDATABASE);
    // The connection choice is kept for the launcher and the next start.
    EXPECT_FALSE(golf::ApplicationProperties(golf::ApplicationProperties::Settings::LoadFromFile)
                     .isInternetConnected());

    // The About box shows it.
    golf::About about(&window, 0, 0, *window.getAppPropertiesLocal()->getMainAppProps());
    // The dialog is built from the window's own settings in memory, so it has to show the new
    // choice without a restart.
    EXPECT_EQ(platform::Children<golf::About>::getInternetField(about)->text(), QStringLiteral("No"));
    EXPECT_EQ(platform::Children<golf::About>::getLanguageField(about)->text(), QStringLiteral("English"));

    // Connected again, the database box unticked: the terms are declined.
    windowtest::answeringDialogs(
        [&] { platform::Children<golf::MainAppWindow>::action(window, MenuEntry::inetOptions)->trigger(); },
        [](QWidget &dialog) {
            auto &options = static_cast<golf::ApplicationPropertiesAmend &>(dialog);
            // The connection box comes first, as it would for a user: while it is unticked the
            // database box is disabled.
            platform::Children<golf::StandardInternetProperties>::getInternetConnected(
                *platform::Children<golf::ApplicationPropertiesAmend>::getInternetProperties(options))
                ->setChecked(true);
            // The box is still ticked from the first round, so this is a real change and counts as
            // refusing the terms.
            platform::Children<golf::StandardInternetProperties>::getUseDatabase(
                *platform::Children<golf::ApplicationPropertiesAmend>::getInternetProperties(options))
                ->setChecked(false);
            windowtest::clickButton(dialog, QStringLiteral("OK"));
        });
    // Being connected is not enough either: with the database refused, the download stays
    // disabled.
    EXPECT_FALSE(
        platform::Children<golf::MainAppWindow>::action(window, MenuEntry::courseDownload)->isEnabled());
    // Unlike the disconnection in the first round, this choice reaches the disk, where the stored
    // value goes from USEDATABASE to NODATABASE.
    EXPECT_EQ(storedAnswer(), ApplicationPropertiesLocal::NODATABASE);
    EXPECT_TRUE(golf::ApplicationProperties(golf::ApplicationProperties::Settings::LoadFromFile)
                    .isInternetConnected());
}

// Ticking the box opens the terms from inside the options dialog, so one answering call is nested
// in another. Each case presses one button in the terms, then cancels the options dialog and
// checks that the answer was stored all the same.
TEST(ApplicationPropertiesAmend, TickingTheDatabaseBoxAsksForTheTermsAtOnce)
{
    // Each row gives the button pressed in the terms, the tick the box should then show and the
    // value expected on disk. "Decline" should leave the box unticked and NODATABASE stored.
    const struct Case
    {
        const char *answer;
        bool ticked;
        qint32 stored;
    } cases[] = {
        { "Accept", true, ApplicationPropertiesLocal::USEDATABASE },
        { "Decline", false, ApplicationPropertiesLocal::NODATABASE },
    };
    for (const Case &c : cases) {
        // A new installation for each case, so that the answer stored by "Accept" cannot be what
        // the "Decline" case finds.
        const Installation install;
        const shelltest::LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // The box has to start unticked: setting a tick that is already there signals no change,
        // and the terms would not be asked for.
        useSettings("appLocalProps-declined.cfg");
        golf::MainAppWindow window;
        // Declared outside the callback because it is filled while the options dialog is open and
        // checked after it has closed.
        QStringList inner;
        windowtest::answeringDialogs(
            [&] {
                platform::Children<golf::MainAppWindow>::action(window, MenuEntry::inetOptions)->trigger();
            },
            [&](QWidget &dialog) {
                auto &options = static_cast<golf::ApplicationPropertiesAmend &>(dialog);
                golf::StandardCheckBox *box
                    = platform::Children<golf::StandardInternetProperties>::getUseDatabase(
                        *platform::Children<golf::ApplicationPropertiesAmend>::getInternetProperties(
                            options));
                EXPECT_FALSE(box->isChecked());
                // The call returns only when the terms have been answered, so the box already
                // shows the result on the next line. The inner call handles the terms while the
                // outer one is still busy with the options dialog.
                inner = windowtest::answeringDialogs([&] { box->setChecked(true); },
                    [&](QWidget &terms) { windowtest::clickButton(terms, QString::fromUtf8(c.answer)); });
                EXPECT_EQ(box->isChecked(), c.ticked) << c.answer;
                // The answer is saved already; Cancel does not undo it.
                windowtest::clickButton(dialog, QStringLiteral("Cancel"));
            });
        // Just one "EULA" title: when "Decline" takes the tick away again, that change must not
        // ask a second time.
        EXPECT_EQ(inner, QStringList { QStringLiteral("EULA") }) << c.answer;
        EXPECT_EQ(storedAnswer(), c.stored) << c.answer;
    }
}

// Builds the panel on its own, without the options dialog, to show that setting its boxes from
// stored settings does not count as the user ticking them.
TEST(StandardInternetProperties, AcceptedTermsShowTheBoxTickedWithoutAsking)
{
    const Installation install;
    const shelltest::LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    useSettings("appLocalProps-gb.cfg");
    golf::MainAppWindow window;
    // The panel is built inside the answering call, so a dialog opened by its constructor would be
    // caught. The callback rejects it, which makes the test fail on the list of titles instead of
    // waiting for an answer.
    const QStringList asked = windowtest::answeringDialogs(
        [&] {
            golf::StandardInternetProperties panel(&window, window.getAppPropertiesLocal());
            EXPECT_TRUE(
                platform::Children<golf::StandardInternetProperties>::getUseDatabase(panel)->isChecked());
            EXPECT_TRUE(platform::Children<golf::StandardInternetProperties>::getInternetConnected(panel)
                            ->isChecked());
            EXPECT_EQ(panel.height(), golf::StandardInternetProperties::HEIGHT + 20);
        },
        [](QWidget &dialog) { static_cast<QDialog &>(dialog).reject(); });
    EXPECT_TRUE(asked.isEmpty());
}

// Checks the starting choice, picks another country through the menu, then reads the result from
// three places: the default locale, the settings on disk and a newly built dialog.
TEST(LocationAmend, TheChosenCountrySetsTheLocaleAndIsSaved)
{
    const Installation install;
    const shelltest::LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    useSettings("appLocalProps-gb.cfg");
    golf::MainAppWindow window;
    // A stored code that names no entry exactly starts at the first.
    {
        // Built only to be read, never run. The extra scope destroys it before the menu opens a
        // dialog of the same class.
        golf::LocationAmend dialog(&window, 0, 0);
        EXPECT_EQ(platform::Children<golf::LocationAmend>::getCountryBox(dialog)->currentIndex(), 0);
        // One box entry for each country is what allows an index found in the list to be used as
        // an index in the box further down.
        EXPECT_EQ(platform::Children<golf::LocationAmend>::getCountryBox(dialog)->count(),
            golf::Address::CountriesList().getCountries().size());
    }
    const auto &countries = golf::Address::CountriesList().getCountries();
    // The position is searched for by code, not written as a number, so the test still works when
    // the list gains entries. -1 means not found.
    int us = -1;
    for (int i = 0; i < countries.size(); ++i) {
        if (countries.at(i).getCountryID() == QStringLiteral("US"))
            us = i;
    }
    // Stops here if the code is missing, since -1 given to the combo box would clear the selection
    // and the later failures would mislead.
    ASSERT_GE(us, 0);
    windowtest::answeringDialogs(
        [&] {
            platform::Children<golf::MainAppWindow>::action(window, MenuEntry::prefferenceOptions)->trigger();
        },
        [&](QWidget &dialog) {
            platform::Children<golf::LocationAmend>::getCountryBox(static_cast<golf::LocationAmend &>(dialog))
                ->setCurrentIndex(us);
            windowtest::clickButton(dialog, QStringLiteral("OK"));
        });
    // Only the territory should move, from the United Kingdom to the United States; the next line
    // checks that the language stays English.
    EXPECT_EQ(QLocale().territory(), QLocale::UnitedStates);
    EXPECT_EQ(QLocale().language(), QLocale::English);
    // A new object reads the file again, so this proves that the country was saved and not merely
    // kept in the window.
    ApplicationPropertiesLocal stored(std::make_shared<golf::ApplicationProperties>());
    EXPECT_EQ(stored.getCountry(), QStringLiteral("US"));

    // Opened again, the stored country is selected.
    golf::LocationAmend again(&window, 0, 0);
    // The first dialog fell back to entry 0; now the stored code matches an entry exactly, so its
    // index is expected.
    EXPECT_EQ(platform::Children<golf::LocationAmend>::getCountryBox(again)->currentIndex(), us);
}

TEST(SettingsDialogRules, WithoutAStoredCountryTheLocalesCountryIsOffered)
{
    const shelltest::LocaleGuard locale(QLocale(QLocale::French, QLocale::France));
    const auto &list = golf::Address::CountriesList();
    // Calls the rule directly, with no stored country, so the French locale is the only source
    // left. The result is compared by country code, as the index depends on the order of the list.
    const int index = golf::SettingsDialogRules::initialCountryIndex(list, QString());
    EXPECT_EQ(list.getCountries().at(index).getCountryID(), QStringLiteral("FR"));
}

// A fresh machine without a language (C.UTF-8): both first-run dialogs are
// answered from the keyboard, the chooser offers its first country, and the
// dates that follow are English.
TEST(FirstRun, WithoutASystemLanguageTheKeysAnswerBothDialogsAndTheDatesStayEnglish)
{
    // No settings fixture is written in this test, which is what makes it a first run.
    const Installation install;
    const shelltest::LocaleGuard locale(QLocale::c());
    golf::MainAppWindow window;
    QString focused;
    QString offered;
    // The callback runs once for each dialog and tells them apart by title or class. Both end in
    // the same Return key below; only the country chooser needs a Tab before it.
    const QStringList titles = windowtest::answeringDialogs([&] { window.showFirstRunDialogs(); },
        [&](QWidget &dialog) {
            // Key presses go to the focused widget, and there is none until a window is active.
            // Processing the events lets the activation and the first focus take effect before
            // they are read.
            QApplication::setActiveWindow(&dialog);
            QApplication::processEvents();
            if (dialog.windowTitle() == QStringLiteral("EULA")) {
                // Reads the text through the property system, so the focused widget's class need
                // not be known. Without a focused widget the text stays empty, and the check for
                // "Accept" fails.
                focused = QApplication::focusWidget()
                    ? QApplication::focusWidget()->property("text").toString()
                    : QString();
            } else if (auto *country = qobject_cast<golf::LocationAmend *>(&dialog)) {
                offered = platform::Children<golf::LocationAmend>::getCountryBox(*country)->currentText();
                // From the country box to "OK".
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            // The focus is asked for again because the Tab may have moved it. Return goes to the
            // focused widget and not to a button found by name, so the test fails if the focus
            // starts in the wrong place.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // A dialog still open here would keep showFirstRunDialogs waiting, so the failure is
            // recorded and the dialog closed by hand.
            if (dialog.isVisible()) {
                ADD_FAILURE() << "Return left " << dialog.windowTitle().toStdString() << " open";
                static_cast<QDialog &>(dialog).reject();
            }
        });
    // The order counts as well: the terms come before the country.
    EXPECT_EQ(titles, QStringList({ QStringLiteral("EULA"), QStringLiteral("Application Preferences") }));
    EXPECT_EQ(focused, QStringLiteral("Accept"));
    EXPECT_EQ(
        window.getAppPropertiesLocal()->getUseDownloadDatabase(), ApplicationPropertiesLocal::USEDATABASE);
    EXPECT_EQ(offered, QStringLiteral("Afghanistan"));
    // The country that was offered, the first in the list, has to be the one stored, since the
    // keys only confirmed it.
    EXPECT_EQ(window.getAppPropertiesLocal()->getCountry(), QStringLiteral("AF"));
    // A newly made address takes its country from the choice just made.
    EXPECT_EQ(golf::Address().getCountryID(), QStringLiteral("AF"));
    // The test began with the C locale and then chose a country, yet the language has to come out
    // as English, or the month and day names below would differ.
    EXPECT_EQ(QLocale().language(), QLocale::English);
    // Built in local time, so the formatted hour should be 09:30 in whatever time zone the test
    // runs.
    const qint64 moment = QDateTime(QDate(2004, 9, 14), QTime(9, 30)).toMSecsSinceEpoch();
    // The pattern asks for the 24-hour clock and the half-day marker together, which is why the
    // text has both a padded 09 and AM.
    EXPECT_EQ(platform::formatDate(moment, QStringLiteral("dd MMM yyyy HH:mm a")),
        QStringLiteral("14 Sep 2004 09:30 AM"));
    EXPECT_EQ(platform::formatDate(moment, QStringLiteral("EEEE, d MMMM yyyy")),
        QStringLiteral("Tuesday, 14 September 2004"));
}

// The answer that cannot be stored is reported, naming the cause: the
// Config folder gone, or something other than a file (a folder, a named
// pipe) at the settings file's name, named as what it is.
TEST(DatabaseEULA, ASettingsFileThatCannotBeWrittenIsReported)
{
    // Each row names the obstacle, puts it in place and gives the words the report must end with.
    // A new cause needs only a new row.
    const struct Case
    {
        const char *what;
        // Tells whether the obstacle was really put in place, so the loop can stop instead of
        // testing a settings file that can be written after all.
        std::function<bool(const Installation &install)> make;
        const char *says;
    } cases[] = {
        { "the Config folder gone",
            [](const Installation &install) {
                // Removes the folder with its contents, so there is no longer a place to write the
                // settings file.
                return QDir(install.path(QStringLiteral("Config"))).removeRecursively();
            },
            "Check that the folder exists and that you may write to it." },
        { "a folder at the file's name",
            [](const Installation &) { return QDir().mkdir(ApplicationPropertiesLocal::fileName()); },
            "appLocalProps.cfg is a folder, not a file: move it aside." },
        { "a named pipe at the file's name",
            [](const Installation &) {
                // mkfifo returns 0 when it succeeds, hence the comparison. The encoded name is a
                // temporary that lives until the call is over, so its character pointer is valid
                // for the call.
                return ::mkfifo(QFile::encodeName(ApplicationPropertiesLocal::fileName()).constData(), 0644)
                    == 0;
            },
            "appLocalProps.cfg is a named pipe, not a file: move it aside." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Installation install;
        golf::MainAppWindow window;
        // The obstacle comes after the window is built, so the window starts from an intact
        // installation and only the later save meets the problem.
        ASSERT_TRUE(c.make(install));
        QStringList reports;
        QString text;
        const QStringList titles = windowtest::answeringDialogs([&] { window.showFirstRunDialogs(); },
            [&](QWidget &dialog) {
                if (dialog.windowTitle() == QStringLiteral("EULA")) {
                    // Pressing "Accept" tries to save, and the report opens before the click
                    // returns. The nested call is needed to answer that box while the terms dialog
                    // is still waiting.
                    reports = windowtest::answeringDialogs(
                        [&] { windowtest::clickButton(dialog, QStringLiteral("Accept")); },
                        [&](QWidget &box) {
                            // The text is copied before OK is pressed, because the box and its
                            // text area may be gone afterwards.
                            if (const auto *area = box.findChild<QPlainTextEdit *>())
                                text = area->toPlainText();
                            windowtest::clickButton(box, QStringLiteral("OK"));
                        });
                } else {
                    // The country chooser that follows is dismissed, as only the answer to the
                    // terms is tested here.
                    static_cast<QDialog &>(dialog).reject();
                }
            });
        // One report and no more for a single failed save.
        EXPECT_EQ(reports, QStringList { QStringLiteral("Settings Not Saved") });
        // Only the ending is compared, because the cause comes last and the text before it is left
        // open. On failure the full text is printed.
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.says))) << qPrintable(text);
        // The answer holds for this run.
        EXPECT_EQ(window.getAppPropertiesLocal()->getUseDownloadDatabase(),
            ApplicationPropertiesLocal::USEDATABASE);
        // Only the first title is checked, so the test does not depend on what is shown after the
        // terms.
        EXPECT_EQ(titles.first(), QStringLiteral("EULA"));
    }
}
