// The help window's favourites: pages added stay listed for the user when
// the help window is opened again, one click opens one, and one can be
// removed.

#include "WindowTestSupport.h"

#include "golf/window/FairvaleHelp.h"
#include "golf/window/HelpFavourites.h"
#include "golf/window/HelpWindow.h"
#include "tests/golf/window/HelpWindowChildren.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using golf::HelpFavourites;
using golf::HelpWindow;
using golf::MainAppWindow;
using windowtest::Installation;

namespace {

// The user's settings in a folder of the test's own.
class UserSettings
{
public:
    // The member dir is already built when this body runs, so file() can be used here. It gives a
    // path and makes no file, so a test starts without stored favourites.
    UserSettings() { HelpFavourites::setSettingsFile(file()); }
    // The body runs before dir is destroyed, so the favourites stop using the file while its
    // folder still exists.
    ~UserSettings() { HelpFavourites::setSettingsFile(QString()); }
    // The settings file is one setting shared by the whole program. A copy destroyed early would
    // take it away from the object still in use.
    UserSettings(const UserSettings &) = delete;
    UserSettings &operator=(const UserSettings &) = delete;

    QString file() const { return dir.filePath(QStringLiteral("Fairvale.ini")); }

private:
    // Removes the folder with everything in it when the object goes, so the settings last for one
    // UserSettings and are shared by the windows opened during its life.
    QTemporaryDir dir;
};

// The help window of a newly opened main window, at `helpID`, its
// favourites tab chosen.
HelpWindow &openFavouritesAt(MainAppWindow &window, const char *helpID)
{
    // The main window needs a help set here, so callers set up an installation with help first.
    window.getHelpBroker().showTopic(QLatin1String(helpID));
    HelpWindow *help = window.getHelpSet()->getWindow();
    EXPECT_NE(help, nullptr);
    QTabWidget *tabs = platform::Children<golf::HelpWindow>::getTabs(*help);
    // The tab is found by its caption, so its position may change. If no caption matches, the
    // current tab stays and the check after the loop reports it.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->tabText(tab) == QLatin1String("Favourites"))
            tabs->setCurrentIndex(tab);
    }
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Favourites"));
    // Lets pending show and layout events run, since clickRow takes its click position from where
    // the row is drawn.
    QApplication::processEvents();
    return *help;
}

// Looks among the buttons under the list's parent, so one with the same caption elsewhere in the
// help window is not taken. If none matches, the failure is recorded and null returned, which
// callers must check before clicking.
QPushButton *button(HelpWindow &help, const char *text)
{
    for (QPushButton *candidate : platform::Children<golf::HelpWindow>::getFavourites(help)
                                      ->parentWidget()
                                      ->findChildren<QPushButton *>()) {
        if (candidate->text() == QLatin1String(text))
            return candidate;
    }
    ADD_FAILURE() << "no button " << text;
    return nullptr;
}

// Reads the titles from the list widget from top to bottom, not from the settings file, so a
// comparison also catches a wrong order or a repeated row.
QStringList listed(const HelpWindow &help)
{
    QStringList titles;
    for (int row = 0; row < platform::Children<golf::HelpWindow>::getFavourites(help)->count(); ++row)
        titles << platform::Children<golf::HelpWindow>::getFavourites(help)->item(row)->text();
    return titles;
}

