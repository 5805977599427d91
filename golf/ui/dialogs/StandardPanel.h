#pragma once

#include "platform/Children.h"

#include <QWidget>

class QLabel;

namespace golf {

// A content panel with free placement, painted over the skin's panel
// background picture (a label inset 2 pixels, always the rearmost child)
// inside the standard etched border.
class StandardPanel : public QWidget
{
    Q_OBJECT
public:
    explicit StandardPanel(QWidget *parent = nullptr);

    void setBounds(int x, int y, int width, int height);
    void setBounds(const QRect &r);

    // Puts `component` on the panel in front of every other child.
    QWidget *add(QWidget *component);
    // A null constraint puts it in front; any other puts it at the back.
    QWidget *add(QWidget *component, const QString &constraint);

    // Prepares the panel for printing: no background picture, white.
    void setPrintable();
    void setBackgroundImages();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend struct platform::Children<StandardPanel>;

    void placeBackground();

    QLabel *Background;
};

} // namespace golf
