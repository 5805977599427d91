#pragma once

#include "platform/Children.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace patcher {

// The error window: why the update server cannot be used, with the choice
// to mark the computer as not connected. Frameless, 395 x 155, 395 x 230
// once the error is set, taller for a text of more lines than its area
// holds (which then scrolls past 330 px); closing it by the system does
// nothing.
class InternetProblemWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int InternetConnectionError = 0;

    explicit InternetProblemWindow(QWidget *parent = nullptr);

    // `chosen` receives the OK choice: connected unless the box is ticked.
    void setError(int kind, const QString &message, std::function<void(bool connected)> chosen);
    void OK_actionPerformed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend struct platform::Children<InternetProblemWindow>;

    void jbInit();
    void setBackgroundImages();
    // The area made as tall as its text needs, up to its most; how much
    // taller than drawn it is.
    int fitText();

    QWidget *contentPane;
    QLabel *Banner = nullptr;
    QLabel *Background = nullptr;
    QLabel *Title = nullptr;
    QLabel *StatusLabel = nullptr;
    QPlainTextEdit *Status = nullptr;
    QCheckBox *inetCheck = nullptr;
    QPushButton *okButton = nullptr;
    std::function<void(bool)> appProps;
};

} // namespace patcher
