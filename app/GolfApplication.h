#pragma once

#include <QObject>

namespace golf {

class MainAppWindow;

// Starts the program: builds the main window (and with it the first-run
// dialogs), maximises it, keeps it from shrinking below 1024 x 700 and
// shows it.
class GolfApplication : public QObject
{
    Q_OBJECT

public:
    // The toolkit's native look for this platform; a failure is reported on
    // the error output and start-up goes on.
    static void setNativeLook();

    GolfApplication();
    ~GolfApplication() override;

    MainAppWindow &getWindow() const { return *window; }

protected:
    // The resize listener: a frame resized below the smallest size is put
    // back, and every resize lays the window out again.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainAppWindow *window;
};

} // namespace golf
