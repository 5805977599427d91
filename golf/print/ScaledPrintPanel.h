#pragma once

#include <QWidget>

namespace golf {

// Page content drawn smaller than it is built: the panel's children are
// printed (and previewed) at the given scale from its top left, and the
// panel takes the scaled size of its content, so that a panel built for the
// screen fits a tighter place on the page.
class ScaledPrintPanel : public QWidget
{
    Q_OBJECT

public:
    // Takes `content` as its child at (0, 0).
    ScaledPrintPanel(QWidget *content, double scale, QWidget *parent = nullptr);

    double getScale() const { return scale; }
    // The content's size times the scale, rounded up.
    void fitContent();

private:
    QWidget *content;
    double scale;
};

} // namespace golf
