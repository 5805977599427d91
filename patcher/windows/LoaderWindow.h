#pragma once

#include "patcher/UpdateProgress.h"
#include "platform/Children.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace patcher {

// The progress window: which package is loaded or installed and how far
// the step has got. Frameless, 395 x 155, taller by the lines a status
// wider than its field breaks into. Closing it cancels the run.
class LoaderWindow : public QWidget, public UpdateProgress
{
    Q_OBJECT

public:
    explicit LoaderWindow(QWidget *parent = nullptr);

    void setStatus(const QString &text) override;
    void addToProgBar(int bytes) override;
    void setProgressMaximum(int maximum);

signals:
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend struct platform::Children<LoaderWindow>;

    void jbInit();
    void setBackgroundImages();

    QWidget *contentPane;
    QLabel *Banner = nullptr;
    QLabel *Background = nullptr;
    QLabel *Title = nullptr;
    QLabel *StatusLabel = nullptr;
    QLabel *Status = nullptr;
    QLabel *totalProg = nullptr;
    QProgressBar *jProgress = nullptr;
};

} // namespace patcher
