#pragma once

#include "golf/ui/dialogs/HelpBroker.h"
#include "golf/window/HelpWindow.h"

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
    // The help set of `collection`; none, with the reason on the error
    // output, when the collection is missing or cannot be read. The help
    // window is owned by `owner`.
    static std::unique_ptr<FairvaleHelp> createHelpSet(const QString &collection, QWidget *owner);

    void showTopic(const QString &helpID) override;
    void showTopicBeside(const QString &helpID, QWidget &dialog) override;

    // Where a window of `size` stands beside `dialog`, inside `screen`: to
    // its right, else to its left, else narrowed into the wider of the two
    // sides while that leaves MINIMUMWIDTH (or the whole screen's width,
    // when narrower) to read a page in; only a screen without that room
    // puts it over the dialog, against the screen's edge on the wider side,
    // just that readable width. Its top is the dialog's.
    static constexpr int MINIMUMWIDTH = 640;
    static QRect placeBeside(const QRect &dialog, const QSize &size, const QRect &screen);

    QHelpEngine &getEngine() const { return *engine; }
    // The help window; built the first time a topic is shown.
    HelpWindow *getWindow() const { return window; }

private:
    FairvaleHelp(std::unique_ptr<QHelpEngine> engine, QWidget *owner);

    HelpWindow &helpWindow();
    // Back under the main window once the dialog it was lent to closes.
    void giveBack();

    std::unique_ptr<QHelpEngine> engine;
    QPointer<QWidget> owner;
    QPointer<HelpWindow> window;
};

// The broker while no help set is loaded: every topic does nothing.
class NoHelp : public HelpBroker
{
public:
    void showTopic(const QString &) override { }
};

} // namespace golf
