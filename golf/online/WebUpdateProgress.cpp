/*
 * Shows a publishing run's progress in a dialog while the run works on another thread. The run's
 * setters only emit signals; queued connections carry these to the user-interface thread, where
 * the widgets are changed. Two atomic flags are shared between the threads: one asks the run to
 * stop, the other keeps the dialog open until the run has reported its end. That report must come
 * last, since it is what brings up the OK button and lets the dialog close.
 */
#include "golf/online/WebUpdateProgress.h"

#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardTextArea.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QCloseEvent>
#include <QProgressBar>

#include <algorithm>

namespace golf {

WebUpdateProgress::WebUpdateProgress(QWidget *frame, const QString &title, Modality modal)
    : StandardDialog(frame, title, modal, QString())
    , Status(new StandardTextField(QStringLiteral("Status"), this))
    , itemProgress(new QProgressBar(this))
    , totalProgress(new QProgressBar(this))
    , errorList(new StandardTextArea(this))
    , ok(new StandardButton(QStringLiteral("OK"), this))
    , cancel(new StandardButton(QStringLiteral("Cancel Update"), this))
{
    using Skin = StandardApplicationSkin;
    QPalette background = palette();
    background.setColor(QPalette::Window, Skin::PANELFRAMEBACKGROUNDCOLOR);
    setPalette(background);

    // The labels and fields stand on the skin's panel, as in the other
    // dialogs, at the dialog's own positions and sizes; the panel's corner
    // is at (5, 40), so that they keep 5 pixels clear of its edges.
    auto *box = new StandardFramePanel(this);
    box->setGeometry(0, 40, 395, 295);
    auto *panel = new StandardPanel(box);
    panel->setBounds(5, 0, 385, 295);
    constexpr int left = 5;
    constexpr int top = 40;
    // Takes dialog coordinates and turns them into the panel's: the status field at (10, 70) lands
    // at (5, 30) in the panel. The parent is set first, because setParent moves a widget to (0, 0)
    // and would undo a geometry given earlier.
    const auto place = [&](QWidget *widget, int x, int y, int width, int height) {
        widget->setParent(panel);
        widget->setGeometry(x - left, y - top, width, height);
    };
    const auto label = [&](const QString &text, int x, int y, int width) {
        auto *made = new StandardLabel(text, panel);
        made->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        place(made, x, y, width, 20);
        return made;
    };
    label(QStringLiteral("Current Status"), 10, 45, 375);
    place(Status, 10, 70, 375, 20);
    Status->setEditable(false);
    label(QStringLiteral("Profile Progress"), 10, 100, 102);
    place(itemProgress, 10, 125, 375, 20);
    itemProgress->setRange(0, 100);
    itemProgress->setValue(0);
    label(QStringLiteral("Total Progress"), 10, 155, 102);
    place(totalProgress, 10, 180, 375, 20);
    totalProgress->setRange(0, 100);
    totalProgress->setValue(0);
    label(QStringLiteral("Errors"), 10, 205, 375);
    place(errorList, 10, 230, 375, 100);
    errorList->setReadOnly(true);
    errorList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    errorList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The buttons stay on the dialog itself, below the panel, which ends at y = 335. Both are
    // centred on x = 192 (117 + 75 and 157 + 35), so OK takes the place of Cancel Update when the
    // two are swapped.
    cancel->setBounds(117, 350, 150, 20);
    ok->setBounds(157, 350, 70, 20);
    ok->setVisible(false);

    setBackgroundImage(Skin::DIALOGDEFAULTBACKGROUND());

    connect(ok, &QPushButton::clicked, this, &WebUpdateProgress::ok_actionPerformed);
    connect(cancel, &QPushButton::clicked, this, &WebUpdateProgress::cancel_actionPerformed);
    // Queued even from this thread, so that every change keeps its turn.
    connect(
        this, &WebUpdateProgress::statusChanged, Status, &StandardTextField::setText, Qt::QueuedConnection);
    connect(this, &WebUpdateProgress::itemRangeChanged, this, &WebUpdateProgress::showItemRange,
        Qt::QueuedConnection);
    connect(this, &WebUpdateProgress::itemValueChanged, this, &WebUpdateProgress::showItemValue,
        Qt::QueuedConnection);
    // The total bar keeps its range of 0 to 100 and takes the value unclamped; QProgressBar
    // ignores a value outside its range.
    connect(this, &WebUpdateProgress::totalValueChanged, totalProgress, &QProgressBar::setValue,
        Qt::QueuedConnection);
    connect(this, &WebUpdateProgress::errorsChanged, errorList, &StandardTextArea::setPlainText,
        Qt::QueuedConnection);
    connect(this, &WebUpdateProgress::runningChanged, this, &WebUpdateProgress::showRunning,
        Qt::QueuedConnection);
}

void WebUpdateProgress::showItemRange(int min, int max)
{
    // A bar of no items would be the toolkit's busy bar: it has one step.
    itemProgress->setRange(min, std::max(min + 1, max));
    // Without this the bar would keep an old value that also fits the new range: 40 of 50 would
    // start the next item at 40 of 80.
    itemProgress->setValue(min);
}

void WebUpdateProgress::showItemValue(int value)
{
    // QProgressBar ignores values outside its range, so without the clamp a count of 12 in a range
    // of 0 to 10 would leave the bar where it was instead of full.
    itemProgress->setValue(std::clamp(value, itemProgress->minimum(), itemProgress->maximum()));
}

void WebUpdateProgress::showRunning(bool isRunning)
{
    // This is the one place where the flag falls. It runs in its turn on the user-interface
    // thread, so the changes sent before it are already on show when the dialog may close.
    running = isRunning;
    cancel->setVisible(isRunning);
    ok->setVisible(!isRunning);
}

void WebUpdateProgress::setStatus(const QString &text)
{
    emit statusChanged(text);
}

void WebUpdateProgress::setItemRange(int min, int max)
{
    emit itemRangeChanged(min, max);
}

void WebUpdateProgress::setItemValue(int value)
{
    emit itemValueChanged(value);
}

void WebUpdateProgress::setTotalValue(int value)
{
    emit totalValueChanged(value);
}

void WebUpdateProgress::setErrors(const QString &text)
{
    emit errorsChanged(text);
}

void WebUpdateProgress::setRunning(bool isRunning)
{
    // Known at once on this side, so that nothing closes the dialog before
    // the run has let go of it.
    if (isRunning)
        running = true;
    // The end of a run is only announced here, not stored: clearing the flag at once would let the
    // dialog close while earlier changes are still queued.
    emit runningChanged(isRunning);
}

void WebUpdateProgress::ok_actionPerformed()
{
    // No test of the running flag is needed, as the button stays hidden until showRunning(false)
    // has cleared it.
    accept();
}

void WebUpdateProgress::jMenuFileExit_actionPerformed()
{
}

void WebUpdateProgress::cancel_actionPerformed()
{
    // This only raises the flag that isInterrupted() reports. The dialog stays open until the run
    // calls setRunning(false), and the flag is not lowered again in this class.
    interrupt.store(true);
}

void WebUpdateProgress::reject()
{
    // QDialog turns Escape into reject(), so the key has no effect during a run.
    if (!running)
        StandardDialog::reject();
}

void WebUpdateProgress::closeEvent(QCloseEvent *event)
{
    if (running)
        event->ignore();
    else
        StandardDialog::closeEvent(event);
}

} // namespace golf

#include "moc_WebUpdateProgress.cpp"
