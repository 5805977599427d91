// "Create Website" and "Web Upload Progress..." driven through their widgets,
// publishing to the MariaDB server the test run starts.

#include "ShellTestSupport.h"
#include "WebFakes.h"
#include "WebSociety.h"

#include "golf/model/GolfPlayerList.h"

#include "golf/online/CreateWebSite.h"
#include "golf/online/StandardWebHostDetails.h"
#include "golf/online/WebSiteCreate.h"
#include "golf/online/WebUpdateProgress.h"
#include "golf/shell/GolfFileProperties.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardPassword.h"
#include "golf/ui/widgets/StandardTextArea.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "platform/SecretSeal.h"
#include "tests/golf/online/CreateWebSiteChildren.h"
#include "tests/golf/online/StandardWebHostDetailsChildren.h"
#include "tests/golf/online/WebUpdateProgressChildren.h"
#include "tests/golf/ui/dialogs/ErrorBoxChildren.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace golf;

namespace {

struct WebDialogAccount
{
    QString host;
    QString account;
    QString password;
};

// Reads the account from the INI file in the server's folder. A missing file or key is no error to
// QSettings: the value then comes back as an empty string.
WebDialogAccount webDialogAccount()
{
    const QSettings ini(QStringLiteral(FV_MARIADB_DIR "/webaccount.ini"), QSettings::IniFormat);
    return { ini.value(QStringLiteral("WebAccount/host")).toString(),
        ini.value(QStringLiteral("WebAccount/account")).toString(),
        ini.value(QStringLiteral("WebAccount/password")).toString() };
}

// Selecting first makes the first key replace what the field held. The keys arrive one by one as
// from a keyboard, and nothing here moves the focus away, so code that runs on losing the focus
// has not run yet.
void webType(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Waits for the run to finish while the event loop runs; the ticks of a
// timer on this thread in the meantime.
int webWaitForRun(WebUpdateProgress &progress)
{
    // Counts timeouts of a timer on the test's own thread, which fire only while its event loop
    // turns. A count of 0 would mean that the run held that thread.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !progress.isRunning(); }, 120000));
    return ticks;
}

} // namespace

// The first dialog publishes with typed details and has to leave them in the file. The second, on
// the same file, starts from those details and is cancelled. Saving and loading the file at the
// end shows what is kept of them.
TEST(CreateWebSite, TypedDetailsUploadAndASecondRunIsCancelled)
{
    const shelltest::Installation install;
    const auto file = webtest::society();
    const WebDialogAccount account = webDialogAccount();
    {
        CreateWebSite dialog(
            nullptr, QStringLiteral("Create Website"), StandardDialog::Modality::Modal, 0, 0, file);
        webType(platform::Children<StandardWebHostDetails>::getHost(
                    *platform::Children<golf::CreateWebSite>::getDetails(dialog)),
            account.host);
        webType(platform::Children<StandardWebHostDetails>::getAccount(
                    *platform::Children<golf::CreateWebSite>::getDetails(dialog)),
            account.account);
        // Typed, never left: the text still counts.
        webType(platform::Children<golf::StandardWebHostDetails>::getPassword(
                    *platform::Children<golf::CreateWebSite>::getDetails(dialog)),
            account.password);
        dialog.startUpload();
        WebUpdateProgress &progress = *platform::Children<golf::CreateWebSite>::getProgress(dialog);
        EXPECT_EQ(progress.windowTitle(), QStringLiteral("Web Upload Progress..."));
        // Escape waits for the end of the run.
        progress.reject();
        EXPECT_EQ(progress.result(), 0);
        // At least one tick means that the event loop kept turning during the upload, so the
        // dialog could repaint and take a click.
        EXPECT_GT(webWaitForRun(progress), 0);
        // Delivers what is still queued when isRunning() turns false, so that the widgets hold
        // their final state before they are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(platform::Children<WebUpdateProgress>::getStatus(progress)->text(),
            QStringLiteral("Complete (no errors)"))
            << platform::Children<WebUpdateProgress>::getErrorList(progress)->toPlainText().toStdString();
        // Compared with its own maximum, so the check does not depend on the number of items in
        // the last step; the total is expected at 100.
        EXPECT_EQ(platform::Children<WebUpdateProgress>::getItemProgress(progress)->value(),
            platform::Children<WebUpdateProgress>::getItemProgress(progress)->maximum());
        EXPECT_EQ(platform::Children<WebUpdateProgress>::getTotalProgress(progress)->value(), 100);
        // isHidden() tells whether the button itself was hidden, whatever its window's state. At
        // the end of the run OK has taken the place of Cancel.
        EXPECT_FALSE(platform::Children<WebUpdateProgress>::getOk(progress)->isHidden());
        EXPECT_TRUE(platform::Children<WebUpdateProgress>::getCancel(progress)->isHidden());
        platform::Children<WebUpdateProgress>::getOk(progress)->click();
        EXPECT_EQ(progress.result(), int(QDialog::Accepted));
        // The dialog is destroyed at the end of this block, so the run is waited for first.
        dialog.waitForRun();
    }
    const GolfFileProperties &properties = *file->getProperties();
    EXPECT_EQ(properties.getHost(), account.host);
    EXPECT_EQ(properties.getAccount(), account.account);
    EXPECT_EQ(properties.getPassword(), account.password);
    EXPECT_TRUE(file->hasChanged());

