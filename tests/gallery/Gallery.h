#pragma once

#include "golf/shell/GolfFile.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace gallery {

// One picture of the screen gallery: a name (the PNG's file name without
// ".png") and how to build the widget in the state to be shown. The gallery
// shows the widget offscreen, paints it and writes the PNG; an item whose
// build throws or returns nothing, or that paints nothing, fails the run.
struct Item
{
    QString name;
    std::function<std::unique_ptr<QWidget>()> build;
};

// The items of every subject, in the order their registrations ran.
const std::vector<Item> &items();

// Each subject's gallery file registers its items with one namespace-scope
// object:
//     const gallery::Registration look("look", { { "label", [] { ... } }, ... });
// Names are prefixed with the subject ("look-label").
class Registration
{
public:
    Registration(const QString &subject, const std::vector<Item> &subjectItems);
};

// The society of the gallery (see GallerySociety.h), loaded anew (for
// pictures that change it), its knock-outs drawing alike on every run;
// throws when it cannot be made or loaded.
golf::GolfFilePtr loadSociety();
// One loaded society, shared by the pictures that only show it.
golf::GolfFilePtr society();

// Makes every item of the run show the society of long values: the same
// records with texts at the lengths real societies use (long names, full
// telephone numbers, long e-mail and web addresses). Called before the
// first item is built.
void useLongValues();
// Makes every item of the run show the gallery society with `markup` put
// before the name of every player, course, course card, competition,
// knock-out and sponsor. Called before the first item is built.
void useMarkupValues(const QString &markup);
// The labels of a built screen (the printed pages' among them, see
// pagePicture) that show `markup` but would lay it out as rich text; each
// finding reads "<widget class> '<text>'". `shown` counts the labels that
// show it at all.
QStringList markupLabels(const QWidget &screen, const QString &markup, int *shown);

// A text a picture gives its records itself: `usual`, or `longValue` in a
// run over the society of long values.
QString sampleText(const QString &usual, const QString &longValue);

// A printed page as the preview draws it at 100 %. The picture keeps what
// the text-fit check finds on the page itself (see pageOverflows).
std::unique_ptr<QWidget> pagePicture(QWidget &page);
// The text-fit findings on the printed page that `picture` shows, when it
// came from pagePicture; none otherwise.
QStringList pageOverflows(const QWidget &picture);

// The folder the society files of a run are written in: a temporary one,
// or the one given before the first item is built, so that the paths the
// pictures show are the same on every run (every run that writes pictures).
QString filesFolder();
void setFilesFolder(const QString &folder);

// States a widget is shown in, without a real mouse.
void hover(QWidget &widget);
void press(QWidget &widget);

} // namespace gallery
