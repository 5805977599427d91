#pragma once

#include "golf/ui/dialogs/HelpBroker.h"
#include "golf/window/HelpWindow.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

class QHelpEngine;
class QWidget;

namespace golf {

// The program's help set and its broker: the help collection in the
// installation's FairvaleHelp folder, shown in a help window of its own.
class FairvaleHelp : public HelpBroker
{
public:
    ~FairvaleHelp() override;

    // The collection file: FairvaleHelp/Fairvale.qhc of the installation.
    static QString collectionFile();
    // The user's copy of the installed collection `installed`, in the
    // user's own data folder, where the help keeps what it writes (its
    // search index and filters); the installed collection is only read.
    static QString userCollectionFile(const QString &installed);
    // The help set of `collection`, opened through the user's copy (made
    // the first time, and for every changed collection), or the collection itself
    // read-only when no copy can be made; none, with the reason on the error
    // output, when the collection is missing or cannot be read. The help
    // window is owned by `owner`.
    static std::unique_ptr<FairvaleHelp> createHelpSet(const QString &collection, QWidget *owner);

    void showTopic(const QString &helpID) override;
    void showTopicBeside(const QString &helpID, QWidget &dialog) override;

    // Where the help window stands for `window` (the main window or a
    // dialog), its outer size `preferred` at most, inside `screen`: beside
    // it where a page can be read there, else where it hides the least of
    // its controls; never over the main window's menu bar.
    static QRect placeBeside(const QWidget &window, const QSize &preferred, const QRect &screen);
    // What a user works with in `window`, in screen coordinates: its shown
    // fields, lists, buttons and texts, as HelpWindowPlacement weighs them.
    static QList<QRect> controlsOf(const QWidget &window);
    // Of those, what the user edits first and the buttons: fields, choosers
    // (their arrows too), check boxes and buttons.
    static QList<QRect> editedOf(const QWidget &window);

    QHelpEngine &getEngine() const { return *engine; }
    // The help window; built the first time a topic is shown.
    HelpWindow *getWindow() const { return window; }

private:
    FairvaleHelp(std::unique_ptr<QHelpEngine> engine, QWidget *owner);

    // The user's copy of `installed` for a help engine, writable; none
    // when it cannot be made.
    static std::unique_ptr<QHelpEngine> openUserCopy(const QString &installed);

    HelpWindow &helpWindow();
    // Sizes and moves the help window to its place for `window`.
    void placeFor(const QWidget &window);
    // Back under the main window once the dialog it was lent to closes.
    void giveBack();

    std::unique_ptr<QHelpEngine> engine;
    QPointer<QWidget> owner;
    QPointer<HelpWindow> window;
    // Brings the dialog the window is lent to in front of it at a click.
    QPointer<QObject> raiser;
};

// The broker while no help set is loaded: every topic does nothing.
class NoHelp : public HelpBroker
{
public:
    void showTopic(const QString &) override { }
};

} // namespace golf