    CreateWebSite again(
        nullptr, QStringLiteral("Create Website"), StandardDialog::Modality::Modal, 0, 0, file);
    EXPECT_EQ(platform::Children<StandardWebHostDetails>::getAccount(
                  *platform::Children<golf::CreateWebSite>::getDetails(again))
                  ->text(),
        account.account);
    again.startUpload();
    // Cancel is clicked twice in a row, right after the start and before the test processes
    // events. A repeated click has to lead to the same interrupted end.
    platform::Children<WebUpdateProgress>::getCancel(
        *platform::Children<golf::CreateWebSite>::getProgress(again))
        ->click();
    platform::Children<WebUpdateProgress>::getCancel(
        *platform::Children<golf::CreateWebSite>::getProgress(again))
        ->click();
    webWaitForRun(*platform::Children<golf::CreateWebSite>::getProgress(again));
    QCoreApplication::processEvents();
    EXPECT_EQ(platform::Children<WebUpdateProgress>::getStatus(
                  *platform::Children<golf::CreateWebSite>::getProgress(again))
                  ->text(),
        QStringLiteral("Interrupted transfer: nothing was changed"));
    EXPECT_TRUE(platform::Children<WebUpdateProgress>::getErrorList(
        *platform::Children<golf::CreateWebSite>::getProgress(again))
                    ->toPlainText()
                    .endsWith(golf::WebSiteCreate::INTERRUPTED));
    again.waitForRun();

    // Saved and loaded: the details stay, the password only sealed.
    const QString path = install.path(QStringLiteral("web.glf"));
    const golf::GolfFileOutcome saved = file->save(path);
    ASSERT_TRUE(saved) << saved.detail().toStdString();
    const QByteArray bytes = shelltest::readFile(path);
    EXPECT_FALSE(bytes.contains(account.password.toUtf8()));
    GolfFile loaded;
    const golf::GolfFileOutcome opened = loaded.load(path);
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    EXPECT_EQ(loaded.getProperties()->getHost(), account.host);
    EXPECT_EQ(loaded.getProperties()->getAccount(), account.account);
    // The sealed form has to open again to the same text in the same installation.
    EXPECT_EQ(loaded.getProperties()->getPassword(), account.password);
}

// The edit has to reach the dialog's copy of the properties and stop there: the copy is checked
// before Cancel, the file after it.
TEST(CreateWebSite, CancelAfterEditingChangesNothing)
{
    const auto file = webtest::society();
    file->getProperties()->setAccount(QStringLiteral("before"));
    // Cleared after the account is set, so that a flag found at the end can only come from the
    // dialog.
    file->setChanged(false);
    CreateWebSite dialog(
        nullptr, QStringLiteral("Create Website"), StandardDialog::Modality::Modal, 0, 0, file);
    dialog.show();
    webType(platform::Children<StandardWebHostDetails>::getAccount(
                *platform::Children<golf::CreateWebSite>::getDetails(dialog)),
        QStringLiteral("after"));
    platform::Children<StandardWebHostDetails>::getHost(
        *platform::Children<golf::CreateWebSite>::getDetails(dialog))
        ->setFocus();
    // Calling the handler directly makes the step independent of window activation, without which
    // Qt delivers no focus change.
    platform::Children<golf::CreateWebSite>::getDetails(dialog)->account_focusLost();
    EXPECT_EQ(platform::Children<golf::CreateWebSite>::getDetails(dialog)->getCopy().getAccount(),
        QStringLiteral("after"));
    platform::Children<CreateWebSite>::getCancel(dialog)->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    EXPECT_EQ(file->getProperties()->getAccount(), QStringLiteral("before"));
    EXPECT_FALSE(file->hasChanged());
    EXPECT_EQ(platform::Children<golf::StandardWebHostDetails>::getPassword(
                  *platform::Children<golf::CreateWebSite>::getDetails(dialog))
                  ->echoMode(),
        QLineEdit::Password);
}

