/*
 * Keeps the gallery's list of pictures and supplies the society and helpers that their builders
 * use. Registrations fill the list at start-up; the society file is made later, when a builder
 * first asks for it, and every load reads that one file. The long values, the markup and the
 * folder shape that file, so they must be set before the first item is built. A printed page
 * becomes a plain image, so pagePicture checks the page while it exists and stores the findings as
 * properties of the picture, where markupLabels and pageOverflows read them.
 */
#include "Gallery.h"

#include "GallerySociety.h"
#include "TextFit.h"

#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/model/GolfSponsor.h"
#include "golf/print/PageRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <stdexcept>

namespace gallery {

namespace {

// The list is a static inside a function so that it exists on first use. Registrations in other
// files run in no fixed order, and a namespace-scope vector might not be constructed yet when one
// of them adds its items.
std::vector<Item> &registry()
{
    static std::vector<Item> all;
    return all;
}

} // namespace

const std::vector<Item> &items()
{
    return registry();
}

namespace {

// These settings are read once when the society is made, and again later by sampleText and
// pagePicture. A change after the first build would leave the texts and checks at odds with the
// saved society.
bool longValues = false;
QString markupValue;
QString givenFilesFolder;

// The society saved at `path` with the markup before its names.
void markNames(const QString &path)
{
    // Loads the file, changes the names in memory and saves it back to the same path; a failure to
    // load or save throws, so a half-marked society is never used.
    const auto file = std::make_shared<golf::GolfFile>();
    if (const golf::GolfFileOutcome opened = file->load(path); !opened)
        throw std::runtime_error(opened.detail().toStdString());
    for (const auto &player : file->getPlayerList()->items())
        player->setFirstName(markupValue + player->getFirstName());
    for (const auto &course : file->getCourseList()->items())
        course->setName(markupValue + course->getName());
    for (const auto &card : file->getCourseCardList()->items())
        card->setName(markupValue + card->getName());
    // A competition or knock-out may have no sponsor, so null is passed over.
    const auto markSponsor = [](const golf::GolfSponsorPtr &sponsor) {
        if (sponsor)
            sponsor->setName(markupValue + sponsor->getName());
    };
    for (const auto &competition : file->getCompetitionList()->items()) {
        competition->setName(markupValue + competition->getName());
        markSponsor(competition->getSponsor());
    }
    for (const auto &knockout : file->getMatchPlayCompetitionList()->items()) {
        knockout->setName(markupValue + knockout->getName());
        markSponsor(knockout->getSponsor());
    }
    if (const golf::GolfFileOutcome saved = file->save(path); !saved)
        throw std::runtime_error(saved.detail().toStdString());
}

// The reference classes' society made again by the program's engines and
// saved, once for the run.
QString madeSociety()
{
    // The initialiser runs on the first call and later calls return the same path. If it throws,
    // the path stays unset and the next call tries again.
    static const QString path = [] {
        const QString saved
            = QDir(filesFolder())
                  .filePath(longValues ? QStringLiteral("long.glf") : QStringLiteral("small.glf"));
        GallerySociety::make(
            longValues ? QStringLiteral(FV_GALLERY_LONG_SOCIETY) : QStringLiteral(FV_GALLERY_SOCIETY), saved,
            longValues);
        // Marking happens before the path is handed out, so no caller can load the society without
        // the markup.
        if (!markupValue.isEmpty())
            markNames(saved);
        return saved;
    }();
    return path;
}

const char *const PageOverflowsProperty = "galleryPageOverflows";
const char *const PageMarkupProperty = "galleryPageMarkupLabels";
const char *const PageMarkupShownProperty = "galleryPageMarkupShown";

// Adds to the count in `shown` without resetting it, so the caller must pass a valid pointer to a
// number it has set, and counts from several screens can be summed.
QStringList ownMarkupLabels(const QWidget &screen, const QString &markup, int *shown)
{
    QStringList found;
    QList<const QLabel *> labels;
    // findChildren leaves out the widget it is called on, so a screen that is itself a label is
    // added by hand.
    if (const auto *self = qobject_cast<const QLabel *>(&screen))
        labels.append(self);
    for (const QLabel *label : screen.findChildren<QLabel *>())
        labels.append(label);
    for (const QLabel *label : labels) {
        if (!label->text().contains(markup))
            continue;
        ++*shown;
        // Anything but PlainText is reported, including AutoText, where Qt decides from the
        // content. A marked AutoText label is both counted and listed; a PlainText one is just
        // counted.
        if (label->textFormat() != Qt::PlainText)
            found << QStringLiteral("%1 '%2'").arg(
                QLatin1String(label->metaObject()->className()), label->text());
    }
    return found;
}

} // namespace

QString filesFolder()
{
    if (!givenFilesFolder.isEmpty())
        return givenFilesFolder;
    // Created just when no folder was given, and static so that it lasts until the program ends;
    // QTemporaryDir then removes it with its files.
    static QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("no folder for the gallery's society files");
    return folder.path();
}

void setFilesFolder(const QString &folder)
{
    givenFilesFolder = folder;
}

golf::GolfFilePtr loadSociety()
{
    auto loaded = std::make_shared<golf::GolfFile>();
    if (const golf::GolfFileOutcome opened = loaded->load(madeSociety()); !opened)
        throw std::runtime_error(opened.detail().toStdString());
    // The knock-outs draw their next rounds as on every run.
    quint32 seed = 0;
    // Seeds follow the list order and start at 1, so the second knock-out always gets 2 and draws
    // the same rounds on each load.
    for (const auto &knockout : loaded->getMatchPlayCompetitionList()->items())
        GallerySociety::setRepeatableChance(*knockout, ++seed);
    return loaded;
}

golf::GolfFilePtr society()
{
    // Loaded once and then shared, so a change made by one picture would be seen by those built
    // after it; such pictures call loadSociety instead.
    static const golf::GolfFilePtr file = loadSociety();
    return file;
}

void useLongValues()
{
    longValues = true;
}

void useMarkupValues(const QString &markup)
{
    markupValue = markup;
}

QStringList markupLabels(const QWidget &screen, const QString &markup, int *shown)
{
    QStringList found = ownMarkupLabels(screen, markup, shown);
    // The screen comes first because it may itself be a page picture. Widgets without the
    // properties yield an empty list and 0, so they add nothing.
    QList<const QWidget *> pictures { &screen };
    for (const QWidget *child : screen.findChildren<QWidget *>())
        pictures.append(child);
    for (const QWidget *picture : pictures) {
        found += picture->property(PageMarkupProperty).toStringList();
        *shown += picture->property(PageMarkupShownProperty).toInt();
    }
    return found;
}

QString sampleText(const QString &usual, const QString &longValue)
{
    return longValues ? longValue : usual;
}

std::unique_ptr<QWidget> pagePicture(QWidget &page)
{
    const QImage image = golf::PageRenderer::drawPagePreview(&page);
    auto label = std::make_unique<QLabel>();
    label->setPixmap(QPixmap::fromImage(image));
    label->resize(image.size());
    // The check runs on the page itself, since the image no longer has any text to measure.
    label->setProperty(PageOverflowsProperty, textOverflows(page, Surface::Paper));
    if (!markupValue.isEmpty()) {
        int shown = 0;
        label->setProperty(PageMarkupProperty, ownMarkupLabels(page, markupValue, &shown));
        label->setProperty(PageMarkupShownProperty, shown);
    }
    return label;
}

QStringList pageOverflows(const QWidget &picture)
{
    return picture.property(PageOverflowsProperty).toStringList();
}

Registration::Registration(const QString &subject, const std::vector<Item> &subjectItems)
{
    // The prefix keeps items of the same name in different subjects apart, as "sponsor-view"
    // becomes "competitions-sponsor-view".
    for (const Item &item : subjectItems)
        registry().push_back({ subject + QLatin1Char('-') + item.name, item.build });
}

void hover(QWidget &widget)
{
    // The middle of the widget, with halves kept: 31 by 17 gives 15.5 and 8.5. sendEvent delivers
    // at once, so the hover look is in place on return.
    const QPointF inside(widget.width() / 2.0, widget.height() / 2.0);
    QEnterEvent enter(inside, inside, widget.mapToGlobal(inside));
    QCoreApplication::sendEvent(&widget, &enter);
}

void press(QWidget &widget)
{
    const QPointF inside(widget.width() / 2.0, widget.height() / 2.0);
    // No release follows, so the widget stays in its pressed state for the picture.
    QMouseEvent down(QEvent::MouseButtonPress, inside, widget.mapToGlobal(inside), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &down);
}

} // namespace gallery
