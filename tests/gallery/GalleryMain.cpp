// The screen gallery: builds every registered item, shows it offscreen,
// paints it and writes one PNG each.
//     fairvale_gallery [CHECKS] OUTPUT-FOLDER INSTALLATION-FOLDER [ITEM...]
// With item names, only those items (the help pages' pictures).
// Every run reads the same clock (1 December 2026, 10:00). A run that writes
// pictures writes the society files it opens in /tmp/fairvale-gallery and
// reaches the installation folder through the link Fairvale there, so that
// the paths the pictures show are the same on every run and in every build;
// one such run at a time holds the folder, the others wait.
//     fairvale_gallery --files-in FOLDER ...
// uses FOLDER instead, kept from other runs by the caller.
// The installation folder's Default/ gives the skin's images; without it
// every item must still build and paint.
//     fairvale_gallery CHECKS INSTALLATION-FOLDER
// builds and shows every item and runs the checks without writing pictures.
// CHECKS, one or both, in the same pass as the pictures when given:
//     --text-fit       fails when a text is wider than the room its widget
//                      gives it, but for the known cases of TextFit.cpp;
//     --screen-checks  fails on what ScreenChecks.cpp finds: a box without
//                      its indicator, a tab not whole, a covered label, a
//                      text too close in colour to what is behind it.
//     fairvale_gallery --long-values ...
// does any of the above over the society of long values.
//     fairvale_gallery --help-pages INSTALLATION-FOLDER
// fails when a screen's help id has no page of its own, or its page leaves
// out a label of the screen that the user can change (HelpPages.cpp).
//     fairvale_gallery --plain-text MARKUP INSTALLATION-FOLDER
// builds every item over the society with MARKUP before its names and fails
// when a label would lay it out rather than show it as written.

#include "Gallery.h"
#include "HelpPages.h"
#include "ScreenChecks.h"
#include "TextFit.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/window/HelpFavourites.h"
#include "golf/window/openers/ProgramPrinting.h"
#include "platform/Clock.h"
#include "platform/InstallFolder.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cstdio>
#include <exception>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>

namespace {

// What one pass over the items does with each item it shows: write its
// picture, look for texts wider than their room, look for screen faults.
struct Pass
{
    const QDir *pictures = nullptr;
    bool textFit = false;
    bool screenChecks = false;
};

// The widgets made since `before` that are still there once the item's
// widget has gone, each by the outermost of them: they would be destroyed
// only at the program's exit, after the application, which no widget may
// outlive.
QStringList widgetsLeft(const QSet<QWidget *> &before)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (before.contains(widget))
            continue;
        const QWidget *parent = widget->parentWidget();
        if (!parent || before.contains(const_cast<QWidget *>(parent)))
            left << QString::fromLatin1(widget->metaObject()->className());
    }
    left.sort();
    return left;
}

// The faults of one item: empty when it was built, shown, checked and
// painted as the pass asks, and left no widget behind.
QStringList runItem(const gallery::Item &item, const Pass &pass)
{
    const QWidgetList existing = QApplication::allWidgets();
    const QSet<QWidget *> before(existing.begin(), existing.end());
    std::unique_ptr<QWidget> widget;
    try {
        widget = item.build();
    } catch (const std::exception &e) {
        return { QStringLiteral("build threw: %1").arg(QString::fromLocal8Bit(e.what())) };
    }
    if (!widget)
        return { QStringLiteral("build gave no widget") };
    widget->show();
    QApplication::processEvents();
    // The picture first: the checks may move a widget's state.
    QPixmap picture;
    if (pass.pictures)
        picture = widget->grab();
    QStringList faults;
    if (pass.textFit) {
        for (const QString &finding : gallery::textOverflows(*widget) + gallery::pageOverflows(*widget)) {
            if (!gallery::isKnownOverflow(item.name, finding))
                faults << finding;
        }
    }
    if (pass.screenChecks) {
        for (const QString &fault : gallery::screenFaults(*widget)) {
            if (!gallery::isKnownFault(fault))
                faults << fault;
        }
    }
    widget->close();
    widget.reset();
    QApplication::processEvents();
    if (const QStringList left = widgetsLeft(before); !left.isEmpty())
        faults << QStringLiteral("leaves widgets behind: %1").arg(left.join(QStringLiteral(", ")));
    if (!pass.pictures)
        return faults;
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return faults << QStringLiteral("painted nothing");
    const QString file = pass.pictures->filePath(item.name + QStringLiteral(".png"));
    if (!picture.toImage().save(file, "PNG"))
        return faults << QStringLiteral("cannot write %1").arg(file);
    if (QImage(file).size() != picture.size())
        return faults << QStringLiteral("%1 does not read back").arg(file);
    return faults;
}