// Returns void because ASSERT_NE leaves by a plain return. A missing row therefore ends this
// function but not the test that called it.
void clickRow(HelpWindow &help, int row)
{
    QListWidget *list = platform::Children<golf::HelpWindow>::getFavourites(help);
    QListWidgetItem *item = list->item(row);
    ASSERT_NE(item, nullptr);
    // A row outside the visible part would have a rectangle outside the viewport, and the click
    // would miss it.
    list->scrollToItem(item);
    // visualItemRect is in viewport coordinates, so the click is sent to the viewport and not to
    // the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Replaces whatever a plain file held before. A failed open or a short write gives false, and the
// file is closed on return, so the bytes can then be read by others.
bool putBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// These titles are compared both with the rows of the favourites list and with the title of the
// page in the browser, so they must match the help pages exactly.
const QString handicaps = QStringLiteral("How handicaps are worked out");
const QString countBack = QStringLiteral("Standings, count-back and play-offs");
const QString knockout = QStringLiteral("How a knock-out works");

// Three main windows are opened in turn over one settings file, each destroyed before the next is
// made. What a later window lists must therefore have been stored: the first adds two pages, the
// second removes one, and the third finds the one left.
TEST(HelpFavourites, PagesAddedAreListedWhenTheWindowOpensAgainOpenWithOneClickAndCanBeRemoved)
{
    const Installation install(Installation::Help::With);
    const UserSettings settings;
    {
        MainAppWindow window;
        ASSERT_NE(window.getHelpSet(), nullptr);
        HelpWindow &help = openFavouritesAt(window, "HandicapRules");
        EXPECT_TRUE(listed(help).isEmpty());
        QPushButton *add = button(help, "Add Page Shown");
        ASSERT_NE(add, nullptr);
        QTest::mouseClick(add, Qt::LeftButton);
        // The same button is used again after the topic changes, so it must add the page shown at
        // the time of the click and not the one it was first used for.
        window.getHelpBroker().showTopic(QStringLiteral("CountBack"));
        QTest::mouseClick(add, Qt::LeftButton);
        // A page already kept is not listed twice.
        window.getHelpBroker().showTopic(QStringLiteral("HandicapRules"));
        QTest::mouseClick(add, Qt::LeftButton);
        // Three clicks give two rows, in the order of first adding; the repeated page neither
        // moves nor appears again.
        EXPECT_EQ(listed(help), QStringList({ handicaps, countBack }));
        help.close();
    }
    // Kept for the user, outside any data file.
    EXPECT_TRUE(QFileInfo(settings.file()).isFile());
    {
        MainAppWindow window;
        HelpWindow &help = openFavouritesAt(window, "MatchPlayRules");
        // The window starts on a page that is not among the favourites, so a later change of title
        // can only come from the click.
        EXPECT_EQ(platform::Children<golf::HelpWindow>::getBrowser(help)->documentTitle(), knockout);
        ASSERT_EQ(listed(help), QStringList({ handicaps, countBack }));
        // One click on a favourite opens its page.
        const struct
        {
            // Row 1 is clicked before row 0, so both clicks change the page and the handicaps row
            // is left chosen for the removal below.
            int row;
            QString title;
        } clicks[] = { { 1, countBack }, { 0, handicaps } };
        for (const auto &click : clicks) {
            clickRow(help, click.row);
            EXPECT_EQ(platform::Children<golf::HelpWindow>::getBrowser(help)->documentTitle(), click.title)
                << click.row;
        }
        // The favourite chosen last (the handicaps page) is removed.
        QPushButton *remove = button(help, "Remove");
        ASSERT_NE(remove, nullptr);
        // A disabled button ignores a simulated click, so this is checked first to keep that cause
        // apart from a failed removal.
        ASSERT_TRUE(remove->isEnabled());
        QTest::mouseClick(remove, Qt::LeftButton);
        EXPECT_EQ(listed(help), QStringList({ countBack }));
        help.close();
    }
    {
        MainAppWindow window;
        HelpWindow &help = openFavouritesAt(window, "WhatIsQZ");
        // The removal was stored as well, not just taken out of the second window's list.
        EXPECT_EQ(listed(help), QStringList({ countBack }));
        clickRow(help, 0);
        EXPECT_EQ(platform::Children<golf::HelpWindow>::getBrowser(help)->documentTitle(), countBack);
        help.close();
    }
}

// Only a plain file is replaced, or a new one made: the user's other
// settings in it stay. Anything else there is left as it was and read as no
// favourites, at once.
TEST(HelpFavourites, AreKeptOnlyInAPlainFileOrANewOne)
{
    // The address is only stored and compared; no page is opened from it.
    const QList<HelpFavourites::Page> pages { { countBack,
        QUrl(QStringLiteral("qthelp://x/doc/CountBack.html")) } };
    // A group unrelated to favourites, whose "size=3" is looked for after saving.
    const QByteArray other("[Window]\nsize=3\n");
    const struct Case
    {
        const char *what;
        // Puts the case's object at the given path, and gives false if the system refuses.
        std::function<bool(const QString &file)> make;
        bool kept;
    } cases[] = {
        { "nothing", [](const QString &) { return true; }, true },
        { "a plain file of other settings", [&other](const QString &file) { return putBytes(file, other); },
            true },
        { "a link to a plain file",
            [&other](const QString &file) {
                // The link holds a bare file name, which is resolved from the link's own folder,
                // so it leads to the file made beside it.
                return putBytes(file + ".real", other)
                    && QFile::link(QFileInfo(file).fileName() + ".real", file);
            },
            true },
        { "a named pipe", [](const QString &file) { return ::mkfifo(QFile::encodeName(file), 0644) == 0; },
            false },
        { "a link to a named pipe",
            [](const QString &file) {
                return ::mkfifo(QFile::encodeName(file + ".pipe"), 0644) == 0
                    && QFile::link(QFileInfo(file).fileName() + ".pipe", file);
            },
            false },
        // A null device of the test's own, never the system's.
        { "a link to a device node",
            [](const QString &file) {
                return ::mknod(QFile::encodeName(file + ".null"), S_IFCHR | 0666, makedev(1, 3)) == 0
                    && QFile::link(QFileInfo(file).fileName() + ".null", file);
            },
            false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so nothing made by one is found by the next.
        const UserSettings settings;
        const QString file = settings.file();
        // An ordinary user may not make device nodes, so a refusal skips the case. For root the
        // same refusal fails the test.
        if (!c.make(file)) {
            ASSERT_NE(::geteuid(), 0u) << "could not make " << c.what;
            std::printf("skipped %s: making a device node needs root\n", c.what);
            continue;
        }
        struct stat before = {};
        // lstat describes a link itself and not what it leads to. In the first case nothing is
        // there yet, so `there` is false.
        const bool there = ::lstat(QFile::encodeName(file), &before) == 0;
        // Opening a pipe for reading alone waits until someone opens it for writing, so a run that
        // hangs here points to a pipe having been opened.
        HelpFavourites::save(pages);
        const QList<HelpFavourites::Page> loaded = HelpFavourites::load();
        if (c.kept) {
            // Must stop the test on an empty list, since front() is not allowed on one.
            ASSERT_EQ(loaded.size(), 1);
            EXPECT_EQ(loaded.front().title, countBack);
            EXPECT_EQ(loaded.front().url, pages.front().url);
            // The user's other settings stay, and a link stays a link.
            QFile read(file);
            ASSERT_TRUE(read.open(QIODevice::ReadOnly));
            const QByteArray text = read.readAll();
            // The expectation follows `there`: the old setting must survive where something
            // existed, and cannot appear in a file newly made.
            EXPECT_EQ(text.contains("size=3"), there) << text.constData();
            struct stat after = {};
            ASSERT_EQ(::lstat(QFile::encodeName(file), &after), 0);
            // Compares the type bits alone, leaving permissions aside: a link must still be a
            // link, and what was made from nothing must be a plain file.
            EXPECT_EQ(after.st_mode & S_IFMT, there ? before.st_mode & S_IFMT : mode_t(S_IFREG));
            continue;
        }
        EXPECT_TRUE(loaded.isEmpty());
        struct stat after = {};
        ASSERT_EQ(::lstat(QFile::encodeName(file), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        // The same inode shows that the object was not deleted and made again with the same mode.
        EXPECT_EQ(after.st_ino, before.st_ino);
        // Empty when the path is not a link, so the bare pipe skips the check below. For a link
        // the target is examined too, because saving through it could replace the target and leave
        // the link unchanged.
        const QString target = QFileInfo(file).symLinkTarget();
        if (!target.isEmpty()) {
            struct stat named = {};
            ASSERT_EQ(::lstat(QFile::encodeName(target), &named), 0);
            EXPECT_NE(named.st_mode & S_IFMT, mode_t(S_IFREG)) << "replaced: " << qPrintable(target);
        }
    }
}

} // namespace
