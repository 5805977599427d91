#include "golf/online/WebUpdateProgress.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardTextArea.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QCloseEvent>
#include <QMetaObject>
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

    auto *StatusLabel = new StandardLabel(QStringLiteral("Current Status"), this);
    StatusLabel->setBounds(10, 45, 375, 20);
    Status->setBounds(10, 70, 375, 20);
    Status->setEditable(false);
    auto *itemProg = new StandardLabel(QStringLiteral("Profile Progress"), this);
    itemProg->setBounds(10, 100, 102, 20);
    itemProgress->setGeometry(10, 125, 375, 20);
    itemProgress->setRange(0, 100);
    itemProgress->setValue(0);
    auto *totalProg = new StandardLabel(QStringLiteral("Total Progress"), this);
    totalProg->setBounds(10, 155, 102, 20);
    totalProgress->setGeometry(10, 180, 375, 20);
    totalProgress->setRange(0, 100);
    totalProgress->setValue(0);
    auto *error = new StandardLabel(QStringLiteral("Errors"), this);
    error->setBounds(10, 205, 375, 20);
    errorList->setBounds(10, 230, 375, 100);
    errorList->setReadOnly(true);
    errorList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    errorList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cancel->setBounds(117, 350, 150, 20);
    ok->setBounds(157, 350, 70, 20);
    ok->setVisible(false);

    setBackgroundImage(Skin::DIALOGDEFAULTBACKGROUND());

    connect(ok, &QPushButton::clicked, this, &WebUpdateProgress::ok_actionPerformed);
    connect(cancel, &QPushButton::clicked, this, &WebUpdateProgress::cancel_actionPerformed);
}

template <typename Change> void WebUpdateProgress::onUiThread(Change change)
{
    QMetaObject::invokeMethod(this, std::move(change), Qt::QueuedConnection);
}

void WebUpdateProgress::setStatus(const QString &text)
{
    onUiThread([this, text] { Status->setText(text); });
}

void WebUpdateProgress::setItemRange(int min, int max)
{
    onUiThread([this, min, max] {
        itemProgress->setRange(min, std::max(min, max));
        itemProgress->setValue(min);
    });
}

void WebUpdateProgress::setItemValue(int value)
{
    onUiThread([this, value] {
        itemProgress->setValue(std::clamp(value, itemProgress->minimum(), itemProgress->maximum()));
    });
}

void WebUpdateProgress::setTotalValue(int value)
{
    onUiThread([this, value] { totalProgress->setValue(value); });
}

void WebUpdateProgress::setErrors(const QString &text)
{
    onUiThread([this, text] { errorList->setPlainText(text); });
}

void WebUpdateProgress::setRunning(bool isRunning)
{
    // Known at once on this side, so that nothing closes the dialog before
    // the run has let go of it.
    if (isRunning)
        running = true;
    onUiThread([this, isRunning] {
        running = isRunning;
        cancel->setVisible(isRunning);
        ok->setVisible(!isRunning);
    });
}

void WebUpdateProgress::ok_actionPerformed()
{
    accept();
}

void WebUpdateProgress::jMenuFileExit_actionPerformed()
{
}

void WebUpdateProgress::cancel_actionPerformed()
{
    interrupt.store(true);
}

void WebUpdateProgress::reject()
{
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
