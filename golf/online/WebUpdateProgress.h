#pragma once

#include "golf/online/WebPublishProgress.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

#include <atomic>

class QProgressBar;

namespace golf {

class StandardButton;
class StandardTextArea;
class StandardTextField;

// "Web Upload Progress...": a run's status, its two bars and its errors.
// The run calls in from its own thread; each change goes out as a signal
// and is applied on the user-interface thread in the order made. While the run goes on only
// "Cancel Update" is offered: Escape and the close box wait for "OK".
class WebUpdateProgress : public StandardDialog, public WebPublishProgress
{
    Q_OBJECT

public:
    WebUpdateProgress(QWidget *frame, const QString &title, Modality modal);

    void setStatus(const QString &text) override;
    void setItemRange(int min, int max) override;
    void setItemValue(int value) override;
    void setTotalValue(int value) override;
    void setErrors(const QString &text) override;
    void setRunning(bool running) override;
    bool isInterrupted() const override { return interrupt.load(); }

    bool isRunning() const { return running.load(); }

signals:
    void statusChanged(const QString &text);
    void itemRangeChanged(int min, int max);
    void itemValueChanged(int value);
    void totalValueChanged(int value);
    void errorsChanged(const QString &text);
    void runningChanged(bool running);

public slots:
    virtual void ok_actionPerformed();
    virtual void jMenuFileExit_actionPerformed();
    virtual void cancel_actionPerformed();
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend struct platform::Children<WebUpdateProgress>;

    void showItemRange(int min, int max);
    void showItemValue(int value);
    void showRunning(bool running);

    StandardTextField *Status;
    QProgressBar *itemProgress;
    QProgressBar *totalProgress;
    StandardTextArea *errorList;
    StandardButton *ok;
    StandardButton *cancel;
    std::atomic<bool> interrupt { false };
    std::atomic<bool> running { false };
};

} // namespace golf