// Takes each control's place relative to the content block and compares it with the table. The
// dialog's margins drop out through origin, so they may change without breaking this test.
TEST(WebUpdateProgress, ControlsStandWhereTheDialogPlacesThemAndTheirTextsFit)
{
    WebUpdateProgress progress(
        nullptr, QStringLiteral("Web Upload Progress..."), StandardDialog::Modality::Modal);
    // Each control by its text (or kind), with its place in the dialog.
    const auto find = [&](const QString &text) -> QWidget * {
        // Searches the whole tree below the dialog for a label with exactly this text. A missing
        // one gives null, which the loop over the table reports by name.
        for (QWidget *child : progress.findChildren<QWidget *>()) {
            if (const auto *label = qobject_cast<QLabel *>(child); label && label->text() == text)
                return child;
        }
        return nullptr;
    };
    const struct
    {
        const char *what;
        QWidget *control;
        QRect place;
    } controls[] = {
        { "Current Status", find(QStringLiteral("Current Status")), QRect(10, 45, 375, 20) },
        { "status field", platform::Children<WebUpdateProgress>::getStatus(progress),
            QRect(10, 70, 375, 20) },
        { "Profile Progress", find(QStringLiteral("Profile Progress")), QRect(10, 100, 102, 20) },
        { "profile bar", platform::Children<WebUpdateProgress>::getItemProgress(progress),
            QRect(10, 125, 375, 20) },
        { "Total Progress", find(QStringLiteral("Total Progress")), QRect(10, 155, 102, 20) },
        { "total bar", platform::Children<WebUpdateProgress>::getTotalProgress(progress),
            QRect(10, 180, 375, 20) },
        { "Errors", find(QStringLiteral("Errors")), QRect(10, 205, 375, 20) },
        { "error list", platform::Children<WebUpdateProgress>::getErrorList(progress),
            QRect(10, 230, 375, 100) },
        { "OK", platform::Children<WebUpdateProgress>::getOk(progress), QRect(157, 350, 70, 20) },
    };
    // The content block is moved into the dialog's margins as a whole:
    // "Cancel Update" at (117, 350) gives its corner.
    const QWidget *content = platform::Children<WebUpdateProgress>::getCancel(progress)->parentWidget();
    // If Cancel stands at (127, 380), the origin is (10, 30), and a field at (20, 100) then
    // compares as (10, 70). Cancel is the reference, so its own place cannot be checked here and
    // only its width is.
    const QPoint origin
        = platform::Children<WebUpdateProgress>::getCancel(progress)->pos() - QPoint(117, 350);
    // At 150 wide from x 117 it is centred on 192, as is OK at 157 with width 70, so the two
    // buttons can take each other's place.
    EXPECT_EQ(platform::Children<WebUpdateProgress>::getCancel(progress)->width(), 150);
    for (const auto &c : controls) {
        ASSERT_TRUE(c.control) << c.what;
        // The skin's labels and buttons keep a height of their own.
        const bool ownHeight = qobject_cast<QLabel *>(c.control) || qobject_cast<QPushButton *>(c.control);
        // mapTo() adds up the offsets of the parents in between, so a control nested deeper is
        // measured from the same corner, as long as the content block is its ancestor. For labels
        // and buttons the expected height is filled in, which leaves x, y and width to compare.
        const QRect placed(c.control->mapTo(content, QPoint(0, 0)) - origin,
            QSize(c.control->width(), ownHeight ? c.place.height() : c.control->height()));
        EXPECT_EQ(placed, c.place) << c.what;
        // The width comes from the label's own font, so a text that the skin's font would cut off
        // fails.
        if (const auto *label = qobject_cast<QLabel *>(c.control))
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), c.place.width()) << c.what;
    }
}