// Every item over the society with `markup` in its names: no label lays it
// out as rich text, and then each paints.
int checkPlainText(const QString &markup)
{
    int failures = 0;
    int shown = 0;
    for (const gallery::Item &item : gallery::items()) {
        std::unique_ptr<QWidget> widget;
        try {
            widget = item.build();
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s: build threw: %s\n", qPrintable(item.name), e.what());
            ++failures;
            continue;
        }
        if (!widget)
            continue;
        widget->show();
        QApplication::processEvents();
        const QStringList found = gallery::markupLabels(*widget, markup, &shown);
        for (const QString &finding : found)
            std::fprintf(stderr, "%s: %s shows markup\n", qPrintable(item.name), qPrintable(finding));
        failures += int(found.size());
        // Painted only when nothing would lay the markup out.
        if (found.isEmpty() && widget->grab().isNull()) {
            std::fprintf(stderr, "%s: paints nothing\n", qPrintable(item.name));
            ++failures;
        }
        widget->close();
        widget.reset();
        QApplication::processEvents();
    }
    if (shown == 0) {
        std::fprintf(stderr, "no label shows %s: the names did not reach the screens\n", qPrintable(markup));
        return 1;
    }
    std::printf("%d labels show %s as written, %d lay it out\n", shown, qPrintable(markup), failures);
    return failures == 0 ? 0 : 1;
}

// Every item, or only those named, through the pass; 0 when none failed.
int runPass(const Pass &pass, const QStringList &only = {})
{
    int failures = 0;
    int run = 0;
    for (const gallery::Item &item : gallery::items()) {
        if (!only.isEmpty() && !only.contains(item.name))
            continue;
        ++run;
        const QStringList faults = runItem(item, pass);
        for (const QString &fault : faults)
            std::fprintf(stderr, "%s: %s\n", qPrintable(item.name), qPrintable(fault));
        if (faults.isEmpty() && pass.pictures)
            std::printf("painted %s\n", qPrintable(item.name));
        failures += int(faults.size());
    }
    if (run == 0) {
        std::fprintf(stderr, "the gallery has no items\n");
        return 1;
    }
    if (!only.isEmpty() && run != only.size()) {
        std::fprintf(stderr, "only %d of the %lld items asked for are in the gallery\n", run,
            static_cast<long long>(only.size()));
        return 1;
    }
    std::printf("%d items, %d faults", run, failures);
    if (pass.pictures)
        std::printf(", written to %s", qPrintable(pass.pictures->absolutePath()));
    std::printf("\n");
    return failures == 0 ? 0 : 1;
}

// The folder of the picture runs, waited for until no other run holds it
// and emptied; none when it cannot be had. The hold lasts until the
// process ends.
std::optional<QString> takePictureFolder()
{
    const int lock = ::open("/tmp/fairvale-gallery.lock", O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0)
        return std::nullopt;
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        std::printf("waiting for another gallery run to leave /tmp/fairvale-gallery\n");
        std::fflush(stdout);
        if (::flock(lock, LOCK_EX) != 0)
            return std::nullopt;
    }
    // A link inside is removed, not followed.
    QDir folder(QStringLiteral("/tmp/fairvale-gallery"));
    if ((folder.exists() && !folder.removeRecursively()) || !folder.mkpath(QStringLiteral(".")))
        return std::nullopt;
    return folder.path();
}

