// Help from an installation folder that cannot be written (mounted
// read-only by read-only-installation.sh): the program starts, opens help
// and keeps favourites; what the help writes goes to the user's data folder.

#include "golf/window/FairvaleHelp.h"
#include "golf/window/HelpFavourites.h"
#include "golf/window/HelpWindow.h"
#include "golf/window/MainAppWindow.h"
#include "platform/InstallFolder.h"
#include "tests/golf/window/HelpWindowChildren.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngine>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

// Starts the main window twice over an installation folder that refuses writing, with one settings
// file in a temporary folder. The first start finds no favourites and adds the page shown; the
// second must list it without adding anything, so it was stored outside the installation. Both
// starts also check that the help engine works on the user's copy of the collection.
TEST(HelpReadOnlyInstallation, TheProgramStartsOpensHelpAndKeepsFavourites)
{
    const QString folder = qEnvironmentVariable("FV_READ_ONLY_INSTALLATION");
    ASSERT_FALSE(folder.isEmpty()) << "run by read-only-installation.sh";
    const QString installed = folder + QStringLiteral("/FairvaleHelp/Fairvale.qhc");
    ASSERT_TRUE(QFileInfo(installed).isFile());
    // Nothing can be written there, not even by this user.
    {
        QFile probe(folder + QStringLiteral("/FairvaleHelp/probe"));
        // Making a new file and opening an existing one for writing are tried separately, as
        // either could succeed alone. If one did, the rest would prove nothing about a read-only
        // folder.
        ASSERT_FALSE(probe.open(QIODevice::WriteOnly));
        QFile collection(installed);
        ASSERT_FALSE(collection.open(QIODevice::ReadWrite));
    }
    // Set before the first main window is built, so that its help is looked for in this folder.
    platform::InstallFolder::setRoot(folder);
    // Declared outside the loop, so the second start reads what the first one stored.
    const QTemporaryDir user;
    golf::HelpFavourites::setSettingsFile(user.filePath(QStringLiteral("Fairvale.ini")));

    const QString page = QStringLiteral("How handicaps are worked out");
    for (int start = 0; start < 2; ++start) {
        // Destroyed at the end of each round, so the second start is a new window and not the
        // first one reused.
        golf::MainAppWindow window;
        ASSERT_NE(window.getHelpSet(), nullptr) << "start " << start;
        window.getHelpBroker().showTopic(QStringLiteral("HandicapRules"));
        golf::HelpWindow *help = window.getHelpSet()->getWindow();
        ASSERT_NE(help, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(platform::Children<golf::HelpWindow>::getBrowser(*help)->documentTitle(), page)
            << "start " << start;
        QListWidget *favourites = platform::Children<golf::HelpWindow>::getFavourites(*help);
        if (start == 0) {
            EXPECT_EQ(favourites->count(), 0);
            for (QPushButton *button : favourites->parentWidget()->findChildren<QPushButton *>()) {
                if (button->text() == QLatin1String("Add Page Shown"))
                    button->click();
            }
        }
        // On the first start this counts the page just added, on the second the one read back.
        ASSERT_EQ(favourites->count(), 1) << "start " << start;
        EXPECT_EQ(favourites->item(0)->text(), page);
        // The engine writes to the user's copy, never the installed collection.
        EXPECT_FALSE(window.getHelpSet()->getEngine().isReadOnly());
        // The expected path is worked out from the installed one by the program's own function, so
        // the naming rule is not repeated here.
        EXPECT_EQ(window.getHelpSet()->getEngine().collectionFile(),
            golf::FairvaleHelp::userCollectionFile(installed));
        EXPECT_TRUE(window.getHelpSet()->getEngine().collectionFile().startsWith(
            qEnvironmentVariable("XDG_DATA_HOME")));
        help->close();
    }
    // Both settings belong to the whole program and would outlast this test, so they are changed
    // once the windows are gone.
    golf::HelpFavourites::setSettingsFile(QString());
    platform::InstallFolder::setRoot(QString());
}