// Runs on recorded statements over a file with two players added and nothing else; steps without
// items must still leave each bar a range.
TEST(WebUpdateProgress, ARunOverPlayersOnlyEndsWithBothBarsFullAndNeverBusy)
{
    // Its last steps (competitions, diary, courses, cards) have no items.
    GolfFile players(QStringLiteral("players"));
    players.getPlayerList()->add(
        golf::fixtures::player(QStringLiteral("Ann"), QStringLiteral("Archer"), webtest::member));
    players.getPlayerList()->add(
        golf::fixtures::player(QStringLiteral("Bob"), QStringLiteral("Baker"), webtest::member));
    WebUpdateProgress progress(
        nullptr, QStringLiteral("Web Upload Progress..."), StandardDialog::Modality::Modal);
    progress.show();
    QProgressBar *bars[] = { platform::Children<WebUpdateProgress>::getItemProgress(progress),
        platform::Children<WebUpdateProgress>::getTotalProgress(progress) };
    // A bar whose range is empty is drawn as the toolkit's busy bar.
    QStringList busy;
    for (QProgressBar *bar : bars) {
        const QString name = bar == bars[0] ? QStringLiteral("profile") : QStringLiteral("total");
        // Checked at each change of value, because an empty range could come and go between two
        // steps and no longer show at the end. The bar and its name are captured by value, as they
        // are loop variables.
        QObject::connect(bar, &QProgressBar::valueChanged, [bar, name, &busy](int value) {
            if (bar->minimum() >= bar->maximum())
                busy << QStringLiteral("%1 at %2").arg(name).arg(value);
        });
    }
    webtest::RecordingStatements statements;
    webtest::RecordedRun run(players, progress, &statements);
    run.run();
    QCoreApplication::processEvents();

    EXPECT_EQ(platform::Children<WebUpdateProgress>::getStatus(progress)->text(),
        QStringLiteral("Complete (no errors)"))
        << platform::Children<WebUpdateProgress>::getErrorList(progress)->toPlainText().toStdString();
    EXPECT_FALSE(progress.isRunning());
    EXPECT_TRUE(busy.isEmpty()) << busy.join(QStringLiteral(", ")).toStdString();
    for (QProgressBar *bar : bars) {
        SCOPED_TRACE(bar == bars[0] ? "profile bar" : "total bar");
        // Without this a bar from 0 to 0 at value 0 would count as full.
        EXPECT_LT(bar->minimum(), bar->maximum());
        EXPECT_EQ(bar->value(), bar->maximum());
    }
}

// Saves a password under one key file and loads it under the same and another one. The load
// succeeds both times; under the other key the field is empty and one message asks for the
// password.
TEST(CreateWebSite, ASavedPasswordThatCannotBeReadHereAsksForItAgain)
{
    const shelltest::Installation install;
    QTemporaryDir keys;
    ASSERT_TRUE(keys.isValid());
    const QString saved = install.path(QStringLiteral("sealed.glf"));
    // The key file is set by a static call and not for one file object, so each save or load below
    // uses the one set last.
    platform::SecretSeal::setKeyFile(keys.filePath(QStringLiteral("saver/seal.key")));
    {
        const auto file = webtest::society();
        file->getProperties()->setPassword(QStringLiteral("secret"));
        const golf::GolfFileOutcome written = file->save(saved);
        ASSERT_TRUE(written) << written.detail().toStdString();
    }
    const struct
    {
        const char *what;
        QString key;
        QString field;
        bool asked;
    } cases[] = {
        { "the user who saved it", QStringLiteral("saver/seal.key"), QStringLiteral("secret"), false },
        { "another user", QStringLiteral("other/seal.key"), QString(), true },
    };
    for (const auto &c : cases) {
        platform::SecretSeal::setKeyFile(keys.filePath(c.key));
        const auto loaded = std::make_shared<GolfFile>();
        const golf::GolfFileOutcome opened = loaded->load(saved);
        ASSERT_TRUE(opened) << opened.detail().toStdString();
        CreateWebSite dialog(
            nullptr, QStringLiteral("Create Website"), StandardDialog::Modality::Modal, 0, 0, loaded);
        QStringList boxes;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The active modal widget can be the CreateWebSite dialog itself; the cast then gives
            // null and the poll waits for the next tick.
            if (auto *box = qobject_cast<ErrorBox *>(QApplication::activeModalWidget())) {
                boxes << box->windowTitle() + QLatin1Char('|')
                        + platform::Children<ErrorBox>::getErrorMessageArea(*box)->toPlainText();
                platform::Children<ErrorBox>::getOkButton(*box)->click();
            }
        });
        // Started before the dialog shows, because the test cannot go on to start it once a box
        // has opened.
        poll.start(20);
        // The message is posted as the dialog shows; a box opened runs
        // until the poll answers it.
        dialog.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        poll.stop();
        EXPECT_EQ(platform::Children<golf::StandardWebHostDetails>::getPassword(
                      *platform::Children<golf::CreateWebSite>::getDetails(dialog))
                      ->getPassword(),
            c.field)
            << c.what;
        // The saver's case ends here: no box, and the password in its field.
        if (!c.asked) {
            EXPECT_TRUE(boxes.isEmpty()) << c.what << qPrintable(boxes.join(u'\n'));
            continue;
        }
        // More than one box would mean that the user is asked twice, none that the password was
        // dropped without a word; the assertion also guards boxes[0].
        ASSERT_EQ(boxes.size(), 1) << c.what;
        EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Saved Password Not Read|The saved password of the "
                                                       "web account could not be read here")))
            << qPrintable(boxes[0]);
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("Please enter the password again.")))
            << qPrintable(boxes[0]);
    }
}