// The installation folder reached through the link Fairvale in `files`.
std::optional<QString> linkInstallation(const QString &files, const QString &installation)
{
    const QString link = QDir(files).filePath(QStringLiteral("Fairvale"));
    QFile::remove(link);
    if (!QFile::link(QDir(installation).absolutePath(), link))
        return std::nullopt;
    return link;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    golf::StandardApplicationSkin::setToolkitFont();
    // A date defaulted to today and the diary's month paint alike on every day.
    platform::setFixedTime(QDateTime(QDate(2026, 12, 1), QTime(10, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    // What the program prints, registered as its start does, before any item.
    golf::registerProgramPrinting();
    // Far from every window, so no item starts under the mouse.
    QCursor::setPos(10000, 10000);
    // The help window's favourites are the user's own: the gallery keeps
    // its own, so that no picture shows what this machine's user saved.
    const QTemporaryDir userSettings;
    golf::HelpFavourites::setSettingsFile(userSettings.filePath(QStringLiteral("Fairvale.ini")));
    QStringList args = QApplication::arguments();
    if (args.size() > 1 && args.at(1) == QLatin1String("--long-values")) {
        gallery::useLongValues();
        args.removeAt(1);
    }
    if (args.size() == 4 && args.at(1) == QLatin1String("--plain-text")) {
        gallery::useMarkupValues(args.at(2));
        platform::InstallFolder::setRoot(args.at(3));
        return checkPlainText(args.at(2));
    }
    std::optional<QString> files;
    if (args.size() > 2 && args.at(1) == QLatin1String("--files-in")) {
        if (!QDir(args.at(2)).mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(args.at(2)));
            return 2;
        }
        files = QDir(args.at(2)).absolutePath();
        gallery::setFilesFolder(*files);
        args.remove(1, 2);
    }
    Pass pass;
    for (;;) {
        if (args.size() > 1 && args.at(1) == QLatin1String("--text-fit"))
            pass.textFit = true;
        else if (args.size() > 1 && args.at(1) == QLatin1String("--screen-checks"))
            pass.screenChecks = true;
        else
            break;
        args.removeAt(1);
    }
    if (args.size() == 2 && (pass.textFit || pass.screenChecks)) {
        platform::InstallFolder::setRoot(args.at(1));
        return runPass(pass);
    }
    if (args.size() == 3 && args.at(1) == QLatin1String("--help-pages")) {
        platform::InstallFolder::setRoot(args.at(2));
        return gallery::checkHelpPages();
    }
    if (args.size() < 3 || args.at(1).startsWith(QLatin1String("--"))) {
        std::fprintf(stderr,
            "usage: fairvale_gallery [--long-values] [--files-in FOLDER] [--text-fit] [--screen-checks] "
            "OUTPUT-FOLDER INSTALLATION-FOLDER [ITEM...]\n"
            "       fairvale_gallery [--long-values] [--text-fit] [--screen-checks] INSTALLATION-FOLDER\n"
            "       fairvale_gallery --help-pages INSTALLATION-FOLDER\n"
            "       fairvale_gallery --plain-text MARKUP INSTALLATION-FOLDER\n");
        return 2;
    }
    QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args.at(1)));
        return 2;
    }
    if (!files) {
        files = takePictureFolder();
        if (!files) {
            std::fprintf(stderr, "cannot have /tmp/fairvale-gallery to itself\n");
            return 2;
        }
        gallery::setFilesFolder(*files);
    }
    const std::optional<QString> installation = linkInstallation(*files, args.at(2));
    if (!installation) {
        std::fprintf(stderr, "cannot link %s into %s\n", qPrintable(args.at(2)), qPrintable(*files));
        return 2;
    }
    platform::InstallFolder::setRoot(*installation);
    pass.pictures = &out;
    return runPass(pass, args.mid(3));
}
